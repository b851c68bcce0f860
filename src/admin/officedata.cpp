#include "admin/officedata.h"

#include "admin/settingsmessages.h"
#include "platform/messages.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

namespace OfficeDataSave {

QString noNameMessage()
{
    return lang(QStringLiteral("ไม่มีข้อมูลรหัส ... "), QStringLiteral("No Data found... "));
}

Outcome save(SqlConnection &db, SettingsRow row, const QString &officeNo)
{
    // A name of blanks is no name either: documents would print without one.
    if (row.OF_NAME.trimmed().isEmpty()) {
        Messages::warning(noNameMessage());
        return Outcome::Refused;
    }
    row.OF_NO = officeNo;
    row.OF_BRANCH = officeNo;
    if (!writeSettings(db, row, SettingsGroup::Office)) {
        Messages::warning(
            withFailureReason(SettingsMessages::saveFailedShort(), db.failure(), db.lastError()));
        return db.failure() == SqlFailure::RowChanged ? Outcome::Changed : Outcome::Failed;
    }
    Messages::info(SettingsMessages::programWillClose(G.english()));
    return Outcome::Saved;
}

bool setCurrentOffice(SqlConnection &db, const QString &typed, int ofId)
{
    const QString officeNo = typed.trimmed();
    if (!writeOfficeNo(db, officeNo, ofId)) {
        Messages::warning(
            withFailureReason(SettingsMessages::saveFailedShort(), db.failure(), db.lastError()));
        return false;
    }
    // The save of the other columns writes OfficeNo into OF_NO: without this
    // it would put the old office back.
    G.OfficeNo = officeNo;
    return true;
}

} // namespace OfficeDataSave
