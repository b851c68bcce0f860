/*
 * Turns the four typed offsets into numbers and writes them with the other print columns in one
 * transaction. Parsing comes first, so a bad offset is refused before a transaction begins.
 */
#include "admin/printsettings.h"

#include "admin/settingsmessages.h"
#include "core/inputchecks.h"
#include "platform/messages.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

namespace PrintSettingsSave {

std::optional<double> parseOffset(const QString &typed)
{
    return numberFromText(typed);
}

QString offsetText(double value)
{
    // 15 significant digits keep a typed decimal such as 12.25 free of binary noise; 'g' drops
    // trailing zeros, so 2.50 shows as 2.5.
    return QString::number(value, 'g', 15);
}

bool save(SqlConnection &db, SettingsRow row, const OffsetTexts &offsets)
{
    // Same order as OffsetTexts: index 2 is PRN_C_TOP. Reordering one side alone would store
    // offsets in the wrong columns.
    double *const targets[] = {&row.PRN_TOP, &row.PRN_LEFT, &row.PRN_C_TOP, &row.PRN_C_LEFT};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto value = parseOffset(offsets[i]);
        if (!value) {
            Messages::warning(withFailureReason(SettingsMessages::saveFailed(), SqlFailure::NotANumber));
            return false;
        }
        *targets[i] = *value;
    }
    Transaction t(db);
    if (!t.started() || !writeSettings(db, row, SettingsGroup::Print) || !t.commit()) {
        // Read the reason before the rollback, which may replace it; roll
        // back before the message: no lock is held while it is read.
        const SqlFailure failure = db.failure();
        const QString detail = db.lastError();
        t.rollback();
        Messages::warning(withFailureReason(SettingsMessages::saveFailed(), failure, detail));
        return false;
    }
    return true;
}

} // namespace PrintSettingsSave
