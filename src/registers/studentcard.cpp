#include "registers/studentcard.h"

#include <QSqlRecord>
#include <QVariant>

MemberCardRecord memberCardRecord(const QSqlRecord &row, const QString &pictureFile)
{
    MemberCardRecord r;
    r.cust_no = row.value(QStringLiteral("cust_no")).toString();
    r.cust_name = row.value(QStringLiteral("cust_name")).toString();
    r.cust_card = row.value(QStringLiteral("cust_card")).toString();
    r.cust_start = row.value(QStringLiteral("cust_start")).toString();
    r.cust_end = row.value(QStringLiteral("cust_end")).toString();
    r.picturePath = pictureFile;
    return r;
}
