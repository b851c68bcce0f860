/*
 * Shows the about box: program name, database provider, the machine's IPv4 addresses and a text
 * read from a file. create() reads the file first and builds the window only if that worked, so
 * the constructor has its text. The addresses are filled in at the first show, after which the
 * window is fixed to the size of its contents.
 */
#include "admin/cAboutMe.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/text/language.h"
#include "platform/text/textfile.h"
#include "platform/ui/windowclose.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The database of a provider number, as the database choice names it.
QString providerDatabase(const QString &provider)
{
    // Number "1" has no case of its own and ends, like any unlisted one, as "(reserved)".
    if (provider == QLatin1String("4"))
        return QStringLiteral("PostgreSQL");
    if (provider == QLatin1String("2"))
        return QStringLiteral("MsSQL");
    if (provider == QLatin1String("3"))
        return QStringLiteral("SQLite");
    return lang(QStringLiteral("(สงวนไว้)"), QStringLiteral("(reserved)"));
}

} // namespace

TAboutMe *TAboutMe::create(QWidget *parent)
{
    QString reason;
    const QString path = appFile(QString::fromLatin1(textFile));
    const auto text = TextFile::read(path, &reason);
    if (!text) {
        // The user is told here, so a caller only has to check for null.
        Messages::error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
        return nullptr;
    }
    return new TAboutMe(*text, parent);
}

TAboutMe::TAboutMe(const QString &text, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AboutMe"));
    // Qt deletes the window once it is closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velbrook"));
    auto *v = new QVBoxLayout(this);
    for (const char *line : {"Velbro Kadrilo", "โปรแกรมบริหารสถาบันกวดวิชา และสอนพิเศษ", "VER 5.0"})
        v->addWidget(new QLabel(QString::fromUtf8(line), this));
    const QString p = G.ProviderNo;
    // An unlisted provider is displayed as "1". The database name is then taken from the label's
    // text, not from G, so the two agree: "7" shows as "1" with "(reserved)".
    const bool known = p == QLatin1String("1") || p == QLatin1String("2") || p == QLatin1String("3") ||
                       p == QLatin1String("4");
    mProvider = new QLabel(known ? p : QStringLiteral("1"), this);
    mProvider->setObjectName(QStringLiteral("LabelProvider"));
    // The number alone says nothing to a user: it is named, with the
    // database it stands for.
    auto *providerRow = new QHBoxLayout;
    auto *caption = new QLabel(
        lang(QStringLiteral("ฐานข้อมูลที่ใช้ (Provider)"), QStringLiteral("Database (provider)")), this);
    caption->setObjectName(QStringLiteral("LabelProviderCaption"));
    caption->setBuddy(mProvider);
    providerRow->addWidget(caption);
    providerRow->addWidget(mProvider);
    auto *database = new QLabel(providerDatabase(mProvider->text()), this);
    database->setObjectName(QStringLiteral("LabelProviderDatabase"));
    providerRow->addWidget(database);
    providerRow->addStretch(1);
    v->addLayout(providerRow);
    mAddresses = new QLabel(this);
    mAddresses->setObjectName(QStringLiteral("LabelIP"));
    v->addWidget(mAddresses);
    auto *memo = new QPlainTextEdit(text, this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    v->addWidget(memo);
    auto *close = new QPushButton(QStringLiteral("เลิก... ครับ"), this);
    close->setObjectName(QStringLiteral("ButtonClose"));
    close->setToolTip(QStringLiteral("เลิก... ครับ"));
    connect(close, &QPushButton::clicked, this, [this] { closeWindow(this); });
    v->addWidget(close);
}

void TAboutMe::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event comes again whenever the window is shown anew, for instance after being hidden.
    // The flag keeps the address lookup and the sizing to the first time.
    if (mActivated)
        return;
    mActivated = true;
    QString text = QStringLiteral("IP ");
    const QStringList addresses = Shell::localIPv4Addresses();
    // Without an address the label keeps the bare "IP ".
    if (!addresses.isEmpty())
        text += addresses.join(QLatin1Char('\n'));
    mAddresses->setText(text);
    // A box of fixed size, as large as its texts (the addresses included),
    // once the frame it is shown in has taken it.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, after the current show has been handled. `this` is the timer's
        // context, so the call is dropped if the window is gone by then.
        setFixedSize(sizeHint());
        // The cast gives null when the window is not inside an MDI frame, and then only its own
        // size is fixed.
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
            frame->adjustSize();
    });
}

QString TAboutMe::addressText() const
{
    return mAddresses->text();
}

QString TAboutMe::providerText() const
{
    return mProvider->text();
}
