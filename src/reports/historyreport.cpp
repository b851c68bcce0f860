/*
 * Turns a Config and a Request into one SQL listing, then adds up its rows or writes them to a CSV
 * file. select() is the centre: open() runs it with every column for the window and the printed
 * lists, and exportCsv() runs it again with the CSV columns only. totals() works on rows that
 * open() has already fetched and finds its figures by field name, so the aliases in a Config and
 * the names in its totals rule must agree. The rest is shared column lists, texts and search
 * settings from which the individual histories are put together.
 */
#include "reports/historyreport.h"

#include "core/csvexport.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqldialect.h"

#include <QSet>

namespace History {

namespace {

struct Tables
{
    const char *line, *header, *party;
};

// Attendance leaves the switch and takes the return at the end, so a new Side without a case of
// its own would read the quotation tables too.
Tables tablesOf(Side side)
{
    switch (side) {
    case Side::Purchase:
        return {"order1", "order0", "supply"};
    case Side::Sale:
        return {"invoice1", "invoice", "customer"};
    case Side::Attendance:
        break;
    }
    return {"quotation1", "quotation", "customer"};
}

// The name goes straight into the SQL text, so it must come from the fixed names here; values from
// the user travel as parameters.
QString tableName(Table table, Side side)
{
    const Tables t = tablesOf(side);
    switch (table) {
    case Table::Product:
        return QStringLiteral("product");
    case Table::Line:
        return QLatin1String(t.line);
    case Table::Header:
        return QLatin1String(t.header);
    case Table::Party:
        break;
    }
    return QLatin1String(t.party);
}

// Serves both the select list and the order by clause, so a column sorts by the same value it
// shows. For a purchase, attrib becomes coalesce(order1.attrib, '') and price stays order1.price.
QString expression(const Column &c, Side side)
{
    const QString e = tableName(c.table, side) + QLatin1Char('.') + QLatin1String(c.column);
    if (c.table == Table::Line && qstrcmp(c.column, "attrib") == 0)
        return QStringLiteral("coalesce(%1, '')").arg(e);
    return e;
}

// The kind digit of the documents listed, or -1 for no test.
int kindDigit(const Config &config, const Request &request)
{
    // The early returns come before the digit is chosen, because -1 makes select() leave the kind
    // test out altogether. With ByVat and HAVE_VAT "1" a purchase gives 4 and a sale 2; with "0"
    // they give 3 and 1.
    if (config.kinds == KindRule::None || request.side == Side::Attendance)
        return -1;
    if (config.kinds == KindRule::SalesOnly && request.side == Side::Purchase)
        return -1;
    const bool vat = request.haveVat == QLatin1String("1");
    if (!vat && request.haveVat != QLatin1String("0"))
        return -1;
    if (request.side == Side::Purchase)
        return vat ? 4 : 3;
    return vat ? 2 : 1;
}

// A double of the listing as an amount, four decimals.
Money amountAt(DataSet &rows, int row, int column)
{
    // Half-even rounding sends a tie to the even neighbour, so ties do not push a long sum
    // steadily upward.
    return rows.moneyAt(row, column, RoundingMode::HalfEven);
}

} // namespace

// Fills params while it builds the text, so the two belong together and must go to the same open
// call. With csvOnly only the select list shrinks; the joins, tests and order stay the same, which
// keeps the CSV rows in step with the listing.
SqlText select(const Config &config, const Request &request, SqlParams &params, bool csvOnly)
{
    const Side side = request.side;
    const QString line = tableName(Table::Line, side);
    const QString header = tableName(Table::Header, side);
    const QString party = tableName(Table::Party, side);

    QStringList list;
    for (const Column &c : config.columns) {
        if (csvOnly && !c.inCsv)
            continue;
        // The alias is quoted so that its letter case is kept, as in REF_ORDER or m_Price.
        list << QStringLiteral("%1 as \"%2\"").arg(expression(c, side), QLatin1String(c.field));
    }
    SqlText sql(QStringLiteral("select ") + list.join(QStringLiteral(", ")));
    // These are inner joins: a line whose product, header or counterparty is missing from its
    // table does not appear and is not totalled. The where clause is always there, so each later
    // condition can simply start with "and".
    sql << QStringLiteral("from product, %1, %2, %3").arg(line, header, party)
        << QStringLiteral(
               "where product.pro_no = %1.pro_no and %1.inv_no = %2.inv_no and %3.cust_no = %2.cust_no")
               .arg(line, header, party);

    const SqlDialect dialect = SqlDialect::fromProvider(request.providerNo, SqlDialect::ReservedForm::Concat);
    // An empty condition means no restriction; skipping it avoids a dangling "and" in the
    // statement.
    const auto add = [&](const QString &condition) {
        if (!condition.isEmpty())
            sql << QStringLiteral("and ") + condition;
    };
    add(dialect.periodCondition(header + QStringLiteral(".inv_date"), request.from, request.to, params));
    add(dialect.officeCondition(header + QStringLiteral(".of_no"), request.office, params));
    const int digit = kindDigit(config, request);
    if (digit >= 0)
        add(dialect.kindTest(header + QStringLiteral(".inv_no"), digit));
    // "All" applies no test, so rows whose subject is NULL stay.
    if (request.oneSubject) {
        // The subject is bound as a parameter, so quotes in a name cannot break the statement. An
        // empty subject still adds the test; only oneSubject turns it off.
        params.set(QStringLiteral("mSubject"), request.subject.trimmed());
        add(QStringLiteral("%1.%2 = :mSubject")
                .arg(tableName(config.subjectTable, side), QLatin1String(config.subjectColumn)));
    }

    QString order;
    // An index outside the sort choices is not an error: the listing then follows auto alone. With
    // lineOrders() and a purchase, index 1 gives "order by order1.pro_qty, order1.auto".
    if (request.order >= 0 && request.order < int(config.orders.size()))
        order = expression(config.orders[size_t(request.order)], side) + QStringLiteral(", ");
    sql << QStringLiteral("order by %1%2.auto").arg(order, line);
    return sql;
}

bool open(DataSet &rows, const Config &config, const Request &request)
{
    SqlParams params;
    const SqlText sql = select(config, request, params);
    return rows.open(sql, params);
}

Totals totals(DataSet &rows, const Config &config, const Request &request)
{
    Totals t;
    // Fields are looked up once, before the walk. A negative index means the listing lacks that
    // field, and its total then stays as it started instead of failing the run.
    const int qty = rows.fieldIndex(QStringLiteral("pro_qty"));
    const int amount = rows.fieldIndex(QLatin1String(config.totals.amountField));
    const int tax = rows.fieldIndex(QStringLiteral("tax"));
    const int document = rows.fieldIndex(QStringLiteral("inv_no_1"));
    const int discount = rows.fieldIndex(QLatin1String(config.totals.discountField));
    const bool vat = request.haveVat == QLatin1String("1");

    QSet<QString> documents;
    t.rows = rows.recordCount();
    for (int r = 0; r < t.rows; ++r) {
        if (qty >= 0)
            t.qty += amountAt(rows, r, qty);
        if (amount >= 0) {
            // Rounding each line first can change the sum: two lines of 1.004 add up to 2.00 when
            // rounded to cents and to 2.008 when not. The rule of each Config decides which
            // applies.
            const Money a = amountAt(rows, r, amount);
            t.amount += config.totals.amountToCents ? a.roundedToCents() : a;
        }
        if (vat && tax >= 0) {
            const Money x = amountAt(rows, r, tax);
            t.tax += config.totals.taxToCents ? x.roundedToCents() : x;
        }
        // The join repeats the header discount on every line, so it is added only when a document
        // number is first met. A document with three lines and a discount of 50 adds 50, not 150.
        if (document >= 0 && discount >= 0) {
            const QString number = rows.valueAt(r, document).toString();
            if (!documents.contains(number)) {
                documents.insert(number);
                t.discount += amountAt(rows, r, discount);
            }
        }
    }
    // With amount 100, tax 7 and discount 10 the net is 97, or 107 when the rule leaves the
    // discount out. The discount total is filled in either way.
    t.net = t.amount + t.tax;
    if (config.totals.netLessDiscount)
        t.net -= t.discount;
    return t;
}

QString periodLine(const Request &request)
{
    if (request.english)
        return QStringLiteral(" Begin Date ") + request.from + QStringLiteral("  End Date ") + request.to;
    return QStringLiteral(" ระหว่างวันที่ ") + request.from + QStringLiteral(" ถึงวันที่ ") + request.to;
}

CsvOutcome exportCsv(SqlConnection &connection, const Config &config, const Request &request,
                     const QString &appPath, const QString &fileName)
{
    SqlParams params;
    const SqlText sql = select(config, request, params, true);
    // A data set of its own leaves the rows shown in the window, and their current position,
    // untouched.
    DataSet rows(connection);
    if (!rows.open(sql, params))
        return CsvOutcome::Failed;
    // The count is thrown away; the call is there to read the rows through, so it must stay ahead
    // of readFailed() for a broken read to be noticed before the export starts.
    rows.recordCount();
    if (rows.readFailed())
        return CsvOutcome::Failed;
    return ExportDataSetToText(appPath + QStringLiteral("CSV\\") + fileName, rows) ? CsvOutcome::Written
                                                                                   : CsvOutcome::NotWritten;
}

std::vector<Column> lineColumns(bool withOffice)
{
    std::vector<Column> columns{
        {Table::Product, "pro_no", "pro_no"},  {Table::Product, "pro_name", "pro_name"},
        {Table::Line, "attrib", "attrib"},     {Table::Line, "pro_qty", "pro_qty"},
        {Table::Line, "price", "price"},       {Table::Line, "total", "total"},
        {Table::Line, "inv_no", "inv_no"},     {Table::Line, "tax_rate", "tax_rate"},
        {Table::Header, "inv_no", "inv_no_1"}, {Table::Header, "inv_date", "inv_date"}};
    // Position 3 is just after attrib, so the office comes before the quantity. The position is
    // counted by hand: a column added among the first three means changing it.
    if (withOffice)
        columns.insert(columns.begin() + 3, {Table::Header, "of_no", "of_no"});
    return columns;
}

std::vector<Column> partyColumns()
{
    std::vector<Column> columns = lineColumns(true);
    // price is selected a second time as m_price, so a report can show one field and total the
    // other. New entries go at the end to keep the column order of the CSV.
    columns.insert(columns.end(), {{Table::Party, "cust_name", "cust_name"},
                                   {Table::Header, "cust_no", "cust_no"},
                                   {Table::Header, "cust_disc", "cust_disc"},
                                   {Table::Line, "price", "m_price"},
                                   {Table::Header, "ref_order", "REF_ORDER"}});
    return columns;
}

std::vector<Column> lineOrders()
{
    return {{Table::Header, "inv_no", ""}, {Table::Line, "pro_qty", ""}, {Table::Line, "price", ""}};
}

const Config &byProduct()
{
    static const Config config = [] {
        Config c{lineColumns(false),
                 Table::Product,
                 "pro_name",
                 "pro_name",
                 KindRule::ByVat,
                 lineOrders(),
                 // the discount is shown beside the net, not taken from it
                 {"m_Price", "discount", false, true, false}};
        // The discount and the office are marked as outside the CSV. The discount is still needed
        // by totals(), which therefore has to run on the full listing and not on the CSV select.
        c.columns.insert(c.columns.end(), {{Table::Header, "cust_disc", "cust_disc"},
                                           {Table::Line, "price", "m_Price"},
                                           {Table::Line, "tax", "TAX"},
                                           {Table::Party, "cust_name", "CUST_NAME"},
                                           {Table::Header, "discount", "discount", false},
                                           {Table::Header, "of_no", "of_no", false}});
        return c;
    }();
    return config;
}

std::vector<GridColumn> byProductGrid(Side side)
{
    // Only a purchase gets the supplier heading; sale and attendance share the student heading,
    // since both take their counterparty from customer.
    const Text party = side == Side::Purchase ? Text{QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("Vendor")}
                                              : Text{QStringLiteral("ชื่อนักเรียน"), QStringLiteral("Student")};
    return {{"pro_no", {QStringLiteral("รหัสสินค้า"), QStringLiteral("Product ID.")}},
            {"pro_name", {QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")}},
            {"attrib", {QStringLiteral("Lot No. - S/N"), QStringLiteral("Lot No-S/N")}},
            {"CUST_NAME", party},
            {"inv_no", {QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("Bill No")}},
            {"inv_date", {QStringLiteral("วันที่"), QStringLiteral("Date")}},
            {"pro_qty", {QStringLiteral("จำนวน"), QStringLiteral("Qty")}},
            {"m_Price", {QStringLiteral("ราคา"), QStringLiteral("Price")}}};
}

KeyedQuery searchQuery(const SearchList &list, Side side, bool byName, const QString &providerNo)
{
    KeyedQuery q;
    q.table = tableName(list.table, side);
    // One column may fill several roles, so repeats are dropped by comparing the text.
    // productSearch names four roles but yields just pro_no and pro_name.
    for (const char *c : {list.codeColumn, list.nameColumn, list.keyColumn, list.useColumn})
        if (!q.columns.contains(QLatin1String(c)))
            q.columns << QLatin1String(c);
    q.order << searchColumn(list, byName);
    // The key ends the order so that equal names keep a fixed sequence; it is not repeated when it
    // already leads. productSearch gives pro_name, pro_no by name and pro_no alone by code.
    if (q.order.constFirst() != QLatin1String(list.keyColumn))
        q.order << QLatin1String(list.keyColumn);
    q.dialect = SqlDialect::fromProvider(providerNo, SqlDialect::ReservedForm::Substr);
    return q;
}

QString searchColumn(const SearchList &list, bool byName)
{
    return QLatin1String(byName ? list.nameColumn : list.codeColumn);
}

// useColumn is pro_name because byProduct() tests the subject against that column; the two must
// change together.
const SearchList productSearch{Table::Product,
                               "pro_no",
                               "pro_name",
                               "pro_no",
                               {QStringLiteral("รหัสสินค้า"), QStringLiteral("รหัสสินค้า")},
                               {QStringLiteral("ชื่อสินค้า"), QStringLiteral("ชื่อสินค้า")},
                               "pro_name"};

const Text emptyResult{QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."), QStringLiteral("Cannot find data...")};
const Text byProductEmptyResult{QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."), QStringLiteral("Cannot find Data...")};
const Text exportFailed{QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Cannot Process...")};

const SideText byProductCaption{
    {QStringLiteral(" ประวัติการซื้อสินค้า (โดยชื่อสินค้า)"), QStringLiteral(" Report History Buy by Product")},
    {QStringLiteral(" ประวัติการขายสินค้า (โดยชื่อสินค้า)"), QStringLiteral(" Report History Sale by Product")}};
const SideText byProductTitle{
    {QStringLiteral(" รายงาน ประวัติการซื้อโดยชื่อสินค้า"), QStringLiteral("Report History Buy by Product")},
    {QStringLiteral(" ประวัติการขายโดยชื่อสินค้า"), QStringLiteral("Report History Sale by Product")}};
const SideText byProductCsv{{QStringLiteral("ประวัติการซื้อ (โดยการลงทะเบียนและซื้อ-ขายสินค้า).csv"),
                             QStringLiteral("Analysis Buying history by Product.csv")},
                            {QStringLiteral("ประวัติการขาย (โดยการลงทะเบียนและซื้อ-ขายสินค้า).csv"),
                             QStringLiteral("Analysis Sales history by Product.csv")}};

} // namespace History
