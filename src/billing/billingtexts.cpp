/*
 * Composes the lines of text that the billing prints show around their data: office and customer
 * addresses, the total in words and the month heading. The functions keep no state and build each
 * text from their arguments alone. The month heading is cut from fixed positions of the billing
 * key.
 */
#include "billing/billingtexts.h"

#include "core/bahttext.h"
#include "core/globals.h"
#include "platform/money/moneyformat.h"

namespace {

// The prefix goes in only together with a value, so a missing part leaves no stray blank or label.
void addPart(QString &line, const QString &prefix, const QString &value)
{
    if (!value.isEmpty())
        line += prefix + value;
}

} // namespace

BillingOfficeLines billingOfficeLines(const SystemSettings &office)
{
    BillingOfficeLines lines;
    lines.name = office.OF_NAME.trimmed() + QLatin1Char(' ');
    lines.address = office.OF_ADD1.trimmed();
    addPart(lines.address, QStringLiteral(" "), office.OF_ADD2.trimmed());
    addPart(lines.address, QStringLiteral(" "), office.OF_ADD4.trimmed());
    addPart(lines.address, QStringLiteral(" "), office.OF_ZIP.trimmed());
    addPart(lines.contact, QStringLiteral(" Tel. "), office.OF_TEL.trimmed());
    addPart(lines.contact, QStringLiteral(" Fax. "), office.OF_FAX.trimmed());
    addPart(lines.contact, QStringLiteral(" Email : "), office.OF_EMAIL.trimmed());
    return lines;
}

QString billingCustomerAddress(const QString &add1, const QString &add2, const QString &add4,
                               const QString &zip)
{
    QString line = add1;
    addPart(line, QStringLiteral(" "), add2);
    addPart(line, QStringLiteral(" "), add4);
    addPart(line, QStringLiteral(" "), zip);
    return line;
}

QString billingAmountWords(const Money &total, bool english)
{
    if (total <= Money())
        return {};
    // The words are made from text with two decimals and no thousands separators, such as
    // "1500.00".
    const QString text = MoneyFormat::format(total, QStringLiteral("#######0.00"));
    return QLatin1Char('<') + (english ? BahtTextEnglish(text) : BahtTextThai(text)) + QLatin1Char('>');
}

QString billingMonthName(const QString &month)
{
    static const char *const names[] = {"มกราคม",  "กุมภาพันธ์", "มีนาคม",  "เมษายน", "พฤษภาคม", "มิถุนายน",
                                        "กรกฎาคม", "สิงหาคม",  "กันยายน", "ตุลาคม",  "พฤศจิกายน"};
    for (int m = 1; m <= 11; ++m) {
        // The number is padded to two digits, so "05" matches May while a bare "5" falls through
        // to the last month.
        if (month == QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')))
            return QString::fromUtf8(names[m - 1]);
    }
    return QStringLiteral("ธันวาคม");
}

QString billingListMonthLine(const QString &billingKey, bool english, bool creditors)
{
    // Positions count from 0 here: "068051" gives month "05" and year "68", printed as 2568.
    const QString month = billingKey.mid(3, 2);
    const QString year = billingKey.mid(1, 2);
    if (english)
        return creditors ? QStringLiteral("Month ") + month + QStringLiteral(" Year 25") + year : QString();
    return QStringLiteral("เดือน ") + billingMonthName(month) + QStringLiteral(" พ.ศ. 25") + year;
}
