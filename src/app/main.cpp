#include "app/cMAIN.h"
#include "platform/messages.h"
#include "platform/ui/messageboxhandler.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velbro  Kadrilo 5.0"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velbro  Kadrilo 5.0"));

    MessageBoxHandler boxes;
    Messages::setHandler(&boxes);

    TMAIN main(QDir::currentPath());
    if (main.endRequested())
        return 1;
    main.showMaximized();
    return app.exec();
}
