#include "reporttestutil.h"

#include <QProcess>
#include <algorithm>
#include <QStandardPaths>
#include <gtest/gtest.h>

MemoryTable::MemoryTable(const QStringList &columns, const std::vector<QVariantList> &rows)
{
    EXPECT_TRUE(mConnection.openSqliteMemory()) << mConnection.lastError().toStdString();
    EXPECT_TRUE(mConnection.exec(QStringLiteral("create table t (%1)").arg(columns.join(QStringLiteral(", ")))))
        << mConnection.lastError().toStdString();
    QStringList names, marks;
    for (int i = 0; i < columns.size(); ++i) {
        names << columns[i].section(QLatin1Char(' '), 0, 0);
        marks << QStringLiteral(":p%1").arg(i);
    }
    mConnection.begin();
    for (const QVariantList &row : rows) {
        SqlParams params;
        for (int i = 0; i < row.size(); ++i)
            params.set(QStringLiteral("p%1").arg(i), row[i]);
        EXPECT_TRUE(mConnection.exec(
            QStringLiteral("insert into t (%1) values (%2)").arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            params))
            << mConnection.lastError().toStdString();
    }
    mConnection.commit();
    mSet = std::make_unique<DataSet>(mConnection);
    EXPECT_TRUE(mSet->open(QStringLiteral("select * from t order by rowid"))) << mSet->lastError().toStdString();
}

std::vector<const PageElement *> textElements(const PreparedReport &r, int page)
{
    std::vector<const PageElement *> out;
    for (const PageElement &e : r.pages.at(size_t(page)).elements)
        if (e.kind == PageElement::Kind::Text)
            out.push_back(&e);
    return out;
}

const PageElement *findText(const PreparedReport &r, int page, const QString &text)
{
    for (const PageElement *e : textElements(r, page))
        if (e->text == text)
            return e;
    return nullptr;
}

QStringList textsStartingWith(const PreparedReport &r, int page, const QString &prefix)
{
    QStringList out;
    for (const PageElement *e : textElements(r, page))
        if (e->text.startsWith(prefix))
            out << e->text;
    return out;
}

bool popplerAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QString pdfText(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString thaiKey(const QString &text)
{
    // The Thai private-use forms U+F700..U+F71A and the letters they draw.
    static const char16_t pua[] = {0x0E10, 0x0E34, 0x0E35, 0x0E36, 0x0E37, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B,
                                   0x0E4C, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B, 0x0E4C, 0x0E0D, 0x0E31, 0x0E4D,
                                   0x0E47, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B, 0x0E4C, 0x0E38, 0x0E39, 0x0E3A};
    auto isMark = [](char16_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); };
    QString plain;
    for (QChar ch : text) {
        char16_t c = ch.unicode();
        if (c >= 0xF700 && c <= 0xF71A)
            c = pua[c - 0xF700];
        if (c == 0x0E33)
            c = 0x0E32; // SARA AM: its NIKHAHIT part is dropped below
        if (c != 0x0E4D && !QChar(c).isSpace())
            plain += QChar(c);
    }
    // Marks read after SARA AA belong to the letter before it (SARA AA
    // itself takes none).
    for (qsizetype i = 0; i + 1 < plain.size(); ++i)
        if (plain[i].unicode() == 0x0E32 && isMark(plain[i + 1].unicode()))
            std::swap(plain[i], plain[i + 1]);
    for (qsizetype i = 0; i < plain.size();) {
        qsizetype j = i;
        while (j < plain.size() && isMark(plain[j].unicode()))
            ++j;
        std::sort(plain.begin() + i, plain.begin() + j);
        i = j == i ? i + 1 : j;
    }
    return plain;
}

QString pdfInfo(const QString &file, const QString &key)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(60000);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}
