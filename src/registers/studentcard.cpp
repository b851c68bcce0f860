#include "registers/studentcard.h"

#include "platform/sql/dataset.h"

MemberCardRecord memberCardRecord(const DataSet &row, const QString &pictureFile)
{
    MemberCardRecord r;
    r.cust_no = row.text(QStringLiteral("cust_no"));
    r.cust_name = row.text(QStringLiteral("cust_name"));
    r.cust_card = row.text(QStringLiteral("cust_card"));
    r.cust_start = row.text(QStringLiteral("cust_start"));
    r.cust_end = row.text(QStringLiteral("cust_end"));
    r.picturePath = pictureFile;
    return r;
}
