// The substitutions a teacher's absence makes: one open record per lesson
// the teacher holds in the absence's periods on school days, none twice,
// and the open ones going again when the absence is shortened or deleted.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "substitution/levorschlag.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"
#include "support/fixture.h"
#include "support/stpelschule.h"
#include "support/vtrsettingssicherung.h"

#include "kalenderschule.h"
#include "montagslektion.h"

namespace {

// Monday 2 September 2024 and the Monday after.
constexpr int kAvMontag = 20240902;
constexpr int kAvNaechsterMontag = 20240909;

int AvTagNr(int ymd) { return testenv::Datum(ymd).GetTag(); }

// Day (yyyymmdd), period and lesson number of a record.
using AvSatz = std::tuple<int, int, int>;

// Hugo teaches U1 (1a, R101) in period 1 and U4 (1b, R102) in period 3 on
// Mondays; Maier teaches U2 (1b) in period 2.
class AbsenzVertretungenTest : public VtrDiensteTest {
protected:
    void SetUp() override
    {
        VtrDiensteTest::SetUp();
        auto& s = m_Schule;
        m_U1 = &MontagsLektion(m_Unt, 1, s.k1a, s.hugo, s.r101, 1);
        MontagsLektion(m_Unt, 2, s.k1b, s.maier, nullptr, 2);
        m_U4 = &MontagsLektion(m_Unt, 4, s.k1b, s.hugo, s.r102, 3);
    }
    // The records not removed, by day, period and lesson.
    static std::vector<AvSatz> Saetze()
    {
        std::vector<AvSatz> saetze;
        for (const auto& v : TheTavero().GetVertretungen()) {
            if (!v->IsGeloescht()) saetze.emplace_back(v->m_Tag.GetYmd(), v->m_nStunde, v->m_nUntNr);
        }
        std::sort(saetze.begin(), saetze.end());
        return saetze;
    }
    static CVertretung* SatzVon(int ymd, int stunde)
    {
        for (const auto& v : TheTavero().GetVertretungen()) {
            if (!v->IsGeloescht() && v->m_Tag.GetYmd() == ymd && v->m_nStunde == stunde) return v.get();
        }
        return nullptr;
    }

    stpelschule::Unterrichte m_Unt;
    CUnt* m_U1 = nullptr;
    CUnt* m_U4 = nullptr;
};

TEST_F(AbsenzVertretungenTest, ACommittedAbsenceMakesAnOpenRecordPerLessonOfTheTeacher)
{
    const auto& s = m_Schule;
    const int aenderung = TheTavero().m_nAenderung;
    CAbsenz& absenz = GespeicherteAbsenz(s.hugo, kAvMontag, kAvMontag, 1, 8);
    EXPECT_EQ(Saetze(), (std::vector<AvSatz>{{kAvMontag, 1, 1}, {kAvMontag, 3, 4}}));
    EXPECT_GT(TheTavero().m_nAenderung, aenderung);

    const CVertretung& v = *SatzVon(kAvMontag, 3);
    EXPECT_EQ(v.m_pLehrer, s.hugo);
    EXPECT_EQ(v.m_pVertreter, nullptr);
    EXPECT_EQ(v.m_pRaum, s.r102);
    EXPECT_EQ(v.m_apKlassen, (std::vector<CElement*>{s.k1b}));
    EXPECT_EQ(v.m_pVtrRaum, s.r102);
    EXPECT_EQ(v.m_apVtrKlassen, v.m_apKlassen);
    EXPECT_FALSE(v.IstRaumVertretung());
    EXPECT_EQ(v.m_aAbsenzen, (std::vector<std::uint16_t>{static_cast<std::uint16_t>(absenz.m_nNummer)}));
    EXPECT_TRUE(v.Hat(CVertretung::kVertretung));
    EXPECT_TRUE(v.Hat(CVertretung::kLehrerAbsenz));
    EXPECT_TRUE(v.IstLehrerOffen());
    EXPECT_FALSE(v.IstEntfall());
    EXPECT_TRUE(v.IsValid());

    // The day entry holds both and counts them open.
    const CAbsenzTag* eintrag = absenz.GetTag(AvTagNr(kAvMontag));
    ASSERT_NE(eintrag, nullptr);
    int anzahl = 0;
    int offen = 0;
    eintrag->ZaehleVertretungen('L', anzahl, offen);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(offen, 2);

    // The teacher's state shows the lesson given away; Maier's lesson is
    // untouched.
    CVtrZustand zustand;
    zustand.Get(s.hugo, AvTagNr(kAvMontag), 3, 0);
    EXPECT_NE(zustand.m_nS1 & CVtrZustand::kVertreten, 0);
    zustand.Get(s.maier, AvTagNr(kAvMontag), 2, 0);
    EXPECT_EQ(zustand.m_nS3 & CVtrZustand::kHatVertretungen, 0);
}

TEST_F(AbsenzVertretungenTest, OnlyThePeriodsAndSchoolDaysOfTheAbsenceCount)
{
    const auto& s = m_Schule;
    struct Fall {
        const char* was;
        int von, bis, stundeVon, stundeBis;
        std::vector<AvSatz> saetze;
    };
    const std::vector<Fall> faelle{
        {"from period 2", kAvMontag, kAvMontag, 2, 8, {{kAvMontag, 3, 4}}},
        {"to period 3, the last one with a lesson", kAvMontag, kAvMontag, 1, 3, {{kAvMontag, 1, 1}, {kAvMontag, 3, 4}}},
        {"to period 2", kAvMontag, kAvMontag, 1, 2, {{kAvMontag, 1, 1}}},
        {"a free period", kAvMontag, kAvMontag, 2, 2, {}},
        {"over the weekend to the next Monday's first period", 20240906, kAvNaechsterMontag, 1, 1,
         {{kAvNaechsterMontag, 1, 1}}},
        {"two Mondays", kAvMontag, kAvNaechsterMontag, 1, 8,
         {{kAvMontag, 1, 1}, {kAvMontag, 3, 4}, {kAvNaechsterMontag, 1, 1}, {kAvNaechsterMontag, 3, 4}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        CAbsenz& absenz = GespeicherteAbsenz(s.hugo, fall.von, fall.bis, fall.stundeVon, fall.stundeBis);
        EXPECT_EQ(Saetze(), fall.saetze);
        absenz.Loeschen();
        EXPECT_EQ(Saetze(), std::vector<AvSatz>{});
    }

    // A lesson-free Monday needs no substitution.
    TheKalender().GetTag(AvTagNr(kAvMontag))->m_Flags |= CKalTag::kUnterrichtsfrei;
    GespeicherteAbsenz(s.hugo, kAvMontag, kAvMontag, 1, 8);
    EXPECT_EQ(Saetze(), std::vector<AvSatz>{});
}

TEST_F(AbsenzVertretungenTest, RecordsHeldAreTakenNotMadeTwice)
{
    const auto& s = m_Schule;
    // The planner cancelled U1 beforehand.
    CVtrZustand zustand;
    zustand.Get(s.hugo, AvTagNr(kAvMontag), 1, 0);
    ASSERT_EQ(zustand.ErzeugeEntfall(), 1);
    CVertretung* entfall = SatzVon(kAvMontag, 1);

    CAbsenz& absenz = GespeicherteAbsenz(s.hugo, kAvMontag, kAvMontag, 1, 8);
    EXPECT_EQ(Saetze(), (std::vector<AvSatz>{{kAvMontag, 1, 1}, {kAvMontag, 3, 4}}));
    EXPECT_EQ(SatzVon(kAvMontag, 1), entfall);
    EXPECT_TRUE(entfall->IstEntfall());
    EXPECT_EQ(entfall->m_aAbsenzen.size(), 1U);

    // Committing again, the day's check and a second absence of another
    // teacher add nothing.
    absenz.SetFlag(CAbsenz::kGeaendert, true);
    absenz.Commit();
    TheTavero().m_Flags3 |= CTavero::kGruendlich;
    TheTavero().CheckVtr(AvTagNr(kAvMontag), AvTagNr(kAvMontag), 0);
    TheTavero().m_Flags3 &= static_cast<std::uint8_t>(~CTavero::kGruendlich);
    GespeicherteAbsenz(s.schmidt, kAvMontag, kAvMontag, 1, 8);
    EXPECT_EQ(Saetze(), (std::vector<AvSatz>{{kAvMontag, 1, 1}, {kAvMontag, 3, 4}}));
    EXPECT_EQ(absenz.GetTag(AvTagNr(kAvMontag))->m_Vertretungen.size(), 2U);
}

TEST_F(AbsenzVertretungenTest, ShorteningRemovesTheOpenRecordsItNoLongerCovers)
{
    const auto& s = m_Schule;
    CAbsenz& absenz = GespeicherteAbsenz(s.hugo, kAvMontag, kAvNaechsterMontag, 1, 8);
    // Maier takes Hugo's lesson in period 3 of the second Monday.
    CVertretung* gewaehlt = SatzVon(kAvNaechsterMontag, 3);
    ASSERT_NE(gewaehlt, nullptr);
    gewaehlt->SetVertreter(s.maier);

    // The last day's periods end before period 3, then the absence ends on
    // its first day and leaves period 1 out.
    absenz.SetStundeBis(2);
    absenz.Commit();
    EXPECT_EQ(Saetze(),
              (std::vector<AvSatz>{{kAvMontag, 1, 1}, {kAvMontag, 3, 4}, {kAvNaechsterMontag, 1, 1}, {kAvNaechsterMontag, 3, 4}}));
    EXPECT_TRUE(gewaehlt->m_aAbsenzen.empty());
    EXPECT_EQ(gewaehlt->m_pVertreter, s.maier);

    absenz.SetBis(testenv::Datum(kAvMontag));
    absenz.SetStundeVon(2);
    absenz.Commit();
    EXPECT_EQ(Saetze(), (std::vector<AvSatz>{{kAvMontag, 3, 4}, {kAvNaechsterMontag, 3, 4}}));

    // Extended again, the lessons get fresh records.
    absenz.SetStundeVon(1);
    absenz.Commit();
    EXPECT_EQ(Saetze(), (std::vector<AvSatz>{{kAvMontag, 1, 1}, {kAvMontag, 3, 4}, {kAvNaechsterMontag, 3, 4}}));

    // Deleted, its open records go and the check then takes the records
    // that belong to no absence.
    absenz.Loeschen();
    EXPECT_EQ(Saetze(), std::vector<AvSatz>{});
}

TEST_F(AbsenzVertretungenTest, AnAbsentSubstituteLeavesHisRecordsOpenAndMarksARangesRecord)
{
    // Maier takes Hugo's lesson in period 3 on both Mondays; the second
    // record was made for an absence range.
    const auto& s = m_Schule;
    GespeicherteAbsenz(s.hugo, kAvMontag, kAvNaechsterMontag, 1, 8);
    CVertretung* erster = SatzVon(kAvMontag, 3);
    CVertretung* zweiter = SatzVon(kAvNaechsterMontag, 3);
    ASSERT_NE(erster, nullptr);
    ASSERT_NE(zweiter, nullptr);
    erster->SetVertreter(s.maier);
    zweiter->SetVertreter(s.maier);
    zweiter->Setze(CVertretung::kZeitraumGebunden, true);

    // Absent on the first Monday only: that record opens, no range mark.
    CAbsenz& kurz = GespeicherteAbsenz(s.maier, kAvMontag, kAvMontag, 1, 8);
    EXPECT_EQ(erster->m_pVertreter, nullptr);
    EXPECT_EQ(zweiter->m_pVertreter, s.maier);
    EXPECT_EQ(kurz.m_nMarken & CAbsenz::kVertreterWeg, 0);

    CAbsenz& lang = GespeicherteAbsenz(s.maier, kAvNaechsterMontag, kAvNaechsterMontag, 1, 8);
    EXPECT_EQ(zweiter->m_pVertreter, nullptr);
    EXPECT_NE(lang.m_nMarken & CAbsenz::kVertreterWeg, 0);
}

// The teacher column and whether the teacher can take the record.
std::vector<std::pair<std::string, bool>> AvVorschlaege(const CVertretung* v)
{
    std::vector<std::pair<std::string, bool>> zeilen;
    for (const CLeVorschlagZeile& zeile : VtrLehrerVorschlaege(v).aZeilen) {
        zeilen.emplace_back(zeile.aTexte.front(), zeile.eintrag.m_nFarbe2 == 0);
    }
    return zeilen;
}

TEST_F(AbsenzVertretungenTest, ProposalsPutFreeTeachersFirstFewerSubstitutionsBeforeMore)
{
    const auto& s = m_Schule;
    // Teachers never proposed: a placeholder, an ignored and a deleted one.
    fixture::NeuesElement('L', "?1");
    fixture::NeuesElement('L', "Ign")->m_nFlags1 |= CElement::kIgnoriert;
    fixture::NeuesElement('L', "Weg")->m_nFlags2 |= CElement::kGeloescht;
    const VtrSettingsSicherung sicherung;
    TheVtrEinstellungen().m_bZaehleVertretungen = true;
    // Counted over the school year around Monday.
    TheTavero().m_nZaehlZeitraum = 3;
    const CDatum aktTag = TheKalender().m_AktDatum;
    TheKalender().m_AktDatum = testenv::Datum(kAvMontag);
    GespeicherteAbsenz(s.hugo, kAvMontag, kAvMontag, 1, 8);
    CVertretung* erste = SatzVon(kAvMontag, 1);
    CVertretung* dritte = SatzVon(kAvMontag, 3);
    ASSERT_NE(erste, nullptr);
    ASSERT_NE(dritte, nullptr);

    // Nobody substitutes yet: the free teachers in list order, Hugo
    // (absent) last.
    const auto vorher = AvVorschlaege(erste);
    EXPECT_EQ(vorher, (std::vector<std::pair<std::string, bool>>{{"Maier", true}, {"Schmidt", true}, {"Hugo", false}}));

    // Maier takes period 3: he counts one substitution and goes behind
    // Schmidt for period 1; for period 3 he is the substitute.
    dritte->SetVertreter(s.maier);
    TheTavero().ResetZaehler(nullptr);
    EXPECT_EQ(AvVorschlaege(erste),
              (std::vector<std::pair<std::string, bool>>{{"Schmidt", true}, {"Maier", true}, {"Hugo", false}}));
    const CLeVorschlagListe liste = VtrLehrerVorschlaege(dritte);
    EXPECT_EQ(AvVorschlaege(dritte),
              (std::vector<std::pair<std::string, bool>>{{"Schmidt", true}, {"(Maier)", true}, {"Hugo", false}}));
    EXPECT_EQ(liste.aZeilen[1].aTexte[1], "1");
    EXPECT_EQ(liste.aZeilen[1].eintrag.m_bImUnt, 1);
    EXPECT_FALSE(liste.strTitel.empty());

    // Maier teaches in period 2: a record there finds him busy; those who
    // cannot keep the teachers' order.
    CVertretung& zweite = TheTavero().NeueVertretung(testenv::Datum(kAvMontag), 2);
    EXPECT_EQ(AvVorschlaege(&zweite),
              (std::vector<std::pair<std::string, bool>>{{"Schmidt", true}, {"Hugo", false}, {"Maier", false}}));
    EXPECT_TRUE(VtrLehrerVorschlaege(nullptr).aZeilen.empty());
    TheTavero().m_pAktVertretung = erste;
    EXPECT_EQ(LehrerVorschlagListe('V').aZeilen.size(), 3U);
    TheTavero().m_pAktVertretung = nullptr;
    TheKalender().m_AktDatum = aktTag;
}

}  // namespace
