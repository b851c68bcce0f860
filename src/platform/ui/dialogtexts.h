#pragma once

#include <QTranslator>

// The texts of Qt's own dialogs (the buttons of message and input boxes,
// the file dialog, the context menu of a text box) in Thai while the
// program speaks Thai. Qt ships no Thai translation of them, so without
// this a Thai user would answer "Yes/No" and save through "Look in".
//
// The program installs one for its whole run; it reads the language each
// time a text is asked for, so it gives nothing in English mode and Qt's
// own English stays.
class DialogTexts final : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
