// Hostile text files through the partners' readers (Phoenix, TLR, EDUC,
// dataset, UNIO) and the course-data file into the demo school (two
// terms): each case names its file, line and reason in the message list
// and changes nothing, also after saving and opening the school again. An
// element a line names and the school lacks is made and named with the
// file's column.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interfaces/imexsatz.h"
#include "interfaces/kursdatentransfer.h"
#include "interfaces/other/imexdataset.h"
#include "interfaces/other/imexeduc.h"
#include "interfaces/other/imexphoenix.h"
#include "interfaces/other/imexunio.h"
#include "interfaces/other/tlrimport.h"
#include "interfaces/other/uniodatei.h"
#include "model/elementimex.h"
#include "support/automeldungenrecorder.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

namespace {

using PartnerFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::Stand;

TEST_F(PartnerFeindlich, AHostileFileIsNamedWithItsLineAndChangesNothing)
{
    using Pfad = std::filesystem::path;
    const auto phoenix = [](const Pfad&, const Pfad& datei) { PhoenixImport(datei.string()); };
    const auto tlr = [](const Pfad&, const Pfad& datei) { TlrFaecherImport(datei.string(), {}); };
    const auto educ = [](const Pfad& ordner, const Pfad&) { EducImport(ordner.string()); };
    const auto dataset = [](const Pfad& ordner, const Pfad&) { DatasetImport(ordner.string()); };
    const auto unio = [](const Pfad&, const Pfad& datei) { UnioImport(datei.string()); };
    const auto kursdaten = [](const Pfad&, const Pfad& datei) { KursdatenImport(datei.string(), true, true); };
    const schulstand::SFeindlicherLeserFall faelle[] = {
        // The school line and its time grid of line 1 are taken back with the file.
        {"Phoenix: commas for semicolons in line 2", phoenix, "PXHO.TXT", "SD;;;;;3;2\r\nTT,4,2,1,2,3,4\r\n", 2,
         "mit ',' getrennt statt mit ';'"},
        {"Phoenix: a teacher given twice", phoenix, "PXHO.TXT", "TE;SMI;Smith\r\nTS;SMI;EN\r\nTE;SMI;Smyth\r\n", 3,
         "der Schlüssel 'SMI' stand schon in Zeile 1"},
        {"Phoenix: weekly periods no number", phoenix, "PXHO.TXT", "LE;1;C1;SMI;EN;7A;R1;abc\r\n", 1,
         "Feld 8: 'abc' ist keine Zahl"},
        {"TLR: a subject given twice", tlr, "tlr.txt", "SU;MA;Mathematics;3\r\nDE;MA;Maths\r\nSU;MA;Maths;3\r\n", 3,
         "der Schlüssel 'MA' stand schon in Zeile 1"},
        {"TLR: a description without key", tlr, "tlr.txt", "DE; ;Description\r\n", 1, "Feld 2 fehlt"},
        {"TLR: NUL byte", tlr, "tlr.txt", std::string("SU;MA\0;Mathematics;3\r\n", 22), 1, "Steuerzeichen 0"},
        {"EDUC: cut in a text", educ, "educho.txt", "EXFA;BIO;Biologie;NAT\r\nEXRA;\"R9", 2, "abgeschnitten"},
        {"EDUC: a room given twice", educ, "educho.txt", "EXRA;R9;Labor\r\nEXFA;R9;Rhetorik\r\nEXRA;R9;Lager\r\n", 3,
         "der Schlüssel 'R9' stand schon in Zeile 1"},
        {"EDUC: weekly periods no number", educ, "educho.txt", "EXUN;7;U7;1a;MA;Hugo;;zwei\r\n", 1,
         "Feld 8: 'zwei' ist keine Zahl"},
        {"EDUC: a teacher without key", educ, "educho.txt", "EXLE; ;Quast\r\n", 1, "Feld 2 fehlt"},
        {"dataset: semicolons for tabs", dataset, "dsBasicData.txt", "SU\tx\tBiology\tx\tBI\r\nTE;T17;Krause;KR\r\n", 2,
         "mit ';' getrennt"},
        // A subject's code may stand on several lines.
        {"dataset: a teacher given twice", dataset, "dsBasicData.txt",
         "SU\tx\tBiology\tx\tBI\r\nSU\tx\tBiology II\tx\tBI\r\nTE\tT17\tKrause\tKR\r\nTE\tT17\tKraus\tKS\r\n", 4,
         "der Schlüssel 'T17' stand schon in Zeile 3"},
        {"dataset: a student without key", dataset, "dsBasicData.txt", "ST\t\tMurphy\tAoife\r\n", 1, "Feld 2 fehlt"},
        // Line 1 is the header.
        {"UNIO: a room given twice", unio, "CLUSUNIO_HO.TXT", UnioDatei({"RA\tR900\t", "RA\tR900\t"}), 3,
         "der Schlüssel 'R900' stand schon in Zeile 2"},
        {"UNIO: weekly periods no number", unio, "CLUSUNIO_HO.TXT", UnioDatei({"UN\t7\t\t\tDE\t\t1a\t\tzwei\t"}), 2,
         "Feld 9: 'zwei' ist keine Zahl"},
        {"UNIO: weekly periods out of range after a good room", unio, "CLUSUNIO_HO.TXT",
         UnioDatei({"RA\tR900\t", "UN\t7\t\t\tDE\t\t1a\t\t300\t"}), 3, "'300' liegt nicht zwischen"},
        {"UNIO: UTF-16", unio, "CLUSUNIO_HO.TXT", std::string("\xff\xfek\0v\0", 6), 1, "Steuerzeichen"},
        {"course data: cut in a text", kursdaten, "lekt.txt", "FA\t\"Bio", 1, "abgeschnitten"},
        {"course data: weekly periods no number", kursdaten, "lekt.txt", "UN\t7\t\tzwei\r\n", 1, "Feld 4: 'zwei' ist keine Zahl"},
        {"course data: weekly periods out of range after a good subject", kursdaten, "lekt.txt",
         "FA\tBIO2\tBiologie\r\nUN\t7\t\t300\t1a\tHugo\tBIO2\r\n", 2, "'300' liegt nicht zwischen"},
        // A student's choices take a line each.
        {"course data: a student given twice", kursdaten, "lekt.txt",
         "ST\tDora\tDietz\r\nKW\tDora\t7\r\nKW\tDora\t8\r\nST\tDora\tDorn\r\n", 4, "der Schlüssel 'Dora' stand schon in Zeile 1"},
        {"course data: a teacher without key", kursdaten, "lekt.txt", "LE\t\tQuast\r\n", 1, "Feld 2 fehlt"},
    };
    const std::string vorher = Stand();
    schulstand::FeindlicheLeserPruefen(vorher, faelle);
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

// A lesson line's class list names a class the school lacks: the class is
// made, and the message list names it with the file's column of the list
// (UNIO column 7, Phoenix column 6), as it names the teacher; a record the
// program builds itself has no column and names no field number.
TEST_F(PartnerFeindlich, AClassOfALessonLinesListIsNamedWithItsColumn)
{
    const auto ordner = testenv::FreshDir("partner_neu");
    AutoMeldungenRecorder meldungen;
    DateiSchreiben(ordner / "CLUSUNIO_HO.TXT", UnioDatei({"UN\t9701\t\t\tD\tNEUL9\t5a,NEUK9\t\t2\t"}));
    EXPECT_EQ(UnioImport((ordner / "CLUSUNIO_HO.TXT").string()), 0);
    EXPECT_TRUE(schulstand::Genannt(meldungen, "CLUSUNIO_HO.TXT, Zeile 2: ", "Feld 7: 'NEUK9' war unbekannt und wurde neu angelegt"));
    EXPECT_TRUE(schulstand::Genannt(meldungen, "CLUSUNIO_HO.TXT, Zeile 2: ", "Feld 6: 'NEUL9' war unbekannt und wurde neu angelegt"));
    DateiSchreiben(ordner / "PXHO.TXT", "LE;9702;C9702;NEUL8;D;5a/NEUK8;;2\r\n");
    PhoenixImport((ordner / "PXHO.TXT").string());
    EXPECT_TRUE(schulstand::Genannt(meldungen, "PXHO.TXT, Zeile 1: ", "Feld 6: 'NEUK8' war unbekannt und wurde neu angelegt"));
    EXPECT_TRUE(schulstand::Genannt(meldungen, "PXHO.TXT, Zeile 1: ", "Feld 4: 'NEUL8' war unbekannt und wurde neu angelegt"));

    // Outside a file's run: the record is no line of a file.
    CImExSatz satz(kImExUntZeile);
    satz.SetFeld(CUntFeld::Klasse, "NEUK7");
    EXPECT_NE(satz.HilfsElementAus(kImExArtKlasse, CUntFeld::Klasse, CImExSatzKern::kAufloesen), nullptr);
    const std::vector<std::string> hinweise = satz.HinweiseNehmen();
    ASSERT_EQ(hinweise.size(), 1U);
    EXPECT_EQ(hinweise.front(), "'NEUK7' war unbekannt und wurde neu angelegt");

    SpeichernUndOeffnen();
    EXPECT_TRUE(Gefunden('K', "NEUK9"));
    EXPECT_TRUE(Gefunden('K', "NEUK8"));
    EXPECT_TRUE(Gefunden('L', "NEUL9"));
    EXPECT_TRUE(Gefunden('L', "NEUL8"));
}

}  // namespace
