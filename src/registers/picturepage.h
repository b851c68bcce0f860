#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The picture page of the student register: a folder list, the "*.jpg"
// files of the chosen folder and a preview of the file clicked.
//
// The folder is the page's own: choosing one does not change the program's
// working folder, which the help videos and other relative paths rely on.
//
// Components: folder list `DirectoryListBox1` (the parent ".." first, then
// the sub-folders; the drives at the top of a drive on Windows), folder
// label `Label_Folder`, file list `FileListBox1`, preview `Image2`, "use"
// `Button3`, "cancel" `Button1`.
class PicturePage : public QWidget
{
    Q_OBJECT
public:
    explicit PicturePage(QWidget *parent = nullptr);

    void setFolder(const QString &folder);
    QString folder() const { return mFolder; }
    // The full path of the file clicked last; empty when none was.
    QString chosenFile() const { return mChosen; }
    // No file chosen, none selected.
    void forget();

signals:
    // A file was clicked and previewed.
    void fileClicked(const QString &file);
    // Back to the register page: with the file clicked last (empty when
    // none was), or with nothing.
    void useChosen(const QString &file);
    void cancelled();

private:
    void DirectoryListBox1Change(QListWidgetItem *item);
    void FileListBox1Click(QListWidgetItem *item);

    QString mFolder;
    QString mChosen;
    QLabel *mFolderLabel;
    QListWidget *mFolders;
    QListWidget *mFiles;
    QLabel *mPreview;
    QPushButton *mUse;
    QPushButton *mCancel;
};
