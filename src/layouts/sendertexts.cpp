/*
 * Joins name and address parts into the sender and recipient texts of envelopes and member cards;
 * the envelope sender skips blank parts, the others keep a place for them.
 */
#include "layouts/sendertexts.h"

QString envelopeOfficeName(const QString &ofName)
{
    return ofName.trimmed();
}

QString envelopeOfficeAddress(const QString &add1, const QString &add2, const QString &add4,
                              const QString &zip)
{
    QStringList pieces;
    for (const QString &p : {add1, add2, add4, zip}) {
        if (!p.trimmed().isEmpty())
            pieces << p.trimmed();
    }
    return pieces.join(QLatin1Char(' '));
}

QStringList envelopeRecipientLines(const QString &name, const QString &add1, const QString &add2,
                                   const QString &province, const QString &zip)
{
    // Always four entries, so each part keeps its line; with province and postal code both empty
    // the last is a single blank.
    return {name, add1, add2, province + QLatin1Char(' ') + zip};
}

CardSender CardSender::from(const SenderOffice &o)
{
    CardSender c;
    const QString blank = QStringLiteral(" ");
    c.name = o.name.trimmed() + blank;
    c.address = o.add1.trimmed() + blank + o.add2.trimmed() + blank + o.add4.trimmed() + blank +
                o.zip.trimmed() + blank;
    // Each later label brings its own leading blank, so without a telephone the text starts with
    // one: " Fax. 123".
    if (!o.tel.trimmed().isEmpty())
        c.contact += QStringLiteral("Tel. ") + o.tel.trimmed();
    if (!o.fax.trimmed().isEmpty())
        c.contact += QStringLiteral(" Fax. ") + o.fax.trimmed();
    if (!o.email.trimmed().isEmpty())
        c.contact += QStringLiteral(" Email : ") + o.email.trimmed();
    return c;
}
