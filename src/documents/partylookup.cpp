/*
 * Finds the counterparty of a document and adds new ones, choosing the `supply` or `customer`
 * table by the document kind. Both byCode and byName go through readParty, which turns one select
 * into a Read that keeps a failed select apart from a missing party. searchListQuery describes the
 * search list and locateInList moves it, so the two must agree on column names. addParty checks
 * code and term, fills in defaults, looks for a duplicate and then inserts, handing back an
 * outcome with its message instead of showing anything.
 */
#include "documents/partylookup.h"

#include "core/creditterm.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"
#include "registers/partychecks.h"
#include "registers/refcust.h"
#include "registers/refsupply.h"
#include "registers/registerstore.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace PartyLookup {

namespace {

bool isSupplierKind(int kind)
{
    return kind >= 3 && kind <= 6;
}

// The first row of `sql` as a party.
Read readParty(SqlConnection &db, int kind, const SqlText &sql, const SqlParams &params)
{
    // Starts as neither party nor failure, which is also how a select without rows comes back:
    // callers must test `failed` before they report a missing party.
    Read out;
    QSqlQuery query;
    if (!db.select(query, sql, params)) {
        out.failed = true;
        out.failure = db.failure();
        out.error = db.lastError();
        return out;
    }
    if (query.next()) {
        out.party = PickedParty::fromRecord(query.record(), partySource(kind));
        return out;
    }
    // No row, or a row that could not be read: only the first is no party.
    if (db.takeQueryError(query)) {
        out.failed = true;
        out.failure = db.failure();
        out.error = db.lastError();
    }
    return out;
}

RegisterDefinition registerOf(int kind)
{
    return isSupplierKind(kind) ? supplierRegister() : studentRegister();
}

} // namespace

QString partyTable(int kind)
{
    return isSupplierKind(kind) ? QStringLiteral("supply") : QStringLiteral("customer");
}

PickedParty::Source partySource(int kind)
{
    return isSupplierKind(kind) ? PickedParty::Source::Supplier : PickedParty::Source::Student;
}

Read byCode(SqlConnection &db, int kind, const QString &code)
{
    SqlText sql(QStringLiteral("select * from %1").arg(partyTable(kind)));
    sql << "where Cust_No =:m_Cust_No";
    return readParty(db, kind, sql, {{QStringLiteral("m_Cust_No"), code}});
}

Read byName(SqlConnection &db, const SqlDialect &dialect, int kind, const QString &name)
{
    // The text is the whole pattern: AB% matches names beginning with AB, while AB alone matches
    // just that name. The order by code decides which of several matches the limit of one row
    // keeps.
    const QString select =
        QStringLiteral("select * from %1 where Cust_Name like :m_Cust_Name order by Cust_No")
            .arg(partyTable(kind));
    const SqlText sql(dialect.limit(select, 1));
    return readParty(db, kind, sql, {{QStringLiteral("m_Cust_Name"), name}});
}

void applyDiscountRule(PickedParty &party, Window window, int kind)
{
    // In the purchase window kind 4 loses its discount and kind 3 keeps it. Kind 0 is even too, so
    // it has to be ruled out by itself.
    if (window == Window::Purchase && kind % 2 == 0 && kind != 0) {
        party.CUST_DISC = Money();
        party.CUST_DISC_TEXT = QStringLiteral("0");
    }
}

QString notFoundMessage()
{
    return lang(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data.."));
}

QString readFailedMessage(const Read &read)
{
    return withFailureReason(notFoundMessage(), read.failure, read.error);
}

KeyedQuery searchListQuery(int kind, const SqlDialect &dialect)
{
    KeyedQuery q;
    q.table = partyTable(kind);
    q.columns = {QStringLiteral("cust_no"), QStringLiteral("cust_name")};
    // The code after the name gives parties of the same name a definite order.
    q.order = {QStringLiteral("cust_name"), QStringLiteral("cust_no")};
    q.dialect = dialect;
    return q;
}

bool locateInList(KeyedDataSet &list, bool byName, const QString &text)
{
    if (byName)
        return list.locate(QStringLiteral("cust_name"), text, KeyedDataSet::PartialKey);
    // The exact code first: it is found by the key, and among codes that
    // differ only in letter case it is the one typed.
    return list.locate(QStringLiteral("cust_no"), text) ||
           list.locate(QStringLiteral("cust_no"), text, KeyedDataSet::CaseInsensitive);
}

RegisterTable addedColumns(int kind)
{
    std::vector<RegisterColumn> columns;
    for (const char *name :
         {"cust_no", "cust_name", "cust_card", "cust_birth", "cust_group", "cust_cre", "cust_add1",
          "cust_add2", "cust_add4", "cust_zip", "cust_tel", "cust_fax", "cust_attn"})
        columns.push_back({QString::fromLatin1(name)});
    // cust_disc and cust_attn have no box on the add-party page, so from there they can be filled
    // by the defaults in addParty alone.
    columns.push_back({QStringLiteral("cust_disc"), true});
    return RegisterTable(partyTable(kind), QStringLiteral("cust_no"), std::move(columns));
}

AddAnswer addParty(SqlConnection &db, int kind, RegisterValues values)
{
    const RegisterDefinition def = registerOf(kind);
    const QString code = values.value(QStringLiteral("cust_no"));
    // Trimming serves the test only: a code of blanks is refused, but any other code goes on to
    // the store as typed.
    if (code.trimmed().isEmpty())
        return {AddOutcome::EmptyCode, def.emptyCode.text()};

    const QString cre = QStringLiteral("cust_cre");
    const bool english = Language::english();
    if (values.value(cre).trimmed().isEmpty())
        values[cre] = creditTermTexts(english).constFirst();
    else if (!isCreditTermText(values.value(cre), english))
        return {AddOutcome::BadTerm, incorrectCreditMessage()};
    const RegisterValues defaults = partyAddDefaults();
    // A default fills a missing key only. A box left empty arrives as an empty text, counts as
    // present and stays empty.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (!values.contains(it.key()))
            values.insert(it.key(), it.value());
    }

    const RegisterTable table = addedColumns(kind);
    RegisterStore store(db, table, false);
    if (store.codeExists(code))
        return {AddOutcome::Taken, def.duplicate.text()};
    if (store.insert(values))
        return {AddOutcome::Added, {}};
    // Another desk may have added the code between the check and the insert.
    if (store.codeExists(code))
        return {AddOutcome::Taken, def.duplicate.text()};
    return {AddOutcome::Failed, withFailureReason(def.saveFailed.text(), store.failure(), store.lastError())};
}

} // namespace PartyLookup
