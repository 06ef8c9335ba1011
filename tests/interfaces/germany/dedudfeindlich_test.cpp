// Hostile DedUD files through the import sheet into the demo school (two
// terms): each line the reader cannot take is named with its file, line
// and reason, and the school holds what an import of empty files leaves,
// also after saving and opening it again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "interfaces/germany/dedudtransfer.h"
#include "interfaces/imexseite.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

namespace {

using DedUDFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::FeindlicheDateienPruefen;
using schulstand::SFeindlicheDatei;
using schulstand::Stand;

const char* const kDateien[] = {"STDLEHR.TXT", "STDFACH.TXT", "STDKLAS.TXT", "STDPLAN.TXT"};

// The four files in a fresh folder, `datei` with `inhalt`, the others empty.
std::string Satz(const std::string& datei = {}, const std::string& inhalt = {})
{
    const auto ordner = testenv::FreshDir("dedud_feindlich");
    for (const char* name : kDateien) DateiSchreiben(ordner / name, name == datei ? inhalt : std::string());
    return ordner.string() + "/";
}

void Importieren(const std::string& ordner)
{
    ImportAusfuehren(imexseite::kOhneName, {}, [&] { return DedUDImport(ordner, false); });
}

TEST_F(DedUDFeindlich, ALineTheReaderCannotTakeIsNamedAndChangesNothing)
{
    // What the import itself does to the school (the lessons' foreign keys
    // go) is the measure.
    Importieren(Satz());
    const std::string vorher = Stand();
    const SFeindlicheDatei faelle[] = {
        {"NUL byte in a teacher", "STDLEHR.TXT", std::string("Ne\0u,Neumann,Nora,,,W\r\n", 23), "Steuerzeichen 0"},
        {"UTF-16 subject file", "STDFACH.TXT", std::string("\xff\xfeM\0u\0,\0", 8), "Steuerzeichen"},
        {"class name of a megabyte", "STDKLAS.TXT", "9z," + std::string(1 << 20, 'x') + ",,1234,,\r\n",
         "Feld 2 ist länger als 255 Zeichen"},
        {"lesson line with a control character", "STDPLAN.TXT", "1,9z,\x01,Neu,M,2\r\n", "Steuerzeichen 1"},
        {"lesson line with weekly periods no number", "STDPLAN.TXT", "1,9z,M,Neu,zwei\r\n", "Feld 5: 'zwei' ist keine Zahl"},
        // A refused line fails its whole file: the good line after it is not
        // taken either.
        {"refused teacher before a good one", "STDLEHR.TXT",
         std::string("Ne\0u,Neumann,Nora,,,W\r\nNeu2,Neumann,Nina,,,W\r\n", 46), "Steuerzeichen 0"},
        {"refused lesson before a good one", "STDPLAN.TXT", "1,9z,M,Neu,zwei\r\n2,9z,M,Neu,2\r\n",
         "Feld 5: 'zwei' ist keine Zahl"},
        // A record the school refuses fails the file as well.
        {"weekly periods the lesson cannot hold", "STDPLAN.TXT", "1,9z,M,Neu,300\r\n", "'300' liegt nicht zwischen"},
    };
    FeindlicheDateienPruefen(vorher, faelle,
                             [](const std::string& datei, const std::string& inhalt) { Importieren(Satz(datei, inhalt)); });
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

// Each of the four files tells its own failure: a refused teacher line is
// named in the message list, and the class and lesson files missing after
// it still get their file-error box each.
TEST_F(DedUDFeindlich, EachFileOfTheFourTellsItsOwnFailure)
{
    const std::filesystem::path ordner = Satz("STDLEHR.TXT", std::string("Ne\0u,Neumann,Nora,,,W\r\n", 23));
    std::filesystem::remove(ordner / "STDKLAS.TXT");
    std::filesystem::remove(ordner / "STDPLAN.TXT");
    AutoMeldungenRecorder meldungen;
    testenv::Meldungen().Clear();
    Importieren(ordner.string());
    EXPECT_TRUE(schulstand::Genannt(meldungen, "STDLEHR.TXT, Zeile 1: ", "Steuerzeichen 0"));
    for (const char* fehlt : {"STDKLAS.TXT", "STDPLAN.TXT"}) {
        SCOPED_TRACE(fehlt);
        const std::string pfad = (ordner / fehlt).string();
        const auto& boxen = testenv::Meldungen().boxes;
        EXPECT_EQ(std::ranges::count_if(boxen, [&](const MeldungBox& box) { return box.text.find(pfad) != std::string::npos; }), 1);
    }
}

}  // namespace
