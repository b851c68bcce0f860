/*
 * Gathers what the member card layout needs into one request: the student's row, the sender, the
 * pictures and the language in force at the time of the call.
 */
#include "registers/studentcard.h"

#include "core/globals.h"
#include "registers/refcust.h"

#include <QSqlRecord>
#include <QVariant>

MemberCardRequest memberCardRequest(int design, const QSqlRecord &row, const QString &pictureFile,
                                    const CardSender &sender)
{
    MemberCardRequest r;
    r.design = design;
    r.english = G.english();
    r.sender = sender;
    // Fields are looked up by name; a column missing from the row gives an empty text.
    r.record.cust_no = row.value(QStringLiteral("cust_no")).toString();
    r.record.cust_name = row.value(QStringLiteral("cust_name")).toString();
    r.record.cust_card = row.value(QStringLiteral("cust_card")).toString();
    r.record.cust_start = row.value(QStringLiteral("cust_start")).toString();
    r.record.cust_end = row.value(QStringLiteral("cust_end")).toString();
    // Taken as the caller passes it, while the other pictures are resolved through `appFile`.
    r.pictures.student = pictureFile;
    r.pictures.studentFallback = appFile(studentPictureFallback());
    r.pictures.logo = appFile(QStringLiteral("LOGO.bmp"));
    r.pictures.license = appFile(QStringLiteral("license.jpg"));
    r.pictures.fallback = appFile(QStringLiteral("temp.jpg"));
    return r;
}
