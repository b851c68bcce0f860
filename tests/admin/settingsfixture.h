#pragma once

#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/ui/programend.h"
#include "support/testdatabase.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QVariant>
#include <QWidget>
#include <ostream>

// Failures show the text itself (Thai included) instead of its bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A settings window test on one backend: the globals point at the test
// database and its folder, and ending the program is only counted.
class SettingsWindowTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        resetGlobals();
        DatabaseTest::SetUp();
        if (!db)
            return;
        G.ConnString = db->connString();
        G.AppPath = db->folder();
        G.ProviderNo = providerNo(GetParam());
        G.setLanguageFlag(QStringLiteral("0"));
        setProgramEndHandler([this] { ++programEnds; });
    }
    void TearDown() override
    {
        setProgramEndHandler({});
        DatabaseTest::TearDown();
        resetGlobals();
    }

    void run(const QString &sql) { ASSERT_TRUE(conn->exec(SqlText(sql))) << conn->lastError().toStdString(); }

    // Every column of the first row of a one-row table, by lower-case name.
    QMap<QString, QVariant> rowOf(const QString &table)
    {
        QMap<QString, QVariant> values;
        DataSet set(*conn);
        EXPECT_TRUE(set.open(SqlText(QStringLiteral(" select * from %1 ").arg(table))))
            << set.lastError().toStdString();
        const QStringList names = set.fieldNames();
        for (const QString &name : names)
            values.insert(name.toLower(), set.value(name));
        return values;
    }

    // The columns whose values differ between two readings of a row.
    static QStringList changedColumns(const QMap<QString, QVariant> &before,
                                      const QMap<QString, QVariant> &after)
    {
        QStringList changed;
        for (auto it = after.begin(); it != after.end(); ++it) {
            const QVariant old = before.value(it.key());
            if (old.isNull() != it.value().isNull() || old.toString() != it.value().toString())
                changed << it.key();
        }
        return changed;
    }

    int programEnds = 0;
};

template <class T> T *child(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no widget " << name;
    return w;
}

inline void click(QWidget *window, const char *name)
{
    if (auto *b = child<QAbstractButton>(window, name))
        b->click();
}

inline void type(QWidget *window, const char *name, const QString &text)
{
    if (auto *e = child<QLineEdit>(window, name))
        e->setText(text);
}
