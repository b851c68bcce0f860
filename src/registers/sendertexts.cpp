/*
 * Composes the sender and recipient texts for envelopes and cards from separate name, address and
 * contact fields. The envelope address leaves out empty pieces, while the card address keeps a
 * blank for each.
 */
#include "registers/sendertexts.h"

QString envelopeOfficeName(const QString &ofName)
{
    return ofName.trimmed();
}

QString envelopeOfficeAddress(const QString &add1, const QString &add2, const QString &add4,
                              const QString &zip)
{
    // With "A", "", "C" and "1" the result is "A C 1", without a double blank.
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
    // The list has four lines even when fields are empty, so a line keeps its position.
    return {name, add1, add2, province + QLatin1Char(' ') + zip};
}

CardSender CardSender::from(const SystemSettings &s)
{
    CardSender c;
    const QString blank = QStringLiteral(" ");
    c.name = s.OF_NAME.trimmed() + blank;
    // Each piece brings its own trailing blank: "A", "", "C", "1" give "A  C 1 ".
    c.address = s.OF_ADD1.trimmed() + blank + s.OF_ADD2.trimmed() + blank + s.OF_ADD4.trimmed() + blank +
                s.OF_ZIP.trimmed() + blank;
    // Empty contacts drop out together with their label. The blank belongs to the label that
    // follows, so without a telephone the text begins with " Fax. ".
    if (!s.OF_TEL.trimmed().isEmpty())
        c.contact += QStringLiteral("Tel. ") + s.OF_TEL.trimmed();
    if (!s.OF_FAX.trimmed().isEmpty())
        c.contact += QStringLiteral(" Fax. ") + s.OF_FAX.trimmed();
    if (!s.OF_EMAIL.trimmed().isEmpty())
        c.contact += QStringLiteral(" Email : ") + s.OF_EMAIL.trimmed();
    return c;
}
