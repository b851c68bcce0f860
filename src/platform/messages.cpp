/*
 * Forwards each message call to one process-wide handler. It starts as the silent one and is
 * swapped by setHandler, which keeps only the pointer, so a handler must stay alive until another
 * is installed.
 */
#include "platform/messages.h"

namespace Messages {
namespace {

class Silent final : public Handler
{
public:
    void show(Kind, const QString &) override {}
    bool ask(const QString &) override { return false; }
    std::optional<QString> input(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};

Silent silent;
Handler *current = &silent;

} // namespace

void setHandler(Handler *h)
{
    // Never null, which is why the functions below call through it unchecked.
    current = h ? h : &silent;
}

Handler *handler()
{
    return current;
}

void info(const QString &text)
{
    current->show(Kind::Information, text);
}

void warning(const QString &text)
{
    current->show(Kind::Warning, text);
}

void error(const QString &text)
{
    current->show(Kind::Error, text);
}

bool ask(const QString &text)
{
    return current->ask(text);
}

std::optional<QString> input(const QString &caption, const QString &prompt, const QString &value)
{
    return current->input(caption, prompt, value);
}

} // namespace Messages
