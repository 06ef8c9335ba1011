// Hostile files through the PDAK, Zeus and Janos readers into the demo
// school (two terms): each case names its file, line and reason in the
// message list and changes nothing, also after saving and opening the
// school again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interfaces/austria/imexjanos.h"
#include "interfaces/austria/imexzeus.h"
#include "interfaces/austria/pdakdatei.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

namespace {

using AtFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::Stand;

TEST_F(AtFeindlich, AHostileFileIsNamedWithItsLineAndChangesNothing)
{
    const auto pdak = [](const std::filesystem::path&, const std::filesystem::path& datei) { PdakImport(datei.string()); };
    const auto zeus = [](const std::filesystem::path&, const std::filesystem::path& datei) { ZeusImport(datei.string()); };
    const auto janos = [](const std::filesystem::path& ordner, const std::filesystem::path&) { JanosImport(ordner.string()); };
    const schulstand::SFeindlicherLeserFall faelle[] = {
        {"PDAK: empty", pdak, "PDAK.TXT", "\r\n", 1, "keine Zeile"},
        {"PDAK: commas for semicolons", pdak, "PDAK.TXT", "LE,QQ,Quast\r\n", 1, "mit ',' getrennt statt mit ';'"},
        // The teacher of line 1 is taken back with the file.
        {"PDAK: NUL byte in line 2", pdak, "PDAK.TXT", std::string("LE;QQ;Quast\r\nLE;QR\0;Rau\r\n", 25), 2,
         "Steuerzeichen 0"},
        {"PDAK: a teacher without key", pdak, "PDAK.TXT", "LE;;Quast\r\n", 1, "Feld 2 fehlt"},
        {"Zeus: a subject given twice", zeus, "ZEUS_HO.TXT", "FA;QQ;Quiz\r\nLE;QQ;Quast\r\nFA;QQ;Quark\r\n", 3,
         "der Schlüssel 'QQ' stand schon in Zeile 1"},
        {"Zeus: UTF-16", zeus, "ZEUS_HO.TXT", std::string("\xff\xfe" "F\0A\0;\0", 8), 1, "Steuerzeichen"},
        {"Zeus: tabs for semicolons", zeus, "ZEUS_HO.TXT", "FA;QQ;Quiz\r\nFA\tQR\tRat\r\n", 2, "mit 'Tab' getrennt"},
        {"Janos: semicolons for commas", janos, "HorixLehrer.txt", "QQ;Quast;Eva\r\n", 1, "mit ';' getrennt statt mit ','"},
        // The second line would overwrite the teacher of the first.
        {"Janos: a teacher given twice", janos, "HorixLehrer.txt", "QQ,Quast,Eva\r\nQQ,Quelle,Udo\r\n", 2,
         "der Schlüssel 'QQ' stand schon in Zeile 1"},
        {"Janos: a class without key", janos, "HorixKlassen.txt", " ,3,11\r\n", 1, "Feld 1 fehlt"},
        // A lesson would be made without its weekly periods; decimals are
        // taken.
        {"Janos: weekly periods no number", janos, "HorixLfV.txt", "7,2.5,1a,P100,MA,12\r\n8,zwei,1a,P100,MA,12\r\n", 2,
         "Feld 2: 'zwei' ist keine Zahl"},
        {"Zeus: weekly periods no number", zeus, "ZEUS_HO.TXT", "UN;7;U7;;;;MA;drei\r\n", 1, "Feld 8: 'drei' ist keine Zahl"},
    };
    const std::string vorher = Stand();
    schulstand::FeindlicheLeserPruefen(vorher, faelle);
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

}  // namespace
