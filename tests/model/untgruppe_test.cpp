#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/fixture.h"
#include "support/koppschule.h"
#include "model/daten.h"
#include "model/student.h"
#include "model/untfolg.h"
#include "model/untgruppe.h"
#include "studentschule.h"
#include "support/testenv.h"

namespace {

class UntGruppeTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        SchulTest::TearDown();
    }

    static CUntFolg* Neu(char art, const std::string& name)
    {
        auto& gruppen = TheDaten().m_apUntFolgen;
        gruppen.push_back(std::make_unique<CUntFolg>(art));
        gruppen.back()->m_strName = name;
        return gruppen.back().get();
    }
};

TEST_F(UntGruppeTest, NumberBehindTheLastUnderscore)
{
    const struct {
        const char* name;
        int position, nummer;
    } faelle[] = {{"Band_12", 5, 12}, {"Band_7", 5, 0}, {"Band12", 0, 0}, {"Band_", 0, 0}, {"123", 0, 0}, {"", 0, 0}};
    for (const auto& fall : faelle) {
        int nummer = -1;
        EXPECT_EQ(SplitNummer(fall.name, nummer), fall.position) << fall.name;
        EXPECT_EQ(nummer, fall.nummer) << fall.name;
    }
}

TEST_F(UntGruppeTest, ClashingNamesAreNumbered)
{
    CUntFolg* erste = Neu('2', "N");
    CUntFolg* zweite = Neu('2', "N");
    CUntFolg* andereArt = Neu('1', "N");
    CUntFolg* zwoelf = Neu('2', "M_12");
    Neu('2', "M_12");
    Neu('2', "M_1");
    EXPECT_EQ(MakeGruppenNamenEindeutig(), 2);
    EXPECT_EQ(erste->m_strName, "N_1");
    EXPECT_EQ(zweite->m_strName, "N");
    EXPECT_EQ(andereArt->m_strName, "N");
    EXPECT_EQ(zwoelf->m_strName, "M_2");  // M_1 is taken
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(MakeGruppenNamenEindeutig(), 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(UntGruppeTest, NewBandGetsAFreeName)
{
    for (const char* name : {"a", "b", "c", "d"}) Neu('2', name);
    EXPECT_EQ(NewUntGruppe('2', "")->m_strName, "C4");
    Neu('2', "C6");
    EXPECT_EQ(NewUntGruppe('2', "")->m_strName, "C7");  // C6 is taken
    EXPECT_EQ(NewUntGruppe('1', "")->m_strName, "G7");
    EXPECT_EQ(NewUntGruppe('2', "a")->m_strName, "a1");
    Neu('2', "x9")->m_nFlags1 |= CUntFolg::kGeloescht;
    EXPECT_EQ(NewUntGruppe('2', "x9")->m_strName, "x9");  // a deleted group does not count
    EXPECT_EQ(FindUntGruppe("C4", ' '), TheDaten().m_apUntFolgen[4].get());
    EXPECT_EQ(FindUntGruppe("C4", '1'), nullptr);
}

TEST_F(UntGruppeTest, MembershipAndConflictsOfTheLessons)
{
    const fixture::Schule& s = m_Schule;
    CUnt& a = koppschule::NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}});
    CUnt& b = koppschule::NeuerUnt(2, {{s.ma, {s.k1b}, s.hugo}});
    CUnt& c = koppschule::NeuerUnt(3, {{s.sp, {s.k2a}, s.maier}});
    CUntFolg* band = Neu('2', "B");
    EXPECT_TRUE(band->AddUnt(&a));
    EXPECT_FALSE(band->AddUnt(&a));
    EXPECT_FALSE(band->AddUnt(nullptr));
    EXPECT_EQ(band->IndexOf(&a), 0);
    EXPECT_EQ(band->IndexOf(&b), -1);
    EXPECT_TRUE(band->HatKlasse(s.k1a));
    EXPECT_FALSE(band->HatKlasse(s.k1b));
    EXPECT_TRUE(band->HatKlasse(nullptr));
    band->m_aKlassen = {3};
    EXPECT_TRUE(band->HatKlaIndex(0));
    EXPECT_TRUE(band->HatKlaIndex(3));
    EXPECT_FALSE(band->HatKlaIndex(2));

    EXPECT_EQ(band->CheckUnt(&b), -1);  // Hugo
    EXPECT_EQ(band->CheckUnt(&c), 0);
    s.hugo->m_nLeFlagsA |= CLe::kPlatzhalter;
    EXPECT_EQ(band->CheckUnt(&b), 0);

    CStudent* eva = studentschule::NeuerStudent("Eva", s.k1a);
    a.SetSchuelerListe(1);
    c.SetSchuelerListe(1);
    a.m_pSchueler->m_apStudenten.push_back(eva);
    c.m_pSchueler->m_apStudenten.push_back(eva);
    EXPECT_EQ(band->CheckUnt(&c), -2);
}

}  // namespace
