#pragma once

#include "core/settingsrow.h"
#include "platform/sql/sqlconnection.h"

#include <QWidget>
#include <array>
#include <memory>

class SettingsButtons;
class QLineEdit;
class QPushButton;
class RadioGroup;

// The print settings window: paper, logo, back-office layout, preview
// choice, date and points on documents, document and cheque offsets.
// Saving keeps the program running; windows opened afterwards print with
// the new values.
class TRef_Print : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Print(QWidget *parent = nullptr);
    ~TRef_Print() override;

private:
    void loadValues();
    void setEditing(bool editing);
    void saveClicked();

    SqlConnection mConn;
    SettingsRow mRow; // LINE6 and POS_PRINT are written back as loaded
    bool mEditing = false;

    RadioGroup *mPaper, *mLogo, *mLayout, *mView, *mDate, *mPoints;
    std::array<QLineEdit *, 4> mOffsets{}; // Edit12, Edit13, Edit18, Edit19
    std::unique_ptr<SettingsButtons> mButtons;
};
