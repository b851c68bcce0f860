/*
 * Keeps the purchase window's current document in memory and moves it between browsing, adding and
 * editing. Activation has to come first, since the settings it reads fix the kind, and the kind
 * fixes the table and number head used by every count and lookup. Browsing steps turn a place into
 * a number and load header, lines, people and totals from it. Adding and editing only change the
 * session until a save writes the header, after which count and place are read again.
 */
#include "documents/instocksession.h"

#include "documents/documentkind.h"
#include "documents/documentnumber.h"
#include "documents/documentposition.h"
#include "documents/lotstock.h"
#include "documents/sessionsteps.h"
#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

#include <QRandomGenerator>

namespace {

// The purchase window names the missing party a supplier.
QString purchaseMessageText(DocMessage m)
{
    return m == DocMessage::CustomerMissing ? InstockTexts::supplierMissing() : docMessageText(m);
}

} // namespace

InstockSession::InstockSession(SqlConnection &db, const QString &providerNo)
    : mDb(db), mProviderNo(providerNo), mLines(std::make_unique<DataSet>(db))
{
}

// Defined here because the header only forward-declares DataSet, and destroying the unique_ptr
// needs the complete type.
InstockSession::~InstockSession() = default;

// With "1" a request of 3 gives 4 and 5 gives 6; with "0" both stay. A request of 4 stays 4 even
// with "0".
int InstockSession::resolveKind(int requested, const QString &haveVat)
{
    const bool vat = haveVat == QLatin1String("1");
    if ((haveVat != QLatin1String("0") && !vat) || (requested != 3 && requested != 5))
        return requested;
    return vat ? requested + 1 : requested;
}

DocumentContext InstockSession::context() const
{
    // Built anew on each call, so it carries the settings the last activate() read.
    return DocumentContext{mDb, mSettings, mProviderNo};
}

QString InstockSession::headerTable() const
{
    return QString::fromLatin1(documentKind(mKind).headerTable);
}

QString InstockSession::head() const
{
    return DocumentNumber::head(mSettings, mKind);
}

bool InstockSession::activate(int requestedKind)
{
    const auto settings = readSettingsRow(mDb, &mError);
    if (!settings)
        return false;
    mSettings = *settings;
    // The kind must be set before recount() and show(), which take their table and number head
    // from it.
    mKind = resolveKind(requestedKind, mSettings.HAVE_VAT);
    mMode = HeaderMode::Normal;
    const bool counted = recount();
    show(mCount - 1);
    enableEnds();
    return counted;
}

// On failure the former count stays and mError holds the reason.
bool InstockSession::recount()
{
    const auto n = DocumentPosition::count(mDb, headerTable(), head(), context().dialect());
    if (!n) {
        mError = mDb.lastError();
        return false;
    }
    mCount = *n;
    return true;
}

void InstockSession::enableEnds()
{
    const bool any = mCount > 0;
    // All four go on wherever the document stands; prior() and next() switch their own button off
    // once pressed at the end.
    mNavigation = {any, any, any, any};
}

// Leaves the number, place and lines alone; callers set those themselves.
void InstockSession::clearDocument()
{
    mHasHeader = false;
    mHeader = {};
    mParty = {};
    mStaffName.clear();
    mTotals = {};
}

void InstockSession::show(int position)
{
    // With 5 documents, 9 becomes 4 and -1 becomes 0. With none, the inner min gives -1 and the
    // outer max lifts it to 0, so the order of the two matters.
    mPosition = std::max(0, std::min(position, mCount - 1));
    const auto number =
        DocumentPosition::numberAt(mDb, headerTable(), head(), context().dialect(), mPosition);
    // A failed fetch leaves the document shown before.
    if (!number) {
        mError = mDb.lastError();
        Messages::error(mError);
        return;
    }
    loadNumber(*number);
}

// The lines are opened even without a header, so those of the former document never stay on view.
// Party, staff name and totals then stay empty.
void InstockSession::loadNumber(const QString &number)
{
    clearDocument();
    mNumber = number;
    if (!mNumber.isEmpty()) {
        if (const auto row = loadHeader(mDb, mKind, mNumber)) {
            mHeader = *row;
            mHasHeader = true;
        }
    }
    reloadLines();
    if (!mHasHeader)
        return;
    const SessionSteps::HeaderPeople people = SessionSteps::peopleOf(mDb, mKind, mHeader);
    mParty = people.party;
    mStaffName = people.staffName;
    // Comes after reloadLines() and the party, because it adds up the open lines with the party's
    // discount.
    recalcTotals(mParty.CUST_DISC.toPlainText());
}

void InstockSession::reloadLines()
{
    SessionSteps::openLines(*mLines, mKind, mNumber);
}

int InstockSession::lineCount()
{
    return mLines->isOpen() ? mLines->recordCount() : 0;
}

const DocumentTotals &InstockSession::recalcTotals(const QString &headerDiscount)
{
    // Both "abc" and "-5" end as 0, the first through value_or and the second through max.
    const Money discount = std::max(readNumberBox(headerDiscount).value_or(Money()), Money());
    mTotals =
        headerTotals(mKind, mSettings.TYPE_VAT, SessionSteps::lineFigures(*mLines), discount, std::nullopt);
    return mTotals;
}

// From place 1 this moves to 0 and leaves "<" enabled; the next press, at 0, disables it and reads
// the same document again.
void InstockSession::prior()
{
    if (mMode != HeaderMode::Normal)
        return;
    if (mPosition - 1 < 0) {
        mNavigation.prior = false;
    } else {
        mNavigation.prior = mNavigation.next = true;
        --mPosition;
    }
    mNavigation.first = mNavigation.last = mCount > 0;
    show(mPosition);
}

void InstockSession::next()
{
    if (mMode != HeaderMode::Normal)
        return;
    // At the last place nothing is read again, unlike prior() at the first.
    if (mPosition >= mCount - 1) {
        mNavigation.next = false;
        return;
    }
    mNavigation.next = mNavigation.prior = true;
    show(mPosition + 1);
}

void InstockSession::first()
{
    if (mMode != HeaderMode::Normal)
        return;
    show(0);
    mNavigation.last = mNavigation.next = true;
    mNavigation.prior = false;
}

void InstockSession::last()
{
    if (mMode != HeaderMode::Normal)
        return;
    show(mCount - 1);
    mNavigation.first = mNavigation.prior = true;
    mNavigation.next = false;
}

void InstockSession::refresh()
{
    if (mMode != HeaderMode::Normal)
        return;
    recount();
    show(mCount - 1);
    enableEnds();
}

// The final comparison matters because place and count come from separate queries: if the numbers
// shift in between, or the fetch fails, another document may be on view and the answer is false.
bool InstockSession::goTo(const QString &number)
{
    if (mMode != HeaderMode::Normal)
        return false;
    const auto place = DocumentPosition::placeOf(mDb, headerTable(), head(), context().dialect(), number);
    if (!place)
        return false;
    recount();
    show(*place);
    enableEnds();
    return mNumber == number;
}

// Nothing is written here. With 5 documents the new one takes place 5 and the count becomes 6,
// which cancel() takes back. The mode is not checked, so call it only while browsing.
void InstockSession::beginAdd(QRandomGenerator &random, const QString &today, const QString &staffName)
{
    mBeforePosition = mPosition;
    // A new header starts empty and zero: the billing and payment marks,
    // deposit and remark of the document shown before are that document's.
    clearDocument();
    mPosition = mCount;
    ++mCount;
    mHeader.values.insert(QStringLiteral("inv_date"), today);
    mHeader.values.insert(QStringLiteral("inv_type"), QString::number(mKind % 10));
    mHeader.values.insert(QStringLiteral("tax_rate"), defaultTaxRate(mKind));
    mHeader.values.insert(QStringLiteral("fg_ok"), 0);
    mStaffName = staffName;
    mMode = HeaderMode::Add;
    // A placeholder until the save issues the real number; it must be set before reloadLines(),
    // which opens the lines by it.
    mNumber = DocumentNumber::temporaryNumber(random);
    reloadLines();
}

bool InstockSession::beginEdit()
{
    if (!mHasHeader || mMode != HeaderMode::Normal)
        return false;
    mBeforePosition = mPosition;
    mMode = HeaderMode::Edit;
    return true;
}

// Reading the document again also drops a party or staff name picked during an edit.
void InstockSession::cancel()
{
    if (mMode == HeaderMode::Add) {
        mPosition = mBeforePosition;
        --mCount;
    }
    mMode = HeaderMode::Normal;
    show(mPosition);
    enableEnds();
}

InstockSession::SaveResult InstockSession::save(const HeaderBoxes &boxes, const QString &officeNo,
                                                const QString &time)
{
    if (mMode == HeaderMode::Normal)
        return SaveResult::Refused;
    const bool add = mMode == HeaderMode::Add;
    HeaderSaveRequest r;
    r.mode = add ? HeaderSaveRequest::Add : HeaderSaveRequest::Edit;
    r.kind = r.seriesKind = mKind;
    // For an edit this is the row the save compares with the stored one, so mHeader must stay as
    // loaded while the boxes change.
    r.loaded = mHeader;
    r.date = boxes.date;
    r.term = boxes.term;
    r.staffName = boxes.staffName;
    r.reference = boxes.reference;
    // The window has no remark box: an edit keeps the stored one.
    r.remark = add ? QString("") : mHeader.text(QStringLiteral("ret_date"));
    r.custNo = mParty.CUST_NO;
    // The discount box is the header's discount and the party's.
    r.headerDiscount = boxes.headerDiscount;
    // The raw text goes along in headerDiscount, while this parsed copy turns unreadable or
    // negative input into 0.
    r.custDisc = std::max(readNumberBox(boxes.headerDiscount).value_or(Money()), Money());
    r.earn = QStringLiteral("0");
    // A changed document keeps its office.
    r.officeNo = add ? officeNo : mHeader.text(QStringLiteral("of_no"));
    r.time = time;
    const HeaderSaveAnswer a = SessionSteps::saveHeaderAsking(context(), r, english(), purchaseMessageText);
    // The mode stays Add or Edit here, so the user can correct the boxes and save again.
    if (a.outcome != HeaderSaveAnswer::Saved)
        return a.outcome == HeaderSaveAnswer::Failed ? SaveResult::Failed : SaveResult::Refused;
    mMode = HeaderMode::Normal;
    // Replaces the count beginAdd() had raised by one, so nothing needs subtracting.
    recount();
    const auto place = DocumentPosition::placeOf(mDb, headerTable(), head(), context().dialect(), a.number);
    show(place.value_or(mCount - 1));
    enableEnds();
    return SaveResult::Saved;
}

bool InstockSession::deleteDocument()
{
    // During an add mNumber is only a placeholder, so deleting is limited to browsing with a
    // loaded header.
    if (mMode != HeaderMode::Normal || !mHasHeader)
        return false;
    if (!SessionSteps::deleteDocumentAsking(context(), mKind, mNumber))
        return false;
    recount();
    show(mCount - 1);
    enableEnds();
    return true;
}

InstockSession::LineDeleteResult InstockSession::deleteLine(qint64 autoKey)
{
    if (lineCount() == 0) {
        Messages::info(docMessageText(DocMessage::LineMissing));
        return LineDeleteResult::NotAsked;
    }
    // A purchase line whose lot has been sold from is refused before the
    // question; the delete checks it again under the lot's lock.
    if (documentKind(mKind).buysStock) {
        const int autoField = mLines->fieldIndex(QStringLiteral("auto"));
        for (int row = 0; row < mLines->recordCount(); ++row) {
            if (mLines->valueAt(row, autoField).toLongLong() != autoKey)
                continue;
            const QString proNo =
                mLines->valueAt(row, mLines->fieldIndex(QStringLiteral("pro_no"))).toString();
            const QString lot = mLines->valueAt(row, mLines->fieldIndex(QStringLiteral("attrib"))).toString();
            const Money qty =
                mLines->moneyAt(row, mLines->fieldIndex(QStringLiteral("pro_qty")), RoundingMode::HalfEven);
            const auto balance = LotStock::balance(mDb, proNo, lot);
            // A line of 10 with 7 left in its lot is refused, since 3 have gone; with 10 left it
            // passes. Without a product number or a readable balance, the decision is left to the
            // delete itself.
            if (!proNo.isEmpty() && balance && qty > *balance) {
                Messages::warning(docMessageText(DocMessage::PurchaseLotSold));
                return LineDeleteResult::NotAsked;
            }
        }
    }
    const auto result = SessionSteps::deleteLineAsking(context(), {mKind, mNumber, autoKey}, mTotals);
    // Even a failed delete reads the lines again; mTotals keeps its values until recalcTotals() is
    // called.
    if (result != LineDeleteResult::Declined)
        reloadLines();
    return result;
}

InstockToolbar instockToolbar(int state, int kind)
{
    // Starts from the browsing defaults, so leaving state 1 needs no code to switch buttons back,
    // and state 5 falls through to them unchanged.
    InstockToolbar b;
    switch (state) {
    case 1:
        b.addOn = b.editOn = b.deleteOn = b.exitOn = b.searchOn = b.printOn = false;
        b.discardOn = b.saveOn = b.partySearchOn = true;
        b.lineButtonsShown = b.navigationOn = false;
        break;
    case 4:
        b.printOn = kind == 5 || kind == 6;
        break;
    default:
        break;
    }
    return b;
}

namespace InstockTexts {

QString supplierMissing()
{
    return lang(QStringLiteral("ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ "), QStringLiteral("Sales incorrect..."));
}

} // namespace InstockTexts
