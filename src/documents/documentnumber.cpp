/*
 * Issues document numbers, each a five-character head and a zero-padded running part, from the
 * counter row and the highest stored header. issue() locks the counter, reads both sources through
 * read(), chooses the number and writes it back to the counter. It opens no transaction, so the
 * caller must hold one until the document is stored; otherwise the lock ends early and a number
 * can be used up without a document.
 */
#include "documents/documentnumber.h"

#include "admin/counterrebuild.h"
#include "core/padding.h"
#include "documents/documentkind.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqldialect.h"

#include <QRandomGenerator>

namespace DocumentNumber {

namespace {

// Compares with '0' to '9' because QChar::isDigit() would also accept Thai digits. Empty text is
// not a number.
bool allDigits(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !text.isEmpty();
}

// Takes what follows the fifth character: "AB672000123" gives 123. A wrong length or a non-digit
// gives nullopt, so such text is never counted on from.
std::optional<int> runningOf(const QString &number)
{
    const QString running = number.mid(5);
    if (running.size() != RunningDigits || !allDigits(running))
        return std::nullopt;
    return running.toInt();
}

QString runningText(int running)
{
    return ZeroPadLeft(QString::number(running), RunningDigits);
}

// A failed select also returns false, so the caller must look at *failed before it takes the
// number as free.
bool numberExists(SqlConnection &db, const QString &table, const QString &number, bool *failed)
{
    DataSet set(db);
    *failed = !set.open(SqlText(QStringLiteral(" select inv_no from %1 where inv_no = :pinv_no ").arg(table)),
                        {{QStringLiteral("pinv_no"), number}});
    return !*failed && !set.isEmpty();
}

// The proposal of a series from its highest stored number.
QString proposalAfter(const QString &highest)
{
    // An empty or unreadable highest number starts the series at 1. A series at its end gives an
    // empty proposal, which issue() reports as full.
    if (highest.isEmpty() || !runningOf(highest))
        return runningText(1);
    return followingRunning(highest).value_or(QString());
}

} // namespace

QString head(const SettingsRow &settings, int seriesKind)
{
    return CounterRebuild::numberHead(settings, seriesKind);
}

QString temporaryNumber(QRandomGenerator &random)
{
    // The upper bound is excluded and the digits are not padded.
    return QStringLiteral("TEMP") + QString::number(random.bounded(0, HighestRunning));
}

DocMessages checkFirstNumber(const QString &text)
{
    DocMessages m;
    // Digits only: a sign or a blank would end up inside the number.
    if (!allDigits(text))
        m.push_back(DocMessage::FirstNumberNotDigits);
    if (text.size() != RunningDigits)
        m.push_back(DocMessage::FirstNumberLength);
    return m;
}

std::optional<QString> followingRunning(const QString &number)
{
    const auto running = runningOf(number);
    if (!running || *running >= HighestRunning)
        return std::nullopt;
    return runningText(*running + 1);
}

std::optional<QString> highestOfHead(SqlConnection &db, const QString &table, const QString &head,
                                     const SqlDialect &dialect)
{
    // Text order equals number order here because the running parts are padded to one width.
    const QString select = QStringLiteral("select inv_no from %1 where %2 = :pprefix order by inv_no desc")
                               .arg(table, dialect.substr(QStringLiteral("inv_no"), 1, 5));
    DataSet set(db);
    if (!set.open(SqlText(dialect.limit(select, 1)), {{QStringLiteral("pprefix"), head}}))
        return std::nullopt;
    // No document yet gives an empty string; nullopt is kept for a failed select.
    return set.isEmpty() ? QStringLiteral("") : set.text(QStringLiteral("inv_no"));
}

Reading read(SqlConnection &db, const SettingsRow &settings, int seriesKind, const SqlDialect &dialect)
{
    Reading r;
    r.head = head(settings, seriesKind);
    const QString column = counterColumnOf(seriesKind);
    DataSet counter(db);
    if (!counter.open(SqlText(QStringLiteral(" select %1 from que where que_id = 1 ").arg(column))))
        return r;
    r.stored = counter.isEmpty() ? QString() : counter.text(column);
    // A changed prefix shows here: the stored counter still begins with the old head, so a first
    // number is needed.
    r.newSeries = r.stored.left(5) != r.head;
    const auto highest =
        highestOfHead(db, QString::fromLatin1(documentKind(seriesKind).headerTable), r.head, dialect);
    if (!highest)
        return r;
    r.proposal = proposalAfter(*highest);
    r.ok = true;
    return r;
}

Issue issue(SqlConnection &db, const SettingsRow &settings, int seriesKind, const SqlDialect &dialect,
            const std::optional<QString> &firstRunning)
{
    Issue out;
    const QString column = counterColumnOf(seriesKind);
    const QString table = QString::fromLatin1(documentKind(seriesKind).headerTable);
    // Writing first takes the row lock (PostgreSQL) or the write lock
    // (SQLite) before anything is read.
    int locked = 0;
    if (!db.exec(SqlText(QStringLiteral(" update que set %1 = %1 where que_id = 1 ").arg(column)), {},
                 &locked) ||
        locked != 1) {
        out.messages.push_back(DocMessage::Lock);
        return out;
    }
    const Reading r = read(db, settings, seriesKind, dialect);
    if (!r.ok) {
        out.messages.push_back(DocMessage::CounterUnreadable);
        return out;
    }
    out.proposal = r.proposal;
    QString number;
    if (r.newSeries) {
        // Nothing is written yet. The caller can ask with the proposal at hand and call again with
        // the answer.
        if (!firstRunning) {
            out.needsFirstNumber = true;
            return out;
        }
        out.messages = checkFirstNumber(*firstRunning);
        if (!out.messages.empty())
            return out;
        number = r.head + *firstRunning;
        bool failed = false;
        if (numberExists(db, table, number, &failed) || failed) {
            out.messages.push_back(failed ? DocMessage::CounterUnreadable : DocMessage::NumberExists);
            return out;
        }
    } else {
        const auto next = followingRunning(r.stored);
        // followingRunning() gives nullopt both for unreadable text and for a full series, so the
        // unreadable case is sorted out first.
        if (!runningOf(r.stored)) {
            out.messages.push_back(DocMessage::CounterUnreadable);
            return out;
        }
        // With the counter at 000120 and the highest header at 000150, next is 000121 and the
        // proposal 000151, and 000151 is issued. Equal widths let the strings compare as numbers.
        if (!next || r.proposal.isEmpty()) {
            out.messages.push_back(DocMessage::SeriesFull);
            return out;
        }
        // A counter set back by hand never issues a number that exists.
        number = r.head + std::max(*next, r.proposal);
    }
    SqlParams params{{QStringLiteral("pnumber"), number}};
    SqlText write(QStringLiteral(" update que set %1 = :pnumber where que_id = 1 ").arg(column));
    // In SQL "= null" matches no row, so a null counter needs its own test. Either condition makes
    // the write succeed only if the counter still holds what was read.
    if (r.stored.isNull()) {
        write << QStringLiteral(" and %1 is null ").arg(column);
    } else {
        write << QStringLiteral(" and %1 = :pold ").arg(column);
        params.set(QStringLiteral("pold"), r.stored);
    }
    int written = 0;
    if (!db.exec(write, params, &written) || written != 1) {
        out.messages.push_back(DocMessage::Lock);
        return out;
    }
    // Set only after the counter is written; every earlier return leaves it unset.
    out.number = number;
    return out;
}

} // namespace DocumentNumber
