// Hostile text files through the German readers into the demo school (two
// terms): each case names its file, line and reason in the message list and
// changes nothing, also after saving and opening the school again; a good
// file still imports and is kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interfaces/germany/brandenburgtransfer.h"
#include "interfaces/germany/ibistransfer.h"
#include "interfaces/germany/imexnisastabil.h"
#include "interfaces/germany/stptransfer.h"
#include "interfaces/germany/winprosatransfer.h"
#include "model/daten.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/nachfragefake.h"
#include "support/schulstand.h"

namespace {

using TextFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::Stand;

// A reader: the folder and the file the case wrote into it.
using Leser = std::function<void(const std::filesystem::path& ordner, const std::filesystem::path& datei)>;

void Transfer(const std::filesystem::path&, const std::filesystem::path& datei)
{
    StpTransferImport(datei.string(), false, nullptr, {});
}
void TransferCurriculum(const std::filesystem::path&, const std::filesystem::path& datei)
{
    StpTransferImport(datei.string(), true, nullptr, {});
}
// The choices are deleted first: a file that fails brings them back.
void Winprosa(const std::filesystem::path&, const std::filesystem::path& datei) { WinprosaImport(datei.string(), true); }
void IbisKurse(const std::filesystem::path& ordner, const std::filesystem::path&)
{
    IbisKursImport(ordner.string(), {.bWahlenLoeschen = true});
}
void BrandenburgSchluessel(const std::filesystem::path& ordner, const std::filesystem::path&)
{
    BrandenburgImport(ordner.string(), true, false);
}
// The key file before the teachers is good: its subject goes back when the
// teacher file fails.
void BrandenburgLehrer(const std::filesystem::path& ordner, const std::filesystem::path&)
{
    BrandenburgImport(ordner.string(), false, true);
}
void NisaLehrer(const std::filesystem::path& ordner, const std::filesystem::path&)
{
    DateiSchreiben(ordner / "SCHLUESS.TXT", "HDR.SCHLUESS\r\nFAC  ZZQ       Neues Fach\r\n");
    NisaStabilImport(ordner.string());
}

TEST_F(TextFeindlich, AHostileFileIsNamedWithItsLineAndChangesNothing)
{
    const std::string raum = "R1;;\"R9\";\"Labor\";;24\r\n";
    const std::string nisaKopf = "HDR.LVEXP\r\n";
    const std::string curriculumRaum = "R1;\"R9\";\"Labor\";;24\r\n";
    // The teacher file names the school it belongs to.
    TheDaten().m_strSchulNummer = "123456";
    const std::string schulNummer = TheDaten().m_strSchulNummer;
    const schulstand::SFeindlicherLeserFall faelle[] = {
        {"transfer: empty", Transfer, "STFHO.TXT", "", 0, "keine Zeile"},
        {"transfer: NUL byte", Transfer, "STFHO.TXT", std::string("R1;;\"R9\0\";\"Labor\";;24\r\n", 23), 1, "Steuerzeichen 0"},
        {"transfer: UTF-16", Transfer, "STFHO.TXT", std::string("\xff\xfeR\0" "1\0;\0", 8), 1, "Steuerzeichen"},
        {"transfer: commas for semicolons", Transfer, "STFHO.TXT", "R1,,\"R9\",\"Labor\",,24\r\n", 1,
         "mit ',' getrennt statt mit ';'"},
        // The room of line 1 is taken back with the file.
        {"transfer: cut in a text", Transfer, "STFHO.TXT", raum + "L1;\"77\";\"Neu\";\"Neum", 2, "abgeschnitten"},
        {"curriculum: NUL byte", TransferCurriculum, "STFHO.TXT", std::string("R1;\"R9\0\"\r\n", 10), 1, "Steuerzeichen 0"},
        // The key of a room stands in column 3 here, in column 2 there.
        {"transfer: a teacher given twice", Transfer, "STFHO.TXT",
         "L1;\"77\";\"Neu\";\"Neumann\"\r\nL1;\"78\";\"Neu\";\"Neuer\"\r\n", 2, "der Schlüssel 'Neu' stand schon in Zeile 1"},
        {"transfer: a room without key", Transfer, "STFHO.TXT", "R1;;\"\";\"Labor\";;24\r\n", 1, "Feld 3 fehlt"},
        // The lesson refuses them; the room of line 1 goes back with the file.
        {"transfer: weekly periods out of range", Transfer, "STFHO.TXT", raum + "U1;7;\"1a\";\"Hugo\";;;\"DE\";;300\r\n", 2,
         "'300' liegt nicht zwischen"},
        {"transfer: weekly periods no number", Transfer, "STFHO.TXT", "U1;7;\"1a\";\"Hugo\";;;\"DE\";;zwei\r\n", 1,
         "Feld 9: 'zwei' ist keine Zahl"},
        // Further data of a student name him by his key.
        {"transfer: a student given twice", Transfer, "STFHO.TXT",
         "P1;\"S9\";\"1a\";\"Alt\";\"Anna\";;;;0\r\nP2;S9;;;;W\r\nP1;\"S9\";\"1b\";\"Alt\";\"Anne\";;;;0\r\n", 3,
         "der Schlüssel 'S9' stand schon in Zeile 1"},
        {"transfer: a student named in no column", Transfer, "STFHO.TXT", "P1;;;;;;;;0\r\n", 1, "Feld 2 fehlt"},
        {"transfer: further student data without key", Transfer, "STFHO.TXT", "P2;;;;;W\r\n", 1, "Feld 2 fehlt"},
        {"transfer: values without teacher", Transfer, "STFHO.TXT", "L5;x;;1;\"9\";;2;\r\n", 1, "Feld 3 fehlt"},
        {"transfer: a value no number", Transfer, "STFHO.TXT", "L5;x;\"Hugo\";2;\"1\";;20;;\"9\";;abc;\r\n", 1,
         "Feld 11: 'abc' ist keine Zahl"},
        {"transfer: further subject data without key", Transfer, "STFHO.TXT", "F2;;\"\";;\"R1\"\r\n", 1, "Feld 3 fehlt"},
        {"curriculum: further subject data without key", TransferCurriculum, "STFHO.TXT", "F2;;;\"R1\"\r\n", 1,
         "Feld 2 fehlt"},
        {"curriculum: cut in a text", TransferCurriculum, "STFHO.TXT", curriculumRaum + "R1;\"R8", 2, "abgeschnitten"},
        {"curriculum: a class given twice", TransferCurriculum, "STFHO.TXT", "K1;\"9z\";\"Neun\"\r\nK1;\"9z\";\"Zehn\"\r\n", 2,
         "der Schlüssel '9z' stand schon in Zeile 1"},
        {"curriculum: weekly periods no number", TransferCurriculum, "STFHO.TXT", "U1;7;\"1a\";\"Hugo\";\"DE\";;;2x\r\n", 1,
         "Feld 8: '2x' ist keine Zahl"},
        {"Winprosa: a student given twice", Winprosa, "winprosa.txt", "St;Tom;;;;;;;;;1b;;\r\nSt;\"Tom\";;;;;;;;;1c;;\r\n", 2,
         "der Schlüssel 'Tom' stand schon in Zeile 1"},
        {"Winprosa: a band without key", Winprosa, "winprosa.txt", "BA;;2;1b;\r\n", 1, "Feld 2 fehlt"},
        {"Winprosa: weekly periods no number", Winprosa, "winprosa.txt", "Ku;CH;\"abc\";Hugo;1b;\r\n", 1,
         "Feld 3: 'abc' ist keine Zahl"},
        {"Ibis: a student given twice", IbisKurse, "ibiskurs.dat", "ST;Dora;Dietz\r\nST;Dora;Dorn\r\n", 2,
         "der Schlüssel 'Dora' stand schon in Zeile 1"},
        {"Ibis: weekly periods no number", IbisKurse, "ibiskurs.dat", "KU;D4;abc;Hugo;1a\r\n", 1, "Feld 3: 'abc' ist keine Zahl"},
        {"Brandenburg: a key given twice", BrandenburgSchluessel, "schluessel.txt", "LK;Leistungskurs;3\r\nLK;Kurs;3\r\n", 2,
         "der Schlüssel 'LK' stand schon in Zeile 1"},
        {"Brandenburg: a teacher given twice", BrandenburgLehrer, "lehrkstd.txt",
         schulNummer + ";1;Quast;Eva;25\r\n" + schulNummer + ";2;Quast;Eva;20\r\n", 2, "stand schon in Zeile 1"},
        {"Brandenburg: a teacher without surname", BrandenburgLehrer, "lehrkstd.txt", schulNummer + ";1;;Eva;25\r\n", 1,
         "Feld 3 fehlt"},
        {"Winprosa: commas for semicolons", Winprosa, "winprosa.txt", "St,Tom,,,\r\n", 1, "mit ',' getrennt"},
        {"Winprosa: cut in a text", Winprosa, "winprosa.txt", "St;Tom;;;;;;;;;1b;;\r\nKu;\"CH", 2, "abgeschnitten"},
        {"Ibis: NUL byte", IbisKurse, "ibiskurs.dat", std::string("ST;Dora\0;Dietz\r\n", 16), 1, "Steuerzeichen 0"},
        {"Ibis: cut in a text", IbisKurse, "ibiskurs.dat", "ST;Dora;Dietz;Dora;20070101;1;1a;1;\r\nKU;\"D4", 2,
         "abgeschnitten"},
        {"Brandenburg: commas for semicolons", BrandenburgSchluessel, "schluessel.txt", "LK,Leistungskurs,3\r\n", 1,
         "mit ',' getrennt"},
        {"Brandenburg: UTF-16", BrandenburgSchluessel, "schluessel.txt", std::string("\xff\xfeL\0K\0", 6), 1,
         "Steuerzeichen"},
        // Fixed-width columns: a comma is text, a control character is not.
        {"NISA: NUL byte after a good key file", NisaLehrer, "LVEXP.TXT",
         nisaKopf + std::string("Neumann\0            Anna, Maria\r\n", 33), 2, "Steuerzeichen 0"},
        {"NISA: a teacher given twice", NisaLehrer, "LVEXP.TXT",
         nisaKopf + "Neumann             Anna\r\nNeumann             Maria\r\n", 3, "der Schlüssel 'Neumann' stand schon in Zeile 2"},
        // A reduction slot from column 69: its code, then three digits.
        {"NISA: reduction hours no number", NisaLehrer, "LVEXP.TXT", nisaKopf + std::string(69, ' ').replace(0, 7, "Neumann") + "ZZa1b\r\n",
         2, "Feld 72: 'a1b' ist keine Zahl"},
    };
    CNachfrageFake nachfragen;
    const std::string vorher = Stand();
    schulstand::FeindlicheLeserPruefen(vorher, faelle);
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

TEST_F(TextFeindlich, AGoodTransferFileIsKeptAfterSaving)
{
    const auto datei = testenv::FreshDir("text_gut") / "STFHO.TXT";
    // A teacher's block from day 0, period 0 clears his requests; the
    // periods after it name no slot and fail nothing.
    DateiSchreiben(datei, "R1;;\"R9\";\"Labor\";;24\r\nL1;\"77\";\"Neu\";\"Neumann\";\"Nina\"\r\nL2;\"Neu\";1;0;0;3;;\r\n");
    ASSERT_EQ(StpTransferImport(datei.string(), false, nullptr, {}), 0);
    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('R', "R9"));
    EXPECT_TRUE(Gefunden('L', "Neu"));
}

}  // namespace
