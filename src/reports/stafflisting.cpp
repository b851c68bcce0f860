#include "reports/stafflisting.h"

#include "reports/reportframe.h"

namespace {

// The search value of a choice: the code as typed, a name or course detail
// as the beginning of the text.
QString searchValue(const StaffListingRequest &r)
{
    return r.choice == PersonChoice::Code ? r.search : r.search + QLatin1Char('%');
}

// The conditions both statements share: the window, the office, the kind.
QStringList headerConditions(const StaffListingRequest &r, const SqlDialect &d, SqlParams &params)
{
    if (!d.isKnown())
        return {};
    QStringList c;
    const QString moment =
        d.concat({d.dateKey(QStringLiteral("invoice.Inv_Date")), QStringLiteral("invoice.Inv_Time")});
    c << moment + QStringLiteral(" between :mBegin and :mEnd");
    params.set(QStringLiteral("mBegin"), StaffListing::windowKey(r.beginDate, r.beginTime))
        .set(QStringLiteral("mEnd"), StaffListing::windowKey(r.endDate, r.endTime));
    // The office codes come from the headers (the lines hold none).
    const QString office = d.officeCondition(QStringLiteral("invoice.of_no"), r.office, params);
    if (!office.isEmpty())
        c << office;
    // Sales of the VAT setting: "1" without VAT, "2" with it, in single
    // quotes in every dialect.
    const int kind = ReportFrame::listingKindDigit(true, r.haveVat);
    if (kind >= 0)
        c << d.kindTest(QStringLiteral("invoice.Inv_No"), kind, SqlDialect::DigitQuote::Single);
    return c;
}

// The person condition of the listing's lines, or of the headers alone
// (the discount statement); binds the search value.
QStringList personConditions(const StaffListingRequest &r, bool headersOnly, SqlParams &params)
{
    QStringList c;
    switch (r.choice) {
    case PersonChoice::Code:
        c << QStringLiteral("invoice.sale_no = :mSearch");
        break;
    case PersonChoice::Name:
        c << (headersOnly ? QStringLiteral("invoice.sale_no in (select sale.sale_no from sale where "
                                           "sale.sale_name like :mSearch)")
                          : QStringLiteral("sale.sale_name like :mSearch"));
        break;
    case PersonChoice::CourseDetail:
        if (!headersOnly) {
            c << QStringLiteral("invoice1.attrib2 like :mSearch");
            break;
        }
        // Only the documents the listing shows: a line of that course
        // detail, a teacher and a student of the registers.
        c << QStringLiteral("exists (select 1 from invoice1 where invoice1.inv_no = invoice.inv_no "
                            "and invoice1.attrib2 like :mSearch)")
          << QStringLiteral("exists (select 1 from sale where sale.sale_no = invoice.sale_no)")
          << QStringLiteral("exists (select 1 from customer where customer.cust_no = invoice.cust_no)");
        break;
    case PersonChoice::All:
        return c;
    }
    params.set(QStringLiteral("mSearch"), searchValue(r));
    return c;
}

} // namespace

StaffListing::StaffListing(SqlConnection &db) : mDb(db), mRows(db) {}

QString StaffListing::windowKey(const QString &thaiDate, const QString &time)
{
    return SqlDialect::dateKeyOf(thaiDate) + time.trimmed();
}

SqlText StaffListing::query(const StaffListingRequest &r, SqlParams &params)
{
    const SqlDialect d = ReportFrame::dialect(r.providerNo);
    const bool teacher = r.kind == StaffListKind::TeacherIncome;
    const bool vat = r.haveVat == QLatin1String("1");
    const QString amount = QStringLiteral("invoice1.pro_qty * invoice1.unit_price");
    const QString totalPrice = teacher ? amount : QStringLiteral("invoice1.price");
    // The teacher listing takes the line's rate to two decimals; the staff
    // listing the line's own tax.
    const QString rate = d.code() == SqlDialect::Postgres
                             ? QStringLiteral("round(cast(invoice1.tax_rate / 100 as numeric), 2)")
                             : QStringLiteral("round(invoice1.tax_rate / 100.0, 2)");
    const QString rateVat = !vat      ? QStringLiteral("0")
                            : teacher ? rate + QStringLiteral(" * ") + totalPrice
                                      : QStringLiteral("invoice1.tax");

    SqlText sql(QStringLiteral("select %1 as \"Tt_price\", %2 as \"Total_price\", %3 as \"Total_rate_vat\",")
                    .arg(amount, totalPrice, rateVat));
    if (teacher)
        sql << "null as \"mGrand_total\",";
    // Header fields, the teacher's name, then every column of the line
    // under its upper-case name (the line's own number as INV_NO_1).
    QStringList fields;
    for (const char *f : {"inv_no", "inv_date", "of_no", "inv_time", "cust_no", "cust_disc", "sale_no"})
        fields
            << QStringLiteral("invoice.%1 as \"%2\"").arg(QLatin1String(f), QString::fromLatin1(f).toUpper());
    fields << QStringLiteral("sale.sale_name as \"SALE_NAME\"");
    for (const char *f :
         {"auto",      "inv_no",    "inv_ref",  "pro_no",     "pro_name", "pro_mix",    "attrib",
          "attrib2",   "pro_qty",   "pro_sale", "pro_result", "pro_unit", "unit_price", "earn",
          "warn_date", "discount",  "v_status", "price",      "s_price",  "fg_bill",    "tax_rate",
          "tax",       "old_total", "total",    "cut_stock"}) {
        const QString name = QLatin1String(f) == QLatin1String("inv_no") ? QStringLiteral("INV_NO_1")
                                                                         : QString::fromLatin1(f).toUpper();
        fields << QStringLiteral("invoice1.%1 as \"%2\"").arg(QLatin1String(f), name);
    }
    sql << fields.join(QStringLiteral(", ")) + QLatin1Char(',')
        << QStringLiteral("customer.cust_name as \"CUST_NAME\"") +
               (teacher ? QStringLiteral(", %1 + %2 as \"tgrand_total\"").arg(totalPrice, rateVat)
                        : QString())
        << "from invoice inner join invoice1 on invoice.inv_no = invoice1.inv_no"
        << "inner join sale on invoice.sale_no = sale.sale_no"
        << "inner join customer on invoice.cust_no = customer.cust_no";

    ReportFrame::addConditions(sql, headerConditions(r, d, params) + personConditions(r, false, params));
    // Lines of a document together, in the order they were written.
    return sql << "order by invoice.inv_no, invoice1.auto";
}

SqlText StaffListing::discountQuery(const StaffListingRequest &r, SqlParams &params)
{
    const SqlDialect d = ReportFrame::dialect(r.providerNo);
    SqlText sql("select sum(invoice.discount) from invoice");
    return ReportFrame::addConditions(sql,
                                      headerConditions(r, d, params) + personConditions(r, true, params));
}

bool StaffListing::run(const StaffListingRequest &request)
{
    mTotals = {};
    const bool teacher = request.kind == StaffListKind::TeacherIncome;
    const bool taxed = request.haveVat != QLatin1String("0");
    SqlParams params;
    if (!ReportFrame::openRows(mRows, query(request, params), params, mError))
        return false;
    const int price = mRows.fieldIndex(QStringLiteral("Total_price"));
    const int tax = mRows.fieldIndex(teacher ? QStringLiteral("TAX") : QStringLiteral("Total_rate_vat"));
    if (!ReportFrame::walkRows(
            mRows,
            [&](int row) {
                mTotals.total += ReportFrame::amountAt(mRows, row, price);
                if (taxed)
                    mTotals.tax += ReportFrame::amountAt(mRows, row, tax);
            },
            mError))
        return false;
    SqlParams discountParams;
    if (!ReportFrame::sumOf(mDb, discountQuery(request, discountParams), discountParams, mTotals.discount,
                            mError))
        return false;
    mTotals.afterDiscount = mTotals.total - mTotals.discount;
    mTotals.sumTotal = mTotals.afterDiscount;
    if (request.haveVat == QLatin1String("1"))
        mTotals.sumTotal += mTotals.tax;
    return true;
}

QString StaffListing::csvFileName(StaffListKind kind, bool english)
{
    if (kind == StaffListKind::TeacherIncome)
        return english ? QStringLiteral("Report_Income_By_Course.csv")
                       : QStringLiteral("รายงานรายรับตามครูและรายละเอียดคอร์ส.csv");
    return english ? QStringLiteral("Product_out_stock_by_Date_Time_Sale.csv")
                   : QStringLiteral("สรุปการขายตามวันที่-เวลา และพนักงาน.csv");
}

QString StaffListing::csvConfirmation(StaffListKind kind, bool english)
{
    if (!english)
        return ReportFrame::thaiCsvConfirmation(csvFileName(kind, false));
    if (kind == StaffListKind::StaffSales)
        return QStringLiteral("Create file ") + ReportFrame::csvPath(csvFileName(kind, true)) +
               QStringLiteral(" complete...");
    return {};
}
