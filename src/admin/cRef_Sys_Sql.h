#pragma once

#include "admin/systemsettings.h"
#include "core/settingsrow.h"
#include "platform/sql/sqlconnection.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class SettingsButtons;
class RadioGroup;

// The system settings window: document prefixes, VAT and language choices,
// the cash-drawer port. Saving ends the program; the new values take effect
// at the next start.
class TRef_Sys_Sql : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Sys_Sql(QWidget *parent = nullptr);
    ~TRef_Sys_Sql() override;

private:
    void buildCaptions();
    void loadValues();
    void setEditing(bool editing);
    void editClicked();
    void cancelClicked();
    void saveClicked();

    SqlConnection mConn;
    SettingsRow mRow;
    SystemSettingsSave::Prefixes mRemembered;
    bool mEnglish;
    bool mEditing = false;

    std::array<QLineEdit *, 6> mPrefix{}; // Edit2, Edit3, Edit9, Edit11, Edit16, Edit17
    std::array<QLabel *, 6> mPrefixLabel{};
    RadioGroup *mHaveVat, *mTypeVat, *mLangque, *mTouch, *mSkinRent;
    QComboBox *mPort;
    QLabel *mPortLabel, *mPortNote;
    std::unique_ptr<SettingsButtons> mButtons;
};
