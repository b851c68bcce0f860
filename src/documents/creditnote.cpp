/*
 * Writes, deletes and totals the lines of credit notes and carries a note over into a new one.
 * Header totals are not adjusted by a difference: after a change they are worked out again from
 * the stored lines and written into the header before the commit. totals() and lineAmounts() are
 * plain arithmetic, and storedTotals() feeds the former from invoice1. Each writing function works
 * inside one Transaction and returns before its commit when a step fails.
 */
#include "documents/creditnote.h"

#include "core/creditterm.h"
#include "core/padding.h"
#include "documents/documentnumber.h"
#include "documents/documenttotals.h"
#include "documents/headersave.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

namespace CreditNote {

namespace {

const Money hundred = Money::whole(100);

bool includesVat(const QString &typeVat)
{
    return typeVat == QLatin1String("1");
}

// The VAT of a net amount: on top of it, or held in it.
Money vatOf(Money net, Money rate, const QString &typeVat)
{
    if (rate <= Money())
        return Money();
    // At rate 7, a net of 107 with VAT held in it gives 107 - 107 / 1.07 = 7, and a net of 100
    // with VAT on top gives 7 as well. A negative net gives negative VAT, as credit lines need.
    return includesVat(typeVat) ? net - net / ((rate + hundred) / hundred) : net * rate / hundred;
}

// The credited invoices' values, each invoice once.
std::optional<QHash<QString, Money>> invoiceValues(SqlConnection &db, const QString &number)
{
    // The credited numbers come from a subquery, since a plain join would repeat an invoice's rows
    // for each note line referring to it and inflate the sum. An invoice without stored lines gets
    // no entry.
    DataSet values(db);
    if (!values.open(SqlText(" select inv_no, sum(price) as old_value from invoice1 ")
                         << " where inv_no in (select inv_ref from invoice1 where inv_no = :p_inv_no) "
                         << " group by inv_no ",
                     {{QStringLiteral("p_inv_no"), number}}))
        return std::nullopt;
    QHash<QString, Money> byNumber;
    for (; !values.eof(); values.next())
        byNumber.insert(values.text(QStringLiteral("inv_no")),
                        values.money(QStringLiteral("old_value"), RoundingMode::HalfEven));
    // totals() counts an invoice missing from this map as zero, so a read that broke off midway
    // must not pass for a complete result.
    if (values.readFailed())
        return std::nullopt;
    return byNumber;
}

// The column total takes the credit without VAT, sum_total the credit with it. The discount is
// zero because line discounts are already inside the credit.
bool writeHeaderTotals(SqlConnection &db, const QString &number, const Totals &t)
{
    return db.exec(SqlText(" update invoice set total = :ptotal, discount = :pdiscount, tax = :ptax, "
                           " sum_total = :psum_total where inv_no = :pinv_no "),
                   {{QStringLiteral("ptotal"), t.credit},
                    {QStringLiteral("pdiscount"), Money()},
                    {QStringLiteral("ptax"), t.vat},
                    {QStringLiteral("psum_total"), t.grandTotal},
                    {QStringLiteral("pinv_no"), number}});
}

Answer failed()
{
    Answer a;
    a.outcome = Answer::Failed;
    a.messages = {DocMessage::Lock};
    return a;
}

// Recomputes the note's totals from its lines, writes them into its header
// and commits.
Answer finish(const DocumentContext &ctx, Transaction &t, const QString &number)
{
    // Read before the commit, in the same transaction, so the totals take in the line just written
    // or deleted. The tests stop at the first failure, which leaves the commit undone.
    const auto totals = storedTotals(ctx.db, number, ctx.settings.TYPE_VAT);
    if (!totals || !writeHeaderTotals(ctx.db, number, *totals) || !t.commit())
        return failed();
    Answer a;
    a.outcome = Answer::Saved;
    a.totals = *totals;
    return a;
}

} // namespace

// With one invoice worth 1000 and one line of quantity -2 at 107, rate 7 and VAT included, the net
// is -214, VAT -14, the true value 786, the credit -200 and the grand total -214. With VAT on top
// the credit stays -214, VAT is -14.98 and the grand total -228.98.
Totals totals(const std::vector<Line> &lines, const QHash<QString, Money> &invoiceValues,
              const QString &typeVat)
{
    Totals t;
    QStringList counted;
    for (const Line &l : lines) {
        // The first line referring to an invoice adds its value, later ones skip it. A reference
        // absent from the map adds zero.
        if (!counted.contains(l.invRef)) {
            counted << l.invRef;
            t.oldValue += invoiceValues.value(l.invRef);
        }
        const Money amount = l.unitPrice * l.qty;
        const Money net = l.discount > Money() ? amount - amount * l.discount / hundred : amount;
        t.vat += vatOf(net, l.taxRate, typeVat);
        t.credit += net;
    }
    // Must come before the VAT is split off below: the old value sums line prices, which hold VAT
    // when prices include it, so the credit added has to hold it too.
    t.trueValue = t.oldValue + t.credit;
    if (includesVat(typeVat))
        t.credit -= t.vat;
    t.grandTotal = t.credit + t.vat;
    return t;
}

// A note without lines gives zero totals, not nullopt, so deleting the last line sets the header
// to zero.
std::optional<Totals> storedTotals(SqlConnection &db, const QString &number, const QString &typeVat)
{
    DataSet rows(db);
    if (!rows.open(SqlText(" select inv_ref, pro_qty, unit_price, discount, tax_rate from invoice1 ")
                       << " where inv_no = :p_inv_no order by auto ",
                   {{QStringLiteral("p_inv_no"), number}}))
        return std::nullopt;
    std::vector<Line> lines;
    for (; !rows.eof(); rows.next())
        lines.push_back({rows.text(QStringLiteral("inv_ref")),
                         rows.money(QStringLiteral("pro_qty"), RoundingMode::HalfEven),
                         rows.money(QStringLiteral("unit_price"), RoundingMode::HalfEven),
                         rows.money(QStringLiteral("discount"), RoundingMode::HalfEven),
                         rows.money(QStringLiteral("tax_rate"), RoundingMode::HalfEven)});
    if (rows.readFailed())
        return std::nullopt;
    const auto values = invoiceValues(db, number);
    if (!values)
        return std::nullopt;
    return totals(lines, *values, typeVat);
}

// Quantity -2 at 107 with 50 percent discount and rate 7 gives price -107. With VAT held in it,
// tax is -7 and total -107; on top, tax is -7.49 and total -114.49.
LineAmounts lineAmounts(Money qty, Money unitPrice, Money discount, Money taxRate, const QString &typeVat)
{
    LineAmounts a;
    const Money amount = unitPrice * qty;
    a.price = amount - amount * discount / hundred;
    a.tax = vatOf(a.price, taxRate, typeVat);
    a.total = includesVat(typeVat) ? a.price : a.price + a.tax;
    return a;
}

Answer writeLine(const DocumentContext &ctx, const LineRequest &r)
{
    Answer refused;
    if (r.oldValue.trimmed().isEmpty()) {
        refused.messages = {DocMessage::OldValueMissing};
        return refused;
    }
    const auto oldValue = readNumberBox(r.oldValue);
    const auto sold = readNumberBox(r.sold);
    const auto credited = readNumberBox(r.credited);
    const auto unitPrice = readNumberBox(r.unitPrice);
    const auto discount = readNumberBox(r.discount);
    if (!oldValue || !sold || !credited || !unitPrice || !discount) {
        refused.messages = {DocMessage::NotANumber};
        return refused;
    }
    // Both bounds are allowed. Above 100 the price would change sign: an amount of -200 at 110
    // percent would become 20.
    if (*discount < Money() || *discount > hundred) {
        refused.messages = {DocMessage::DiscountOutOfRange};
        return refused;
    }

    const Money qty = -*credited;
    const LineAmounts a = lineAmounts(qty, *unitPrice, *discount, r.taxRate, ctx.settings.TYPE_VAT);
    // Each name is a column name with a leading p, and the statement below is built from them. An
    // entry added here is therefore written to that column, on insert and on update.
    SqlParams p{{QStringLiteral("pinv_no"), r.number},
                {QStringLiteral("pinv_ref"), r.invRef},
                {QStringLiteral("ppro_no"), r.proNo},
                {QStringLiteral("ppro_name"), r.proName},
                {QStringLiteral("pattrib"), r.attrib},
                {QStringLiteral("pattrib2"), r.attrib2},
                {QStringLiteral("ppro_qty"), qty},
                {QStringLiteral("ppro_sale"), *sold},
                {QStringLiteral("ppro_result"), Money()},
                {QStringLiteral("ppro_unit"), r.proUnit},
                {QStringLiteral("punit_price"), *unitPrice},
                {QStringLiteral("pearn"), Money::whole(1)},
                {QStringLiteral("pwarn_date"), r.warnDate},
                {QStringLiteral("pdiscount"), *discount},
                {QStringLiteral("pv_status"), ctx.settings.TYPE_VAT},
                {QStringLiteral("pprice"), a.price},
                {QStringLiteral("ps_price"), r.sPrice},
                {QStringLiteral("pfg_bill"), r.fgBill},
                {QStringLiteral("ptax_rate"), r.taxRate},
                {QStringLiteral("ptax"), a.tax},
                {QStringLiteral("pold_total"), *oldValue},
                {QStringLiteral("ptotal"), a.total},
                {QStringLiteral("pcut_stock"), r.cutStock}};
    // For ppro_qty this yields pro_qty, :ppro_qty and pro_qty = :ppro_qty. The note's number gets
    // no assignment, as it is a key of the update.
    QStringList columns, names, sets;
    for (const auto &[name, value] : p.values()) {
        columns << name.mid(1);
        names << QLatin1Char(':') + name;
        if (name != QLatin1String("pinv_no"))
            sets << QStringLiteral("%1 = :%2").arg(name.mid(1), name);
    }
    SqlText sql;
    if (r.mode == LineRequest::Add) {
        sql << QStringLiteral(" insert into invoice1 (%1) ").arg(columns.join(QStringLiteral(", ")))
            << QStringLiteral(" values (%1) ").arg(names.join(QStringLiteral(", ")));
    } else {
        sql << QStringLiteral(" update invoice1 set %1 ").arg(sets.join(QStringLiteral(", ")))
            << " where auto = :pauto and inv_no = :pinv_no ";
        // Added after the loop, so the line key is bound for the where clause but is not written
        // as a column.
        p.set(QStringLiteral("pauto"), r.autoKey);
    }

    Transaction t(ctx.db);
    int rows = 0;
    if (!startWrite(ctx, t) || !ctx.db.exec(sql, p, &rows))
        return failed();
    // No row matches when the line is gone or belongs to another note. Returning here skips the
    // commit, and the outcome stays Refused.
    if (rows != 1) {
        refused.messages = {DocMessage::LineMissing};
        return refused;
    }
    return finish(ctx, t, r.number);
}

Answer deleteLine(const DocumentContext &ctx, const QString &number, qint64 autoKey)
{
    Transaction t(ctx.db);
    int rows = 0;
    if (!startWrite(ctx, t) ||
        !ctx.db.exec(SqlText(" delete from invoice1 where auto = :pauto and inv_no = :pinv_no "),
                     {{QStringLiteral("pauto"), autoKey}, {QStringLiteral("pinv_no"), number}}, &rows))
        return failed();
    if (rows != 1) {
        Answer a;
        a.messages = {DocMessage::LineMissing};
        return a;
    }
    return finish(ctx, t, number);
}

CarryOverAnswer carryOver(const DocumentContext &ctx, const CarryOverRequest &r)
{
    CarryOverAnswer a;
    const auto lock = [&a] {
        a.outcome = CarryOverAnswer::Failed;
        a.messages = {DocMessage::Lock};
        return a;
    };
    Transaction t(ctx.db);
    if (!startWrite(ctx, t))
        return lock();
    QString error;
    // Tells the two causes of an empty result apart: an error text means the select failed, none
    // means there is no such header.
    const auto old = loadHeader(ctx.db, 2, r.oldNumber, &error);
    if (!old) {
        if (!error.isEmpty())
            return lock();
        a.outcome = CarryOverAnswer::Refused;
        a.messages = {DocMessage::HeaderMissing};
        return a;
    }
    const auto issued = DocumentNumber::issue(ctx.db, ctx.settings, 2, ctx.dialect(), r.firstRunning);
    a.proposal = issued.proposal;
    // Leaves before the commit; the caller asks for the number and repeats the whole call with
    // firstRunning set.
    if (issued.needsFirstNumber) {
        a.outcome = CarryOverAnswer::NeedsFirstNumber;
        return a;
    }
    if (issued.number.isEmpty()) {
        a.messages = issued.messages;
        a.outcome = issued.messages == DocMessages{DocMessage::Lock} ? CarryOverAnswer::Failed
                                                                     : CarryOverAnswer::Refused;
        return a;
    }
    a.number = issued.number;

    // The new header: the old one's, dated today, referring to it.
    const QString term = old->text(QStringLiteral("cust_cre"));
    // Also cut by position for p_bill below: a due date of 15/03/2567 gives 67 and 03, so p_bill
    // starts with 06703, followed by the new number's fifth character and the customer number.
    const QString due = DueDateFromTerm(r.today, term);
    const QString custNo = old->text(QStringLiteral("cust_no"));
    QStringList columns = headerColumns();
    columns << QStringLiteral("cust_name") << QStringLiteral("cust_card") << QStringLiteral("cust_birth")
            << QStringLiteral("sale_name");
    // Filled with the old header's value for each column first; the set calls then replace single
    // values, so they must stay behind the loop.
    SqlParams p;
    for (const QString &c : columns)
        p.set(QStringLiteral("p") + c, old->value(c));
    const auto set = [&p](const char *column, const QVariant &v) {
        p.set(QStringLiteral("p") + QLatin1String(column), v);
    };
    set("inv_no", a.number);
    set("inv_type", QStringLiteral("0"));
    set("inv_date", r.today);
    set("inv_time", PadTimeText(r.time));
    set("ref_order", r.oldNumber);
    set("cust_disc", 0);
    set("tax_rate", 7);
    set("fg_ok", 0);
    set("fg_bill", 0);
    set("earn", 0);
    set("discount", 0);
    set("due_date", due);
    set("p_bill", QStringLiteral("0") + due.mid(8, 2) + due.mid(3, 2) + a.number.mid(4, 1) + custNo);
    QStringList names;
    for (const QString &c : columns)
        names << QStringLiteral(":p") + c;
    if (!ctx.db.exec(
            SqlText(QStringLiteral(" insert into invoice (%1) ").arg(columns.join(QStringLiteral(", "))))
                << QStringLiteral(" values (%1) ").arg(names.join(QStringLiteral(", "))),
            p))
        return lock();

    // Copies keep what ties them to the credited invoices, so the new note
    // shows the same old value and totals as the note it replaces.
    const QString lineColumns = QStringLiteral(
        "inv_ref, cust_no, of_no, pro_no, pro_name, pro_pict, pro_mix, attrib, attrib2, pro_qty, pro_sale, "
        "pro_result, old_total, pro_unit, unit_price, type_price, pro_sprice, pro_sp2, pro_sp3, pro_sp4, "
        "pro_sp5, "
        "earn, warn_date, exp_date, discount, v_status, price, s_price, fg_bill, p_bill, tax_rate, tax, "
        "total, "
        "on_stock, cut_stock, stk_post");
    // Has to run before the old lines are cleared, or the copies would hold zeros. The key auto is
    // not among the copied columns, so the old keys are not taken over.
    if (!ctx.db.exec(
            SqlText(QStringLiteral(" insert into invoice1 (inv_no, %1) ").arg(lineColumns))
                << QStringLiteral(" select :pnew, %1 from invoice1 where inv_no = :pold order by auto ")
                       .arg(lineColumns),
            {{QStringLiteral("pnew"), a.number}, {QStringLiteral("pold"), r.oldNumber}}))
        return lock();
    // The old lines keep their products and lots with nothing left to credit.
    if (!ctx.db.exec(SqlText(" update invoice1 set pro_qty = 0, unit_price = 0, discount = 0, price = 0, ")
                         << " s_price = 0, tax = 0, total = 0 where inv_no = :pold ",
                     {{QStringLiteral("pold"), r.oldNumber}}))
        return lock();
    // Both headers need new totals: the new one was filled from the old header, and the old note's
    // lines now credit nothing.
    for (const QString &number : {a.number, r.oldNumber}) {
        const auto totals = storedTotals(ctx.db, number, ctx.settings.TYPE_VAT);
        if (!totals || !writeHeaderTotals(ctx.db, number, *totals))
            return lock();
    }
    if (!t.commit())
        return lock();
    a.outcome = CarryOverAnswer::Done;
    return a;
}

} // namespace CreditNote
