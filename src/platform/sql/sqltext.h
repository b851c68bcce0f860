#pragma once

#include "platform/money/moneyvalue.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

// SQL text is built line by line for each action, the way every window of the
// system writes its statements; values never go into the text, only as named
// parameters (see SqlParams).
class SqlText
{
public:
    SqlText() = default;
    SqlText(const QString &firstLine) { mLines << firstLine; }
    SqlText(const char *firstLine) { mLines << QString::fromUtf8(firstLine); }

    SqlText &add(const QString &line)
    {
        mLines << line;
        return *this;
    }
    SqlText &operator<<(const QString &line) { return add(line); }
    SqlText &operator<<(const char *line) { return add(QString::fromUtf8(line)); }

    void clear() { mLines.clear(); }
    bool isEmpty() const { return mLines.isEmpty(); }
    const QStringList &lines() const { return mLines; }
    // The lines joined as the server receives them.
    QString text() const { return mLines.join(QLatin1Char('\n')); }

private:
    QStringList mLines;
};

// Named parameters, in the order they were given. Names are written without
// the leading colon: {"m_cust_no", code} binds ":m_cust_no". An amount binds
// as the double the float columns store: {"ptotal", total}.
class SqlParams
{
public:
    // One entry of a parameter list.
    struct Entry
    {
        Entry(const QString &name, const QVariant &value) : name(name), value(value) {}
        Entry(const QString &name, Money amount) : name(name), value(MoneyValue::toVariant(amount)) {}
        QString name;
        QVariant value;
    };

    SqlParams() = default;
    SqlParams(std::initializer_list<Entry> entries)
    {
        for (const Entry &e : entries)
            mValues.emplace_back(e.name, e.value);
    }

    SqlParams &set(const QString &name, Money amount) { return set(name, MoneyValue::toVariant(amount)); }
    SqlParams &set(const QString &name, const QVariant &value)
    {
        for (auto &v : mValues) {
            if (v.first == name) {
                v.second = value;
                return *this;
            }
        }
        mValues.emplace_back(name, value);
        return *this;
    }
    bool isEmpty() const { return mValues.empty(); }
    const std::vector<std::pair<QString, QVariant>> &values() const { return mValues; }

private:
    std::vector<std::pair<QString, QVariant>> mValues;
};
