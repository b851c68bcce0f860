/*
 * Turns the office settings and one register row into the sender and recipient texts of an
 * envelope.
 */
#include "registers/envelopetext.h"

#include "layouts/sendertexts.h"

#include <QSqlRecord>
#include <QVariant>

SenderOffice senderOffice(const SystemSettings &s)
{
    return {s.OF_NAME, s.OF_ADD1, s.OF_ADD2, s.OF_ADD4, s.OF_ZIP, s.OF_TEL, s.OF_FAX, s.OF_EMAIL};
}

// A column the row lacks gives an invalid QVariant, which becomes an empty text, so it reaches the
// recipient helper as an empty part.
EnvelopeText envelopeTextFor(const SystemSettings &office, const QSqlRecord &row,
                             const EnvelopeColumns &columns)
{
    EnvelopeText text;
    text.officeName = envelopeOfficeName(office.OF_NAME);
    text.officeAddress = envelopeOfficeAddress(office.OF_ADD1, office.OF_ADD2, office.OF_ADD4, office.OF_ZIP);
    text.recipient =
        envelopeRecipientLines(row.value(columns.name).toString(), row.value(columns.add1).toString(),
                               row.value(columns.add2).toString(), row.value(columns.province).toString(),
                               row.value(columns.zip).toString());
    return text;
}
