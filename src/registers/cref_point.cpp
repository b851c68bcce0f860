/*
 * Shows and edits the point rates of five member grades, A to E, with the period they count for.
 * The constructor builds the form, sets a default period and then lets showRow replace it with the
 * stored values, if there are any. The rates are read-only until the edit button is used; saving
 * or cancelling returns to that state and reads the stored row again. PointRateStore does the
 * loading and saving on this window's own connection.
 */
#include "registers/cref_point.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "registers/pointrates.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tref_point::Tref_point(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A failed connection is reported and the form is still built.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    const bool english = Language::english();
    setWindowTitle(english ? QStringLiteral(" Member Price ") : QStringLiteral(" กำหนดอัตราแต้มสะสมให้สมาชิก"));

    auto *rates = new QGridLayout;
    rates->addWidget(new QLabel(english ? QStringLiteral("Grade") : QStringLiteral("เกรดสมาชิก"), this), 0, 0);
    rates->addWidget(new QLabel(english ? QStringLiteral("Per POINT") : QStringLiteral("จำนวนหน่วย ต่อ 1 แต้ม"), this),
                     0, 1);
    const char *grades[] = {"A", "B", "C", "D", "E"};
    // One index serves three counts: rate 0 is grade A, named DBEdit1 and placed in grid row 1,
    // because row 0 holds the headings.
    for (int i = 0; i < 5; ++i) {
        mRates[size_t(i)] = new QLineEdit(this);
        mRates[size_t(i)]->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        rates->addWidget(new QLabel(QLatin1String(grades[i]), this), i + 1, 0);
        rates->addWidget(mRates[size_t(i)], i + 1, 1);
    }
    // The position of a choice is also its stored periodType: 0 for the whole time, 1 for a date
    // range. Reordering the choices would change the meaning of saved rows.
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("  ช่วงเวลาการคิดแต้มสะสมกำหนดโดย  "),
                                 {QStringLiteral("ทั้งหมด"), QStringLiteral("ช่วงวันที่")}, this);
    DateTimePicker1 = new ThaiDateBox(english, this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = new ThaiDateBox(english, this);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    Label8 = new QLabel(QStringLiteral("ช่วงวันที่เริ่มต้น"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label9 = new QLabel(QStringLiteral("ช่วงวันที่สิ้นสุด"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    auto *period = new QGridLayout;
    period->addWidget(RadioGroup1, 0, 0, 1, 2);
    period->addWidget(Label8, 1, 0);
    period->addWidget(DateTimePicker1, 1, 1);
    period->addWidget(Label9, 2, 0);
    period->addWidget(DateTimePicker2, 2, 1);

    mButtons = std::make_unique<SettingsButtons>(this, english, false);
    if (english)
        mButtons->save->setText(QStringLiteral("&Post"));
    else
        mButtons->exit->setText(QStringLiteral("เลิก"));
    auto *layout = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    body->addLayout(rates);
    body->addLayout(period);
    layout->addLayout(body);
    layout->addLayout(mButtons->row([] {}));

    // Enter walks the rates A to E and back to A.
    new EnterSequence(this, {mRates[0], mRates[1], mRates[2], mRates[3], mRates[4]});
    // idClicked is sent for clicks, not for setItemIndex, so code that sets the choice calls
    // periodChanged itself.
    connect(RadioGroup1->button(0)->group(), &QButtonGroup::idClicked, this, [this] { periodChanged(); });
    connect(mButtons->edit, &QPushButton::clicked, this, [this] {
        setEditing(true);
        mRates[0]->setFocus();
    });
    connect(mButtons->cancel, &QPushButton::clicked, this, [this] {
        setEditing(false);
        // Reading the row again is what discards the typed rates.
        showRow();
    });
    connect(mButtons->save, &QPushButton::clicked, this, &Tref_point::saveClicked);

    // The period starts as "all" over the current month.
    RadioGroup1->setItemIndex(0);
    // These dates stay in the boxes if no row is stored, since showRow then changes nothing; that
    // is why it is called last.
    const auto month = PointRateStore::monthOf(QDate::currentDate());
    DateTimePicker1->setDate(month.first);
    DateTimePicker2->setDate(month.second);
    periodChanged();
    setEditing(false);
    showRow();
}

Tref_point::~Tref_point()
{
    mConn.close();
}

void Tref_point::showRow()
{
    const std::optional<PointRates> row = PointRateStore::load(mConn);
    if (!row)
        return;
    for (int i = 0; i < 5; ++i)
        mRates[size_t(i)]->setText(row->rates[size_t(i)]);
    RadioGroup1->setItemIndex(row->periodType);
    DateTimePicker1->setDate(row->begin);
    DateTimePicker2->setDate(row->end);
    periodChanged();
}

void Tref_point::setEditing(bool editing)
{
    // Kept besides the button states because saveClicked tests it before writing.
    mEditing = editing;
    for (QLineEdit *e : mRates)
        e->setReadOnly(!editing);
    mButtons->setEditing(editing);
}

void Tref_point::periodChanged()
{
    // The dates are greyed out for choice 0 but keep their values, and saveClicked stores them
    // either way.
    const bool range = RadioGroup1->itemIndex() == 1;
    for (QWidget *w : {static_cast<QWidget *>(Label8), static_cast<QWidget *>(Label9),
                       static_cast<QWidget *>(DateTimePicker1), static_cast<QWidget *>(DateTimePicker2)})
        w->setEnabled(range);
}

void Tref_point::saveClicked()
{
    PointRates values;
    for (int i = 0; i < 5; ++i)
        values.rates[size_t(i)] = mRates[size_t(i)]->text();
    // With no choice made the index would be negative, and it is stored as 0, the whole time.
    values.periodType = qMax(0, RadioGroup1->itemIndex());
    values.begin = DateTimePicker1->date();
    values.end = DateTimePicker2->date();
    // The mode is tested first, so nothing is written outside editing. A failed save returns here
    // too, leaving the form in editing with the typed values.
    if (!mEditing || !PointRateStore::save(mConn, values))
        return;
    setEditing(false);
    // Reads the row back, so the form shows what was stored and not merely what was typed.
    showRow();
}
