/*
 * Holds the dialogue around the engine's calls: each "Asking" function puts its questions, calls
 * the engine, shows the resulting messages and returns an outcome the session can act on. The
 * reading functions fetch the lines, party and staff of a document from the database. Nothing is
 * remembered between calls; the connection, the data set and the totals belong to the caller and
 * are passed in. lineFigures() depends on openLines() having filled the same data set before.
 */
#include "documents/sessionsteps.h"

#include "documents/documentdelete.h"
#include "documents/documentkind.h"
#include "documents/documentlines.h"
#include "documents/documentnumber.h"
#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

namespace SessionSteps {

QString modeWord(HeaderMode mode)
{
    switch (mode) {
    case HeaderMode::Add:
        return QStringLiteral("add");
    case HeaderMode::Edit:
        return QStringLiteral("edit");
    case HeaderMode::Normal:
        break;
    }
    // Normal leaves the switch by break, so this return also covers a value outside the enum.
    return QStringLiteral("normal");
}

void showAll(const DocMessages &messages, MessageText textOf)
{
    for (DocMessage m : messages)
        Messages::warning(textOf(m));
}

void openLines(DataSet &lines, int kind, const QString &number)
{
    // A table name cannot be a bound parameter, so it is put into the text from the fixed table of
    // kinds, while the document number is bound.
    const QString table = QString::fromLatin1(documentKind(kind).lineTable);
    lines.open(SqlText(QStringLiteral(" select * from %1 where inv_no = :pinv_no order by auto ").arg(table)),
               {{QStringLiteral("pinv_no"), number}});
}

std::vector<LineFigures> lineFigures(DataSet &lines)
{
    std::vector<LineFigures> out;
    // openLines() does not report a failed open, so this test is where it shows: the result is an
    // empty list and the totals are worked out without lines.
    if (!lines.isOpen())
        return out;
    const auto m = RoundingMode::HalfEven;
    const int count = lines.recordCount();
    // The column positions are looked up once, and the loop then reads by row index, without
    // stepping the data set through its records.
    const int qty = lines.fieldIndex(QStringLiteral("pro_qty"));
    const int price = lines.fieldIndex(QStringLiteral("unit_price"));
    const int discount = lines.fieldIndex(QStringLiteral("discount"));
    const int rate = lines.fieldIndex(QStringLiteral("tax_rate"));
    for (int row = 0; row < count; ++row)
        out.push_back({lines.moneyAt(row, qty, m), lines.moneyAt(row, price, m),
                       lines.moneyAt(row, discount, m), lines.moneyAt(row, rate, m)});
    return out;
}

HeaderPeople peopleOf(SqlConnection &db, int kind, const HeaderRow &header)
{
    HeaderPeople out;
    const QString custNo = header.text(QStringLiteral("cust_no"));
    // The kind alone decides which table the code is searched in. The same code may exist in both,
    // so reading a header with the wrong kind could bring up another party.
    const bool supplier = documentKind(kind).supplierParty;
    DataSet party(db);
    if (party.open(SqlText(QStringLiteral(" select * from %1 where cust_no = :pcust_no ")
                               .arg(supplier ? QStringLiteral("supply") : QStringLiteral("customer"))),
                   {{QStringLiteral("pcust_no"), custNo}}) &&
        !party.isEmpty()) {
        out.party = PickedParty::fromRecord(party.currentRecord(), supplier ? PickedParty::Source::Supplier
                                                                            : PickedParty::Source::Student);
        // The column is tested first because the select takes whatever columns the table has;
        // without it the address stays empty.
        if (party.fieldIndex(QStringLiteral("cust_email")) >= 0)
            out.partyEmail = party.text(QStringLiteral("cust_email"));
    } else {
        // Reached when the select fails or the party's row is gone. The code is kept so that a
        // later save of the header still carries it.
        out.party.CUST_NO = custNo;
    }
    // The term and discount are the document's own.
    out.party.CUST_CRE = header.text(QStringLiteral("cust_cre"));
    // Set after the party row was read, so these values replace the ones from the register. A
    // discount that does not convert becomes zero.
    out.party.CUST_DISC =
        Money::fromDouble(header.value(QStringLiteral("cust_disc")).toDouble(), RoundingMode::HalfEven)
            .value_or(Money());
    DataSet staff(db);
    // A failed select and an unknown code both leave the name empty, without a message.
    if (staff.open(SqlText(" select sale_name from sale where sale_no = :psale_no "),
                   {{QStringLiteral("psale_no"), header.text(QStringLiteral("sale_no"))}}) &&
        !staff.isEmpty())
        out.staffName = staff.text(QStringLiteral("sale_name"));
    return out;
}

std::optional<QString> askFirstNumber(const QString &proposal, bool english)
{
    const auto typed = Messages::input(SaleTexts::firstNumberTitle(english),
                                       SaleTexts::firstNumberPrompt(english), proposal);
    // Cancelling counts as accepting the proposal: with a proposal of "000001", cancel gives
    // "000001". The result is nullopt only when the check rejects the text.
    const QString text = typed.value_or(proposal);
    const DocMessages wrong = DocumentNumber::checkFirstNumber(text);
    if (wrong.empty())
        return text;
    showAll(wrong);
    return std::nullopt;
}

// The request is taken by value because the first running number is filled in between the two
// attempts.
HeaderSaveAnswer saveHeaderAsking(const DocumentContext &ctx, HeaderSaveRequest r, bool english,
                                  MessageText textOf)
{
    HeaderSaveAnswer a = saveHeader(ctx, r);
    if (a.outcome == HeaderSaveAnswer::NeedsFirstNumber) {
        r.firstRunning = askFirstNumber(a.proposal, english);
        // The user has already seen why the number was rejected; this adds that the numbering
        // failed. No second save is tried.
        if (!r.firstRunning) {
            Messages::warning(docMessageText(DocMessage::NumberingFailed));
            a.outcome = HeaderSaveAnswer::Refused;
            return a;
        }
        a = saveHeader(ctx, r);
    }
    if (a.outcome != HeaderSaveAnswer::Saved) {
        showAll(a.messages, textOf);
        // Folds the other outcomes, including a repeated NeedsFirstNumber, into Refused, so
        // callers have to tell apart only Saved, Refused and Failed.
        if (a.outcome != HeaderSaveAnswer::Failed)
            a.outcome = HeaderSaveAnswer::Refused;
    }
    return a;
}

bool deleteDocumentAsking(const DocumentContext &ctx, int kind, const QString &number)
{
    if (!Messages::ask(SaleTexts::deleteQuestion()))
        return false;
    // Counted in the database after the first question rather than taken from the lines on screen.
    // No value means the count itself failed, which must not be read as zero lines.
    const auto lines = DocumentLines::count(ctx.db, kind, number);
    if (!lines) {
        Messages::warning(docMessageText(DocMessage::Lock));
        return false;
    }
    if (*lines > 0) {
        Messages::warning(docMessageText(DocMessage::HasLines));
        return false;
    }
    // Declining still returns false when the rebuild succeeds, since no document was deleted.
    if (!Messages::ask(SaleTexts::deleteConfirm())) {
        // The counter row is rebuilt from the stored numbers whatever the answer.
        if (!rebuildCounters(ctx))
            Messages::warning(docMessageText(DocMessage::RebuildFailed));
        return false;
    }
    const DocumentDeleteAnswer a = deleteDocument(ctx, kind, number);
    if (a.outcome != DocumentDeleteAnswer::Deleted) {
        showAll(a.messages);
        return false;
    }
    return true;
}

LineDeleteResult deleteLineAsking(const DocumentContext &ctx, const LineDeleteRequest &request,
                                  DocumentTotals &totals)
{
    if (!Messages::ask(SaleTexts::lineDeleteQuestion()))
        return LineDeleteResult::Declined;
    const LineDeleteAnswer a = deleteLine(ctx, request);
    if (a.outcome != LineDeleteAnswer::Deleted) {
        // A failure without messages of its own gets a general one, so the user is never left
        // without an answer.
        showAll(a.messages.empty() ? DocMessages{DocMessage::DeleteFailed} : a.messages);
        return LineDeleteResult::Failed;
    }
    Messages::info(docMessageText(DocMessage::LineDeleted));
    // The caller's totals are replaced only here; after a decline or a failure they keep their old
    // figures.
    totals = a.totals;
    return LineDeleteResult::Deleted;
}

} // namespace SessionSteps

namespace SaleTexts {

QString deleteQuestion()
{
    return QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ");
}

QString deleteConfirm()
{
    return QStringLiteral("ยืนยันการลบใบสำคัญ .. ");
}

QString lineDeleteQuestion()
{
    // The language comes from lang() here, while the first-number texts below take it from the
    // caller's flag.
    return lang(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Confirm Delete ?"));
}

QString firstNumberTitle(bool english)
{
    return english ? QStringLiteral("Set Number of The first Bill") : QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก");
}

QString firstNumberPrompt(bool english)
{
    return english ? QStringLiteral("Numeric 6 Digit Etc 001007  Default value = 000001")
                   : QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001");
}

QString noDocument()
{
    return QStringLiteral("ไม่มีรายการ....");
}

} // namespace SaleTexts
