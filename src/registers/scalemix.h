#pragma once

#include "registers/registerdefinition.h"
#include "registers/registersession.h"

#include <QString>

// The mixed-sale groups (table `scale_mix`): a code, a name and three
// quantity levels, each not below the one before. The prices of a group
// live in its products; the group's own price columns are written 0 on
// adding and kept on editing.
RegisterDefinition mixedSaleGroupRegister();

// "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้": a box of the small registers left empty.
QString incompleteDataMessage();
// "ข้อมูลจะต้องเท่ากับ หรือมากว่าระดับก่อนหน้านี้...".
QString levelOrderMessage();

// True when `level` (a box text) is a number not below `previous`; a text
// that is not a number is no order to test (the save refuses it).
bool levelNotBelow(const QString &level, const QString &previous);

// The group register's save: every box filled and the levels in order,
// before the shared steps.
class MixedSaleGroupSession : public RegisterSession
{
    Q_OBJECT
public:
    explicit MixedSaleGroupSession(const SqlDialect &dialect, QObject *parent = nullptr);

protected:
    bool checkValues(RegisterValues &values) override;
};
