#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "reports/cexpire_product.h"
#include "reports/crStock_Card.h"
#include "reports/crep_product_cost.h"
#include "reports/crep_profit.h"
#include "reportwindowfixture.h"
#include "stocklines.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The stock report windows on the stock lines: A1 bought with an expiry
// date in the range, B1 outside it, and the products of fillStock().
class StockWindowsTest : public StockLinesTest
{
protected:
    void fill() override
    {
        G.AppPath = db->folder();
        G.ProviderNo = providerNo(GetParam());
        G.ConnString = db->connString();
        header({buy, QStringLiteral("01/12/2567")});
        line({buy, QStringLiteral("A1"), QString::fromUtf8("ยาแก้ไอ"), QStringLiteral("L1"), 10, 1, 0,
              QStringLiteral("20/12/2567")});
        line({buy, QStringLiteral("B1"), QString::fromUtf8("ยาดม"), QStringLiteral("L2"), 4, 1, 0,
              QStringLiteral("20/02/2568")});
        fillStock();
    }
    // P is bought without a lot on two documents of two offices (the
    // second lot NULL, the first empty: one "no lot"), sold in January in
    // both offices and once in February; Q is bought in lot L1 and sold
    // once; A1 is only bought; R has no line.
    void fillStock()
    {
        G.SysSettings.HAVE_VAT = QStringLiteral("0");
        G.BranchNo = QStringLiteral("009");
        product(QStringLiteral("A1"), QString::fromUtf8("ยาแก้ไอ"));
        product(QStringLiteral("P"), pen);
        product(QStringLiteral("Q"), eraser);
        product(QStringLiteral("R"), QString::fromUtf8("ไม้บรรทัด"));
        customer(QStringLiteral("C1"), QString::fromUtf8("สมชาย"));
        supplier(QStringLiteral("S1"), QString::fromUtf8("ร้านส่ง"));
        const struct
        {
            QString invNo;
            const char *date, *office;
            double discount;
        } headers[] = {
            {buy1, "20/12/2567", "001", 0},  {buy2, "05/01/2568", "002", 0},  {sale1, "10/01/2568", "001", 0},
            {sale2, "20/01/2568", "002", 5}, {sale3, "25/01/2568", "001", 0}, {sale4, "05/02/2568", "001", 0},
        };
        for (const auto &h : headers) {
            Header row{h.invNo, QString::fromLatin1(h.date)};
            row.office = QString::fromLatin1(h.office);
            row.custNo = h.invNo.at(4) == QLatin1Char('3') ? QStringLiteral("S1") : QStringLiteral("C1");
            row.discount = h.discount;
            header(row);
        }
        const QString P = QStringLiteral("P"), Q = QStringLiteral("Q"), none = QStringLiteral("");
        line({buy1, P, pen, none, 10, 5});
        line({buy1, Q, eraser, QStringLiteral("L1"), 4, 3});
        line({buy2, P, pen, QVariant(), 30, 7});
        line({sale1, P, pen, none, 3, 10});
        line({sale2, P, pen, none, 2, 10});
        line({sale3, Q, eraser, QStringLiteral("L1"), 1, 8});
        line({sale4, P, pen, none, 1, 10});
    }
    void TearDown() override
    {
        for (QPointer<QWidget> &w : mWindows)
            delete w.data();
        mWindows.clear();
        StockLinesTest::TearDown();
    }

    template <class T> T *open(T *window)
    {
        mWindows.emplace_back(window);
        window->show();
        return window;
    }
    // The window fixture's finders, on these lines.
    struct Parts : ReportWindowTest
    {
        using ReportWindowTest::child;
        using ReportWindowTest::disabled;
        using ReportWindowTest::enabled;
        using ReportWindowTest::period;
        using ReportWindowTest::previewTexts;
    };
    template <class T = QWidget> static T *child(QWidget *w, const char *name)
    {
        return Parts::child<T>(w, name);
    }
    static bool enabled(QWidget *w, const char *name) { return child<QPushButton>(w, name)->isEnabled(); }

    const QString buy = docNo(3, 1);
    const QString buy1 = docNo(3, 11), buy2 = docNo(3, 12);
    const QString sale1 = docNo(1, 1), sale2 = docNo(1, 2), sale3 = docNo(1, 3), sale4 = docNo(1, 4);
    const QString pen = QString::fromUtf8("ปากกา"), eraser = QString::fromUtf8("ยางลบ");
    std::vector<QPointer<QWidget>> mWindows;
};

// Report and CSV follow the row count; the second report never enables;
// the search box opens only for a code or name search.
TEST_P(StockWindowsTest, ExpiryWindowFollowsTheRows)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *w = open(new Texpire_product);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" สินค้าหมดอายุ"));
    EXPECT_FALSE(child<QLineEdit>(w, "Edit1")->isEnabled());
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), QString::fromUtf8("สินค้าทั้งหมด"));
    const struct
    {
        const char *begin, *end;
        QStringList codes;
    } cases[] = {
        {"20/12/2567", "10/01/2568", {"A1"}},
        {"01/01/2568", "10/01/2568", {}},
        {"01/12/2567", "28/02/2568", {"A1", "B1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.begin);
        Parts::period(w, c.begin, c.end);
        w->process();
        QStringList codes;
        for (w->rows().first(); !w->rows().eof(); w->rows().next())
            codes << w->rows().text(QStringLiteral("pro_no"));
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(enabled(w, "SpeedButton8"), !c.codes.isEmpty());
        EXPECT_EQ(enabled(w, "BitBtnCsv"), !c.codes.isEmpty());
        EXPECT_FALSE(enabled(w, "SpeedButton1"));
    }
    // A code search opens the box; its pattern is used as typed.
    w->searchChoice()->button(1)->click();
    EXPECT_TRUE(child<QLineEdit>(w, "Edit1")->isEnabled());
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), QString::fromUtf8("รหัสสินค้า"));
    child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("B%"));
    w->process();
    EXPECT_EQ(w->rows().text(QStringLiteral("pro_no")), QStringLiteral("B1"));
    EXPECT_EQ(w->rows().recordCount(), 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|");
}

// The stock card of P for January: the balances on the window, the
// products with lines in the list, the lines of both offices, the card in
// the preview with its running balance.
TEST_P(StockWindowsTest, StockCardBalancesProductsAndPreview)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *w = open(new TrStock_Card);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" รายงานสินค้า และ วัตถุดิบ"));
    EXPECT_FALSE(child<QTableView>(w, "DBGrid1")->isVisible());
    const auto outputs = {"SpeedButton4", "SpeedButton3", "BitBtnCsv"};
    EXPECT_TRUE(Parts::disabled(w, outputs));

    // Every product with a purchase or sale line, bought-only A1 included.
    QAbstractItemModel *list = w->productList()->model();
    QStringList offered;
    for (int row = 0; row < list->rowCount(); ++row)
        offered << list->index(row, 0).data().toString();
    EXPECT_EQ(offered, (QStringList{"A1", "P", "Q"}));
    QTest::keyClicks(w->productBox(), QStringLiteral("Q"));
    EXPECT_EQ(w->productList()->currentIndex().row(), 2);
    emit w->productList()->clicked(list->index(1, 1));
    EXPECT_EQ(w->productBox()->text(), QStringLiteral("P"));

    // The end follows the start to the last day of its month.
    auto *begin = child<ThaiDateBox>(w, "DateTimePicker1");
    begin->setDateText(QStringLiteral("01/02/2567"));
    emit begin->editingFinished();
    EXPECT_EQ(child<ThaiDateBox>(w, "DateTimePicker2")->dateText(), QStringLiteral("29/02/2567"));

    Parts::period(w, "01/01/2568", "31/01/2568");
    w->process();
    EXPECT_EQ(child<QLabel>(w, "LabelOpening")->text(), QStringLiteral("10.00"));
    EXPECT_EQ(child<QLabel>(w, "LabelClosing")->text(), QStringLiteral("35.00"));
    EXPECT_EQ(rowTexts(w->printedRows(), {"Inv_no", "min", "mout", "mbalance"}),
              (QStringList{buy2 + " 30 0 40", sale1 + " 0 3 37", sale2 + " 0 2 35"}));
    EXPECT_TRUE(Parts::enabled(w, outputs));
    EXPECT_EQ(G.BranchNo, QStringLiteral("009"));

    child<QPushButton>(w, "SpeedButton4")->click();
    const QStringList texts = Parts::previewTexts();
    for (const QString &t : {QString::fromUtf8("รายงานสินค้าและวัตถุดิบ"), QStringLiteral("01/01/2568"), pen,
                             QStringLiteral("10.00"), QStringLiteral("40.00"), QStringLiteral("37.00"),
                             QStringLiteral("35.00"), QString::fromUtf8("ร้านส่ง"), QString::fromUtf8("สมชาย")})
        EXPECT_TRUE(texts.contains(t)) << t;

    // A code typed that the register lacks gives the card of its lines.
    w->productBox()->setText(QStringLiteral("B1"));
    Parts::period(w, "01/12/2567", "31/12/2567");
    w->process();
    EXPECT_EQ(child<QLabel>(w, "LabelClosing")->text(), QStringLiteral("4.00"));

    // The empty entry: no card, zero balances, nothing to show.
    w->productBox()->clear();
    w->process();
    EXPECT_EQ(child<QLabel>(w, "LabelOpening")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(child<QLabel>(w, "LabelClosing")->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(Parts::disabled(w, outputs));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|");
}

// The cost window: one row per product and lot (P's empty and NULL lots
// one row), the totals, a row click that gives the name to search for,
// and the report with the window's figures.
TEST_P(StockWindowsTest, InventoryCostRowsTotalsAndPreview)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *w = open(new Trep_product_course);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" ต้นทุนสินค้าคงเหลือ"));
    EXPECT_FALSE(w->nameBox()->isEnabled());
    w->orderChoice()->button(1)->click();
    w->process();
    EXPECT_EQ(rowTexts(w->rows(), {"pro_no", "attrib", "m_unit_price", "m_pro_total", "m_sum_price"}),
              (QStringList{"A1 L1 1 10 10", "B1 L2 1 4 4", "P  6.5 34 221", "Q L1 3 3 9"}));
    EXPECT_EQ(child<QLabel>(w, "LabelQuantity")->text(), QStringLiteral("51.00"));
    EXPECT_EQ(child<QLabel>(w, "LabelCost")->text(), QStringLiteral("244.00"));
    EXPECT_TRUE(Parts::enabled(w, {"SpeedButton1", "BitBtnCsv"}));
    EXPECT_EQ(G.BranchNo, QStringLiteral("009"));

    child<QPushButton>(w, "SpeedButton1")->click();
    const QStringList texts = Parts::previewTexts();
    for (const char *t : {" ต้นทุนสินค้าคงเหลือ", "6.50", "34.00", "221.00", "51.00", "244.00"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;

    // A click gives the name only under "เฉพาะสินค้า"; a double-click runs it.
    auto *grid = child<QTableView>(w, "DBGrid1");
    emit grid->clicked(grid->model()->index(3, 0));
    EXPECT_TRUE(w->nameBox()->text().isEmpty());
    w->productChoice()->button(1)->click();
    EXPECT_TRUE(w->nameBox()->isEnabled());
    emit grid->doubleClicked(grid->model()->index(3, 0));
    EXPECT_EQ(w->nameBox()->text(), eraser);
    EXPECT_EQ(rowTexts(w->rows(), {"pro_no", "m_pro_total"}), QStringList{"Q 3"});
    EXPECT_EQ(child<QLabel>(w, "LabelCost")->text(), QStringLiteral("9.00"));

    w->nameBox()->setText(QString::fromUtf8("ไม่มี"));
    w->process();
    EXPECT_TRUE(Parts::disabled(w, {"SpeedButton1", "BitBtnCsv"}));
    EXPECT_EQ(child<QLabel>(w, "LabelQuantity")->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|");
}

// The profit window for January: lines of both offices (the office list
// hidden at "all", BranchNo untouched), the five totals with the discount
// of the listed documents only, a row click, the report.
TEST_P(StockWindowsTest, ProfitLinesTotalsAndPreview)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *w = open(new Trep_profit);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )"));
    auto *offices = child<QComboBox>(w, "ComboBox1");
    EXPECT_FALSE(offices->isVisible());
    EXPECT_EQ(offices->currentText(), QString::fromUtf8("ทั้งหมด"));
    EXPECT_EQ(offices->count(), 3);
    EXPECT_FALSE(w->nameBox()->isEnabled());
    EXPECT_FALSE(w->lotBox()->isEnabled());

    Parts::period(w, "01/01/2568", "31/01/2568");
    w->process();
    EXPECT_EQ(rowTexts(w->rows(), {"inv_no", "min_price", "msum_aver_price_in", "msum_total", "mbalance"}),
              (QStringList{sale1 + " 6.5 19.5 30 10.5", sale2 + " 6.5 13 20 7", sale3 + " 3 3 8 5"}));
    const struct
    {
        const char *label, *shown;
    } totals[] = {{"LabelSumIn", "35.50"},
                  {"LabelSumOut", "58.00"},
                  {"LabelProfit", "22.50"},
                  {"LabelDiscount", "5.00"},
                  {"LabelGrandTotal", "17.50"}};
    for (const auto &t : totals)
        EXPECT_EQ(child<QLabel>(w, t.label)->text(), QLatin1String(t.shown)) << t.label;
    EXPECT_TRUE(Parts::enabled(w, {"SpeedButton1", "BitBtnCsv"}));
    EXPECT_EQ(w->officeFilter(), QString());
    EXPECT_EQ(G.BranchNo, QStringLiteral("009"));

    child<QPushButton>(w, "SpeedButton1")->click();
    const QStringList texts = Parts::previewTexts();
    for (const char *t : {"รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )", "19.50", "10.50", "35.50", "58.00",
                          "22.50", "5.00", "17.50"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;

    // A row click gives its name and lot; the lot choice then narrows to it.
    auto *grid = child<QTableView>(w, "DBGrid1");
    emit grid->clicked(grid->model()->index(2, 3));
    EXPECT_EQ(w->nameBox()->text(), eraser);
    EXPECT_EQ(w->lotBox()->text(), QStringLiteral("L1"));
    w->lotChoice()->button(1)->click();
    EXPECT_TRUE(w->lotBox()->isEnabled());
    EXPECT_TRUE(w->lotBox()->text().isEmpty());
    // The order choice starts the lot box over.
    w->lotBox()->setText(QStringLiteral("X"));
    w->orderChoice()->button(1)->click();
    EXPECT_TRUE(w->lotBox()->isEnabled());
    EXPECT_TRUE(w->lotBox()->text().isEmpty());
    w->orderChoice()->button(0)->click();
    w->lotBox()->setText(QStringLiteral("L"));
    w->process();
    EXPECT_EQ(rowTexts(w->rows(), {"inv_no"}), QStringList{sale3});
    EXPECT_EQ(child<QLabel>(w, "LabelDiscount")->text(), QStringLiteral("0.00"));

    Parts::period(w, "01/03/2568", "31/03/2568");
    w->process();
    EXPECT_TRUE(Parts::disabled(w, {"SpeedButton1", "BitBtnCsv"}));
    EXPECT_EQ(child<QLabel>(w, "LabelGrandTotal")->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|");
}

// Each window after a run that found rows, then with a table gone: one
// message, no rows left over, the outputs disabled, the totals at zero.
TEST_P(StockWindowsTest, AFailedRunShowsOneMessageAndNoRows)
{
    const struct
    {
        const char *name;
        std::function<ReportWindow *()> open;
        std::function<DataSet &(ReportWindow *)> rows;
        std::vector<const char *> outputs;
        const char *total;
    } cases[] = {
        {"stock card",
         [this] {
             auto *w = open(new TrStock_Card);
             w->productBox()->setText(QStringLiteral("P"));
             Parts::period(w, "01/01/2568", "31/01/2568");
             return w;
         },
         [](ReportWindow *w) -> DataSet & { return static_cast<TrStock_Card *>(w)->periodRows(); },
         {"SpeedButton4", "SpeedButton3", "BitBtnCsv"},
         "LabelClosing"},
        {"inventory cost",
         [this] { return open(new Trep_product_course); },
         [](ReportWindow *w) -> DataSet & { return static_cast<Trep_product_course *>(w)->rows(); },
         {"SpeedButton1", "BitBtnCsv"},
         "LabelCost"},
        {"profit",
         [this] {
             auto *w = open(new Trep_profit);
             Parts::period(w, "01/01/2568", "31/01/2568");
             return w;
         },
         [](ReportWindow *w) -> DataSet & { return static_cast<Trep_profit *>(w)->rows(); },
         {"SpeedButton1", "BitBtnCsv"},
         "LabelGrandTotal"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ReportWindow *w = c.open();
        w->process();
        ASSERT_FALSE(c.rows(w).isEmpty());
        exec(QStringLiteral("alter table invoice1 rename to invoice1_gone"));
        ScriptedMessages messages(ScriptedMessages::Strict);
        w->process();
        exec(QStringLiteral("alter table invoice1_gone rename to invoice1"));
        ASSERT_EQ(messages.shown().size(), 1u) << messages.texts().join("|");
        EXPECT_EQ(messages.shown().front().kind, Messages::Kind::Error);
        EXPECT_TRUE(messages.last().startsWith(QString::fromUtf8("ไม่สามารถดำเนินการได้...")))
            << messages.last();
        EXPECT_FALSE(c.rows(w).isOpen());
        for (const char *button : c.outputs)
            EXPECT_FALSE(enabled(w, button)) << button;
        EXPECT_EQ(child<QLabel>(w, c.total)->text(), QStringLiteral("0.00"));
    }
}

// The CSV button of each window writes its rows under the file name of the
// language; the stock card and cost windows confirm a written file after
// the export's own message, the profit window adds nothing; a file not
// written is confirmed by no one.
TEST_P(StockWindowsTest, CsvFilesOfTheWindows)
{
    ASSERT_TRUE(QDir().mkpath(db->folder() + QStringLiteral("CSV")));
    struct File
    {
        const char *name, *confirmation;
    };
    const struct
    {
        std::function<ReportWindow *()> open;
        File thai, english;
        const char *header;
        int rows;
    } cases[] = {
        {[this] {
             auto *w = open(new TrStock_Card);
             w->productBox()->setText(QStringLiteral("P"));
             Parts::period(w, "01/01/2568", "31/01/2568");
             return w;
         },
         {"รายงานสินค้าและวัตถุดิบคงเหลือ.csv", "ดำเนินการสร้างแฟ้ม %1 เรียบร้อยแล้ว..."},
         {"Report_Stock_Card.csv", "Create file %1 complete..."},
         "'Inv_No','Inv_Date','Due_Date'",
         3},
        {[this] { return open(new Trep_product_course); },
         {"ต้นทุนสินค้าคงเหลือ.csv", "ดำเนินการสร้างแฟ้ม %1 เรียบร้อยแล้ว..."},
         {"Report_Product_Cost.csv", "Create file %1 completed..."},
         "'pro_no','pro_name','attrib'",
         4},
        {[this] {
             auto *w = open(new Trep_profit);
             Parts::period(w, "01/01/2568", "31/01/2568");
             return w;
         },
         {"รายการกำไร-ขาดทุน.csv", nullptr},
         {"Report Profit.csv", nullptr},
         "'auto','inv_no','inv_date'",
         3},
    };
    for (const auto &c : cases)
        for (bool english : {false, true}) {
            const File &file = english ? c.english : c.thai;
            SCOPED_TRACE(file.name);
            G.setLanguageFlag(english ? QStringLiteral("1") : QStringLiteral("0"));
            ReportWindow *w = c.open();
            w->process();
            ScriptedMessages messages(ScriptedMessages::Strict);
            child<QPushButton>(w, "BitBtnCsv")->click();
            const QString path = db->folder() + QStringLiteral("CSV/") + QString::fromUtf8(file.name);
            const QByteArray bytes = fileBytes(path);
            EXPECT_TRUE(bytes.startsWith(QByteArray(c.header))) << bytes.left(60).toStdString();
            EXPECT_EQ(bytes.count("\r\r\n"), c.rows);
            const QStringList naming = messages.texts().filter(path);
            EXPECT_EQ(naming.size(), file.confirmation ? 2 : 1) << messages.texts().join("|");
            if (file.confirmation)
                EXPECT_EQ(messages.last(), QString::fromUtf8(file.confirmation).arg(path));

            // No folder, no file: the export says so, the window confirms nothing.
            ASSERT_TRUE(QDir(db->folder() + QStringLiteral("CSV")).removeRecursively());
            messages.clear();
            child<QPushButton>(w, "BitBtnCsv")->click();
            EXPECT_TRUE(messages.texts().filter(path).isEmpty()) << messages.texts().join("|");
            ASSERT_TRUE(QDir().mkpath(db->folder() + QStringLiteral("CSV")));
        }
}

// The English captions of each window, set when it is created.
TEST_P(StockWindowsTest, EnglishCaptions)
{
    G.setLanguageFlag(QStringLiteral("1"));
    const struct
    {
        std::function<QWidget *()> open;
        const char *title;
        std::vector<std::pair<const char *, const char *>> buttons;
    } cases[] = {
        {[this] { return open(new TrStock_Card); },
         " Report Stock Card",
         {{"Button1", "Pr&ocess"},
          {"SpeedButton4", "&View"},
          {"SpeedButton3", "&Print"},
          {"BitBtnCsv", "&Export CSV"},
          {"BitBtnExit", "E&xit"}}},
        {[this] { return open(new Trep_product_course); },
         " Report Product",
         {{"Button1", "&Process"},
          {"SpeedButton1", "&Print"},
          {"BitBtnCsv", "&Export to CSV"},
          {"BitBtnExit", "&Exit"}}},
        {[this] { return open(new Trep_profit); },
         "Report Profit <Before Vat>",
         {{"Button1", "&Process"},
          {"SpeedButton1", "&Report"},
          {"BitBtnCsv", "&Export CSV"},
          {"BitBtnExit", "E&xit"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        QWidget *w = c.open();
        EXPECT_EQ(w->windowTitle(), QLatin1String(c.title));
        for (const auto &[name, caption] : c.buttons)
            EXPECT_EQ(child<QPushButton>(w, name)->text(), QLatin1String(caption)) << name;
    }
}

// Each click of the menu item opens a new window.
TEST_P(StockWindowsTest, MenuOpensTheWindows)
{
    ReportHost host;
    expectMenuOpens(host, {MenuCase{"mmrep_expire", " สินค้าหมดอายุ"},
                           MenuCase{"mmrep_stockcard", " รายงานสินค้า และ วัตถุดิบ"},
                           MenuCase{"mmcost_of_inventory", " ต้นทุนสินค้าคงเหลือ"},
                           MenuCase{"mmrep_profit", " รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )"}});
}

} // namespace

KADRILO_ON_BOTH_BACKENDS(StockWindowsTest);
