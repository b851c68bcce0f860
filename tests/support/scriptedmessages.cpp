/*
 * Questions and input boxes draw on two separate first-in first-out queues, so order is kept
 * within each kind but not between them. Each call is recorded before its queue is looked at, so
 * the record also holds what went unanswered. The constructor saves the handler it replaces and
 * the destructor puts it back, so nested objects must end in reverse order of creation.
 */
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

ScriptedMessages::ScriptedMessages(Mode mode) : mMode(mode), mPrevious(Messages::handler())
{
    Messages::setHandler(this);
}

ScriptedMessages::~ScriptedMessages()
{
    Messages::setHandler(mPrevious);
    // ADD_FAILURE records the failure and carries on; FAIL would need a return statement with a
    // value stream, which a destructor cannot have.
    if (mMode == Strict && (!mAnswers.empty() || !mInputs.empty()))
        ADD_FAILURE() << "answers queued for questions that were never asked: " << mAnswers.size()
                      << " question(s), " << mInputs.size() << " input box(es); shown:\n"
                      << texts().join(QLatin1Char('\n')).toStdString();
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const auto &s : mShown)
        out << s.text;
    return out;
}

void ScriptedMessages::show(Messages::Kind kind, const QString &text)
{
    mShown.push_back({kind, text});
}

bool ScriptedMessages::ask(const QString &text)
{
    mShown.push_back({Messages::Kind::Question, text});
    if (mAnswers.empty()) {
        if (mMode == Strict)
            ADD_FAILURE() << "a question the test did not expect: " << text.toStdString();
        return false;
    }
    const bool a = mAnswers.front();
    mAnswers.pop_front();
    return a;
}

std::optional<QString> ScriptedMessages::input(const QString &caption, const QString &prompt, const QString &)
{
    mShown.push_back({Messages::Kind::Input, caption + QLatin1Char('\n') + prompt});
    if (mInputs.empty()) {
        if (mMode == Strict)
            ADD_FAILURE() << "an input box the test did not expect: "
                          << (caption + QLatin1Char(' ') + prompt).toStdString();
        return std::nullopt;
    }
    QString a = mInputs.front();
    mInputs.pop_front();
    return a;
}
