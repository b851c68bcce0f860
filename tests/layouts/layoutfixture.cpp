/*
 * Builds the data a layout test needs, prepares a layout from it and searches the result for
 * texts. SetUp() fills the settings row, sale() stores a document and returns its number, and
 * request() wraps that number with a fixed customer for the layout to print. prepare() is the
 * common step behind printStep() and printAs(), both of which leave the layout's totals in the
 * fixture. Settings and stored documents stay in place between calls, so a test with several cases
 * clears or overwrites them itself.
 */
#include "layoutfixture.h"

#include "documents/documentkind.h"
#include "layouts/documentlayout.h"
#include "layouts/layoutfactory.h"
#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

// The base class goes first because the settings are written through its connection. Without one
// there is nothing to write to, so the office row is left alone.
void LayoutTest::SetUp()
{
    DocumentTest::SetUp();
    if (!conn)
        return;
    setSettings("OF_NAME = 'สถาบันกวดวิชา', OF_ADD1 = '12 ถนนสุขุมวิท', OF_TEL = '02-123-4567', "
                "OF_TAXID = '0105551234567', LINE1 = '1', LINE4 = '1', HIDE_DATE = '1', HIDE_POINT = '1', "
                "PRN_TOP = 0, PRN_LEFT = 0, LANGQUE = '0', TYPE_VAT = '0', HAVE_VAT = '1'");
}

// Works in the order header, lines, discount, since each line needs the number the header save
// returns. The checks are EXPECT, because gtest's ASSERT cannot be used in a function that returns
// a value; after a failure the remaining steps still run.
QString LayoutTest::sale(int kind, const std::vector<Line> &lines, const QString &headerDiscount)
{
    HeaderSaveRequest h = newHeader(kind);
    h.headerDiscount = headerDiscount;
    const auto saved = saveHeader(context(), h);
    EXPECT_EQ(saved.outcome, HeaderSaveAnswer::Saved);
    const QString lineTable = QString::fromLatin1(documentKind(kind).lineTable);
    for (const Line &l : lines) {
        LineWriteRequest r = saleLine(kind, saved.number, l.qty, QStringLiteral("P2"), QString());
        r.unitPrice = l.price;
        EXPECT_EQ(writeLines(context(), {r}).outcome, LineWriteAnswer::Saved);
        if (l.attrib.isEmpty() && l.attrib2.isEmpty())
            continue;
        // The attributes go straight into the stored line. lastLineAuto() has to be asked before
        // the next line is written, or the update would hit the wrong row.
        const SqlText attribs(
            QStringLiteral("update %1 set attrib = :a, attrib2 = :b where auto = :k").arg(lineTable));
        EXPECT_TRUE(conn->exec(attribs, {{QStringLiteral("a"), l.attrib},
                                         {QStringLiteral("b"), l.attrib2},
                                         {QStringLiteral("k"), lastLineAuto(lineTable, saved.number)}}))
            << conn->lastError().toStdString();
    }
    // The discount enters the SQL without quotes, so it must be a plain number such as 10 or 0; an
    // empty string would break the statement.
    run(QStringLiteral("update %1 set discount = %2 where inv_no = '%3'")
            .arg(QString::fromLatin1(documentKind(kind).headerTable), headerDiscount, saved.number));
    return saved.number;
}

// Also empties order0 and order1, so a test that uses the purchase set up by the fixture must not
// call this first.
void LayoutTest::clearSales()
{
    run("delete from invoice1");
    run("delete from invoice");
    run("delete from order1");
    run("delete from order0");
    for (const char *table : {"tmpord1", "tmpord", "quotation1", "quotation"})
        run(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    QStringList counters;
    for (const char *c : {"srv", "ord", "quo", "inv", "quo2", "book"})
        counters << QStringLiteral("que_%1_n = '', que_%1_v = ''").arg(QLatin1String(c));
    run("update que set " + counters.join(", "));
}

// Columns that are not named keep their value, so an earlier change lasts for the rest of the
// test. Text values need their own quotes.
void LayoutTest::setSettings(const QString &assignments)
{
    run(QStringLiteral("update tarnsys set %1 where OF_ID = 1").arg(assignments));
}

DocumentPrintRequest LayoutTest::request(const QString &no, int kind, int type)
{
    DocumentPrintRequest r;
    r.docNo = no;
    r.docKind = kind;
    r.docType = type;
    r.customer.CUST_NAME = QStringLiteral("นักเรียน หนึ่ง");
    r.customer.CUST_ATTN = QStringLiteral("สำนักงานใหญ่");
    r.customer.CUST_CARD = QStringLiteral("1234567890123");
    r.customer.CUST_ADD1 = QStringLiteral("99 ถนนพระราม 4");
    r.customer.CUST_ZIP = QStringLiteral("10500");
    r.points = 1250;
    // The request borrows the connection and must not outlive the fixture.
    r.connection = conn.get();
    return r;
}

PreparedReport LayoutTest::prepare(DocumentLayout &layout)
{
    PreparedReport pages = layout.preparePages();
    EXPECT_TRUE(layout.lastError().isEmpty()) << layout.lastError().toStdString();
    return pages;
}

void LayoutTest::expectPrinted(const PreparedReport &r, const std::vector<const char *> &texts, int page)
{
    for (const char *t : texts)
        EXPECT_TRUE(printed(r, QString::fromUtf8(t), page)) << t << "\n"
                                                            << r.texts(page).join('|').toStdString();
}

// A report without pages passes, so pair this with a check that something was printed.
void LayoutTest::expectAbsent(const PreparedReport &r, const std::vector<const char *> &texts)
{
    for (const char *t : texts)
        for (int page = 0; page < r.pageCount(); ++page)
            EXPECT_FALSE(printed(r, QString::fromUtf8(t), page)) << t << " on page " << page + 1;
}

PreparedReport LayoutTest::printStep(LayoutId id, const QString &no, int kind, int type)
{
    LayoutStep step;
    step.layout = id;
    step.docKind = kind;
    step.docType = type;
    std::unique_ptr<Report> layout = createLayout(step, request(no, kind, type));
    // The cast gives null both for an empty factory result and for a report of another type; then
    // the totals of the previous print remain.
    auto *document = dynamic_cast<DocumentLayout *>(layout.get());
    if (!document) {
        ADD_FAILURE() << "no layout " << layoutClassName(id).toStdString();
        return {};
    }
    PreparedReport pages = prepare(*document);
    totals = document->totals();
    return pages;
}
