#include "platform/sql/sqliteextension.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

// Logic tests run with a Qt application that has fonts and images (the
// report engine measures text) but no widgets: they link the core only.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Velbro  Kadrilo 5.0"));
    // The tests run from their own folders of the build, not beside the program.
    SqliteExtension::setFolder(QStringLiteral(KADRILO_EXTENSION_DIR));
    return RUN_ALL_TESTS();
}
