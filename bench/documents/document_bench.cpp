// Saving a 20-line sale end to end through the document engine (header
// save, then the lines in one transaction with their lot checks, flags and
// totals) against the same statements as raw SQL in one transaction, on
// the same database. Prints both times and their ratio. Runs on SQLite
// through the ODBC driver in a temporary folder, and on PostgreSQL too when
// KADRILO_PG_PORT (and _USER, _PASSWORD) name a server.
#include "core/settingsrow.h"
#include "documents/headersave.h"
#include "documents/linewrite.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqlscript.h"
#include "support/benchcompare.h"
#include "support/benchdatabase.h"
#include "support/rawselect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both sides write this many lines, half of them P1 and half P2. The raw side binds its totals as
// literals that hold for 20 lines only: 20 x 1187.975 = 23759.5, so a new count needs new totals
// in saleAsRawSql.
constexpr int linesPerSale = 20;

// One database per backend, filled with just the rows a sale looks up. dir is declared before db,
// so db is destroyed first and the folder is removed after it.
struct Fixture
{
    QTemporaryDir dir;
    SqlConnection db;
    QString providerNo;
    // Set only at the end of the constructor, so each early return leaves it false and BM_SaveSale
    // skips that backend.
    bool ready = false;

    explicit Fixture(bool postgres)
    {
        QString connString;
        connString = freshBenchDatabase(postgres, dir.path(), QStringLiteral("kadrilo_document_bench"));
        if (connString.isEmpty())
            return;
        providerNo = postgres ? QStringLiteral("4") : QStringLiteral("3");
        const QString folder = benchSchemaFolder(postgres);
        QString error;
        // The steps run in this order and stop at the first failure. The updates below match rows
        // by id 1; if the scripts had not put such rows in, they would change nothing and raise no
        // SQL error.
        if (!db.openOdbc(connString) || !SqlScript::runFile(db, folder + "schema.sql", &error) ||
            !SqlScript::runFile(db, folder + "seed.sql", &error)) {
            qWarning("%s %s", qPrintable(db.lastError()), qPrintable(error));
            return;
        }
        // P1 cuts stock and P2 does not, so a sale takes both paths through the lot handling. Lot
        // L1 holds 100,000,000 pieces while a sale takes ten, so repeated runs stay far from
        // emptying it. The staff name and customer number here must stay equal to those in
        // header().
        for (const char *sql :
             {"update tarnsys set PREFIX1 = 'INV-', OF_NO = '001' where OF_ID = 1",
              "update que set que_inv_n = 'INV-1000000' where que_id = 1",
              "insert into sale (sale_no, sale_name) values ('S01', 'สมชาย ใจดี')",
              "insert into customer (cust_no, cust_name, cust_cre, cust_disc) values ('C0000001', 'นักเรียน', "
              "'สด', 0)",
              "insert into product (pro_no, pro_name, pro_unit, cut_stock, tax_rate, pro_total, warn_term, "
              "pro_mix) "
              "values ('P1', 'สมุด', 'เล่ม', '1', 7, 0, '7 ว.', '')",
              "insert into product (pro_no, pro_name, pro_unit, cut_stock, tax_rate, pro_total, warn_term, "
              "pro_mix) "
              "values ('P2', 'คอร์ส', 'คอร์ส', '0', 7, 0, '', '')",
              "insert into order1 (inv_no, pro_no, attrib, pro_qty, unit_price, on_stock, cut_stock) "
              "values ('ORD-3000001', 'P1', 'L1', 100000000, 6, '1', '1')"}) {
            if (!db.exec(SqlText(sql))) {
                qWarning("%s", qPrintable(db.lastError()));
                return;
            }
        }
        ready = true;
    }

    // Reads the settings row anew on each call, so every engine sale includes that read.
    DocumentContext context() { return DocumentContext{db, *readSettingsRow(db), providerNo, 5000}; }
};

Fixture &fixture(int postgres)
{
    // Built on the first call for a backend and kept, so the filling stays outside the compared
    // callbacks. A fixture that failed is kept as well and is not tried again. The index must be 0
    // or 1.
    static std::unique_ptr<Fixture> f[2];
    if (!f[postgres])
        f[postgres] = std::make_unique<Fixture>(postgres == 1);
    return *f[postgres];
}

// Gives the staff member by name, not number; the raw side matches this with its lookup of sale_no
// by upper(sale_name).
HeaderSaveRequest header()
{
    HeaderSaveRequest r;
    r.kind = r.seriesKind = 1;
    r.date = QStringLiteral("15/06/2567");
    r.term = QStringLiteral("สด");
    r.staffName = QStringLiteral("สมชาย ใจดี");
    r.custNo = QStringLiteral("C0000001");
    r.officeNo = QStringLiteral("001");
    r.time = QStringLiteral("09:05:00");
    r.earn = r.headerDiscount = QStringLiteral("0");
    return r;
}

// Even lines sell P1 from lot L1, odd lines P2 with no lot. The price is text with a thousands
// separator, and the raw side binds the same amount as 1250.5. docNo has to be the number of a
// header already saved.
std::vector<LineWriteRequest> lines(const QString &docNo)
{
    std::vector<LineWriteRequest> out;
    for (int i = 0; i < linesPerSale; ++i) {
        LineWriteRequest r;
        r.docNo = docNo;
        r.proNo = i % 2 ? QStringLiteral("P2") : QStringLiteral("P1");
        r.attrib = i % 2 ? QStringLiteral("") : QStringLiteral("L1");
        r.qty = QStringLiteral("1");
        r.unitPrice = QStringLiteral("1,250.50");
        r.discount = QStringLiteral("5");
        r.today = QStringLiteral("15/06/2567");
        out.push_back(r);
    }
    return out;
}

// The header goes first because its answer carries the number the lines are written under. A
// failed save ends the process, so a sale that was cut short never enters the comparison.
void saleThroughEngine(Fixture &f)
{
    const DocumentContext ctx = f.context();
    const auto h = saveHeader(ctx, header());
    if (h.outcome != HeaderSaveAnswer::Saved ||
        writeLines(ctx, lines(h.number)).outcome != LineWriteAnswer::Saved)
        qFatal("engine sale failed");
}

// The values are worked out beforehand and the rows read are not used, so this side pays for the
// statements alone. n makes the number, 7 giving RAW-1000007, and must differ from call to call to
// keep the numbers distinct.
void saleAsRawSql(Fixture &f, int n)
{
    QSqlDatabase db = f.db.database();
    const QString no = QStringLiteral("RAW-1%1").arg(n, 6, 10, QLatin1Char('0'));
    db.transaction();
    rawSelect(db, "select sale_no from sale where upper(sale_name) = upper(?)",
              {QStringLiteral("สมชาย ใจดี")});
    // Setting the column to itself changes no value but takes the write lock, which is then held
    // until the commit. The same device is used below on the invoice and order1 rows.
    rawSelect(db, "update que set que_srv_n = que_srv_n where que_id = 1");
    rawSelect(db, "select que_srv_n from que where que_id = 1");
    rawSelect(db, "select inv_no from invoice where substr(inv_no, 1, 5) = ? order by inv_no desc limit 1",
              {QStringLiteral("RAW-1")});
    rawSelect(db, "update que set que_srv_n = que_srv_n where que_id = 1 and que_srv_n = que_srv_n");
    QVariantList h;
    // Bound by position: 33 values for 33 columns, the 12th being S01 for sale_no and the 25th the
    // text for cust_cre. The amounts go in as 0 and are filled by the last update, once the lines
    // exist.
    h << no << "001"
      << ""
      << ""
      << "0670"
      << "1"
      << "15/06/2567"
      << "09:05:00"
      << ""
      << ""
      << "C0000001"
      << "S01"
      << "" << 0 << 0 << 0 << 0 << "15/06/2567"
      << "" << 0 << "" << 0 << "" << 1 << "สด" << 0 << 0 << 0 << 0 << 0 << ""
      << ""
      << "";
    rawSelect(
        db,
        "insert into invoice (inv_no, of_no, ret_no, ref_bill, p_bill, inv_type, inv_date, inv_time, "
        "warn_date, "
        "ret_date, cust_no, sale_no, ref_order, tax_rate, total, tax, sum_total, due_date, get_bill, "
        "fg_bill, "
        "get_money, fg_money, money_ok, fg_ok, cust_cre, cust_disc, earn, discount, after_discount, payable, "
        "fp, "
        "fg_end, fg_bye) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, "
        "?, ?, ?, ?, ?)",
        h);
    for (int i = 0; i < linesPerSale; ++i) {
        const QString pro = i % 2 ? QStringLiteral("P2") : QStringLiteral("P1");
        const QString lot = i % 2 ? QStringLiteral("") : QStringLiteral("L1");
        rawSelect(db, "update invoice set inv_no = inv_no where inv_no = ?", {no});
        rawSelect(
            db,
            "select pro_name, pro_unit, cut_stock, warn_term, pro_mix, tax_rate, pro_total from product "
            "where pro_no = ?",
            {pro});
        // Only P1 lines, ten of the twenty, check their lot. The sums come before the insert so
        // that the line does not count itself. The second one runs over every P1 line sold so far,
        // and it grows with the sales of both sides, since they share the table.
        if (i % 2 == 0) {
            rawSelect(db, "update order1 set on_stock = on_stock where pro_no = ? and attrib = ?",
                      {pro, lot});
            rawSelect(db, "select sum(pro_qty) as qty from order1 where pro_no = ? and attrib = ?",
                      {pro, lot});
            rawSelect(db, "select sum(pro_qty) as qty from invoice1 where pro_no = ? and attrib = ?",
                      {pro, lot});
        }
        // One piece at 1250.50 less 5 percent is 1187.975, bound as both price and total. The
        // warning date, 21/06/2567, is the seventh day counting the day of the sale.
        rawSelect(
            db,
            "insert into invoice1 (inv_no, pro_no, pro_name, pro_mix, attrib, attrib2, pro_qty, pro_unit, "
            "unit_price, earn, warn_date, discount, v_status, price, s_price, fg_bill, tax_rate, tax, total, "
            "cut_stock, stk_post) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {no,           pro, "สมุด", "",       lot, "", 1.0, "เล่ม", 1250.5,   1.0,
             "21/06/2567", 5.0, "0",   1187.975, 0.0, 0,  7.0, 0.0,   1187.975, i % 2 ? "0" : "1",
             1.0});
        if (i % 2 == 0) {
            // The select is run for its cost; the update names row 1 directly and writes the
            // on_stock value the fixture gave it.
            rawSelect(db, "select auto from order1 where pro_no = ? and attrib = ? order by auto",
                      {pro, lot});
            rawSelect(db, "update order1 set on_stock = ? where auto = ?", {"1", 1});
        }
    }
    rawSelect(db, "select discount, earn from invoice where inv_no = ?", {no});
    rawSelect(db,
              "select pro_qty, unit_price, discount, tax_rate from invoice1 where inv_no = ? order by auto",
              {no});
    // Comes after the loop because the totals cover all the lines. Discount and tax are 0 here, so
    // the total, the sum and the payable amount are the same 23759.5.
    rawSelect(
        db,
        "update invoice set total = ?, discount = ?, after_discount = ?, tax = ?, sum_total = ?, payable = ? "
        "where inv_no = ?",
        {23759.5, 0.0, 23759.5, 0.0, 23759.5, 23759.5, no});
    if (!db.commit())
        qFatal("commit failed");
}

void BM_SaveSale(benchmark::State &state)
{
    // Fetched before the comparison starts, so a first call that builds the database does not add
    // to either time.
    Fixture &f = fixture(int(state.range(0)));
    if (!f.ready)
        return state.SkipWithError("database not available");
    // The engine ignores the round number because saveHeader supplies its own document number; the
    // raw side needs it to form one.
    compareWithRaw(
        state, [&](int) { saleThroughEngine(f); }, [&](int i) { saleAsRawSql(f, i); });
}

// Argument 0: SQLite through ODBC; 1: PostgreSQL.
BENCHMARK(BM_SaveSale)->Arg(0)->Arg(1)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any database is opened, as Qt loads its SQL drivers as plugins through the
    // application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
