#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "support/fixture.h"
#include "model/aktuelleperiode.h"
#include "model/gang.h"
#include "model/lesezustand.h"
#include "support/testenv.h"

namespace {

CAufsichtEintrag Eintrag(const std::string& name, int tag, int pause, int periode = 0, CElement* lehrer = nullptr)
{
    CAufsichtEintrag eintrag;
    eintrag.m_strName = name;
    eintrag.m_nWochentag = static_cast<std::uint16_t>(tag);
    eintrag.m_nPause = static_cast<std::uint16_t>(pause);
    eintrag.m_nPeriode = static_cast<std::uint8_t>(periode);
    eintrag.m_pElement = lehrer;
    return eintrag;
}

// The names of the entries a walk returns.
std::vector<std::string> Walk(CGang& gang, int tag, int pause, const CElement* lehrer, int optionen)
{
    std::vector<std::string> namen;
    gang.StartAufsicht(tag, pause, lehrer, optionen);
    while (const CAufsichtEintrag* eintrag = gang.NaeAufsicht()) namen.push_back(eintrag->m_strName);
    return namen;
}

class GangTest : public SchulTest {
protected:
    void TearDown() override
    {
        SetAktuellePeriode(0);
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
};

TEST_F(GangTest, SortOrdersByDayBreakPeriodAndTeacher)
{
    CGang& gang = *m_Schule.aula;
    CLe* hugo = m_Schule.hugo;
    CLe* maier = m_Schule.maier;
    CLe* schmidt = m_Schule.schmidt;
    gang.m_aAufsichten = {
        Eintrag("S", 2, 1, 0, schmidt), Eintrag("leer2", 1, 3), Eintrag("M", 1, 3, 0, maier),
        Eintrag("H", 1, 3, 0, hugo),    Eintrag("leer1", 1, 3), Eintrag("P1", 1, 3, 1, hugo),
        Eintrag("B2", 1, 2, 0, schmidt),
    };
    gang.m_aAufsichten[1].m_nFlags = CAufsichtEintrag::kGeloescht;  // moves with its entry
    gang.SortAufsichten();
    std::vector<std::string> namen;
    for (const CAufsichtEintrag& eintrag : gang.m_aAufsichten) namen.push_back(eintrag.m_strName);
    // Entries without a teacher first (in their old order), then by the
    // teachers' short names.
    EXPECT_EQ(namen, (std::vector<std::string>{"B2", "leer2", "leer1", "H", "M", "P1", "S"}));
    EXPECT_TRUE(gang.m_aAufsichten[1].IsGeloescht());
}

TEST_F(GangTest, WalkFiltersTheEntries)
{
    CGang& gang = *m_Schule.aula;
    gang.m_aAufsichten = {
        Eintrag("Hugo", 1, 1), Eintrag("Maier", 1, 2), Eintrag("Hugo", 2, 1),    Eintrag("Hugo", 0, 1),
        Eintrag("Tot", 1, 1),  Eintrag("Hugo", 1, 1, 1), Eintrag("Maier", 3, 2, 1),
    };
    gang.m_aAufsichten[4].m_nFlags = CAufsichtEintrag::kGeloescht;

    // Deleted and empty entries never come back; without option 1 only the
    // current period's entries do.
    EXPECT_EQ(Walk(gang, 0, 0, nullptr, 0), (std::vector<std::string>{"Hugo", "Maier", "Hugo"}));
    EXPECT_EQ(Walk(gang, 0, 0, nullptr, CGang::kAllePerioden),
              (std::vector<std::string>{"Hugo", "Maier", "Hugo", "Hugo", "Maier"}));
    EXPECT_EQ(Walk(gang, 1, 0, nullptr, 0), (std::vector<std::string>{"Hugo", "Maier"}));
    EXPECT_EQ(Walk(gang, 0, 1, nullptr, 0), (std::vector<std::string>{"Hugo", "Hugo"}));
    EXPECT_EQ(Walk(gang, 0, 0, m_Schule.maier, CGang::kAllePerioden), (std::vector<std::string>{"Maier", "Maier"}));
    SetAktuellePeriode(1);
    EXPECT_EQ(Walk(gang, 0, 0, nullptr, 0), (std::vector<std::string>{"Hugo", "Maier"}));

    // The end stays the end.
    EXPECT_EQ(gang.NaeAufsicht(), nullptr);
}

// A day number filters by the weekday and the period of that date, on every
// step of the walk.
TEST_F(GangTest, WalkOverADate)
{
    testenv::SetSchuljahr(20240902, 20250630);
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const CDatum montag = DatumFromText("20250203", 0);
    ASSERT_EQ(montag.GetWochentag(), 1);
    // The second half of the year is period 1.
    for (int tag = montag.GetTag(); tag <= sj.m_Ende.GetTag(); ++tag) {
        sj.m_aKalender[static_cast<std::size_t>(tag - sj.m_Beginn.GetTag())].m_nPeriode = 1;
    }
    CGang& gang = *m_Schule.aula;
    gang.m_aAufsichten = {
        Eintrag("A", 1, 1, 0), Eintrag("B", 1, 1, 1), Eintrag("C", 2, 1, 1), Eintrag("D", 1, 2, 1),
    };
    EXPECT_EQ(Walk(gang, montag.GetTag(), 0, nullptr, 0), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(Walk(gang, 1, 0, nullptr, 0), (std::vector<std::string>{"A"}));
}

TEST_F(GangTest, CopyReplacesTheEntriesAndResolveLinksTeachers)
{
    CGang quelle;
    quelle.m_strName = "Hof";
    quelle.m_aAufsichten = {Eintrag("Hugo", 1, 1), Eintrag("Niemand", 2, 1), Eintrag("Maier", 3, 1)};
    quelle.m_aAufsichten[2].m_nFlags = CAufsichtEintrag::kGeloescht;
    quelle.StartAufsicht(2, 0, nullptr, CGang::kAllePerioden);

    CGang& aula = *m_Schule.aula;
    aula.m_aAufsichten = {Eintrag("Alt", 5, 5)};
    aula.CopyFrom(quelle, 0);
    ASSERT_EQ(aula.m_aAufsichten.size(), 3U);
    EXPECT_EQ(aula.m_strName, "Hof");
    EXPECT_EQ(aula.m_aAufsichten[0].m_strName, "Hugo");
    EXPECT_TRUE(aula.m_aAufsichten[2].IsGeloescht());
    EXPECT_EQ(aula.m_nTagFilter, 2);
    EXPECT_EQ(aula.m_nAufsichtOptionen, CGang::kAllePerioden);

    // A deleted teacher is looked up again; an unknown name stays unlinked.
    aula.m_aAufsichten[2].m_pElement = m_Schule.hugo;
    m_Schule.hugo->SetGeloescht(true);
    aula.m_aAufsichten[0].m_pElement = m_Schule.hugo;
    aula.ResolveRefs();
    EXPECT_EQ(aula.m_aAufsichten[0].m_pElement, nullptr);
    EXPECT_EQ(aula.m_aAufsichten[1].m_pElement, nullptr);
    EXPECT_EQ(aula.m_aAufsichten[2].m_pElement, m_Schule.maier);
    m_Schule.hugo->SetGeloescht(false);
    aula.ResolveRefs();
    EXPECT_EQ(aula.m_aAufsichten[0].m_pElement, m_Schule.hugo);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    aula.ClearData();
    EXPECT_TRUE(aula.m_aAufsichten.empty());
}

TEST_F(GangTest, CorridorReadFromItsRecordIsNeitherIgnoredNorLeftOutOfPrint)
{
    const auto gang = fixture::AusSatz<CGang>('H', "00H  ,Aula2,Pausenhalle,,,,,,,,,XINm");
    EXPECT_EQ(gang->m_cArt, 'H');
    EXPECT_EQ(gang->m_strName, "Aula2");
    EXPECT_EQ(gang->m_nFlags1, CElement::kFixiert | CElement::kMarkiert);
    EXPECT_EQ(TheLeseZustand().m_pGang, gang.get());
    EXPECT_EQ(TheLeseZustand().m_pListe, &Liste('H'));
}

}  // namespace
