/*
 * Sorts a typed date into blank, incomplete, wrong or valid, testing in that order, and gives the
 * matching message.
 */
#include "platform/ui/thaidatecheck.h"

namespace ThaiDateCheck {

namespace {
constexpr int buddhistEraOffset = 543;
} // namespace

Reading read(const QString &text)
{
    const QString t = text.trimmed();
    // The empty mask "  /  /    " trims to "/  /" and leaves only spaces without its slashes, so
    // it counts as blank before the length test.
    if (QString(t).remove(QLatin1Char('/')).trimmed().isEmpty())
        return {Verdict::Blank, std::nullopt};
    // "12/05/    " trims to 6 characters and stops here.
    if (t.size() != 10)
        return {Verdict::Incomplete, std::nullopt};
    const auto parts = ThaiDateParts::fromText(text);
    if (!parts || !parts->isValid())
        return {Verdict::Wrong, std::nullopt};
    // The text routines' leap rule has no century exception; the date
    // values follow the Gregorian calendar, which lacks 29/02/2443.
    const QDate date(parts->year - buddhistEraOffset, parts->month, parts->day);
    // QDate accepts negative years, so year 0542, which becomes -1, needs the second test.
    if (!date.isValid() || date.year() < 1)
        return {Verdict::Wrong, std::nullopt};
    return {Verdict::Valid, date};
}

QString message(Verdict verdict, bool english)
{
    switch (verdict) {
    case Verdict::Valid:
        return QString();
    case Verdict::Blank:
    case Verdict::Incomplete:
        return english ? QStringLiteral("Day, month and year incomplete ...")
                       : QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ");
    case Verdict::Wrong:
        return english ? QStringLiteral("Wrong day, month or year, please check it ...")
                       : QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");
    }
    // Reached only by a value outside the enum.
    return QString();
}

} // namespace ThaiDateCheck
