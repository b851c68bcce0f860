/*
 * Keeps the state behind a document window: a list of documents of one kind, the document it
 * stands on, and the mode that decides what may be done with it. activate() has to run first,
 * because it reads the settings, fixes the kind and creates the list that browsing, saving and
 * cancelling use. A change of position ends in loadCurrent(), which rebuilds number, header,
 * people, lines and totals together so that they describe the same document. beginAdd() and
 * beginEdit() leave normal mode, where browsing is allowed; cancel() or a successful save()
 * returns to it.
 */
#include "documents/salesession.h"

#include "documents/documentkind.h"
#include "documents/documentnumber.h"
#include "documents/registrationtransfer.h"
#include "documents/sessionsteps.h"
#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

#include <QRandomGenerator>

using SessionSteps::showAll;

// The connection is held by reference and must outlive the session. mBrowse stays null until
// openList() creates it, which is why some getters test it.
SaleSession::SaleSession(SqlConnection &db, const QString &providerNo)
    : mDb(db), mProviderNo(providerNo), mLines(std::make_unique<DataSet>(db))
{
}

// Defined here because the header only forward-declares DataSet, and destroying its unique_ptr
// needs the complete type.
SaleSession::~SaleSession() = default;

int SaleSession::resolveKind(int requested, const QString &haveVat)
{
    const bool vat = haveVat == QLatin1String("1");
    if (haveVat != QLatin1String("0") && !vat)
        return requested;
    switch (requested) {
    case 1:
        return vat ? 2 : 1;
    case 3:
        return vat ? 4 : 3;
    case 7:
        return vat ? 8 : 7;
    case 9:
        // The partner is not simply the next number: 1, 3 and 7 go up by one, but 9 goes to 0, so
        // 0 is a real kind here and must not be taken for "no kind".
        return vat ? 0 : 9;
    default:
        return requested;
    }
}

DocumentContext SaleSession::context() const
{
    return DocumentContext{mDb, mSettings, mProviderNo};
}

bool SaleSession::activate(int requestedKind)
{
    const auto settings = readSettingsRow(mDb, &mError);
    if (!settings)
        return false;
    // The settings are stored before the list is opened, since openList() passes them on through
    // context(). When reading them fails, the kind, mode and list stay as they were.
    mSettings = *settings;
    mKind = resolveKind(requestedKind, mSettings.HAVE_VAT);
    mMode = HeaderMode::Normal;
    return openList();
}

bool SaleSession::openList()
{
    mBrowse = std::make_unique<DocumentBrowse>(context(), mKind);
    const bool opened = mBrowse->open();
    if (!opened)
        mError = mBrowse->lastError();
    // Runs after a failed open too, so the fields stop describing the list that was just replaced.
    loadCurrent();
    return opened;
}

bool SaleSession::hasDocuments() const
{
    return mBrowse && mBrowse->hasDocument();
}

int SaleSession::documentCount()
{
    return mBrowse ? mBrowse->count() : 0;
}

bool SaleSession::move(bool (DocumentBrowse::*step)())
{
    // The mode is tested before the step runs, so during an add or edit the list position does not
    // move and loadCurrent() cannot overwrite the unsaved state.
    if (mMode != HeaderMode::Normal || !((*mBrowse).*step)())
        return false;
    loadCurrent();
    return true;
}

bool SaleSession::first()
{
    return move(&DocumentBrowse::first);
}

bool SaleSession::last()
{
    return move(&DocumentBrowse::last);
}

bool SaleSession::next()
{
    return move(&DocumentBrowse::next);
}

bool SaleSession::prior()
{
    return move(&DocumentBrowse::prior);
}

bool SaleSession::goTo(const QString &number)
{
    if (mMode != HeaderMode::Normal || !mBrowse->locate(number))
        return false;
    loadCurrent();
    return true;
}

bool SaleSession::refresh()
{
    // A new document has nothing stored to read again; an edit keeps what
    // is typed.
    if (mMode != HeaderMode::Normal)
        return true;
    const bool ok = mBrowse->refresh();
    loadCurrent();
    return ok;
}

// Leaves mNumber and the opened lines alone: a caller sets the number afterwards and then calls
// reopenLines().
void SaleSession::clearDocument()
{
    mHasHeader = false;
    mHeader = {};
    mParty = {};
    mPartyEmail.clear();
    mStaffName.clear();
    mTotals = {};
    mPoints = 0;
}

void SaleSession::reopenLines()
{
    SessionSteps::openLines(*mLines, mKind, mNumber);
}

void SaleSession::loadCurrent()
{
    clearDocument();
    mNumber = mBrowse ? mBrowse->number() : QString();
    if (!mNumber.isEmpty()) {
        if (const auto row = loadHeader(mDb, mKind, mNumber)) {
            mHeader = *row;
            mHasHeader = true;
        }
    }
    // The lines are reopened even without a header, so those of the document shown before do not
    // remain in mLines. This must also come before recalcTotals() below, which reads them.
    reopenLines();
    if (!mHasHeader)
        return;
    const QString custNo = mHeader.text(QStringLiteral("cust_no"));
    SessionSteps::HeaderPeople people = SessionSteps::peopleOf(mDb, mKind, mHeader);
    mParty = people.party;
    mPartyEmail = people.partyEmail;
    mStaffName = people.staffName;
    if (mKind == 1 || mKind == 2)
        mPoints = pointsOf(custNo);
    // recalcTotals() takes text as typed in the boxes, so the stored amounts are rounded to Money
    // and turned into plain text first. An amount that does not convert counts as zero.
    const auto stored = [this](const char *column) {
        return Money::fromDouble(mHeader.value(QLatin1String(column)).toDouble(), RoundingMode::HalfEven)
            .value_or(Money())
            .toPlainText();
    };
    recalcTotals(stored("discount"), stored("earn"));
}

int SaleSession::lineCount()
{
    return mLines->isOpen() ? mLines->recordCount() : 0;
}

void SaleSession::setParty(const PickedParty &party, const QString &email)
{
    mParty = party;
    mPartyEmail = email;
}

const DocumentTotals &SaleSession::recalcTotals(const QString &headerDiscount, const QString &earn)
{
    // The figures of the lines shown: the lines are read once per document.
    const std::vector<LineFigures> lines = SessionSteps::lineFigures(*mLines);
    // The discount is reduced to a plain amount here, while the amount paid goes on as an
    // optional, so headerTotals() can tell an unreadable box from a typed 0.
    const Money discount = std::max(readNumberBox(headerDiscount).value_or(Money()), Money());
    mTotals = headerTotals(mKind, mSettings.TYPE_VAT, lines, discount, readNumberBox(earn));
    return mTotals;
}

double SaleSession::pointsOf(const QString &custNo)
{
    // SQL gives NULL, not 0, for a sum over no rows, hence the null test. The result is only
    // returned; loadCurrent() is what stores it in mPoints.
    const QVariant sum =
        mDb.scalar(SqlText(" select sum(after_discount) from invoice where cust_no = :pcust_no "),
                   {{QStringLiteral("pcust_no"), custNo}});
    return sum.isNull() ? 0 : sum.toDouble();
}

void SaleSession::beginAdd(QRandomGenerator &random, const QString &today, const QString &staffName)
{
    // Has to be taken before mNumber becomes the temporary number, as cancel() uses it to find the
    // way back.
    mBeforeNumber = mBrowse ? mBrowse->number() : QString();
    // A new header starts with empty billing and payment marks: those of
    // the document shown before belong to that document.
    clearDocument();
    mHeader = HeaderRow{};
    mHeader.values.insert(QStringLiteral("inv_date"), today);
    // Only the last digit of the kind is stored: kind 2 gives "2", and a kind of 12 would give "2"
    // as well.
    mHeader.values.insert(QStringLiteral("inv_type"), QString::number(mKind % 10));
    mHeader.values.insert(QStringLiteral("tax_rate"), defaultTaxRate(mKind));
    mStaffName = staffName;
    mMode = HeaderMode::Add;
    // mHasHeader stays false from clearDocument(), so beginEdit() and deleteDocument() refuse
    // while the document is new. The number is set before the lines are reopened because their
    // query selects by it.
    mNumber = DocumentNumber::temporaryNumber(random);
    reopenLines();
}

bool SaleSession::beginEdit()
{
    if (!mHasHeader)
        return false;
    mBeforeNumber = mNumber;
    mMode = HeaderMode::Edit;
    return true;
}

void SaleSession::cancel()
{
    mMode = HeaderMode::Normal;
    // The number is empty when the list had no document before the add; then there is nothing to
    // locate and the list is just read again.
    if (!mBeforeNumber.isEmpty())
        mBrowse->locate(mBeforeNumber);
    mBrowse->refresh();
    loadCurrent();
}

std::optional<QString> SaleSession::askFirstNumber(const QString &proposal)
{
    return SessionSteps::askFirstNumber(proposal, english());
}

SaleSession::SaveResult SaleSession::save(const HeaderBoxes &boxes, const QString &officeNo,
                                          const QString &time)
{
    if (mMode == HeaderMode::Normal)
        return SaveResult::Refused;
    HeaderSaveRequest r;
    r.mode = mMode == HeaderMode::Add ? HeaderSaveRequest::Add : HeaderSaveRequest::Edit;
    r.kind = r.seriesKind = mKind;
    r.loaded = mHeader;
    r.date = boxes.date;
    r.term = boxes.term;
    r.staffName = boxes.staffName;
    r.reference = boxes.reference;
    r.remark = boxes.remark;
    // The party's code and discount come from mParty, not from the boxes, so a picked party must
    // have gone through setParty() before the save.
    r.custNo = mParty.CUST_NO;
    r.custDisc = mParty.CUST_DISC;
    r.headerDiscount = boxes.headerDiscount;
    r.earn = boxes.earn;
    r.officeNo = officeNo;
    r.time = time;
    const HeaderSaveAnswer a = SessionSteps::saveHeaderAsking(context(), r, english());
    // Returning here leaves the mode and the loaded header untouched, so the user can correct the
    // boxes and save again.
    if (a.outcome != HeaderSaveAnswer::Saved)
        return a.outcome == HeaderSaveAnswer::Failed ? SaveResult::Failed : SaveResult::Refused;
    mMode = HeaderMode::Normal;
    mBrowse->refresh();
    mBrowse->locate(a.number);
    loadCurrent();
    return SaveResult::Saved;
}

bool SaleSession::deleteDocument()
{
    if (mMode != HeaderMode::Normal || !mHasHeader)
        return false;
    if (!SessionSteps::deleteDocumentAsking(context(), mKind, mNumber))
        return false;
    // The list is built anew instead of refreshed, since the number it stood on has been deleted.
    openList();
    return true;
}

SaleSession::LineDeleteResult SaleSession::deleteLine(qint64 autoKey)
{
    if (lineCount() == 0) {
        Messages::info(docMessageText(DocMessage::LineMissing));
        return LineDeleteResult::NotAsked;
    }
    const auto result = SessionSteps::deleteLineAsking(context(), {mKind, mNumber, autoKey}, mTotals);
    // A failed delete reads the lines again too, so the rows shown follow the table. mTotals needs
    // no recompute: the step has already replaced it if the line was deleted.
    if (result != LineDeleteResult::Declined)
        reopenLines();
    return result;
}

bool SaleSession::transfer(const QString &today, const QString &time)
{
    // In normal mode this reads the stored document again, so the check below sees whether the
    // header still exists.
    refresh();
    if (!mHasHeader) {
        Messages::info(SaleTexts::noDocument());
        return false;
    }
    TransferRequest r{mKind, mNumber, today, time, english(), std::nullopt};
    TransferAnswer a = transferPartial(context(), r);
    // The first attempt carries no running number. If the series turns out to be new, the number
    // is asked for and the same request is sent once more; an unusable number ends the transfer
    // with the list as it was.
    if (a.outcome == TransferAnswer::NeedsFirstNumber) {
        r.firstRunning = askFirstNumber(a.proposal);
        if (!r.firstRunning)
            return false;
        a = transferPartial(context(), r);
    }
    const bool done = a.outcome == TransferAnswer::Transferred;
    if (done) {
        // The kind changes before openList() below, which opens the list of whatever mKind holds.
        mKind = transferredKind(mKind);
        Messages::info(transferDoneText(a.number, english()));
    } else if (a.outcome == TransferAnswer::Refused) {
        showAll(a.messages);
    } else {
        Messages::warning(transferFailedText());
    }
    // The list of the window's kind, on its newest number: the new
    // registration after a transfer.
    openList();
    return done;
}
