#pragma once

#include "billing/billingforms.h"
#include "billing/billingwindow.h"

#include <optional>

class ThaiDateBox;

// The debtor billing window: the billing groups of the credit sales whose
// due date lies in a range, at one money status; the documents of the
// chosen group, their status set in one step; the billing note, the
// receipt and the list of groups. An MDI child, fixed at 635 x 430.
//
// Components beyond the shared ones (BillingWindow): due-date range
// `Picker1` (from) and `Picker2` (to) under `Label5` and `Label6`, billing
// note `SpeedButton6`, receipt `SpeedButton5`.
class TP_Bill2 : public BillingWindow
{
    Q_OBJECT
public:
    explicit TP_Bill2(QWidget *parent = nullptr);

    ThaiDateBox *picker1() const { return Picker1; }
    ThaiDateBox *picker2() const { return Picker2; }

    void SpeedButton6Click();
    void SpeedButton5Click();
    // The forms of the current group as their buttons preview them;
    // nullptr, after telling why, when the customer cannot be read.
    std::unique_ptr<Report> makeBillingNote();
    std::unique_ptr<Report> makeReceipt();
    // The "to" date becomes the last day of the "from" date's month.
    void Picker1CloseUp();

protected:
    BillingFilter currentFilter() const override;
    void processed(BillingLists::Outcome outcome) override;
    void showHelp() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<BillingFormRequest> formRequest();
    void setPrintButtons(bool enabled);

    ThaiDateBox *Picker1, *Picker2;
    QLabel *Label5, *Label6;
    QPushButton *SpeedButton6, *SpeedButton5;
    QString mFromShown;
};
