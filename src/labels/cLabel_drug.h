#pragma once

#include "labels/usagelabels.h"
#include "platform/sql/sqlconnection.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class RadioGroup;

// The usage-label window of one product: which of the twelve labels of a
// sheet to print (`CheckBox1` .. `CheckBox12`, each beside a code box
// `EditCode1` ..), the label choice `RadioGroup1`, the usage text
// `RadioGroup2`, the offsets `Edit1` (top) and `Edit2` (left), print
// `Button23` and back `Button30`. Shown modally by the product register for
// its current product; the code stays for the window's life.
class TLabel_drug : public QWidget
{
    Q_OBJECT
public:
    explicit TLabel_drug(const QString &proNo, QWidget *parent = nullptr);
    ~TLabel_drug() override;

    // The handlers, public for the tests.
    void RadioGroup1Click();
    void Button23Click();

private:
    SqlConnection mConn;
    QString mProNo;
    std::array<QCheckBox *, usageLabelCount> mCells{};
    RadioGroup *RadioGroup1, *RadioGroup2;
    QLineEdit *Edit1, *Edit2;
    QPushButton *Button23, *Button30;
};
