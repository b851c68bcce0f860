#pragma once

#include "platform/money/money.h"
#include "platform/sql/keyeddataset.h"
#include "platform/sql/sqltext.h"

#include <QString>
#include <vector>

class DataSet;
class SqlConnection;

// The history reports: the document lines of a period that touched one
// subject (a product, a supplier group, a product group, a counterparty, a
// course, a student), with their totals, printed lists and CSV file. One
// skeleton builds every one of them; each report is a Config (its select
// list, subject column, kind rule, sort orders and total rules), a few
// texts and its printed lists. Every figure of a row comes with the row from
// the one select: no query runs per row.
namespace History {

// The document tables a run reads.
enum class Side
{
    Purchase,   // order0 / order1, suppliers
    Sale,       // invoice / invoice1, customers
    Attendance, // quotation / quotation1, students
};

// A table of the listing's join, named by its role.
enum class Table
{
    Product,
    Line,
    Header,
    Party, // supply or customer
};

// One column of the select: `table`.`column` under the field name `field`,
// which the grid, the layouts and the CSV header use. A lot (the line's
// attrib) is read as the empty text when NULL: one "no lot" however the
// line was written. Columns outside the CSV feed the totals and layouts.
struct Column
{
    Table table;
    const char *column;
    const char *field;
    bool inCsv = true;
};

// Which documents the kind test keeps.
enum class KindRule
{
    ByVat,     // the kind HAVE_VAT selects ("0": 3 or 1, "1": 4 or 2), none for any other value
    SalesOnly, // as ByVat for sales, every kind of purchase
    None,      // every document of the header table
};

// What the total walk adds.
struct TotalsRule
{
    const char *amountField = "price";
    // The header discount, repeated on each line of its document.
    const char *discountField = "discount";
    bool amountToCents = false; // each line's amount rounded to two decimals first
    bool taxToCents = true;     // each line's tax rounded to two decimals first
    bool netLessDiscount = true;
};

struct Config
{
    std::vector<Column> columns;
    // The subject test under "one": this column equals the subject value.
    Table subjectTable = Table::Product;
    const char *subjectColumn = "pro_name";
    // The field of a result row a click copies into the subject box.
    const char *subjectField = "pro_name";
    KindRule kinds = KindRule::ByVat;
    // The sort choices, in the order the window offers them; ties go in the
    // order the lines were written.
    std::vector<Column> orders;
    TotalsRule totals;
};

// The columns the histories start with: product code and name, lot, (the
// document's office,) quantity, amount, line total, line number, tax rate,
// document number (inv_no_1) and date.
std::vector<Column> lineColumns(bool withOffice);
// lineColumns(true), then the counterparty's name and code, its discount,
// the amount as m_price and the document's reference (REF_ORDER).
std::vector<Column> partyColumns();
// The sort choices "เลขใบสำคัญ", "จำนวน", "ราคา".
std::vector<Column> lineOrders();

// What a window hands a run.
struct Request
{
    QString providerNo; // the SQL dialect
    Side side = Side::Purchase;
    QString from, to;        // Buddhist-era "dd/mm/yyyy", both days included
    QString office;          // the document header's of_no (lines carry none); empty: every office
    bool oneSubject = false; // "เฉพาะราย": only rows of `subject`
    QString subject;         // compared trimmed
    int order = 0;           // index into Config::orders
    QString haveVat;         // the settings' HAVE_VAT
    bool english = false;
};

// The listing: every line of the period (no duplicate removal), one row per
// line with the fields of `config.columns`, or only those of the CSV.
SqlText select(const Config &config, const Request &request, SqlParams &params, bool csvOnly = false);
// Opens the listing on `rows`.
bool open(DataSet &rows, const Config &config, const Request &request);

struct Totals
{
    Money qty, amount, tax;
    // The header discounts of the documents listed, each document once.
    Money discount;
    Money net;
    int rows = 0;
};
// Walks every row of an open listing. Each addition is rounded to four
// decimals; tax counts only when HAVE_VAT is "1".
Totals totals(DataSet &rows, const Config &config, const Request &request);

// " ระหว่างวันที่ " + from + " ถึงวันที่ " + to, or " Begin Date " + from +
// "  End Date " + to in English.
QString periodLine(const Request &request);

enum class CsvOutcome
{
    Written,
    NotWritten, // no rows, or the file could not be saved: the export told the user
    Failed,     // the listing could not be read, and no file was written: show exportFailed
};
// Writes the CSV columns of the listing to appPath + "CSV\" + fileName with
// ExportDataSetToText, reading the listing again with those columns only
// (the same rows in the same order). Every row is read before the file is
// written, so a read that fails part-way leaves no short file.
CsvOutcome exportCsv(SqlConnection &connection, const Config &config, const Request &request,
                     const QString &appPath, const QString &fileName);

// A text in Thai and English.
struct Text
{
    QString thai, english;
    QString in(bool inEnglish) const { return inEnglish ? english : thai; }
};

// A text that follows the purchase/sale choice.
struct SideText
{
    Text purchase, sale;
    QString in(Side side, bool english) const
    {
        return (side == Side::Purchase ? purchase : sale).in(english);
    }
};

// A column of a window's result grid: the field and its heading.
struct GridColumn
{
    const char *field;
    Text heading;
};

// The search panel of a history window: a register listed by code or by
// name, browsed by key. Enter in the search text locates the first row that
// begins with it (searchColumn()); "กลับ ใช้งาน" takes `useColumn` of the
// current row into the subject box.
struct SearchList
{
    Table table; // Product, or Party: the counterparty register of the side
    const char *codeColumn, *nameColumn;
    const char *keyColumn; // unique: ends each order
    Text codeHeading, nameHeading;
    const char *useColumn;
};
KeyedQuery searchQuery(const SearchList &list, Side side, bool byName, const QString &providerNo);
QString searchColumn(const SearchList &list, bool byName);
// The products by code or name; "กลับ ใช้งาน" takes the name.
extern const SearchList productSearch;

// The message of an empty result: "Cannot find data..." in English, and
// "Cannot find Data..." in the history by product and the histories that
// keep its texts (product group, sign-in sheet).
extern const Text emptyResult, byProductEmptyResult;
// A failed export.
extern const Text exportFailed;

// The history by product, the skeleton as it stands.
const Config &byProduct();
// Window caption, report title and CSV file name.
extern const SideText byProductCaption, byProductTitle, byProductCsv;
// Its grid, left to right; the counterparty heading follows the side.
std::vector<GridColumn> byProductGrid(Side side);

} // namespace History
