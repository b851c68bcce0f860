#pragma once

#include "platform/messages.h"

// The message seam shown as the desktop's message boxes, on the active
// window, with the application's title.
class MessageBoxHandler final : public Messages::Handler
{
public:
    void show(Messages::Kind kind, const QString &text) override;
    bool ask(const QString &text) override;
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &value) override;
};
