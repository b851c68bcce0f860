/*
 * Loads the first row of `scale` by `auto` as five texts and writes five edited texts back to that
 * row. `read` must run before `save`, because the key it keeps both tells whether a row exists and
 * selects the row to update.
 */
#include "registers/scaletable.h"

#include "platform/messages.h"
#include "platform/sql/sqlconnection.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

ScaleTable::ScaleTable(SqlConnection &connection) : mConn(connection) {}

bool ScaleTable::read()
{
    // Cleared before the query, so a failed or empty read leaves no earlier key that a later
    // `save` could update.
    mKey = QVariant();
    mTexts = {};
    QSqlQuery q(mConn.database());
    q.setForwardOnly(true);
    if (!mConn.prepare(
            q, SqlText("select auto, scale1, scale2, scale3, scale4, scale5 from scale order by auto"), {}) ||
        !q.exec()) {
        // The query's own error is preferred; the connection's text is used when the query reports
        // none.
        mError = q.lastError().isValid() ? q.lastError().text() : mConn.lastError();
        return false;
    }
    if (!q.next())
        return true;
    mKey = q.value(0);
    for (int i = 0; i < 5; ++i) {
        const QVariant v = q.value(i + 1);
        bool isNumber = false;
        const double d = v.toDouble(&isNumber);
        // Null is tested first and becomes an empty text, not 0. The fixed format avoids
        // exponents: 1000000 stays "1000000", and 2.50 becomes "2.5".
        mTexts[size_t(i)] = v.isNull() ? QString()
                            : isNumber ? QString::number(d, 'f', QLocale::FloatingPointShortest)
                                       : v.toString();
    }
    return true;
}

ScaleTable::SaveResult ScaleTable::save(const Texts &boxes)
{
    for (const QString &b : boxes) {
        if (b.isEmpty()) {
            Messages::warning(QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"));
            return SaveResult::Incomplete;
        }
    }
    const QString failed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    SqlText sql("update scale set");
    SqlParams params;
    // Assignments and parameters are built together, with a comma after the first four only. A
    // text that is no number returns from here before the statement runs, so even a bad fifth box
    // leaves the first four unwritten.
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        const double value = boxes[size_t(i)].trimmed().toDouble(&ok);
        if (!ok) {
            mError = QStringLiteral("scale%1: not a number: %2").arg(i + 1).arg(boxes[size_t(i)]);
            Messages::warning(failed);
            return SaveResult::Failed;
        }
        sql << QStringLiteral("  scale%1 = :pscale%1%2")
                   .arg(i + 1)
                   .arg(i < 4 ? QStringLiteral(",") : QString());
        params.set(QStringLiteral("pscale%1").arg(i + 1), value);
    }
    // With no row there is nothing to change.
    if (!hasRow())
        return SaveResult::Saved;
    sql << "where auto = :pauto";
    params.set(QStringLiteral("pauto"), mKey);
    if (!mConn.exec(sql, params)) {
        mError = mConn.lastError();
        Messages::warning(failed);
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}
