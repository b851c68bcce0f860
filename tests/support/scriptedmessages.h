#pragma once

#include "platform/messages.h"

#include <QString>
#include <QStringList>
#include <deque>

// Answers the message seam in tests: records every text shown and gives
// the answers queued beforehand (a question with no queued answer is
// answered No, an input box with none is cancelled). Installs itself for
// its lifetime.
class ScriptedMessages final : public Messages::Handler
{
public:
    struct Shown
    {
        Messages::Kind kind;
        QString text;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    void answerYes() { mAnswers.push_back(true); }
    void answerNo() { mAnswers.push_back(false); }
    void answerInput(const QString &text) { mInputs.push_back(text); }

    const std::vector<Shown> &shown() const { return mShown; }
    QStringList texts() const;
    QString last() const { return mShown.empty() ? QString() : mShown.back().text; }
    void clear() { mShown.clear(); }

    void show(Messages::Kind kind, const QString &text) override;
    bool ask(const QString &text) override;
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &value) override;

private:
    Messages::Handler *mPrevious;
    std::vector<Shown> mShown;
    std::deque<bool> mAnswers;
    std::deque<QString> mInputs;
};
