#pragma once

#include "core/globals.h"
#include "platform/sql/sqldialect.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QString>
#include <QStringList>
#include <array>

// A business database with products and their purchase and sale lines, the
// globals pointing at it.
class ProductTest : public DatabaseTest
{
protected:
    // Window tests answer the message seam strictly.
    explicit ProductTest(ScriptedMessages::Mode mode = ScriptedMessages::Lenient) : box(mode) {}
    void SetUp() override;
    void TearDown() override;

    // pro_bprice, pro_sprice, pro_sp2 .. pro_sp5
    using Prices = std::array<double, 6>;
    void addProduct(const QString &code, const QString &cutStock = QStringLiteral("0"), double proTotal = 0,
                    const QString &attrib = QStringLiteral(""), const Prices &prices = {});
    // A purchase (order1) or sale (invoice1) line; `lot` null writes NULL.
    void addPurchase(const QString &code, const QString &lot, double qty, bool inStock, double unitPrice = 0,
                     double sprice = 0);
    void addSale(const QString &code, const QString &lot, double qty);

    QString cell(const QString &sql, const SqlParams &params = {});
    qlonglong count(const QString &sql, const SqlParams &params = {});
    void exec(const QString &sql, const SqlParams &params = {});
    SqlDialect dialect() const;

    ScriptedMessages box;
};
