/*
 * Turns a search item and the typed text into a keyed query over one kind's headers and opens the
 * caller's list with it. listQuery sets the table, columns, order and kind filter; showAll opens
 * that as it is, while showFound adds one condition. Typed text reaches the statement only as the
 * parameter `seek`.
 */
#include "documents/documentsearch.h"

#include "documents/documentbrowse.h"
#include "documents/documentkind.h"
#include "documents/documentnumber.h"

namespace DocumentSearch {

namespace {

KeyedQuery listQuery(const DocumentContext &ctx, int kind, Field field)
{
    KeyedQuery query;
    query.table = QString::fromLatin1(documentKind(kind).headerTable);
    query.columns = {QStringLiteral("inv_no"), QStringLiteral("cust_no"), QStringLiteral("inv_date"),
                     QStringLiteral("inv_time"), QStringLiteral("sum_total")};
    query.dialect = ctx.dialect();
    // The grand total is a number, which the keyed order (text, NULL as
    // empty) cannot carry: its list keeps the number order, and the found
    // list holds one total only.
    if (field == Field::Customer || field == Field::Date || field == Field::Time)
        query.order << columnOf(field);
    // The number closes the order, so headers with the same customer, date or time still stand in
    // a fixed order.
    query.order << QStringLiteral("inv_no");
    query.filter = kindFilter(query.dialect, DocumentNumber::head(ctx.settings, kind), query.filterParams);
    return query;
}

// The grand total typed, with the thousands separators the boxes show.
std::optional<double> typedAmount(const QString &text)
{
    bool ok = false;
    // The conversion takes no thousands separators, so they go first: "1,500.00" reads as 1500.
    const double v = QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

QString columnOf(Field field)
{
    switch (field) {
    case Field::Number:
        return QStringLiteral("inv_no");
    case Field::Customer:
        return QStringLiteral("cust_no");
    case Field::Date:
        return QStringLiteral("inv_date");
    case Field::Time:
        return QStringLiteral("inv_time");
    case Field::GrandTotal:
        return QStringLiteral("sum_total");
    }
    // Reached only by a value outside the enum.
    return QStringLiteral("inv_no");
}

QString prefill(const DocumentContext &ctx, int kind, Field field)
{
    return field == Field::Number ? DocumentNumber::head(ctx.settings, kind) : QString();
}

bool showAll(KeyedDataSet &list, const DocumentContext &ctx, int kind, Field field)
{
    return list.open(listQuery(ctx, kind, field));
}

Found showFound(KeyedDataSet &list, const DocumentContext &ctx, int kind, Field field, const QString &text)
{
    Found out;
    // Only a wholly empty box stops here; a blank is searched for like other text. Closing the
    // list removes the rows of an earlier search, and `ok` stays false.
    if (text.isEmpty()) {
        list.close();
        out.messages.push_back(DocMessage::NoSearchData);
        return out;
    }
    KeyedQuery query = listQuery(ctx, kind, field);
    const QString column = columnOf(field);
    QString match;
    switch (field) {
    case Field::Customer:
        // "12" becomes "%12%" and is found anywhere in the code.
        match = QStringLiteral("%1 like :seek").arg(column);
        query.filterParams.set(QStringLiteral("seek"), QStringLiteral("%") + text + QStringLiteral("%"));
        break;
    case Field::GrandTotal:
        // Bound as a number, so "1,500" finds a total of 1500.00. For other text the list still
        // opens, with no rows: `ok` tells whether the select ran, not whether something was found.
        if (const auto amount = typedAmount(text)) {
            match = QStringLiteral("%1 = :seek").arg(column);
            query.filterParams.set(QStringLiteral("seek"), *amount);
        } else {
            // No number matches a total.
            match = QStringLiteral("1 = 0");
        }
        break;
    // Number, date and time match from their first character: "INV-2" becomes "INV-2%".
    default:
        match = QStringLiteral("%1 like :seek").arg(column);
        query.filterParams.set(QStringLiteral("seek"), text + QStringLiteral("%"));
        break;
    }
    // The condition is joined to the kind filter and does not replace it, so the parameters
    // listQuery set are still needed beside `seek`.
    query.filter = QStringLiteral("%1 and %2").arg(query.filter, match);
    out.ok = list.open(query);
    return out;
}

} // namespace DocumentSearch
