/*
 * Lets the user walk through folders and pick a JPEG file with a preview. One folder at a time
 * fills both lists; activating a folder item feeds its stored path back into setFolder. A file
 * reaches FileListBox1Click by click or by selection change, which records its full path, draws
 * the preview and emits fileClicked. The two buttons only emit signals, so the owner decides what
 * happens to the page.
 */
#include "registers/picturepage.h"

#include "platform/picture/picture.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace {

// Where an item of the folder list leads.
constexpr int FolderRole = Qt::UserRole + 1;

} // namespace

PicturePage::PicturePage(QWidget *parent)
    : QWidget(parent), mFolderLabel(new QLabel(this)), mFolders(new QListWidget(this)),
      mFiles(new QListWidget(this)), mPreview(new QLabel(this)),
      mUse(new QPushButton(QStringLiteral("กลับ/ใช้รูปนี้"), this)),
      mCancel(new QPushButton(QStringLiteral("กลับ/ยกเลิก"), this))
{
    setObjectName(QStringLiteral("TabSheet2"));
    mFolderLabel->setObjectName(QStringLiteral("Label_Folder"));
    mFolders->setObjectName(QStringLiteral("DirectoryListBox1"));
    mFiles->setObjectName(QStringLiteral("FileListBox1"));
    mPreview->setObjectName(QStringLiteral("Image2"));
    mUse->setObjectName(QStringLiteral("Button3"));
    mCancel->setObjectName(QStringLiteral("Button1"));
    // In a dialog an auto-default button can take the Enter key, which the folder list needs to
    // activate an item.
    for (QPushButton *b : {mUse, mCancel})
        b->setAutoDefault(false);
    mPreview->setFixedSize(240, 320);
    mPreview->setAlignment(Qt::AlignCenter);
    mPreview->setFrameShape(QFrame::Box);

    auto *grid = new QGridLayout(this);
    grid->addWidget(mFolderLabel, 0, 0, 1, 3);
    grid->addWidget(mFolders, 1, 0);
    grid->addWidget(mFiles, 1, 1);
    grid->addWidget(mPreview, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mUse);
    buttons->addWidget(mCancel);
    grid->addLayout(buttons, 2, 0, 1, 3);

    connect(mFolders, &QListWidget::itemActivated, this, &PicturePage::DirectoryListBox1Change);
    // Chosen by the mouse or by the arrow keys; a click on the file already
    // selected chooses it again after the page forgot it.
    connect(mFiles, &QListWidget::itemClicked, this, &PicturePage::FileListBox1Click);
    // A mouse click on a new file can arrive here and through itemClicked; the second call finds
    // the path already chosen and stops. Clearing the selection also arrives here, with nothing
    // selected, and is ignored.
    connect(mFiles, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> selected = mFiles->selectedItems();
        if (!selected.isEmpty())
            FileListBox1Click(selected.first());
    });
    connect(mUse, &QPushButton::clicked, this, [this] { emit useChosen(mChosen); });
    // Forgetting comes first, so that a receiver of cancelled() already finds chosenFile() empty.
    connect(mCancel, &QPushButton::clicked, this, [this] {
        forget();
        emit cancelled();
    });

    setFolder(QDir::currentPath());
}

void PicturePage::forget()
{
    mChosen.clear();
    mFiles->clearSelection();
}

// Makes the path absolute and rebuilds both lists from it. The file chosen before stays chosen
// until another is clicked or forget() runs.
void PicturePage::setFolder(const QString &folder)
{
    const QDir dir(folder);
    mFolder = dir.absolutePath();
    mFolderLabel->setText(QDir::toNativeSeparators(mFolder));

    mFolders->clear();
    auto addFolder = [this](const QString &text, const QString &path) {
        // Giving the list as parent appends the item and hands over its ownership, so clear()
        // deletes it.
        auto *item = new QListWidgetItem(text, mFolders);
        item->setData(FolderRole, path);
    };
    // A root has no parent to offer, so the other drives stand there instead: at C:/ with drives
    // C:/ and D:/, only D:/ is listed.
    if (dir.isRoot()) {
        for (const QFileInfo &drive : QDir::drives()) {
            if (drive.absoluteFilePath() != mFolder)
                addFolder(QDir::toNativeSeparators(drive.absoluteFilePath()), drive.absoluteFilePath());
        }
    } else {
        addFolder(QStringLiteral(".."), QFileInfo(mFolder).absolutePath());
    }
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        addFolder(sub, dir.absoluteFilePath(sub));

    mFiles->clear();
    // QDir matches name filters without regard to case by default, so "A.JPG" is listed too.
    mFiles->addItems(dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void PicturePage::DirectoryListBox1Change(QListWidgetItem *item)
{
    // setFolder deletes this item when it clears the list. The path is taken out as a separate
    // string first, and the item must not be touched afterwards.
    if (item)
        setFolder(item->data(FolderRole).toString());
}

void PicturePage::FileListBox1Click(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString chosen = QDir(mFolder).absoluteFilePath(item->text());
    if (chosen == mChosen)
        return;
    mChosen = chosen;
    const QImage image = Picture::load(mChosen);
    // An image that cannot be loaded empties the preview, but the file stays chosen and is still
    // announced. A 1200 x 800 picture is scaled by 0.2 to 240 x 160.
    mPreview->setPixmap(image.isNull()
                            ? QPixmap()
                            : QPixmap::fromImage(image).scaled(mPreview->size(), Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
    emit fileClicked(mChosen);
}
