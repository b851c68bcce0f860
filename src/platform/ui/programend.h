#pragma once

#include <functional>

// Ends the program the way the settings windows do after a save: every open
// window is closed first (each closes its own connection), then the event
// loop ends. The quit question is not asked.
void endProgram();

// Tests replace what ending does; an empty function restores the default.
void setProgramEndHandler(std::function<void()> handler);
