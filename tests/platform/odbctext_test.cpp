#include "platform/sql/sqlconnection.h"
#include "support/requiredtools.h"
#include "support/testdatabase.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// Sets the process's character type for one case and puts the old one back.
class CharacterType
{
public:
    explicit CharacterType(const char *name) : mOld(std::setlocale(LC_CTYPE, nullptr))
    {
        mSet = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~CharacterType() { std::setlocale(LC_CTYPE, mOld.c_str()); }
    bool isSet() const { return mSet; }

private:
    std::string mOld;
    bool mSet = false;
};

class OdbcText : public DatabaseTest
{
protected:
    bool withSchema() const override { return false; }
};

// A desk started without a UTF-8 locale (no LANG at all, or a Thai TIS-620
// one) stores and reads the same Thai as any other, in the SQL text itself
// and in a parameter.
TEST_P(OdbcText, ThaiRoundTripsWhateverTheProcessLocale)
{
    ASSERT_TRUE(conn->exec(SqlText("create table t (code varchar(8), name varchar(80))")))
        << conn->lastError().toStdString();
    const QString inText = QStringLiteral("สอน-7000030");
    const QString inParam = QStringLiteral("ใบกำกับภาษี ผู้ซื้อ ฯ ๑๒๓");
    QStringList missing;
    int row = 0;
    for (const char *locale : {"C", "POSIX", "th_TH.TIS-620"}) {
        SCOPED_TRACE(locale);
        CharacterType ctype(locale);
        if (!ctype.isSet()) {
            missing << QString::fromLatin1(locale);
            continue;
        }
        SqlConnection desk;
        ASSERT_TRUE(desk.openOdbc(db->connString())) << desk.lastError().toStdString();
        const QString code = QStringLiteral("L%1").arg(++row);
        // The text of a statement, as the seed scripts and fixtures write it.
        const SqlText insert(QStringLiteral("insert into t (code, name) values (:code, '%1')").arg(inText));
        ASSERT_TRUE(desk.exec(insert, {{"code", code}})) << desk.lastError().toStdString();
        ASSERT_TRUE(desk.exec(SqlText("insert into t (code, name) values (:code, :name)"),
                              {{"code", code + QLatin1Char('p')}, {"name", inParam}}));

        const SqlText byCode("select name from t where code = :code");
        const auto text = [](SqlConnection &c, const SqlText &sql, const SqlParams &params = {}) {
            return c.scalar(sql, params).toString().toStdString();
        };
        EXPECT_EQ(text(desk, byCode, {{"code", code}}), inText.toStdString());
        EXPECT_EQ(text(desk, byCode, {{"code", code + QLatin1Char('p')}}), inParam.toStdString());
        const SqlText byName(
            QStringLiteral("select count(*) from t where code = :code and name = '%1'").arg(inText));
        EXPECT_EQ(desk.scalar(byName, {{"code", code}}).toLongLong(), 1);
        // What this desk wrote reads the same on a desk with a UTF-8 locale.
        EXPECT_EQ(text(*conn, byCode, {{"code", code}}), inText.toStdString());
    }
    if (!missing.isEmpty()) {
        const std::string why = "locale not installed here: " + missing.join(", ").toStdString();
        if (toolsRequired())
            FAIL() << why;
        GTEST_SKIP() << why;
    }
}

KADRILO_ON_BOTH_BACKENDS(OdbcText);

} // namespace
