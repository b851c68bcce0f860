/*
 * Carries a chosen register row back to the window that asked for it. The fromRecord functions
 * copy the row into plain structs, so the opener gets values and not a database record. A PickLink
 * is armed when created, by an opener and a matching flag, and hands over at most once.
 */
#include "registers/pickmode.h"

#include "platform/money/moneyvalue.h"

#include <QSqlRecord>
#include <QVariant>

PickedParty PickedParty::fromRecord(const QSqlRecord &row, Source source)
{
    // A column missing from the row gives an empty text.
    const auto text = [&row](const QString &column) { return row.value(column).toString(); };
    PickedParty p;
    p.source = source;
    p.CUST_NO = text(QStringLiteral("cust_no"));
    p.CUST_NAME = text(QStringLiteral("cust_name"));
    p.CUST_ATTN = text(QStringLiteral("cust_attn"));
    p.CUST_CARD = text(QStringLiteral("cust_card"));
    p.CUST_BIRTH = text(QStringLiteral("cust_birth"));
    p.CUST_GROUP = text(QStringLiteral("cust_group"));
    const QVariant disc = row.value(QStringLiteral("cust_disc"));
    p.CUST_DISC = MoneyValue::fromVariant(disc, RoundingMode::HalfEven);
    // Keeps the discount as stored beside the Money value, so a null column can still be told from
    // a zero.
    p.CUST_DISC_TEXT = disc.isNull() ? QString() : disc.toString();
    p.CUST_ADD1 = text(QStringLiteral("cust_add1"));
    p.CUST_ADD2 = text(QStringLiteral("cust_add2"));
    p.CUST_ADD4 = text(QStringLiteral("cust_add4"));
    p.CUST_ZIP = text(QStringLiteral("cust_zip"));
    p.CUST_TEL = text(QStringLiteral("cust_tel"));
    p.CUST_FAX = text(QStringLiteral("cust_fax"));
    p.CUST_CRE = text(QStringLiteral("cust_cre"));
    return p;
}

PickedStaff PickedStaff::fromRecord(const QSqlRecord &row)
{
    return {row.value(QStringLiteral("sale_no")).toString(),
            row.value(QStringLiteral("sale_name")).toString()};
}

bool isPickFlag(const QString &flag, bool staffRegister)
{
    return flag == QLatin1String("1") || (staffRegister && flag == QLatin1String("2"));
}

// The flag is read once here, so later changes to it do not affect this link. The cast finds the
// QObject side of the opener for the QPointer; if there is none, mGuard stays null and active() is
// false.
PickLink::PickLink(RegisterOpener *opener, const QString &flag, bool staffRegister)
    : mOpener(opener), mGuard(dynamic_cast<QObject *>(opener)),
      mRequested(opener && isPickFlag(flag, staffRegister))
{
    // An opener the register cannot watch would never be handed anything.
    Q_ASSERT_X(!opener || mGuard, "PickLink", "a register opener must be a QObject");
}

void PickLink::handBackParty(const QSqlRecord &row, PickedParty::Source source)
{
    if (!active())
        return;
    // Dropped before the opener is called, so a close triggered from inside takeParty finds the
    // link inactive and cannot hand back twice.
    mDropped = true;
    mOpener->takeParty(PickedParty::fromRecord(row, source));
    // The opener may have closed itself while taking the party.
    if (!mGuard.isNull())
        mOpener->SetDueDateFromTerm();
}

void PickLink::handBackStaff(const QSqlRecord &row)
{
    if (!active())
        return;
    // Same order as for a party, but no due date call follows.
    mDropped = true;
    mOpener->takeStaff(PickedStaff::fromRecord(row));
}
