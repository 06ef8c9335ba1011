// The old Finnish period system: the assignments of source times to target
// times, their records, copying a day, and forming the periods from the
// source timetable.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/winstil.h"
#include "calendar/fensterfpa.h"
#include "document/fensterliste.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

// Rebuilds the active grid with `tage` days of `perioden` morning periods.
void FpaRaster(int tage, int perioden)
{
    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(tage, perioden, 0, 0, 1, 0, 0);
    raster.CreateTage();
    for (int tag = 1; tag <= tage; ++tag) {
        raster.SetTagesbereich(tag, 1, perioden, 0, 0, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
}

std::vector<std::string> Zeilen(CAsciZeilen& zeilen)
{
    std::vector<std::string> texte;
    for (const auto& zeile : zeilen.Zeilen()) texte.emplace_back(zeile);
    return texte;
}

std::vector<std::string> Ziele(const CFpaZuordnung& z)
{
    std::vector<std::string> texte;
    for (int i = 0; i < z.GetZielAnzahl(); ++i) {
        texte.push_back(std::to_string(z.m_aZielTage[static_cast<std::size_t>(i)]) + "~" +
                        std::to_string(z.m_aZielStunden[static_cast<std::size_t>(i)]));
    }
    return texte;
}

// The window section's records of the descriptor, as the data file writes
// them.
bool FpaSaetzeSchreiben(CAsciZeilen& zeilen)
{
    int position = 0;
    while (WriteFensterRecords(position, zeilen)) {
        if (zeilen.Zeilen().front().starts_with("0Df")) return true;
        zeilen.Zeilen().clear();
    }
    return false;
}

class FpaTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        ThePeriodenVerw().DeleteAll();
        TheUntListe().DeleteAll();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
        TheDaten().ApplyZeitraster(1);
    }

    CFensterFpa m_Fpa;
};

TEST_F(FpaTest, TheRecordsCarryDAndPAndOneLinePerAssignmentWithTargets)
{
    CAsciZeilen leer;
    m_Fpa.WriteRecords(leer);
    EXPECT_TRUE(leer.Zeilen().empty()) << "starting values write nothing";
    // Writing made an empty assignment for every time of the grid.
    EXPECT_EQ(m_Fpa.m_aZuordnungen.size(), 30U);

    m_Fpa.SetRaster(6, 9);
    CAsciZeilen ohneZiele;
    m_Fpa.WriteRecords(ohneZiele);
    ASSERT_EQ(ohneZiele.Zeilen().size(), 1U) << "no target time: only the descriptor record";
    EXPECT_TRUE(Zeilen(ohneZiele)[0].starts_with("0Df "));

    CFpaZuordnung& z = m_Fpa.FindOrInsertZuordnung(3, 2);
    EXPECT_EQ(z.AddZiel(2, 4), 1);
    EXPECT_EQ(z.AddZiel(1, 3), 1);
    EXPECT_EQ(z.AddZiel(1, 3), 0);
    CAsciZeilen zeilen;
    m_Fpa.WriteRecords(zeilen);
    const std::vector<std::string> texte = Zeilen(zeilen);
    ASSERT_EQ(texte.size(), 2U);
    EXPECT_EQ(texte[1], "0Df1 ,3,2,,,,1~3,2~4,");

    // Read back into a fresh descriptor through the window section.
    m_Fpa.Reset();
    EXPECT_EQ(m_Fpa.m_nTage, 5);
    m_Fpa.ReadMainRecord(texte[0]);
    m_Fpa.ReadNebenSatz(texte[1]);
    EXPECT_EQ(m_Fpa.m_nTage, 6);
    EXPECT_EQ(m_Fpa.m_nStunden, 9);
    ASSERT_EQ(m_Fpa.m_aZuordnungen.size(), 1U);
    EXPECT_EQ(Ziele(m_Fpa.m_aZuordnungen[0]), (std::vector<std::string>{"1~3", "2~4"}));
    EXPECT_EQ(m_Fpa.m_aZuordnungen[0].m_nTag, 3);
    EXPECT_EQ(m_Fpa.m_aZuordnungen[0].m_nStunde, 2);
}

TEST_F(FpaTest, ReadingKeepsTheOrderReadAndSkipsTimesTheGridLacks)
{
    m_Fpa.ReadZuordnung("0Df1 ,1,1,,,,2~1,1~3,");
    ASSERT_EQ(m_Fpa.m_aZuordnungen.size(), 1U);
    CFpaZuordnung& z = m_Fpa.m_aZuordnungen[0];
    EXPECT_EQ(Ziele(z), (std::vector<std::string>{"2~1", "1~3"}));
    // Inserting walks the pairs as stored.
    EXPECT_EQ(z.AddZiel(1, 5), 1);
    EXPECT_EQ(Ziele(z), (std::vector<std::string>{"1~5", "2~1", "1~3"}));
    EXPECT_EQ(z.RemoveZiel(2, 1), 1);
    EXPECT_EQ(z.RemoveZiel(2, 1), 0);
    EXPECT_EQ(z.FindZiel(1, 3), 1);
    EXPECT_EQ(z.FindZiel(4, 4), -1);

    // Day 6 and period 7 lie outside the grid of 5 days with 6 periods.
    m_Fpa.ReadZuordnung("0Df1 ,6,1,,,,1~1,");
    m_Fpa.ReadZuordnung("0Df1 ,1,7,,,,1~1,");
    EXPECT_EQ(m_Fpa.m_aZuordnungen.size(), 1U);

    // Reading stops at the first empty field, passes bad pairs over and
    // takes at most 94 target times.
    m_Fpa.ReadZuordnung("0Df1 ,2,1,,,,1~1,x,0~3,1~1,1~2,,3~3,");
    EXPECT_EQ(Ziele(m_Fpa.FindOrInsertZuordnung(2, 1)), (std::vector<std::string>{"1~1", "1~2"}));
    std::string lang = "0Df1 ,2,2,,,,";
    for (int tag = 1; tag <= 7; ++tag) {
        for (int stunde = 1; stunde <= 14; ++stunde) lang += std::to_string(tag) + "~" + std::to_string(stunde) + ",";
    }
    m_Fpa.ReadZuordnung(lang);
    EXPECT_EQ(m_Fpa.FindOrInsertZuordnung(2, 2).GetZielAnzahl(), CFpaZuordnung::kMaxZiele);
}

TEST_F(FpaTest, TheRegisteredDescriptorReadsItsLinesFromTheWindowSection)
{
    CFensterFpa* fpa = GetFensterFpa();
    ASSERT_NE(fpa, nullptr);
    fpa->SetRaster(7, 40);
    fpa->FindOrInsertZuordnung(2, 3).AddZiel(4, 4);
    CAsciZeilen zeilen;
    ASSERT_TRUE(FpaSaetzeSchreiben(zeilen));
    ResetFensterRecords();
    EXPECT_EQ(fpa->m_nTage, 5);
    for (const std::string& zeile : Zeilen(zeilen)) ReadFensterRecord(zeile);
    EXPECT_EQ(fpa->m_nTage, 7);
    EXPECT_EQ(fpa->m_nStunden, 40);
    EXPECT_EQ(fpa->GetZuordnungsText(2, 4, 4), "Di-3");
    EXPECT_EQ(fpa->GetZuordnungsText(1, 4, 4), "");
    ResetFensterRecords();
    EXPECT_TRUE(fpa->m_aZuordnungen.empty());
    EXPECT_EQ(fpa->m_nTage, 5);
}

TEST_F(FpaTest, TheWindowOpensOnlyWhileTheFirstPeriodIsActive)
{
    int geoeffnet = 0;
    SetFensterOeffner(FensterTyp("Fp"), [&geoeffnet](CStatischesFenster&, int) { ++geoeffnet; });
    ThePeriodenVerw().m_nAktivIndex = 1;
    m_Fpa.Open(0);
    EXPECT_EQ(geoeffnet, 0);
    ThePeriodenVerw().m_nAktivIndex = 0;
    m_Fpa.Open(0);
    EXPECT_EQ(geoeffnet, 1);
}

TEST_F(FpaTest, CopyingADayReplacesTheTargetDaysAssignmentsInPlace)
{
    CAsciZeilen zeilen;
    m_Fpa.WriteRecords(zeilen);  // an assignment for every time
    m_Fpa.FindOrInsertZuordnung(2, 1).AddZiel(1, 1);
    m_Fpa.FindOrInsertZuordnung(2, 3).AddZiel(2, 2);
    m_Fpa.FindOrInsertZuordnung(4, 1).AddZiel(5, 5);
    m_Fpa.TagKopieren(2, 4);
    ASSERT_EQ(m_Fpa.m_aZuordnungen.size(), 30U);
    for (std::size_t i = 1; i < m_Fpa.m_aZuordnungen.size(); ++i) {
        const CFpaZuordnung& a = m_Fpa.m_aZuordnungen[i - 1];
        const CFpaZuordnung& b = m_Fpa.m_aZuordnungen[i];
        EXPECT_TRUE(a.m_nTag < b.m_nTag || (a.m_nTag == b.m_nTag && a.m_nStunde < b.m_nStunde)) << i;
    }
    EXPECT_EQ(Ziele(m_Fpa.FindOrInsertZuordnung(4, 1)), (std::vector<std::string>{"1~1"}));
    EXPECT_EQ(Ziele(m_Fpa.FindOrInsertZuordnung(4, 3)), (std::vector<std::string>{"2~2"}));
    EXPECT_EQ(Ziele(m_Fpa.FindOrInsertZuordnung(2, 1)), (std::vector<std::string>{"1~1"}));
    EXPECT_EQ(m_Fpa.m_aZuordnungen.size(), 30U);
}

TEST_F(FpaTest, AssigningMovesATargetTimeWithinTheSourceDayAndTheGridValuesAreClamped)
{
    m_Fpa.FindOrInsertZuordnung(1, 2).AddZiel(3, 3);
    m_Fpa.FindOrInsertZuordnung(2, 2).AddZiel(3, 3);
    m_Fpa.ZielZuordnen(3, 3);  // no current source time: nothing
    EXPECT_EQ(m_Fpa.FindOrInsertZuordnung(1, 2).GetZielAnzahl(), 1);
    m_Fpa.m_nAktTag = 1;
    m_Fpa.m_nAktStunde = 1;
    m_Fpa.ZielZuordnen(3, 3);
    EXPECT_EQ(m_Fpa.FindOrInsertZuordnung(1, 2).GetZielAnzahl(), 0);
    EXPECT_EQ(m_Fpa.GetZuordnungsText(1, 3, 3), "Mo-1");
    EXPECT_EQ(m_Fpa.GetZuordnungsText(2, 3, 3), "Di-2") << "another source day keeps its own";
    m_Fpa.ZielLoeschen(3, 3);
    EXPECT_EQ(m_Fpa.GetZuordnungsText(1, 3, 3), "");

    struct Fall {
        int tage, stunden, d, p;
    };
    for (const Fall& f : {Fall{1, 60, 2, 50}, Fall{7, 50, 7, 50}, Fall{8, 2, 7, 2}, Fall{0, 1, 2, 2}}) {
        m_Fpa.SetRaster(f.tage, f.stunden);
        EXPECT_EQ(m_Fpa.m_nTage, f.d) << f.tage;
        EXPECT_EQ(m_Fpa.m_nStunden, f.p) << f.stunden;
    }
}

// Forming the periods from a source grid of 6 days with 4 periods, a school
// year of 40 weeks and a period grid of 5 days with 8 periods.
class FpaBildenTest : public FpaTest {
protected:
    void SetUp() override
    {
        FpaTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        AktuellesSchuljahr().m_nSchulwochen = 40;
        ThePeriodenVerw().DeleteAll();
        FpaRaster(6, 4);
        TheDaten().ApplyZeitraster(1);
    }
    void TearDown() override
    {
        FpaTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    static int Slot(int tag, int stunde) { return TheZeitraster().GetStundenNr(tag, stunde); }

    CUnt& Unterricht(int stunden, std::initializer_list<int> slots)
    {
        CUnt* unt = TheUntListe().NewUnt();
        unt->m_nNummer = TheUntListe().GetCount();
        // A lesson without elements would be dropped by the recalculation.
        unt->m_apKla = {m_Schule.k1a};
        unt->m_apFa = {m_Schule.ma};
        unt->m_nStunden = static_cast<std::uint8_t>(stunden);
        unt->m_aStd.resize(static_cast<std::size_t>(3 * stunden));
        std::size_t i = 0;
        for (const int slot : slots) unt->m_aStd[i++].m_nStunde = static_cast<std::int16_t>(slot);
        return *unt;
    }
    static CUnt* InPeriode(int periode, int index)
    {
        CPeriodenVerw& verw = ThePeriodenVerw();
        verw.Wechseln(verw.m_pAktivePeriode, verw.GetPeriode(periode), 0);
        return TheUntListe().Unterrichte()[static_cast<std::size_t>(index)].get();
    }
    static std::vector<std::string> Zeiten(const CUnt& unt)
    {
        std::vector<std::string> texte;
        for (int i = 0; i < unt.m_nStunden; ++i) {
            const CZrStunde* s = TheZeitraster().GetStunde(unt.m_aStd[static_cast<std::size_t>(i)].m_nStunde);
            texte.push_back(s != nullptr ? s->m_strName : "-");
        }
        return texte;
    }
};

TEST_F(FpaBildenTest, EverySourceDayBecomesAPeriodAndEveryLessonGoesToItsTargetTimes)
{
    // Source day 3: period 1 to Mo-2 and Mi-5, period 2 to nothing.
    m_Fpa.FindOrInsertZuordnung(3, 1).AddZiel(1, 2);
    m_Fpa.FindOrInsertZuordnung(3, 1).AddZiel(3, 5);
    m_Fpa.FindOrInsertZuordnung(1, 1).AddZiel(2, 1);
    m_Fpa.FindOrInsertZuordnung(1, 1).AddZiel(9, 1);  // no such day in the period grid
    // Lesson 0: twice on day 3, once on day 1; lesson 1 with six hours on
    // day 3, period 1 - five placements collected give double periods.
    Unterricht(3, {Slot(3, 1), Slot(3, 2), Slot(1, 1)});
    CUnt& viele = Unterricht(2, {Slot(3, 1), Slot(3, 1)});
    viele.m_nDoppelMin = 1;
    viele.m_nDoppelMax = 1;
    // Lesson 2 has fewer placement entries than weekly hours.
    CUnt& kurz = Unterricht(2, {Slot(1, 1)});
    kurz.m_aStd.resize(1);
    CUnt& frei = Unterricht(1, {});
    const CDatum beginn = AktuellesSchuljahr().m_Beginn;
    const CDatum ende = AktuellesSchuljahr().m_Ende;

    m_Fpa.PeriodenBilden();

    CPeriodenVerw& verw = ThePeriodenVerw();
    ASSERT_EQ(verw.m_apPerioden.size(), 6U);
    EXPECT_EQ(verw.m_nAktivIndex, 0);
    EXPECT_EQ(verw.GetPeriode(0)->m_Von.GetTag(), beginn.GetTag());
    EXPECT_EQ(verw.GetPeriode(0)->m_Bis.GetTag(), ende.GetTag());
    EXPECT_EQ(verw.GetPeriode(1)->m_strName, "Prd.2");
    EXPECT_EQ(verw.GetPeriode(1)->m_strLangName, "Periode2");
    for (int i = 1; i < 6; ++i) {
        const CPeriode* p = verw.GetPeriode(i);
        EXPECT_EQ(p->m_Von.GetTag(), beginn.GetTag() + i * 42) << i;
        if (i < 5) {
            EXPECT_EQ(p->m_Bis.GetTag() - p->m_Von.GetTag() + 1, 42) << i;
        }
        EXPECT_EQ(p->m_pMutter, verw.GetPeriode(0)) << i;
    }
    EXPECT_EQ(verw.GetPeriode(5)->m_Bis.GetTag(), ende.GetTag());
    EXPECT_EQ(m_Fpa.m_AusgangsRaster.GetTage(), 6);
    EXPECT_EQ(TheZeitraster().GetTage(), 5);
    EXPECT_EQ(TheZeitraster().GetStunden(), 40);

    // Period 3: the placement on (3, 1) gives two target times, the one on
    // (3, 2) none: 2 weekly hours, double periods untouched (2 < 5).
    CUnt* unt = InPeriode(2, 0);
    EXPECT_EQ(unt->m_nStunden, 2);
    EXPECT_EQ(Zeiten(*unt), (std::vector<std::string>{"Mo-2", "Mi-5"}));
    EXPECT_FALSE(unt->IsGeloescht());
    EXPECT_EQ(InPeriode(2, 1)->m_nStunden, 4);
    EXPECT_EQ(InPeriode(2, 1)->m_nDoppelMin, 1);
    // Period 1: the target day 9 does not exist.
    unt = InPeriode(0, 0);
    EXPECT_EQ(Zeiten(*unt), (std::vector<std::string>{"Di-1"}));
    EXPECT_TRUE(InPeriode(0, 2)->m_nStunden == 1 && !InPeriode(0, 2)->IsGeloescht()) << "the missing entry is unplaced";
    // Period 2: placed, but nothing on source day 2.
    EXPECT_TRUE(InPeriode(1, 0)->IsGeloescht());
    EXPECT_FALSE(InPeriode(1, 3)->IsGeloescht()) << "an unplaced lesson stays";
    EXPECT_EQ(frei.m_nStunden, 1);

    // Forming again is refused while periods exist.
    testenv::Meldungen().Clear();
    EXPECT_FALSE(m_Fpa.OnPeriodenBilden());
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Perioden können nur neu gebildet werden"), std::string::npos);
}

TEST_F(FpaBildenTest, FiveCollectedPlacementsOnFiveDaysAllowDoublePeriods)
{
    for (int stunde = 1; stunde <= 3; ++stunde) {
        for (int tag = 1; tag <= 2; ++tag) m_Fpa.FindOrInsertZuordnung(1, stunde).AddZiel(tag + stunde - 1, stunde);
    }
    CUnt& unt = Unterricht(3, {Slot(1, 1), Slot(1, 2), Slot(1, 3)});
    unt.m_nDoppelMin = 2;
    m_Fpa.PeriodenBilden();
    const CUnt* p1 = InPeriode(0, 0);
    EXPECT_EQ(p1->m_nStunden, 6);
    EXPECT_EQ(p1->m_nDoppelMin, 0);
    EXPECT_EQ(p1->m_nDoppelMax, 2);
}

TEST_F(FpaBildenTest, CourseSubjectsAreNumberedByGradeAcrossThePeriods)
{
    CElement* kurs = fixture::NeuesElement('F', "MA%", "Mathematik Kurs");
    m_Schule.k2a->m_nJahrgang = 2;
    m_Schule.k1a->m_nJahrgang = 1;
    m_Schule.k1b->m_nJahrgang = 1;
    m_Fpa.FindOrInsertZuordnung(1, 1).AddZiel(1, 1);
    m_Fpa.FindOrInsertZuordnung(2, 1).AddZiel(2, 1);
    auto kursUnt = [&](CKla* kla, int stunden) -> CUnt& {
        CUnt& unt = Unterricht(stunden, {Slot(1, 1), Slot(2, 1)});
        unt.m_apKla = {kla};
        unt.m_apFa = {static_cast<CFa*>(kurs)};
        CKoppZeile zeile;
        zeile.m_nFaIndex = 1;
        zeile.m_aKlaIndex = {1};
        unt.m_aKoppZeilen.push_back(zeile);
        return unt;
    };
    kursUnt(m_Schule.k1a, 3);
    kursUnt(m_Schule.k1b, 2);
    kursUnt(m_Schule.k2a, 4);
    kurs->m_nNummer = 77;

    m_Fpa.PeriodenBilden();

    auto fach = [](const CUnt* unt) { return unt->GetFa(1) != nullptr ? unt->GetFa(1)->m_strName : std::string(); };
    EXPECT_EQ(fach(InPeriode(0, 0)), "MA1");
    EXPECT_EQ(fach(InPeriode(0, 1)), "MA2");
    EXPECT_EQ(fach(InPeriode(0, 2)), "MA6");
    EXPECT_EQ(fach(InPeriode(1, 0)), "MA3");
    EXPECT_EQ(fach(InPeriode(1, 1)), "MA4");
    EXPECT_EQ(fach(InPeriode(1, 2)), "MA7");
    CElement* ma1 = TheDaten().GetListe('F')->FindByName("MA1", CElListe::kNameStill);
    ASSERT_NE(ma1, nullptr);
    EXPECT_EQ(ma1->m_strLangname, "Mathematik Kurs");
    EXPECT_NE(ma1->m_nNummer, 77) << "the numbered subject keeps a number of its own";
    EXPECT_TRUE(m_Fpa.m_Kurszaehler.empty());
}

TEST_F(FpaBildenTest, TheQuestionAnsweredNoChangesNothing)
{
    Unterricht(1, {Slot(1, 1)});
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(m_Fpa.OnPeriodenBilden());
    EXPECT_TRUE(ThePeriodenVerw().m_apPerioden.empty());
    EXPECT_EQ(TheZeitraster().GetTage(), 6);
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(m_Fpa.OnPeriodenBilden());
    EXPECT_EQ(ThePeriodenVerw().m_apPerioden.size(), 6U);
}

}  // namespace
