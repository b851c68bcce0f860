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
    return RUN_ALL_TESTS();
}
