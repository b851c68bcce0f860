/*
 * Prepares whole reports from small in-memory tables and checks the resulting pages. The first
 * test builds a listing out of bands and fields, turns the prepared pages into plain text and
 * compares that with the expected text stored here, so one changed coordinate, font size or string
 * fails it. Rows, layout and expected text belong together: a change to one usually means
 * recomputing the others. The second test compares just the printed texts, because it is about
 * which column a field reads after its data set has been reopened with another column order.
 */
#include "platform/report/report.h"
#include "reporttestutil.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Every element of every page with its place to a thousandth of a
// millimetre, its box, font, alignment, flags and text: what the outputs
// draw, so that any change to the measuring, the masks or the page breaks
// shows here.
QString fullDump(const PreparedReport &r)
{
    // Writes x,y then width x height, as in "31.000,52.484 60.000x4.484". The fixed format with
    // three decimals avoids exponents and hides floating-point noise too small to matter on paper.
    auto rect = [](const QRectF &q) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(q.x(), 0, 'f', 3)
            .arg(q.y(), 0, 'f', 3)
            .arg(q.width(), 0, 'f', 3)
            .arg(q.height(), 0, 'f', 3);
    };
    QString out;
    // Pages are indexed from 0 but printed from 1, so "page 1" in the expected text is pages[0].
    for (int p = 0; p < r.pageCount(); ++p) {
        out += QStringLiteral("page %1\n").arg(p + 1);
        for (const PageElement &e : r.pages[size_t(p)].elements) {
            // The kind is written as its enum number: in the expected text 0 marks a text and 1 a
            // line. Renumbering the enum would change the dump even though the pages stay the
            // same.
            out += QStringLiteral("  %1 %2").arg(int(e.kind)).arg(rect(e.rect));
            // Texts get more than lines do, since box, font and alignment matter to them. The rect
            // is the place of one printed line, while the box is the whole field: the second line
            // of a wrapped name has its rect at y 52.484 inside a box that starts at 48.000.
            // Alignment is in hexadecimal, so 21 is Qt::AlignTop (0x20) plus Qt::AlignLeft (0x1).
            // The text is filled in last, so a percent sign followed by a digit in it cannot be
            // taken for a placeholder.
            if (e.kind == PageElement::Kind::Text)
                out += QStringLiteral(" in %1 [%2] %3 %4 \"%5\"")
                           .arg(rect(e.box), r.font(e).toString())
                           .arg(e.align, 0, 16)
                           .arg(e.flags)
                           .arg(e.text);
            // Stands outside the if, so that lines, which have no text part, end their row of the
            // dump too.
            out += QLatin1Char('\n');
        }
    }
    return out;
}

// A listing the way the report windows lay theirs out: codes through an
// edit mask, amounts and counts through display masks (halves, negatives,
// nulls, a value wider than its column), a growing Thai description, notes
// in a fixed box that shrink or are cut, a subtotal per group, a grand
// total and a page of pages, on a half-letter page that breaks under the last group's header.
std::vector<QVariantList> listingRows()
{
    // Has no spaces, so wrapping must find a break inside a run of Thai. In the 60 mm name column
    // it takes two lines, the second starting at "รับไว้". Doubled, it serves as a note too long
    // for its box even after shrinking.
    const QString longThai = QStringLiteral("ใบเสร็จรับเงินและใบกำกับภาษีสำหรับสินค้าที่ลูกค้าได้รับไว้เรียบร้อยแล้ว");
    // A default QVariant stands for a missing value. It is expected to print as an empty text and
    // to add nothing to a total: group A's quantities 1200, 0, -5 and null give 1,195.
    const QVariant null;
    // Values are in the column order that the test gives to MemoryTable: grp, code, name, amount,
    // qty, note. Rows of the same group stand next to each other, and inserting, removing or
    // reordering rows moves the elements below them and can move the page break.
    return {
        {"A", "123456", "ปากกา", 1234.565, 1200, "S/N 1"},
        {"A", "12345", "Pencil, 2B", -0.004, 0, "S/N 12345678901234567890"},
        {"A", "1234567890", longThai, 1000000000.5, -5, ""},
        {"A", "12", "สมุด", 0.125, null, longThai + longThai},
        {"B", "223344", "Ruler", 10.005, 3, null},
        {"B", "223345", longThai, null, 12, "ม.1"},
        {"B", "223346", "ยางลบ", 99999.995, 1, "S/N 2"},
        {"B", "223347", "Eraser", -1234.5, 1000000, "S/N 3"},
        {"B", "223348", "Glue", 7.0, 2, "S/N 4"},
        {"C", "323232", "Paper A4", 150.0, 10, "S/N 5"},
        {"C", "323233", longThai, 0.0, 4, "ม.2"},
        {"C", "323234", "Stapler", 45.45, 7, "S/N 6"},
        {"C", "323235", "Tape", 12.345, 8, "S/N 7"},
        {"C", "323236", "Marker", 19.99, 9, "S/N 8"},
        {"C", "323237", "Folder", 5.55, 11, "S/N 9"},
        {"C", "323238", "Clip", 0.05, 13, "S/N 10"},
    };
}

// The pages as prepared when the layout was written.
const char kPages[] = R"pages(page 1
  0 10.000,10.000 195.900x8.000 in 10.000,10.000 195.900x8.000 [CordiaUPC 16 bold] 4 0 "รายงานรายการขาย"
  0 145.900,18.000 60.000x5.500 in 145.900,18.000 60.000x5.500 [CordiaUPC 11] 2 0 "05/03/2567 14:07:09"
  1 10.000,24.500 195.900x0.000
  0 10.000,25.000 20.000x5.500 in 10.000,25.000 20.000x5.500 [CordiaUPC 11] 1 0 "รหัส"
  0 31.000,25.000 60.000x5.500 in 31.000,25.000 60.000x5.500 [CordiaUPC 11] 1 0 "รายการ"
  0 92.000,25.000 30.000x5.500 in 92.000,25.000 30.000x5.500 [CordiaUPC 11] 2 0 "เป็นเงิน"
  0 123.000,25.000 20.000x5.500 in 123.000,25.000 20.000x5.500 [CordiaUPC 11] 2 0 "จำนวน"
  0 144.000,25.000 30.000x5.500 in 144.000,25.000 30.000x5.500 [CordiaUPC 11] 1 0 "หมายเหตุ (ยาวเกินช่อง)"
  0 10.000,31.000 60.000x6.000 in 10.000,31.000 60.000x6.000 [CordiaUPC 11 bold] 1 0 "A"
  0 10.000,37.000 20.000x5.500 in 10.000,37.000 20.000x5.500 [CordiaUPC 11] 1 0 "12-3456"
  0 31.000,37.000 60.000x4.484 in 31.000,37.000 60.000x5.500 [CordiaUPC 11] 21 0 "ปากกา"
  0 92.000,37.000 30.000x5.500 in 92.000,37.000 30.000x5.500 [CordiaUPC 11] 2 0 "1,234.57"
  0 123.000,37.000 20.000x5.500 in 123.000,37.000 20.000x5.500 [CordiaUPC 11] 2 0 "1,200"
  0 144.000,37.000 30.000x5.500 in 144.000,37.000 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 1"
  0 175.000,37.000 30.900x4.484 in 175.000,37.000 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 1"
  0 10.000,42.500 20.000x5.500 in 10.000,42.500 20.000x5.500 [CordiaUPC 11] 1 0 "12-345"
  0 31.000,42.500 60.000x4.484 in 31.000,42.500 60.000x5.500 [CordiaUPC 11] 21 0 "Pencil, 2B"
  0 92.000,42.500 30.000x5.500 in 92.000,42.500 30.000x5.500 [CordiaUPC 11] 2 0 "0.00"
  0 123.000,42.500 20.000x5.500 in 123.000,42.500 20.000x5.500 [CordiaUPC 11] 2 0 ""
  0 144.000,42.500 30.000x5.500 in 144.000,42.500 30.000x5.500 [EucrosiaUPC 9.28571] 1 0 "S/N 12345678901234567890"
  0 175.000,42.500 30.900x3.923 in 175.000,42.500 30.900x5.500 [CordiaUPC 9.57143] 21 0 "S/N 12345678901234567890"
  0 10.000,48.000 20.000x5.500 in 10.000,48.000 20.000x5.500 [CordiaUPC 11] 1 0 "12-34567890"
  0 31.000,48.000 60.000x4.484 in 31.000,48.000 60.000x8.968 [CordiaUPC 11] 21 0 "ใบเสร็จรับเงินและใบกำกับภาษีสำหรับสินค้าที่ลูกค้าได้"
  0 31.000,52.484 60.000x4.484 in 31.000,48.000 60.000x8.968 [CordiaUPC 11] 21 0 "รับไว้เรียบร้อยแล้ว"
  0 92.000,48.000 30.000x5.500 in 92.000,48.000 30.000x5.500 [CordiaUPC 11] 2 0 "1,000,000,000.50"
  0 123.000,48.000 20.000x5.500 in 123.000,48.000 20.000x5.500 [CordiaUPC 11] 2 0 "-5"
  0 144.000,48.000 30.000x5.500 in 144.000,48.000 30.000x5.500 [EucrosiaUPC 14] 1 0 ""
  0 175.000,48.000 30.900x4.484 in 175.000,48.000 30.900x5.500 [CordiaUPC 11] 21 0 ""
  0 10.000,56.968 20.000x5.500 in 10.000,56.968 20.000x5.500 [CordiaUPC 11] 1 0 "12"
  0 31.000,56.968 60.000x4.484 in 31.000,56.968 60.000x5.500 [CordiaUPC 11] 21 0 "สมุด"
  0 92.000,56.968 30.000x5.500 in 92.000,56.968 30.000x5.500 [CordiaUPC 11] 2 0 "0.13"
  0 123.000,56.968 20.000x5.500 in 123.000,56.968 20.000x5.500 [CordiaUPC 11] 2 0 ""
  0 144.000,56.968 30.000x5.500 in 144.000,56.968 30.000x5.500 [EucrosiaUPC 8.57143] 1 0 "ใบเสร็จรับเงินและใบกำกับภาษี"
  0 175.000,56.968 30.900x3.503 in 175.000,56.968 30.900x5.500 [CordiaUPC 8.57143] 21 0 "ใบเสร็จรับเงินและใบกำกับภาษี"
  1 10.000,62.968 195.900x0.000
  0 31.000,63.468 60.000x5.500 in 31.000,63.468 60.000x5.500 [CordiaUPC 11] 1 0 "รวม"
  0 92.000,63.468 30.000x5.500 in 92.000,63.468 30.000x5.500 [CordiaUPC 11] 2 0 "1,000,001,235.19"
  0 123.000,63.468 20.000x5.500 in 123.000,63.468 20.000x5.500 [CordiaUPC 11] 2 0 "1,195"
  0 10.000,69.468 60.000x6.000 in 10.000,69.468 60.000x6.000 [CordiaUPC 11 bold] 1 0 "B"
  0 10.000,75.468 20.000x5.500 in 10.000,75.468 20.000x5.500 [CordiaUPC 11] 1 0 "22-3344"
  0 31.000,75.468 60.000x4.484 in 31.000,75.468 60.000x5.500 [CordiaUPC 11] 21 0 "Ruler"
  0 92.000,75.468 30.000x5.500 in 92.000,75.468 30.000x5.500 [CordiaUPC 11] 2 0 "10.01"
  0 123.000,75.468 20.000x5.500 in 123.000,75.468 20.000x5.500 [CordiaUPC 11] 2 0 "3"
  0 144.000,75.468 30.000x5.500 in 144.000,75.468 30.000x5.500 [EucrosiaUPC 14] 1 0 ""
  0 175.000,75.468 30.900x4.484 in 175.000,75.468 30.900x5.500 [CordiaUPC 11] 21 0 ""
  0 10.000,80.968 20.000x5.500 in 10.000,80.968 20.000x5.500 [CordiaUPC 11] 1 0 "22-3345"
  0 31.000,80.968 60.000x4.484 in 31.000,80.968 60.000x8.968 [CordiaUPC 11] 21 0 "ใบเสร็จรับเงินและใบกำกับภาษีสำหรับสินค้าที่ลูกค้าได้"
  0 31.000,85.452 60.000x4.484 in 31.000,80.968 60.000x8.968 [CordiaUPC 11] 21 0 "รับไว้เรียบร้อยแล้ว"
  0 92.000,80.968 30.000x5.500 in 92.000,80.968 30.000x5.500 [CordiaUPC 11] 2 0 ""
  0 123.000,80.968 20.000x5.500 in 123.000,80.968 20.000x5.500 [CordiaUPC 11] 2 0 "12"
  0 144.000,80.968 30.000x5.500 in 144.000,80.968 30.000x5.500 [EucrosiaUPC 14] 1 0 "ม.1"
  0 175.000,80.968 30.900x4.484 in 175.000,80.968 30.900x5.500 [CordiaUPC 11] 21 0 "ม.1"
  0 10.000,89.936 20.000x5.500 in 10.000,89.936 20.000x5.500 [CordiaUPC 11] 1 0 "22-3346"
  0 31.000,89.936 60.000x4.484 in 31.000,89.936 60.000x5.500 [CordiaUPC 11] 21 0 "ยางลบ"
  0 92.000,89.936 30.000x5.500 in 92.000,89.936 30.000x5.500 [CordiaUPC 11] 2 0 "100,000.00"
  0 123.000,89.936 20.000x5.500 in 123.000,89.936 20.000x5.500 [CordiaUPC 11] 2 0 "1"
  0 144.000,89.936 30.000x5.500 in 144.000,89.936 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 2"
  0 175.000,89.936 30.900x4.484 in 175.000,89.936 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 2"
  0 10.000,95.436 20.000x5.500 in 10.000,95.436 20.000x5.500 [CordiaUPC 11] 1 0 "22-3347"
  0 31.000,95.436 60.000x4.484 in 31.000,95.436 60.000x5.500 [CordiaUPC 11] 21 0 "Eraser"
  0 92.000,95.436 30.000x5.500 in 92.000,95.436 30.000x5.500 [CordiaUPC 11] 2 0 "-1,234.50"
  0 123.000,95.436 20.000x5.500 in 123.000,95.436 20.000x5.500 [CordiaUPC 11] 2 0 "1,000,000"
  0 144.000,95.436 30.000x5.500 in 144.000,95.436 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 3"
  0 175.000,95.436 30.900x4.484 in 175.000,95.436 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 3"
  0 10.000,100.936 20.000x5.500 in 10.000,100.936 20.000x5.500 [CordiaUPC 11] 1 0 "22-3348"
  0 31.000,100.936 60.000x4.484 in 31.000,100.936 60.000x5.500 [CordiaUPC 11] 21 0 "Glue"
  0 92.000,100.936 30.000x5.500 in 92.000,100.936 30.000x5.500 [CordiaUPC 11] 2 0 "7.00"
  0 123.000,100.936 20.000x5.500 in 123.000,100.936 20.000x5.500 [CordiaUPC 11] 2 0 "2"
  0 144.000,100.936 30.000x5.500 in 144.000,100.936 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 4"
  0 175.000,100.936 30.900x4.484 in 175.000,100.936 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 4"
  1 10.000,106.936 195.900x0.000
  0 31.000,107.436 60.000x5.500 in 31.000,107.436 60.000x5.500 [CordiaUPC 11] 1 0 "รวม"
  0 92.000,107.436 30.000x5.500 in 92.000,107.436 30.000x5.500 [CordiaUPC 11] 2 0 "98,782.50"
  0 123.000,107.436 20.000x5.500 in 123.000,107.436 20.000x5.500 [CordiaUPC 11] 2 0 "1,000,018"
  0 10.000,113.436 60.000x6.000 in 10.000,113.436 60.000x6.000 [CordiaUPC 11 bold] 1 0 "C"
  0 145.900,124.200 60.000x5.500 in 145.900,124.200 60.000x5.500 [CordiaUPC 11] 2 0 "หน้า 1/2"
page 2
  0 10.000,10.000 195.900x8.000 in 10.000,10.000 195.900x8.000 [CordiaUPC 16 bold] 4 0 "รายงานรายการขาย"
  0 145.900,18.000 60.000x5.500 in 145.900,18.000 60.000x5.500 [CordiaUPC 11] 2 0 "05/03/2567 14:07:09"
  1 10.000,24.500 195.900x0.000
  0 10.000,25.000 20.000x5.500 in 10.000,25.000 20.000x5.500 [CordiaUPC 11] 1 0 "รหัส"
  0 31.000,25.000 60.000x5.500 in 31.000,25.000 60.000x5.500 [CordiaUPC 11] 1 0 "รายการ"
  0 92.000,25.000 30.000x5.500 in 92.000,25.000 30.000x5.500 [CordiaUPC 11] 2 0 "เป็นเงิน"
  0 123.000,25.000 20.000x5.500 in 123.000,25.000 20.000x5.500 [CordiaUPC 11] 2 0 "จำนวน"
  0 144.000,25.000 30.000x5.500 in 144.000,25.000 30.000x5.500 [CordiaUPC 11] 1 0 "หมายเหตุ (ยาวเกินช่อง)"
  0 10.000,31.000 20.000x5.500 in 10.000,31.000 20.000x5.500 [CordiaUPC 11] 1 0 "32-3232"
  0 31.000,31.000 60.000x4.484 in 31.000,31.000 60.000x5.500 [CordiaUPC 11] 21 0 "Paper A4"
  0 92.000,31.000 30.000x5.500 in 92.000,31.000 30.000x5.500 [CordiaUPC 11] 2 0 "150.00"
  0 123.000,31.000 20.000x5.500 in 123.000,31.000 20.000x5.500 [CordiaUPC 11] 2 0 "10"
  0 144.000,31.000 30.000x5.500 in 144.000,31.000 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 5"
  0 175.000,31.000 30.900x4.484 in 175.000,31.000 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 5"
  0 10.000,36.500 20.000x5.500 in 10.000,36.500 20.000x5.500 [CordiaUPC 11] 1 0 "32-3233"
  0 31.000,36.500 60.000x4.484 in 31.000,36.500 60.000x8.968 [CordiaUPC 11] 21 0 "ใบเสร็จรับเงินและใบกำกับภาษีสำหรับสินค้าที่ลูกค้าได้"
  0 31.000,40.984 60.000x4.484 in 31.000,36.500 60.000x8.968 [CordiaUPC 11] 21 0 "รับไว้เรียบร้อยแล้ว"
  0 92.000,36.500 30.000x5.500 in 92.000,36.500 30.000x5.500 [CordiaUPC 11] 2 0 "0.00"
  0 123.000,36.500 20.000x5.500 in 123.000,36.500 20.000x5.500 [CordiaUPC 11] 2 0 "4"
  0 144.000,36.500 30.000x5.500 in 144.000,36.500 30.000x5.500 [EucrosiaUPC 14] 1 0 "ม.2"
  0 175.000,36.500 30.900x4.484 in 175.000,36.500 30.900x5.500 [CordiaUPC 11] 21 0 "ม.2"
  0 10.000,45.468 20.000x5.500 in 10.000,45.468 20.000x5.500 [CordiaUPC 11] 1 0 "32-3234"
  0 31.000,45.468 60.000x4.484 in 31.000,45.468 60.000x5.500 [CordiaUPC 11] 21 0 "Stapler"
  0 92.000,45.468 30.000x5.500 in 92.000,45.468 30.000x5.500 [CordiaUPC 11] 2 0 "45.45"
  0 123.000,45.468 20.000x5.500 in 123.000,45.468 20.000x5.500 [CordiaUPC 11] 2 0 "7"
  0 144.000,45.468 30.000x5.500 in 144.000,45.468 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 6"
  0 175.000,45.468 30.900x4.484 in 175.000,45.468 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 6"
  0 10.000,50.968 20.000x5.500 in 10.000,50.968 20.000x5.500 [CordiaUPC 11] 1 0 "32-3235"
  0 31.000,50.968 60.000x4.484 in 31.000,50.968 60.000x5.500 [CordiaUPC 11] 21 0 "Tape"
  0 92.000,50.968 30.000x5.500 in 92.000,50.968 30.000x5.500 [CordiaUPC 11] 2 0 "12.35"
  0 123.000,50.968 20.000x5.500 in 123.000,50.968 20.000x5.500 [CordiaUPC 11] 2 0 "8"
  0 144.000,50.968 30.000x5.500 in 144.000,50.968 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 7"
  0 175.000,50.968 30.900x4.484 in 175.000,50.968 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 7"
  0 10.000,56.468 20.000x5.500 in 10.000,56.468 20.000x5.500 [CordiaUPC 11] 1 0 "32-3236"
  0 31.000,56.468 60.000x4.484 in 31.000,56.468 60.000x5.500 [CordiaUPC 11] 21 0 "Marker"
  0 92.000,56.468 30.000x5.500 in 92.000,56.468 30.000x5.500 [CordiaUPC 11] 2 0 "19.99"
  0 123.000,56.468 20.000x5.500 in 123.000,56.468 20.000x5.500 [CordiaUPC 11] 2 0 "9"
  0 144.000,56.468 30.000x5.500 in 144.000,56.468 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 8"
  0 175.000,56.468 30.900x4.484 in 175.000,56.468 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 8"
  0 10.000,61.968 20.000x5.500 in 10.000,61.968 20.000x5.500 [CordiaUPC 11] 1 0 "32-3237"
  0 31.000,61.968 60.000x4.484 in 31.000,61.968 60.000x5.500 [CordiaUPC 11] 21 0 "Folder"
  0 92.000,61.968 30.000x5.500 in 92.000,61.968 30.000x5.500 [CordiaUPC 11] 2 0 "5.55"
  0 123.000,61.968 20.000x5.500 in 123.000,61.968 20.000x5.500 [CordiaUPC 11] 2 0 "11"
  0 144.000,61.968 30.000x5.500 in 144.000,61.968 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 9"
  0 175.000,61.968 30.900x4.484 in 175.000,61.968 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 9"
  0 10.000,67.468 20.000x5.500 in 10.000,67.468 20.000x5.500 [CordiaUPC 11] 1 0 "32-3238"
  0 31.000,67.468 60.000x4.484 in 31.000,67.468 60.000x5.500 [CordiaUPC 11] 21 0 "Clip"
  0 92.000,67.468 30.000x5.500 in 92.000,67.468 30.000x5.500 [CordiaUPC 11] 2 0 "0.05"
  0 123.000,67.468 20.000x5.500 in 123.000,67.468 20.000x5.500 [CordiaUPC 11] 2 0 "13"
  0 144.000,67.468 30.000x5.500 in 144.000,67.468 30.000x5.500 [EucrosiaUPC 14] 1 0 "S/N 10"
  0 175.000,67.468 30.900x4.484 in 175.000,67.468 30.900x5.500 [CordiaUPC 11] 21 0 "S/N 10"
  1 10.000,73.468 195.900x0.000
  0 31.000,73.968 60.000x5.500 in 31.000,73.968 60.000x5.500 [CordiaUPC 11] 1 0 "รวม"
  0 92.000,73.968 30.000x5.500 in 92.000,73.968 30.000x5.500 [CordiaUPC 11] 2 0 "233.39"
  0 123.000,73.968 20.000x5.500 in 123.000,73.968 20.000x5.500 [CordiaUPC 11] 2 0 "62"
  0 31.000,80.968 60.000x5.500 in 31.000,80.968 60.000x5.500 [CordiaUPC 11 bold] 1 0 "รวมทั้งสิ้น"
  0 92.000,80.968 30.000x5.500 in 92.000,80.968 30.000x5.500 [CordiaUPC 11] 2 0 "1,000,100,251.07"
  0 145.900,124.200 60.000x5.500 in 145.900,124.200 60.000x5.500 [CordiaUPC 11] 2 0 "หน้า 2/2"
)pages";

// Builds the listing band by band, prepares it once and compares the full dump. Positions given to
// a band are millimetres from its own top left corner; the expected text holds page positions,
// with margins and the bands above added.
TEST(PreparedPages, AListingKeepsItsTextsPlacesFontsAndPageBreaks)
{
    // Each column is given as its name and type, and the fields below refer to the name alone. The
    // table is declared before the report, which gets a pointer to its data set, so it is
    // destroyed after the report.
    MemoryTable t({"grp text", "code text", "name text", "amount real", "qty integer", "note text"},
                  listingRows());
    Report report;
    // Half letter is 215.9 by 139.7 mm. With 10 mm margins this leaves the 195.9 mm used as the
    // full width below, and rows run from 31.0, under the two heading bands, to 123.7, where the 6
    // mm footer starts. Group C's header ends at 119.436; another 5.5 mm row would reach 124.936,
    // so that row opens page 2.
    report.page().setPaper(PageSetup::Paper::HalfLetter);
    report.page().setMargins(10, 10, 10, 10);
    // Items given no font of their own use this one. Line heights such as 4.484 and the shrunk
    // sizes come from measuring the fonts, so replacing a font changes the dump.
    report.setFont({"CordiaUPC", 11});
    report.setDataSet(&t.set());
    // A fixed time keeps the page heading independent of the clock. It is expected as "05/03/2567
    // 14:07:09", with the year in the Buddhist era: 2024 + 543 = 2567.
    report.setPrintTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));

    Band *header = report.addBand(BandKind::PageHeader, 14);
    header->addLabel({0, 0, 195.9, 8}, "รายงานรายการขาย", {"CordiaUPC", 16, ReportFont::Bold},
                     Qt::AlignHCenter);
    // At 135.9 in the band plus the 10 mm margin this lands at 145.9 on the page, its right edge
    // level with that of the title.
    header->addSystemData({135.9, 8, 60, 5.5}, SystemData::Kind::DateTime, {}, {}, Qt::AlignRight);
    // Follows the 14 mm page header, so it starts at 24.0: its line falls at 24.5 and its labels
    // at 25.0. Both bands are expected again at the top of page 2.
    Band *columns = report.addBand(BandKind::ColumnHeader, 7);
    columns->addHorizontalLine(0, 0.5, 195.9);
    columns->addLabel({0, 1, 20, 5.5}, "รหัส");
    columns->addLabel({21, 1, 60, 5.5}, "รายการ");
    columns->addLabel({82, 1, 30, 5.5}, "เป็นเงิน", {}, Qt::AlignRight);
    columns->addLabel({113, 1, 20, 5.5}, "จำนวน", {}, Qt::AlignRight);
    columns->addLabel({134, 1, 30, 5.5}, "หมายเหตุ (ยาวเกินช่อง)");

    Band *detail = report.addBand(BandKind::Detail, 5.5);
    // The codes are stored without the hyphen and the mask puts it in: "123456" becomes "12-3456".
    // A short code ends without a dangling hyphen, "12" staying "12", and digits beyond the mask
    // are kept, "1234567890" becoming "12-34567890".
    detail->addField({0, 0, 20, 5.5}, nullptr, "code")->setEditMask("##-####;0");
    DataField *name = detail->addField({21, 0, 60, 5.5}, nullptr, "name");
    // Lets the long names push the following rows down. Two lines of 4.484 make a box of 8.968, so
    // the row at 48.000 is followed by one at 56.968 instead of 53.500. The other fields of that
    // row keep their 5.5 mm.
    name->setGrowDown(true);
    // Halves round away from zero, 1234.565 to 1,234.57 and 0.125 to 0.13, while -0.004 prints as
    // 0.00 without a minus. The mask does not limit the digits: 1000000000.5 prints in full as
    // 1,000,000,000.50.
    detail->addField({82, 0, 30, 5.5}, nullptr, "amount", {}, Qt::AlignRight, "##,###,##0.00");
    // With no 0 in the mask a zero quantity prints as an empty text, unlike a zero amount, which
    // prints 0.00. A million still prints as 1,000,000, although the mask shows six digits.
    detail->addField({113, 0, 20, 5.5}, nullptr, "qty", {}, Qt::AlignRight, "###,###");
    // A fixed field on a single line: a note that is too wide gets a smaller font first and is cut
    // if that is not enough. The long serial number fits at 9.28571 points; the doubled Thai text
    // goes down to 8.57143 and still loses its end.
    detail->addField({134, 0, 30, 5.5}, nullptr, "note", {"EucrosiaUPC", 14});
    DataField *wrapped = detail->addField({165, 0, 30.9, 5.5}, nullptr, "note");
    // Same column as the field before it, but wrapping and without growth, so the box stays 5.5 mm
    // high and the rect takes the height of the text line. The overlong note ends at 8.57143
    // points here as well, although this field starts from 11 and the other from 14.
    wrapped->setWordWrap(true);

    // Added after the detail band but printed above its rows, because a band's kind decides where
    // it goes, not the order of the calls. The header is not repeated after a page break: page 2
    // goes straight on with group C's rows.
    Band *group = report.addGroupHeader(QStringLiteral("grp"), 6);
    group->addField({0, 0, 60, 6}, nullptr, "grp", {"CordiaUPC", 11, ReportFont::Bold});
    Band *subtotal = report.addGroupFooter(group, 7);
    subtotal->addHorizontalLine(0, 0.5, 195.9, Qt::DotLine);
    subtotal->addLabel({21, 1, 60, 5.5}, "รวม");
    // Adds up the stored amounts and rounds just the sum: 1234.565 - 0.004 + 1000000000.5 + 0.125
    // = 1000001235.186, printed as 1,000,001,235.19. The sum starts afresh for the next group, so
    // B shows 98,782.50.
    subtotal->addTotal({82, 1, 30, 5.5}, nullptr, "amount", "##,###,##0.00");
    subtotal->addTotal({113, 1, 20, 5.5}, nullptr, "qty", "###,###");

    Band *summary = report.addBand(BandKind::Summary, 8);
    summary->addLabel({21, 1, 60, 5.5}, "รวมทั้งสิ้น", {"CordiaUPC", 11, ReportFont::Bold});
    // Runs over all three groups, again on unrounded amounts. 1000001235.186 + 98782.5 + 233.385 =
    // 1000100251.071 prints as ...251.07, whereas adding the printed subtotals would give
    // ...251.08.
    summary->addTotal({82, 1, 30, 5.5}, nullptr, "amount", "##,###,##0.00")->setResetAfterPrint(false);
    Band *footer = report.addBand(BandKind::PageFooter, 6);
    // %1 is the page and %2 the number of pages. Page 1 already has to say "1/2", so its text
    // depends on how many pages follow it.
    footer->addSystemData({135.9, 0.5, 60, 5.5}, SystemData::Kind::PageOfPages, "หน้า %1/%2", {},
                          Qt::AlignRight);

    // All bands and settings have to be in place by now, since the pages are laid out here and the
    // checks below read the result.
    const PreparedReport r = report.preparePages();
    expectTextsInsideTheirBoxes(r);
    // toStdString gives UTF-8, so the expected literal has to be UTF-8 as well. That literal needs
    // its named raw string delimiter: a column title ends in a bracket followed by a quote, which
    // would close a plain raw string.
    EXPECT_EQ(fullDump(r).toStdString(), kPages);
}

// A field reads its column by name wherever the column stands: in a data set
// opened again with its columns in another order, between two preparations
// and within one (a band's handler opening a second set for each record).
TEST(PreparedPages, FieldsFollowTheirColumnWhenTheDataSetIsOpenedAgain)
{
    // Values repeat their column's name, so a field that reads the wrong column shows it in the
    // printed text.
    MemoryTable rows({"a text", "b text"}, {{"a1", "b1"}, {"a2", "b2"}});
    MemoryTable other({"v text", "w text"}, {{"v", "w"}});
    Report report;
    report.setDataSet(&rows.set());
    Band *detail = report.addBand(BandKind::Detail, 6);
    // With nullptr the field reads the report's own data set; the next one names a second set,
    // which holds a single record and is not the one the report steps through.
    detail->addField({0, 0, 40, 6}, nullptr, "b");
    detail->addField({50, 0, 40, 6}, &other.set(), "v");
    bool swapped = false;
    // Runs before the detail band is printed for a record, so the second set is reopened between
    // two reads of the same field. It captures locals by reference, so the report must not be
    // prepared after they are gone.
    detail->onBeforePrint([&](Band &, bool &) {
        swapped = !swapped;
        // Column v is second for the first record and first for the next. A field that kept the
        // position it found earlier would print "w". A failing ASSERT_TRUE leaves just the lambda,
        // not the test.
        ASSERT_TRUE(other.set().open(SqlText(swapped ? "select w, v from t" : "select v, w from t")));
    });
    // Two records toggle the flag twice, so it is false again afterwards and the second
    // preparation meets the same sequence of column orders.
    EXPECT_EQ(report.preparePages().texts(0), (QStringList{"b1", "v", "b2", "v"}));

    // Moves b from second place to first between the preparations; a remembered position would now
    // print a1 and a2. Ordering by rowid keeps the records in the order they were inserted, which
    // the expected list relies on.
    ASSERT_TRUE(rows.set().open(SqlText("select b, a from t order by rowid")));
    EXPECT_EQ(report.preparePages().texts(0), (QStringList{"b1", "v", "b2", "v"}));
}

} // namespace
