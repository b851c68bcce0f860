/*
 * Keeps the credit note on screen, with its header, party, lines and totals, and passes the user's
 * actions on to the database functions. The browse list decides which number is current, and
 * loadCurrent() rebuilds the rest from the database. A mode guards the flow: moving, writing lines
 * and carrying over need Normal, while save() needs Add or Edit. activate() has to come first,
 * since moving, saving and cancelling use the browse list it creates without testing for it.
 */
#include "documents/creditnotesession.h"

#include "documents/documentnumber.h"
#include "documents/salesession.h"
#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

#include <QRandomGenerator>

namespace {

// Credit notes are stored as kind 0 and numbered on the kind-2 series.
constexpr int noteKind = 0;
constexpr int seriesKind = 2;

void showAll(const DocMessages &messages)
{
    for (DocMessage m : messages)
        Messages::warning(docMessageText(m));
}

Money headerMoney(const HeaderRow &header, const char *column)
{
    return Money::fromDouble(header.value(QLatin1String(column)).toDouble(), RoundingMode::HalfEven)
        .value_or(Money());
}

} // namespace

CreditNoteSession::CreditNoteSession(SqlConnection &db, const QString &providerNo)
    : mDb(db), mProviderNo(providerNo), mLines(std::make_unique<DataSet>(db))
{
}

CreditNoteSession::~CreditNoteSession() = default;

DocumentContext CreditNoteSession::context() const
{
    return DocumentContext{mDb, mSettings, mProviderNo};
}

QString CreditNoteSession::modeWord() const
{
    switch (mMode) {
    case Mode::Add:
        return QStringLiteral("add");
    case Mode::Edit:
        return QStringLiteral("edit");
    case Mode::Normal:
        break;
    }
    return QStringLiteral("normal");
}

// The settings are read before the list is opened because context() hands them to the browse. If
// they cannot be read, mError is set and the list is left as it was.
bool CreditNoteSession::activate()
{
    const auto settings = readSettingsRow(mDb, &mError);
    if (!settings)
        return false;
    mSettings = *settings;
    mMode = Mode::Normal;
    return openList();
}

bool CreditNoteSession::openList()
{
    mBrowse = std::make_unique<DocumentBrowse>(context(), seriesKind);
    const bool opened = mBrowse->open();
    if (!opened)
        mError = mBrowse->lastError();
    // Runs after a failed open too, so that nothing of an earlier list's document stays in the
    // fields.
    loadCurrent();
    return opened;
}

bool CreditNoteSession::hasDocuments() const
{
    return mBrowse && mBrowse->hasDocument();
}

// The mode is tested before the step is taken, so during an add or edit the browse position does
// not move away from the note being worked on.
bool CreditNoteSession::move(bool (DocumentBrowse::*step)())
{
    if (mMode != Mode::Normal || !((*mBrowse).*step)())
        return false;
    loadCurrent();
    return true;
}

bool CreditNoteSession::goTo(const QString &number)
{
    if (mMode != Mode::Normal || !mBrowse->locate(number))
        return false;
    loadCurrent();
    return true;
}

int CreditNoteSession::lineCount()
{
    return mLines->isOpen() ? mLines->recordCount() : 0;
}

void CreditNoteSession::reopenLines()
{
    mLines->open(SqlText(" select * from invoice1 where inv_no = :pinv_no order by auto "),
                 {{QStringLiteral("pinv_no"), mNumber}});
}

void CreditNoteSession::loadCurrent()
{
    mHasHeader = false;
    mHeader = {};
    mParty = {};
    mStaffName.clear();
    mTotals = {};
    mNumber = mBrowse ? mBrowse->number() : QString();
    if (!mNumber.isEmpty()) {
        // A number without a header of this kind leaves mHasHeader false, and then beginEdit(),
        // writeLine() and carryOver() refuse.
        if (const auto row = loadHeader(mDb, noteKind, mNumber)) {
            mHeader = *row;
            mHasHeader = true;
        }
    }
    // Comes before the early return so that the line set follows mNumber even when there is no
    // header.
    reopenLines();
    if (!mHasHeader)
        return;
    const QString custNo = mHeader.text(QStringLiteral("cust_no"));
    DataSet party(mDb);
    if (party.open(SqlText(" select * from customer where cust_no = :pcust_no "),
                   {{QStringLiteral("pcust_no"), custNo}}) &&
        !party.isEmpty())
        mParty = PickedParty::fromRecord(party.currentRecord(), PickedParty::Source::Student);
    else
        mParty.CUST_NO = custNo;
    // The term and the discount are the note's own, not the customer's.
    mParty.CUST_CRE = mHeader.text(QStringLiteral("cust_cre"));
    mParty.CUST_DISC = headerMoney(mHeader, "cust_disc");
    DataSet staff(mDb);
    if (staff.open(SqlText(" select sale_name from sale where sale_no = :psale_no "),
                   {{QStringLiteral("psale_no"), mHeader.text(QStringLiteral("sale_no"))}}) &&
        !staff.isEmpty())
        mStaffName = staff.text(QStringLiteral("sale_name"));
    // Worked out from the lines, not taken from the header's columns; if a select fails, the
    // totals stay at the cleared values set above.
    if (const auto t = CreditNote::storedTotals(mDb, mNumber, mSettings.TYPE_VAT))
        mTotals = *t;
}

// Replaces the party whole, with its term and discount. Of these fields save() reads just the
// customer number; term and discount come from the boxes.
void CreditNoteSession::setParty(const PickedParty &party)
{
    mParty = party;
}

void CreditNoteSession::beginAdd(QRandomGenerator &random, const QString &today)
{
    // A new note carries nothing of the one shown before but its office.
    const QString office = mHeader.text(QStringLiteral("of_no"));
    mHasHeader = false;
    mHeader = HeaderRow{};
    if (!office.isEmpty())
        mHeader.values.insert(QStringLiteral("of_no"), office);
    mHeader.values.insert(QStringLiteral("inv_date"), today);
    mParty = {};
    mStaffName.clear();
    mTotals = {};
    mMode = Mode::Add;
    // Set before reopenLines(), which selects by mNumber. The number only stands in until save()
    // has a stored one, and writeLine() refuses in this mode, so lines follow after the header is
    // saved.
    mNumber = DocumentNumber::temporaryNumber(random);
    reopenLines();
}

bool CreditNoteSession::beginEdit()
{
    if (!mHasHeader || mMode != Mode::Normal)
        return false;
    mMode = Mode::Edit;
    return true;
}

// Lands on the last document of the refreshed list, not on the one shown before. Reloading also
// drops a party chosen with setParty().
void CreditNoteSession::cancel()
{
    mMode = Mode::Normal;
    mBrowse->refresh();
    mBrowse->last();
    loadCurrent();
}

std::optional<QString> CreditNoteSession::askFirstNumber(const QString &proposal)
{
    const auto typed = Messages::input(SaleTexts::firstNumberTitle(english()),
                                       SaleTexts::firstNumberPrompt(english()), proposal);
    // Closing the input without an answer takes the proposal. Only a number that fails the check
    // gives nullopt, after the user has been told.
    const QString text = typed.value_or(proposal);
    const DocMessages wrong = DocumentNumber::checkFirstNumber(text);
    if (wrong.empty())
        return text;
    showAll(wrong);
    Messages::warning(docMessageText(DocMessage::NumberingFailed));
    return std::nullopt;
}

CreditNoteSession::Result CreditNoteSession::save(const HeaderBoxes &boxes, const QString &time)
{
    if (mMode == Mode::Normal)
        return Result::Refused;
    HeaderSaveRequest r;
    r.mode = mMode == Mode::Add ? HeaderSaveRequest::Add : HeaderSaveRequest::Edit;
    r.kind = noteKind;
    r.seriesKind = seriesKind;
    r.loaded = mHeader;
    r.date = boxes.date;
    r.term = boxes.term;
    r.staffName = boxes.staffName;
    r.reference = boxes.reference;
    r.remark = mHeader.text(QStringLiteral("ret_date"));
    r.custNo = mParty.CUST_NO;
    r.headerDiscount = boxes.discount;
    r.custDisc = readNumberBox(boxes.discount).value_or(Money());
    r.earn = QStringLiteral("0");
    // A note keeps the office it was loaded with, or the one beginAdd() carried over; the
    // settings' office fills in when there is none.
    const QString shownOffice = mHeader.text(QStringLiteral("of_no"));
    r.officeNo = shownOffice.isEmpty() ? mSettings.OF_NO.trimmed() : shownOffice;
    r.time = time;
    // The header of an edited note carries the credit totals of its lines;
    // the columns no line write touches keep what was loaded.
    const QString typeVat = mSettings.TYPE_VAT;
    const Money afterDiscount = headerMoney(mHeader, "after_discount");
    const Money payable = headerMoney(mHeader, "payable");
    // The values are captured by copy and the lines are read through the connection passed in, so
    // the totals reflect what is stored when saveHeader() asks for them.
    r.editTotals = [typeVat, afterDiscount, payable](SqlConnection &db,
                                                     const QString &number) -> std::optional<DocumentTotals> {
        const auto t = CreditNote::storedTotals(db, number, typeVat);
        if (!t)
            return std::nullopt;
        DocumentTotals d;
        d.total = t->credit;
        d.tax = t->vat;
        d.sumTotal = t->grandTotal;
        d.afterDiscount = afterDiscount;
        d.payable = payable;
        return d;
    };

    const DocumentContext ctx = context();
    HeaderSaveAnswer a = saveHeader(ctx, r);
    // The number is asked for once. Should the second attempt want it again, the test below treats
    // that as not saved and returns Refused.
    if (a.outcome == HeaderSaveAnswer::NeedsFirstNumber) {
        r.firstRunning = askFirstNumber(a.proposal);
        if (!r.firstRunning)
            return Result::Refused;
        a = saveHeader(ctx, r);
    }
    // The mode stays Add or Edit here, so the user can correct the boxes and save again.
    if (a.outcome != HeaderSaveAnswer::Saved) {
        showAll(a.messages);
        return a.outcome == HeaderSaveAnswer::Failed ? Result::Failed : Result::Refused;
    }
    mMode = Mode::Normal;
    // The list is refreshed before the search so that it can hold a newly added number. a.number
    // is used because mNumber may still be the temporary one.
    mBrowse->refresh();
    if (!mBrowse->locate(a.number))
        Messages::info(CreditNoteTexts::notFound(english()));
    loadCurrent();
    return Result::Done;
}

// The request is taken by value and its number overwritten, so a line goes to the note on screen
// whatever the caller filled in.
CreditNoteSession::Result CreditNoteSession::writeLine(CreditNote::LineRequest request)
{
    if (mMode != Mode::Normal || !mHasHeader)
        return Result::Refused;
    request.number = mNumber;
    return lineOutcome(CreditNote::writeLine(context(), request));
}

CreditNoteSession::Result CreditNoteSession::lineOutcome(const CreditNote::Answer &a)
{
    // Done before the outcome is looked at, so a refusal because the line is missing also brings
    // the shown lines up to date.
    reopenLines();
    if (a.outcome != CreditNote::Answer::Saved) {
        showAll(a.messages);
        return a.outcome == CreditNote::Answer::Failed ? Result::Failed : Result::Refused;
    }
    mTotals = a.totals;
    return Result::Done;
}

CreditNoteSession::Result CreditNoteSession::deleteLine(qint64 autoKey)
{
    if (lineCount() == 0) {
        Messages::info(CreditNoteTexts::noLineToDelete());
        return Result::Refused;
    }
    if (!Messages::ask(CreditNoteTexts::lineDeleteQuestion()))
        return Result::Refused;
    return lineOutcome(CreditNote::deleteLine(context(), mNumber, autoKey));
}

CreditNoteSession::Result CreditNoteSession::carryOver(const QString &today, const QString &time)
{
    if (mMode != Mode::Normal || !mHasHeader)
        return Result::Refused;
    if (!Messages::ask(CreditNoteTexts::carryOverQuestion())) {
        Messages::info(docMessageText(DocMessage::CarryOverDeclined));
        return Result::Refused;
    }
    CreditNote::CarryOverRequest r{mNumber, today, time, std::nullopt};
    const DocumentContext ctx = context();
    CreditNote::CarryOverAnswer a = CreditNote::carryOver(ctx, r);
    // The first attempt returned before its commit, so the whole carry-over is run again with the
    // typed number, not resumed.
    if (a.outcome == CreditNote::CarryOverAnswer::NeedsFirstNumber) {
        r.firstRunning = askFirstNumber(a.proposal);
        if (!r.firstRunning)
            return Result::Refused;
        a = CreditNote::carryOver(ctx, r);
    }
    if (a.outcome != CreditNote::CarryOverAnswer::Done) {
        showAll(a.messages);
        return a.outcome == CreditNote::CarryOverAnswer::Failed ? Result::Failed : Result::Refused;
    }
    mBrowse->refresh();
    mBrowse->locate(a.number);
    loadCurrent();
    return Result::Done;
}

bool openInvoiceLines(DataSet &set, const SqlDialect &dialect, const QString &number)
{
    SqlText sql(" select invoice.inv_no, invoice.inv_date, invoice1.pro_no, invoice1.pro_name, "
                " invoice1.attrib, invoice1.pro_qty, invoice1.pro_unit, invoice1.unit_price, "
                " invoice1.discount, invoice1.price, invoice1.pro_sale, invoice1.pro_result, "
                " invoice1.tax_rate, invoice1.cut_stock ");
    sql << " from invoice1, invoice where invoice.inv_no = invoice1.inv_no ";
    // Keeps numbers whose fifth character is 2. SQL counts positions from 1, so this is the
    // character that mid(4, 1) takes from a QString.
    sql << QStringLiteral(" and %1 = '2' ").arg(dialect.substr(QStringLiteral("invoice.inv_no"), 5, 1));
    SqlParams params;
    // With no number given, the lines of all matching invoices are listed.
    if (!number.isEmpty()) {
        sql << " and invoice.inv_no = :pinv_no ";
        params.set(QStringLiteral("pinv_no"), number);
    }
    sql << " order by invoice.inv_no, invoice1.pro_no ";
    return set.open(sql, params);
}

namespace CreditNoteTexts {

QString carryOverQuestion()
{
    return QStringLiteral("ต้องการ Clear ข้อมูล เพื่อลดหนี้ และทำรายการฝากต่อ หรือไม่?... ");
}

QString lineDeleteQuestion()
{
    return QStringLiteral("ต้องการลบข้อมูลนี้ ?");
}

QString noLineToEdit()
{
    return QStringLiteral("ไม่พบข้อมูลให้แก้ไข...");
}

QString noLineToDelete()
{
    return QStringLiteral("ไม่พบข้อมูลให้ลบ...");
}

// Alone among these texts it follows the language; the others are Thai in both.
QString notFound(bool english)
{
    return english ? QStringLiteral("Cannot find data...") : QStringLiteral("ไม่พบข้อมูล");
}

} // namespace CreditNoteTexts
