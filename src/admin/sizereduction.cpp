/*
 * Replaces the sales and purchase documents with one opening purchase that carries each product's
 * remaining stock. run() drives it in a single transaction: it locks, sums the old lines, deletes
 * the documents, inserts a header, posts a line per product, clears the register quantities and
 * sets the counter. The order matters: the sums must be taken before the delete, and pro_total
 * must be read before it is zeroed. openingKind() feeds both the document number and the choice of
 * counter column, so the two agree.
 */
#include "admin/sizereduction.h"

#include "admin/counterrebuild.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

#include <QHash>

namespace SizeReduction {

namespace {

int openingKind(const Request &request)
{
    return request.haveVat == QLatin1String("1") ? 4 : 3;
}

// Stock of every product with lines: purchase lines (stk_post 2) less sale
// lines (stk_post 1), by product code.
bool stockFromLines(SqlConnection &db, QHash<QString, Money> &stock)
{
    // The sign turns two sums into one balance: 10 bought and 4 sold gives +10, then -4, so 6. A
    // product with sale lines but no purchase lines ends up negative.
    struct Side
    {
        const char *sql;
        int sign;
    } sides[] = {
        {" select pro_no, sum(pro_qty) as qty from order1 where stk_post = 2 group by pro_no ", 1},
        {" select pro_no, sum(pro_qty) as qty from invoice1 where stk_post = 1 group by pro_no ", -1},
    };
    for (const Side &side : sides) {
        DataSet sums(db);
        if (!sums.open(SqlText(side.sql)))
            return false;
        for (; !sums.eof(); sums.next()) {
            const Money qty = sums.money(QStringLiteral("qty"), RoundingMode::HalfEven);
            // operator[] creates a missing entry with a default Money, which this code uses as
            // zero, so a product found on one side only still gets a balance.
            stock[sums.text(QStringLiteral("pro_no"))] += side.sign > 0 ? qty : -qty;
        }
        // Checked after the loop because a read that broke off leaves a partial sum, which would
        // be posted as the stock once the old lines are deleted.
        if (sums.readFailed())
            return false;
    }
    return true;
}

bool insertHeader(SqlConnection &db, const Request &request, const QString &number)
{
    // Each parameter is named after its column with a leading "p". The insert below is built from
    // these names, so a further column needs just one more entry here.
    SqlParams p{{QStringLiteral("pinv_no"), number},
                {QStringLiteral("pof_no"), QStringLiteral("1")},
                {QStringLiteral("pinv_date"), request.today},
                {QStringLiteral("pref_order"), QStringLiteral("ปรับ Stock")},
                {QStringLiteral("pcust_cre"), QStringLiteral("สด")}};
    for (const char *c : {"ret_no", "ref_bill", "p_bill", "inv_type", "inv_time", "warn_date", "ret_date",
                          "cust_no", "cust_name", "cust_card", "cust_birth", "sale_no", "sale_name",
                          "due_date", "get_bill", "get_money"})
        p.set(QStringLiteral("p") + QLatin1String(c), QString());
    for (const char *c : {"tax_rate", "total", "tax", "sum_total", "fg_bill", "fg_money", "fg_ok",
                          "cust_disc", "earn", "discount"})
        p.set(QStringLiteral("p") + QLatin1String(c), 0);
    for (const char *c : {"money_ok", "fp", "fg_end", "fg_bye"})
        p.set(QStringLiteral("p") + QLatin1String(c), QStringLiteral("0"));
    QStringList columns, values;
    // The name pinv_no yields the column inv_no and the placeholder :pinv_no; mid(1) removes the
    // one prefix letter, so p_bill travels as pp_bill. Both lists grow in the same pass, which
    // keeps each value opposite its column.
    for (const auto &[name, value] : p.values()) {
        columns << name.mid(1);
        values << QLatin1Char(':') + name;
    }
    return db.exec(SqlText(QStringLiteral(" insert into order0 (%1)").arg(columns.join(QStringLiteral(", "))))
                       << QStringLiteral(" values (%1) ").arg(values.join(QStringLiteral(", "))),
                   p);
}

} // namespace

QString openingNumber(const Request &request)
{
    // Prefix "AB01" with haveVat "1" gives "AB014000001": the prefix, the kind digit 4, then
    // running number 1 in six digits.
    return request.prefix.trimmed() + QString::number(openingKind(request)) + QStringLiteral("000001");
}

LineAmounts openingLine(const Request &request, Money buyPrice, Money stock, Money taxRate)
{
    LineAmounts a;
    a.price = buyPrice * stock;
    a.total = a.price;
    if (request.haveVat != QLatin1String("1") || taxRate <= Money())
        return a;
    const Money hundred = Money::whole(100);
    // Worked at a rate of 7: an inclusive price of 107 gives tax 107 - 107 / 1.07 = 7 and the
    // total stays 107; an exclusive price of 100 gives tax 7 and total 107.
    if (request.typeVat == QLatin1String("1")) {
        // The price holds the VAT already.
        a.tax = a.price - a.price / ((taxRate + hundred) / hundred);
    } else {
        a.tax = a.price * taxRate / hundred;
        a.total = a.price + a.tax;
    }
    return a;
}

int productCount(SqlConnection &db)
{
    return db.scalar(SqlText(" select count(*) from product ")).toInt();
}

Answer run(SqlConnection &db, const Request &request, const std::function<void(int posted)> &progress)
{
    Answer answer;
    answer.number = openingNumber(request);
    // `return failed()` fills in the error while the Transaction is still alive, so whatever
    // happens when t goes out of scope cannot replace the reason. `ok` stays false.
    const auto failed = [&] {
        answer.error = db.lastError();
        return answer;
    };

    Transaction t(db);
    if (!t.started())
        return failed();
    // Hold the documents before reading them, so that no other desk's line
    // slips in between the stock read and the delete.
    const SqlText hold = db.isPostgres()
                             ? SqlText(" lock table order0, order1, invoice, invoice1, product, que "
                                       " in share row exclusive mode ")
                             : SqlText(" update que set que_id = que_id ");
    // On PostgreSQL the lock mode keeps other writers out but lets plain reads go on. The other
    // statement changes no value; it is a write made only to take the lock before the first read.
    if (!db.exec(hold))
        return failed();
    QHash<QString, Money> fromLines;
    if (!stockFromLines(db, fromLines))
        return failed();

    for (const char *sql : {" delete from order0 ", " delete from order1 where auto > 0 ",
                            " delete from invoice ", " delete from invoice1 where auto > 0 "})
        if (!db.exec(SqlText(sql)))
            return failed();
    if (!insertHeader(db, request, answer.number))
        return failed();

    DataSet products(db);
    if (!products.open(
            SqlText(" select pro_no, pro_name, pro_unit, pro_total, pro_bprice, tax_rate, cut_stock "
                    " from product order by pro_no ")))
        return failed();
    // stk_post is the literal 2, the mark stockFromLines() counts as a purchase, so a later run
    // sums these lines as stock again.
    const SqlText insertLine(
        " insert into order1 (inv_no, cust_no, attrib, attrib2, warn_date, v_status, p_bill, pro_no, "
        "pro_name, "
        " pro_unit, cut_stock, pro_qty, unit_price, price, tax_rate, tax, total, earn, discount, s_price, "
        "fg_bill, "
        " stk_post, on_stock) values (:pinv_no, '', '', '', '', '', '', :ppro_no, :ppro_name, :ppro_unit, "
        " :pcut_stock, :ppro_qty, :punit_price, :pprice, :ptax_rate, :ptax, :ptotal, 0, 0, 0, 0, 2, "
        ":pon_stock) ");
    // Every product gets a line, even with zero or negative stock; on_stock is then "0".
    for (; !products.eof(); products.next()) {
        // A register quantity of 3 with 10 bought and 4 sold gives a stock of 9. A product without
        // lines is missing from the hash, and value() then adds a default Money.
        const QString proNo = products.text(QStringLiteral("pro_no"));
        // The register's own quantity is stock too: lines add to it.
        const Money stock =
            products.money(QStringLiteral("pro_total"), RoundingMode::HalfEven) + fromLines.value(proNo);
        const Money buyPrice = products.money(QStringLiteral("pro_bprice"), RoundingMode::HalfEven);
        const Money rate = products.money(QStringLiteral("tax_rate"), RoundingMode::HalfEven);
        const LineAmounts a = openingLine(request, buyPrice, stock, rate);
        const SqlParams p{
            {QStringLiteral("pinv_no"), answer.number},
            {QStringLiteral("ppro_no"), proNo},
            {QStringLiteral("ppro_name"), products.value(QStringLiteral("pro_name"))},
            {QStringLiteral("ppro_unit"), products.value(QStringLiteral("pro_unit"))},
            {QStringLiteral("pcut_stock"), products.value(QStringLiteral("cut_stock"))},
            {QStringLiteral("ppro_qty"), stock},
            {QStringLiteral("punit_price"), buyPrice},
            {QStringLiteral("pprice"), a.price},
            {QStringLiteral("ptax_rate"), rate},
            {QStringLiteral("ptax"), a.tax},
            {QStringLiteral("ptotal"), a.total},
            // Like any purchase line: in stock while it holds stock.
            {QStringLiteral("pon_stock"), stock > Money() ? QStringLiteral("1") : QStringLiteral("0")}};
        if (!db.exec(insertLine, p))
            return failed();
        // Counted after the insert, so progress reports rows that are written but not yet
        // committed; a later failure takes them back.
        ++answer.products;
        if (progress)
            progress(answer.products);
    }
    // A product list cut short must not reach the next step, which zeroes pro_total for every
    // product, including those that got no line.
    if (products.readFailed())
        return failed();
    // The quantity now lives in the opening lines; left in pro_total as well, it would be counted
    // twice by the next sum.
    if (!db.exec(SqlText(" update product set pro_total = 0 ")))
        return failed();

    // The opening document is the last number of its kind.
    const int kind = openingKind(request);
    int changed = 0;
    if (!db.exec(
            SqlText(
                QStringLiteral(" update que set %1 = :pnumber ").arg(CounterRebuild::counterColumn(kind))),
            {{QStringLiteral("pnumber"), answer.number}}, &changed))
        return failed();
    if (!t.commit())
        return failed();
    answer.ok = true;
    return answer;
}

} // namespace SizeReduction
