#pragma once

#include <QString>
#include <QVariant>
#include <array>

class SqlConnection;

// The one row of table `scale`: the quantity thresholds of the five price
// levels, as the price-level window shows and saves them.
class ScaleTable
{
public:
    explicit ScaleTable(SqlConnection &connection);

    using Texts = std::array<QString, 5>;

    // Reads the row; without a row the texts are empty. False when the
    // statement failed (the reason in lastError()).
    bool read();
    bool hasRow() const { return mKey.isValid(); }
    // scale1 .. scale5 as number texts.
    const Texts &texts() const { return mTexts; }

    enum class SaveResult
    {
        Saved,
        Incomplete, // a box was empty: nothing happened
        Failed      // not a number, or the server refused: nothing written
    };
    // Updates the row read last from the five box texts, after its message
    // on a refusal. Without a row the update changes nothing.
    SaveResult save(const Texts &boxes);

    QString lastError() const { return mError; }

private:
    SqlConnection &mConn;
    QVariant mKey;
    Texts mTexts;
    QString mError;
};
