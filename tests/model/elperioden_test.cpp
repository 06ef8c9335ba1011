#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "support/fixture.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

class ElPeriodenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Verw.DeleteAll();
    }
    void TearDown() override
    {
        m_Verw.DeleteAll();
        SchulTest::TearDown();
    }

    // Periods named P0, P1 ... (each the daughter of the one before) with a
    // group for every class, teacher and room that uses its element in
    // every period.
    void Perioden(int anzahl)
    {
        for (int p = 0; p < anzahl; ++p) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = "P" + std::to_string(p);
            periode->m_pMutter = p > 0 ? m_Verw.m_apPerioden.back().get() : nullptr;
            m_Verw.m_apPerioden.push_back(std::move(periode));
        }
        m_Verw.CheckPerioden(1);
        m_Verw.m_pAktivePeriode = m_Verw.GetPeriode(0);
        m_Verw.m_nAllePerioden = 1;
        m_Verw.GruppenAnlegen();
        m_Verw.m_nAllePerioden = 0;
    }

    CPeriodenVerw& m_Verw = ThePeriodenVerw();
};

TEST_F(ElPeriodenTest, ANewGroupUsesItsCopyForTheCurrentPeriodOrEveryPeriodWhenChanged)
{
    // One period: no groups, the element stands for itself.
    EXPECT_EQ(m_Schule.hugo->GetPeriodEl(1, 0), m_Schule.hugo);
    EXPECT_EQ(m_Schule.hugo->MarkPeriodChanged(), 0);

    SetPeriodenZahl(3);
    m_Verw.m_nAktivIndex = 1;
    CElPeriodenGruppen& gruppen = m_Verw.m_apLeGruppen;
    CElPerioden* einfach = m_Verw.ErzeugeGruppe(*m_Schule.maier, gruppen);
    ASSERT_NE(einfach, nullptr);
    EXPECT_EQ(einfach->m_pListenElement, m_Schule.maier);
    EXPECT_EQ(m_Schule.maier->m_pPerioden, einfach);
    EXPECT_EQ(einfach->GetEintrag(0), nullptr);
    ASSERT_NE(einfach->GetEintrag(1), nullptr);
    EXPECT_NE(einfach->GetEintrag(1), m_Schule.maier);
    EXPECT_EQ(einfach->GetEintrag(1)->m_strName, "Maier");
    EXPECT_EQ(einfach->ZaehlePerioden(einfach->GetEintrag(1)), 1);

    EXPECT_EQ(m_Schule.hugo->MarkPeriodChanged(), 1);
    CElPerioden* geteilt = m_Verw.ErzeugeGruppe(*m_Schule.hugo, gruppen);
    const CElement* kopie = geteilt->GetEintrag(0);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(geteilt->GetEintrag(2), kopie);
    EXPECT_EQ(geteilt->ZaehlePerioden(kopie), 3);
    EXPECT_EQ(geteilt->ZaehlePerioden(nullptr), 1);
}

TEST_F(ElPeriodenTest, ACopyMadeWithoutActivePeriodIsValidInEveryPeriodWhenApplied)
{
    SetPeriodenZahl(3);
    m_Verw.m_pAktivePeriode = nullptr;
    CElListe& lehrer = *TheDaten().GetListe('L');
    // Setting 1 applies without asking; setting 2 leaves the copy alone.
    auto* angewandt = dynamic_cast<CStpEl*>(lehrer.CopyElement("Hugo", m_Schule.hugo, 0, 1));
    ASSERT_NE(angewandt, nullptr);
    EXPECT_NE(angewandt->m_nStpFlags & CStpEl::kPeriodeGeaendert, 0);
    auto* gelassen = dynamic_cast<CStpEl*>(lehrer.CopyElement("Hugo", m_Schule.hugo, 0, 2));
    ASSERT_NE(gelassen, nullptr);
    EXPECT_EQ(gelassen->m_nStpFlags & CStpEl::kPeriodeGeaendert, 0);
}

TEST_F(ElPeriodenTest, GetKopieLoadsThePeriodIntoTheListElement)
{
    SetPeriodenZahl(2);
    CElPerioden& gruppe = *m_Verw.ErzeugeGruppe(*m_Schule.r101, m_Verw.m_apRaumGruppen);
    auto zweite = CElListe::NewElement('R');
    zweite->m_strName = "R101";
    zweite->m_strLangname = "Werkraum";
    gruppe.SetKopie(std::move(zweite), 1, CElPerioden::kListenElementLassen);
    EXPECT_EQ(m_Schule.r101->m_strLangname, "Raum 101");

    EXPECT_EQ(gruppe.GetKopie(1), m_Schule.r101);
    EXPECT_EQ(m_Schule.r101->m_strLangname, "Werkraum");
    EXPECT_EQ(m_Schule.r101->m_nPeriode, 1);
    EXPECT_EQ(m_Schule.r101->m_pPerioden, &gruppe);
    EXPECT_EQ(gruppe.GetKopie(-1), nullptr);

    // A period without copy marks the list element deleted; a copy no
    // entry uses leaves the copy list, deleted copies stand last.
    gruppe.SetKopie(nullptr, 0, CElPerioden::kListenElementLassen);
    EXPECT_TRUE(gruppe.GetKopie(0)->IsGeloescht());
    gruppe.GetEintrag(1)->m_nFlags2 |= CElement::kGeloescht;
    auto dritte = CElListe::NewElement('R');
    CElement* frei = dritte.get();
    gruppe.m_apKopien.insert(gruppe.m_apKopien.begin(), std::move(dritte));
    gruppe.Aufraeumen();
    ASSERT_EQ(gruppe.m_apKopien.size(), 1U);
    EXPECT_EQ(gruppe.m_apKopien[0].get(), gruppe.GetEintrag(1));
    EXPECT_FALSE(gruppe.BesitztKopie(frei));
}

TEST_F(ElPeriodenTest, AnInsertedPeriodGetsItsOwnCopyOfItsMothersAndADeletedSharedCopyStays)
{
    Perioden(2);
    CElPerioden& gruppe = *m_Schule.k1a->m_pPerioden;
    const CElement* geteilt = gruppe.GetEintrag(0);
    ASSERT_EQ(gruppe.GetEintrag(1), geteilt);

    auto neu = std::make_unique<CPeriode>();
    neu->m_strName = "P2";
    neu->m_pMutter = m_Verw.GetPeriode(1);
    m_Verw.m_apPerioden.push_back(std::move(neu));
    m_Verw.CheckPerioden(1);
    m_Verw.PeriodeNeuLoeschen(2, CPeriodenVerw::kPeriodeEinfuegen);
    CElement* eigene = gruppe.GetEintrag(2);
    ASSERT_NE(eigene, nullptr);
    EXPECT_NE(eigene, geteilt);
    EXPECT_TRUE(eigene->IsEqual(*geteilt));
    EXPECT_EQ(dynamic_cast<CStpEl*>(eigene)->m_nPeriode, 2);
    eigene->m_strLangname = "nur P2";
    EXPECT_EQ(geteilt->m_strLangname, "Klasse 1a");

    // Period 0 goes; its copy stays for period 1 (now 0).
    m_Verw.PeriodeNeuLoeschen(0, CPeriodenVerw::kPeriodeLoeschen);
    ASSERT_EQ(gruppe.m_aEintraege.size(), 2U);
    EXPECT_EQ(gruppe.GetEintrag(0), geteilt);
    EXPECT_TRUE(gruppe.BesitztKopie(geteilt));
    EXPECT_EQ(gruppe.GetEintrag(1), eigene);
    EXPECT_EQ(dynamic_cast<CStpEl*>(eigene)->m_nPeriode, 1);
}

TEST_F(ElPeriodenTest, ExchangingTwoPeriodsTwiceRestoresEntriesChoicesAndSupervisions)
{
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    CUnt& kurs = untlisteschule::Neu(5, {m_Schule.k1a});
    anna->AddWahl(-1)->m_pKurs = &kurs;
    CAufsichtEintrag aufsicht;
    aufsicht.m_nPeriode = 0;
    aufsicht.m_nWochentag = 1;
    m_Schule.aula->m_aAufsichten.push_back(aufsicht);
    aufsicht.m_nPeriode = 1;
    aufsicht.m_nWochentag = 2;
    m_Schule.aula->m_aAufsichten.push_back(aufsicht);

    Perioden(3);
    m_Verw.WahlenVerdoppeln();
    ASSERT_EQ(anna->m_apWahlenPerioden.size(), 2U);
    CElPerioden& gruppe = *m_Schule.k2a->m_pPerioden;
    auto eigene = CElListe::NewElement('K');
    eigene->m_strName = "2a";
    CElement* zweite = eigene.get();
    gruppe.SetKopie(std::move(eigene), 2, 0);
    const std::vector<CElement*> vorher{gruppe.GetEintrag(0), gruppe.GetEintrag(1), gruppe.GetEintrag(2)};

    m_Verw.PeriodenTauschen(1, 2);
    EXPECT_EQ(gruppe.GetEintrag(1), zweite);
    EXPECT_EQ(dynamic_cast<CStpEl*>(zweite)->m_nPeriode, 1);
    EXPECT_EQ(gruppe.m_nGeladen, CElPerioden::kKeinePeriode);
    EXPECT_EQ(anna->m_apWahlenPerioden[1]->m_nPeriode, 2);
    EXPECT_TRUE(anna->m_apWahlen.empty());
    EXPECT_EQ(m_Schule.aula->m_aAufsichten[1].m_nPeriode, 2);

    m_Verw.PeriodenTauschen(1, 2);
    EXPECT_EQ((std::vector<CElement*>{gruppe.GetEintrag(0), gruppe.GetEintrag(1), gruppe.GetEintrag(2)}), vorher);
    EXPECT_EQ(anna->m_apWahlenPerioden[0]->m_nPeriode, 0);
    EXPECT_EQ(anna->m_apWahlenPerioden[1]->m_nPeriode, 1);
    EXPECT_EQ(m_Schule.aula->m_aAufsichten[0].m_nPeriode, 0);
    EXPECT_EQ(m_Schule.aula->m_aAufsichten[1].m_nPeriode, 1);
}

TEST_F(ElPeriodenTest, ChoicesAndSupervisionsFollowAnInsertedAndADeletedPeriod)
{
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    CUnt& kurs = untlisteschule::Neu(5, {m_Schule.k1a});
    anna->AddWahl(-1)->m_pKurs = &kurs;
    CAufsichtEintrag aufsicht;
    aufsicht.m_strName = "Hugo";
    m_Schule.aula->m_aAufsichten.push_back(aufsicht);

    Perioden(2);
    m_Verw.CreateTables();
    m_Verw.WahlenVerdoppeln();
    // The second period's choice names the course's copy for that period.
    ASSERT_EQ(anna->m_apWahlenPerioden.size(), 2U);
    EXPECT_EQ(anna->m_apWahlenPerioden[1]->m_pKurs, kurs.m_pPerioden->GetUnt(1));

    auto neu = std::make_unique<CPeriode>();
    neu->m_pMutter = m_Verw.GetPeriode(0);
    m_Verw.m_apPerioden.push_back(std::move(neu));
    m_Verw.CheckPerioden(1);
    m_Verw.PeriodeNeuLoeschen(2, CPeriodenVerw::kPeriodeEinfuegen);
    ASSERT_EQ(anna->m_apWahlenPerioden.size(), 3U);
    EXPECT_EQ(anna->m_apWahlenPerioden[2]->m_nPeriode, 2);
    EXPECT_EQ(anna->m_apWahlenPerioden[2]->m_pKurs, &kurs);
    ASSERT_EQ(m_Schule.aula->m_aAufsichten.size(), 2U);
    EXPECT_EQ(m_Schule.aula->m_aAufsichten[1].m_nPeriode, 2);
    EXPECT_EQ(m_Schule.aula->m_aAufsichten[1].m_pElement, m_Schule.hugo);

    m_Verw.PeriodeNeuLoeschen(1, CPeriodenVerw::kPeriodeLoeschen);
    ASSERT_EQ(anna->m_apWahlenPerioden.size(), 2U);
    EXPECT_EQ(anna->m_apWahlenPerioden[1]->m_nPeriode, 1);
    EXPECT_FALSE(m_Schule.aula->m_aAufsichten[0].IsGeloescht());
    EXPECT_EQ(m_Schule.aula->m_aAufsichten[1].m_nPeriode, 1);
}

TEST_F(ElPeriodenTest, SplittingGivesTheActivePeriodAndItsDaughtersACopyOfTheirOwn)
{
    Perioden(3);
    m_Verw.m_pAktivePeriode = m_Verw.GetPeriode(1);
    CElPerioden& gruppe = *m_Schule.k1b->m_pPerioden;
    CElement* alt = gruppe.GetEintrag(0);

    std::vector<CElement*> result;
    m_Schule.k1b->TrennePeriodenKopien(result);
    ASSERT_EQ(result.size(), 2U);
    EXPECT_EQ(result[0], m_Schule.k1b);
    CElement* neu = result[1];
    EXPECT_NE(neu, alt);
    EXPECT_EQ(gruppe.GetEintrag(0), alt);
    EXPECT_EQ(gruppe.GetEintrag(1), neu);
    EXPECT_EQ(gruppe.GetEintrag(2), neu);
    EXPECT_EQ(gruppe.ZaehlePerioden(neu), 2);
    EXPECT_EQ(gruppe.m_apKopien.size(), 2U);

    // Copies the family uses alone come back as they are.
    m_Schule.k1b->TrennePeriodenKopien(result);
    EXPECT_EQ(result, (std::vector<CElement*>{m_Schule.k1b, neu}));
}

TEST_F(ElPeriodenTest, DissolvingTheGroupsLeavesNoLessonPointingToACopy)
{
    Perioden(2);
    CElement* kopie = m_Schule.schmidt->m_pPerioden->GetEintrag(1);
    CUnt& unt = untlisteschule::Neu(3, {}, {static_cast<CLe*>(kopie)});
    m_Verw.m_apPerioden.pop_back();
    m_Verw.CheckPerioden(1);
    ASSERT_EQ(GetPeriodenZahl(), 1);
    m_Verw.GruppenAufloesen();
    EXPECT_TRUE(m_Verw.m_apLeGruppen.empty());
    EXPECT_EQ(unt.m_apLe[0], m_Schule.schmidt);
    EXPECT_EQ(m_Schule.schmidt->m_pPerioden, nullptr);
}

}  // namespace
