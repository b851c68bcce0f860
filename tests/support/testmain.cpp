#include "platform/sql/sqliteextension.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// Every test executable runs with a Qt application on the offscreen
// platform, so windows can be created, shown and driven without a display.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Velbro  Kadrilo 5.0"));
    // The tests run from their own folders of the build, not beside the program.
    SqliteExtension::setFolder(QStringLiteral(KADRILO_EXTENSION_DIR));
    return RUN_ALL_TESTS();
}
