/*
 * Gathers what a layout prints in a fixed order: the first settings row, the header, the lines,
 * then on request the party and the office's own settings. The last two steps take their keys from
 * the header, so they must follow it. A failing statement ends the load with no document, while a
 * missing header, party or office row is a normal result. The lines stay open in the caller's data
 * set.
 */
#include "layouts/printeddocument.h"

#include "documents/documentkind.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

// Text that is no number reads as 0, and a value Money cannot take also becomes zero instead of an
// error.
Money PrintedDocument::money(const char *column) const
{
    return Money::fromDouble(header.value(QString::fromLatin1(column)).toDouble(), RoundingMode::HalfEven)
        .value_or(Money());
}

QString partyTableOf(int kind)
{
    return documentKind(kind).supplierParty ? QStringLiteral("supply") : QStringLiteral("customer");
}

namespace {

// False means the statement failed. A party that does not exist returns true and leaves partyFound
// false.
bool readParty(SqlConnection &db, int kind, const QString &custNo, PrintedDocument &doc, QString *error)
{
    DataSet set(db);
    // A table name cannot be a bound parameter, so it is put into the text; it is one of two fixed
    // names, and the number itself is bound.
    SqlText sql(QStringLiteral(" select * from %1 ").arg(partyTableOf(kind)));
    sql << " where cust_no = :mCust_No ";
    if (!set.open(sql, {{QStringLiteral("mCust_No"), custNo}})) {
        if (error)
            *error = set.lastError();
        return false;
    }
    if (set.isEmpty())
        return true;
    const auto text = [&](const char *c) { return set.text(QString::fromLatin1(c)); };
    PrintCustomer &p = doc.party;
    p.CUST_NO = text("cust_no");
    p.CUST_NAME = text("cust_name");
    p.CUST_CARD = text("cust_card");
    p.CUST_ATTN = text("cust_attn");
    p.CUST_ADD1 = text("cust_add1");
    p.CUST_ADD2 = text("cust_add2");
    p.CUST_ADD4 = text("cust_add4");
    p.CUST_ZIP = text("cust_zip");
    p.CUST_TEL = text("cust_tel");
    p.CUST_FAX = text("cust_fax");
    // Asked for first because the columns depend on which party table was read, and this one may
    // not be among them.
    if (set.fieldIndex(QStringLiteral("cust_email")) >= 0)
        p.CUST_EMAIL = text("cust_email");
    doc.partyFound = true;
    return true;
}

bool readOfficeSettings(SqlConnection &db, const QString &officeNo, PrintedDocument &doc, QString *error)
{
    DataSet set(db);
    if (!set.open(SqlText(" select OF_ID from tarnsys where of_no = :pof_no "),
                  {{QStringLiteral("pof_no"), officeNo}})) {
        if (error)
            *error = set.lastError();
        return false;
    }
    if (set.isEmpty()) {
        // Replaces the first settings row loaded earlier, so an unknown office does not print
        // another office's details.
        doc.settings = SettingsRow{};
        return true;
    }
    // The office number is first turned into its OF_ID, which then selects the full row.
    std::optional<SettingsRow> row = readSettingsRow(db, error, set.value(QStringLiteral("OF_ID")).toInt());
    if (!row)
        return false;
    doc.settings = std::move(*row);
    return true;
}

} // namespace

std::optional<PrintedDocument> loadPrintedDocument(SqlConnection &db, int kind, const QString &docNo,
                                                   DataSet &lines, const LoadOptions &options, QString *error)
{
    PrintedDocument doc;
    QString failure;
    std::optional<SettingsRow> settings = readSettingsRow(db, &failure);
    if (!settings) {
        if (error)
            *error = failure;
        return std::nullopt;
    }
    doc.settings = std::move(*settings);
    // An empty header result has two meanings, and only the text in failure separates them, so it
    // must start out empty. It is a local because the caller's error may be null.
    failure.clear();
    if (std::optional<HeaderRow> header = loadHeader(db, kind, docNo, &failure)) {
        doc.header = std::move(*header);
        doc.headerFound = true;
    } else if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return std::nullopt;
    }
    SqlText sql(QStringLiteral(" select * from %1 ").arg(QString::fromLatin1(documentKind(kind).lineTable)));
    SqlParams params;
    if (options.onlyLine) {
        // The line is found by its key alone; docNo takes no part in this query.
        sql << " where auto = :mauto order by auto ";
        params.set(QStringLiteral("mauto"), QVariant::fromValue(*options.onlyLine));
    } else {
        sql << " where inv_no = :mInv_No order by auto ";
        params.set(QStringLiteral("mInv_No"), docNo);
    }
    if (!lines.open(sql, params)) {
        if (error)
            *error = lines.lastError();
        return std::nullopt;
    }
    // Without a header there is no cust_no to look up, so the party stays empty.
    if (options.withParty && doc.headerFound && !readParty(db, kind, doc.text("cust_no"), doc, error))
        return std::nullopt;
    if (options.officeSettings && !readOfficeSettings(db, doc.text("of_no").trimmed(), doc, error))
        return std::nullopt;
    return doc;
}
