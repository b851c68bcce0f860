/*
 * Creates named edits and labels, gives the current date and time as text, and opens registers as
 * windows.
 */
#include "documents/documentwindowparts.h"

#include "platform/text/thaidate.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

namespace DocumentWindowParts {

QLineEdit *namedEdit(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QString today()
{
    return DateToThaiText(QDate::currentDate());
}

QString timeNow()
{
    return QTime::currentTime().toString(QStringLiteral("h:mm:ss"));
}

QWidget *showRegister(QWidget *reg, bool modal)
{
    // The returned pointer must not be used once the register has closed.
    reg->setAttribute(Qt::WA_DeleteOnClose);
    reg->setWindowFlag(Qt::Window);
    // Even for a modal register show() returns at once, so the caller cannot expect a picked row
    // yet.
    if (modal)
        reg->setWindowModality(Qt::ApplicationModal);
    reg->show();
    return reg;
}

} // namespace DocumentWindowParts
