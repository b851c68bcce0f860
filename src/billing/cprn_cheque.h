#pragma once

#include "platform/sql/sqlconnection.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class ThaiDateBox;
struct ChequeRequest;
enum class ChequeForm;

// The cheque printing window: one cheque at a time onto a bank's form.
// Date `DateTimePicker1`, payee `Edit1`, amount `Edit2` with the amount in
// words `LabelWords` under it; crossing `RadioGroup1`, strike of "or bearer"
// `RadioGroup2`, its position `RadioGroup3`, date form `RadioGroup4`;
// `Button2` previews the portrait form, `Button3` the landscape one,
// `Button1` closes. Every print reads the cheque offsets of the print
// settings afresh.
class Tprn_cheque : public QWidget
{
    Q_OBJECT
public:
    explicit Tprn_cheque(QWidget *parent = nullptr);
    ~Tprn_cheque() override;

    // The buttons' and boxes' handlers, public for the tests.
    void Button2Click();
    void Button3Click();
    // Enter in the amount and leaving it: the words of the amount.
    void Edit2Exit();
    // What the window would print now (the offsets are not read here).
    ChequeRequest request() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void print(ChequeForm form);

    SqlConnection mConn;
    ThaiDateBox *DateTimePicker1;
    QLineEdit *Edit1, *Edit2;
    QLabel *LabelWords;
    RadioGroup *RadioGroup1, *RadioGroup2, *RadioGroup3, *RadioGroup4;
    QPushButton *Button1, *Button2, *Button3;
};
