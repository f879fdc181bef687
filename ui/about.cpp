/*
 * Defines the one constant holding the program's name, its version line and its description, first
 * in English and then in Czech.
 */
#include "about.h"

namespace lumavek::ui {

const command_line::Program kCommandLineProgram{
    "lumavek",
    "Lumavek 1.0",
    "Computes where the centre of gravity of a flying model aircraft must lie:\n"
    "canard, biplane, flying wing or classic wing with tailplane.\n"
    "The window is in Czech.",
    "Vypočítá, kde musí ležet těžiště leteckého modelu: kachna, dvouplošník,\n"
    "samokřídlo nebo klasická konstrukce s výškovkou.",
};

}  // namespace lumavek::ui
