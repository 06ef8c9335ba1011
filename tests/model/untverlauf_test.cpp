#include <gtest/gtest.h>

#include <vector>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "model/kalendermarken.h"
#include "model/periodenverw.h"
#include "model/untverlauf.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "support/testenv.h"

namespace {

using folgschule::NeuerUnt;
using folgschule::Platziere;

// Two school weeks, Monday 2 September to Friday 13 September 2024.
constexpr int kMontag = 20240902;
constexpr int kFreitag2 = 20240913;

int TagUntverlauf(int ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum.GetTag();
}

// The calendar marks period 2 of Tuesday 3 September.
bool DienstagStunde2(int tag, int periode) { return tag == TagUntverlauf(20240903) && periode == 2; }

class UntVerlaufTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(kMontag, kFreitag2);
        // Monday periods 1-5 (5 is an afternoon period); slots 1 to 5.
        const int zeiten[][4] = {{8, 0, 8, 45}, {8, 50, 9, 35}, {9, 40, 10, 25}, {10, 30, 11, 15}, {1, 30, 2, 15}};
        for (int tag = 0; tag < 2; ++tag) {
            for (int p = 0; p < 5; ++p) {
                const auto& z = zeiten[p];
                TheZeitraster().GetStunde(tag * 6 + p + 1)->NormalizeZeit(z[0], z[1], z[2], z[3]);
            }
        }
    }
    void TearDown() override
    {
        SetStundeMarkiertFn(nullptr);
        GetZeitrasterSchalter().bMinutenDaten = false;
        ThePeriodenVerw().m_apUntPerioden.clear();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    static CUntVerlaufDaten Lauf(int flags)
    {
        CUntVerlauf verlauf(flags);
        CUntVerlaufDaten daten;
        EXPECT_EQ(verlauf.Run(daten), 1);
        return daten;
    }

    static std::vector<int> Zeiten(const CUntVerlaufDaten& daten, int ymd)
    {
        std::vector<int> zeiten;
        for (const CUntTermin& termin : daten.m_aTermine) {
            if (termin.m_Datum.GetYmd() != ymd) continue;
            zeiten.push_back(termin.m_nVon);
            zeiten.push_back(termin.m_nBis);
            zeiten.push_back(termin.m_nArt);
        }
        return zeiten;
    }
};

TEST_F(UntVerlaufTest, OneVersionWithTheDatedPlacements)
{
    CUnt& unt = NeuerUnt(7, 3, {m_Schule.k1a});
    unt.m_aRaumZeilen.resize(1);
    Platziere(unt, {3, 4, 8});  // Monday 3 and 4, Tuesday 2
    for (int n = 0; n < 3; ++n) unt.m_aStd[static_cast<std::size_t>(n)].m_apRaeume = {m_Schule.r101};

    CUntVerlauf verlauf(0);
    CUntVerlaufDaten daten;
    ASSERT_EQ(verlauf.Run(daten), 1);
    ASSERT_EQ(daten.m_aVersionen.size(), 1U);
    const CUntVersion& version = daten.m_aVersionen[0];
    EXPECT_EQ(version.m_pUnt, &unt);
    EXPECT_EQ(version.m_Von.GetYmd(), kMontag);
    EXPECT_EQ(version.m_Bis.GetYmd(), kFreitag2);
    EXPECT_EQ(version.m_nTage, 10);
    EXPECT_EQ(version.m_nStunden, 6);
    EXPECT_EQ(Zeiten(daten, kMontag), (std::vector<int>{940, 1025, 0, 1030, 1115, 0}));
    EXPECT_EQ(daten.m_aTermine[0].m_apRaeume, (std::vector<CRaum*>{m_Schule.r101}));

    // The next call: no further lesson number, the holder emptied.
    EXPECT_EQ(verlauf.Run(daten), 0);
    EXPECT_TRUE(daten.m_aVersionen.empty());
    EXPECT_TRUE(daten.m_aTermine.empty());
}

TEST_F(UntVerlaufTest, ConsecutiveSlotsInTheSameRoomsJoin)
{
    CUnt& unt = NeuerUnt(7, 3, {m_Schule.k1a});
    unt.m_aRaumZeilen.resize(1);
    Platziere(unt, {3, 4, 5});
    unt.m_aStd[0].m_apRaeume = {m_Schule.r101};
    unt.m_aStd[1].m_apRaeume = {m_Schule.r101};
    unt.m_aStd[2].m_apRaeume = {m_Schule.r102};

    const CUntVerlaufDaten daten = Lauf(CUntVerlauf::kZusammen);
    EXPECT_EQ(Zeiten(daten, kMontag), (std::vector<int>{940, 1115, 0, 130, 215, 0}));
    // Two Mondays: slot 3 twice, slot 5 twice.
    ASSERT_EQ(daten.m_aZaehler.size(), 2U);
    EXPECT_EQ(daten.m_aZaehler[0].m_nWert, 3);
    EXPECT_EQ(daten.m_aZaehler[0].m_nAnzahl, 2);
    EXPECT_EQ(daten.m_aVersionen[0].m_nStunden, 6);

    // The 12-hour clock: the afternoon slot counts from noon.
    const CUntVerlaufDaten zwoelf = Lauf(CUntVerlauf::kZusammen | CUntVerlauf::k12Stunden);
    EXPECT_EQ(Zeiten(zwoelf, kMontag), (std::vector<int>{940, 1115, 0, 1330, 1415, 0}));
}

TEST_F(UntVerlaufTest, PeriodsTheCalendarMarks)
{
    CUnt& unt = NeuerUnt(7, 3, {m_Schule.k1a});
    Platziere(unt, {7, 8, 9});  // Tuesday periods 1 to 3
    SetStundeMarkiertFn(DienstagStunde2);

    // Left out, unless flag 4 emits them (and the later ones) as kind 2.
    EXPECT_EQ(Zeiten(Lauf(0), 20240903), (std::vector<int>{800, 845, 0, 940, 1025, 0}));
    EXPECT_EQ(Zeiten(Lauf(CUntVerlauf::kAlleTage), 20240903),
              (std::vector<int>{800, 845, 0, 850, 935, 2, 940, 1025, 2}));
    EXPECT_EQ(Zeiten(Lauf(CUntVerlauf::kAlleTage), 20240910), (std::vector<int>{800, 845, 0, 850, 935, 0, 940, 1025, 0}));
}

TEST_F(UntVerlaufTest, MinuteEntriesCountFiveMinuteStepsFromThree)
{
    CUnt& unt = NeuerUnt(7, 1, {m_Schule.k1a});
    GetZeitrasterSchalter().bMinutenDaten = true;
    unt.m_pMinStd = std::make_unique<CUntStdListe>();
    CUntStd& std = unt.m_pMinStd->Add();
    std.m_nTag = 1;
    std.m_nBeginn = 57;
    std.m_nLaenge = 9;

    const CUntVerlaufDaten daten = Lauf(0);
    EXPECT_EQ(Zeiten(daten, kMontag), (std::vector<int>{745, 830, 0}));
    EXPECT_EQ(daten.m_aTermine.size(), 2U);
    EXPECT_EQ(daten.m_aVersionen[0].m_nStunden, 18);
    ASSERT_EQ(daten.m_aZaehler.size(), 1U);
    EXPECT_EQ(daten.m_aZaehler[0].m_nWert, 1);
    EXPECT_EQ(daten.m_aZaehler[0].m_nAnzahl, 2);
}

TEST_F(UntVerlaufTest, VersionsFollowThePeriodCopies)
{
    // Week 2 is period 1.
    SetPeriodenZahl(2);
    for (CSjTag& tag : AktuellesSchuljahr().m_aKalender) {
        if (&tag - AktuellesSchuljahr().m_aKalender.data() >= 7) tag.m_nPeriode = 1;
    }
    CUnt& unt = NeuerUnt(7, 1, {m_Schule.k1a});
    ThePeriodenVerw().CreateTables();
    ASSERT_NE(unt.m_pPerioden, nullptr);
    CUnt* kopie = unt.m_pPerioden->m_apKopien[1];
    ASSERT_NE(kopie, nullptr);

    // Equal copies: two versions that follow each other without a gap (the
    // second begins the day after the first's last school day), or one
    // with flag 2.
    const CUntVerlaufDaten zwei = Lauf(0);
    ASSERT_EQ(zwei.m_aVersionen.size(), 2U);
    EXPECT_EQ(zwei.m_aVersionen[0].m_Bis.GetYmd(), 20240906);
    EXPECT_EQ(zwei.m_aVersionen[1].m_Von.GetYmd(), 20240907);
    EXPECT_EQ(zwei.m_aVersionen[1].m_pUnt, kopie);
    EXPECT_EQ(zwei.m_aVersionen[1].m_nAenderung, 0);
    const CUntVerlaufDaten eine = Lauf(CUntVerlauf::kGleicheWeiter);
    ASSERT_EQ(eine.m_aVersionen.size(), 1U);
    EXPECT_EQ(eine.m_aVersionen[0].m_nTage, 10);

    // A copy that differs starts a version that says what changed.
    kopie->m_apLe.push_back(m_Schule.hugo);
    const CUntVerlaufDaten anders = Lauf(CUntVerlauf::kGleicheWeiter);
    ASSERT_EQ(anders.m_aVersionen.size(), 2U);
    EXPECT_EQ(anders.m_aVersionen[1].m_nAenderung, CUntVersion::kLehrer);

    // A copy valid on none of its period's days keeps no version.
    kopie->m_BisDatum.Set(20240906, 1);
    const CUntVerlaufDaten ohne = Lauf(0);
    ASSERT_EQ(ohne.m_aVersionen.size(), 1U);
    EXPECT_EQ(ohne.m_aVersionen[0].m_pUnt, &unt);
    EXPECT_EQ(ohne.m_aVersionen[0].m_nTage, 5);
}

}  // namespace
