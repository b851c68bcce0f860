/*
 * Checks that HelpPicture takes its icon from a file path shared by its instances and runs its
 * callback on a click, with or without a picture.
 */
#include "platform/ui/helppicture.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(HelpPicture, ShowsThePictureSetAtStartUpAndOpensTheHelp)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file does not exist yet: the first instance is built without it, the second after it is
    // saved.
    HelpPicture::setPictureFile(folder.filePath(QStringLiteral("pict_help.jpg")));
    int opened = 0;
    {
        HelpPicture missing([&opened] { ++opened; });
        EXPECT_TRUE(missing.icon().isNull());
        missing.click();
        EXPECT_EQ(opened, 1) << "a missing picture still opens the help";
    }
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("pict_help.jpg")), "JPG"));
    HelpPicture help([&opened] { ++opened; });
    EXPECT_EQ(help.objectName(), "ImageHelp");
    EXPECT_FALSE(help.icon().isNull());
    EXPECT_EQ(help.focusPolicy(), Qt::NoFocus) << "never a step of an Enter sequence";
    help.click();
    EXPECT_EQ(opened, 2);
    // The path is static and would outlive the temporary folder.
    HelpPicture::setPictureFile(QString());
}

} // namespace
