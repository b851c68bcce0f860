/*
 * Holds the language choice of the whole process in one atomic flag; Thai until set.
 */
#include "platform/text/language.h"

#include <atomic>

namespace {
std::atomic<bool> englishChosen{false};
}

void Language::setEnglish(bool english)
{
    englishChosen = english;
}

bool Language::english()
{
    return englishChosen;
}
