#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The search boxes of the stock, cost and profit windows: a named label and
// box, and the rule by which a box follows its "all / only these" choice.
namespace SearchBoxes {

QLabel *label(const char *name, const QString &caption, QWidget *parent);
QLineEdit *box(const char *name, QWidget *parent);
// A box for some rows (`listed`) opens empty with the focus; a box for
// all rows is shut and emptied.
void follow(bool listed, QLabel *label, QLineEdit *box);

} // namespace SearchBoxes
