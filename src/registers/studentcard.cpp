#include "registers/studentcard.h"

#include "app/utility/thaidate.h"
#include "platform/sql/dataset.h"

QDate cardDate(const QString &text)
{
    const std::optional<ThaiDateParts> parts = ThaiDateParts::fromText(text);
    if (!parts || !parts->isValid())
        return {};
    return QDate(parts->year - 543, parts->month, parts->day);
}

MemberCardRecord memberCardRecord(const DataSet &row, const QString &pictureFile)
{
    MemberCardRecord r;
    r.cust_no = row.text(QStringLiteral("cust_no"));
    r.cust_name = row.text(QStringLiteral("cust_name"));
    r.cust_card = row.text(QStringLiteral("cust_card"));
    r.cust_start = cardDate(row.text(QStringLiteral("cust_start")));
    r.cust_end = cardDate(row.text(QStringLiteral("cust_end")));
    r.picturePath = pictureFile;
    return r;
}
