/*
 * Wraps Qt's static save and open dialogs, both with the result of options(), which reads the
 * language at each call, so a language switch takes effect at the next dialog.
 */
#include "platform/ui/filedialogs.h"

#include "platform/text/language.h"

#include <QFileDialog>

namespace {

QFileDialog::Options options()
{
    return Language::english() ? QFileDialog::Options() : QFileDialog::DontUseNativeDialog;
}

} // namespace

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                        const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter, nullptr, options());
}

QString askOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, nullptr, options());
}
