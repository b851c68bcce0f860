#pragma once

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
// the leading colon: {"m_cust_no", code} binds ":m_cust_no".
class SqlParams
{
public:
    SqlParams() = default;
    SqlParams(std::initializer_list<std::pair<QString, QVariant>> values) : mValues(values) {}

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
