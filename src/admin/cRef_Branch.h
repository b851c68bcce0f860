#pragma once

#include "platform/ui/editbuttons.h"

#include <QWidget>

class QComboBox;
class QPushButton;

// The branch window: the one-character branch code in the local file
// "data_dunmere.abs". Saving ends the program.
class TRef_Branch : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Branch(QWidget *parent = nullptr);

private:
    void showCode();
    void setEditing(bool editing);
    void saveClicked();

    QComboBox *mCode; // ComBoBox1
    QPushButton *mEdit, *mSave, *mCancel;
    EditButtons mStates; // edit while browsing; the code, save and cancel while editing
};
