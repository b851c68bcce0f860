#pragma once

#include "billing/billingwindow.h"

class QComboBox;

// The supplier bill receipt window: the billing groups of the credit
// purchases of one due month (taken from the billing key) at one money
// status, the documents of the chosen group, their status set in one step,
// and the list of received bills. An MDI child.
//
// Components beyond the shared ones (BillingWindow): month `ComboBox1`
// under `Label5`, Buddhist year `ComboBox2` under `Label6`.
class TR_Bill : public BillingWindow
{
    Q_OBJECT
public:
    explicit TR_Bill(QWidget *parent = nullptr);

    QComboBox *monthList() const { return ComboBox1; }
    QComboBox *yearList() const { return ComboBox2; }
    // A month chosen in the month list.
    void ComboBox1Change();

protected:
    BillingFilter currentFilter() const override;
    void processed(BillingLists::Outcome outcome) override;
    void showHelp() override;

private:
    QComboBox *ComboBox1, *ComboBox2;
    QLabel *Label5, *Label6;
    bool mProcessed = false;
};
