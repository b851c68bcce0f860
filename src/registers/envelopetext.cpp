#include "registers/envelopetext.h"

#include "platform/sql/dataset.h"

SenderOffice senderOffice(const SystemSettings &s)
{
    return {s.OF_NAME, s.OF_ADD1, s.OF_ADD2, s.OF_ADD4, s.OF_ZIP, s.OF_TEL, s.OF_FAX, s.OF_EMAIL};
}

EnvelopeText envelopeTextFor(const SystemSettings &office, const DataSet &row, const EnvelopeColumns &columns)
{
    EnvelopeText text;
    text.officeName = envelopeOfficeName(office.OF_NAME);
    text.officeAddress = envelopeOfficeAddress(office.OF_ADD1, office.OF_ADD2, office.OF_ADD4, office.OF_ZIP);
    text.recipient =
        envelopeRecipientLines(row.text(columns.name), row.text(columns.add1), row.text(columns.add2),
                               row.text(columns.province), row.text(columns.zip));
    return text;
}
