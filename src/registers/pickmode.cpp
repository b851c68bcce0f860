#include "registers/pickmode.h"

#include "platform/sql/dataset.h"

PickedParty PickedParty::fromRecord(const DataSet &set, Source source)
{
    PickedParty p;
    p.source = source;
    p.CUST_NO = set.text(QStringLiteral("cust_no"));
    p.CUST_NAME = set.text(QStringLiteral("cust_name"));
    p.CUST_ATTN = set.text(QStringLiteral("cust_attn"));
    p.CUST_CARD = set.text(QStringLiteral("cust_card"));
    p.CUST_BIRTH = set.text(QStringLiteral("cust_birth"));
    p.CUST_GROUP = set.text(QStringLiteral("cust_group"));
    const QVariant disc = set.value(QStringLiteral("cust_disc"));
    p.CUST_DISC = disc.toDouble();
    p.CUST_DISC_TEXT = disc.isNull() ? QString() : disc.toString();
    p.CUST_ADD1 = set.text(QStringLiteral("cust_add1"));
    p.CUST_ADD2 = set.text(QStringLiteral("cust_add2"));
    p.CUST_ADD4 = set.text(QStringLiteral("cust_add4"));
    p.CUST_ZIP = set.text(QStringLiteral("cust_zip"));
    p.CUST_TEL = set.text(QStringLiteral("cust_tel"));
    p.CUST_FAX = set.text(QStringLiteral("cust_fax"));
    p.CUST_CRE = set.text(QStringLiteral("cust_cre"));
    return p;
}

PickedStaff PickedStaff::fromRecord(const DataSet &set)
{
    return {set.text(QStringLiteral("sale_no")), set.text(QStringLiteral("sale_name"))};
}

bool isPickFlag(const QString &flag, bool staffRegister)
{
    return flag == QLatin1String("1") || (staffRegister && flag == QLatin1String("2"));
}

PickLink::PickLink(RegisterOpener *opener, const QString &flag, bool staffRegister)
    : mOpener(opener), mGuard(dynamic_cast<QObject *>(opener)),
      mRequested(opener && isPickFlag(flag, staffRegister))
{
    // An opener the register cannot watch would never be handed anything.
    Q_ASSERT_X(!opener || mGuard, "PickLink", "a register opener must be a QObject");
}

void PickLink::handBackParty(const DataSet &set, PickedParty::Source source)
{
    if (!active())
        return;
    mDropped = true;
    mOpener->takeParty(PickedParty::fromRecord(set, source));
    // The opener may have closed itself while taking the party.
    if (!mGuard.isNull())
        mOpener->SetDueDateFromTerm();
}

void PickLink::handBackStaff(const DataSet &set)
{
    if (!active())
        return;
    mDropped = true;
    mOpener->takeStaff(PickedStaff::fromRecord(set));
}
