#pragma once

#include "platform/messages.h"

#include <QString>
#include <QStringList>
#include <deque>

// Answers the message seam in tests: records every text shown and gives
// the answers queued beforehand. Installs itself for its lifetime.
//
// Lenient (the default): a question with no queued answer is answered No,
// an input box with none is cancelled. Strict: a question or input box the
// test did not queue an answer for fails the test (and is then answered
// No / cancelled), and so does an answer still queued when the seam goes:
// a window that asks more, or less, than the test expects is caught.
class ScriptedMessages final : public Messages::Handler
{
public:
    enum Mode
    {
        Lenient,
        Strict
    };
    struct Shown
    {
        Messages::Kind kind;
        QString text;
    };

    explicit ScriptedMessages(Mode mode = Lenient);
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
    std::optional<QString> input(const QString &caption, const QString &prompt,
                                 const QString &value) override;

private:
    Mode mMode;
    Messages::Handler *mPrevious;
    std::vector<Shown> mShown;
    std::deque<bool> mAnswers;
    std::deque<QString> mInputs;
};
