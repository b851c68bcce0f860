#include "support/scriptedmessages.h"

ScriptedMessages::ScriptedMessages() : mPrevious(Messages::handler())
{
    Messages::setHandler(this);
}

ScriptedMessages::~ScriptedMessages()
{
    Messages::setHandler(mPrevious);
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
    if (mAnswers.empty())
        return false;
    const bool a = mAnswers.front();
    mAnswers.pop_front();
    return a;
}

std::optional<QString> ScriptedMessages::input(const QString &caption, const QString &prompt, const QString &)
{
    mShown.push_back({Messages::Kind::Input, caption + QLatin1Char('\n') + prompt});
    if (mInputs.empty())
        return std::nullopt;
    QString a = mInputs.front();
    mInputs.pop_front();
    return a;
}
