#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/datum.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "model/vertretungsdienste.h"
#include "model/wal.h"
#include "model/zeigerposition.h"
#include "studentschule.h"
#include "support/testenv.h"

// The substitution state is substitution planning's own record; the tests
// only pass its address.
class CVtrZustand {};

namespace {

using koppschule::NeuerUnt;

// Substitution planning as the tests set it up.
class Vertretung : public IVertretungsDienste {
public:
    [[nodiscard]] bool IstAktiv() const override { return aktiv; }
    [[nodiscard]] bool IstBlockiert(const CElement& element, int, int) const override
    {
        return std::find(blockiert.begin(), blockiert.end(), &element) != blockiert.end();
    }
    [[nodiscard]] std::vector<CVertretungSicht> GetVertretungen(int, int, const CUnt*) const override
    {
        return vertretungen;
    }
    [[nodiscard]] std::vector<CElement*> GetZeilenElemente(const CVtrZustand&, const CUnt&, int zeile,
                                                           char art) const override
    {
        const auto it = gegeben.find({zeile, art});
        return it == gegeben.end() ? std::vector<CElement*>{} : it->second;
    }
    [[nodiscard]] bool IstZeileEntfallen(const CVtrZustand&, const CUnt&, int zeile) const override
    {
        return std::find(entfallen.begin(), entfallen.end(), zeile) != entfallen.end();
    }

    bool aktiv = true;
    std::vector<const CElement*> blockiert;
    std::vector<CVertretungSicht> vertretungen;
    std::map<std::pair<int, char>, std::vector<CElement*>> gegeben;
    std::vector<int> entfallen;
};

class UntElementeSichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pT1 = m_Schule.hugo;
        m_pT2 = m_Schule.maier;
        m_pT3 = m_Schule.schmidt;
        // Two lines of one subject: 1a with Hugo in R101, 1b with Maier in R102.
        m_pUnt = &NeuerUnt(7, {{m_Schule.ma, {m_Schule.k1a}, m_pT1, m_Schule.r101},
                               {m_Schule.ma, {m_Schule.k1b}, m_pT2, m_Schule.r102}});
    }
    void TearDown() override
    {
        SetVertretungsDienste(nullptr);
        SchulTest::TearDown();
    }

    CLe* m_pT1 = nullptr;
    CLe* m_pT2 = nullptr;
    CLe* m_pT3 = nullptr;
    CUnt* m_pUnt = nullptr;
};

TEST_F(UntElementeSichtTest, ClassSeesOnlyItsLinesOrAllWithOption1)
{
    CUntElemente sicht;
    sicht.m_pElement = m_Schule.k1a;
    sicht.Fill(m_pUnt, 0);
    ASSERT_EQ(sicht.m_aEintraege.size(), 1U);
    EXPECT_EQ(sicht.m_apLe, std::vector<CLe*>{m_pT1});
    EXPECT_EQ(sicht.m_apKla, std::vector<CKla*>{m_Schule.k1a});
    EXPECT_EQ(sicht.m_apGeplRaeume, std::vector<CRaum*>{m_Schule.r101});
    EXPECT_EQ(sicht.m_strKlassen, "1a");
    EXPECT_EQ(sicht.m_strKlassenSortiert, "");  // no alias names the classes
    EXPECT_EQ(sicht.m_nZustand & CUntElemente::kBeteiligt, CUntElemente::kBeteiligt);

    sicht.Fill(m_pUnt, 1);
    ASSERT_EQ(sicht.m_aEintraege.size(), 2U);
    EXPECT_EQ(sicht.m_aEintraege[0].m_nZustand & CUntElementeEintrag::kPasst, CUntElementeEintrag::kPasst);
    EXPECT_EQ(sicht.m_aEintraege[1].m_nZustand & CUntElementeEintrag::kPasst, 0);
    EXPECT_EQ(sicht.m_aEintraege[1].m_nZeile, 1);
    EXPECT_EQ(sicht.m_apLe, std::vector<CLe*>{m_pT1});  // only the matching line's

    sicht.Fill(nullptr, 0);
    EXPECT_TRUE(sicht.m_aEintraege.empty());
    EXPECT_EQ(sicht.m_nZustand, 0);
}

TEST_F(UntElementeSichtTest, OutsideElementSeesEveryLineUnlessSubstitutionIsActive)
{
    CUntElemente sicht;
    sicht.m_pElement = m_Schule.k2a;
    sicht.Fill(m_pUnt, 0);
    EXPECT_EQ(sicht.m_aEintraege.size(), 2U);
    EXPECT_EQ(sicht.m_strKlassen, "1a, 1b");

    Vertretung vertretung;
    SetVertretungsDienste(&vertretung);
    sicht.Fill(m_pUnt, 0);
    EXPECT_TRUE(sicht.m_aEintraege.empty());
}

TEST_F(UntElementeSichtTest, StudentSeesItsClassOrItsCourseSubject)
{
    CStudent* eva = studentschule::NeuerStudent("Eva", m_Schule.k1a);
    CUntElemente sicht;
    sicht.m_pElement = eva;
    sicht.Fill(m_pUnt, 0);
    EXPECT_EQ(sicht.m_apLe, std::vector<CLe*>{m_pT1});

    // A course of two subjects for one class: her choice names the subject.
    CUnt& kurs = NeuerUnt(8, {{m_Schule.de, {m_Schule.k1a}, m_pT1}, {m_Schule.sp, {m_Schule.k1a}, m_pT2}});
    sicht.Fill(&kurs, 0);
    EXPECT_EQ(sicht.m_apLe, (std::vector<CLe*>{m_pT1, m_pT2}));
    CWal* wal = eva->AddWahl(-1);
    wal->m_pKurs = &kurs;
    wal->m_pFa = m_Schule.sp;
    sicht.Fill(&kurs, 0);
    EXPECT_EQ(sicht.m_apLe, std::vector<CLe*>{m_pT2});
}

TEST_F(UntElementeSichtTest, PrintMainClassMatchesUnlessOption2)
{
    m_Schule.k1a->m_strHauptklasse = "1";
    m_Schule.k1b->m_strHauptklasse = "1";
    CUnt& unt = NeuerUnt(8, {{m_Schule.de, {m_Schule.k1b}, m_pT2}});
    unt.m_apKla.push_back(m_Schule.k1a);  // in the lesson, but in no line
    CUntElemente sicht;
    sicht.m_pElement = m_Schule.k1a;
    sicht.Fill(&unt, 0);
    EXPECT_EQ(sicht.m_aEintraege.size(), 1U);
    sicht.Fill(&unt, 2);
    EXPECT_TRUE(sicht.m_aEintraege.empty());
}

TEST_F(UntElementeSichtTest, PlacedRoomAtTheDayAndPeriod)
{
    testenv::SetSchuljahr(20240902, 20250630);
    // Monday 2 September 2024, period 2: slot 2.
    koppschule::Platziere(*m_pUnt, 0, 2, {m_Schule.turnhalle, m_Schule.r102});
    CUntElemente sicht;
    sicht.m_pElement = m_Schule.turnhalle;
    sicht.m_nTag = TagFromParts(2, 9, 2024, 0);
    sicht.m_nPeriode = 2;
    sicht.Fill(m_pUnt, 0);
    EXPECT_EQ(sicht.m_nStunde, 2);
    EXPECT_EQ(sicht.m_pStd, &m_pUnt->m_aStd[0]);
    ASSERT_EQ(sicht.m_aEintraege.size(), 1U);
    EXPECT_EQ(sicht.m_aEintraege[0].m_pLe, m_pT1);
    EXPECT_EQ(sicht.m_apPlatzRaeume, std::vector<CRaum*>{m_Schule.turnhalle});
    EXPECT_EQ(sicht.m_aEintraege[0].GetText(0), "Hugo, MA, Turnhalle (R101)");
    EXPECT_EQ(sicht.m_aEintraege[0].GetText(CUntElementeEintrag::kTxtOhneKlammerRaum), "Hugo, MA, Turnhalle");
    EXPECT_EQ(m_pUnt->GetElementBei(sicht.m_nTag, 2, m_Schule.turnhalle), m_Schule.turnhalle);
    EXPECT_EQ(m_pUnt->GetElementBei(sicht.m_nTag, 3, m_Schule.turnhalle), nullptr);
    testenv::SetSchuljahr(0, 0);
}

TEST_F(UntElementeSichtTest, EntryTextShowsTheSubstituteAndTheOwnTeacher)
{
    Vertretung vertretung;
    SetVertretungsDienste(&vertretung);
    vertretung.gegeben[{0, 'L'}] = {m_pT3};
    CVtrZustand zustand;
    koppschule::Platziere(*m_pUnt, 0, 1);
    CUntElemente sicht;
    sicht.m_pElement = m_Schule.k1a;
    sicht.m_pVtrZustand = &zustand;
    sicht.m_nStunde = 1;
    sicht.Fill(m_pUnt, 0);
    ASSERT_EQ(sicht.m_aEintraege.size(), 1U);
    EXPECT_EQ(sicht.m_aEintraege[0].GetText(0), "Schmidt(Hugo), MA, R101");

    // A cancelled line shows no own teacher or subject.
    vertretung.gegeben.clear();
    vertretung.entfallen = {0};
    EXPECT_EQ(sicht.m_aEintraege[0].GetText(0), "R101");

    // The classes substitution planning keeps first, the others in parentheses.
    vertretung.gegeben[{0, 'K'}] = {};
    sicht.m_aEintraege[0].BuildKlassenText(0);
    EXPECT_EQ(sicht.m_aEintraege[0].m_strKlassen, " (1a)");
}

TEST_F(UntElementeSichtTest, SubstitutionsClearOrSetTheStateBits)
{
    Vertretung vertretung;
    SetVertretungsDienste(&vertretung);
    CVertretungSicht vtr;
    vtr.m_nUntNummer = 7;
    vtr.m_pVertretenerLe = m_pT1;
    vtr.m_pVertreter = m_pT3;
    vertretung.vertretungen = {vtr};

    CUntElemente sicht;
    sicht.m_nOptionen = CUntElemente::kMitVertretung;
    sicht.m_nTag = 1;
    sicht.m_pElement = m_pT1;  // substituted: no longer takes part
    sicht.Fill(m_pUnt, 0);
    EXPECT_EQ(sicht.m_nZustand & CUntElemente::kBeteiligt, 0);
    sicht.m_pElement = m_pT3;  // the substitute
    sicht.Fill(m_pUnt, 0);
    EXPECT_EQ(sicht.m_nZustand, CUntElemente::kBeteiligt | CUntElemente::kVertretung);

    std::vector<CElement*> liste;
    vertretung.gegeben[{0, 0}] = {m_pT3};
    sicht.m_pElement = m_Schule.k1a;
    sicht.Fill(m_pUnt, 0);
    CVtrZustand zustand;
    EXPECT_EQ(sicht.GetVertretungsElemente(zustand, liste), 1);
    EXPECT_EQ(liste, std::vector<CElement*>{m_pT3});

    // Every teacher free unless substitution planning blocks one.
    EXPECT_TRUE(m_pUnt->AlleLeFrei(1, 1));
    vertretung.blockiert = {m_pT2};
    EXPECT_FALSE(m_pUnt->AlleLeFrei(1, 1));
}

TEST_F(UntElementeSichtTest, ColoursOfTheLessonItsGroupOrItsElements)
{
    CUntElemente sicht;
    sicht.m_pElement = m_Schule.k1a;
    sicht.Fill(m_pUnt, 0);
    EXPECT_EQ(sicht.GetFarben(), 0);

    m_Schule.r101->m_nFlags1 |= CElement::kEigeneFarben;
    m_Schule.r101->m_nHintergrund = 0x101;
    m_pT1->m_nFlags1 |= CElement::kEigeneFarben;
    m_pT1->m_nHintergrund = 0x111;
    EXPECT_EQ(sicht.GetFarben(), 1);
    EXPECT_EQ(sicht.m_nHintergrund, 0x111U);  // teachers before rooms

    m_pUnt->m_pGru = m_Schule.wpf;
    m_Schule.wpf->m_nFlags1 |= CElement::kEigeneFarben;
    m_Schule.wpf->m_nHintergrund = 0x222;
    EXPECT_EQ(sicht.GetFarben(), 1);
    EXPECT_EQ(sicht.m_nHintergrund, 0x222U);

    m_pUnt->m_nFlags2 |= CUnt::kEigeneFarben;
    m_pUnt->m_nVordergrund = 0x1;
    m_pUnt->m_nHintergrund = 0x333;
    EXPECT_EQ(sicht.GetFarben(), 1);
    EXPECT_EQ(sicht.m_nHintergrund, 0x333U);
    EXPECT_EQ(sicht.m_nFarbeGefunden, 1);
}

TEST(ZeigerPositionTest, PositionsByIdentityOrNameWithinOneKind)
{
    CKla a;
    a.m_strName = "5a";
    CKla b;
    b.m_strName = "5b";
    CLe le;
    le.m_strName = "5b";
    const std::vector<CKla*> klassen{&a, nullptr, &b};
    EXPECT_EQ(PositionInArray(&b, klassen), 3);
    EXPECT_EQ(PositionInArray(&le, klassen), 0);  // another kind stops at the first entry
    EXPECT_EQ(PositionInArray(nullptr, klassen), 0);
    EXPECT_EQ(PtrArrayPos(&b, klassen), 3);
    EXPECT_EQ(PtrArrayPos<CKla>(nullptr, klassen), 0);

    std::vector<CKla*> rest{&a, &b, &a};
    EXPECT_EQ(PtrArrayRemoveEach(rest, std::vector<CKla*>{&a, &b, &b}), 2);
    EXPECT_EQ(rest, std::vector<CKla*>{&a});
}

}  // namespace
