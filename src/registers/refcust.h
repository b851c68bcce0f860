#pragma once

#include "registers/registerdefinition.h"

#include <QString>

// The student and customer register (table `customer`).
RegisterDefinition studentRegister();

// The walk-in customer: its data can be changed, its code cannot, and it
// cannot be deleted.
inline QString walkInCode()
{
    return QStringLiteral("0");
}
Caption walkInEditMessage();
Caption walkInDeleteMessage();

// Pictures by key, student side, as names of the application folder:
// "pict_cust\" + code + ".jpg", or empty when the code cannot name a file
// of that folder (it holds a separator, a reserved character or is "." or
// ".."), so that no code writes outside it.
QString studentPictureName(const QString &code);
// "pict_cust\temp.jpg", shown when a student has no picture.
QString studentPictureFallback();
