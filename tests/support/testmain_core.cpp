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
    return RUN_ALL_TESTS();
}
