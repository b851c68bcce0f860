/*
 * Shows and rewrites the counters for the ten document kinds. The constructor builds one box per
 * kind, opens the window's own connection, looks up the counter row and ends with compute(), which
 * fills the boxes from the stored documents. processClicked() hands the box texts to
 * CounterRebuild::storeCounters() and, once that has committed, runs compute() again. After a
 * successful save the boxes therefore show the highest stored numbers, which may differ from what
 * was typed.
 */
#include "admin/ccheck_head.h"

#include "core/helpvideos.h"
#include "core/settingsrow.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"
#include "platform/ui/windowclose.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Row
{
    int kind;
    const char *label;
};

// The array order is the order on screen and of the Enter key. The slot in mBoxes comes from the
// kind instead, so the tenth row fills mBoxes[0].
const Row rows[10] = {
    {1, "ใบจำหน่าย เหมาจ่าย"},         {2, "ใบจำหน่าย มูลค่าเพิ่ม"},   {3, "ใบนำเข้า เหมาจ่าย"},
    {4, "ใบนำเข้า มูลค่าเพิ่ม"},          {5, "ใบสั่งซื้อ เหมาจ่าย"},     {6, "ใบสั่งซื้อ มูลค่าเพิ่ม"},
    {7, "ใบเสนอราคา เหมาจ่าย"},       {8, "ใบเสนอราคา มูลค่าเพิ่ม"}, {9, "ใบลงทะเบียนบางส่วน เหมาจ่าย"},
    {0, "ใบลงทะเบียนบางส่วน มูลค่าเพิ่ม"},
};

} // namespace

Tcheck_head::Tcheck_head(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("check_head"));
    setWindowTitle(lang(QStringLiteral(" กำหนดเลขใบสำคัญ"), QStringLiteral("Fix Bill No.")));

    auto *form = new QFormLayout;
    QList<QWidget *> order;
    for (const Row &r : rows) {
        auto *e = new QLineEdit(this);
        e->setObjectName(CounterRebuild::counterColumn(r.kind));
        e->setMaxLength(11); // a whole document number
        mBoxes[std::size_t(r.kind)] = e;
        form->addRow(QString::fromUtf8(r.label), e);
        order << e;
    }
    new EnterSequence(this, order);

    mProcess = namedButton("BtnProcess", lang(QStringLiteral("ปรับปัจจุบัน"), QStringLiteral("&Process")), this);
    mExit = namedButton("BtnExit", lang(QStringLiteral("เลิก"), QStringLiteral("E&xit")), this);
    connect(mProcess, &QPushButton::clicked, this, &Tcheck_head::processClicked);
    connect(mExit, &QPushButton::clicked, this, [this] { closeWindow(this); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new HelpPicture(ShowHelpVideoCheckHead, this));
    buttons->addStretch();
    buttons->addWidget(mProcess);
    buttons->addWidget(mExit);
    auto *top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    // Without a connection the window still opens, with empty boxes. mHaveCounterRow stays false,
    // so Process then ends in its warning.
    if (!mConn.openOdbc(G.ConnString)) {
        Messages::error(mConn.lastError());
        return;
    }
    QString error;
    const auto id = CounterRebuild::counterRowId(mConn, &error);
    mHaveCounterRow = id.has_value();
    mQueId = id.value_or(0);
    if (!mHaveCounterRow)
        Messages::error(error);
    // Runs even when the counter row is missing: the numbers come from the document tables and can
    // still be looked at.
    compute();
}

void Tcheck_head::compute()
{
    const BusyCursor busy;
    QString error;
    const auto settings = readSettingsRow(mConn, &error);
    std::optional<CounterRebuild::Numbers> numbers;
    if (settings)
        numbers = CounterRebuild::highestNumbers(mConn, *settings, G.ProviderNo, &error);
    // Reached with no numbers when either the settings or one of the selects failed; error holds
    // the reason from whichever it was. The boxes keep their former texts.
    if (!numbers) {
        Messages::error(error);
        return;
    }
    for (int kind = 0; kind < 10; ++kind)
        mBoxes[std::size_t(kind)]->setText((*numbers)[std::size_t(kind)]);
}

void Tcheck_head::processClicked()
{
    CounterRebuild::Numbers numbers;
    for (int kind = 0; kind < 10; ++kind)
        numbers[std::size_t(kind)] = mBoxes[std::size_t(kind)]->text();
    std::optional<int> id;
    {
        // The inner block ends the busy cursor before a message box can open.
        const BusyCursor busy;
        if (mHaveCounterRow)
            id = CounterRebuild::storeCounters(mConn, mQueId, numbers);
    }
    if (!id) {
        const QString message =
            lang(QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Error..  Cannot process..."));
        // Without a counter row no statement was sent, so the connection has no reason to give for
        // this attempt.
        Messages::warning(mHaveCounterRow ? withFailureReason(message, mConn.failure(), mConn.lastError())
                                          : message);
        return;
    }
    mQueId = *id;
    compute();
    Messages::info(lang(QStringLiteral("ดำเนินการปรับฐานข้อมูลแล้ว..."), QStringLiteral("Command Process...")));
}
