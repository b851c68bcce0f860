#include "registers/registersession.h"

#include "platform/messages.h"
#include "platform/text/language.h"

RegisterSession::RegisterSession(RegisterDefinition definition, const SqlDialect &dialect, QObject *parent)
    : QObject(parent), mDef(std::move(definition)), mDialect(dialect), mBrowse(mConn), mSearch(mConn),
      mStore(std::make_unique<RegisterStore>(mConn, mDef.table, mDef.staffRegister))
{
}

RegisterSession::~RegisterSession() = default;

bool RegisterSession::open(const QString &connString)
{
    if (!mConn.openOdbc(connString)) {
        Messages::error(mConn.lastError());
        return false;
    }
    if (!mBrowse.open(mDef.table.browseQuery(mDialect))) {
        Messages::error(mBrowse.lastError());
        return false;
    }
    return true;
}

void RegisterSession::close()
{
    if (mClosed)
        return;
    mClosed = true;
    mSearch.close();
    mBrowse.close();
    mConn.close();
}

QString RegisterSession::stateText() const
{
    switch (mState) {
    case EntryState::Add:
        return QStringLiteral("add");
    case EntryState::Edit:
        return QStringLiteral("edit");
    case EntryState::Normal:
        break;
    }
    return QStringLiteral("normal");
}

void RegisterSession::setState(EntryState state)
{
    mState = state;
    emit stateChanged();
}

QString RegisterSession::shownText(const QString &column) const
{
    return mDef.table.boxText(column, mBrowse.value(column));
}

RegisterValues RegisterSession::beginAdd()
{
    mCodeFixed = false;
    mOldCode.clear();
    setState(EntryState::Add);
    return addDefaults();
}

bool RegisterSession::beginEdit()
{
    // Nothing to change in an empty register.
    if (!mBrowse.hasRecord())
        return false;
    mOldCode = mBrowse.text(codeColumn());
    QStringList shown;
    for (const RegisterColumn &c : mDef.table.written())
        shown << c.name;
    mRead = RowVersion::of(mBrowse.record(), shown);
    mCodeFixed = !mDef.fixedCode.isEmpty() && mOldCode == mDef.fixedCode;
    setState(EntryState::Edit);
    if (mCodeFixed)
        Messages::warning(mDef.fixedCodeEdit.text());
    return true;
}

bool RegisterSession::isTaken(const QString &code)
{
    if (!mStore->codeExists(code))
        return false;
    Messages::warning(mDef.duplicate.text());
    return true;
}

// The edit state checks a changed code too: two rows sharing a code would
// both be hit by every later update and delete.
RegisterSession::KeyCheck RegisterSession::checkCode(const QString &code)
{
    if (mState == EntryState::Normal)
        return KeyCheck::NotChecked;
    if (mState == EntryState::Edit && code == mOldCode)
        return KeyCheck::Free; // back to its own code after a refused one
    return isTaken(code) ? KeyCheck::Taken : KeyCheck::Free;
}

bool RegisterSession::checkValues(RegisterValues &values)
{
    Q_UNUSED(values);
    return true;
}

RegisterSession::SaveResult RegisterSession::save(RegisterValues &values)
{
    if (mState == EntryState::Normal)
        return SaveResult::NotEditing;
    mRefusedColumn.clear();
    if (!checkFirst(values))
        return SaveResult::Refused;
    const QString code = values.value(codeColumn());
    if (code.trimmed().isEmpty()) {
        Messages::warning(mDef.emptyCode.text());
        return SaveResult::EmptyCode;
    }
    mRefusedColumn.clear();
    if (!checkValues(values))
        return SaveResult::Refused;
    // The key check runs again here: the code box may never have been left,
    // and the server's own key would refuse the row with its own words.
    const bool adding = mState == EntryState::Add;
    if ((adding || code != mOldCode) && isTaken(code))
        return SaveResult::Duplicate;

    const bool saved = adding ? mStore->insert(values) : mStore->update(mOldCode, values, mRead);
    if (!saved) {
        const SqlFailure failure = mStore->failure();
        // A register that names the box or the reason itself (the product
        // register's number boxes) puts its own text on the second line.
        Messages::warning(mDef.saveFailedNamesReason && failure != SqlFailure::RowChanged
                              ? mDef.saveFailed.text() + QLatin1Char('\n') + mStore->lastError()
                              : withFailureReason(mDef.saveFailed.text(), failure, mStore->lastError()));
        if (failure != SqlFailure::RowChanged)
            return SaveResult::Failed;
        // Show the row as another desk left it.
        mBrowse.refresh();
        mBrowse.locate(codeColumn(), mOldCode);
        mCodeFixed = false;
        setState(EntryState::Normal);
        return SaveResult::Changed;
    }
    if (adding)
        mOldCode = code;

    // The saved row is located by key, so the row shown (and handed back by
    // a pick) is the one saved, wherever a changed code or another desk's
    // rows have moved it. Exactly first: codes that differ only in letter
    // case are other rows.
    mBrowse.refresh();
    if (!mBrowse.locate(codeColumn(), code))
        mBrowse.locate(codeColumn(), code, KeyedDataSet::CaseInsensitive);
    mCodeFixed = false;
    setState(EntryState::Normal);
    return SaveResult::Saved;
}

void RegisterSession::cancel()
{
    Messages::info(lang(QStringLiteral("ข้อมูล ถูกยกเลิก... "), QStringLiteral("Cancle Data... ")));
    mCodeFixed = false;
    setState(EntryState::Normal);
    cancelled();
    mBrowse.last();
}

bool RegisterSession::removeShown()
{
    const QString code = mBrowse.text(codeColumn());
    if (!mDef.fixedCode.isEmpty() && code == mDef.fixedCode) {
        Messages::warning(mDef.fixedCodeDelete.text());
        return false;
    }
    // No record shown: nothing to delete and nothing to ask.
    if (!mBrowse.hasRecord() || code.isEmpty())
        return false;
    if (!Messages::ask(lang(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Delete ?"))))
        return false;
    if (!mStore->remove(code)) {
        Messages::warning(
            mDef.deleteFailed.isEmpty()
                ? mStore->lastError()
                : withFailureReason(mDef.deleteFailed.text(), mStore->failure(), mStore->lastError()));
        return false;
    }
    mBrowse.refresh();
    mBrowse.last();
    return true;
}

bool RegisterSession::refresh()
{
    if (mBrowse.refresh())
        return true;
    Messages::error(mBrowse.lastError());
    return false;
}

void RegisterSession::beginSearch()
{
    mSearching = true;
}

bool RegisterSession::openSearchList(int choice)
{
    QStringList columns;
    for (const SearchChoice &c : mDef.search)
        columns << c.column;
    return mSearch.open(mDef.table.searchQuery(columns, mDef.search.at(size_t(choice)).column, mDialect));
}

bool RegisterSession::searchFor(int choice, const QString &text)
{
    return mSearch.locate(mDef.search.at(size_t(choice)).column, text, KeyedDataSet::PartialKey);
}

QString RegisterSession::searchCode() const
{
    return mSearch.text(codeColumn());
}

void RegisterSession::endSearch()
{
    mSearching = false;
    if (mSearch.hasRecord())
        mBrowse.locate(codeColumn(), searchCode());
}
