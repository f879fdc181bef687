/*
 * Keeps the program's name, version, bilingual description and model-file argument in one
 * constant, which the start-up code passes to the command line handling and to the windows.
 */
#include "app/about.h"

#include "toolset_version.h"

namespace lumavek::app {

// The extern declaration in about.h gives this const external linkage; without that include it
// would be private to this source file.
const command_line::Program kCommandLineProgram{
    "lumavek",
    "Lumavek " TOOLSET_VERSION,
    "Computes where the centre of gravity of a flying model aircraft must lie:\n"
    "canard, biplane, flying wing or classic wing with tailplane.\n"
    "Model files named as arguments open in the window of their layout. The\n"
    "windows are in Czech in a Czech locale and in English otherwise.",
    "Vypočítá, kde musí ležet těžiště leteckého modelu: kachna, dvouplošník,\n"
    "samokřídlo nebo klasická konstrukce s výškovkou.\n"
    "Soubory modelů zadané jako argumenty se otevřou v okně svého typu.",
    "MODEL.lumavek",
    "MODEL.lumavek",
};

}  // namespace lumavek::app
