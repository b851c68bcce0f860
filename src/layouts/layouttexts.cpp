/*
 * Composes the texts the layouts print, such as office and customer lines, document numbers and
 * amounts, from settings, customer fields and money values. The functions keep no state and return
 * new strings. Blanks between parts belong to the result, so callers can append pieces directly.
 */
#include "layouts/layouttexts.h"

#include "core/bahttext.h"
#include "core/settingsrow.h"
#include "platform/money/moneyformat.h"

QString pick(const Caption &c, bool english)
{
    return QString::fromUtf8(english ? c.english : c.thai);
}

QString printedNumber(const QString &docNo)
{
    // Splits into 4, 1 and 6 characters: "ABCD1234567" becomes "ABCD-1-234567". Characters after
    // the eleventh are dropped, and a short number still gets both hyphens.
    return docNo.mid(0, 4) + QLatin1Char('-') + docNo.mid(4, 1) + QLatin1Char('-') + docNo.mid(5, 6);
}

OfficeLines officeLines(const SettingsRow &s, bool english, OfficeStyle style)
{
    OfficeLines o;
    o.name = style.nameAsStored ? s.OF_NAME : s.OF_NAME.trimmed();
    // nameAsStored wins over nameTrailingBlank.
    if (style.nameTrailingBlank && !style.nameAsStored)
        o.name += QLatin1Char(' ');
    // An empty part still adds its blank, so the address always ends with one.
    for (const QString &part : {s.OF_ADD1, s.OF_ADD2, s.OF_ADD4, s.OF_ZIP})
        o.address += part.trimmed() + QLatin1Char(' ');
    if (!s.OF_TEL.trimmed().isEmpty())
        o.phone += (style.phoneLeadingBlank ? QStringLiteral(" Tel. ") : QStringLiteral("Tel. ")) +
                   s.OF_TEL.trimmed();
    if (!s.OF_FAX.trimmed().isEmpty())
        o.phone += QStringLiteral(" Fax. ") + s.OF_FAX.trimmed();
    if (!s.OF_EMAIL.trimmed().isEmpty())
        o.phone += QStringLiteral(" Email : ") + s.OF_EMAIL.trimmed();
    if (!s.OF_TAXID.isEmpty())
        o.taxId =
            (english ? QString::fromLatin1(style.englishTaxId) : QStringLiteral("เลขประจำตัวผู้เสียภาษี  ")) +
            s.OF_TAXID;
    return o;
}

QString blankJoined(const QStringList &parts)
{
    QString out;
    // Each kept part brings its blank in front, so partyAddress() can append the result directly
    // to the first address line.
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            out += QLatin1Char(' ') + p.trimmed();
    return out;
}

QString partyAddress(const PrintCustomer &c)
{
    return c.CUST_ADD1.trimmed() + blankJoined({c.CUST_ADD2, c.CUST_ADD4, c.CUST_ZIP});
}

QString partyPhone(const PrintCustomer &c)
{
    QString out;
    if (!c.CUST_TEL.trimmed().isEmpty())
        out += QStringLiteral(" Tel. ") + c.CUST_TEL.trimmed();
    if (!c.CUST_FAX.trimmed().isEmpty())
        out += QStringLiteral(" Fax. ") + c.CUST_FAX.trimmed();
    return out;
}

QString amountText(Money m)
{
    return MoneyFormat::format(m, QStringLiteral("##,###,##0.00"));
}

QString amountInWords(Money m, bool english)
{
    // The pattern has no thousands separators, unlike amountText(), because this text is input for
    // the conversion to words.
    const QString plain = MoneyFormat::format(m, QStringLiteral("#######0.00"));
    return QLatin1Char('<') + (english ? BahtTextEnglish(plain) : BahtTextThai(plain)) + QLatin1Char('>');
}

QString pointsText(double points, bool english)
{
    return (english ? QStringLiteral("Reward points : ") : QStringLiteral("แต้มสะสม : ")) +
           MoneyFormat::format(points, QStringLiteral("###,###,###"));
}
