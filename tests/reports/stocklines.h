#pragma once

#include "platform/sql/sqltext.h"
#include "support/testdatabase.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <ostream>

class DataSet;

// A business database the stock reports read: products, documents and
// their lines written straight into the tables, as the document windows
// leave them (a NULL lot where a row came from elsewhere).
class StockLinesTest : public DatabaseTest
{
protected:
    // DatabaseTest's database with the Thai report language, then fill().
    void SetUp() override;
    virtual void fill() {}

    void exec(const QString &sql, const SqlParams &params = {});
    QVariant scalar(const QString &sql, const SqlParams &params = {});

    // A document number of `kind` (its 5th character).
    static QString docNo(int kind, int n);

    void product(const QString &proNo, const QString &name, double reorder = 0,
                 const QString &cutStock = QStringLiteral("1"));
    void customer(const QString &custNo, const QString &name, const QString &grade = {})
    {
        party(QStringLiteral("customer"), custNo, name, grade);
    }
    void supplier(const QString &custNo, const QString &name)
    {
        party(QStringLiteral("supply"), custNo, name, {});
    }

    struct Header
    {
        QString invNo, date; // Buddhist-era "dd/mm/yyyy"
        QString custNo = QStringLiteral("C1");
        QString office = QStringLiteral("001");
        double discount = 0, afterDiscount = 0;
        QString time = QStringLiteral("10:00:00");
    };
    // Into order0 for kinds 3 and 4, else invoice.
    void header(const Header &h);

    struct Line
    {
        QString invNo, proNo, name;
        QVariant lot; // a null QVariant writes NULL
        double qty = 0, unitPrice = 0, discount = 0;
        QString expDate = {};
        QString unit = QStringLiteral("ชิ้น");
        double sprice = 0;
    };
    // Into order1 for kinds 3 and 4, else invoice1.
    void line(const Line &l);

    // A second desk on the same database.
    std::unique_ptr<SqlConnection> secondDesk();

    // A CSV file of one language: its name in the CSV folder and the
    // message that confirms it, "%1" standing for its path.
    struct CsvCase
    {
        bool english;
        const char *file, *message;
    };
    // Runs `write(english)` for each case into the CSV folder of the test's
    // application folder and checks the message and the file's bytes: `text`
    // in code page 874.
    void expectCsv(const std::function<bool(bool english)> &write, std::initializer_list<CsvCase> cases,
                   const QString &text);

private:
    void party(const QString &table, const QString &custNo, const QString &name, const QString &grade);
};

// Each row of `rows` as the values of `columns` joined by blanks.
QStringList rowTexts(DataSet &rows, std::initializer_list<const char *> columns);

// The bytes of a file (empty when missing).
QByteArray fileBytes(const QString &path);

// Failure messages stream texts as they are.
inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << text.toStdString();
}
