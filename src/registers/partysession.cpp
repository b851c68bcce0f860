/*
 * Extends the register session with the hand-back to the opening window, the party checks and
 * defaults, and the envelope text. A PickLink decides whether a row is still handed back: close
 * offers it the current row and cancelled drops it. The definition's staffRegister and
 * partyRegister choose the branches, so one class serves all the person registers.
 */
#include "registers/partysession.h"

#include "core/creditterm.h"
#include "core/settingsrow.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "registers/envelopetext.h"
#include "registers/partychecks.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString creditColumn = QStringLiteral("cust_cre");
const QString discountColumn = QStringLiteral("cust_disc");

} // namespace

PartySession::PartySession(RegisterDefinition definition, const SqlDialect &dialect, PickLink pick,
                           QString &flag, QObject *parent)
    : RegisterSession(std::move(definition), dialect, parent), mPick(std::move(pick)), mFlag(flag)
{
}

void PartySession::close()
{
    // A second close must not hand back again or reset a flag that may have been set anew.
    if (isClosed())
        return;
    // The grid points at another row than the record it covers: that row is
    // the one chosen.
    if (searching() && searchList().hasRecord() && mPick.active())
        browse().locate(codeColumn(), searchCode());
    // Both calls do nothing when the link is not active. They come before the base class closes,
    // while the browse row can still be read.
    if (definition().staffRegister)
        mPick.handBackStaff(browse().record());
    else
        mPick.handBackParty(browse().record(), definition().partySource);
    mFlag = QStringLiteral("0");
    RegisterSession::close();
}

// May change `values`: an accepted party record leaves with its discount filled in. A refused
// credit term shows the warning, names the column to refuse and returns false.
bool PartySession::checkValues(RegisterValues &values)
{
    if (!definition().partyRegister)
        return true;
    if (!isCreditTermText(values.value(creditColumn), G.english())) {
        Messages::warning(incorrectCreditMessage());
        refuse(creditColumn);
        return false;
    }
    values.insert(discountColumn, discountOrZero(values.value(discountColumn)));
    return true;
}

RegisterValues PartySession::addDefaults() const
{
    RegisterValues values = RegisterSession::addDefaults();
    // The first term of the current language passes the check in checkValues. constFirst needs a
    // list that is not empty.
    if (definition().partyRegister)
        values.insert(creditColumn, creditTermTexts(G.english()).constFirst());
    return values;
}

void PartySession::cancelled()
{
    // The staff register keeps its pick.
    if (definition().staffRegister)
        return;
    mFlag = QStringLiteral("0");
    // A later close then finds the link inactive and hands nothing back.
    mPick.drop();
}

EnvelopeText PartySession::envelopeText()
{
    // Starts as the shown row and is replaced only if preparing, running and fetching all succeed.
    QSqlRecord row = browse().record();
    QSqlQuery query(connection().database());
    query.setForwardOnly(true);
    if (connection().prepare(query, definition().table.envelopeSql(),
                             {{QStringLiteral("mCust_No"), browse().text(codeColumn())}}) &&
        query.exec() && query.next())
        row = query.record();
    const SystemSettings office = readStartupSettings(connection());
    return envelopeTextFor(office, row, definition().envelope);
}
