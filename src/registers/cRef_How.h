#pragma once

#include "registers/registerwindow.h"

class QLineEdit;

// The description-text register (table `how`), an MDI child on the
// register window pattern. Boxes: code `DBEdit1`, type `DBEdit2`, texts
// `DBEdit3` to `DBEdit6`.
class TRef_How : public RegisterWindow
{
    Q_OBJECT
public:
    explicit TRef_How(QWidget *parent = nullptr);

protected:
    void ApplyEnglishCaptions() override;

private:
    QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6;
};
