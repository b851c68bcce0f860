/*
 * Holds the state of an order-import window: the browsed purchase orders, the one shown, the
 * chosen supplier and the current mode. activate must succeed first, since it loads the settings
 * and the kind on which the list filter and saving depend. Moves, jumps and refreshes work only in
 * Normal mode and end in loadCurrent, which rebuilds the shown order's details. beginImport
 * switches to Add mode, where save hands the order and the boxes to OrderImport::save; a
 * successful save or cancel returns to Normal. Failed list and header reads leave their text in
 * mError.
 */
#include "documents/orderimportsession.h"

#include "documents/documentbrowse.h"
#include "documents/documentnumber.h"
#include "documents/partylookup.h"
#include "documents/salesession.h"
#include "platform/messages.h"

#include <QRandomGenerator>

namespace {

void showAll(const DocMessages &messages)
{
    for (DocMessage m : messages)
        Messages::warning(docMessageText(m));
}

// The head handed to kindFilter, by which the list shows only the orders that belong to the
// session's kind.
QString sourceHead(int kind)
{
    return kind == 4 ? QStringLiteral("TORD6") : QStringLiteral("TORD5");
}

} // namespace

OrderImportSession::OrderImportSession(SqlConnection &file)
    : mDb(file), mList(file), mSearch(file), mPartyList(file), mLines(file)
{
}

DocumentContext OrderImportSession::context() const
{
    // The file is SQLite whatever the business database is.
    return {mDb, mSettings, QString::number(SqlDialect::Sqlite)};
}

OrderImportSession::Activation OrderImportSession::activate(int requestedKind, const QString &branchNo)
{
    // The branch number is only a way to the office's of_id, by which the settings row is read.
    DataSet office(mDb);
    if (!office.open(SqlText(" select of_id from tarnsys ") << " where of_no = :pof_no ",
                     {{QStringLiteral("pof_no"), branchNo}})) {
        mError = office.lastError();
        return Activation::Failed;
    }
    if (office.isEmpty())
        return Activation::NoOffice;
    const auto row = readSettingsRow(mDb, &mError, office.value(QStringLiteral("of_id")).toInt());
    if (!row)
        return Activation::Failed;
    mSettings = *row;
    // An office number that is not numeric is treated like a missing office. officeMessage
    // converts the same text later without checking it.
    bool isNumber = false;
    mSettings.OF_NO.trimmed().toInt(&isNumber);
    if (!isNumber)
        return Activation::NoOffice;
    // A request for 4 is turned into 3 first, so the outcome rests on resolveKind and the HAVE_VAT
    // setting and not on the request. Whatever comes back other than 4 becomes 3, the only other
    // kind this session handles.
    mKind = SaleSession::resolveKind(requestedKind == 4 ? 3 : requestedKind, mSettings.HAVE_VAT);
    if (mKind != 4)
        mKind = 3;
    mMode = Mode::Normal;
    return openList() ? Activation::Ready : Activation::Failed;
}

QString OrderImportSession::officeMessage() const
{
    // Office 1 is the head office, so branches count from office 2: office 3 is shown as branch 2.
    const int office = mSettings.OF_NO.trimmed().toInt();
    if (office == 1)
        return QStringLiteral("        สำนักงานใหญ่...        ");
    return QStringLiteral("        สาขาที่  ") + QString::number(office - 1) + QStringLiteral("        ");
}

QString OrderImportSession::noOfficeMessage()
{
    return QStringLiteral("สาขาไม่ถูกต้อง  ปิดโปรแกรมนี้ทันทีแล้วแก้ไขสำนักงานให้ถูกต้องก่อน ค่าสำนักงานคือ 1-5 "
                          "เท่านั้น...");
}

QString OrderImportSession::caption() const
{
    return (mKind == 4 ? QStringLiteral("  นำเข้าโดยใช้ข้อมูลจากใบสั่งซื้อ โดยภาษีมูลค่าเพิ่ม.. ")
                       : QStringLiteral("  นำเข้าโดยใช้ข้อมูลจากใบสั่งซื้อ โดยภาษีเหมาจ่าย.. ")) +
           mSettings.OF_NAME + QLatin1Char('.');
}

// The kind's purchase orders: number, date and supplier name, in the order
// of `column` and then number.
KeyedQuery OrderImportSession::orderQuery(const QString &column) const
{
    // inv_no always ends the sort order, which gives orders with the same date or name a fixed
    // sequence. Sorting by cust_name gives cust_name, inv_no; sorting by inv_no itself must not
    // list the column twice.
    KeyedQuery query;
    query.table = QStringLiteral("tmpord");
    query.columns = {QStringLiteral("inv_no"), QStringLiteral("inv_date"), QStringLiteral("cust_name")};
    query.order = {QStringLiteral("inv_no")};
    if (column != query.order.front())
        query.order.prepend(column);
    query.dialect = SqlDialect(SqlDialect::Sqlite);
    query.filter = kindFilter(query.dialect, sourceHead(mKind), query.filterParams);
    return query;
}

bool OrderImportSession::openList()
{
    if (!mList.open(orderQuery(QStringLiteral("inv_no")))) {
        mError = mList.lastError();
        return false;
    }
    // Starts on the order with the highest number. loadCurrent runs for an empty list too, so that
    // details shown before are cleared.
    if (mList.hasRecord())
        mList.last();
    loadCurrent();
    return true;
}

// One function serves every navigation step, which is passed in as a member function of the list.
// Outside Normal mode the list is not touched, so the order being imported cannot change
// underneath the user.
bool OrderImportSession::move(bool (KeyedDataSet::*step)())
{
    if (mMode != Mode::Normal || !(mList.*step)())
        return false;
    loadCurrent();
    return true;
}

bool OrderImportSession::goTo(const QString &number)
{
    if (mMode != Mode::Normal || !mList.locate(QStringLiteral("inv_no"), number))
        return false;
    loadCurrent();
    return true;
}

bool OrderImportSession::refresh()
{
    if (mMode != Mode::Normal)
        return false;
    // The details are reloaded even when the refresh fails, so that they follow whatever record
    // the list then holds.
    const bool ok = mList.refresh();
    loadCurrent();
    return ok;
}

void OrderImportSession::loadCurrent()
{
    // Everything is cleared before any read, because the early returns below would otherwise leave
    // the previous order's supplier or staff beside the new number.
    mHasHeader = false;
    mHeader = {};
    mParty = {};
    mStaffNo.clear();
    mStaffName.clear();
    mOrderNo = mList.hasRecord() ? mList.text(QStringLiteral("inv_no")) : QString();
    // Also replaces the temporary number set by beginImport, which is how cancel gets rid of it.
    mNumber = mOrderNo;
    // Opened before the test for an empty number, so the lines of the order shown before do not
    // stay on display when the list has no record.
    mLines.open(SqlText(" select * from tmpord1 ") << " where inv_no = :m_inv_no "
                                                   << " order by auto ",
                {{QStringLiteral("m_inv_no"), mOrderNo}});
    if (mOrderNo.isEmpty())
        return;
    // Every column of the order's header, the names and the staff among them.
    DataSet header(mDb);
    if (!header.open(SqlText(" select * from tmpord ") << " where inv_no =:p_inv_no ",
                     {{QStringLiteral("p_inv_no"), mOrderNo}})) {
        mError = header.lastError();
        return;
    }
    if (header.isEmpty())
        return;
    // Names are stored in lower case so that the lookups below work whatever case the driver
    // reports.
    const QSqlRecord row = header.currentRecord();
    for (int i = 0; i < row.count(); ++i)
        mHeader.values.insert(row.fieldName(i).toLower(), row.value(i));
    mHasHeader = true;
    mStaffNo = mHeader.text(QStringLiteral("sale_no"));
    mStaffName = mHeader.text(QStringLiteral("sale_name"));
    // If the supplier cannot be read or no longer exists, the party stays blank except for the
    // term and discount taken from the order.
    const auto read = PartyLookup::byCode(mDb, 3, mHeader.text(QStringLiteral("cust_no")));
    if (read.party)
        mParty = *read.party;
    // The order keeps its own term and discount for the supplier.
    mParty.CUST_CRE = mHeader.text(QStringLiteral("cust_cre"));
    mParty.CUST_DISC_TEXT = mHeader.text(QStringLiteral("cust_disc"));
}

QStringList OrderImportSession::staffNames()
{
    QStringList names;
    DataSet staff(mDb);
    if (staff.open(SqlText("select  sale_no , sale_name from sale")))
        for (; !staff.eof(); staff.next())
            names << staff.text(QStringLiteral("sale_name"));
    return names;
}

// The number is only a placeholder on display, TEMP followed by 0 to 999998 without padding. The
// real one is issued while saving.
bool OrderImportSession::beginImport(QRandomGenerator &random)
{
    if (mMode != Mode::Normal)
        return false;
    mMode = Mode::Add;
    mNumber = QStringLiteral("TEMP") + QString::number(random.bounded(999999));
    return true;
}

bool OrderImportSession::openPartyList()
{
    if (!mPartyList.open(PartyLookup::searchListQuery(3, SqlDialect(SqlDialect::Sqlite)))) {
        mError = mPartyList.lastError();
        return false;
    }
    return true;
}

// Needs openPartyList first; a closed list answers like a text that was not found. On success the
// list stands on the supplier and the text of the searched column is returned.
std::optional<QString> OrderImportSession::locateParty(const QString &text, bool byName)
{
    if (!mPartyList.isOpen() || !PartyLookup::locateInList(mPartyList, byName, text))
        return std::nullopt;
    return mPartyList.text(byName ? QStringLiteral("cust_name") : QStringLiteral("cust_no"));
}

bool OrderImportSession::takeSupplier(const QString &text, bool byName)
{
    const auto read = byName ? PartyLookup::byName(mDb, SqlDialect(SqlDialect::Sqlite), 3, text)
                             : PartyLookup::byCode(mDb, 3, text.trimmed());
    // A failed read keeps the supplier chosen so far, whereas an unknown one clears it. The
    // cleared party has no code, and OrderImport::save refuses that until another supplier is
    // taken.
    if (read.failed) {
        Messages::warning(PartyLookup::readFailedMessage(read));
        return false;
    }
    if (!read.party) {
        mParty = {};
        Messages::warning(PartyLookup::notFoundMessage());
        return false;
    }
    mParty = *read.party;
    // Runs after the party is replaced, since it adjusts the new supplier's discount for the
    // purchase window and the session's kind.
    PartyLookup::applyDiscountRule(mParty, PartyLookup::Window::Purchase, mKind);
    return true;
}

namespace {

QString searchColumn(OrderImportSession::SearchField field)
{
    switch (field) {
    case OrderImportSession::SearchField::Date:
        return QStringLiteral("inv_date");
    case OrderImportSession::SearchField::Name:
        return QStringLiteral("cust_name");
    case OrderImportSession::SearchField::Number:
        break;
    }
    return QStringLiteral("inv_no");
}

} // namespace

QString OrderImportSession::searchCaption(SearchField field)
{
    switch (field) {
    case SearchField::Date:
        return QStringLiteral("ค้นหาวันที่ใบสำคัญ");
    case SearchField::Name:
        return QStringLiteral("ค้นหาชื่อลูกค้า");
    case SearchField::Number:
        break;
    }
    return QStringLiteral("ค้นหาเลขใบสำคัญ");
}

bool OrderImportSession::openSearch(SearchField field)
{
    // Remembered because locateSearch has to look in the same column by which this list is sorted.
    mSearchField = field;
    if (!mSearch.open(orderQuery(searchColumn(field)))) {
        mError = mSearch.lastError();
        return false;
    }
    return true;
}

std::optional<QString> OrderImportSession::locateSearch(const QString &text)
{
    const QString column = searchColumn(mSearchField);
    // A partial key is enough, so the list can follow the text while it is still being typed.
    if (!mSearch.isOpen() || !mSearch.locate(column, text, KeyedDataSet::PartialKey))
        return std::nullopt;
    return mSearch.text(column);
}

bool OrderImportSession::takeSearched()
{
    // The number is read before the search list closes, and goTo then moves the main list to it.
    // The search closes even when nothing was found, so another search needs openSearch again.
    const bool found = mSearch.hasRecord() && goTo(mSearch.text(QStringLiteral("inv_no")));
    mSearch.close();
    return found;
}

void OrderImportSession::cancel()
{
    // The mode and the details go back together; loadCurrent drops a supplier taken during the
    // import and restores the order's own.
    mMode = Mode::Normal;
    loadCurrent();
}

OrderImportSession::SaveResult OrderImportSession::save(const Boxes &boxes, const QString &time)
{
    if (mMode != Mode::Add)
        return SaveResult::Refused;
    OrderImport::SaveRequest r;
    r.kind = mKind;
    r.orderNo = mOrderNo;
    r.date = boxes.date;
    r.term = boxes.term;
    r.staffName = boxes.staffName;
    r.reference = boxes.reference;
    r.headerDiscount = boxes.headerDiscount;
    r.time = time;
    // The supplier comes from the party last taken, not from the boxes, so text typed there
    // without takeSupplier is not saved.
    r.custNo = mParty.CUST_NO;
    r.custName = mParty.CUST_NAME;
    r.custCard = mParty.CUST_CARD;
    r.custBirth = mParty.CUST_BIRTH;
    auto answer = OrderImport::save(context(), r);
    // The first call has written nothing at this point. Closing the prompt accepts the proposal,
    // and the second call runs the whole save again with the number; a wrong number ends here with
    // the session still in Add mode.
    if (answer.outcome == OrderImport::SaveAnswer::NeedsFirstNumber) {
        const auto typed = Messages::input(SaleTexts::firstNumberTitle(false),
                                           SaleTexts::firstNumberPrompt(false), answer.proposal);
        const QString text = typed.value_or(answer.proposal);
        const DocMessages wrong = DocumentNumber::checkFirstNumber(text);
        if (!wrong.empty()) {
            showAll(wrong);
            return SaveResult::Refused;
        }
        r.firstRunning = text;
        answer = OrderImport::save(context(), r);
    }
    // The list is empty after a successful save, so this shows something only when the import was
    // refused or failed.
    showAll(answer.messages);
    switch (answer.outcome) {
    case OrderImport::SaveAnswer::Saved:
        break;
    case OrderImport::SaveAnswer::Failed:
        return SaveResult::Failed;
    // Covers a refusal and also a second request for a first number, which is not asked again. The
    // mode stays Add, so the user can correct the boxes and save once more.
    default:
        return SaveResult::Refused;
    }
    mSaved = answer.totals;
    mSavedNumber = answer.number;
    Messages::info(OrderImport::completionText(mKind, answer.number));
    mMode = Mode::Normal;
    // Reopening moves to the last order of the list, not back to the one just imported, and resets
    // the temporary number.
    openList();
    return SaveResult::Saved;
}
