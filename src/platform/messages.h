#pragma once

#include <QString>
#include <optional>

// Every message box of the system goes through here: information, warning,
// error, a Yes/No question and a one-line input box. Windows and logic call
// the free functions; the program installs a handler that shows real boxes,
// and tests install one that records the texts and gives scripted answers,
// so that everything runs headless.
namespace Messages {

enum class Kind { Information, Warning, Error, Question, Input };

class Handler
{
public:
    virtual ~Handler() = default;
    virtual void show(Kind kind, const QString &text) = 0;
    // Yes gives true.
    virtual bool ask(const QString &text) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> input(const QString &caption, const QString &prompt,
                                         const QString &value) = 0;
};

// The handler is not owned; nullptr restores the silent default (every
// question answered No, every input cancelled), which suits tools and
// tests that do not care.
void setHandler(Handler *handler);
Handler *handler();

void info(const QString &text);
void warning(const QString &text);
void error(const QString &text);
bool ask(const QString &text);
std::optional<QString> input(const QString &caption, const QString &prompt, const QString &value = {});

} // namespace Messages
