#pragma once

#include "registers/registerwindow.h"

class QLineEdit;

// The mixed-sale group register (table `scale_mix`), an MDI child on the
// register window pattern. Boxes: code `DBEdit1`, levels `DBEdit2`,
// `DBEdit4`, `DBEdit6`, name `DBEdit8`; the three price boxes `DBEdit3`,
// `DBEdit5`, `DBEdit7` are hidden.
class Tfscale_mix : public RegisterWindow
{
    Q_OBJECT
public:
    explicit Tfscale_mix(QWidget *parent = nullptr);

protected:
    void ApplyEnglishCaptions() override;
    void boxLeft(QWidget *box) override;

private:
    QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8;
};
