#pragma once

#include "admin/counterrebuild.h"
#include "platform/sql/sqlconnection.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

// The document-number control window: shows, for each document kind, the
// highest stored number under the kind's current prefix, lets the user
// correct it, and rewrites the counter row que with what the boxes show.
class Tcheck_head : public QWidget
{
    Q_OBJECT
public:
    explicit Tcheck_head(QWidget *parent = nullptr);

private:
    void compute();
    void processClicked();

    SqlConnection mConn;
    int mQueId = 0;
    bool mHaveCounterRow = false;
    std::array<QLineEdit *, 10> mBoxes{}; // by kind digit, named after the counter column
    QPushButton *mProcess, *mExit;
};
