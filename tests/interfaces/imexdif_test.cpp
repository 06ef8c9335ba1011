// The generic DIF/ASCII interface: the files of every kind the school of the
// interchange walks writes, byte for byte, and the lines it reads back
// into the model.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "exams/klausur.h"
#include "interfaces/difdateien.h"
#include "interfaces/difschnittstelle.h"
#include "interfaces/imexdif.h"
#include "interfaces/imexsatz.h"
#include "interfaces/imexwalkschule.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "support/dateitext.h"

namespace {

class ImExDifTest : public ImExWalkTest {
protected:
    void SetUp() override
    {
        ImExWalkTest::SetUp();
        m_Ordner = Ordner();
    }

    // Writes the kind into a file of the test folder and returns its bytes.
    std::string Schreiben(int art, const std::string& name, char trenner = ',', char begrenzer = '"')
    {
        const SDifErgebnis ergebnis = DifArtAusfuehren(art, CImExDif::kExport, m_Ordner / name, trenner, begrenzer);
        EXPECT_EQ(ergebnis.ergebnis, 0) << ergebnis.fehler;
        return DateiText(m_Ordner / name);
    }

    // Reads the lines (CR LF) as a file of the kind.
    SDifErgebnis Lesen(int art, const std::string& zeilen, char trenner = ',')
    {
        const std::filesystem::path datei = m_Ordner / "lesen.txt";
        std::ofstream(datei, std::ios::binary) << zeilen;
        return DifArtAusfuehren(art, CImExDif::kImport, datei, trenner, '"');
    }

    std::filesystem::path m_Ordner;
};

// Each kind's file as the school writes it, checked by eye against the
// column lists and frozen in tests/interfaces/dif/generisch/.
TEST_F(ImExDifTest, EveryKindIsWrittenByteForByte)
{
    struct Fall {
        int art;
        const char* datei;
    };
    const Fall faelle[] = {
        {3, "KVU004.TXT"},  {10, "KVU010.TXT"}, {11, "KVU001.TXT"}, {15, "KVU008.TXT"}, {16, "KVU018.TXT"},
        {18, "KVU011.TXT"}, {20, "KVU012.TXT"}, {21, "KVU013.TXT"}, {22, "KVU014.TXT"}, {24, "KVU015.TXT"},
        {25, "KVU016.TXT"}, {29, "KVU019.TXT"}, {31, "KVU017.TXT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        EXPECT_EQ(Schreiben(f.art, f.datei), DateiText(DifTestDatei(std::string("generisch/") + f.datei)));
    }
}

TEST_F(ImExDifTest, SeparatorAndQuoteAreTheGivenOnesAndOnlyAbsencesAndChoicesEndWithOne)
{
    const std::string ferien = Schreiben(16, "ferien.txt", ';', '\'');
    EXPECT_EQ(ferien.rfind("'Herbst';'Herbstferien';", 0), 0U) << ferien;
    EXPECT_EQ(ferien.find(";\r\n"), std::string::npos) << ferien;
    EXPECT_NE(Schreiben(21, "absenzen.txt", ';').find(";\r\n"), std::string::npos);
    EXPECT_NE(Schreiben(24, "wahlen.txt", ';').find(";\r\n"), std::string::npos);
}

TEST_F(ImExDifTest, ATeacherLineIsReadByItsColumnsAndItsValueFactorComesBackWhole)
{
    // Column 7 and the value total in column 16 are not read; column 28
    // holds the value factor as the export writes it.
    const SDifErgebnis ergebnis =
        Lesen(3, "\"Neu\",\"Neue Lehrerin\",,,,,\"X\",,,,,,,,\"22.500\",\"9.00000\",,,,,,,,,,,,\"1.50000\",\"Eva\","
                 "\"Dr.\",\"1\",,\"eva@schule.test\",,,\r\n");
    ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.fehler;
    auto* neu = static_cast<CLe*>(TheDaten().GetListe('L')->FindByName("Neu", 0));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strLangname, "Neue Lehrerin");
    EXPECT_EQ(neu->m_strVorname, "Eva");
    EXPECT_EQ(neu->m_strTitel, "Dr.");
    EXPECT_EQ(neu->m_strEmail, "eva@schule.test");
    EXPECT_EQ(neu->m_nWochenSoll, 22500);
    EXPECT_EQ(neu->m_nFaktor, 150000);
    EXPECT_EQ(neu->m_strText, "");
}

TEST_F(ImExDifTest, TimeRequestsSwitchTheirKindByTheLetterAndSkipOtherLetters)
{
    const std::string vorname = m_Schule.hugo->m_strVorname;
    const int kapazitaet = m_Schule.r101->m_nKapazitaet;
    const SDifErgebnis ergebnis = Lesen(25,
                                        "\"l\",\"Hugo\",1,2,-3\r\n"
                                        "\"X\",\"Hugo\",1,3,3\r\n"
                                        "\"R\",\"R101\",2,1,2\r\n"
                                        "\r\n");
    ASSERT_EQ(ergebnis.ergebnis, 0);
    const int hugoSlot = TheZeitraster().GetStundenNr(1, 2);
    const int raumSlot = TheZeitraster().GetStundenNr(2, 1);
    EXPECT_NE(m_Schule.hugo->GetZeitwunsch(hugoSlot), 0);
    EXPECT_EQ(m_Schule.hugo->GetZeitwunsch(TheZeitraster().GetStundenNr(1, 3)), 0);
    EXPECT_NE(m_Schule.r101->m_Zeitwunsch.Get(raumSlot), 0);
    // The letter and the slot are no forename or capacity.
    EXPECT_EQ(m_Schule.hugo->m_strVorname, vorname);
    EXPECT_EQ(m_Schule.r101->m_nKapazitaet, kapazitaet);
    // The room's line did not name a teacher called R101.
    EXPECT_EQ(TheDaten().GetListe('L')->FindByName("R101", 0), nullptr);
}

TEST_F(ImExDifTest, WrittenFilesReadBackWithoutChangingAnything)
{
    struct Fall {
        int art;
        const char* datei;
    };
    const Fall faelle[] = {
        {3, "KVU004.TXT"},  {10, "KVU010.TXT"}, {15, "KVU008.TXT"}, {16, "KVU018.TXT"}, {18, "KVU011.TXT"},
        {20, "KVU012.TXT"}, {24, "KVU015.TXT"}, {25, "KVU016.TXT"}, {29, "KVU019.TXT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const std::string vorher = Schreiben(f.art, f.datei);
        const SDifErgebnis ergebnis = DifArtAusfuehren(f.art, CImExDif::kImport, m_Ordner / f.datei, ',', '"');
        EXPECT_EQ(ergebnis.ergebnis, 0) << ergebnis.fehler;
        EXPECT_EQ(Schreiben(f.art, std::string("neu_") + f.datei), vorher);
    }
}

TEST_F(ImExDifTest, ASequenceLineReadsItsLessonsAsAList)
{
    const SDifErgebnis ergebnis = Lesen(29, "\"Band2\",\"2\",1,1~2,,,\r\n");
    ASSERT_EQ(ergebnis.ergebnis, 0);
    const CUntFolg* band = nullptr;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge->m_strName == "Band2") band = folge.get();
    }
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->m_apUnterrichte.size(), 2U);
    EXPECT_EQ(band->m_apUnterrichte[0], m_Zusatz.unt1);
    EXPECT_EQ(band->m_apUnterrichte[1], m_Zusatz.unt2);
}

TEST_F(ImExDifTest, TheTimetableIsReadInTheSevenColumnsOfTheClassicFile)
{
    // Lesson 2 of 2a, Maier, MA: placed on day 2 in period 4.
    const SDifErgebnis ergebnis = Lesen(11, "2,\"2a\",\"Maier\",\"MA\",,2,4\r\n");
    ASSERT_EQ(ergebnis.ergebnis, 0);
    bool gesetzt = false;
    int tag = 0;
    int periode = 0;
    for (int n = 0; m_Zusatz.unt2->GetTagStunde(n, tag, periode) >= 0; ++n) {
        gesetzt = gesetzt || (tag == 2 && periode == 4);
    }
    EXPECT_TRUE(gesetzt);
}

TEST_F(ImExDifTest, AFileThatCannotBeReachedFailsWithItsError)
{
    const SDifErgebnis lesen =
        DifArtAusfuehren(3, CImExDif::kImport, m_Ordner / "fehlt.txt", ',', '"');
    EXPECT_LT(lesen.ergebnis, 0);
    EXPECT_FALSE(lesen.fehler.empty());
    for (const int art : {3, 25}) {
        const SDifErgebnis schreiben =
            DifArtAusfuehren(art, CImExDif::kExport, m_Ordner / "fehlt" / "x.txt", ',', '"');
        EXPECT_LT(schreiben.ergebnis, 0) << art;
        EXPECT_FALSE(schreiben.fehler.empty()) << art;
    }
}

TEST(DifArten, EachKindHasItsDefaultFileAndCaption)
{
    struct Fall {
        int art;
        const char* datei;
    };
    const Fall faelle[] = {{3, "KVU004.TXT"}, {11, "KVU001.TXT"}, {25, "KVU016.TXT"}, {29, "KVU019.TXT"},
                           {31, "KVU017.TXT"}};
    for (const Fall& f : faelle) {
        const SDifArt* art = FindDifArt(f.art);
        ASSERT_NE(art, nullptr) << f.art;
        EXPECT_STREQ(art->datei, f.datei);
    }
    EXPECT_EQ(FindDifArt(5), nullptr);
    EXPECT_EQ(FindDifArt(26), nullptr);
    EXPECT_EQ(DifArtBeschriftung(*FindDifArt(3), 'E'), "Export DIF-Datei Lehrer");
    EXPECT_EQ(DifArtBeschriftung(*FindDifArt(16), 'I'), "Import DIF-Datei Ferien");
}

}  // namespace
