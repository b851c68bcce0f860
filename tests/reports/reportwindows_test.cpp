/*
 * Runs the report windows as a user would and compares their lists, totals, buttons and previews
 * with the documents written by the fixture. A test sets the globals first, creates the window,
 * chooses a period or month and then processes it, since the checks on rows and labels concern the
 * last run. The office chosen in a window must not leak into the shared BranchNo. The last test
 * reaches the windows through the menu openers instead of creating them directly.
 */
#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/ui/menuopeners.h"
#include "platform/ui/previewwindow.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "reports/c_sTax.h"
#include "reports/crbuy_sale_lod.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crbuy_sale_sn2.h"
#include "reports/reportmenu.h"
#include "reportwindowfixture.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ReportWindows = ReportWindowTest;

// The report and CSV buttons follow the row count; the office filter stays
// in the window and leaves BranchNo as it was.
TEST_P(ReportWindows, LineListingButtonsAndOfficeFilter)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    setHaveVat("1");
    G.BuySaleMode = "1";
    // No document belongs to office "009", so a window that filtered by this value would list
    // nothing. It also makes any overwriting by the window's own choice visible at the end.
    G.BranchNo = "009";
    auto *w = open(new Trbuy_sale_lod);
    // This deduces an initializer_list of names, which is the type that enabled and disabled take.
    const auto outputs = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtnCsv"};
    EXPECT_EQ(w->windowTitle(), "รายการขาย - จำหน่าย");
    EXPECT_TRUE(disabled(w, outputs));
    // Office list filled but hidden, at "ทั้งหมด".
    auto *offices = child<QComboBox>(w, "ComboBox1");
    EXPECT_FALSE(offices->isVisible());
    EXPECT_EQ(offices->currentText(), "ทั้งหมด");
    EXPECT_EQ(offices->count(), 3);
    // VAT on: discount pair hidden, tax shown.
    EXPECT_FALSE(child<QLabel>(w, "LabelDiscount")->isVisible());
    EXPECT_TRUE(child<QLabel>(w, "LabelTax")->isVisible());

    period(w, "01/01/2568", "31/01/2568");
    w->process();
    // The list has one row per line, so VAT-2000001 with its two products comes twice. The grand
    // total is 214 + 107 - 107 = 214, the credit note taking off what the second line added.
    EXPECT_EQ(column(w->listing().rows(), "inv_no"),
              (QStringList{"VAT-2000001", "VAT-2000001", "VAT-2000002"}));
    EXPECT_TRUE(enabled(w, outputs));
    EXPECT_EQ(child<QLabel>(w, "LabelGrandTotal")->text(), "214.00");

    offices->setCurrentText("002");
    w->process();
    EXPECT_EQ(column(w->listing().rows(), "inv_no"), QStringList{"VAT-2000002"});
    EXPECT_EQ(w->officeFilter(), "002");
    EXPECT_EQ(G.BranchNo, "009");

    // The period begins a day after it ends, so no date can fall inside it and the buttons must go
    // off again after having been on.
    period(w, "02/02/2568", "01/02/2568");
    w->process();
    EXPECT_TRUE(disabled(w, outputs));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
}

// The CSV button confirms only a written file.
TEST_P(ReportWindows, LineListingCsvConfirmsOnlyAWrite)
{
    G.BuySaleMode = "0";
    setHaveVat("0");
    auto *w = open(new Trbuy_sale_lod);
    period(w, "01/01/2568", "31/01/2568");
    w->process();
    const QString confirmation = "ดำเนินการสร้างแฟ้ม " + db->folder() + "CSV\\รายงานการซื้อ.csv เรียบร้อยแล้ว...";
    // The pass with the folder must come first, because the second removes it for good. Removing
    // it also takes away the file of the first pass, so bytes found later could not be left over.
    // The messages are collected afresh in each pass, or the first confirmation would still be
    // there in the second.
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder);
        if (!folder)
            ASSERT_TRUE(QDir(csvFolder()).removeRecursively());
        ScriptedMessages messages(ScriptedMessages::Strict);
        QTest::mouseClick(child<QPushButton>(w, "BitBtnCsv"), Qt::LeftButton);
        EXPECT_EQ(messages.texts().contains(confirmation), folder)
            << messages.texts().join("|").toStdString();
        EXPECT_EQ(!csvBytes("รายงานการซื้อ.csv").isEmpty(), folder);
    }
}

TEST_P(ReportWindows, EnglishCaptionsAndOfficeList)
{
    G.setLanguageFlag("1");
    G.BuySaleMode = "0";
    auto *w = open(new Trbuy_sale_lod);
    EXPECT_EQ(w->windowTitle(), "In stock");
    EXPECT_EQ(child<QComboBox>(w, "ComboBox1")->itemText(0), "All");
    EXPECT_EQ(child<QPushButton>(w, "Button1")->text(), "&Process");
    EXPECT_EQ(child<QPushButton>(w, "BitBtn2")->text(), "Report &2");
    w->process();
    EXPECT_EQ(w->officeFilter(), QString());
}

// The tax report: the report button waits for the first run, then stays
// enabled even for a month without documents.
TEST_P(ReportWindows, TaxReportButtonAfterTheFirstRun)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.TaxReportMode = 1;
    auto *w = open(new TsTax);
    G.TaxReportMode = 0; // copied at creation
    EXPECT_EQ(w->windowTitle(), "รายงานภาษีขาย");
    EXPECT_FALSE(child<QPushButton>(w, "BitBtn1")->isEnabled());
    EXPECT_EQ(w->monthBox()->currentText(), DateToThaiText(QDate::currentDate()).mid(3, 2));
    // March 2568 has no documents, which separates "has been run" from "has rows" as the condition
    // for the button.
    w->monthBox()->setCurrentText("03");
    w->yearBox()->setCurrentText("2568");
    w->process();
    EXPECT_TRUE(w->report().rows().isEmpty());
    EXPECT_TRUE(child<QPushButton>(w, "BitBtn1")->isEnabled());
    w->monthBox()->setCurrentText("01");
    w->process();
    // Here a document is one row, so VAT-2000001 comes once despite its two lines. The labels
    // follow from the two headers: 321 - 107 = 214 in total and 21 - 7 = 14 of tax.
    EXPECT_EQ(column(w->report().rows(), "inv_no"), (QStringList{"VAT-2000001", "VAT-2000002"}));
    EXPECT_EQ(child<QLabel>(w, "LabelGrandTotal")->text(), "214.00");
    EXPECT_EQ(child<QLabel>(w, "LabelVat")->text(), "14.00");
    // The child helper fails the test when nothing is found, so an expected absence has to use
    // findChild directly.
    EXPECT_EQ(w->findChild<QPushButton *>("BitBtnCsv"), nullptr);
}

// The staff listings: the person choice shows the search box, a grid click
// copies the person, Enter in the search box runs the listing.
TEST_P(ReportWindows, TeacherListingChoiceSearchAndGridClick)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    setHaveVat("0");
    auto *w = open(new Trbuy_sale_sn2);
    EXPECT_EQ(w->choice()->itemIndex(), 3);
    EXPECT_FALSE(w->searchBox()->isVisible());
    EXPECT_TRUE(disabled(w, {"BitBtn1", "BitBtnCsv"}));
    period(w, "01/01/2568", "31/01/2568");
    w->process();
    EXPECT_EQ(column(w->listing().rows(), "PRO_NO"), (QStringList{"P2", "P1"}));
    EXPECT_TRUE(enabled(w, {"BitBtn1", "BitBtnCsv"}));

    struct Case
    {
        int item;
        const char *copied;
        QStringList products;
    };
    // Row 0 is the P2 line of INV-1000002 in each pass, which supplies T2, her name or the detail
    // "ม.2" according to the choice. The first two match both lines of that sale. The P1 line has
    // a blank detail, so the third leaves P2 alone.
    for (const Case &c :
         {Case{0, "T2", {"P2", "P1"}}, Case{1, "สมหญิง รักเรียน", {"P2", "P1"}}, Case{2, "ม.2", {"P2"}}}) {
        SCOPED_TRACE(c.item);
        w->choice()->button(c.item)->click();
        EXPECT_TRUE(w->searchBox()->isVisible());
        EXPECT_TRUE(w->searchBox()->text().isEmpty());
        w->gridClicked(0);
        EXPECT_EQ(w->searchBox()->text(), QString::fromUtf8(c.copied));
        QTest::keyClick(w->searchBox(), Qt::Key_Return);
        EXPECT_EQ(column(w->listing().rows(), "PRO_NO"), c.products);
    }
    // These labels belong to the last pass, where P2 alone counts: 1 x 200 = 200.00. The P1 line
    // would have added 1.50.
    EXPECT_EQ(child<QLabel>(w, "LabelTotal")->text(), "200.00");
    EXPECT_EQ(child<QLabel>(w, "LabelDiscount")->text(), "10.00");
    EXPECT_FALSE(child<QLabel>(w, "LabelAfterDiscount")->isVisible());
}

TEST_P(ReportWindows, StaffListingOfficeStaysInTheWindow)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    setHaveVat("0");
    G.BranchNo = "001";
    auto *w = open(new Trbuy_sale_name);
    EXPECT_EQ(w->choice()->count(), 3);
    EXPECT_TRUE(disabled(w, {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtnCsv"}));
    period(w, "31/12/2567", "31/01/2568");
    child<QComboBox>(w, "ComboBox1")->setCurrentText("001");
    w->process();
    // INV-1000004 is also from office 001 and inside the period, but it has no line and so gives
    // no row.
    EXPECT_EQ(column(w->listing().rows(), "INV_NO"), QStringList{"INV-1000001"});
    // Index 0 is the entry for all offices. The change takes effect with the run that Return in
    // the time box starts, and INV-1000002 then joins with its two lines.
    child<QComboBox>(w, "ComboBox1")->setCurrentIndex(0);
    QTest::keyClick(w->endTime(), Qt::Key_Return);
    EXPECT_EQ(column(w->listing().rows(), "INV_NO"),
              (QStringList{"INV-1000001", "INV-1000002", "INV-1000002"}));
    EXPECT_EQ(G.BranchNo, "001");
    EXPECT_TRUE(enabled(w, {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtnCsv"}));
}

// Each report button previews its layout over the last run, with the grand
// total the window shows.
TEST_P(ReportWindows, StaffReportButtonsPreviewTheWindowsTotals)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    setHaveVat("0");
    auto *w = open(new Trbuy_sale_name);
    period(w, "01/01/2568", "31/01/2568");
    w->process();
    const QString grand = child<QLabel>(w, "LabelSumTotal")->text();
    // The figure is 181.5 - 10 - 3 = 168.5. The 3 is the discount of INV-1000004, which counts
    // although that sale has no line.
    EXPECT_EQ(grand, "168.50");
    for (const char *name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}) {
        SCOPED_TRACE(name);
        child<QPushButton>(w, name)->click();
        // Reading the texts also closes the preview, so the next button is judged by its own
        // preview and not by one left open.
        const QStringList texts = previewTexts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.contains("รายงานการขายตามวันที่ - เวลา และพนักงาน"));
        // The value is the text right after the last "รวมสุทธิ", as the caption may occur earlier
        // for subtotals. If the caption is missing, lastIndexOf gives -1 and the first text of the
        // page is compared instead, which does not match the total.
        EXPECT_EQ(texts.value(int(texts.lastIndexOf(QStringLiteral("รวมสุทธิ"))) + 1), grand)
            << texts.join("|").toStdString();
    }
}

// The menu items open a new window for each click, after their mode.
TEST_P(ReportWindows, MenuItemsOpenTheirWindows)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // Declared after the messages, the host is destroyed before them, so its windows close while
    // messages are still being collected.
    ReportHost host;
    expectMenuOpens(host, {MenuCase{"mmrep_in_stock", "รายการซื้อ-นำเข้า"},
                           MenuCase{"mmrep_out_stock", "รายการขาย - จำหน่าย"},
                           MenuCase{"mmrep_tax_in_stock", "รายงานภาษีซื้อ"},
                           MenuCase{"mmrep_tax_out_stock", "รายงานภาษีขาย"},
                           MenuCase{"mmrep_out_stock_sn2", "รายงานรายรับตามครูและรายละเอียดคอร์ส"},
                           MenuCase{"mmrep_out_stock_date", "รายงานการขายตามวันที่ - เวลา และพนักงาน"}});
}

KADRILO_ON_BOTH_BACKENDS(ReportWindows);

} // namespace
