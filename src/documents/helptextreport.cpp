/*
 * Supplies the first text of the help page in the language in use, and lays out a title and a text
 * as a report on Letter paper. The two functions share no state: the report takes whatever text it
 * is handed and makes one paragraph of each line, so the line breaks in the default text decide
 * its paragraphs in print.
 */
#include "documents/helptextreport.h"

#include "platform/report/units.h"
#include "platform/text/language.h"

namespace {

// The title and the paragraphs share this width, so it has to fit between the page margins set
// below.
constexpr double kWidth = 190;
constexpr double kTitlePoints = 16;
constexpr double kTextPoints = 12;

double lineHeight(double points)
{
    return Units::fromPoints(points) * 1.5;
}

} // namespace

QString documentHelpText(bool purchaseWindow)
{
    const QString party = purchaseWindow ? lang(QStringLiteral("ผู้ขาย"), QStringLiteral("vendor"))
                                         : lang(QStringLiteral("นักเรียน/ลูกค้า"), QStringLiteral("customer"));
    // One arg() call fills every %1 in the text, so the party word may appear any number of times;
    // a different second value would need its own marker and call.
    return lang(QStringLiteral("การป้อนรหัส%1: พิมพ์รหัสในช่องรหัสแล้วกด Enter ระบบจะแสดงข้อมูล%1\n"
                               "ค้นหา%1: เลือกค้นหาโดยรหัสหรือชื่อ พิมพ์แล้วกด Enter แล้วกด \"ใช้ข้อมูลนี้\"\n"
                               "เพิ่ม%1ใหม่: กรอกข้อมูลแล้วกด \"กลับ / บันทึกเข้าระบบ\" "
                               "ถ้าไม่เลือกเครดิต ระบบจะบันทึกเป็นเงินสด\n"
                               "ค้นหาเอกสาร: เลือกค้นหาโดย พิมพ์ข้อมูล แล้วเลือกรายการและกด \"กลับ\"")
                    .arg(party),
                QStringLiteral("Enter the %1 code in the code box and press Enter to show the %1.\n"
                               "Search %1: search by code or name, press Enter, then \"Use Data\".\n"
                               "New %1: fill in the boxes and save; without a credit term the %1 "
                               "pays cash.\n"
                               "Search documents: choose the field, type, choose a row and press \"Exit\".")
                    .arg(party));
}

std::unique_ptr<Report> makeHelpTextReport(const QString &title, const QString &text)
{
    auto report = std::make_unique<Report>();
    report->setTitle(title);
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setMargins(12, 12, 12, 12);
    const ReportFont base = report->font();

    // The band is 4 units taller than its label, which leaves a gap above the first paragraph.
    Band *head = report->addBand(BandKind::Title, lineHeight(kTitlePoints) + 4);
    head->addLabel({0, 0, kWidth, lineHeight(kTitlePoints)}, title,
                   base.sized(kTitlePoints).styled(ReportFont::Bold));

    // A band per paragraph, so that a long text breaks between paragraphs
    // and a paragraph that wraps pushes the next one down.
    const QStringList paragraphs =
        QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    // The split keeps empty parts, so a blank line in the text prints as an empty band one line
    // high.
    for (const QString &paragraph : paragraphs) {
        Band *band = report->addBand(BandKind::Detail, lineHeight(kTextPoints));
        Label *line =
            band->addLabel({0, 0, kWidth, lineHeight(kTextPoints)}, paragraph, base.sized(kTextPoints));
        line->setGrowDown(true);
    }
    return report;
}
