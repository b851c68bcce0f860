#pragma once

#include "documents/documentcontext.h"
#include "documents/headersave.h"
#include "documents/linewrite.h"
#include "support/testdatabase.h"

#include <QString>
#include <memory>

// A business database with prefixes for every kind, a staff member, a
// student, a product kept in lots with a purchase of lot "L1" (quantity
// `lotQty`) and a product without stock keeping.
class DocumentTest : public DatabaseTest
{
protected:
    void SetUp() override;

    void run(const QString &sql);
    QVariant scalar(const QString &sql);
    QString text(const QString &sql) { return scalar(sql).toString(); }
    double number(const QString &sql) { return scalar(sql).toDouble(); }

    DocumentContext context(SqlConnection &c) const;
    DocumentContext context() const { return context(*conn); }
    void setTypeVat(const QString &typeVat) { typeVat_ = typeVat; }

    // A new header of `kind` with cash terms; the first number of a new
    // series is `firstRunning`.
    static HeaderSaveRequest newHeader(int kind, const QString &firstRunning = QStringLiteral("000001"));
    // Saves a new header and gives its number (fails the test otherwise).
    QString addHeader(int kind, const QString &firstRunning = QStringLiteral("000001"));
    static LineWriteRequest saleLine(int kind, const QString &docNo, const QString &qty,
                                     const QString &proNo = QStringLiteral("P1"),
                                     const QString &lot = QStringLiteral("L1"));
    qint64 lastLineAuto(const QString &table, const QString &docNo);

    double lotQty = 5;

private:
    QString typeVat_ = QStringLiteral("0");
};
