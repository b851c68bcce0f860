#pragma once

#include "platform/sql/dataset.h"

#include <QObject>
#include <QString>

class SqlConnection;

// The product search by the two reference texts, Ref1 (pro_brand) and Ref2
// (pro_type), without its window. The chosen product's code is handed to
// the sales window through the clipboard.
//
// The box texts are patterns as typed (no "%" added). An empty box, and the
// used-with text pro_search always, stand in their no-filter form, which
// every text passes but NULL: a product whose text is NULL is never found.
class ProductSearch : public QObject
{
    Q_OBJECT
public:
    enum class PickKind
    {
        Ref1,
        Ref2
    };

    explicit ProductSearch(SqlConnection &connection, QObject *parent = nullptr);

    // The search: closes the result list when both boxes and the remembered
    // code are empty; otherwise lists pro_no, pro_name of the products found.
    bool search(const QString &ref1, const QString &ref2);
    // Clear: status "***", remembered code emptied, then the search of two
    // empty boxes.
    void clear();
    DataSet &results() { return mResults; }
    bool hasResults();

    // The distinct Ref1 texts, or the Ref2 texts of the products whose Ref1
    // is like `ref1`. With exactly one value the status follows the current
    // result and that value becomes the remembered code; otherwise the
    // status is emptied.
    bool openPickList(PickKind kind, const QString &ref1);
    DataSet &pickList() { return mPick; }
    PickKind pickKind() const { return mPickKind; }
    QString pickedValue() const;

    // The status of the current result row: "รหัส : ... ชื่อ : ..." (or the
    // English), remembering its code; with no result the remembered code is
    // emptied. Gives whether the use button works.
    bool showCurrent();
    // Entering the result list: the parts line, the remembered code kept.
    bool enterResults();
    // The double-click and the use button: the status, then the current
    // code to the clipboard when a code is remembered. The use button in
    // Thai first tells where to paste it.
    void copyCurrent();
    void useCurrent();

    const QString &status() const { return mStatus; }
    const QString &rememberedCode() const { return mRemembered; }
    // The three lines of the use message.
    static QString clipboardMessage();

private:
    SqlConnection &mConn;
    DataSet mResults;
    DataSet mPick;
    PickKind mPickKind = PickKind::Ref1;
    QString mRemembered;
    QString mStatus = QStringLiteral("***");
};
