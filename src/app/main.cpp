#include "app/cMAIN.h"
#include "documents/cInstock.h"
#include "documents/ccreditnote1.h"
#include "documents/cmobile.h"
#include "documents/cmove_order.h"
#include "platform/messages.h"
#include "platform/ui/dialogtexts.h"
#include "platform/ui/messageboxhandler.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // No display name: the desktop would append it to every title, and the
    // main window's title already begins with the program's name. Message
    // boxes take the application name instead.
    QApplication::setApplicationName(QStringLiteral("Velbro  Kadrilo 5.0"));

    DialogTexts dialogTexts;
    QApplication::installTranslator(&dialogTexts);
    MessageBoxHandler boxes;
    Messages::setHandler(&boxes);

    TMAIN main(QDir::currentPath());
    if (main.endRequested())
        return 1;
    main.setDocumentWindowFactory(TMAIN::DocumentWindow::Mobile, [] { return new Tmobile; });
    main.setDocumentWindowFactory(TMAIN::DocumentWindow::Instock, [] { return new Tinstock; });
    main.setDocumentWindowFactory(TMAIN::DocumentWindow::CreditNote, [] { return new Tcreditnote1; });
    main.setDocumentWindowFactory(TMAIN::DocumentWindow::MoveOrder, [] { return new Tmove_order; });
    main.showMaximized();
    return app.exec();
}
