#include "registers/envelopetext.h"

#include "registers/sendertexts.h"
#include <QSqlRecord>
#include <QVariant>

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
