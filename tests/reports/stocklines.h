#pragma once

#include "platform/sql/sqltext.h"
#include "support/testdatabase.h"

#include <QString>
#include <QVariant>
#include <ostream>

// A business database the stock reports read: products, documents and
// their lines written straight into the tables, as the document windows
// leave them (a NULL lot where a row came from elsewhere).
class StockLinesTest : public DatabaseTest
{
protected:
    void exec(const QString &sql, const SqlParams &params = {});
    QVariant scalar(const QString &sql, const SqlParams &params = {});

    // A document number of `kind` (its 5th character).
    static QString docNo(int kind, int n);

    void product(const QString &proNo, const QString &name, double reorder = 0,
                 const QString &cutStock = QStringLiteral("1"));
    void customer(const QString &custNo, const QString &name, const QString &grade = {});
    void supplier(const QString &custNo, const QString &name);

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
};

// The bytes of a file (empty when missing).
QByteArray fileBytes(const QString &path);

// Failure messages stream texts as they are.
inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << text.toStdString();
}
