/*
 * Holds the checks, defaults, columns and messages that the student and supplier registers share.
 * The functions keep no state of their own. A check only returns its answer, and showing the
 * matching message is left to the caller.
 */
#include "registers/partychecks.h"

#include "core/creditterm.h"
#include "platform/text/language.h"

// The match is exact: a term with a trailing space is refused.
bool isCreditTermText(const QString &text, bool english)
{
    return creditTermTexts(english).contains(text);
}

// Only a blank text is replaced: three spaces give "0", while " 5 " comes back with its spaces.
QString discountOrZero(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
}

// The size test comes first, so at(0) is not reached for an empty text. "B" passes, "b" and "AB"
// do not.
bool isGradeText(const QString &text)
{
    return text.size() == 1 && text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('E');
}

QString incorrectCreditMessage()
{
    return lang(QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"), QStringLiteral("Incorrect Credit..."));
}

QString incorrectGradeMessage()
{
    // The same text in both languages.
    return QStringLiteral("เกรดไม่ถูกต้อง...");
}

RegisterTable partyTable(const QString &table, const std::vector<RegisterColumn> &more)
{
    std::vector<RegisterColumn> columns;
    for (const char *name : {"cust_no", "cust_card", "cust_attn", "cust_name", "cust_add1", "cust_add2",
                             "cust_add4", "cust_zip", "cust_tel", "cust_fax"})
        columns.push_back({QString::fromLatin1(name)});
    // The credit and discount columns are not among the ten, so a table that stores them must
    // bring them in `more`.
    columns.insert(columns.end(), more.begin(), more.end());
    return RegisterTable(table, QStringLiteral("cust_no"), std::move(columns));
}

RegisterValues partyAddDefaults()
{
    return {{QStringLiteral("cust_attn"), QStringLiteral("สนง.ใหญ่")},
            {QStringLiteral("cust_disc"), QStringLiteral("0")}};
}

Caption partyDuplicateMessage()
{
    return {QStringLiteral("รหัสข้อมูลซ้ำ ..."), QStringLiteral("Duplicate Data ...")};
}

Caption partySaveFailedMessage()
{
    return {QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), QStringLiteral("Cannot save now... ")};
}

EnvelopeColumns partyEnvelopeColumns()
{
    return {QStringLiteral("cust_name"), QStringLiteral("cust_add1"), QStringLiteral("cust_add2"),
            QStringLiteral("cust_add4"), QStringLiteral("cust_zip")};
}
