// Hostile SICE files into the demo school (two terms): each line the
// reader cannot take is named with its file, line and reason, and the
// school holds what an import of empty files leaves, also after saving and
// opening it again.

#include <gtest/gtest.h>

#include <string>

#include "interfaces/other/imexsice.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

namespace {

using SiceFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::FeindlicheDateienPruefen;
using schulstand::SFeindlicheDatei;
using schulstand::Stand;

const char* const kDateien[] = {"SICE_SESIONES.TXT",  "SICE_ASIGNAT.TXT", "SICE_ACTIVIDADES.TXT",
                                "SICE_CURSO.TXT",     "SICE_GRUPO.TXT",   "SICE_PROF.TXT",
                                "SICE_AULAS.TXT",     "SICE_ASIGNATCURSO.TXT", "SICE_ASIGNATGRUPO.TXT"};

// The nine files in a fresh folder, `datei` with `inhalt`, the others empty.
std::string Satz(const std::string& datei = {}, const std::string& inhalt = {})
{
    const auto ordner = testenv::FreshDir("sice_feindlich");
    for (const char* name : kDateien) DateiSchreiben(ordner / name, name == datei ? inhalt : std::string());
    return ordner.string() + "/";
}

// A session line: morning, period 1, the day letter and "hhmmhhmm".
std::string Sitzung(char tag, const std::string& zeiten) { return std::string("11     1") + tag + zeiten + "\r\n"; }

TEST_F(SiceFeindlich, ALineTheReaderCannotTakeIsNamedAndChangesNothing)
{
    SiceImport(Satz());
    const std::string vorher = Stand();
    const SFeindlicheDatei faelle[] = {
        {"hour 99", "SICE_SESIONES.TXT", Sitzung('L', "99990855"), "'9999' ist keine gültige Uhrzeit"},
        {"minute 60", "SICE_SESIONES.TXT", Sitzung('L', "08000860"), "'0860' ist keine gültige Uhrzeit"},
        {"blank times", "SICE_SESIONES.TXT", Sitzung('L', "        "), "keine gültige Uhrzeit"},
        {"unknown day letter", "SICE_SESIONES.TXT", Sitzung('Q', "08000855"), "'Q' ist kein Wochentag"},
        {"lesson without class group", "SICE_ASIGNATGRUPO.TXT", "11ESOA         MAT    3\r\n", "Feld 8 fehlt"},
        {"lesson without subject", "SICE_ASIGNATGRUPO.TXT", "11ESOA     G1A        3\r\n", "Feld 10 fehlt"},
        {"a line cut after its key", "SICE_ASIGNATGRUPO.TXT", "1\r\n", "Feld 8 fehlt"},
        {"weekly periods no number", "SICE_ASIGNATGRUPO.TXT", "11ESOA     G1A MAT drei\r\n", "Feld 5: 'drei' ist keine Zahl"},
        // A refused line fails its whole file: the good lines after it make
        // no time grid and no lesson.
        {"refused session before good ones", "SICE_SESIONES.TXT",
         Sitzung('Q', "08000855") + Sitzung('L', "08000855") + Sitzung('M', "08000855"), "'Q' ist kein Wochentag"},
        {"refused lesson before a good one", "SICE_ASIGNATGRUPO.TXT",
         "11ESOA         MAT    3\r\n11ESOA     G1A MAT    3\r\n", "Feld 8 fehlt"},
    };
    FeindlicheDateienPruefen(vorher, faelle,
                             [](const std::string& datei, const std::string& inhalt) { SiceImport(Satz(datei, inhalt)); });
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

}  // namespace
