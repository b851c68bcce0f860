#pragma once

#include "core/settingsrow.h"
#include "platform/sql/sqlconnection.h"

#include <QWidget>
#include <memory>

class QLabel;
class SettingsButtons;
class QLineEdit;
class QPushButton;

// The office data window: business name, tax number and address that every
// printed document shows, and the office number of the settings row.
// Saving ends the program; the new values take effect at the next start.
class TRef_Office_Sql : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Office_Sql(QWidget *parent = nullptr);
    ~TRef_Office_Sql() override;

private:
    void loadRow();
    void fillBoxes();
    void setEditing(bool editing);
    void editClicked();
    void saveClicked();
    void currentOfficeClicked();

    SqlConnection mConn;
    SettingsRow mRow;
    bool mEditing = false;

    QLineEdit *mName, *mBranchNo, *mOfficeNo, *mTaxId, *mAdd1, *mAdd2, *mProvince, *mZip, *mTel, *mFax,
        *mEmail;
    QPushButton *mCurrentOffice; // Button1
    QLabel *mLogo;               // Image1
    std::unique_ptr<SettingsButtons> mButtons;
};
