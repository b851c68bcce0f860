// Names order as a Thai dictionary does on both servers, with the plain
// "order by" the lists use: the leading vowels เ แ โ ใ ไ do not decide, tone
// marks weigh less than letters, Thai comes before English, and only
// identical names are equal.
#include "platform/sql/dataset.h"
#include "platform/sql/keyeddataset.h"
#include "support/printqstring.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>

namespace {

// Dictionary order. By character codes every name that starts with a leading
// vowel would follow "นาย...", and "ปาก" would come before "ป่า".
const QStringList dictionaryOrder{
    QStringLiteral("กมล สุขใจ"),    QStringLiteral("ขวัญใจ ดีมาก"),
    QStringLiteral("ใจดี มีสุข"), // จ
    QStringLiteral("เด็กชายสมชาย"), QStringLiteral("เด็กหญิงกานดา"), QStringLiteral("นางสาวมาลี"),
    QStringLiteral("นายสมศักดิ์"),    QStringLiteral("ปา"),          QStringLiteral("ป่า"),
    QStringLiteral("ป้า"),          QStringLiteral("ปาก"),         QStringLiteral("โพธิ์ทอง"),
    QStringLiteral("ไพโรจน์"),      QStringLiteral("แม่บ้าน"),
    QStringLiteral("สมชาย ใจดี"), // Thai before English, inside a name too
    QStringLiteral("สมชาย Smith"), QStringLiteral("anna"),        QStringLiteral("Anna"),
    QStringLiteral("Bob Lee"),
};

// A register, its code and its name column, listed as its lists list it.
struct NameList
{
    const char *table;
    const char *code;
    const char *name;
};

class ThaiOrder : public DatabaseTest
{
protected:
    // The names under codes in character order of the names, so that the
    // codes' order is not the answer either.
    void insertNames(const NameList &list)
    {
        QStringList scrambled = dictionaryOrder;
        std::sort(scrambled.begin(), scrambled.end());
        std::reverse(scrambled.begin(), scrambled.end());
        ASSERT_TRUE(conn->begin());
        for (int i = 0; i < scrambled.size(); ++i) {
            codeOf[scrambled.at(i)] = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
            insert(list, codeOf[scrambled.at(i)], scrambled.at(i));
        }
        ASSERT_TRUE(conn->commit());
    }
    void insert(const NameList &list, const QString &code, const QString &name)
    {
        SqlText sql(QStringLiteral("insert into %1 (%2, %3) values (:code, :name)")
                        .arg(QLatin1String(list.table), QLatin1String(list.code), QLatin1String(list.name)));
        ASSERT_TRUE(conn->exec(sql, {{"code", code}, {"name", name}})) << conn->lastError().toStdString();
    }
    QStringList column(const SqlText &sql, const char *name, const SqlParams &params = {})
    {
        DataSet rows(*conn);
        EXPECT_TRUE(rows.open(sql, params)) << rows.lastError().toStdString();
        QStringList out;
        for (rows.first(); !rows.eof(); rows.next())
            out << rows.value(QLatin1String(name)).toString();
        return out;
    }

    QMap<QString, QString> codeOf;
};

TEST_P(ThaiOrder, EveryNameListOrdersAsTheDictionary)
{
    const NameList lists[] = {
        {"customer", "cust_no", "cust_name"}, {"supply", "cust_no", "cust_name"},
        {"sale", "sale_no", "sale_name"},     {"product", "pro_no", "pro_name"},
        {"market", "per_no", "name"},         {"suit", "suit_no", "suit_name"},
        {"invoice", "inv_no", "cust_name"},   {"order0", "inv_no", "sale_name"},
    };
    for (const NameList &list : lists) {
        SCOPED_TRACE(list.table);
        insertNames(list);
        const SqlText sql(
            QStringLiteral("select %1, %2 from %3 order by %2")
                .arg(QLatin1String(list.code), QLatin1String(list.name), QLatin1String(list.table)));
        EXPECT_EQ(column(sql, list.name), dictionaryOrder);
    }
}

TEST_P(ThaiOrder, AnIndexedNameKeepsTheOrderAndOnlyIdenticalNamesAreEqual)
{
    // An index built with the collation, kept up by every insert after it.
    ASSERT_TRUE(conn->exec(SqlText("create index ix_thai_order_test on customer (cust_name)")))
        << conn->lastError().toStdString();
    const NameList customers{"customer", "cust_no", "cust_name"};
    insertNames(customers);
    insert(customers, QStringLiteral("E2"), QStringLiteral("ป่า"));
    insert(customers, QStringLiteral("E1"), QStringLiteral("ป่า"));

    QStringList expected = dictionaryOrder;
    expected.insert(expected.indexOf(QStringLiteral("ป่า")), 2, QStringLiteral("ป่า"));
    EXPECT_EQ(column(SqlText("select cust_no, cust_name from Customer order by cust_name"), "cust_name"),
              expected);
    // Equal names follow their codes; a name differing by a tone mark only is
    // another name.
    EXPECT_EQ(
        column(SqlText("select cust_no from customer where cust_name = :name order by cust_name, cust_no"),
               "cust_no", {{"name", QStringLiteral("ป่า")}}),
        (QStringList{"E1", "E2", codeOf[QStringLiteral("ป่า")]}));
    EXPECT_EQ(column(SqlText("select cust_name from customer where cust_name > :name order by cust_name"),
                     "cust_name", {{"name", QStringLiteral("แม่บ้าน")}}),
              dictionaryOrder.mid(dictionaryOrder.indexOf(QStringLiteral("แม่บ้าน")) + 1));
}

TEST_P(ThaiOrder, TheRegisterSearchListWalksNamesInDictionaryOrder)
{
    const NameList customers{"customer", "cust_no", "cust_name"};
    insertNames(customers);
    insert(customers, QStringLiteral("E1"), QString()); // a name never given comes first
    KeyedDataSet list(*conn);
    ASSERT_TRUE(
        list.open({QStringLiteral("customer"),
                   {QStringLiteral("cust_no"), QStringLiteral("cust_name")},
                   {QStringLiteral("cust_name"), QStringLiteral("cust_no")},
                   SqlDialect::fromProvider(providerNo(GetParam()), SqlDialect::ReservedForm::Substr)}))
        << list.lastError().toStdString();
    QStringList forward;
    for (bool more = list.first(); more; more = list.next())
        forward << list.text(QStringLiteral("cust_name"));
    QStringList backward;
    for (bool more = list.last(); more; more = list.prior())
        backward.prepend(list.text(QStringLiteral("cust_name")));
    const QStringList expected = QStringList{QString()} + dictionaryOrder;
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(backward, expected);
    EXPECT_EQ(list.valueAt(4, QStringLiteral("cust_name")).toString(), dictionaryOrder.at(3));

    ASSERT_TRUE(list.locate(QStringLiteral("cust_name"), QStringLiteral("เด็ก"), KeyedDataSet::PartialKey));
    EXPECT_EQ(list.text(QStringLiteral("cust_name")), QStringLiteral("เด็กชายสมชาย"));
    ASSERT_TRUE(list.next());
    EXPECT_EQ(list.text(QStringLiteral("cust_name")), QStringLiteral("เด็กหญิงกานดา"));
}

KADRILO_ON_BOTH_BACKENDS(ThaiOrder);

} // namespace
