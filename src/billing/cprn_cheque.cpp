/*
 * Builds the cheque window and turns what is entered in it into a ChequeRequest for a report. The
 * constructor creates the controls, sets their starting values and connects the signals; Enter in
 * the amount box or leaving it refreshes the words below it. Both print buttons lead to print(),
 * which checks the date, then the amount, then reads the offsets through the window's own
 * connection, and only then runs the report. That connection is opened in the constructor and
 * closed in the destructor.
 */
#include "billing/cprn_cheque.h"

#include "billing/chequelayout.h"
#include "core/globals.h"
#include "core/helpvideos.h"
#include "core/inputchecks.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"
#include "platform/ui/thaidatebox.h"

#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

} // namespace

Tprn_cheque::Tprn_cheque(QWidget *parent) : QWidget(parent)
{
    // Closing the window deletes it, so it has to be created with new, as the menu opener does,
    // and no pointer to it may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("prn_cheque"));
    move(5, 5);
    // A failed connection is reported, but the window is still built. Only the reading of the
    // offsets in print() needs mConn; the words are made from the text alone.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    // Captions and starting choices are settled here once, while Edit2Exit and request() ask for
    // the language again at each call.
    const bool english = Language::english();
    setWindowTitle(lang(QStringLiteral(" พิมพ์เช็ค"), QStringLiteral(" Print Cheque")));

    DateTimePicker1 = new ThaiDateBox(english, this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDate(QDate::currentDate());
    Edit1 = new QLineEdit(lang(QStringLiteral("เงินสด"), QStringLiteral("Cash")), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(QStringLiteral("0"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // Made from the same "0" that Edit2 starts with, so amount and words agree before the user has
    // touched the box.
    LabelWords = new QLabel(chequeWords(QStringLiteral("0"), english).value_or(QString()), this);
    LabelWords->setObjectName(QStringLiteral("LabelWords"));

    // The order of these items matters: request() casts the item index straight to ChequeCrossing,
    // so the third item gives ChequeCrossing(2). Moving or inserting an item means changing the
    // enum with it.
    RadioGroup1 = new RadioGroup(
        QStringLiteral("RadioGroup1"), lang(QStringLiteral("  ขีดคร่อม  "), QStringLiteral(" Cross ")),
        {lang(QStringLiteral("ไม่ขีดคร่อม"), QStringLiteral("No Stress")),
         lang(QStringLiteral("เส้น 2 เส้น"), QStringLiteral("Stress")),
         lang(QStringLiteral("Co"), QStringLiteral("CO")), QStringLiteral("Payee Only")},
        this);
    // In this group and the next two the second item is the one that switches the option on:
    // request() tests for index 1.
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"),
                                 lang(QStringLiteral("  ขีดหรือผู้ถือ  "), QStringLiteral(" Stress Or Bearer ")),
                                 {lang(QStringLiteral("ไม่ขีด"), QStringLiteral("No")),
                                  lang(QStringLiteral("ขีด"), QStringLiteral("Yes"))},
                                 this);
    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"),
                                 lang(QStringLiteral("  ตำแหน่งหรือผู้ถือ (เลือกให้ตรงกับธนาคาร)   "),
                                      QStringLiteral(" Position Print Or Bearer ")),
                                 {lang(QStringLiteral("ต่ำ"), QStringLiteral("Low")),
                                  lang(QStringLiteral("สูง"), QStringLiteral("High"))},
                                 this);
    RadioGroup4 = new RadioGroup(QStringLiteral("RadioGroup4"),
                                 lang(QStringLiteral("  รูปแบบวันที่     "), QStringLiteral(" Type Date ")),
                                 {lang(QStringLiteral("ว/ด/ป สากล"), QStringLiteral("Standard")),
                                  lang(QStringLiteral("ลงช่องที่กำหนด"), QStringLiteral("In Format"))},
                                 this);
    // The English forms strike "or bearer", high, and fill the date boxes.
    RadioGroup1->setItemIndex(0);
    RadioGroup2->setItemIndex(english ? 1 : 0);
    RadioGroup3->setItemIndex(english ? 1 : 0);
    RadioGroup4->setItemIndex(english ? 1 : 0);

    Button2 = namedButton("Button2",
                          lang(QStringLiteral("พิมพ์เช็ค (แนวตั้ง)"), QStringLiteral("Print &Verticle")), this);
    Button3 = namedButton(
        "Button3", lang(QStringLiteral("พิมพ์เช็ค 2 (แนวนอน)"), QStringLiteral("Print &Horizontal")), this);
    Button1 = namedButton("Button1", lang(QStringLiteral("เลิก"), QStringLiteral("E&xit")), this);
    auto *help = new HelpPicture([] { ShowHelpVideoPrintCheque(); }, this);

    auto *form = new QFormLayout;
    form->addRow(lang(QStringLiteral("วันที่"), QStringLiteral("Date")), DateTimePicker1);
    form->addRow(lang(QStringLiteral("สั่งจ่าย"), QStringLiteral("Pay")), Edit1);
    auto *amount = new QHBoxLayout;
    amount->addWidget(Edit2);
    amount->addWidget(new QLabel(
        lang(QStringLiteral(" (พิมพ์เฉพาะตัวเลข ไม่ต้องใส่ลูกน้ำ ) "), QStringLiteral("Nummeric Only (Not <,>)")),
        this));
    form->addRow(lang(QStringLiteral("จำนวนเงิน"), QStringLiteral("Amount")), amount);
    form->addRow(QString(), LabelWords);

    auto *options = new QGridLayout;
    // The crossing group has four items and spans two rows, beside the two smaller groups stacked
    // in the next column.
    options->addWidget(RadioGroup1, 0, 0, 2, 1);
    options->addWidget(RadioGroup2, 0, 1);
    options->addWidget(RadioGroup3, 1, 1);
    options->addWidget(RadioGroup4, 0, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    auto *layout = new QGridLayout(this);
    layout->addLayout(form, 0, 0);
    layout->addLayout(options, 1, 0);
    layout->addLayout(buttons, 2, 0);

    // Enter walks date, payee, amount; in the amount it gives the words.
    new EnterSequence(this);
    // setFocus has two overloads in QWidget; qOverload<> picks the one without arguments, as
    // returnPressed carries none.
    connect(DateTimePicker1, &QLineEdit::returnPressed, Edit1, qOverload<>(&QWidget::setFocus));
    connect(Edit1, &QLineEdit::returnPressed, Edit2, qOverload<>(&QWidget::setFocus));
    connect(Edit2, &QLineEdit::returnPressed, this, &Tprn_cheque::Edit2Exit);
    // Leaving the box with Tab or the mouse sends no returnPressed, so the filter catches the loss
    // of focus and the words follow there too.
    Edit2->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    connect(Button2, &QPushButton::clicked, this, &Tprn_cheque::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tprn_cheque::Button3Click);
}

Tprn_cheque::~Tprn_cheque()
{
    // The body runs before the members are destroyed, so mConn can still be used here.
    mConn.close();
}

bool Tprn_cheque::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed. Passing it on to the base class lets the line edit handle its
    // own loss of focus as usual. FocusOut also comes when another window takes the focus, so
    // Edit2Exit can run although the user has not moved to another box.
    if (watched == Edit2 && event->type() == QEvent::FocusOut)
        Edit2Exit();
    return QWidget::eventFilter(watched, event);
}

// Runs on Enter and on loss of focus, so it may run twice for one entry; the second run gives the
// same words. If the text gives no words, the user is told and the label is left as it was.
void Tprn_cheque::Edit2Exit()
{
    const std::optional<QString> words = chequeWords(Edit2->text(), Language::english());
    if (!words) {
        Messages::error(notANumberMessage(Edit2->text()));
        return;
    }
    LabelWords->setText(*words);
}

// A snapshot of the controls that changes nothing in the window. The amount goes along as typed
// text, not as a number; print() checks it and fills in top and left.
ChequeRequest Tprn_cheque::request() const
{
    ChequeRequest r;
    // print() has already turned away a date that cannot be read, so today's date as a fallback
    // matters only to those who call request() directly.
    r.date = DateTimePicker1->date().value_or(QDate::currentDate());
    r.payee = Edit1->text();
    r.amountText = Edit2->text();
    // A negative index, as when no item is chosen, becomes 0, the first item, before the cast to
    // the enum.
    r.crossing = ChequeCrossing(qMax(0, RadioGroup1->itemIndex()));
    r.strike = RadioGroup2->itemIndex() == 1;
    r.strikeHigh = RadioGroup3->itemIndex() == 1;
    r.dateBoxes = RadioGroup4->itemIndex() == 1;
    r.english = Language::english();
    return r;
}

// The shared path of both print buttons. Each failed step ends it before a report is made, and the
// checks on the entries come before the database is read.
void Tprn_cheque::print(ChequeForm form)
{
    // A date the box cannot read is told, never replaced by another.
    if (!DateTimePicker1->checkedDate())
        return;
    ChequeRequest r = request();
    // Checked again although Edit2Exit has done so: that handler only shows a message and does not
    // hold the user in the box, so a print button can still be reached with a bad amount.
    if (!chequeWords(r.amountText, r.english)) {
        Messages::error(notANumberMessage(r.amountText));
        return;
    }
    // The print settings may have changed the offsets since the last print.
    QString error;
    const std::optional<ChequeOffsets> offsets = readChequeOffsets(mConn, &error);
    if (!offsets) {
        Messages::error(error);
        return;
    }
    // The offsets complete the request, so they must be set before makeChequeReport receives it.
    r.top = offsets->top;
    r.left = offsets->left;
    runReport(makeChequeReport(form, r), RunMode::Preview, this);
}

// This handler and the next differ only in the form they pass on; checks, offsets and preview are
// the same for both.
void Tprn_cheque::Button2Click()
{
    print(ChequeForm::Portrait);
}

void Tprn_cheque::Button3Click()
{
    print(ChequeForm::Landscape);
}
