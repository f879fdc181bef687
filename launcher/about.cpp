/*
 * Holds the constant description, in English and Czech, that RunProgram passes on with the command
 * line.
 */
#include "launcher/about.h"

#include "toolset_version.h"

namespace hangarix {

// TOOLSET_VERSION joins the name by literal concatenation, so it must be a string literal.
const command_line::Program kCommandLineProgram{
    "hangarix",
    "Hangarix " TOOLSET_VERSION,
    "Opens a window from which one click starts one of four utilities for builders\n"
    "of flying model aircraft; the fourth is Lumavek. The window is in Czech in a\n"
    "Czech locale and in English otherwise.",
    "Otevře okno, ze kterého se jedním kliknutím spustí jeden ze čtyř programů\n"
    "pro stavbu leteckých modelů; čtvrtý je Lumavek.",
};

}  // namespace hangarix
