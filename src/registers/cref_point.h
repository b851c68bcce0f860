#pragma once

#include "platform/sql/sqlconnection.h"

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class RadioGroup;
class SettingsButtons;
class ThaiDateBox;

// The member point rates window (the one row of `point`), an MDI child.
// Components: rate boxes `DBEdit1` to `DBEdit5` (grades A to E), period
// `RadioGroup1`, dates `DateTimePicker1` and `DateTimePicker2` with their
// labels `Label8` and `Label9`, and the settings bar.
class Tref_point : public QWidget
{
    Q_OBJECT
public:
    explicit Tref_point(QWidget *parent = nullptr);
    ~Tref_point() override;

    QString modeText() const { return mEditing ? QStringLiteral("edit") : QStringLiteral("normal"); }

private:
    void showRow();
    void setEditing(bool editing);
    void saveClicked();
    void periodChanged();

    SqlConnection mConn;
    bool mEditing = false;
    std::array<QLineEdit *, 5> mRates{};
    RadioGroup *RadioGroup1;
    ThaiDateBox *DateTimePicker1, *DateTimePicker2;
    QLabel *Label8, *Label9;
    std::unique_ptr<SettingsButtons> mButtons;
};
