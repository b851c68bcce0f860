#pragma once

#include "platform/money/money.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QSqlRecord;

// Register pick mode: a document window opens a person register to choose a
// party or a staff member; when the register closes it hands the row it
// shows back to that window.
//
// The opener sets the register's lookup mode flag in the globals
// (`CustPickMode`, `SupplyPickMode` "1"; `SalePickMode` "1" or "2") and
// creates the register with itself as the opener. The register takes both
// when it is created: a register opened without an opener (from the menu)
// is never in pick mode, whatever the flag says, and a register in pick
// mode hands back only to its own opener, and only while that still exists.
// The register still clears the flag on close (and the student and supplier
// registers on cancel) for whatever else reads it.

// The party columns a student or supplier row hands back. An empty register
// hands back empty texts and a zero discount.
struct PickedParty
{
    enum class Source
    {
        Student,
        Supplier
    };

    Source source = Source::Student;
    QString CUST_NO, CUST_NAME, CUST_ATTN, CUST_CARD, CUST_BIRTH, CUST_GROUP;
    Money CUST_DISC; // the discount per cent, 0 when empty
    QString CUST_DISC_TEXT; // the column's text, for openers that show it as it is
    QString CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_ZIP, CUST_TEL, CUST_FAX, CUST_CRE;

    // A row of the customer or supply table.
    static PickedParty fromRecord(const QSqlRecord &row, Source source);
};

struct PickedStaff
{
    QString SALE_NO, SALE_NAME;

    static PickedStaff fromRecord(const QSqlRecord &row);
};

// The opener's side: what a document window offers a register it opens.
// Implemented by the sales, purchase and order-import windows, each of which
// must be a QObject (a window) so that the register can tell when it is gone.
class RegisterOpener
{
public:
    virtual ~RegisterOpener() = default;

    // A student or supplier was picked: write it into the party record and
    // the party boxes of the header.
    virtual void takeParty(const PickedParty &party) = 0;
    // A staff member was picked: write it into the staff record and box.
    virtual void takeStaff(const PickedStaff &staff) = 0;
    // Due date := DueDateFromTerm(document date, the term now in the
    // credit-term box), kept in the header and shown in the due-date box.
    // Called right after takeParty.
    virtual void SetDueDateFromTerm() = 0;
};

// True when a flag value asks for pick mode: "1", and for the staff register
// also "2".
bool isPickFlag(const QString &flag, bool staffRegister);

// What a register keeps of the request that opened it.
class PickLink
{
public:
    // Opened from the menu: nothing is handed back.
    PickLink() = default;
    // In pick mode when `opener` is given and `flag` asks for it.
    PickLink(RegisterOpener *opener, const QString &flag, bool staffRegister);

    // The exit button reads "Use Data" for the register's whole life when
    // it was opened in pick mode.
    bool requested() const { return mRequested; }
    // A hand-back would reach a live opener.
    bool active() const { return mRequested && !mDropped && !mGuard.isNull(); }
    // Cancel in the student and supplier registers: hand back nothing.
    void drop() { mDropped = true; }

    // Hand-back of a row, when active(); a party is followed by the
    // opener's due-date routine. Once only: the link drops itself.
    void handBackParty(const QSqlRecord &row, PickedParty::Source source);
    void handBackStaff(const QSqlRecord &row);

private:
    RegisterOpener *mOpener = nullptr;
    QPointer<QObject> mGuard;
    bool mRequested = false;
    bool mDropped = false;
};
