/*
 * Derives a student's picture file from the code and copies a chosen file over it, either at once
 * or through `PendingPicture` once the saved code is known.
 */
#include "registers/studentpictures.h"

#include "core/globals.h"
#include "platform/shell.h"
#include "registers/refcust.h"

QString studentPictureFile(const QString &code)
{
    // An empty name is returned as empty, not passed to `appFile`, because `storeStudentPicture`
    // recognises an unusable code by the empty result.
    const QString name = studentPictureName(code);
    return name.isEmpty() ? QString() : appFile(name);
}

bool storeStudentPicture(const QString &chosen, const QString &code, QString *error)
{
    const QString target = studentPictureFile(code);
    if (target.isEmpty()) {
        if (error)
            *error = QStringLiteral("no picture file can be named after code \"%1\"").arg(code);
        return false;
    }
    return Shell::copyFileOverwrite(chosen, target, error);
}

Caption pictureNotStoredMessage()
{
    return {QStringLiteral("ไม่สามารถบันทึกรูปนักเรียนได้ "), QStringLiteral("Cannot save the picture... ")};
}

Caption pictureMissingMessage()
{
    return {QStringLiteral("ไม่พบรูปภาพ หรือเปิดรูปภาพไม่ได้ : "), QStringLiteral("Picture not found or unreadable: ")};
}

bool PendingPicture::storeUnder(const QString &savedCode, QString *error)
{
    if (!isPending())
        return true;
    // Copied out before clearing, so the choice is forgotten even when the copy fails; a second
    // call then finds nothing waiting and returns true.
    const QString file = mFile;
    mFile.clear();
    return storeStudentPicture(file, savedCode, error);
}
