/*
 * Writes products, parties and documents straight into the tables for the stock report tests, and
 * offers checks for the rows and files the reports produce. SetUp() prepares the database and
 * calls the derived class's fill(), which uses the writers here. The document number decides where
 * a document goes: its kind digit sends header() and line() to the purchase or the sales tables,
 * so both agree for one number. The writers report a failed statement through exec(), and the file
 * checks read back what the export put in the CSV folder.
 */
#include "stocklines.h"

#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/codepage874.h"
#include "support/scriptedmessages.h"

#include <QDir>
#include <QFile>

namespace {

// Looks at the fifth character: A0003000012 has '3' there and is a purchase. Any other kind, 9
// included, counts as not a purchase and goes to the invoice tables. The number must have at least
// five characters, as at() does not check the index.
bool purchaseKind(const QString &invNo)
{
    const QChar kind = invNo.at(4);
    return kind == QLatin1Char('3') || kind == QLatin1Char('4');
}

} // namespace

void StockLinesTest::SetUp()
{
    DatabaseTest::SetUp();
    // A skip or fatal failure in the base SetUp() returns from that function alone, so it has to
    // be asked for here; otherwise fill() would run without a usable database.
    if (IsSkipped() || HasFatalFailure())
        return;
    // Set before fill(), so a derived class can rely on it or choose another language there.
    G.setLanguageFlag(QStringLiteral("0"));
    fill();
}

// A failed statement is recorded as a fatal failure, but the assertion leaves only this function.
// The caller goes on with its next line unless it checks HasFatalFailure().
void StockLinesTest::exec(const QString &sql, const SqlParams &params)
{
    ASSERT_TRUE(conn->exec(SqlText(sql), params)) << conn->lastError().toStdString();
}

QVariant StockLinesTest::scalar(const QString &sql, const SqlParams &params)
{
    return conn->scalar(SqlText(sql), params);
}

// "A", three zeros, the kind, then n padded to six digits: docNo(3, 12) is A0003000012. The kind
// has to be a single digit, since purchaseKind() reads just one character.
QString StockLinesTest::docNo(int kind, int n)
{
    return QStringLiteral("A%1%2%3")
        .arg(0, 3, 10, QLatin1Char('0'))
        .arg(kind)
        .arg(n, 6, 10, QLatin1Char('0'));
}

// The stock on the product row is fixed at 1000 whatever the lines add up to, so a report that
// took its quantity from here and not from the lines would stand out.
void StockLinesTest::product(const QString &proNo, const QString &name, double reorder,
                             const QString &cutStock)
{
    exec(QStringLiteral("insert into product (pro_no, pro_name, pro_rorder, cut_stock, pro_total) "
                        "values (:no, :name, :rorder, :cut, 1000)"),
         {{QStringLiteral("no"), proNo},
          {QStringLiteral("name"), name},
          {QStringLiteral("rorder"), reorder},
          {QStringLiteral("cut"), cutStock}});
}

// Customers and suppliers have the same columns, so one statement serves both. The table name is
// put into the text because a bound parameter cannot stand for an identifier.
void StockLinesTest::party(const QString &table, const QString &custNo, const QString &name,
                           const QString &grade)
{
    exec(QStringLiteral("insert into %1 (cust_no, cust_name, cust_group) values (:no, :name, :grade)")
             .arg(table),
         {{QStringLiteral("no"), custNo}, {QStringLiteral("name"), name}, {QStringLiteral("grade"), grade}});
}

void StockLinesTest::header(const Header &h)
{
    const QString table = purchaseKind(h.invNo) ? QStringLiteral("order0") : QStringLiteral("invoice");
    // :date fills both the document and due dates, and :after both the discounted amount and the
    // sum, so a test cannot set these pairs apart.
    exec(QStringLiteral(
             "insert into %1 (inv_no, of_no, inv_date, inv_time, due_date, cust_no, discount, "
             "after_discount, sum_total, fg_ok) values (:no, :of, :date, :time, :date, :cust, :disc, "
             ":after, :after, 1)")
             .arg(table),
         {{QStringLiteral("no"), h.invNo},
          {QStringLiteral("of"), h.office},
          {QStringLiteral("date"), h.date},
          {QStringLiteral("time"), h.time},
          {QStringLiteral("cust"), h.custNo},
          {QStringLiteral("disc"), h.discount},
          {QStringLiteral("after"), h.afterDiscount}});
}

void StockLinesTest::line(const Line &l)
{
    const QString table = purchaseKind(l.invNo) ? QStringLiteral("order1") : QStringLiteral("invoice1");
    // The amount is quantity times unit price, with the discount stored beside it but not taken
    // off: 3 at 10 gives 30. A null lot is bound as a null of text type and becomes NULL, while an
    // empty text stays an empty text; the reports are tested with both.
    exec(QStringLiteral(
             "insert into %1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price, discount, "
             "exp_date, pro_unit, price, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) values (:no, "
             ":pro, :name, :lot, :qty, :price, :disc, :exp, :unit, :amount, :sp, 2, 3, 4, 5)")
             .arg(table),
         {{QStringLiteral("no"), l.invNo},
          {QStringLiteral("pro"), l.proNo},
          {QStringLiteral("name"), l.name},
          {QStringLiteral("lot"), l.lot.isNull() ? QVariant(QMetaType(QMetaType::QString)) : l.lot},
          {QStringLiteral("qty"), l.qty},
          {QStringLiteral("price"), l.unitPrice},
          {QStringLiteral("disc"), l.discount},
          {QStringLiteral("exp"), l.expDate},
          {QStringLiteral("unit"), l.unit},
          {QStringLiteral("amount"), l.qty * l.unitPrice},
          {QStringLiteral("sp"), l.sprice}});
}

// The caller owns the connection. A failed open is recorded without stopping, so the returned
// object may be a closed connection, but it is not null.
std::unique_ptr<SqlConnection> StockLinesTest::secondDesk()
{
    auto c = std::make_unique<SqlConnection>();
    EXPECT_TRUE(c->openOdbc(db->connString())) << c->lastError().toStdString();
    return c;
}

// A missing file and an empty one give the same result, so a test that needs to tell them apart
// has to check for the file itself.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void StockLinesTest::expectCsv(const std::function<bool(bool)> &write, std::initializer_list<CsvCase> cases,
                               const QString &text)
{
    // The folder name is appended directly, so folder() has to end in a separator. mkpath() also
    // succeeds when the folder is already there.
    ASSERT_TRUE(QDir().mkpath(db->folder() + QStringLiteral("CSV")));
    for (const CsvCase &c : cases) {
        // New for each case, so last() below cannot return the message of the previous language.
        ScriptedMessages messages;
        ASSERT_TRUE(write(c.english)) << c.file;
        const QString path = db->folder() + QStringLiteral("CSV/") + QString::fromUtf8(c.file);
        EXPECT_EQ(messages.last(), QString::fromUtf8(c.message).arg(path)) << c.file;
        // A file that was not written reads as empty and fails here against the encoded text.
        EXPECT_EQ(fileBytes(path), *Cp874::encode(text)) << c.file;
    }
}

// Values that are NULL become empty texts but keep their blanks, so "P", "", "6.5" gives "P  6.5"
// with two blanks and the columns stay countable. The cursor is left behind the last row; a caller
// that reads on has to move it first.
QStringList rowTexts(DataSet &rows, std::initializer_list<const char *> columns)
{
    QStringList out;
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList values;
        for (const char *c : columns)
            values << rows.value(QLatin1String(c)).toString();
        out << values.join(QLatin1Char(' '));
    }
    return out;
}
