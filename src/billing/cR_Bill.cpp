/*
 * Sets up the shared billing window for the creditor side, selecting by one due month instead of a
 * date range. The month and year texts are joined into the key that currentFilter hands to the
 * base. Once a Process has run, picking another month repeats it at once.
 */
#include "billing/cR_Bill.h"

#include "core/helpvideos.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/radiogroup.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>

TR_Bill::TR_Bill(QWidget *parent) : BillingWindow(BillingSide::Creditors, parent)
{
    setObjectName(QStringLiteral("TR_Bill"));
    setWindowTitle(lang(QStringLiteral("  การรับวางบิล / จ่ายเงิน"), QStringLiteral("Planning Bill")));
    mCancelKeepsEditor = true;

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Months are two digits, 3 as "03", and month m sits at index m - 1, which the preselection
    // below relies on.
    for (int m = 1; m <= 12; ++m)
        ComboBox1->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    for (int y = 2539; y <= 2555; ++y)
        ComboBox2->addItem(QString::number(y));
    // Today's month and Buddhist year, also when the year is not listed.
    const QDate today = QDate::currentDate();
    ComboBox1->setCurrentIndex(today.month() - 1);
    // This works for an unlisted year only because the box is editable: 2567 is past the last
    // entry and simply becomes its text.
    ComboBox2->setCurrentText(QString::number(today.year() + 543));
    Label5 = new QLabel(lang(QStringLiteral("ครบชำระเดือน"), QStringLiteral("Month")), this);
    Label6 = new QLabel(lang(QStringLiteral("พ.ศ."), QStringLiteral("Year")), this);

    build(periodBox(Label5, ComboBox1, Label6, ComboBox2, true), {});

    // activated fires for the user's choice and not for the setCurrentIndex above. The year box
    // has no such connection, so a new year waits for the next query.
    connect(ComboBox1, &QComboBox::activated, this, &TR_Bill::ComboBox1Change);
}

BillingFilter TR_Bill::currentFilter() const
{
    BillingFilter f;
    f.status = RadioGroup1->itemIndex();
    f.monthKey = billingMonthKey(ComboBox2->currentText(), ComboBox1->currentText());
    return f;
}

void TR_Bill::processed(BillingLists::Outcome outcome)
{
    // Set on each outcome, a failure included, so a month picked afterwards queries again.
    mProcessed = true;
    // The list can be asked for also when nothing was found; a failed
    // query leaves nothing to print.
    setReportEnabled(outcome != BillingLists::Outcome::Failed);
    if (outcome == BillingLists::Outcome::NoGroups)
        Messages::info(lang(QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้.."), QStringLiteral("No Data Found..")));
}

void TR_Bill::showHelp()
{
    ShowHelpVideoRBill();
}

void TR_Bill::ComboBox1Change()
{
    setWindowTitle(QStringLiteral("การรับวางบิล / จ่ายเงิน  ประเภทใบส่งของ"));
    if (mProcessed)
        SpeedButton2Click();
}
