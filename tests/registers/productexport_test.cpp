/*
 * Runs ProductExport on a small set of products and document lines, and checks the figures, the
 * searches, the two CSV files and the printed list. Each test calls process() first, which chooses
 * and orders the products; products() is then the cursor, and lots() holds the purchase lines of
 * the product the cursor stands on. The printed list is made from that same cursor. The files are
 * looked for in the CSV folder under the test database's folder, which SetUp also puts into
 * G.AppPath.
 */
#include "core/globals.h"
#include "layouts/productlistlayout.h"
#include "platform/text/codepage874.h"
#include "registers/productexport.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Products and document lines of the product report:
//   P1 tracked: bought 10 of lot A on B1, 5 of lot A on B2, 4 without a lot
//      on B1; sold 3 of lot A, a credit note of -1 of lot A, 2 without a
//      lot; a quotation line of 100 and its pro_total of 7 do not count.
//   P2 not tracked, with lines: shows 0, 0, 0.
//   P3 tracked without lines.
class ProductReport : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // lines below would go on to use db and conn.
        if (IsSkipped())
            return;
        resetGlobals();
        G.AppPath = db->folder();
        G.setLanguageFlag(QStringLiteral("0"));
        // The stored pro_total of 7 differs on purpose from the 15 worked out from the lines,
        // which shows which of the two a report used.
        product("P1", "ปากกาแดง", "A", "1", 25.5, 7);
        product("P2", "Pencil", "AB", "0", 10, 0);
        product("P3", "Pen", "B", "1", 8, 0);
        // The discount is taken off the price: 100 less 10 gives the cost of 90 that the lot test
        // expects.
        line("order1", "B1", "P1", "A", 10, 100, 10);
        line("order1", "B2", "P1", "A", 5, 120, 0);
        line("order1", "B1", "P1", "", 4, 50, 0);
        line("order1", "B3", "P2", "", 9, 1, 0);
        line("invoice1", "S1", "P1", "A", 3, 0, 0);
        line("invoice1", "C1", "P1", "A", -1, 0, 0);
        line("invoice1", "S2", "P1", "", 2, 0, 0);
        line("invoice1", "S2", "P2", "", 4, 0, 0);
        line("quotation1", "Q1", "P1", "A", 100, 0, 0);
    }
    void TearDown() override
    {
        resetGlobals();
        DatabaseTest::TearDown();
    }

    // A failed ASSERT_TRUE leaves this helper only; the test is marked failed, but SetUp goes on
    // to its next call.
    void product(const char *no, const char *name, const char *group, const char *tracked, double price,
                 double total)
    {
        ASSERT_TRUE(conn->exec(SqlText(" insert into product (pro_no, pro_name, pro_group, cut_stock, pro_sprice, "
                                       " pro_total, pro_brand, pro_unit, type_price) "
                                       " values (:no, :name, :grp, :cut, :price, :total, 'R1', 'ชิ้น', '0') "),
                               {{"no", no}, {"name", QString::fromUtf8(name)}, {"grp", group}, {"cut", tracked},
                                {"price", price}, {"total", total}}))
            << conn->lastError().toStdString();
    }
    // The table name is put into the text with arg(), because SQL parameters can stand for values
    // but not for names. One helper can thereby fill order1, invoice1 and quotation1.
    void line(const char *table, const char *doc, const char *no, const char *lot, double qty, double price,
              double discount)
    {
        ASSERT_TRUE(conn->exec(SqlText(QStringLiteral(" insert into %1 (inv_no, pro_no, attrib, pro_qty, "
                                                      " unit_price, discount) "
                                                      " values (:doc, :no, :lot, :qty, :price, :disc) ")
                                           .arg(QLatin1String(table))),
                               {{"doc", doc}, {"no", no}, {"lot", lot}, {"qty", qty}, {"price", price},
                                {"disc", discount}}))
            << conn->lastError().toStdString();
    }
    QString csvPath(const QString &name) const { return db->folder() + "CSV/" + name; }
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ScriptedMessages box;
};

// A NULL reads as 0 here, so a column that has to be NULL is tested with isNull() instead.
double number(DataSet &d, const char *column)
{
    return d.value(QLatin1String(column)).toDouble();
}

TEST_P(ProductReport, FiguresCountEveryDocumentAndLotOfTrackedProductsOnly)
{
    ProductExport work(*conn);
    ASSERT_TRUE(work.process(ProductFind::All, {}, ProductOrder::Code));
    struct Row
    {
        const char *code;
        double in, out, remaining;
    };
    // P1 brought in 10 + 5 + 4 = 19 and sent out 3 - 1 + 2 = 4, which leaves 15. P2 has lines of 9
    // in and 4 out but shows zeros because its cut_stock is 0.
    const Row rows[] = {{"P1", 19, 4, 15}, {"P2", 0, 0, 0}, {"P3", 0, 0, 0}};
    DataSet &p = work.products();
    p.first();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        ASSERT_FALSE(p.eof());
        EXPECT_EQ(p.text("PRO_NO"), QLatin1String(r.code));
        EXPECT_DOUBLE_EQ(number(p, "m_pro_in_all"), r.in);
        EXPECT_DOUBLE_EQ(number(p, "m_pro_out_all"), r.out);
        EXPECT_DOUBLE_EQ(number(p, "m_pro_total"), r.remaining);
        EXPECT_TRUE(p.value("m_price_in").isNull());
        p.next();
    }
    EXPECT_TRUE(p.eof());
}

// A lot bought on two documents: each line shows what its own document
// brought, every sale of the lot, and what is left of the whole lot. The
// lines without a lot are a lot of their own, not 0.
TEST_P(ProductReport, LotLinesShowTheRemainingOfTheWholeLot)
{
    ProductExport work(*conn);
    ASSERT_TRUE(work.process(ProductFind::Code, QStringLiteral("P1"), ProductOrder::Code));
    struct Lot
    {
        const char *lot, *doc;
        double cost, in, out, remaining;
    };
    // Lot A holds 10 + 5 = 15 over both purchases, less 3 - 1 = 2 sold, so 13 stands on both of
    // its rows. The remainders therefore must not be added up: 13 + 13 + 2 is 28, while the
    // product has 15 left.
    const Lot lots[] = {{"A", "B1", 90, 10, 2, 13}, {"A", "B2", 120, 5, 2, 13}, {"", "B1", 50, 4, 2, 2}};
    DataSet &l = work.lots();
    ASSERT_TRUE(l.isOpen());
    l.first();
    for (const Lot &x : lots) {
        SCOPED_TRACE(std::string(x.doc) + " lot '" + x.lot + "'");
        ASSERT_FALSE(l.eof());
        EXPECT_EQ(l.text("attrib"), QLatin1String(x.lot));
        EXPECT_EQ(l.text("inv_no"), QLatin1String(x.doc));
        EXPECT_DOUBLE_EQ(number(l, "mbprice"), x.cost);
        EXPECT_DOUBLE_EQ(number(l, "m_pro_instock"), x.in);
        EXPECT_DOUBLE_EQ(number(l, "m_pro_outstock"), x.out);
        EXPECT_DOUBLE_EQ(number(l, "m_pro_total"), x.remaining);
        l.next();
    }
    EXPECT_TRUE(l.eof());

    // Moving to another product reopens its lots.
    ASSERT_TRUE(work.process(ProductFind::All, {}, ProductOrder::Code));
    // Rows are numbered from 1, so this is P2, whose only purchase is on B3. The reference taken
    // from lots() earlier is used again, so it has to stay valid across process() and the move.
    work.products().moveTo(2);
    l.first();
    EXPECT_EQ(l.text("inv_no"), QStringLiteral("B3"));
}

TEST_P(ProductReport, SearchModesTakeTheTextAsTyped)
{
    // P4 has an empty name and P5 a NULL one, to tell the two apart in the search by name.
    ASSERT_TRUE(conn->exec(SqlText("insert into product (pro_no, pro_name, pro_group) values ('P4', '', 'A')")));
    ASSERT_TRUE(conn->exec(SqlText("insert into product (pro_no, pro_group) values ('P5', 'A')")));
    struct Case
    {
        ProductFind find;
        const char *typed;
        ProductOrder order;
        QStringList codes;
    };
    // Name and Code need the whole text, so "P" finds no code, while the PartOf modes accept a
    // piece of it: "Pen" also finds Pencil. Group takes % as a wildcard: "A" leaves out P2 of
    // group AB, and "A%" brings it in. Sorting by group puts A (P1, P4, P5) before AB (P2) and B
    // (P3).
    const Case cases[] = {
        {ProductFind::Name, "Pen", ProductOrder::Code, {"P3"}},
        {ProductFind::PartOfName, "Pen", ProductOrder::Name, {"P3", "P2"}},
        {ProductFind::Code, "P", ProductOrder::Code, {}},
        {ProductFind::PartOfCode, "P", ProductOrder::Code, {"P1", "P2", "P3", "P4", "P5"}},
        {ProductFind::Group, "A", ProductOrder::Code, {"P1", "P4", "P5"}},
        {ProductFind::Group, "A%", ProductOrder::Code, {"P1", "P2", "P4", "P5"}},
        // An empty name finds the empty names only, never the NULL ones.
        {ProductFind::Name, "", ProductOrder::Code, {"P4"}},
        {ProductFind::All, "ignored", ProductOrder::Group, {"P1", "P4", "P5", "P2", "P3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(int(c.find)) + " '" + c.typed + "'");
        ProductExport work(*conn);
        ASSERT_TRUE(work.process(c.find, QString::fromUtf8(c.typed), c.order));
        QStringList codes;
        for (work.products().first(); !work.products().eof(); work.products().next())
            codes << work.products().text("PRO_NO");
        EXPECT_EQ(codes, c.codes);
        // For the one search without a match hasProducts() has to be false, though process()
        // itself still returned true.
        EXPECT_EQ(work.hasProducts(), !c.codes.isEmpty());
    }
}

TEST_P(ProductReport, BarcodeFileHoldsTheExactBytesInCodePage874)
{
    ProductExport work(*conn);
    ASSERT_TRUE(work.process(ProductFind::PartOfName, QStringLiteral("ปากกา"), ProductOrder::Code));
    ASSERT_TRUE(work.exportBarcodes());
    // The data line ends in a semicolon and CR CR LF, the header in plain CR LF. The price is
    // written without padding as 25.5, while the printed list shows 25.50.
    const QByteArray expected = *Cp874::encode(QStringLiteral("'pro_no','pro_name','Pro_Sprice'\r\n"
                                                              "'P1','ปากกาแดง','25.5';\r\r\n"));
    EXPECT_EQ(readAll(csvPath(QStringLiteral("รายการข้อมูลพิมพ์บาร์โค๊ด.csv"))), expected);
    // Thai characters are single bytes of the code page.
    EXPECT_EQ(expected.count('\xBB'), 1); // ป
}

TEST_P(ProductReport, ProductFileInExportOrderAndCompletionOnlyAfterWriting)
{
    ProductExport work(*conn);
    ASSERT_TRUE(work.process(ProductFind::Code, QStringLiteral("P1"), ProductOrder::Code));
    ASSERT_TRUE(work.exportProducts());
    EXPECT_EQ(box.last(), QStringLiteral("ดำเนินการสร้างแฟ้ม ") + db->folder() +
                              QStringLiteral("CSV\\รายการทะเบียนสินค้า.csv เรียบร้อยแล้ว..."));
    const QString text = *Cp874::decode(readAll(csvPath(QStringLiteral("รายการทะเบียนสินค้า.csv"))));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("'m_pro_total','m_price_in','PRO_NO','PRO_NAME','ATTRIB',")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("'TYPE_PRICE','m_pro_in_all','m_pro_out_all'")));
    EXPECT_EQ(lines[0].count(QLatin1Char(',')) + 1, 53);
    // The NULL m_price_in comes out as an empty pair of quotes, so the columns after it keep their
    // places.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("'15','','P1','ปากกาแดง',")));
    // The row shown before the export is shown again, with its lots.
    EXPECT_EQ(work.products().text("PRO_NO"), QStringLiteral("P1"));
    EXPECT_TRUE(work.lots().isOpen());

    // A folder that cannot be made: the failure is told, the completion not.
    QFile::remove(csvPath(QStringLiteral("รายการทะเบียนสินค้า.csv")));
    QFile::remove(csvPath(QStringLiteral("รายการข้อมูลพิมพ์บาร์โค๊ด.csv")));
    // rmdir() removes only an empty folder, hence the two removals first. A plain file named CSV
    // then takes the folder's place, and no folder of that name can be made.
    ASSERT_TRUE(QDir(db->folder()).rmdir(QStringLiteral("CSV")));
    QFile blocker(db->folder() + "CSV");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    box.clear();
    EXPECT_FALSE(work.exportProducts());
    EXPECT_EQ(box.last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
    box.clear();
    EXPECT_FALSE(work.exportBarcodes());
    EXPECT_EQ(box.last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
}

TEST_P(ProductReport, ReportOneListsTheProductsWithCountAndSum)
{
    ProductExport work(*conn);
    ASSERT_TRUE(work.process(ProductFind::All, {}, ProductOrder::Code));
    // Both languages print from the same products cursor, so the second pass also shows that the
    // first one does not use up the rows.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Thai");
        auto report = makeProductListReport(work.products(), english);
        const PreparedReport pages = report->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        EXPECT_EQ(pages.page.pageSize(), QSizeF(215.9, 279.4));
        const QStringList texts = pages.texts(0);
        EXPECT_TRUE(texts.contains(english ? QStringLiteral("Report Course/Product")
                                           : QStringLiteral("ทะเบียนคอร์ส/สินค้า")));
        EXPECT_TRUE(texts.contains(english ? QStringLiteral("Product No") : QStringLiteral("รหัสคอร์ส/สินค้า")));
        EXPECT_TRUE(texts.contains(QStringLiteral("REf1")));
        for (const char *code : {"P1", "P2", "P3"})
            EXPECT_TRUE(texts.contains(QLatin1String(code))) << code;
        EXPECT_TRUE(texts.contains(QStringLiteral("ปากกาแดง")));
        EXPECT_TRUE(texts.contains(QStringLiteral("25.50")));
        EXPECT_TRUE(texts.contains(english ? QStringLiteral("Total") : QStringLiteral("รวม")));
        EXPECT_TRUE(texts.contains(QStringLiteral("3"))) << pages.dump().toStdString();
        EXPECT_EQ(texts.count(QStringLiteral("15.00")), 2); // P1's line and the sum
        EXPECT_TRUE(texts.contains(english ? QStringLiteral("Page 1") : QStringLiteral("หน้า 1")));
    }
}

KADRILO_ON_BOTH_BACKENDS(ProductReport);

} // namespace
