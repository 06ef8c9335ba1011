// Hostile LUSD files into the demo school (two terms): a line the reader
// cannot take is named with its file, line and reason, and the file
// changes nothing, also after saving and opening the school again.

#include <gtest/gtest.h>

#include <string>

#include "interfaces/germany/lusdtransfer.h"
#include "support/automeldungenrecorder.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

namespace {

using LusdFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::FeindlicheDateienPruefen;
using schulstand::Genannt;
using schulstand::SFeindlicheDatei;
using schulstand::Stand;

// The file with `inhalt` in a fresh folder; its path.
std::string Datei(const std::string& name, const std::string& inhalt)
{
    const auto pfad = testenv::FreshDir("lusd_feindlich") / name;
    DateiSchreiben(pfad, inhalt);
    return pfad.string();
}

TEST_F(LusdFeindlich, ALineTheReaderCannotTakeIsNamedAndChangesNothing)
{
    const std::string vorher = Stand();
    const SFeindlicheDatei faelle[] = {
        {"NUL byte in a teacher", "LUSDI.TXT", std::string("LE;NE\0U;Neu Nora;26\r\n", 21), "Steuerzeichen 0"},
        {"UTF-16 file", "LUSDI.TXT", std::string("\xff\xfe" "F\0A\0;\0", 8), "Steuerzeichen"},
        {"comma instead of semicolon", "LUSDI.TXT", "FA,CH2,Chemie\r\nFA,PH2,Physik\r\n", "mit ',' getrennt statt mit ';'"},
        {"lesson line cut after the teacher", "LUSDI.TXT", "UN;417;x;5a;NEU", "Feld 6 fehlt"},
        {"element without key", "LUSDI.TXT", "FA; ;Chemie\r\n", "Feld 2 fehlt"},
        {"weekly periods 300", "LUSDI.TXT", "UN;417;x;5a;NEU;CH2;300;;;;\r\n", "Feld 7: '300' liegt nicht zwischen 0 und"},
        {"weekly periods -1", "LUSDI.TXT", "UN;417;x;5a;NEU;CH2;-1;;;;\r\n", "Feld 7: '-1' liegt nicht zwischen 0 und"},
        {"weekly periods 1e300", "LUSDI.TXT", "UN;417;x;5a;NEU;CH2;1e300;;;;\r\n", "Feld 7: '1e300'"},
    };
    FeindlicheDateienPruefen(vorher, faelle, [](const std::string& name, const std::string& inhalt) {
        EXPECT_LT(LusdImport(Datei(name, inhalt)), 0);
    });

    // A key given twice: the second line is named, and the first one,
    // taken before, goes back with the file.
    {
        AutoMeldungenRecorder meldungen;
        EXPECT_LT(LusdImport(Datei("LUSDI.TXT", "FA;CH2;Chemie\r\nFA;CH2;Chemie neu\r\n")), 0);
        EXPECT_TRUE(Genannt(meldungen, "LUSDI.TXT, Zeile 2: ", "der Schlüssel 'CH2' stand schon in Zeile 1"));
        EXPECT_FALSE(Gefunden('F', "CH2"));
        EXPECT_EQ(Abweichung(vorher), "");
    }
    // An empty file is told and takes nothing.
    {
        AutoMeldungenRecorder meldungen;
        LusdImport(Datei("LUSDI.TXT", ""));
        EXPECT_TRUE(Genannt(meldungen, "LUSDI.TXT, Zeile ", "die Datei enthält keine Zeile"));
        EXPECT_EQ(Abweichung(vorher), "");
    }
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

TEST_F(LusdFeindlich, AGoodFileIsKeptAfterSavingInATwoTermSchool)
{
    ASSERT_EQ(LusdImport(Datei("LUSDI.TXT", "FA;CH2;Chemie 2\r\nLE;NEU;Neumann Nora;26\r\nKL;9z;Klasse 9z;9\r\n"
                                            "UN;417;x;9z;NEU;CH2;3;;;;\r\n")),
              0);
    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('F', "CH2"));
    EXPECT_TRUE(Gefunden('L', "NEU"));
    EXPECT_TRUE(Gefunden('K', "9z"));
}

}  // namespace
