/*
 * Turns a stored purchase order into a new purchase. save checks the request and finds the staff
 * code before it opens the write transaction; inside it the number is issued, the order's header
 * and lines are read, the totals are computed and the header and lines are inserted. Every return
 * before the commit leaves the transaction uncommitted, so number, header and lines are stored
 * together or not at all. totals is pure arithmetic and is reached through orderTotals, which
 * feeds it the stored lines.
 */
#include "documents/orderimport.h"

#include "core/creditterm.h"
#include "core/padding.h"
#include "documents/documentnumber.h"
#include "documents/documenttotals.h"
#include "documents/headersave.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"
#include "platform/text/thaidate.h"

namespace OrderImport {

namespace {

const Money hundred = Money::whole(100);

// The columns the new purchase takes over from the purchase order's header.
const QStringList carriedColumns = {"of_no",    "ret_no",   "ref_bill",  "warn_date", "ret_date",
                                    "tax_rate", "get_bill", "get_money", "fg_money",  "money_ok",
                                    "earn",     "fp",       "fg_end",    "fg_bye"};

// The line columns copied unchanged from the purchase order's lines.
const char lineColumns[] =
    "pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit, unit_price, earn, warn_date, "
    "discount, v_status, price, s_price, fg_bill, p_bill, tax_rate, tax, total, cut_stock";

// The first three checks stop at once with a single message. The last three are gathered, so the
// user can be told of a bad term, a missing customer and an unreadable discount together. A blank
// discount passes.
DocMessages check(const SaveRequest &r)
{
    if (!IsValidThaiDate(r.date))
        return {DocMessage::DateIncorrect};
    if (r.term.isEmpty())
        return {DocMessage::CreditEmpty};
    if (r.staffName.trimmed().isEmpty())
        return {DocMessage::StaffEmpty};
    DocMessages m;
    if (!creditTermTexts(false).contains(r.term))
        m.push_back(DocMessage::TermNotAccepted);
    if (r.custNo.trimmed().isEmpty())
        m.push_back(DocMessage::CustomerMissing);
    if (!r.headerDiscount.trimmed().isEmpty() && !readNumberBox(r.headerDiscount))
        m.push_back(DocMessage::NotANumber);
    return m;
}

} // namespace

Totals totals(int kind, const QString &typeVat, const std::vector<Line> &lines, Money headerDiscount)
{
    Totals t;
    for (const Line &l : lines) {
        const Money gross = l.qty * l.unitPrice;
        // The line discount is a percentage: 2 at 50 with discount 10 gives gross 100 and net 90.
        const Money net = l.discount > Money() ? gross - gross * l.discount / hundred : gross;
        // At rate 7, type "0" puts 7.00 on top of a net of 100, while type "1" finds the 7.00 held
        // in a net of 107, as 107 - 107 / 1.07. Any other type, or a rate of 0 or less, adds no
        // tax.
        if (kind == 4 && l.taxRate > Money()) {
            if (typeVat == QLatin1String("0"))
                t.tax += net * l.taxRate / hundred;
            else if (typeVat == QLatin1String("1"))
                t.tax += net - net / ((l.taxRate + hundred) / hundred);
        }
        t.total += net;
    }
    // For type "1" the held tax is taken out of the total and then added back: 107 becomes total
    // 100, tax 7, netTotal 107. Kind 4 does not use the header discount, so its discount stays
    // zero.
    if (kind == 4) {
        if (typeVat == QLatin1String("1"))
            t.total -= t.tax;
        t.netTotal = t.total + t.tax;
    } else {
        t.discount = headerDiscount;
        t.netTotal = t.total - t.discount;
    }
    return t;
}

std::optional<Totals> orderTotals(SqlConnection &db, int kind, const QString &typeVat, const QString &orderNo,
                                  Money headerDiscount)
{
    DataSet rows(db);
    if (!rows.open(
            SqlText(" select pro_qty, unit_price, discount, tax_rate from tmpord1 where inv_no = :m_inv_no "),
            {{QStringLiteral("m_inv_no"), orderNo}}))
        return std::nullopt;
    std::vector<Line> lines;
    for (; !rows.eof(); rows.next())
        lines.push_back({rows.money(QStringLiteral("pro_qty"), RoundingMode::HalfEven),
                         rows.money(QStringLiteral("unit_price"), RoundingMode::HalfEven),
                         rows.money(QStringLiteral("discount"), RoundingMode::HalfEven),
                         rows.money(QStringLiteral("tax_rate"), RoundingMode::HalfEven)});
    // A read that breaks off must not yield totals of only some of the lines, because save copies
    // all of them.
    if (rows.readFailed())
        return std::nullopt;
    return totals(kind, typeVat, lines, headerDiscount);
}

SaveAnswer save(const DocumentContext &ctx, const SaveRequest &r)
{
    SaveAnswer a;
    a.messages = check(r);
    if (!a.messages.empty())
        return a;
    // Shared exit for database failures: it replaces whatever the answer held so far with the
    // Failed outcome and the one lock message. It captures the answer by reference, so it must not
    // outlive this call.
    const auto lock = [&a] {
        a.outcome = SaveAnswer::Failed;
        a.messages = {DocMessage::Lock};
        return a;
    };
    // The staff code is the one of the name the staff box shows.
    const auto staffNo = staffCodeOfName(ctx.db, r.staffName.trimmed());
    if (!staffNo)
        return lock();
    // A name without a code is the user's to correct, so the outcome stays Refused, which is the
    // default.
    if (staffNo->isEmpty()) {
        a.messages = {DocMessage::StaffUnknown};
        return a;
    }
    // check has already turned away text that is not a number, so the fallback to zero only serves
    // a blank box.
    const Money headerDiscount = readNumberBox(r.headerDiscount).value_or(Money());

    Transaction t(ctx.db);
    if (!startWrite(ctx, t))
        return lock();
    // The number is issued first: its write holds the file while the order
    // is read, so the totals and the copied lines are of one reading.
    const auto issued = DocumentNumber::issue(ctx.db, ctx.settings, r.kind, ctx.dialect(), r.firstRunning);
    a.proposal = issued.proposal;
    // Returns before anything is committed. The caller asks for the number and calls save again
    // with firstRunning set, which repeats all steps from the checks on.
    if (issued.needsFirstNumber) {
        a.outcome = SaveAnswer::NeedsFirstNumber;
        return a;
    }
    // No number means the issue was turned down. A lone lock message is reported as Failed,
    // anything else as Refused with the messages given.
    if (issued.number.isEmpty()) {
        a.messages = issued.messages;
        if (a.messages == DocMessages{DocMessage::Lock})
            return lock();
        return a;
    }
    QString error;
    const auto order = loadHeader(ctx.db, 5, r.orderNo, &error);
    // An error text separates a failed read from an order that is not there; only the latter gives
    // HeaderMissing.
    if (!order) {
        if (!error.isEmpty())
            return lock();
        a.messages = {DocMessage::HeaderMissing};
        return a;
    }
    const auto computed = orderTotals(ctx.db, r.kind, ctx.settings.TYPE_VAT, r.orderNo, headerDiscount);
    if (!computed)
        return lock();
    a.totals = *computed;
    a.number = issued.number;
    a.dueDate = DueDateFromTerm(r.date, r.term);

    // This set decides the columns of the insert as well as the values. Each name must be "p"
    // followed by the exact column name of order0.
    SqlParams p;
    for (const QString &c : carriedColumns)
        p.set(QStringLiteral("p") + c, order->value(c));
    const auto set = [&p](const char *column, const QVariant &v) {
        p.set(QStringLiteral("p") + QLatin1String(column), v);
    };
    // Trimmed once because the code fills cust_no and also ends p_bill. That text takes fixed
    // positions: from a due date written 15/03/2567 it picks 67 and then 03, followed by the fifth
    // character of the new number.
    const QString custNo = r.custNo.trimmed();
    set("inv_no", a.number);
    set("p_bill",
        QStringLiteral("0") + a.dueDate.mid(8, 2) + a.dueDate.mid(3, 2) + a.number.mid(4, 1) + custNo);
    set("inv_type", QString::number(r.kind));
    set("inv_date", r.date);
    set("inv_time", PadTimeText(r.time));
    set("cust_no", custNo);
    set("cust_name", r.custName);
    set("cust_card", r.custCard);
    set("cust_birth", r.custBirth);
    set("sale_no", *staffNo);
    set("sale_name", r.staffName.trimmed());
    set("ref_order", r.reference);
    p.set(QStringLiteral("ptotal"), a.totals.total);
    p.set(QStringLiteral("ptax"), a.totals.tax);
    p.set(QStringLiteral("psum_total"), a.totals.netTotal);
    set("due_date", a.dueDate);
    set("fg_bill", 0);
    set("fg_ok", r.term == QStringLiteral("สด") ? 1 : 0);
    set("cust_cre", r.term);
    // cust_disc records the discount as entered, discount the amount the totals took off. For kind
    // 4 with 50 in the box they are 50 and 0.
    p.set(QStringLiteral("pcust_disc"), headerDiscount);
    p.set(QStringLiteral("pdiscount"), a.totals.discount);
    QStringList columns, names;
    // Dropping the first letter turns the parameter pinv_no into the column inv_no, with :pinv_no
    // as its placeholder. Both lists grow in one loop, so their positions match.
    for (const auto &[name, value] : p.values()) {
        columns << name.mid(1);
        names << QLatin1Char(':') + name;
    }
    if (!ctx.db.exec(
            SqlText(QStringLiteral(" insert into order0 (%1) ").arg(columns.join(QStringLiteral(", "))))
                << QStringLiteral(" values (%1) ").arg(names.join(QStringLiteral(", "))),
            p))
        return lock();
    // The same column list serves the insert and the select, so the two cannot drift apart. Only
    // the document number and stk_post are new values; auto is not copied, and sorting by it
    // inserts the lines in the order's own sequence.
    if (!ctx.db.exec(
            SqlText(
                QStringLiteral(" insert into order1 (inv_no, stk_post, %1) ").arg(QLatin1String(lineColumns)))
                << QStringLiteral(
                       " select :pinv_no, 2, %1 from tmpord1 where inv_no = :porder order by auto ")
                       .arg(QLatin1String(lineColumns)),
            {{QStringLiteral("pinv_no"), a.number}, {QStringLiteral("porder"), r.orderNo}}))
        return lock();
    // The outcome becomes Saved only after this succeeds; until then the issued number is not
    // final.
    if (!t.commit())
        return lock();
    a.outcome = SaveAnswer::Saved;
    return a;
}

QString completionText(int kind, const QString &number)
{
    return QStringLiteral("นำข้อมูลเข้า  โดยเปิด") +
           (kind == 4 ? QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีมูลค่าเพิ่ม")
                      : QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีเหมาจ่าย")) +
           QStringLiteral("...เลขที่ ") + number + QStringLiteral("  เรียบร้อยแล้ว");
}

} // namespace OrderImport
