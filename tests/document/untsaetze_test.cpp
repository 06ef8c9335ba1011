// The lesson records: one expected line per record kind (made from the
// record layouts), the store and re-read of lessons, and what the readers
// make of blank, out-of-range and unknown fields.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/meldung.h"
#include "support/datenschule.h"
#include "reicheschule.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/lesezustand.h"
#include "model/raum.h"
#include "model/satzzaehler.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untsaetze.h"
#include "model/zeitraster.h"
#include "support/testenv.h"

namespace {

using datenschule::Neu;

template <class T>
T* El(char art, const std::string& name)
{
    return static_cast<T*>(Neu(art, name));
}

int Slot(int tag, int periode) { return TheZeitraster().GetStundenNr(tag, periode); }

// The stored lines of one lesson's records.
std::vector<std::string> SaetzeUntsaetze(CUnt& unt)
{
    CAsciZeilen zeilen(Codepage::Cp1252);
    unt.WriteRecords(zeilen);
    zeilen.FinishLines();
    return zeilen.Zeilen();
}

CUnt& NeuerUnt(int nummer)
{
    CUnt* unt = TheUntListe().Add(std::make_unique<CUnt>());
    unt->m_nNummer = nummer;
    return *unt;
}

class UntSaetzeTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        TheDaten().m_nKopfVersion = 7;
    }
    void TearDown() override
    {
        datenschule::Leeren();
        TheDaten().m_nKopfVersion = 0;
        DatenDateiTest::TearDown();
    }

    // The lesson of the rich school that fills every record: two subjects,
    // three classes (the second with a class character), two teachers (the
    // second's line remembers a previous teacher), two room rows, two
    // coupling lines (a class run and a class list), two placements, a minute
    // placement, five students and a time request.
    static CUnt& VollerUnt()
    {
        reicheschule::Baue();
        return *TheUntListe().FindByNr(17, 0);
    }
};

// ---- Writing ----------------------------------------------------------------------------

TEST_F(UntSaetzeTest, EveryRecordOfALessonAsStored)
{
    CUnt& unt = VollerUnt();
    const std::string usKopf = "US5" + std::string(18, ' ') + ",,,";
    const std::vector<std::string> erwartet{
        R"(0U,17,G1,G1,"Mathe, Kurs",Text1,=2,255,65280,20241001,,T2,,CcfR,xy,3~-4,,,,2,2)",
        "UN4 1 2 2   31 Kx42  4       135",
        "Uf,,M,,PH",
        "Uk,,1a,,1b,x,1c",
        "Ul,,Hugo,,Emil,Otto",
        "Ur,,R1,,Halle",
        "Us,,R2",
        R"(Uz1 1 2 1 1 c12       n,"Gruppe A",1.5,,"Zwei",7~a~b,l)",
        "Uz2     2 2           n,,,,,,,,1,3",
        "UT1  ,1- 8 5- 050",
        usKopf + "S1,S2,S3,S4",
        usKopf + "S5",
        "UZ1  ,1/2,,R1,Halle",
        "UZ   ,3/5,,,Halle",
        "ZA ,3",
    };
    EXPECT_EQ(SaetzeUntsaetze(unt), erwartet);
}

TEST_F(UntSaetzeTest, DefaultsWriteOnlyTheAlwaysWrittenColumns)
{
    CUnt& unt = NeuerUnt(3);
    unt.m_nStunden = 120;
    unt.m_nZustand1 |= CUnt::kZ1FolgeKlaLeer | CUnt::kZ1FolgeLeLeer;
    // 120 weekly periods: 99 in columns 2-3, 120 in columns 21-23; the
    // default priority is written unless it is unset.
    EXPECT_EQ(SaetzeUntsaetze(unt), (std::vector<std::string>{"0U,3,,,,,,,,,,,,n", "UN99" + std::string(17, ' ') + "120"}));

    unt.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerPrioritaet);
    unt.m_nStunden = 2;
    TheDaten().m_nKopfVersion = 4;
    EXPECT_EQ(SaetzeUntsaetze(unt)[1], "UN2         5");
}

TEST_F(UntSaetzeTest, HalfPeriodsAndMinutePlacementsAsStored)
{
    CUnt& unt = NeuerUnt(5);
    unt.m_nStunden = 2;
    unt.EnsureStdAnzahl();
    unt.m_aStd[0].m_nStunde = static_cast<std::int16_t>(Slot(2, 1));
    unt.m_aStd[0].m_nFlags = CUntStd::kZweiteHaelfte | CUntStd::kMarkeK;
    unt.m_aStd[1].m_nStunde = static_cast<std::int16_t>(Slot(2, 2));
    unt.m_aStd[1].m_nFlags = CUntStd::kErsteHaelfte;
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    unt.m_pMinStd->m_nMinuten = 95;
    CUntStd minute;
    minute.m_nTag = 1;
    minute.m_nBeginn = (8 * 60 + 5 - 180) / 5;  // 8:05
    minute.m_nLaenge = 10;                       // 50 minutes
    minute.m_nFlags = CUntStd::kFixiert;
    unt.m_pMinStd->Add(minute);

    const std::vector<std::string> saetze = SaetzeUntsaetze(unt);
    const auto mit = [&saetze](std::string_view tag) {
        std::vector<std::string> result;
        for (const std::string& s : saetze) {
            if (s.starts_with(tag)) result.push_back(s);
        }
        return result;
    };
    EXPECT_EQ(mit("UN")[0].substr(27), "  135");
    EXPECT_EQ(mit("UT"), std::vector<std::string>{"UT1  ,1- 8 5- 050"});
    EXPECT_EQ(mit("UZ"), (std::vector<std::string>{"UZ 1 ,2/1/2", "UZ   ,2/2/1"}));
}

TEST_F(UntSaetzeTest, DeletedLessonsAreLeftOutButTheFileKeepsOne)
{
    CUnt& a = NeuerUnt(1);
    CUnt& b = NeuerUnt(2);
    a.m_nFlags2 |= CUnt::kGeloescht;
    b.m_nFlags2 |= CUnt::kGeloescht;
    std::vector<std::string> koepfe = datenschule::ZeilenMit(Schreiben(), "0U");
    ASSERT_EQ(koepfe.size(), 1U);
    EXPECT_TRUE(koepfe[0].starts_with("0U,2,"));

    b.m_nFlags2 &= static_cast<std::uint8_t>(~CUnt::kGeloescht);
    b.m_nNummer = 9;
    koepfe = datenschule::ZeilenMit(Schreiben(), "0U");
    ASSERT_EQ(koepfe.size(), 1U);
    EXPECT_TRUE(koepfe[0].starts_with("0U,9,"));
    EXPECT_EQ(TheSatzZaehler().m_aBlock[CSatzZaehler::kHoechsteUntNr], 9U);
}

// ---- Store and re-read ------------------------------------------------------------------------

TEST_F(UntSaetzeTest, LessonsReadWithoutPlacementsHaveAllTheirPeriodsOpen)
{
    // Lessons of class 1a: 1 is not placed, 2 once of two, 3 not at all.
    auto* kla = Neu('K', "1a");
    for (const auto& [nummer, stunden] : std::vector<std::pair<int, int>>{{1, 3}, {2, 2}, {3, 1}}) {
        CUnt& unt = NeuerUnt(nummer);
        unt.m_nStunden = static_cast<std::uint8_t>(stunden);
        unt.m_apKla.push_back(static_cast<CKla*>(kla));
        unt.m_aKlaZeichen.push_back(' ');
        CKoppZeile zeile;
        zeile.m_aKlaIndex = {1};
        unt.m_aKoppZeilen.push_back(zeile);
        unt.EnsureStdAnzahl();
    }
    TheUntListe().FindByNr(2, 0)->m_aStd[0].m_nStunde = static_cast<std::int16_t>(Slot(1, 1));
    WieGeladen();
    const std::string bytes = Schreiben();
    datenschule::Leeren();
    Lesen(bytes);
    for (const auto& [nummer, offen] : std::vector<std::pair<int, int>>{{1, 3}, {2, 1}, {3, 1}}) {
        const CUnt* unt = TheUntListe().FindByNr(nummer, 0);
        ASSERT_NE(unt, nullptr) << nummer;
        EXPECT_EQ(unt->CountOffeneStd(), offen) << nummer;
    }
}

TEST_F(UntSaetzeTest, LessonsComeBackAndStoreTheSameBytes)
{
    CUnt& unt = VollerUnt();
    // The same previous teacher for every line of the teacher: the file
    // keeps one per teacher.
    unt.m_nFlags |= CUnt::kHalbeStunde;
    unt.m_aStd[1].m_nFlags = CUntStd::kZweiteHaelfte;
    CUnt& zweiter = NeuerUnt(21);
    zweiter.m_apFa = unt.m_apFa;
    zweiter.m_nStunden = 120;

    WieGeladen();
    const std::string erste = Schreiben();
    datenschule::Leeren();
    Lesen(erste);
    ASSERT_EQ(TheUntListe().GetCount(), 5);
    const CUnt& gelesen = *TheUntListe().GetUnt(0);
    EXPECT_EQ(gelesen.m_nNummer, 17);
    EXPECT_EQ(gelesen.m_strText1, "Mathe, Kurs");
    EXPECT_EQ(gelesen.m_apKla.size(), 3U);
    EXPECT_EQ(gelesen.m_aKlaZeichen, (std::vector<std::uint8_t>{' ', 'x'}));
    ASSERT_EQ(gelesen.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(gelesen.m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(gelesen.m_aKoppZeilen[1].m_aKlaIndex, (std::vector<std::uint8_t>{1, 3}));
    ASSERT_NE(gelesen.m_aKoppZeilen[1].m_pVorLe, nullptr);
    EXPECT_EQ(gelesen.m_aKoppZeilen[1].m_pVorLe->m_strName, "Otto");
    EXPECT_EQ(gelesen.m_aRaumZeilen[0].m_pWunschRaum->m_strName, "R2");
    EXPECT_EQ(gelesen.m_aStd[1].m_nStunde, Slot(3, 5));
    EXPECT_EQ(gelesen.m_aStd[1].m_nFlags & CUntStd::kHaelften, CUntStd::kZweiteHaelfte);
    EXPECT_EQ(gelesen.m_aStd[1].m_apRaeume[0], nullptr);
    ASSERT_NE(gelesen.m_pSchueler, nullptr);
    EXPECT_EQ(gelesen.m_pSchueler->m_apStudenten.size(), 5U);
    EXPECT_EQ(gelesen.m_Zeitwunsch.Get(1), 3);
    EXPECT_EQ(TheUntListe().GetUnt(4)->m_nStunden, 120);

    EXPECT_EQ(Schreiben(), erste);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(UntSaetzeTest, LongClassRunsComeBackLineByLine)
{
    // Runs whose positions reach 100 and more do not fit columns 4-7: they
    // keep there what has two digits and go on in the class fields.
    // Two-letter names keep the class list inside the 1200 characters of a line.
    std::vector<CKla*> klassen;
    for (int k = 0; k < 200; ++k) klassen.push_back(El<CKla>('K', {static_cast<char>('a' + k / 26), static_cast<char>('a' + k % 26)}));
    const auto lauf = [](int von, int bis) {
        std::vector<std::uint8_t> positionen;
        for (int k = von; k <= bis; ++k) positionen.push_back(static_cast<std::uint8_t>(k));
        return positionen;
    };
    struct Fall {
        int nummer;
        std::vector<std::vector<std::uint8_t>> zeilen;
    };
    const std::vector<Fall> faelle{
        {1, {lauf(1, 150), lauf(151, 200), lauf(1, 150)}},
        {2, {lauf(101, 200), lauf(40, 140), lauf(1, 99), lauf(100, 100)}},
    };
    for (const Fall& fall : faelle) {
        CUnt& unt = NeuerUnt(fall.nummer);
        unt.m_nStunden = 1;
        unt.m_apKla = klassen;
        for (std::size_t i = 0; i < fall.zeilen.size(); ++i) {
            unt.m_apLe.push_back(El<CLe>('L', "L" + std::to_string(fall.nummer) + "_" + std::to_string(i)));
            CKoppZeile kz;
            kz.m_nLeIndex = static_cast<std::uint8_t>(i + 1);
            kz.m_aKlaIndex = fall.zeilen[i];
            unt.m_aKoppZeilen.push_back(kz);
        }
    }

    WieGeladen();
    const std::string erste = Schreiben();
    datenschule::Leeren();
    Lesen(erste);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nummer);
        const CUnt* gelesen = TheUntListe().FindByNr(fall.nummer, 0);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_EQ(gelesen->m_apKla.size(), 200U);
        ASSERT_EQ(gelesen->m_aKoppZeilen.size(), fall.zeilen.size());
        for (std::size_t i = 0; i < fall.zeilen.size(); ++i) {
            EXPECT_EQ(gelesen->m_aKoppZeilen[i].m_aKlaIndex, fall.zeilen[i]) << "line " << i;
        }
    }
    EXPECT_EQ(Schreiben(), erste);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(UntSaetzeTest, NumbersBeyondTheirColumnsComeBackOrRefuseTheStore)
{
    // Periods in the room equal to 120 weekly periods are what blank
    // columns 10-11 read as.
    CUnt& viele = NeuerUnt(4);
    viele.m_apKla.push_back(El<CKla>('K', "4a"));
    viele.m_nStunden = 120;
    viele.m_nRaumStunden = 120;
    viele.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerRaumStunden);
    WieGeladen();
    const std::string erste = Schreiben();
    datenschule::Leeren();
    Lesen(erste);
    ASSERT_NE(TheUntListe().FindByNr(4, 0), nullptr);
    EXPECT_EQ(TheUntListe().FindByNr(4, 0)->m_nRaumStunden, 120);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    // A coupling line of the 100th teacher has no two columns for it: the
    // store ends and names the lesson, the record and the number.
    CUnt& unt = NeuerUnt(5);
    unt.m_nStunden = 1;
    for (int t = 0; t < 100; ++t) unt.m_apLe.push_back(El<CLe>('L', "T" + std::to_string(t)));
    CKoppZeile kz;
    kz.m_nLeIndex = 99;
    unt.m_aKoppZeilen.push_back(kz);
    EXPECT_NO_THROW(Schreiben());
    unt.m_aKoppZeilen.front().m_nLeIndex = 100;
    EXPECT_THROW(Schreiben(), CSpaltenUeberlauf);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    const std::string& text = testenv::Meldungen().boxes[0].text;
    EXPECT_NE(text.find(MeldungText(-1096105)), std::string::npos) << text;
    EXPECT_NE(text.find("0U 5, Uz: 100"), std::string::npos) << text;
}

// ---- Reading ------------------------------------------------------------------------------

class UntLesenTest : public UntSaetzeTest {
protected:
    // The lesson read from the lines (after the head record "0U,1").
    static CUnt& Lies(const std::vector<std::string>& saetze)
    {
        std::vector<std::string> zeilen{"0U,1"};
        zeilen.insert(zeilen.end(), saetze.begin(), saetze.end());
        LeseZeilen(zeilen);
        return *TheUntListe().GetUnt(TheUntListe().GetCount() - 1);
    }
};

TEST_F(UntLesenTest, NumbersRecordBlanksRangesAndVersions)
{
    CUnt& blank = Lies({"UN4"});
    EXPECT_EQ(blank.m_nRaumStunden, 4);
    EXPECT_NE(blank.m_nLeer & CUnt::kLeerRaumStunden, 0);
    EXPECT_EQ(blank.m_nPrioritaet, 5);

    EXPECT_EQ(Lies({"UN4  09"}).m_nDoppelMax, 4);

    EXPECT_EQ(Lies({"UN99" + std::string(17, ' ') + "120"}).m_nStunden, 120);
    EXPECT_EQ(Lies({"UN99"}).m_nStunden, 99);
    TheDaten().m_nKopfVersion = 4;
    EXPECT_EQ(Lies({"UN99" + std::string(17, ' ') + "120"}).m_nStunden, 99);
}

// Blank code columns are not given: 0, and for the two subject-sequence
// codes the not-given bits, also for a lesson without placements.
TEST_F(UntLesenTest, BlankCodeCharactersAreNotGiven)
{
    constexpr std::uint8_t kNichtGegeben = CUnt::kZ1FolgeKlaLeer | CUnt::kZ1FolgeLeLeer;
    for (const std::string& satz : {std::string("UN4"), "UN4" + std::string(16, ' ') + "2"}) {
        SCOPED_TRACE(satz);
        const CUnt& leer = Lies({satz});
        EXPECT_EQ(leer.m_cFolgeKla, 0);
        EXPECT_EQ(leer.m_cFolgeLe, 0);
        EXPECT_EQ(leer.m_cKollision, 0);
        EXPECT_EQ(leer.m_nZustand1 & kNichtGegeben, kNichtGegeben);
    }
    const CUnt& gegeben = Lies({"UN4" + std::string(10, ' ') + "3B7"});
    EXPECT_EQ(gegeben.m_cFolgeKla, '3');
    EXPECT_EQ(gegeben.m_cFolgeLe, 'B');
    EXPECT_EQ(gegeben.m_cKollision, '7');
    EXPECT_EQ(gegeben.m_nZustand1 & kNichtGegeben, 0);
}

// A lesson without placements takes its subject's sequence codes after a
// load as a placed one does, and stores them as not its own.
TEST_F(UntSaetzeTest, UnplacedLessonsTakeTheSubjectsSequenceCodes)
{
    auto* fa = El<CFa>('F', "M");
    fa->m_cFolgeKla = '3';
    fa->m_cFolgeLe = 'B';
    for (const int nummer : {1, 2}) {
        CUnt& unt = NeuerUnt(nummer);
        unt.m_nStunden = 2;
        unt.m_apFa = {fa};
        unt.m_nZustand1 |= CUnt::kZ1FolgeKlaLeer | CUnt::kZ1FolgeLeLeer;
    }
    WieGeladen();
    const std::string erste = Schreiben();
    Lesen(erste);
    ASSERT_EQ(TheUntListe().GetCount(), 2);
    // The first lesson is neither placed nor the last one read.
    const CUnt& unt = *TheUntListe().GetUnt(0);
    EXPECT_EQ(unt.m_cFolgeKla, '3');
    EXPECT_EQ(unt.m_cFolgeLe, 'B');
    EXPECT_EQ(Schreiben(), erste);
}

TEST_F(UntLesenTest, HeadRecordColoursDatesCodesAndBlocks)
{
    CUnt& unt = Lies({});
    EXPECT_NE(unt.m_nLeer & CUnt::kLeerVon, 0);
    EXPECT_EQ(unt.m_VonDatum.GetYmd(), 20240902);

    LeseZeilen({"0U,2,,,,,,5,5,,20250101,,,f,,,,,,2,3,0,4"});
    const CUnt& zwei = *TheUntListe().GetUnt(1);
    EXPECT_NE(zwei.m_nFlags2 & CUnt::kEigeneFarben, 0);
    EXPECT_EQ(zwei.m_nVordergrund, 0U);
    EXPECT_EQ(zwei.m_nHintergrund, 0xFFFFFFU);
    EXPECT_EQ(zwei.m_nLeer & CUnt::kLeerBis, 0);
    EXPECT_EQ(zwei.m_BisDatum.GetYmd(), 20250101);
    EXPECT_EQ(zwei.m_aBloecke, (std::vector<std::uint8_t>{2, 3}));
}

TEST_F(UntLesenTest, UnknownNamesAndPositionsArePassedOver)
{
    Neu('K', "1a");
    Neu('K', "1b");
    Neu('F', "M");
    Neu('R', "R1");
    CUnt& unt = Lies({"Uk,,1a,,xx,y,1b,z", "Uf,,M", "Us,,R1", "Ur,,R1", "Uz    1 3 5", "UZ   ,2/1,,R1"});
    EXPECT_EQ(unt.m_apKla.size(), 2U);
    EXPECT_EQ(unt.m_aKlaZeichen, (std::vector<std::uint8_t>{' ', 'z'}));
    // A wanted room before any planned room sets nothing.
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pWunschRaum, nullptr);
    // The subject position beyond the subjects becomes 0; the class run is
    // cut to the classes.
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nFaIndex, 0);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1, 2}));
    // A placement before the numbers record: the lesson has its one weekly
    // period.
    EXPECT_NE(unt.GetStd(Slot(2, 1)), nullptr);
}

TEST_F(UntLesenTest, MinutePlacementsInsideTheDayOnly)
{
    TheZeitraster().m_aTage[1].m_aBereich = {7 * 60, 17 * 60, 0, 0};
    CUnt& unt = Lies({"UT1  ,1- 8 5- 050", "UT   ,8- 8 5- 050", "UT   ,1-1650- 100", "UT   ,1- 8 0-   0"});
    ASSERT_NE(unt.m_pMinStd, nullptr);
    ASSERT_EQ(unt.m_pMinStd->GetAnzahl(), 1);
    const CUntStd& std = *unt.m_pMinStd->GetAt(0);
    EXPECT_EQ(std.m_nTag, 1);
    EXPECT_EQ(std.m_nBeginn, (8 * 60 + 5 - 180) / 5);
    EXPECT_EQ(std.m_nLaenge, 10);
    EXPECT_NE(std.m_nFlags & CUntStd::kFixiert, 0);
    // The first length read is the default span; a span past the day's
    // end gives no entry.
    EXPECT_EQ(unt.m_pMinStd->m_nSpanne, 50);
}

TEST_F(UntLesenTest, StudentRecordsCreateTheListAndSkipDuplicates)
{
    Neu('T', "S1");
    Neu('T', "S2");
    CUnt& unt = Lies({"US" + std::string(19, ' ') + ",,,S1,S2", "US  3   9" + std::string(12, ' ') + ",,,S2"});
    ASSERT_NE(unt.m_pSchueler, nullptr);
    EXPECT_EQ(unt.m_pSchueler->m_apStudenten.size(), 2U);
    EXPECT_EQ(unt.m_pSchueler->m_nMinimum, 3);
    EXPECT_EQ(unt.m_pSchueler->m_nMaximum, 9);
    EXPECT_EQ(unt.m_pSchueler->m_nLeer, 0);
}

TEST_F(UntLesenTest, PlacementLetters)
{
    CUntStd std;
    std.ReadFlagLetters("KFx");
    std::string text;
    std.WriteFlagLetters(text);
    EXPECT_EQ(text, "FK");
    std.m_nFlags |= CUntStd::kErsteHaelfte;
    std.ReadFlagLetters("B");
    EXPECT_EQ(std.m_nFlags, CUntStd::kZweiteHaelfte);
}

}  // namespace
