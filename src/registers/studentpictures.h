#pragma once

#include "registers/registerdefinition.h"

#include <QString>

// Pictures by key, student side: the file a student is shown with, and the
// replacement of a student's picture by a file the user chose.

// The picture file of `code` in the application folder, whether it exists
// or not; empty when the code cannot name a file (studentPictureName).
QString studentPictureFile(const QString &code);

// Copies `chosen` over the picture of `code`. False, with the reason, when
// the code cannot name a picture or the copy fails; the old picture is then
// left as it was.
bool storeStudentPicture(const QString &chosen, const QString &code, QString *error = nullptr);

// Shown when a chosen picture could not be stored.
Caption pictureNotStoredMessage();
// Shown, followed by the file name, when neither a student's picture nor the
// placeholder can be shown.
Caption pictureMissingMessage();

// A picture chosen while adding or editing waits for the save: it is stored
// under the code the record is saved with, never under a code still being
// typed, and forgotten when the edit is cancelled.
class PendingPicture
{
public:
    void choose(const QString &file) { mFile = file; }
    void forget() { mFile.clear(); }
    bool isPending() const { return !mFile.isEmpty(); }
    // Stores the waiting picture under `savedCode` and forgets it. True when
    // nothing waited.
    bool storeUnder(const QString &savedCode, QString *error = nullptr);

private:
    QString mFile;
};
