#include "registers/studentcard.h"

#include "app/globals.h"
#include "platform/sql/dataset.h"
#include "registers/refcust.h"

MemberCardRequest memberCardRequest(int design, const DataSet &row, const QString &pictureFile,
                                    const CardSender &sender)
{
    MemberCardRequest r;
    r.design = design;
    r.english = G.english();
    r.sender = sender;
    r.record.cust_no = row.text(QStringLiteral("cust_no"));
    r.record.cust_name = row.text(QStringLiteral("cust_name"));
    r.record.cust_card = row.text(QStringLiteral("cust_card"));
    r.record.cust_start = row.text(QStringLiteral("cust_start"));
    r.record.cust_end = row.text(QStringLiteral("cust_end"));
    r.pictures.student = pictureFile;
    r.pictures.studentFallback = appFile(studentPictureFallback());
    r.pictures.logo = appFile(QStringLiteral("LOGO.bmp"));
    r.pictures.license = appFile(QStringLiteral("license.jpg"));
    r.pictures.fallback = appFile(QStringLiteral("temp.jpg"));
    return r;
}
