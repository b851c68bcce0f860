#include "admin/counterrebuild.h"

#include "core/rowupdate.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqldialect.h"
#include "platform/sql/transaction.h"

namespace CounterRebuild {

namespace {

struct Kind
{
    const char *table;
    const char *column;
};

// By kind digit 0-9.
const Kind kinds[10] = {
    {"invoice", "que_book_v"}, {"invoice", "que_inv_n"},   {"invoice", "que_inv_v"},
    {"order0", "que_ord_n"},   {"order0", "que_ord_v"},    {"tmpord", "que_quo2_n"},
    {"tmpord", "que_quo2_v"},  {"quotation", "que_quo_n"}, {"quotation", "que_quo_v"},
    {"invoice", "que_book_n"},
};

// The update sets the kinds' columns in this order.
const int updateOrder[10] = {3, 4, 7, 8, 1, 2, 5, 6, 9, 0};

const Kind &kindOf(int kind)
{
    return kinds[std::size_t(kind) % 10];
}

// Provider numbers "1" and "2" write substring, "3" and "4" substr. Any
// other number is taken as the embedded default: the head is always
// compared, because without the condition every kind of a table would get
// the table's highest number.
QString headExpression(const QString &providerNo)
{
    return SqlDialect::fromProvider(providerNo, SqlDialect::ReservedForm::Substring).substr("inv_no", 1, 5);
}

} // namespace

QString counterColumn(int kind)
{
    return QString::fromLatin1(kindOf(kind).column);
}

QString headerTable(int kind)
{
    return QString::fromLatin1(kindOf(kind).table);
}

QString numberHead(const SettingsRow &settings, int kind)
{
    return settings.numberPrefix(kind) + QString::number(kind % 10);
}

std::optional<Numbers> highestNumbers(SqlConnection &db, const SettingsRow &settings,
                                      const QString &providerNo, QString *error)
{
    Numbers numbers;
    const QString head = headExpression(providerNo);
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        SqlText sql(QStringLiteral(" select inv_no from %1 ").arg(headerTable(kind)));
        sql << QStringLiteral(" where %1 = :head_bill ").arg(head);
        sql << " order by inv_no desc ";
        DataSet set(db);
        if (!set.open(sql, {{QStringLiteral("head_bill"), numberHead(settings, kind)}})) {
            if (error)
                *error = set.lastError();
            return std::nullopt;
        }
        numbers[std::size_t(kind)] = set.isEmpty() ? QStringLiteral("") : set.text(QStringLiteral("inv_no"));
    }
    return numbers;
}

std::optional<int> counterRowId(SqlConnection &db, QString *error)
{
    DataSet set(db);
    if (!set.open(SqlText(" Select *  from  que "))) {
        if (error)
            *error = set.lastError();
        return std::nullopt;
    }
    if (set.isEmpty()) {
        if (error)
            *error = QStringLiteral("the counter table has no row");
        return std::nullopt;
    }
    return set.value(QStringLiteral("QUE_ID")).toInt();
}

bool writeCounters(SqlConnection &db, int queId, const Numbers &numbers)
{
    RowUpdate u("que", "que_id");
    u.set("que_srv_n", QStringLiteral("0")).set("que_srv_v", QStringLiteral("0"));
    for (int kind : updateOrder) {
        // Never NULL: an empty counter is the empty text.
        const QString &value = numbers[std::size_t(kind)];
        u.set(counterColumn(kind), value.isNull() ? QStringLiteral("") : value);
    }
    return u.run(db, queId);
}

std::optional<int> storeCounters(SqlConnection &db, int queId, const Numbers &numbers)
{
    Transaction t(db);
    std::optional<int> id;
    if (t.started() && writeCounters(db, queId, numbers))
        id = counterRowId(db);
    if (id && t.commit())
        return id;
    // The rollback may replace the reason; the caller shows it.
    const SqlFailure failure = db.failure();
    const QString error = db.lastError();
    t.rollback();
    db.setFailure(failure, error);
    return std::nullopt;
}

} // namespace CounterRebuild
