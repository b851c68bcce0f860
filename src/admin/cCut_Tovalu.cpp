/*
 * Runs the size reduction from a small window. The constructor opens the connection and reads the
 * VAT settings, and Button1Click() hands them to SizeReduction::run() with the typed prefix and
 * today's date. The run reports back through a callback that updates the count in Label4. mRunning
 * is shared by the click handler and closeEvent(), and while it is set neither a second run nor a
 * close gets through.
 */
#include "admin/cCut_Tovalu.h"

#include "admin/sizereduction.h"
#include "core/globals.h"
#include "core/settingsrow.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/windowclose.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCut_Tovalu::TCut_Tovalu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Cut_Tovalu"));
    setWindowTitle(lang(QStringLiteral("ปรับลดขนาดฐานข้อมูล"), QStringLiteral("Limit Data")));

    auto *notes = new QVBoxLayout;
    for (const char *text : {"ต้องทำรายงานซื้อ-ขาย และสำรองข้อมูลเก็บไว้ในที่ปลอดภัย   ก่อนที่จะทำการตัดข้อมูล",
                             "เพื่อดูรายงานย้อนหลัง  และหากเกิดข้อผิดพลาดจะได้นำกลับมาใช้ได้",
                             "การตัดข้อมูลต้องทำหลังจบการขาย และต้องทำก่อนวันที่จะเริ่มใช้ข้อมูลใหม่ 1 วัน เท่านั้น"})
        notes->addWidget(new QLabel(QString::fromUtf8(text), this));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(4);
    Edit2 = new QLineEdit(this);
    Edit2->setReadOnly(true);
    Edit3 = new QLineEdit(QStringLiteral("000001"), this);
    Edit3->setReadOnly(true);
    auto *number = new QHBoxLayout;
    number->addWidget(Edit1);
    number->addWidget(Edit2);
    number->addWidget(Edit3);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("หมวดนำหน้าใหม่"), number);

    Button1 = namedButton("Button1", QStringLiteral("ตัดข้อมูล"), this);
    Button2 = namedButton("Button2", QStringLiteral("เลิก"), this);
    // Enabled at the end of Button1Click(), whether the run succeeded or not.
    Button2->setEnabled(false);
    Label4 = new QLabel(QStringLiteral("0"), this);
    StatusBar1 = new QLabel(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Label4);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *top = new QVBoxLayout(this);
    top->addLayout(notes);
    top->addLayout(form);
    top->addLayout(buttons);
    top->addWidget(StatusBar1);
    connect(Button1, &QPushButton::clicked, this, &TCut_Tovalu::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { closeWindow(this); });

    // Without a connection the window still opens but cannot start a run: Button1 goes off and the
    // settings are not read. A failed settings read below ends the same way.
    if (!mConn.openOdbc(G.ConnString)) {
        Messages::error(mConn.lastError());
        Button1->setEnabled(false);
        return;
    }
    QString error;
    const auto settings = readSettingsRow(mConn, &error);
    if (!settings) {
        Messages::error(error);
        Button1->setEnabled(false);
        return;
    }
    mHaveVat = settings->HAVE_VAT;
    mTypeVat = settings->TYPE_VAT;
    // The middle part of the new number follows the VAT setting: "1" gives 4, and other values, an
    // empty one included, give 3. With HAVE_VAT "1" and prefix "AB" the three boxes read AB, 4 and
    // 000001.
    Edit2->setText(mHaveVat == QLatin1String("1") ? QStringLiteral("4") : QStringLiteral("3"));
    StatusBar1->setText(QStringLiteral(" จำนวนสินค้าทั้งสิ้น = ") +
                        QString::number(SizeReduction::productCount(mConn)));
}

void TCut_Tovalu::Button1Click()
{
    if (mRunning)
        return;
    // Set before the run starts, because the progress callback processes events and could
    // otherwise let this handler or a close in.
    mRunning = true;
    Button1->setEnabled(false);
    SizeReduction::Answer answer;
    {
        // The inner block ends the busy cursor before a message box opens.
        BusyCursor busy;
        const SizeReduction::Request request{Edit1->text(), mHaveVat, mTypeVat,
                                             DateToThaiText(QDate::currentDate())};
        answer = SizeReduction::run(mConn, request, [this](int posted) {
            Label4->setText(QString::number(posted));
            // The count is shown as it goes; the button is off meanwhile.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    mRunning = false;
    if (answer.ok)
        Messages::info(QStringLiteral("ปรับฐานข้อมูลเรียบร้อยแล้วแล้ว ..."));
    else
        Messages::error(QStringLiteral("ไม่สามารถทำรายการได้...\n") + answer.error);
    // Button1 is not enabled again, so one window makes at most one run, even after a failure.
    Button2->setEnabled(true);
}

void TCut_Tovalu::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window, and with it mConn and Label4, alive while run() still
    // uses them.
    if (mRunning)
        event->ignore();
    else
        QWidget::closeEvent(event);
}
