// The settings records of the course/student window's descriptor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "courses/kursstud_fenster.h"
#include "document/fensterliste.h"

namespace {

// A record of 374 characters: "0DK" and the number, then the given texts at
// their columns.
std::string Satz(char nummer, std::initializer_list<std::pair<std::size_t, std::string>> teile)
{
    std::string z(CFensterKursStud::kSatzLaenge, ' ');
    z.replace(0, 4, std::string("0DK") + nummer);
    for (const auto& [spalte, text] : teile) z.replace(spalte, text.size(), text);
    return z;
}

std::vector<std::string> Schreiben(CFensterKursStud& fenster)
{
    CAsciZeilen zeilen;
    fenster.WriteRecords(zeilen);
    return zeilen.Zeilen();
}

TEST(KursStudSaetze, AFreshDescriptorWritesNothing)
{
    CFensterKursStud fenster;
    EXPECT_TRUE(Schreiben(fenster).empty());
}

TEST(KursStudSaetze, SettingsGoAfterTheWindowRecordInTheirOrderAsGoldenLines)
{
    CFensterKursStud fenster;
    fenster.m_nKurslistenProSeite = 2;
    fenster.m_bStudentStatistik = true;
    fenster.m_bNachLangname = true;
    fenster.m_KursFelder.Add(3, 40);
    fenster.m_KursFelder.Add(0, 5);  // no field: not written
    fenster.m_KursFelder.Add(7, 100);
    fenster.m_nStudentlistenProSeite = 12;
    fenster.m_bMitUntNummer = false;
    fenster.m_bNurKurswahlen = true;
    fenster.m_StudentFelder.Add(10, 80);
    fenster.m_nNamenListe4 = 9;
    fenster.m_nNamenListe5 = 5;
    fenster.m_nNamenListe7 = 99;
    fenster.m_aDruckLayout = {1, 2, 7};
    fenster.m_nListe6Nummer = 11;
    fenster.m_Liste6.nFixSpalten = 1;
    fenster.m_Liste6.nKursSpalte = 12;
    fenster.m_Liste6.nErsteSpalte = 20;

    const std::vector<std::string> zeilen = Schreiben(fenster);
    ASSERT_EQ(zeilen.size(), 7U);
    EXPECT_TRUE(zeilen[0].starts_with("0DK "));
    EXPECT_EQ(zeilen[1], Satz('1', {{5, "002 S  S"}, {23, "1,3/40,7/100,"}}));
    EXPECT_EQ(zeilen[2], Satz('2', {{5, "012"}, {11, "1K"}, {24, ",10/80,"}}));
    EXPECT_EQ(zeilen[3], Satz('5', {{5, "009"}, {24, ","}}));
    EXPECT_EQ(zeilen[4], Satz('6', {{4, "20111 1"}, {14, "012020"}, {24, ","}}));
    EXPECT_EQ(zeilen[5], Satz('4', {{5, "005"}, {24, ","}}));
    EXPECT_EQ(zeilen[6], Satz('7', {{5, "099"}, {24, ","}}));

    CFensterKursStud gelesen;
    for (std::size_t i = 1; i < zeilen.size(); ++i) gelesen.ReadNebenSatz(zeilen[i]);
    const std::vector<std::string> wieder = Schreiben(gelesen);
    EXPECT_EQ(std::vector<std::string>(wieder.begin() + 1, wieder.end()), std::vector<std::string>(zeilen.begin() + 1, zeilen.end()));
    EXPECT_EQ(gelesen.m_nNamenListe7, 99);
    EXPECT_EQ(gelesen.m_aDruckLayout[1], 2);
    EXPECT_EQ(gelesen.m_aDruckLayout[2], 1);  // only "not 0" is stored
    EXPECT_FALSE(gelesen.m_bMitUntNummer);
}

TEST(KursStudSaetze, ZerosAndBadDigitsReadAsDefaultsAndOnlyFullPairsBecomeFields)
{
    CFensterKursStud fenster;
    fenster.m_Liste6.nKursSpalte = 3;
    fenster.ReadSettingsRecord(Satz('6', {{4, "0000"}, {14, "000xyz"}}));
    EXPECT_EQ(fenster.m_Liste6.nKursSpalte, 8);
    EXPECT_EQ(fenster.m_Liste6.nErsteSpalte, 8);
    EXPECT_EQ(fenster.m_nListe6Nummer, 10);

    fenster.ReadSettingsRecord(Satz('1', {{5, "000"}, {9, "X"}, {24, ",3/40,0/5,7,/9"}}));
    EXPECT_EQ(fenster.m_nKurslistenProSeite, 1);
    EXPECT_FALSE(fenster.m_bNachKlassen);  // a flag column without its letter is off
    ASSERT_EQ(fenster.m_KursFelder.GetSize(), 1);
    EXPECT_EQ(fenster.m_KursFelder[0].m_nArt, 3);
    EXPECT_EQ(fenster.m_KursFelder[0].m_nGroesse, 40);

    // At most six fields are read, and unknown records change nothing.
    fenster.ReadSettingsRecord(Satz('2', {{24, ",10/1,11/2,12/3,13/4,14/5,15/6,10/7,"}}));
    EXPECT_EQ(fenster.m_StudentFelder.GetSize(), 6);
    fenster.ReadSettingsRecord(Satz('9', {{5, "005"}}));
    EXPECT_EQ(fenster.m_nNamenListe4, 6);
}

TEST(KursStudSaetze, ResetKeepsTheNumbersButDropsFieldsSelectionAndUndo)
{
    CFensterKursStud fenster;
    fenster.m_nNamenListe7 = 4;
    fenster.m_KursFelder.Add(3, 40);
    fenster.m_nPin = 2;
    fenster.m_nJahrgang = 11;
    fenster.Reset();
    EXPECT_EQ(fenster.m_nNamenListe7, 4);
    EXPECT_EQ(fenster.m_KursFelder.GetSize(), 0);
    EXPECT_EQ(fenster.m_nPin, 0);
    EXPECT_EQ(fenster.m_nJahrgang, 0);
}

TEST(KursStudSaetze, TheFileReaderHandsTheKLinesToTheDescriptor)
{
    KursStudFensterAnmelden();
    CFensterKursStud* fenster = GetFensterKursStud();
    ASSERT_NE(fenster, nullptr);
    ResetFensterRecords();
    ReadFensterRecord(Satz('7', {{5, "003"}}));
    EXPECT_EQ(fenster->m_nNamenListe7, 3);
    EXPECT_TRUE(fenster->Kept().empty());
    // The print numbers outlive a document; the next test starts afresh.
    fenster->m_nNamenListe7 = 6;
    ResetFensterRecords();
}

TEST(KursStudSaetze, TheWindowSectionWritesAndReadsTheNamesPerLineOfList7)
{
    CFensterKursStud& fenster = TheFensterKursStud();
    ResetFensterRecords();
    fenster.m_nNamenListe7 = 3;
    std::vector<std::string> zeilen;
    int position = 0;
    for (;;) {
        CAsciZeilen teil;
        if (!WriteFensterRecords(position, teil)) break;
        // Only this window's lines: other descriptors may hold what other tests left.
        for (const std::string& z : teil.Zeilen()) {
            if (z.starts_with("0DK")) zeilen.push_back(z);
        }
    }
    ASSERT_EQ(zeilen.size(), 7U);
    EXPECT_TRUE(zeilen[0].starts_with("0DK "));
    EXPECT_TRUE(zeilen[6].starts_with("0DK7 003"));
    fenster.m_nNamenListe7 = 6;
    ResetFensterRecords();
    for (const std::string& zeile : zeilen) ReadFensterRecord(zeile);
    EXPECT_EQ(fenster.m_nNamenListe7, 3);
    fenster.m_nNamenListe7 = 6;
    ResetFensterRecords();
}

}  // namespace
