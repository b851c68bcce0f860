/*
 * Prepares the sign-in sheet of a course: the query configuration, the list to pick a course from,
 * the title line and the printed page. config() starts from the history by product and adds
 * fields, and title() and makeReport() later read the rows by those field names. A field renamed
 * or dropped in config() therefore has to be changed in the title and the detail band too. The
 * title is built from a row first and then handed to makeReport() as plain text.
 */
#include "reports/attendancesheet.h"

#include "platform/sql/dataset.h"

#include <algorithm>

namespace AttendanceSheet {

using namespace History;

const Config &config()
{
    // Built on the first call and shared by later ones. Being local to the function, it calls
    // byProduct() only when first needed, not while the globals of other files may still be
    // waiting for their initialisation.
    static const Config config = [] {
        Config c = byProduct();
        // The staff code follows the last exported column of the history.
        const auto party = std::find_if(c.columns.begin(), c.columns.end(),
                                        [](const Column &k) { return qstrcmp(k.field, "CUST_NAME") == 0; });
        // Inserting at party + 1 puts the staff code directly behind the customer name: A,
        // CUST_NAME, B becomes A, CUST_NAME, SALE_NO, B. This relies on byProduct() having a
        // CUST_NAME column. The insertion invalidates party, so it must not be used below.
        c.columns.insert(party + 1, Column{Table::Header, "sale_no", "SALE_NO"});
        // Shown on the sheet, not exported: the student's phone by the
        // document's customer code (namesakes keep their own), the teacher.
        c.columns.push_back({Table::Header, "cust_no", "cust_no", false});
        c.columns.push_back({Table::Party, "cust_tel", "cust_tel", false});
        c.columns.push_back({Table::Product, "pro_search", "pro_search", false});
        // The column and the field change together, so that the subject is the product code on
        // both sides, the same pro_no that the search list takes. Courses that share a name stay
        // apart this way.
        c.subjectColumn = "pro_no";
        c.subjectField = "pro_no";
        return c;
    }();
    return config;
}

// As the history by product's, taking the code (initialised here: the order
// of initialisation across files is not defined).
const SearchList search{Table::Product,
                        "pro_no",
                        "pro_name",
                        "pro_no",
                        {QStringLiteral("รหัสสินค้า"), QStringLiteral("รหัสสินค้า")},
                        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("ชื่อสินค้า")},
                        "pro_no"};

// Reads the current row, so the rows must be open and standing on a record when this is called.
QString title(const DataSet &rows)
{
    return QStringLiteral("วิชา ") + rows.text(QStringLiteral("pro_name")) + QStringLiteral("  อาจารย์ ") +
           rows.text(QStringLiteral("pro_search"));
}

namespace {

const ReportFont titleFont{QStringLiteral("EucrosiaUPC"), 18, ReportFont::Bold};
const ReportFont boldFont{QStringLiteral("EucrosiaUPC"), 14, ReportFont::Bold};
const ReportFont rowFont{QStringLiteral("CordiaUPC"), 14};
const QString box = QStringLiteral("[                ]");
constexpr double rowHeight = 7;
// Five boxes of "[" + 16 blanks + "]", each about 22 mm wide in this font.
constexpr double boxLeft = 102, boxWidth = 22.5;

} // namespace

// The bands are bound to rows by address, so rows must outlive the returned report. The title is
// printed as given; english switches just the fixed captions.
std::unique_ptr<Report> makeReport(DataSet &rows, const QString &title, bool english)
{
    const auto tr = [english](const char *thai, const char *inEnglish) {
        return english ? QString::fromUtf8(inEnglish) : QString::fromUtf8(thai);
    };
    auto report = std::make_unique<Report>();
    report->setTitle(title);
    report->page().setPaper(PageSetup::Paper::Letter);
    report->page().setOrientation(QPageLayout::Landscape);
    report->page().setMargins(5, 10, 10, 12);
    report->setDataSet(&rows);
    report->setPrintIfEmpty(true);
    // Taken after paper, orientation and margins are set, because the printable width depends on
    // them. The rules, the title and the amount column are sized from it.
    const double width = report->page().printableRect().width();

    // The 36 mm hold the title (0 to 9), the line to fill in by hand (10 to 17), a rule at 18, two
    // rows of headings (19 to 26 and 27 to 34) and the closing rule at 35.
    Band *header = report->addBand(BandKind::PageHeader, 36);
    header->addLabel({0, 0, width, 9}, title, titleFont, Qt::AlignHCenter);
    const QString classLine = tr("วัน", "Day") + QStringLiteral(" ____________ ") + tr("เวลา", "Time") +
                              QStringLiteral(" ____________ ") + tr("เดือน", "Month") +
                              QStringLiteral(" ______________ ") + tr("รุ่น", "Batch") +
                              QStringLiteral(" ____________ ") + tr("ห้อง", "Room") +
                              QStringLiteral(" ____________________");
    header->addLabel({0, 10, width, 7}, classLine, boldFont);
    header->addHorizontalLine(0, 18, width);
    header->addLabel({0, 27, 9, 7}, tr("ลำดับ", "No."), boldFont, Qt::AlignHCenter);
    header->addLabel({10, 27, 48, 7}, tr("ชื่อนักเรียน", "Student Name"), boldFont);
    header->addLabel({59, 27, 27, 7}, tr("เบอร์โทร.", "Phone"), boldFont);
    header->addLabel({87, 27, 14, 7}, tr("สมาชิก", "Member"), boldFont);
    header->addLabel({boxLeft, 19, 5 * boxWidth, 7}, tr("รายมือชื่อผู้เข้าอบรม", "Attendee Signatures"), boldFont,
                     Qt::AlignHCenter);
    // Runs from 124.5 to 192, under the signature heading and above the three middle boxes.
    header->addHorizontalLine(boxLeft + boxWidth, 26, 3 * boxWidth);
    // The boxes start at 102, 124.5, 147, 169.5 and 192. Each is 2 mm narrower than its step, so
    // the last ends at 212.5, clear of the bill number at 215.
    for (int i = 0; i < 5; ++i)
        header->addLabel({boxLeft + i * boxWidth, 27, boxWidth - 2, 7}, box, boldFont);
    header->addLabel({215, 27, 24, 7}, tr("เลขใบสำคัญ", "Bill No."), boldFont, Qt::AlignHCenter);
    header->addLabel({240, 27, width - 240, 7}, tr("ราคา", "Amount"), boldFont, Qt::AlignRight);
    header->addHorizontalLine(0, 35, width);

    // Left edges and widths repeat the numbers of the heading row, so a column moved here has to
    // be moved in the page header as well.
    Band *detail = report->addBand(BandKind::Detail, rowHeight);
    detail->addSystemData({0, 0, 9, rowHeight}, SystemData::Kind::DetailNumber, QStringLiteral("%1"), {},
                          Qt::AlignHCenter);
    detail->addField({10, 0, 48, rowHeight}, &rows, QStringLiteral("CUST_NAME"), rowFont);
    detail->addField({59, 0, 27, rowHeight}, &rows, QStringLiteral("cust_tel"), rowFont);
    for (int i = 0; i < 5; ++i)
        detail->addLabel({boxLeft + i * boxWidth, 0, boxWidth - 2, rowHeight}, box, boldFont);
    detail->addField({215, 0, 24, rowHeight}, &rows, QStringLiteral("inv_no"), rowFont, Qt::AlignHCenter);
    // Takes whatever width remains right of 240. The mask groups thousands and keeps two decimals,
    // so 1234.5 prints as 1,234.50.
    detail->addField({240, 0, width - 240, rowHeight}, &rows, QStringLiteral("m_Price"), rowFont,
                     Qt::AlignRight, QStringLiteral("###,###,##0.00"));

    Band *summary = report->addBand(BandKind::Summary, 3);
    summary->addHorizontalLine(0, 1, width);

    Band *footer = report->addBand(BandKind::PageFooter, rowHeight + 2);
    footer->addHorizontalLine(0, 0.5, width);
    footer->addSystemData({width - 40, 1, 40, rowHeight}, SystemData::Kind::PageNumber,
                          tr("หน้า %1", "Page %1"), boldFont, Qt::AlignRight);
    return report;
}

} // namespace AttendanceSheet
