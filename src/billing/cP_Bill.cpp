/*
 * Adds a due-date range, a billing note and a receipt to the shared billing window for the debtor
 * side. The two date boxes feed currentFilter, which the base reads for Process and for a chosen
 * group; the outcome comes back through processed and switches the print buttons. Both forms are
 * built from one request that describes the current group, and run through the base so that the
 * grids and lists agree again afterwards.
 */
#include "billing/cP_Bill.h"

#include "core/globals.h"
#include "core/helpvideos.h"
#include "platform/text/language.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

TP_Bill2::TP_Bill2(QWidget *parent) : BillingWindow(BillingSide::Debtors, parent)
{
    setObjectName(QStringLiteral("TP_Bill2"));
    setWindowTitle(lang(QStringLiteral("ใบวางบิล"), QStringLiteral("Billing Note")));
    setFixedSize(635, 430);

    const bool english = Language::english();
    Picker1 = new ThaiDateBox(english, this);
    Picker1->setObjectName(QStringLiteral("Picker1"));
    Picker2 = new ThaiDateBox(english, this);
    Picker2->setObjectName(QStringLiteral("Picker2"));
    Label5 = new QLabel(lang(QStringLiteral("ครบชำระวันที่"), QStringLiteral("Due Date")), this);
    Label6 = new QLabel(lang(QStringLiteral("ถึงวันที่"), QStringLiteral("To")), this);
    SpeedButton6 =
        namedButton("SpeedButton6", lang(QStringLiteral("ใบวางบิล"), QStringLiteral("&Billing Note")), this);
    SpeedButton5 =
        namedButton("SpeedButton5", lang(QStringLiteral("ใบเสร็จ"), QStringLiteral("R&eceive")), this);

    // The boxes and print buttons must exist by now, since build places them.
    build(periodBox(Label5, Picker1, Label6, Picker2, false), {SpeedButton6, SpeedButton5});

    // This month, from its first to its last day.
    const QDate today = QDate::currentDate();
    // Buddhist years run 543 ahead, so 2024 becomes 2567.
    const int year = today.year() + 543;
    Picker1->setDateText(FirstDayOfMonthText(today.month(), year));
    Picker2->setDateText(LastDayOfMonthText(today.month(), year));
    // editingFinished also fires when the box is left unchanged. Comparing with the text last
    // handled keeps a "to" date entered by hand from being overwritten then.
    mFromShown = Picker1->dateText();
    Picker1->installEventFilter(this);
    connect(Picker1, &QLineEdit::editingFinished, this, [this] {
        if (Picker1->dateText() != mFromShown)
            Picker1CloseUp();
    });

    connect(SpeedButton6, &QPushButton::clicked, this, &TP_Bill2::SpeedButton6Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TP_Bill2::SpeedButton5Click);
    // The base constructor could not disable the two form buttons, as they did not exist yet.
    setPrintButtons(false);
    RadioGroup2->setEnabled(false);
}

// The dates go out as the boxes' text, and monthKey keeps its default because this side selects by
// due date.
BillingFilter TP_Bill2::currentFilter() const
{
    BillingFilter f;
    f.status = RadioGroup1->itemIndex();
    f.dueFrom = Picker1->dateText();
    f.dueTo = Picker2->dateText();
    return f;
}

// Finding no groups disables printing just as a failure does.
void TP_Bill2::processed(BillingLists::Outcome outcome)
{
    const bool groups = outcome == BillingLists::Outcome::Groups;
    setPrintButtons(groups);
}

void TP_Bill2::setPrintButtons(bool enabled)
{
    SpeedButton6->setEnabled(enabled);
    SpeedButton5->setEnabled(enabled);
    setReportEnabled(enabled);
}

void TP_Bill2::showHelp()
{
    ShowHelpVideoPBill();
}

// A double click sets the "to" date even when the "from" text has not changed, which
// editingFinished would skip. The event is still passed on, so the box handles it as usual.
bool TP_Bill2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picker1 && event->type() == QEvent::MouseButtonDblClick)
        Picker1CloseUp();
    return BillingWindow::eventFilter(watched, event);
}

void TP_Bill2::Picker1CloseUp()
{
    // Remembered before the check, so that the same text does not set off another update when the
    // box loses focus.
    mFromShown = Picker1->dateText();
    const auto from = ThaiDateParts::fromText(Picker1->dateText());
    // A "from" date of 15 April 2567 gives 30 April 2567. Text that is no valid date leaves the
    // "to" box alone.
    if (from && from->isValid())
        Picker2->setDateText(LastDayOfMonthText(from->month, from->year));
}

std::optional<BillingFormRequest> TP_Bill2::formRequest()
{
    BillingLists::Party party;
    if (!lists().readCurrentParty(party)) {
        showQueryFailure();
        return std::nullopt;
    }
    // The request points to the live documents, so it is good only while this window's lists exist
    // and stay on this group.
    BillingFormRequest r;
    r.documents = &lists().documents();
    r.billingKey = lists().currentKey();
    r.groupTotal = lists().currentGroupTotal();
    r.customerName = party.name;
    r.customerAddress = party.address;
    r.office = G.SysSettings;
    r.english = Language::english();
    return r;
}

// An empty request becomes a null report, which runLayout passes over, because formRequest has
// already dealt with the failure.
std::unique_ptr<Report> TP_Bill2::makeBillingNote()
{
    const auto request = formRequest();
    return request ? std::make_unique<TprnBill1>(*request) : nullptr;
}

std::unique_ptr<Report> TP_Bill2::makeReceipt()
{
    const auto request = formRequest();
    return request ? std::make_unique<TReceipt>(*request) : nullptr;
}

void TP_Bill2::SpeedButton6Click()
{
    runLayout(makeBillingNote());
}

void TP_Bill2::SpeedButton5Click()
{
    runLayout(makeReceipt());
}
