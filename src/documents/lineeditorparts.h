#pragma once

#include "documents/documentmessages.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// Widgets and texts the line editors of the sales and purchase windows share.
namespace LineEditorParts {

QLineEdit *namedEdit(const char *name, QWidget *parent, bool readOnly = false);
// A button that Enter in a box never presses by default.
QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent);
// The one-column pick lists: lots and previous prices.
QTableWidget *oneColumnGrid(const char *name, const QString &title, QWidget *parent);
// The engine's answers: errors for a failed write, warnings for a refusal.
void showMessages(const DocMessages &messages, bool failed);
// The caption of the lot list's button while the list is open or closed.
QString lotButtonCaption(bool open);

} // namespace LineEditorParts
