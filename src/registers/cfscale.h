#pragma once

#include "platform/sql/sqlconnection.h"
#include "platform/ui/editbuttons.h"
#include "registers/scaletable.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

// The price-level window: the quantity thresholds of the five price levels
// in the one row of table `scale`. It only updates that row. An MDI child;
// its connection is opened on `G.ConnString` and closed with the window.
//
// Components: boxes `DBEdit1` .. `DBEdit5`, edit `SpeedButton3`, cancel
// `SpeedButton6`, save `SpeedButton8`, exit `SpeedButton2`, help `Image3`.
class Tfscale : public QWidget
{
    Q_OBJECT
public:
    explicit Tfscale(QWidget *parent = nullptr);

    // "normal" or "edit".
    bool editing() const { return mEditing; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showRow();
    void setEditing(bool editing);
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton8Click();

    SqlConnection mConn;
    ScaleTable mTable;
    bool mEditing = false;
    std::array<QLineEdit *, 5> mBoxes{};
    QPushButton *SpeedButton3, *SpeedButton6, *SpeedButton8, *SpeedButton2;
    EditButtons mButtons;
};
