/*
 * Builds the number filter of one document kind and opens the browsing list with it. open() takes
 * the kind's table and five-character head, lets kindFilter() bind the head's values into the
 * query, then moves to the last number.
 */
#include "documents/documentbrowse.h"

#include "documents/documentkind.h"
#include "documents/documentnumber.h"

QString kindFilter(const SqlDialect &dialect, const QString &head, SqlParams &params)
{
    // For a head "AB672" the bounds are "AB672000000" and "AB672999999", so the condition fits
    // numbers with exactly six running digits.
    params.set(QStringLiteral("headLow"), head + QStringLiteral("000000"));
    params.set(QStringLiteral("headHigh"), head + QStringLiteral("999999"));
    params.set(QStringLiteral("pprefix"), head);
    // The range alone would do for digits in the C order; the head test
    // keeps the list exact under any collation.
    return QStringLiteral("inv_no >= :headLow and inv_no <= :headHigh and %1 = :pprefix")
        .arg(dialect.substr(QStringLiteral("inv_no"), 1, 5));
}

DocumentBrowse::DocumentBrowse(const DocumentContext &ctx, int kind) : mCtx(ctx), mKind(kind), mSet(ctx.db) {}

bool DocumentBrowse::open()
{
    KeyedQuery query;
    query.table = QString::fromLatin1(documentKind(mKind).headerTable);
    query.columns = {QStringLiteral("inv_no")};
    query.order = {QStringLiteral("inv_no")};
    query.dialect = mCtx.dialect();
    query.filter = kindFilter(query.dialect, DocumentNumber::head(mCtx.settings, mKind), query.filterParams);
    if (!mSet.open(query))
        return false;
    if (mSet.hasRecord())
        mSet.last();
    return true;
}
