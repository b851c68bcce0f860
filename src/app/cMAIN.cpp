#include "app/cMAIN.h"

#include "app/globals.h"
#include "app/startup.h"

#include <QMdiArea>

TMAIN::TMAIN(const QString &workingFolder, QWidget *parent) : QMainWindow(parent), mMdi(new QMdiArea(this))
{
    setCentralWidget(mMdi);
    setWindowTitle(thaiTitle());

    const StartupResult started = runStartup(workingFolder);
    mEndRequested = started.outcome == StartupResult::EndProgram;
    if (started.englishCaptions)
        ApplyEnglishMenuCaptions();
}

QString TMAIN::thaiTitle()
{
    return QStringLiteral(" Velbro  Kadrilo 5.0  โปรแกรมบริหารสถาบันกวดวิชา และสอนพิเศษ");
}

QString TMAIN::englishTitle()
{
    return QStringLiteral(" Velbro  Kadrilo 5.0");
}

void TMAIN::ApplyEnglishMenuCaptions()
{
    if (!G.english())
        return;
    setWindowTitle(englishTitle());
}
