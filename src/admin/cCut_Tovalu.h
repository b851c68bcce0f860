#pragma once

#include "platform/sql/sqlconnection.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The size-reduction window: posts every product's stock as one opening
// purchase under a new prefix after deleting all sales and purchases.
class TCut_Tovalu : public QWidget
{
    Q_OBJECT
public:
    explicit TCut_Tovalu(QWidget *parent = nullptr);

    void Button1Click();

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QLabel *Label4 = nullptr, *StatusBar1 = nullptr;

protected:
    // No closing while a run posts its products.
    void closeEvent(QCloseEvent *event) override;

private:
    SqlConnection mConn;
    QString mHaveVat, mTypeVat;
    bool mRunning = false;
};
