/*
 * Finds products by two reference patterns and carries the chosen code to the clipboard. Results
 * and pick list are separate data sets, while the status line and the remembered code are shared
 * by nearly every step. The remembered code also steers the search: with both boxes empty it
 * decides between closing the list and listing products.
 */
#include "registers/productsearch.h"

#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/text/language.h"

namespace {

// `column` like the named parameter bound to `pattern`, or, for an empty
// pattern, the no-filter form (every text but NULL).
QString likeOrAny(const QString &column, const QString &name, const QString &pattern, SqlParams &params)
{
    // The parameter is set only when the SQL names it, so text and parameters stay matched. "AB%"
    // on pro_brand gives "pro_brand like :q_pro_brand", with AB% bound to it.
    if (pattern.isEmpty())
        return column + " is not null";
    params.set(name, pattern);
    return column + " like :" + name;
}

} // namespace

ProductSearch::ProductSearch(SqlConnection &connection, QObject *parent)
    : QObject(parent), mConn(connection), mResults(connection), mPick(connection)
{
}

bool ProductSearch::search(const QString &ref1, const QString &ref2)
{
    // With a code still remembered, two empty boxes run the query in its no-filter form instead of
    // closing the list.
    if (ref1.isEmpty() && ref2.isEmpty() && mRemembered.isEmpty()) {
        mResults.close();
        return true;
    }
    SqlParams params;
    SqlText sql(" select pro_no, pro_name from product ");
    sql << " where " + likeOrAny(QStringLiteral("pro_brand"), QStringLiteral("q_pro_brand"), ref1, params);
    sql << " and " + likeOrAny(QStringLiteral("pro_type"), QStringLiteral("q_pro_type"), ref2, params);
    // The pattern is always empty here, so the empty parameter name is never used.
    sql << " and " + likeOrAny(QStringLiteral("pro_search"), QString(), QString(), params);
    if (mResults.open(sql, params))
        return true;
    Messages::error(mResults.lastError());
    return false;
}

void ProductSearch::clear()
{
    mStatus = QStringLiteral("***");
    // Must be emptied before the search, which would otherwise list products instead of closing
    // the results.
    mRemembered.clear();
    search({}, {});
}

bool ProductSearch::hasResults()
{
    return mResults.isOpen() && !mResults.isEmpty();
}

bool ProductSearch::openPickList(PickKind kind, const QString &ref1)
{
    mPickKind = kind;
    SqlParams params;
    SqlText sql;
    if (kind == PickKind::Ref1) {
        sql << " select distinct pro_brand from product order by pro_brand ";
    } else {
        sql << " select distinct pro_type from product ";
        sql << " where " + likeOrAny(QStringLiteral("pro_brand"), QStringLiteral("ppro_brand"), ref1, params);
        sql << " order by pro_type ";
    }
    if (!mPick.open(sql, params)) {
        Messages::error(mPick.lastError());
        return false;
    }
    // showCurrent() overwrites the remembered code with the current product's, or empties it, so
    // the picked value has to be stored after it. With no value or several, the remembered code
    // stays as it was.
    if (mPick.recordCount() == 1) {
        mPick.first();
        showCurrent();
        mRemembered = pickedValue();
    } else {
        mPick.first();
        mStatus.clear();
    }
    return true;
}

QString ProductSearch::pickedValue() const
{
    // Both pick statements select a single column, so column 0 fits either kind.
    return mPick.value(0).toString();
}

bool ProductSearch::showCurrent()
{
    // Without results the status text is left as it stands; only the remembered code goes.
    if (!hasResults()) {
        mRemembered.clear();
        return false;
    }
    const QString code = mResults.text(QStringLiteral("pro_no"));
    const QString name = mResults.text(QStringLiteral("pro_name"));
    mStatus = lang(QStringLiteral("รหัส : "), QStringLiteral("Code : ")) + code +
              lang(QStringLiteral("   ชื่อ : "), QStringLiteral("   Name : ")) + name;
    mRemembered = code;
    return true;
}

bool ProductSearch::enterResults()
{
    if (!hasResults())
        return false;
    // Unlike showCurrent(), this changes the status alone.
    mStatus = QStringLiteral("รหัสอะไหล่ : ") + mResults.text(QStringLiteral("pro_no")) +
              QStringLiteral("   ชื่ออะไหล่ : ") + mResults.text(QStringLiteral("pro_name"));
    return true;
}

void ProductSearch::copyCurrent()
{
    // Brings the remembered code up to the current row first, replacing a reference text that
    // openPickList may have left there. If it ends up empty, the clipboard keeps its content.
    showCurrent();
    if (!mRemembered.isEmpty())
        Shell::setClipboardText(mResults.text(QStringLiteral("pro_no")));
}

void ProductSearch::useCurrent()
{
    if (!Language::english())
        Messages::info(clipboardMessage());
    copyCurrent();
}

QString ProductSearch::clipboardMessage()
{
    return QStringLiteral("ข้อมูลรหัสและชื่อสินค้านี้ได้ถูกบันทึกลงใน Clip Board แล้ว ") + QLatin1Char('\r') +
           QStringLiteral("เมื่อเปิดหน้าขายขึ้นมาในช่องที่ต้องใส่รหัสสินค้า") + QLatin1Char('\r') +
           QStringLiteral("คลิก(ขวา)เม้าส์ในช่องรหัสสินค้า คลิก Paste ข้อมูลจะปรากฏ และใช้งานได้...");
}
