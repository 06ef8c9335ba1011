#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/automeldungenrecorder.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "model/periodenverw.h"
#include "model/untliste.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

using untlisteschule::Neu;

using testenv::Datum;

void Von(CUnt& unt, int ymd)
{
    unt.m_VonDatum = Datum(ymd);
    unt.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerVon);
}

void Bis(CUnt& unt, int ymd)
{
    unt.m_BisDatum = Datum(ymd);
    unt.m_nLeer &= static_cast<std::uint8_t>(~CUnt::kLeerBis);
}

// The slot of the week of day `tag` (from 1) and period `periode` on the
// test grid of six periods a day.
std::int16_t SlotGueltigkeit(int tag, int periode) { return static_cast<std::int16_t>((tag - 1) * 6 + periode); }

class UntGueltigkeitTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630, 2, {{20241028, 20241101}});
    }
    void TearDown() override
    {
        ThePeriodenVerw().DeleteAll();
        AktuellesSchuljahr().m_pAktuellerBereich = nullptr;
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    CZeitbereichListe& Bereiche() { return AktuellesSchuljahr().m_apZeitbereiche; }
    CUntListe& m_Liste = TheUntListe();
};

TEST_F(UntGueltigkeitTest, LessonsWhoseRangesCoverTheSameSchoolDaysShareOneRange)
{
    CUnt& jahr = Neu(1);
    CUnt& vorFerien = Neu(2);
    Bis(vorFerien, 20241025);
    CUnt& inFerien = Neu(3);
    Bis(inFerien, 20241101);
    CUnt& danach = Neu(4);
    Bis(danach, 20241104);
    m_Liste.UpdateDates();

    ASSERT_NE(jahr.m_pZeitbereich, nullptr);
    EXPECT_EQ(jahr.m_pZeitbereich, Bereiche().front().get());
    EXPECT_EQ(vorFerien.m_pZeitbereich, inFerien.m_pZeitbereich);
    EXPECT_NE(danach.m_pZeitbereich, vorFerien.m_pZeitbereich);
    // The list: the whole year first, then fewer school days.
    ASSERT_EQ(Bereiche().size(), 3U);
    EXPECT_EQ(Bereiche()[1].get(), danach.m_pZeitbereich);
    EXPECT_GT(Bereiche()[1]->m_nSchultage, Bereiche()[2]->m_nSchultage);
    EXPECT_EQ(vorFerien.m_pZeitbereich->m_Bis, Datum(20241025));
}

TEST_F(UntGueltigkeitTest, TheLessonsOwnDateWinsOverItsGroupAndAClassNarrowsTheRange)
{
    m_Schule.wpf->m_Von = Datum(20241001);
    m_Schule.wpf->m_Bis = Datum(20250331);
    CUnt& gruppe = Neu(1);
    gruppe.m_pGru = m_Schule.wpf;
    CUnt& eigen = Neu(2);
    eigen.m_pGru = m_Schule.wpf;
    Von(eigen, 20240916);
    m_Schule.k1a->m_DatumVon = Datum(20241104);
    CUnt& klasse = Neu(3, {m_Schule.k1a});
    m_Liste.UpdateDates();

    EXPECT_EQ(gruppe.m_pZeitbereich->m_Von, Datum(20241001));
    EXPECT_EQ(gruppe.m_pZeitbereich->m_Bis, Datum(20250331));
    EXPECT_EQ(eigen.m_pZeitbereich->m_Von, Datum(20240916));
    EXPECT_EQ(eigen.m_pZeitbereich->m_Bis, Datum(20250331));
    EXPECT_EQ(klasse.m_pZeitbereich->m_Von, Datum(20241104));
    EXPECT_NE(klasse.m_nZustand6 & CUnt::kZ6KlasseBereich, 0);
    EXPECT_EQ(gruppe.m_nZustand6 & CUnt::kZ6KlasseBereich, 0);
    EXPECT_EQ(klasse.GetSpaetesterBeginn(0), Datum(20241104).GetTag());
    EXPECT_EQ(eigen.GetSpaetesterBeginn(0), Datum(20240916).GetTag());
    EXPECT_EQ(eigen.GetFruehestesEnde(0), Datum(20250331).GetTag());

    m_Schule.k1a->m_DatumVon = Datum(20240902);
    klasse.BuildZeitbereich();
    EXPECT_EQ(klasse.m_nZustand6 & CUnt::kZ6KlasseBereich, 0);
    EXPECT_EQ(klasse.m_pZeitbereich, Bereiche().front().get());
}

TEST_F(UntGueltigkeitTest, ALessonThatNeverTakesPlaceIsReportedOnlyWithWeeklyPeriods)
{
    const AutoMeldungenRecorder meldungen;
    CUnt& nie = Neu(7);
    nie.m_nStunden = 3;
    Von(nie, 20240907);  // a Saturday
    Bis(nie, 20240908);
    CUnt& ohneStunden = Neu(8);
    ohneStunden.m_nStunden = 0;
    Von(ohneStunden, 20240907);
    Bis(ohneStunden, 20240908);
    m_Liste.UpdateDates();

    ASSERT_EQ(meldungen.eintraege.size(), 1U);
    EXPECT_EQ(meldungen.eintraege[0].nr, 10023);
    EXPECT_EQ(meldungen.eintraege[0].text, "Unterricht: 7");
    EXPECT_EQ(meldungen.eintraege[0].flags, 43);
    // The lesson still gets its range.
    ASSERT_NE(nie.m_pZeitbereich, nullptr);
    EXPECT_EQ(nie.m_pZeitbereich->m_nSchultage, 0);
}

// The planning list's recalculation after reading skips building a range
// UpdateDates has just built: ranges and messages are the same as when
// every lesson builds its range again.
TEST_F(UntGueltigkeitTest, TheRecalculationAfterUpdateDatesGivesTheRangesAndMessagesOfAFullRebuild)
{
    CUnt& jahr = Neu(1, {}, {m_Schule.hugo}, {m_Schule.de});
    CUnt& vertauscht = Neu(2, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.de});
    CUnt& nie = Neu(3, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.de});
    CUnt& klasse = Neu(4, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.de});
    const auto vorbereiten = [&] {
        for (CUnt* unt : {&jahr, &vertauscht, &nie, &klasse}) {
            unt->m_nStunden = 2;
            unt->m_nLeer |= CUnt::kLeerVon | CUnt::kLeerBis;
            unt->m_nZustand4 |= CUnt::kZ4Zeitbereich;
            unt->m_pZeitbereich = nullptr;
        }
        // The dates swapped: the recalculation puts them right (without
        // weekly periods, so that the empty range is not reported).
        vertauscht.m_nStunden = 0;
        Von(vertauscht, 20250301);
        Bis(vertauscht, 20241104);
        Von(nie, 20240907);  // a weekend
        Bis(nie, 20240908);
        m_Schule.k1a->m_DatumVon = Datum(20241104);
    };
    struct Ergebnis {
        std::vector<std::vector<int>> bereiche;
        std::vector<std::pair<int, std::string>> meldungen;
    };
    const auto rechnen = [&](bool gebautWeitergeben) {
        vorbereiten();
        const AutoMeldungenRecorder meldungen;
        const std::vector<CUnt*> gebaut = m_Liste.UpdateDates();
        m_Liste.ResetPlanMarks(gebautWeitergeben ? std::span<CUnt* const>(gebaut) : std::span<CUnt* const>());
        Ergebnis ergebnis;
        for (const CUnt* unt : {&jahr, &vertauscht, &nie, &klasse}) {
            const CZeitbereich* b = unt->m_pZeitbereich;
            EXPECT_NE(b, nullptr);
            if (b != nullptr) ergebnis.bereiche.push_back({b->m_Von.GetTag(), b->m_Bis.GetTag(), b->m_nSchultage});
        }
        for (const auto& eintrag : meldungen.eintraege) ergebnis.meldungen.emplace_back(eintrag.nr, eintrag.text);
        return ergebnis;
    };
    const Ergebnis voll = rechnen(false);
    const Ergebnis schnell = rechnen(true);
    EXPECT_EQ(schnell.bereiche, voll.bereiche);
    EXPECT_EQ(schnell.meldungen, voll.meldungen);
    // The swapped lesson's range runs between its dates put right.
    ASSERT_EQ(voll.bereiche.size(), 4U);
    EXPECT_EQ(voll.bereiche[1][0], Datum(20241104).GetTag());
    EXPECT_EQ(voll.bereiche[1][1], Datum(20250301).GetTag());
    EXPECT_EQ(voll.bereiche[2][2], 0);
    EXPECT_EQ(voll.bereiche[3][0], Datum(20241104).GetTag());
}

TEST_F(UntGueltigkeitTest, LessonsOfWeeksAAndBNeverMeet)
{
    CGru* b = static_cast<CGru*>(fixture::NeuesElement('G', "B"));
    m_Schule.wpf->m_nWochentypen = 0x8000;
    b->m_nWochentypen = 0x4000;
    CUnt& wocheA = Neu(1);
    wocheA.m_pGru = m_Schule.wpf;
    CUnt& wocheB = Neu(2);
    wocheB.m_pGru = b;
    CUnt& immer = Neu(3);
    m_Liste.UpdateDates();
    EXPECT_FALSE(wocheA.OverlapsDates(&wocheB, 0));
    EXPECT_TRUE(wocheA.OverlapsDates(&immer, 0));
    EXPECT_TRUE(wocheA.OverlapsDates(nullptr, 0));
}

TEST_F(UntGueltigkeitTest, ValuesAreScaledToTheShareOfTheCurrentRange)
{
    CUnt& unt = Neu(1);
    Bis(unt, 20241011);  // six weeks
    m_Liste.UpdateDates();
    CZeitbereich aktuell;
    aktuell.m_Von = Datum(20240902);
    aktuell.m_Bis = Datum(20241122);  // twelve weeks with a week of holidays
    aktuell.Recount();
    ASSERT_EQ(aktuell.m_nSchultage, 55);
    AktuellesSchuljahr().m_pAktuellerBereich = &aktuell;
    EXPECT_EQ(unt.SkaliereAufBereich(0), 0);
    // 30 of 55 days: 2 * 30 / 55 = 1.0909 -> 109 hundredths.
    EXPECT_EQ(unt.SkaliereAufBereich(2), 109);

    aktuell.m_Bis = Datum(20241129);
    aktuell.Recount();
    ASSERT_EQ(aktuell.m_nSchultage, 60);
    EXPECT_EQ(unt.SkaliereAufBereich(2), 100);
    // The whole school year and the current range itself are not scaled.
    CUnt& jahr = Neu(2);
    m_Liste.UpdateDates();
    EXPECT_EQ(jahr.SkaliereAufBereich(2), 200);
    AktuellesSchuljahr().m_pAktuellerBereich = unt.m_pZeitbereich;
    EXPECT_EQ(unt.SkaliereAufBereich(3), 300);
}

TEST_F(UntGueltigkeitTest, AHalfPlacementCountsEverySecondWeek)
{
    testenv::SetSchuljahr(20240902, 20250530);  // 39 weeks
    CUnt& halb = Neu(1);
    halb.m_nStunden = 1;
    halb.m_aStd.resize(3);
    halb.m_aStd[0].m_nStunde = SlotGueltigkeit(1, 2);
    halb.m_aStd[0].m_nFlags = CUntStd::kZweiteHaelfte;
    CUnt& ganz = Neu(2);
    ganz.m_nStunden = 2;
    ganz.m_aStd.resize(6);
    ganz.m_aStd[0].m_nStunde = SlotGueltigkeit(2, 1);
    ganz.m_aStd[1].m_nStunde = SlotGueltigkeit(3, 1);
    m_Liste.UpdateDates();

    int ganze = 0;
    int halbe = 0;
    EXPECT_EQ(halb.GetJahresStunden(nullptr, ganze, halbe), 20);
    EXPECT_EQ(ganze, 19);
    EXPECT_EQ(halbe, 1);
    EXPECT_EQ(halb.m_nJahresStunden, 19);
    EXPECT_NE(halb.m_nZustand3 & CUnt::kZ3HalbeJahresStunde, 0);
    EXPECT_EQ(ganz.GetJahresStunden(nullptr, ganze, halbe), 78);
    // A room the placements do not hold counts nothing.
    EXPECT_EQ(ganz.GetJahresStunden(m_Schule.r101, ganze, halbe), 0);
    // An inactive lesson has none.
    untlisteschule::Inaktiv(ganz);
    EXPECT_EQ(ganz.GetJahresStunden(nullptr, ganze, halbe), 0);
}

TEST_F(UntGueltigkeitTest, CalcJahresStundenCountsEveryDayOfTheSpanOnce)
{
    CUnt& unt = Neu(1);
    unt.m_nStunden = 5;
    unt.m_aStd.resize(15);
    for (int tag = 1; tag <= 5; ++tag) unt.m_aStd[static_cast<std::size_t>(tag - 1)].m_nStunde = SlotGueltigkeit(tag, 3);
    m_Liste.UpdateDates();
    // Wednesday to the Tuesday 13 days later: Wed-Fri, Mon-Fri, Mon-Tue.
    m_Liste.CalcJahresStunden(Datum(20240904).GetTag(), Datum(20240917).GetTag());
    EXPECT_EQ(unt.m_nJahresStunden, 10);
    // Over the holidays only the school days count.
    m_Liste.CalcJahresStunden(Datum(20241021).GetTag(), Datum(20241110).GetTag());
    EXPECT_EQ(unt.m_nJahresStunden, 10);
}

TEST_F(UntGueltigkeitTest, RebuildingTheRangesLeavesNoLessonWithAnOldOne)
{
    CUnt& unt = Neu(1);
    Bis(unt, 20241220);
    CUnt& geloescht = Neu(2);
    Bis(geloescht, 20241115);
    m_Liste.UpdateDates();
    untlisteschule::Loeschen(geloescht);
    m_Liste.RebuildZeitbereiche();
    EXPECT_EQ(geloescht.m_pZeitbereich, nullptr);
    ASSERT_NE(unt.m_pZeitbereich, nullptr);
    EXPECT_EQ(unt.m_pZeitbereich->m_Bis, Datum(20241220));
    EXPECT_EQ(Bereiche().size(), 2U);
}

TEST_F(UntGueltigkeitTest, ALessonOfSeveralGroupsKeepsOneRangePerGroup)
{
    CGru* zweite = static_cast<CGru*>(fixture::NeuesElement('G', "G2"));
    m_Schule.wpf->m_Bis = Datum(20241220);
    zweite->m_Von = Datum(20250107);
    CUnt& unt = Neu(1);
    unt.m_pGru = m_Schule.wpf;
    unt.m_GruBereiche.emplace();
    (*unt.m_GruBereiche)[m_Schule.wpf] = nullptr;
    (*unt.m_GruBereiche)[zweite] = nullptr;
    m_Liste.UpdateDates();
    const CZeitbereich* erster = (*unt.m_GruBereiche)[m_Schule.wpf];
    const CZeitbereich* zweiter = (*unt.m_GruBereiche)[zweite];
    ASSERT_NE(erster, nullptr);
    ASSERT_NE(zweiter, nullptr);
    EXPECT_EQ(erster->m_Bis, Datum(20241220));
    EXPECT_EQ(zweiter->m_Von, Datum(20250107));
    EXPECT_EQ(unt.m_pZeitbereich, erster);
    EXPECT_EQ(unt.m_pGru, m_Schule.wpf);

    // Without an entry for its own group it still gets a range.
    unt.m_pGru = static_cast<CGru*>(fixture::NeuesElement('G', "G3"));
    unt.UpdateZeitbereich();
    EXPECT_EQ(unt.m_pZeitbereich, Bereiche().front().get());
}

class UntPeriodenKopienTest : public UntGueltigkeitTest {
protected:
    void SetUp() override
    {
        UntGueltigkeitTest::SetUp();
        CPeriodenVerw& verw = ThePeriodenVerw();
        verw.DeleteAll();
        for (int p = 0; p < 3; ++p) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = "P" + std::to_string(p);
            periode->m_pMutter = p == 2 ? verw.GetPeriode(0) : nullptr;
            verw.m_apPerioden.push_back(std::move(periode));
        }
        verw.CheckPerioden(1);
        verw.m_pAktivePeriode = verw.GetPeriode(0);
    }
};

TEST_F(UntPeriodenKopienTest, CopyToPeriodenKeepsTheDaughtersPlacementsAndTakesTheEdit)
{
    CUnt& unt = Neu(4, {m_Schule.k1a}, {m_Schule.hugo});
    unt.m_nStunden = 2;
    unt.m_aStd.resize(6);
    // The first copy request makes the period tables.
    std::vector<CUnt*> kopien;
    EXPECT_EQ(unt.CollectTochterKopien(kopien), 1);
    ASSERT_NE(unt.m_pPerioden, nullptr);
    CUnt* tochter = unt.m_pPerioden->GetUnt(2);
    ASSERT_EQ(kopien, std::vector<CUnt*>{tochter});
    tochter->m_aStd[0].m_nStunde = SlotGueltigkeit(4, 5);

    unt.m_apLe = {m_Schule.maier};
    unt.m_nWertFaktor = 50000;
    EXPECT_EQ(unt.CopyToPerioden(), 1);
    EXPECT_EQ(unt.m_pPerioden->GetUnt(2), tochter);
    EXPECT_EQ(tochter->m_apLe, std::vector<CLe*>{m_Schule.maier});
    EXPECT_EQ(tochter->m_nWertFaktor, 50000);
    EXPECT_EQ(tochter->m_aStd[0].m_nStunde, SlotGueltigkeit(4, 5));
    EXPECT_EQ(tochter->m_nPeriode, 2);
    // Period 1 does not descend from the active period.
    EXPECT_NE(unt.m_pPerioden->GetUnt(1)->m_apLe, std::vector<CLe*>{m_Schule.maier});

    EXPECT_EQ(unt.LoescheTochterKopien(), 1);
    EXPECT_TRUE(tochter->IsGeloescht());
    EXPECT_EQ(unt.CollectTochterKopien(kopien), 0);
    // A missing daughter copy is made anew.
    unt.m_pPerioden->SetUnt(nullptr, 2);
    EXPECT_EQ(unt.CopyToPerioden(), 1);
    ASSERT_NE(unt.m_pPerioden->GetUnt(2), nullptr);
    EXPECT_EQ(unt.m_pPerioden->GetUnt(2)->m_nNummer, 4);
}

TEST_F(UntPeriodenKopienTest, PeriodCopiesAndDatabaseNumbers)
{
    CUnt& unt = Neu(4);
    EXPECT_EQ(unt.GetPeriodenKopie(2), &unt);
    ThePeriodenVerw().CreateTables();
    EXPECT_EQ(unt.GetPeriodenKopie(-1), nullptr);
    CUnt* kopie = unt.GetPeriodenKopie(1);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->m_nPeriode, 1);
    unt.m_pPerioden->m_nDbNummer = 77;
    EXPECT_EQ(kopie->GetDbNr(), 77);
    EXPECT_EQ(kopie->m_nDbNummer, 77);
}

TEST_F(UntPeriodenKopienTest, TheDaysOfALessonAreThoseOfItsPeriod)
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.GetPeriode(0)->m_Von = Datum(20240902);
    verw.GetPeriode(1)->m_Von = Datum(20250101);
    verw.GetPeriode(1)->m_Bis = Datum(20250331);
    verw.GetPeriode(2)->m_Von = Datum(20250401);
    verw.GetPeriode(2)->m_Bis = Datum(20250630);
    verw.UpdateTage(0);
    CUnt& unt = Neu(4);
    verw.CreateTables();
    m_Liste.UpdateDates();
    CTageBits tage{};
    CUnt* kopie = unt.m_pPerioden->GetUnt(1);
    ASSERT_TRUE(kopie->IsValidIn(nullptr, tage));
    EXPECT_EQ(CountTageBits(tage), CountTageBits(verw.GetPeriode(1)->m_Schultage));
    CZeitbereich herbst;
    herbst.m_Von = Datum(20240902);
    herbst.m_Bis = Datum(20241220);
    herbst.Recount();
    EXPECT_FALSE(kopie->IsValidIn(&herbst, tage));

    CDatum von;
    CDatum bis;
    verw.m_pAktivePeriode = verw.GetPeriode(1);
    unt.GetDatumsBereich(von, bis, CUnt::kImPeriode);
    EXPECT_EQ(von, Datum(20250101));
    EXPECT_EQ(bis, Datum(20250331));
    EXPECT_EQ(kopie->GetSpaetesterBeginn(CUnt::kImPeriode), Datum(20250101).GetTag());
    EXPECT_EQ(kopie->GetFruehestesEnde(CUnt::kImPeriode), Datum(20250331).GetTag());
}

}  // namespace
