#pragma once

#include <QString>

class QWidget;

// The file dialogs of the program. While the program speaks Thai they are
// Qt's own dialogs, whose texts DialogTexts gives in Thai: a native dialog
// speaks the system's language, not the program's. Both give the empty
// text when the user cancels.
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                        const QString &filter);
QString askOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                        const QString &filter);
