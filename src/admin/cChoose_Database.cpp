/*
 * Lets the user pick a database kind with radio buttons and keeps the choice as a provider number
 * in "App_Database.txt". create() reads that file first and builds the window after a successful
 * read, so the button for the stored number starts checked. save() turns the checked button back
 * into a number, writes it and closes the window, while the quit button closes it without writing.
 * Both ways lead to closeEvent(), which ends the program.
 */
#include "admin/cChoose_Database.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/text/textfile.h"
#include "platform/ui/programend.h"
#include "platform/ui/windowclose.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TChoose_Database *TChoose_Database::create(QWidget *parent)
{
    QString reason;
    const auto content = TextFile::read(appFile(QStringLiteral("App_Database.txt")), &reason);
    if (!content) {
        Messages::error(QStringLiteral("Cannot open file \"%1\". %2").arg(appFile(QStringLiteral("App_Database.txt")), reason));
        return nullptr;
    }
    // Trimming drops the line end that save() writes, so "4\n" becomes "4". The global provider
    // number is replaced here too, before the window exists.
    G.ProviderNo = content->trimmed();
    auto *w = new TChoose_Database(parent);
    w->mItems[itemForProvider(G.ProviderNo)]->setChecked(true);
    return w;
}

// The reverse of the mapping in save(). Surrounding spaces are ignored, so " 2 " gives 1. An empty
// or unknown text falls through to 3, which keeps the result a valid index into mItems.
int TChoose_Database::itemForProvider(const QString &providerNo)
{
    const QString p = providerNo.trimmed();
    if (p == QLatin1String("4"))
        return 0;
    if (p == QLatin1String("2"))
        return 1;
    if (p == QLatin1String("1"))
        return 2;
    return 3;
}

TChoose_Database::TChoose_Database(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Choose_Database"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velbro_Database"));
    auto *v = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral(" เลือกฐานข้อมูล  "), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto *gl = new QVBoxLayout(group);
    const char *captions[4] = {"PostgreSQL", "MsSQL", "_____", "SqLITE"};
    for (int i = 0; i < 4; ++i) {
        mItems[i] = new QRadioButton(QString::fromLatin1(captions[i]), group);
        mItems[i]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        gl->addWidget(mItems[i]);
    }
    // clicked() comes from the user and not from setChecked(), so a stored "1" preselects this
    // item without showing the message.
    connect(mItems[2], &QRadioButton::clicked, this, [] { Messages::info(QStringLiteral("สงวนไว้ในอนาคต")); });
    v->addWidget(group);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("บันทึกเข้าระบบ"), this);
    save->setObjectName(QStringLiteral("ButtonSave"));
    auto *quit = new QPushButton(QStringLiteral("เลิก"), this);
    quit->setObjectName(QStringLiteral("ButtonQuit"));
    buttons->addWidget(save);
    buttons->addWidget(quit);
    v->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TChoose_Database::save);
    connect(quit, &QPushButton::clicked, this, [this] {
        closeWindow(this);
    });
    setFixedSize(sizeHint());
}

int TChoose_Database::choice() const
{
    for (int i = 0; i < 4; ++i)
        if (mItems[i]->isChecked())
            return i;
    return 3;
}

void TChoose_Database::choose(int item)
{
    mItems[item]->setChecked(true);
}

void TChoose_Database::save()
{
    QString number;
    switch (choice()) {
    case 0:
        Messages::info(QStringLiteral("คุณเลือกใช้ฐานข้อมูล PostgreSQL "));
        number = QStringLiteral("4");
        break;
    case 1:
        Messages::info(QStringLiteral("คุณเลือกใช้ฐานข้อมูล MsSQL "));
        number = QStringLiteral("2");
        break;
    // The reserved item leaves the file untouched and the window open for another choice.
    case 2:
        Messages::info(QStringLiteral("กรุณาเลือกฐานข้อมูลใหม่..."));
        return;
    default:
        number = QStringLiteral("3");
        break;
    }
    QString reason;
    // The write comes before the close because closing ends the program. A failed write returns
    // with the window still open, so the choice can be saved again.
    if (!TextFile::write(appFile(QStringLiteral("App_Database.txt")), number + QLatin1Char('\n'), &reason)) {
        Messages::error(QStringLiteral("Cannot write file \"%1\". %2").arg(appFile(QStringLiteral("App_Database.txt")), reason));
        return;
    }
    Messages::info(QStringLiteral("โปรแกรมจะปิดตัวเอง เพื่อ RESET ระบบใหม่..."));
    closeWindow(this);
}

void TChoose_Database::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (mEnding)
        return;
    // Set before endProgram(), so a second close event that arrives during the call returns above
    // and the program end is started once.
    mEnding = true;
    endProgram();
}
