/*
 * Builds a flat help button whose picture file is shared by the whole program and whose click runs
 * the function given to the constructor.
 */
#include "platform/ui/helppicture.h"

#include "platform/picture/picture.h"

namespace {
QString &pictureFile()
{
    static QString file;
    return file;
}
} // namespace

void HelpPicture::setPictureFile(const QString &path)
{
    pictureFile() = path;
}

HelpPicture::HelpPicture(std::function<void()> open, QWidget *parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("ImageHelp"));
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(side, side));
    // The file is read here, once per button, so a later setPictureFile() does not change buttons
    // already built.
    const QImage picture = Picture::load(pictureFile());
    if (!picture.isNull())
        setIcon(
            QPixmap::fromImage(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    connect(this, &QToolButton::clicked, this, [open = std::move(open)] {
        if (open)
            open();
    });
}
