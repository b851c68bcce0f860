/*
 * Turns the program's messages into modal Qt boxes, each holding its caller until the user
 * answers.
 */
#include "platform/ui/messageboxhandler.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

void MessageBoxHandler::show(Messages::Kind kind, const QString &text)
{
    // With no active window this is null and the box opens without an owner.
    QWidget *parent = QApplication::activeWindow();
    const QString title = QApplication::applicationDisplayName();
    switch (kind) {
    case Messages::Kind::Warning:
        QMessageBox::warning(parent, title, text);
        break;
    case Messages::Kind::Error:
        QMessageBox::critical(parent, title, text);
        break;
    default:
        QMessageBox::information(parent, title, text);
        break;
    }
}

// Closing the box without an answer is not Yes, so it gives false.
bool MessageBoxHandler::ask(const QString &text)
{
    return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> MessageBoxHandler::input(const QString &caption, const QString &prompt,
                                                const QString &value)
{
    // `ok` tells an accepted empty text, returned as an empty string, from a cancel, returned as
    // nullopt.
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
