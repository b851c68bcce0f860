/*
 * Saves a document header, new or edited, inside one transaction. saveHeader checks the request,
 * finds the staff code, starts the write, settles the number and the totals, fills one parameter
 * for each header column and runs the insert or the guarded update. A path that returns early
 * never reaches the commit. headerColumns is the one list that load, insert, update and parameters
 * share, which keeps them in step.
 */
#include "documents/headersave.h"

#include "core/creditterm.h"
#include "core/padding.h"
#include "documents/documentkind.h"
#include "documents/documentlines.h"
#include "documents/documentnumber.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

namespace {

// The money columns: rewritten by every line change, so a desk's loaded
// copy of them is no sign of another desk's edit.
const QStringList floatColumns = {"tax_rate", "total",          "tax",    "sum_total", "cust_disc", "earn",
                                  "discount", "after_discount", "payable"};

QString tableOf(int kind)
{
    return QString::fromLatin1(documentKind(kind).headerTable);
}

// Both languages are tested whatever the program runs in, since the term is compared as text.
bool isCashTerm(const QString &term)
{
    return term == QStringLiteral("สด") || term == QLatin1String("Cash");
}

// A term from either list will do. The match is exact: blanks around a term are not trimmed.
bool isAcceptedTerm(const QString &term)
{
    return creditTermTexts(false).contains(term) || creditTermTexts(true).contains(term);
}

// The checks before anything is read, in the order the window shows them.
DocMessages check(const HeaderSaveRequest &r)
{
    // The first three checks stop at once with a single message. The later ones gather, so an
    // unaccepted term and a missing customer are reported together.
    if (!IsValidThaiDate(r.date))
        return {DocMessage::DateIncorrect};
    if (r.term.trimmed().isEmpty())
        return {DocMessage::CreditEmpty};
    if (r.staffName.trimmed().isEmpty())
        return {DocMessage::StaffEmpty};
    DocMessages m;
    if (!isAcceptedTerm(r.term))
        m.push_back(DocMessage::TermNotAccepted);
    if (r.custNo.trimmed().isEmpty())
        m.push_back(DocMessage::CustomerMissing);
    // A blank discount passes and counts as zero in saveHeader.
    if (!r.headerDiscount.trimmed().isEmpty() && !readNumberBox(r.headerDiscount))
        m.push_back(DocMessage::NotANumber);
    return m;
}

SqlText insertStatement(const QString &table)
{
    // Each parameter is the column name with a "p" in front, `inv_no` as `:pinv_no`; saveHeader
    // binds them under the same names.
    QStringList names;
    for (const QString &c : headerColumns())
        names << QStringLiteral(":p") + c;
    SqlText sql(QStringLiteral(" insert into %1 ").arg(table));
    sql << QLatin1Char('(') + headerColumns().join(QStringLiteral(", ")) + QLatin1Char(')');
    sql << QStringLiteral(" values (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    return sql;
}

// The update of an edited header, guarded by the columns the desk loaded.
SqlText updateStatement(const QString &table, const HeaderRow &loaded, SqlParams &params)
{
    SqlText sql(QStringLiteral(" update %1 set ").arg(table));
    QStringList sets;
    for (const QString &c : headerColumns())
        sets << QStringLiteral("%1 = :p%1").arg(c);
    sql << sets.join(QStringLiteral(", "));
    // The old number needs a name of its own, since `pinv_no` carries the value being written.
    sql << " where inv_no = :pold_inv_no ";
    params.set(QStringLiteral("pold_inv_no"), loaded.value(QStringLiteral("inv_no")));
    for (const QString &c : headerColumns()) {
        // Left out are the number, tested above, the money columns, and a column the loaded row
        // does not hold, which has no old value to compare.
        if (c == QLatin1String("inv_no") || floatColumns.contains(c) || !loaded.values.contains(c))
            continue;
        const QVariant v = loaded.value(c);
        // In SQL "= NULL" is never true, so without its own test a header with a NULL column would
        // never match.
        if (v.isNull()) {
            sql << QStringLiteral(" and %1 is null ").arg(c);
        } else {
            // Old values are bound with "o", new ones with "p": `oret_no` beside `pret_no`. If
            // another desk has changed the column, no row matches and saveHeader answers
            // HeaderChanged.
            sql << QStringLiteral(" and %1 = :o%1 ").arg(c);
            params.set(QStringLiteral("o") + c, v);
        }
    }
    return sql;
}

} // namespace

// Each name must exist in the header table of every kind that is loaded or saved, because the
// statements name all of them. A column added here is also bound by saveHeader, with a default if
// nothing sets it.
const QStringList &headerColumns()
{
    static const QStringList columns = {
        "inv_no",         "of_no",     "ret_no",    "ref_bill", "p_bill",    "inv_type",  "inv_date",
        "inv_time",       "warn_date", "ret_date",  "cust_no",  "sale_no",   "ref_order", "tax_rate",
        "total",          "tax",       "sum_total", "due_date", "get_bill",  "fg_bill",   "get_money",
        "fg_money",       "money_ok",  "fg_ok",     "cust_cre", "cust_disc", "earn",      "discount",
        "after_discount", "payable",   "fp",        "fg_end",   "fg_bye"};
    return columns;
}

// The columns saveHeader sets no value of its own for: they keep what `loaded` carries, or get the
// default.
const QStringList &passiveHeaderColumns()
{
    static const QStringList columns = {"ret_no",   "ref_bill", "warn_date", "get_bill", "get_money",
                                        "fg_money", "money_ok", "fp",        "fg_end",   "fg_bye"};
    return columns;
}

std::optional<HeaderRow> loadHeader(SqlConnection &db, int kind, const QString &number, QString *error)
{
    DataSet set(db);
    SqlText sql(
        QStringLiteral(" select %1 from %2 ").arg(headerColumns().join(QStringLiteral(", ")), tableOf(kind)));
    sql << " where inv_no = :pinv_no ";
    if (!set.open(sql, {{QStringLiteral("pinv_no"), number}})) {
        if (error)
            *error = set.lastError();
        return std::nullopt;
    }
    if (set.isEmpty()) {
        // Tells a missing header from a failed select, which both return nullopt: only the failure
        // leaves the database's error text.
        if (error)
            *error = QString("");
        return std::nullopt;
    }
    HeaderRow row;
    // Every column gets an entry, because the update guards only the columns it finds in the row.
    for (const QString &c : headerColumns())
        row.values.insert(c, set.value(c));
    return row;
}

std::optional<QString> staffCodeOfName(SqlConnection &db, const QString &name)
{
    DataSet set(db);
    // Upper and lower case do not matter. When several staff share a name, the order makes the
    // lowest code the one returned.
    if (!set.open(
            SqlText(
                " select sale_no from sale where upper(sale_name) = upper(:psale_name) order by sale_no "),
            {{QStringLiteral("psale_name"), name}}))
        return std::nullopt;
    return set.isEmpty() ? QStringLiteral("") : set.text(QStringLiteral("sale_no"));
}

HeaderSaveAnswer saveHeader(const DocumentContext &ctx, const HeaderSaveRequest &r)
{
    HeaderSaveAnswer a;
    a.messages = check(r);
    if (!a.messages.empty())
        return a;
    // Looked up before the write starts, so an unknown name ends the save before a number is
    // issued.
    const auto staffNo = staffCodeOfName(ctx.db, r.staffName.trimmed());
    if (!staffNo) {
        a.outcome = HeaderSaveAnswer::Failed;
        a.messages = {DocMessage::Lock};
        return a;
    }
    if (staffNo->isEmpty()) {
        a.messages = {DocMessage::StaffUnknown};
        return a;
    }

    const bool add = r.mode == HeaderSaveRequest::Add;
    const QString table = tableOf(r.kind);
    // check() has already turned away text that is no number, so the fallback stands for a blank
    // box; a negative discount counts as zero.
    const Money discount = std::max(readNumberBox(r.headerDiscount).value_or(Money()), Money());
    // check() does not test this box: anything unreadable becomes nullopt, which headerTotals
    // takes as nothing paid.
    const std::optional<Money> earn = readNumberBox(r.earn);
    a.dueDate = DueDateFromTerm(r.date, r.term);

    Transaction t(ctx.db);
    if (!startWrite(ctx, t)) {
        a.outcome = HeaderSaveAnswer::Failed;
        a.messages = {DocMessage::Lock};
        return a;
    }
    // An edit keeps the number it was loaded with; an add replaces it below.
    QString number = r.loaded.text(QStringLiteral("inv_no"));
    if (add) {
        const auto issued =
            DocumentNumber::issue(ctx.db, ctx.settings, r.seriesKind, ctx.dialect(), r.firstRunning);
        a.proposal = issued.proposal;
        // A new series without a first number stops here and returns the proposal; the save has to
        // be called again with `firstRunning` set.
        if (issued.needsFirstNumber) {
            a.outcome = HeaderSaveAnswer::NeedsFirstNumber;
            return a;
        }
        if (issued.number.isEmpty()) {
            a.messages = issued.messages;
            // A lone Lock is what this method reports for failed statements too, so it counts as
            // Failed; other messages concern the number and make it Refused.
            a.outcome = issued.messages == DocMessages{DocMessage::Lock} ? HeaderSaveAnswer::Failed
                                                                         : HeaderSaveAnswer::Refused;
            return a;
        }
        number = issued.number;
        // A new header has no lines: zero totals, payable less the amount paid.
        a.totals = headerTotals(r.kind, ctx.settings.TYPE_VAT, {}, Money(), earn);
        // payable is not reset: with 500 paid it is 0 - 500 = -500.
        a.totals.discount = a.totals.afterDiscount = a.totals.sumTotal = Money();
    } else if (r.editTotals) {
        // A request that brings its own calculation replaces the sums from the lines; it runs on
        // the same connection, inside the transaction.
        const auto totals = r.editTotals(ctx.db, number);
        if (!totals) {
            a.outcome = HeaderSaveAnswer::Failed;
            a.messages = {DocMessage::Lock};
            return a;
        }
        a.totals = *totals;
    } else {
        // Read within the transaction, so the totals come from the stored lines and not from what
        // the window shows.
        const auto lines = DocumentLines::figures(ctx.db, r.kind, number);
        if (!lines) {
            a.outcome = HeaderSaveAnswer::Failed;
            a.messages = {DocMessage::Lock};
            return a;
        }
        a.totals = headerTotals(r.kind, ctx.settings.TYPE_VAT, *lines, discount, earn);
    }

    // Completing the record: the loaded (or carried) columns, then the boxes.
    SqlParams params;
    // A value in `loaded` wins, so columns without a box survive an edit. Otherwise money and
    // "fg_" columns start at 0 and the rest as empty text. Inside the loop `number` is a flag and
    // hides the document number.
    for (const QString &c : headerColumns()) {
        const bool number = floatColumns.contains(c) || c.startsWith(QLatin1String("fg_"));
        params.set(QStringLiteral("p") + c,
                   r.loaded.values.value(c, number ? QVariant(0) : QVariant(QString(""))));
    }
    const auto set = [&params](const char *column, const QVariant &v) {
        params.set(QStringLiteral("p") + QLatin1String(column), v);
    };
    const auto setMoney = [&params](const char *column, Money v) {
        params.set(QStringLiteral("p") + QLatin1String(column), v);
    };
    set("inv_no", number);
    set("of_no", r.officeNo);
    set("inv_type", QString::number(r.kind % 10));
    set("inv_date", r.date);
    // An edit leaves both as they were loaded.
    if (add) {
        set("inv_time", PadTimeText(r.time));
        set("tax_rate", defaultTaxRate(r.kind));
    }
    set("ret_date", r.remark);
    set("cust_no", r.custNo.trimmed());
    set("sale_no", *staffNo);
    set("ref_order", r.reference);
    set("due_date", a.dueDate);
    set("fg_bill", 0);
    set("fg_ok", isCashTerm(r.term) ? 1 : 0);
    set("cust_cre", r.term);
    setMoney("cust_disc", r.custDisc);
    // Taken from the answer's totals, so what the caller gets back is what was written.
    setMoney("earn", a.totals.earn);
    setMoney("total", a.totals.total);
    setMoney("discount", a.totals.discount);
    setMoney("after_discount", a.totals.afterDiscount);
    setMoney("tax", a.totals.tax);
    setMoney("sum_total", a.totals.sumTotal);
    // The p_bill that follows joins "0", the due date's two-digit year and month, the kind digit
    // and the customer code: 05/03/2567, "INV-2000042" and "C01" give "067032C01".
    setMoney("payable", a.totals.payable);
    set("p_bill", QStringLiteral("0") + a.dueDate.mid(8, 2) + a.dueDate.mid(3, 2) + number.mid(4, 1) +
                      r.custNo.trimmed());

    int rows = 0;
    const bool written = add ? ctx.db.exec(insertStatement(table), params, &rows)
                             : ctx.db.exec(updateStatement(table, r.loaded, params), params, &rows);
    // An insert has no guard that could miss, so a row count other than 1 is a failure there and
    // not another desk's edit.
    if (!written || (rows != 1 && add)) {
        a.outcome = HeaderSaveAnswer::Failed;
        a.messages = {DocMessage::Lock};
        return a;
    }
    // The update ran but its guard found no row: the header was changed or removed after this desk
    // loaded it.
    if (rows != 1) {
        a.outcome = HeaderSaveAnswer::Refused;
        a.messages = {DocMessage::HeaderChanged};
        return a;
    }
    // Saved and the number are set only after the commit succeeds, so a number in the answer is
    // one that was stored.
    if (!t.commit()) {
        a.outcome = HeaderSaveAnswer::Failed;
        a.messages = {DocMessage::Lock};
        return a;
    }
    a.outcome = HeaderSaveAnswer::Saved;
    a.number = number;
    return a;
}
