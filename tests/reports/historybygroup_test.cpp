/*
 * Checks the purchase and sales history by product group: the lines selected, the discount total,
 * the CSV bytes and the printed captions. The tests open the rows with the report's config and a
 * request, and the same pair goes to totals(). makeReport then prints from the open rows and those
 * totals, so rows, request and totals have to belong together.
 */
#include "historyfixture.h"

#include "platform/sql/dataset.h"
#include "reports/historybygroup.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

using namespace History;

namespace {

using ProductGroupHistory = HistoryTest;

// One row per line on every database; purchases of both kinds, sales of
// the VAT kind; the discount follows the group's documents.
TEST_P(ProductGroupHistory, ListsLinesOfTheGroupOnEveryDatabase)
{
    // For purchases haveVat makes no difference here: "1" still lists the ORD document and "0"
    // still lists ORV ones. For sales it chooses between VAT and INV documents.
    struct Case
    {
        const char *name;
        Side side;
        const char *haveVat;
        const char *group; // nullptr: all
        QStringList rows;
        const char *discount;
    } const cases[] = {
        {"all groups, the product without a group included",
         Side::Purchase,
         "1",
         nullptr,
         {"ORD-3000001|P2|G2|001", "ORV-4000001|P1|G1|001", "ORV-4000001|P1|G1|001", "ORV-4000001|P1|G1|001",
          "ORV-4000002|P1|G1|002", "ORV-4000002|P3||002"},
         "10"},
        {"one group",
         Side::Purchase,
         "0",
         "G1",
         {"ORV-4000001|P1|G1|001", "ORV-4000001|P1|G1|001", "ORV-4000001|P1|G1|001", "ORV-4000002|P1|G1|002"},
         "8"},
        {"another group", Side::Purchase, "1", "G2", {"ORD-3000001|P2|G2|001"}, "2"},
        {"sales of the VAT kind",
         Side::Sale,
         "1",
         "G2",
         {"VAT-2000001|P2|G2|001", "VAT-2000002|P2|G2|002"},
         "10"},
        {"sales without VAT", Side::Sale, "0", nullptr, {"INV-1000001|P2|G2|001"}, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Request r = request(c.side, QString::fromLatin1(c.haveVat));
        // This flag, not an empty subject, asks for all groups; a nullptr group merely becomes a
        // null QString in the next line.
        r.oneSubject = c.group != nullptr;
        r.subject = QString::fromLatin1(c.group);
        DataSet rows(*conn);
        open(rows, HistoryByGroup::config(), r);
        EXPECT_EQ(rowsOf(rows, {"INV_NO_1", "PRO_NO", "PRO_GROUP", "OF_NO"}), c.rows);
        // A document's discount counts once however many of its lines are listed, and in full even
        // if the group has only some of them: G1 gets 8 from ORV-4000001 and ORV-4000002, though
        // the second also holds P3, which has no group.
        EXPECT_EQ(totals(rows, HistoryByGroup::config(), r).discount, *Money::fromText(c.discount));
    }
}

TEST_P(ProductGroupHistory, CsvBytesAndFileNamesPerSideAndLanguage)
{
    Request r = request(Side::Sale, QStringLiteral("0"));
    // The header ends in CR LF, but the data row in a semicolon and CR CR LF. Bytes are compared,
    // so column order and letter case count too. DISCOUNT is empty in the row although totals()
    // gives 1 for this selection.
    const QByteArray want = cp874(
        "'m_price','PRO_NO','PRO_NAME','PRO_GROUP','ATTRIB','OF_NO','PRO_QTY','PRICE','TOTAL','DISCOUNT',"
        "'INV_NO','TAX_RATE','TAX','INV_NO_1','INV_DATE','CUST_NAME','CUST_NO','CUST_DISC'\r\n"
        "'90','P2','คอร์สเรียน','G2','','001','1','90','90','','INV-1000001','7','0','INV-1000001','16/06/"
        "2567',"
        "'นักเรียน สาม','C3','0';\r\r\n");
    expectCsv(HistoryByGroup::config(), r, HistoryByGroup::csvFile.sale, want);
    EXPECT_EQ(HistoryByGroup::csvFile.in(Side::Purchase, false),
              QStringLiteral("ประวัติการซื้อ (โดยกลุ่มสินค้า).csv"));
    EXPECT_EQ(HistoryByGroup::csvFile.in(Side::Purchase, true),
              QStringLiteral("Analysis Buying history by Product Group.csv"));
    EXPECT_EQ(HistoryByGroup::csvFile.in(Side::Sale, false), QStringLiteral("ประวัติการขาย (โดยกลุ่มสินค้า).csv"));
    EXPECT_EQ(HistoryByGroup::csvFile.in(Side::Sale, true),
              QStringLiteral("Analysis Sales history by Product Group.csv"));
}

TEST_P(ProductGroupHistory, LayoutPerLanguage)
{
    Request r = request(Side::Sale);
    r.oneSubject = true;
    r.subject = QStringLiteral("G2");
    DataSet rows(*conn);
    open(rows, HistoryByGroup::config(), r);
    const Totals t = totals(rows, HistoryByGroup::config(), r);

    QStringList texts = printedTexts(*HistoryByGroup::makeReport(rows, r, t));
    // 200 less 10, plus 14
    for (const char *text : {" ประวัติการขายโดยกลุ่มสินค้า", "กลุ่มสินค้า", "G2", "VAT-2000002", "200.00", "14.00",
                             "10.00", "รวมเงินสุทธิ", "204.00", "หน้า 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;

    // Only the request's language changes; the rows and totals of the Thai pass are used again,
    // without a new query.
    r.english = true;
    texts = printedTexts(*HistoryByGroup::makeReport(rows, r, t));
    for (const char *text : {"Report History Sale by Group Product", "Product No", "Lot No. - S/N", "Group",
                             "Grand total", "Page 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

KADRILO_ON_BOTH_BACKENDS(ProductGroupHistory);

} // namespace
