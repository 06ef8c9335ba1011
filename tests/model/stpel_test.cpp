#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "support/fixture.h"
#include "model/abt.h"
#include "model/elementdatei.h"
#include "model/elperioden.h"
#include "model/klgruppentabelle.h"
#include "model/lesezustand.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untperioden.h"
#include "support/stpelschule.h"
#include "support/testenv.h"

namespace {

using stpelschule::Unterrichte;

// SlotStpel of weekday `tag` and period `periode` on the fixture's grid of 6
// periods a day.
int SlotStpel(int tag, int periode) { return (tag - 1) * 6 + periode; }

class StpElTest : public SchulTest {
protected:
    Unterrichte m_Unt;
};

TEST_F(StpElTest, SlotTableHoldsEverySlotOfTheGridInForce)
{
    EXPECT_EQ(m_Schule.r101->m_aSlots.size(), 31U);
    // A grid of 8 days with 40 periods: 320 slots, far more than a week of
    // a smaller grid would need.
    testenv::SetZeitraster(8, 40);
    CRaum raum;
    EXPECT_EQ(raum.m_aSlots.size(), 321U);
    EXPECT_NE(raum.m_aSlots.GetSlot(320), nullptr);
    EXPECT_EQ(raum.m_aSlots.GetSlot(321), nullptr);
    EXPECT_EQ(raum.GetBelegung(-1), nullptr);
    raum.SetMarkBereich(true, 318, 400);  // stops at the last slot
    EXPECT_NE(raum.m_aSlots[320].m_nZustand & CStpElSlot::kMarkiert, 0U);
    EXPECT_EQ(raum.m_aSlots[317].m_nZustand & CStpElSlot::kMarkiert, 0U);

    m_Schule.k1a->m_aSlots.clear();  // a reset follows the grid again
    m_Schule.k1a->CStpEl::Reset();
    EXPECT_EQ(m_Schule.k1a->m_aSlots.size(), 321U);
}

TEST(StpElSlotArrayTest, FurtherLessonsMoveWithTheirSlotsAndTakeOverTheRecord)
{
    CUnt a;
    CUnt b;
    CUnt c;
    CStpElSlotArray zellen;
    zellen.Dimensionieren(4);
    zellen.Uebernimm(2, &a);
    zellen.NimmWeiteren(2, &b);
    zellen.NimmWeiteren(2, &b);  // counted once
    zellen.NimmWeiteren(2, &a);  // the holder is not a further lesson
    zellen.NimmWeiteren(4, &c);
    EXPECT_EQ(zellen.GetAnzahl(2), 2);
    EXPECT_EQ(zellen.GetAnzahl(4), 1);

    // A new grid: slot 2 becomes 3, slot 4 is gone.
    zellen.Umnummerieren({0, 1, 3, 2, 0}, 3);
    ASSERT_EQ(zellen.size(), 4U);
    EXPECT_EQ(zellen.GetUnt(3), &a);
    EXPECT_EQ(zellen.GetAnzahl(3), 2);
    EXPECT_EQ(zellen.GetWeitere().size(), 1U);

    // Taking the record over leaves the former holder besides it.
    zellen.Uebernimm(3, &b);
    EXPECT_EQ(zellen.GetUnt(3), &b);
    EXPECT_TRUE(zellen.IstWeiterer(3, &a));
    EXPECT_FALSE(zellen.IstWeiterer(3, &b));
    EXPECT_EQ(zellen.NimmErstenWeiteren(3), &a);
    EXPECT_EQ(zellen.GetAnzahl(3), 1);
    zellen.NimmWeiteren(3, &c);
    zellen.resize(3);
    EXPECT_TRUE(zellen.GetWeitere().empty());
}

TEST_F(StpElTest, ResetGivesTheDefaultBreakAsNotGiven)
{
    const CRaum raum;
    EXPECT_EQ(raum.m_nMinPause, 5);
    EXPECT_NE(raum.m_nStpFlags & CStpEl::kPauseLeer, 0);
    EXPECT_EQ(raum.m_pPerioden, nullptr);
    EXPECT_TRUE(raum.m_apUnterrichte.empty());
}

TEST_F(StpElTest, SPRecordReadsTheMinimumBreak)
{
    struct Fall {
        const char* zeile;
        int pause;
        bool leer;
    };
    const Fall faelle[] = {
        {"SP 045,", 45, false},
        {"SP 130,", 90, false},
        {"SP    ,", 5, true},
        {"SP 10", 7, false},  // shorter than 6: the break stays
    };
    for (const Fall& fall : faelle) {
        CRaum raum;
        raum.m_nMinPause = 7;
        raum.m_nStpFlags = 0;
        ReadStpElSP(raum, fall.zeile);
        EXPECT_EQ(raum.m_nMinPause, fall.pause) << fall.zeile;
        EXPECT_EQ((raum.m_nStpFlags & CStpEl::kPauseLeer) != 0, fall.leer) << fall.zeile;
    }
}

TEST_F(StpElTest, SPRecordLinksTheDepartmentOnlyDuringAnImport)
{
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "NAT"));
    ReadStpElSP(*m_Schule.k1a, "SP 045,NAT");
    EXPECT_EQ(m_Schule.k1a->m_strAbtName, "NAT");
    EXPECT_EQ(m_Schule.k1a->m_pAbt, nullptr);
    ReadStpElSP(*m_Schule.k1b, "SP 045,NAT", true);
    EXPECT_EQ(m_Schule.k1b->m_pAbt, abt);
}

TEST_F(StpElTest, ReadElementRecordMakesTheElementTheCurrentTimetableElement)
{
    CRaum raum;
    ReadElementRecord(raum, "00R  ,R9,Raum 9");
    EXPECT_EQ(TheLeseZustand().m_pStpEl, &raum);
    EXPECT_EQ(raum.m_strName, "R9");
}

TEST_F(StpElTest, CopyTakesSlotsAndLessonsButNeverThePeriodGroup)
{
    CUnt& unt = m_Unt.Neu(2, {m_Schule.k1a});
    Unterrichte::Platziere(unt, 0, SlotStpel(1, 2), {m_Schule.k1a});
    CElPerioden gruppe;
    m_Schule.k1a->m_pPerioden = &gruppe;
    m_Schule.k1a->m_nMinPause = 20;

    CKla kopie;
    kopie.CopyFrom(*m_Schule.k1a, 0);
    EXPECT_EQ(kopie.m_aSlots.size(), m_Schule.k1a->m_aSlots.size());
    EXPECT_EQ(kopie.m_aSlots.GetUnt(SlotStpel(1, 2)), &unt);
    EXPECT_EQ(kopie.m_apUnterrichte, m_Schule.k1a->m_apUnterrichte);
    EXPECT_EQ(kopie.m_nMinPause, 20);
    EXPECT_EQ(kopie.m_pPerioden, nullptr);
    EXPECT_TRUE(kopie.IsEqual(*m_Schule.k1a));

    kopie.m_nMinPause = 25;
    EXPECT_FALSE(kopie.IsEqual(*m_Schule.k1a));
    kopie.SetGeloescht(true);
    m_Schule.k1a->SetGeloescht(true);
    EXPECT_TRUE(kopie.IsEqual(*m_Schule.k1a));

    kopie.ClearData();
    EXPECT_TRUE(kopie.m_aSlots.empty());
    EXPECT_TRUE(kopie.m_apUnterrichte.empty());
    EXPECT_EQ(kopie.GetBelegung(SlotStpel(1, 2)), nullptr);
    m_Schule.k1a->m_pPerioden = nullptr;
}

TEST_F(StpElTest, WithOnePeriodTheElementStandsForEveryPeriod)
{
    CLe* le = m_Schule.hugo;
    for (const int periode : {-1, 0, 1, 5}) EXPECT_EQ(le->GetPeriodEl(periode, 0), le) << periode;
    EXPECT_EQ(le->MakePeriodEl(1), 0);
    EXPECT_EQ(le->GetPeriodNr(), 0);
    EXPECT_EQ(le->MarkPeriodChanged(), 0);
    EXPECT_EQ(le->GetPeriodText(3), "");
    EXPECT_TRUE(le->HasPeriodEl(1));
}

// A class with a period group over two periods: the list element shows
// period 0, one copy stands for both periods.
class StpElPeriodenTest : public StpElTest {
protected:
    void SetUp() override
    {
        StpElTest::SetUp();
        SetPeriodenZahl(2);
        m_pListe = m_Schule.k1a;
        auto gruppe = std::make_unique<CElPerioden>();
        m_pGruppe = gruppe.get();
        PeriodenGruppen('K')->push_back(std::move(gruppe));
        auto kopie = CElListe::NewElement('K');
        kopie->CopyFrom(*m_pListe, 0);
        m_pKopie = static_cast<CKla*>(kopie.get());
        m_pKopie->m_pPerioden = m_pGruppe;
        m_pGruppe->m_apKopien.push_back(std::move(kopie));
        m_pGruppe->m_aEintraege = {{0, m_pKopie}, {0, m_pKopie}};
        m_pGruppe->m_nGeladen = 0;
        m_pGruppe->m_pListenElement = m_pListe;
        m_pGruppe->m_nNummer = 17;
        m_pListe->m_pPerioden = m_pGruppe;
    }

    CKla* m_pListe = nullptr;
    CKla* m_pKopie = nullptr;
    CElPerioden* m_pGruppe = nullptr;
};

TEST_F(StpElPeriodenTest, PeriodLookupsFollowTheGroup)
{
    EXPECT_EQ(m_pKopie->GetPeriodEl(-3, 0), m_pKopie);  // the copy's own period
    m_pKopie->m_nPeriode = 1;
    EXPECT_EQ(m_pKopie->GetPeriodEl(-3, 0), m_pListe);  // period 0 is loaded
    EXPECT_EQ(m_pListe->GetPeriodEl(1, 0), m_pKopie);
    EXPECT_EQ(m_pKopie->m_nNummer, 17);
    EXPECT_EQ(m_pListe->GetPeriodEl(2, 0), m_pListe);  // beyond the periods
    EXPECT_EQ(m_pKopie->GetPeriodNr(), 2);
    EXPECT_EQ(m_pKopie->GetHauptEl(), m_pListe);
    EXPECT_EQ(m_pListe->MarkPeriodChanged(), 1);
    EXPECT_NE(m_pListe->m_nStpFlags & CStpEl::kPeriodeGeaendert, 0);

    // A copy of the same name finds the group through the list element.
    CKla fremd;
    fremd.m_strName = "1a";
    EXPECT_EQ(fremd.FindPeriodLink(), m_pGruppe);

    m_pGruppe->m_aEintraege[1].m_pKopie = nullptr;
    EXPECT_EQ(m_pListe->GetPeriodEl(1, 0), nullptr);
    EXPECT_FALSE(m_pListe->HasPeriodEl(1));
    m_pKopie->SetGeloescht(true);
    EXPECT_EQ(m_pListe->GetPeriodEl(1, 1), m_pKopie);  // flag 1 finds the deleted copy

    m_pListe->m_nStpFlags |= CStpEl::kOhnePeriodenKopien;
    EXPECT_EQ(m_pListe->GetPeriodEl(1, 0), m_pListe);
}

TEST_F(StpElPeriodenTest, MakePeriodElCopiesOnlyWhatDiffers)
{
    // The shared copy equals the element: nothing to do.
    EXPECT_EQ(m_pListe->MakePeriodEl(1), 0);
    EXPECT_EQ(m_pGruppe->m_apKopien.size(), 1U);

    // A changed element splits the shared copy: period 1 gets its own.
    m_pListe->m_strLangname = "Neu";
    EXPECT_EQ(m_pListe->MakePeriodEl(1), 1);
    ASSERT_EQ(m_pGruppe->m_apKopien.size(), 2U);
    CElement* eigene = m_pGruppe->m_aEintraege[1].m_pKopie;
    EXPECT_NE(eigene, m_pKopie);
    EXPECT_EQ(m_pGruppe->m_aEintraege[0].m_pKopie, m_pKopie);
    EXPECT_EQ(eigene->m_strLangname, "Neu");
    EXPECT_EQ(PeriodenGruppe(eigene), m_pGruppe);
    EXPECT_EQ(static_cast<CStpEl*>(eigene)->m_nPeriode, 1);

    // A copy used by period 1 alone is refreshed in place.
    m_pListe->m_strLangname = "Neuer";
    EXPECT_EQ(m_pListe->MakePeriodEl(1), 0);
    EXPECT_EQ(m_pGruppe->m_aEintraege[1].m_pKopie, eigene);
    EXPECT_EQ(eigene->m_strLangname, "Neuer");
    EXPECT_EQ(PeriodenGruppe(eigene), m_pGruppe);

    // An empty entry gets a new copy with the element's number.
    m_pGruppe->m_aEintraege[1].m_pKopie = nullptr;
    m_pListe->m_nNummer = 17;
    EXPECT_EQ(m_pListe->MakePeriodEl(1), 1);
    EXPECT_EQ(m_pGruppe->m_apKopien.size(), 3U);
    EXPECT_EQ(m_pGruppe->m_aEintraege[1].m_pKopie->m_nNummer, 17);
    EXPECT_EQ(m_pListe->MakePeriodEl(7), 0);  // no such period
}

TEST_F(StpElTest, AlleUnterrichteWalksTheLessonsThatContainTheElement)
{
    CKla* k1a = m_Schule.k1a;
    CUnt& a = m_Unt.Neu(2, {k1a});
    CUnt& geloescht = m_Unt.Neu(1, {k1a});
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    CUnt& ignoriert = m_Unt.Neu(1, {k1a});
    ignoriert.m_nFlags |= CUnt::kIgnoriert;
    CUnt& fremd = m_Unt.Neu(1, {m_Schule.k1b});
    k1a->m_apUnterrichte.push_back(&fremd);  // listed, but without the class

    const auto walk = [k1a](int option) {
        std::vector<CUnt*> result;
        int periode = 0;
        k1a->AlleUnterrichte(CStpEl::kUntStart, &periode);
        while (CUnt* unt = k1a->AlleUnterrichte(option, &periode)) result.push_back(unt);
        return result;
    };
    EXPECT_EQ(walk(CStpEl::kUntNaechster), (std::vector<CUnt*>{&a, &ignoriert}));
    EXPECT_EQ(walk(CStpEl::kUntNaechster | CStpEl::kUntOhneIgnorierte), (std::vector<CUnt*>{&a}));

    // A room takes every lesson of its list.
    m_Schule.r101->m_apUnterrichte = {&fremd};
    int periode = 0;
    m_Schule.r101->AlleUnterrichte(CStpEl::kUntStart, &periode);
    EXPECT_EQ(m_Schule.r101->AlleUnterrichte(CStpEl::kUntNaechster, &periode), &fremd);

    EXPECT_EQ(k1a->AlleUnterrichte(3, &periode), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("AlleUnterrichte falsche Option"), std::string::npos);
}

TEST_F(StpElTest, WalksOfTwoElementsRunSideBySide)
{
    CKla* k1a = m_Schule.k1a;
    CKla* k1b = m_Schule.k1b;
    CUnt& a1 = m_Unt.Neu(1, {k1a});
    CUnt& a2 = m_Unt.Neu(1, {k1a});
    CUnt& b1 = m_Unt.Neu(1, {k1b});
    CUnt& b2 = m_Unt.Neu(1, {k1b});
    CUnt& b3 = m_Unt.Neu(1, {k1b});

    // The class's walk goes on where it stood after another element walked.
    int periode = 0;
    k1a->AlleUnterrichte(CStpEl::kUntStart, &periode);
    EXPECT_EQ(k1a->AlleUnterrichte(CStpEl::kUntNaechster, &periode), &a1);
    std::vector<CUnt*> andere;
    k1b->AlleUnterrichte(CStpEl::kUntStart, &periode);
    while (CUnt* unt = k1b->AlleUnterrichte(CStpEl::kUntNaechster, &periode)) andere.push_back(unt);
    EXPECT_EQ(andere, (std::vector<CUnt*>{&b1, &b2, &b3}));
    EXPECT_EQ(k1a->AlleUnterrichte(CStpEl::kUntNaechster, &periode), &a2);
    EXPECT_EQ(k1a->AlleUnterrichte(CStpEl::kUntNaechster, &periode), nullptr);
}

TEST_F(StpElTest, AlleUnterrichteTakesThePeriodTablesFirst)
{
    SetPeriodenZahl(2);
    CKla* k1a = m_Schule.k1a;
    CUnt& ohneTabelle = m_Unt.Neu(1, {k1a});
    CUnt& p0 = m_Unt.Neu(1, {k1a});
    CUnt& p1 = m_Unt.Neu(1, {k1a});
    CUnt& fremd1 = m_Unt.Neu(1, {m_Schule.k1b});
    CUntPerioden tabelle;
    tabelle.m_apKopien = {&p0, &p1};
    CUntPerioden fremdeTabelle;
    fremdeTabelle.m_apKopien = {nullptr, &fremd1};
    p0.m_pPerioden = &tabelle;
    p1.m_pPerioden = &tabelle;
    k1a->m_apUntPerioden = {&fremdeTabelle, &tabelle};

    std::vector<std::pair<CUnt*, int>> result;
    int periode = 0;
    k1a->AlleUnterrichte(CStpEl::kUntStart, &periode);
    while (CUnt* unt = k1a->AlleUnterrichte(CStpEl::kUntNaechster, &periode)) result.emplace_back(unt, periode);
    EXPECT_EQ(result, (std::vector<std::pair<CUnt*, int>>{{&p0, 0}, {&p1, 1}, {&ohneTabelle, 0}}));

    periode = 1;
    k1a->AlleUnterrichte(CStpEl::kUntStart, &periode);
    EXPECT_EQ(k1a->AlleUnterrichte(CStpEl::kUntNaechster | CStpEl::kUntNurPeriode, &periode), &p1);
    std::vector<CUnt*> derPeriode;
    k1a->GetUnterrichteDerPeriode(derPeriode, 1, 0);
    EXPECT_EQ(derPeriode, (std::vector<CUnt*>{&p1, &ohneTabelle}));
}

TEST_F(StpElTest, GetUnterrichteFiltersByRange)
{
    testenv::SetSchuljahr(20240902, 20250117);
    CZeitbereich herbst;
    herbst.m_Von.Set(20240902, 1);
    herbst.m_Bis.Set(20241031, 1);
    herbst.Recount();
    CZeitbereich winter;
    winter.m_Von.Set(20241201, 1);
    winter.m_Bis.Set(20250117, 1);
    winter.Recount();
    CUnt& a = m_Unt.Neu(1, {m_Schule.k1a});
    a.m_pZeitbereich = &herbst;
    CUnt& b = m_Unt.Neu(1, {m_Schule.k1a});
    b.m_pZeitbereich = &winter;
    m_Schule.k1a->m_apUnterrichte.push_back(&a);  // twice in the list

    std::vector<CUnt*> result;
    m_Schule.k1a->GetUnterrichte(result, &winter, 0);
    EXPECT_EQ(result, (std::vector<CUnt*>{&b}));
    m_Schule.k1a->GetUnterrichte(result, nullptr, 4);
    EXPECT_EQ(result, (std::vector<CUnt*>{&a, &b}));
    m_Schule.k1a->GetUnterrichte(result, nullptr, 0);
    EXPECT_EQ(result.size(), 3U);
    testenv::SetSchuljahr(0, 0);
}

TEST_F(StpElTest, StudentSlotFollowsTheClassLessonWithoutStudentList)
{
    CStudent student;
    student.m_pKlasse = m_Schule.k1a;
    CUnt& klassenUnt = m_Unt.Neu(1, {m_Schule.k1a});
    CUnt& kurs = m_Unt.Neu(1, {m_Schule.k1a});
    kurs.m_pSchueler = std::make_unique<CUntSchueler>();
    Unterrichte::Platziere(klassenUnt, 0, SlotStpel(1, 1), {m_Schule.k1a});
    Unterrichte::Platziere(kurs, 0, SlotStpel(1, 2), {m_Schule.k1a});

    EXPECT_FALSE(student.IsStundeFrei(SlotStpel(1, 1)));
    EXPECT_EQ(student.GetBelegung(SlotStpel(1, 1)), m_Schule.k1a->m_aSlots.GetSlot(SlotStpel(1, 1)));
    EXPECT_TRUE(student.IsStundeFrei(SlotStpel(1, 2)));
    EXPECT_EQ(student.GetBelegung(SlotStpel(1, 2)), student.m_aSlots.GetSlot(SlotStpel(1, 2)));

    // The student's lessons: the courses listing it, with flag 8 also its
    // class's lessons without a student list.
    CUnt& fremderKurs = m_Unt.Neu(1, {m_Schule.k1a});
    fremderKurs.m_pSchueler = std::make_unique<CUntSchueler>();
    kurs.m_pSchueler->m_apStudenten = {&student};
    student.m_apUnterrichte = {&kurs, &fremderKurs};
    std::vector<CUnt*> result;
    student.GetUnterrichteMitKlasse(result, nullptr, 0);
    EXPECT_EQ(result, (std::vector<CUnt*>{&kurs}));
    student.GetUnterrichteMitKlasse(result, nullptr, 8);
    EXPECT_EQ(result, (std::vector<CUnt*>{&kurs, &klassenUnt}));
}

TEST_F(StpElTest, ClassGroupTableBlocksTheSlotsOfTheOtherParts)
{
    CKlGruppenTabelle tabelle;
    tabelle.m_aStunden[static_cast<std::size_t>(SlotStpel(2, 1))] = 2;
    tabelle.m_aStunden[static_cast<std::size_t>(SlotStpel(2, 2))] = 1;
    m_Schule.k1a->m_cKlGruppe = '1';
    m_Schule.k1a->m_pGruppenTabelle = &tabelle;
    EXPECT_FALSE(m_Schule.k1a->IsStundeFrei(SlotStpel(2, 1)));
    EXPECT_TRUE(m_Schule.k1a->IsStundeFrei(SlotStpel(2, 2)));
    EXPECT_TRUE(m_Schule.k1a->IsStundeFrei(SlotStpel(2, 3)));
    m_Schule.k1a->m_cKlGruppe = 'A';  // a group of classes: no part digit
    EXPECT_TRUE(m_Schule.k1a->IsStundeFrei(SlotStpel(2, 1)));
    m_Schule.k1a->m_pGruppenTabelle = nullptr;
}

TEST_F(StpElTest, KannStundeBelegenLetsClassesShareSlotsOnlyByCollisionDigitOrDisjointCourses)
{
    CStudent anna;
    CStudent bert;
    const int slot = SlotStpel(3, 1);
    CUnt& belegt = m_Unt.Neu(1, {m_Schule.k1a}, {m_Schule.hugo});
    Unterrichte::Platziere(belegt, 0, slot, {m_Schule.k1a, m_Schule.hugo});
    CUnt& neu = m_Unt.Neu(1, {m_Schule.k1a}, {m_Schule.hugo});

    struct Fall {
        const char* name;
        char kollisionBelegt;
        char kollisionNeu;
        std::vector<CStudent*> studentenBelegt;  // empty: no student list
        std::vector<CStudent*> studentenNeu;
        bool klasse;
    };
    const Fall faelle[] = {
        {"plain", 0, 0, {}, {}, false},
        {"same digit", '2', '2', {}, {}, true},
        {"other digits", '2', '3', {}, {}, false},
        {"letters are no digits", 'A', 'A', {}, {}, false},
        {"disjoint courses", 0, 0, {&anna}, {&bert}, true},
        {"shared student", 0, 0, {&anna}, {&bert, &anna}, false},
        {"one course only", 0, 0, {&anna}, {}, false},
    };
    for (const Fall& fall : faelle) {
        belegt.m_cKollision = fall.kollisionBelegt;
        neu.m_cKollision = fall.kollisionNeu;
        const auto liste = [](const std::vector<CStudent*>& studenten) {
            std::unique_ptr<CUntSchueler> schueler;
            if (!studenten.empty()) {
                schueler = std::make_unique<CUntSchueler>();
                schueler->m_apStudenten = studenten;
            }
            return schueler;
        };
        belegt.m_pSchueler = liste(fall.studentenBelegt);
        neu.m_pSchueler = liste(fall.studentenNeu);
        EXPECT_EQ(m_Schule.k1a->KannStundeBelegen(slot, &neu), fall.klasse) << fall.name;
        // Teachers never share a slot.
        EXPECT_FALSE(m_Schule.hugo->KannStundeBelegen(slot, &neu)) << fall.name;
    }
    EXPECT_TRUE(m_Schule.hugo->KannStundeBelegen(slot, &belegt));
    EXPECT_TRUE(m_Schule.hugo->KannStundeBelegen(slot, nullptr));
    EXPECT_TRUE(m_Schule.hugo->KannStundeBelegen(slot + 1, &neu));
}

TEST_F(StpElTest, LessonsAtASlotAndTheirState)
{
    const int slot = SlotStpel(1, 3);
    CKla* k1a = m_Schule.k1a;
    CUnt& erster = m_Unt.Neu(1, {k1a});
    CUnt& zweiter = m_Unt.Neu(1, {k1a});
    zweiter.m_nFlags |= CUnt::kHalbeStunde;
    Unterrichte::Platziere(zweiter, 0, slot, {k1a}, CUntStd::kFixiert | CUntStd::kErsteHaelfte);
    Unterrichte::Platziere(erster, 0, slot, {k1a});
    // The lesson of the slot record comes first.
    CUntAnStunde anStunde;
    k1a->GetUntAnStunde(anStunde, slot);
    EXPECT_EQ(anStunde.m_apUnt, (std::vector<CUnt*>{&zweiter, &erster}));
    EXPECT_EQ(k1a->GetStundenArt(slot), 1 | 4);
    EXPECT_EQ(k1a->GetStundenArt(slot + 1), 0);

    CStpElSlot zustand;
    const CUntStd* std = k1a->GetStdZustand(&erster, anStunde, zustand, slot, 0);
    EXPECT_EQ(zustand.m_pUnt, &zweiter);
    EXPECT_EQ(std, &zweiter.m_aStd[0]);
    EXPECT_EQ(zustand.m_nZustand, CStpElSlot::kKollision | CStpElSlot::kFixiert);

    // Skipping the other lesson leaves one: no collision, no marks of it.
    zustand = CStpElSlot{};
    std = k1a->GetStdZustand(&zweiter, anStunde, zustand, slot, 1);
    EXPECT_EQ(zustand.m_pUnt, &erster);
    EXPECT_EQ(zustand.m_nZustand, 0U);
    EXPECT_EQ(std, &erster.m_aStd[0]);
    EXPECT_EQ(k1a->GetStdZustand(nullptr, anStunde, zustand, slot + 1, 0), nullptr);

    // Teacher and class share the lesson of the collision.
    Unterrichte::Platziere(erster, 0, slot, {m_Schule.maier});
    erster.m_apLe.push_back(m_Schule.maier);
    m_Schule.maier->m_apUnterrichte.push_back(&erster);
    EXPECT_TRUE(StpElGemeinsamerUnt(k1a, m_Schule.maier, slot));
    EXPECT_FALSE(StpElGemeinsamerUnt(k1a, m_Schule.hugo, slot));
}

TEST_F(StpElTest, FindMinutStundePrefersTheLessonsSlot)
{
    CRaum& raum = *m_Schule.r102;
    CUnt unt;
    raum.m_aSlots[SlotStpel(2, 1)].m_nZustand = 480U << 16;
    raum.m_aSlots[SlotStpel(2, 4)].m_nZustand = 480U << 16;
    raum.m_aSlots[SlotStpel(2, 4)].m_pUnt = &unt;
    EXPECT_EQ(raum.FindMinutStunde(&unt, 2, 480), SlotStpel(2, 4));
    EXPECT_EQ(raum.FindMinutStunde(nullptr, 2, 480), SlotStpel(2, 1));
    EXPECT_EQ(raum.FindMinutStunde(&unt, 3, 480), 0);
}

TEST_F(StpElTest, MerkeMarkierungClearsTheMarksOfLiftedBlocks)
{
    CLe* le = m_Schule.hugo;
    le->m_Zeitwunsch.Set(3, 1);
    le->m_Zeitwunsch.Set(4, 1);
    le->m_TagesWerte.m_nOptionen = CTagesWerte::kFreiNichtSetzen;
    le->SetMarkBereich(true, 3, 5);
    le->MerkeMarkierung(1);

    le->m_Zeitwunsch.Set(3, 0);
    m_Schule.maier->SetMarkBereich(true, 3, 3);
    m_Schule.maier->MerkeMarkierung(2);  // another element: nothing
    EXPECT_NE(m_Schule.maier->m_aSlots[3].m_nZustand & CStpElSlot::kMarkiert, 0U);

    le->MerkeMarkierung(2);
    EXPECT_EQ(le->m_aSlots[3].m_nZustand & CStpElSlot::kMarkiert, 0U);  // the block is gone
    EXPECT_NE(le->m_aSlots[4].m_nZustand & CStpElSlot::kMarkiert, 0U);  // still blocked
    EXPECT_NE(le->m_aSlots[5].m_nZustand & CStpElSlot::kMarkiert, 0U);  // never blocked
    EXPECT_EQ(le->m_TagesWerte.m_nOptionen & CTagesWerte::kFreiNichtSetzen, 0);
}

// The school year of 20 weeks, Monday to Friday: 100 school days.
class StpElJahrTest : public StpElTest {
protected:
    void SetUp() override
    {
        StpElTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250117);
        m_Jahr = CZeitbereich();  // the whole school year
        m_Jahr.Recount();
        AktuellesSchuljahr().m_pAktuellerBereich = &m_Jahr;
    }
    void TearDown() override
    {
        AktuellesSchuljahr().m_pAktuellerBereich = nullptr;
        StpElTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }

    // A range of the school year in force in the current range.
    static std::unique_ptr<CZeitbereich> Bereich(int vonYmd, int bisYmd)
    {
        auto bereich = std::make_unique<CZeitbereich>();
        bereich->m_Von.Set(vonYmd, 1);
        bereich->m_Bis.Set(bisYmd, 1);
        bereich->Recount();
        bereich->m_wFlags |= CZeitbereich::kImAktuellen | CZeitbereich::kAktGemeinsam;
        return bereich;
    }

    CZeitbereich m_Jahr;
};

TEST_F(StpElJahrTest, WeekTotalsRoundScaledPeriods)
{
    ASSERT_EQ(m_Jahr.m_nSchultage, 100);
    // One period all year (100 hundredths) and one on 49 or 50 of the 100
    // school days.
    CKla* k1a = m_Schule.k1a;
    m_Unt.Neu(1, {k1a});
    CUnt& teil = m_Unt.Neu(1, {k1a});
    const auto bis49 = Bereich(20240902, 20241107);
    const auto bis50 = Bereich(20240902, 20241108);
    ASSERT_EQ(bis49->m_nSchultage, 49);
    teil.m_pZeitbereich = bis49.get();
    k1a->BerechneStunden();
    EXPECT_EQ(k1a->m_nWochenStunden, 1);  // 149 hundredths
    teil.m_pZeitbereich = bis50.get();
    k1a->BerechneStunden();
    EXPECT_EQ(k1a->m_nWochenStunden, 2);  // 150 hundredths

    // Ignored lessons and lessons outside the current range do not count.
    teil.m_nFlags |= CUnt::kIgnoriert;
    k1a->BerechneStunden();
    EXPECT_EQ(k1a->m_nWochenStunden, 1);
    teil.m_nFlags = 0;
    bis50->m_wFlags = 0;
    k1a->BerechneStunden();
    EXPECT_EQ(k1a->m_nWochenStunden, 1);
}

TEST_F(StpElJahrTest, WeekTotalsCountPlacedAndMissingMorningHours)
{
    CKla* k1a = m_Schule.k1a;
    CRaum* raum = m_Schule.r101;
    CUnt& unt = m_Unt.Neu(4, {k1a}, {}, {raum});
    unt.m_nVormittag = 3;
    Unterrichte::Platziere(unt, 0, SlotStpel(1, 1), {k1a, raum});
    Unterrichte::Platziere(unt, 1, SlotStpel(1, 5), {k1a, raum});  // an afternoon slot
    k1a->BerechneStunden();
    EXPECT_EQ(k1a->m_nWochenStunden, 4);
    EXPECT_EQ(k1a->m_nVerplant, 2);
    EXPECT_EQ(k1a->m_nFehlendVormittag, 2);
    // A room counts the open periods and its placed slots.
    raum->BerechneStunden();
    EXPECT_EQ(raum->m_nWochenStunden, 2 + 2);
    EXPECT_EQ(raum->m_nVerplant, 2);
}

TEST_F(StpElTest, PlacedPeriodsCountHalvesAndDistinctSlots)
{
    CLe* le = m_Schule.hugo;
    CUnt& a = m_Unt.Neu(3, {}, {le});
    a.m_nFlags |= CUnt::kHalbeStunde;
    Unterrichte::Platziere(a, 0, SlotStpel(1, 1), {le});
    Unterrichte::Platziere(a, 1, SlotStpel(1, 2), {le}, CUntStd::kErsteHaelfte);
    CUnt& b = m_Unt.Neu(2, {}, {le});
    Unterrichte::Platziere(b, 0, SlotStpel(1, 1), {le});  // the same slot again
    Unterrichte::Platziere(b, 1, SlotStpel(1, 3), {le}, CUntStd::kZweiteHaelfte);

    CBelegteStunden zaehler;
    EXPECT_EQ(le->ZaehleBelegteStunden(zaehler), 2);
    EXPECT_EQ(zaehler.m_nGanze, 2);  // slot 1, and two halves
    EXPECT_EQ(zaehler.m_nHalbe, 0);
    EXPECT_EQ(zaehler.m_nOffenGanze, 1);

    Unterrichte::Platziere(b, 1, SlotStpel(1, 4), {le}, CUntStd::kZweiteHaelfte);
    Unterrichte::Platziere(a, 2, SlotStpel(1, 3), {le}, CUntStd::kZweiteHaelfte);
    EXPECT_EQ(le->ZaehleBelegteStunden(zaehler), 3);
    EXPECT_EQ(zaehler.m_nGanze, 2);
    EXPECT_EQ(zaehler.m_nHalbe, 1);
}

TEST_F(StpElTest, HoursTotalsOfRoomsTakeThePeriodsInTheRoom)
{
    CRaum* raum = m_Schule.r101;
    CUnt& geplant = m_Unt.Neu(4, {m_Schule.k1a}, {}, {raum});
    geplant.m_nRaumStunden = 3;
    CUnt& gewuenscht = m_Unt.Neu(4, {m_Schule.k1b}, {}, {m_Schule.r102});
    gewuenscht.m_aRaumZeilen[0].m_pWunschRaum = raum;
    gewuenscht.m_nRaumStunden = 3;
    raum->m_apUnterrichte.push_back(&gewuenscht);

    EXPECT_EQ(raum->SummeWochenstunden(0), 3 + 1);
    EXPECT_EQ(m_Schule.k1a->SummeWochenstunden(0), 4);
    EXPECT_EQ(m_Schule.k1a->StundenMit(m_Schule.r101), 4);   // any other kind counts every lesson
    EXPECT_EQ(m_Schule.k1a->StundenMit(m_Schule.hugo), 0);
}

TEST_F(StpElJahrTest, LessonsOnADateAtAPeriod)
{
    CKla* k1a = m_Schule.k1a;
    CUnt& unt = m_Unt.Neu(1, {k1a});
    const auto herbst = Bereich(20240902, 20241031);
    unt.m_pZeitbereich = herbst.get();
    Unterrichte::Platziere(unt, 0, SlotStpel(1, 2), {k1a});  // Monday, period 2

    CDatum montag;
    montag.Set(20240909, 1);
    std::vector<CUnt*> result;
    EXPECT_TRUE(k1a->GetUntAmDatum(result, montag, 2, 0));
    EXPECT_EQ(result, (std::vector<CUnt*>{&unt}));
    EXPECT_FALSE(k1a->GetUntAmDatum(result, montag, 3, 0));

    // A lesson placed since the last call shows at once.
    CUnt& neu = m_Unt.Neu(1, {k1a});
    Unterrichte::Platziere(neu, 0, SlotStpel(1, 3), {k1a});
    EXPECT_TRUE(k1a->GetUntAmDatum(result, montag, 3, 0));
    EXPECT_EQ(result, (std::vector<CUnt*>{&neu}));

    CDatum spaeter;
    spaeter.Set(20241202, 1);  // a Monday outside the lesson's range
    EXPECT_FALSE(k1a->GetUntAmDatum(result, spaeter, 2, 0));
    CDatum davor;
    davor.Set(20240826, 1);
    EXPECT_FALSE(k1a->GetUntAmDatum(result, davor, 2, 1));
    CDatum samstag;
    samstag.Set(20240907, 1);
    EXPECT_FALSE(k1a->GetUntAmDatum(result, samstag, 2, 1));
}

}  // namespace
