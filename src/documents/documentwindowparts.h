#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Small parts the document windows build their boxes with.
namespace DocumentWindowParts {

QLineEdit *namedEdit(const char *name, QWidget *parent);
QLabel *namedLabel(const char *name, const QString &text, QWidget *parent);
// Today as "dd/mm/yyyy" Buddhist era, and the time of day as "h:mm:ss".
QString today();
QString timeNow();
// Opens a register in pick mode over the window, modal or not; it frees
// itself when it closes and hands its row back then.
QWidget *showRegister(QWidget *reg, bool modal);

} // namespace DocumentWindowParts
