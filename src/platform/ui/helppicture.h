#pragma once

#include <QToolButton>
#include <functional>

// The help picture of a window ("pict_help.jpg" of the application folder),
// which opens the window's help video or page when clicked
// (ShowHelpVideoRefSys and the like). A missing picture leaves an empty
// button that still opens the help. It takes no focus, so it never stands in
// an Enter sequence.
class HelpPicture : public QToolButton
{
    Q_OBJECT
public:
    // Named "ImageHelp" unless the window names it otherwise.
    explicit HelpPicture(std::function<void()> open, QWidget *parent = nullptr);

    static constexpr int side = 48;
    // The picture every help button shows; the main window sets it once at
    // start-up, from the application folder.
    static void setPictureFile(const QString &path);
};
