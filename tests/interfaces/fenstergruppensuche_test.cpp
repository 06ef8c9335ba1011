// The default window groups on the demo school, loaded as the program loads
// it: the timetable formats and master-data masks they take are found by
// kind and exact name, and a format that is not there is left out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/bildschirmsatz.h"
#include "document/fensterliste.h"
#include "interfaces/formatsuche.h"
#include "support/stpdemoschule.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenanmeldung.h"
#include "views/mask0.h"

namespace {

class FensterGruppenSucheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FensterGruppenSucheAnmelden();
        TheFensterFenGru().Reset();
    }
    void TearDown() override
    {
        TheFensterFenGru().Reset();
        FensterGruppenSucheAbmelden();
    }

    // "name/type" of each entry of the group.
    static std::vector<std::string> Fenster(std::string_view gruppe)
    {
        std::vector<std::string> namen;
        for (const CFenster& f : TheFensterFenGru().FindSet(gruppe, {}, 0)->m_aEintraege) {
            const char* typ = f.m_nTyp == FensterTyp("St") ? "St" : f.m_nTyp == FensterTyp("Sd") ? "Sd" : "?";
            namen.push_back(f.m_strName + "/" + typ);
        }
        return namen;
    }

    CAnsichtenVerwAnmeldung m_Ansichten;
    CStpDemoSchule m_Schule{"fenstergruppensuche"};
};

TEST_F(FensterGruppenSucheTest, TheDefaultGroupsGetTheDemoSchoolsFormatsAndMasks)
{
    ASSERT_TRUE(m_Schule.Geladen());
    CFensterFenGru& gru = TheFensterFenGru();
    gru.AnlegenStandard();

    const std::vector<std::string> diagnose = Fenster("Diagnose");
    ASSERT_EQ(diagnose.size(), 2U);
    EXPECT_EQ(diagnose[1], "Kla1/St");
    EXPECT_EQ(Fenster("Stundenplan"), (std::vector<std::string>{"Kla1/St", "Leh1/St", "Rau1/St"}));
    const std::vector<std::string> info1{"Leh-B/Sd", "Leh1/St", "Kla1/St", "Kla-B/Sd"};
    const std::vector<std::string> info2{"Kla-B/Sd", "Kla1/St"};
    EXPECT_EQ(Fenster("Info1"), info1);
    EXPECT_EQ(Fenster("Info2"), info2);
    EXPECT_EQ(gru.m_aSets[4].m_aEintraege.size(), info1.size());
    EXPECT_EQ(gru.m_aSets[5].m_aEintraege.size(), info2.size());

    // The entries are copies of the formats and masks of the right kind,
    // the masks at the size the groups give them.
    for (const CFenster& f : gru.FindSet("Info1", {}, 0)->m_aEintraege) {
        EXPECT_EQ(f.m_cArt, f.m_strName[0] == 'K' ? 'K' : 'L') << f.m_strName;
        if (f.m_nTyp != FensterTyp("Sd")) continue;
        EXPECT_EQ(f.m_nBreite, 100);
        EXPECT_EQ(f.m_nHoehe, 600);
    }
}

TEST_F(FensterGruppenSucheTest, OnlyTheExactNameAndKindIsFound)
{
    ASSERT_TRUE(m_Schule.Geladen());
    struct Fall {
        char art;
        const char* name;
        bool maske;
        bool gefunden;
    };
    const Fall faelle[] = {
        {'K', "Kla1", false, true},  {'R', "Rau1", false, true},  {'L', "Leh-B", true, true},
        {'K', "Kla", false, false},  {'K', "kla1", false, false}, {'L', "Kla1", false, false},
        {'K', "Kla-B", false, false}, {'K', "Kla1", true, false}, {'R', "Kla-B", true, false},
    };
    for (const Fall& fall : faelle) {
        const CFenster* fenster = FindGruppenFenster(fall.art, fall.name, fall.maske);
        ASSERT_EQ(fenster != nullptr, fall.gefunden) << fall.art << " " << fall.name << " " << fall.maske;
        if (fenster == nullptr) continue;
        EXPECT_EQ(fenster->m_strName, fall.name);
        EXPECT_EQ(fenster->m_cArt, fall.art);
        EXPECT_EQ(fenster->m_nTyp, FensterTyp(fall.maske ? "Sd" : "St"));
    }
}

TEST_F(FensterGruppenSucheTest, AMissingFormatIsLeftOut)
{
    ASSERT_TRUE(m_Schule.Geladen());
    int index = -1;
    CStp* leh1 = FindStpFormat(FensterTyp("St"), 'L', "Leh1", index);
    ASSERT_NE(leh1, nullptr);
    leh1->m_strName = "Leh1-alt";
    TheFensterFenGru().AnlegenStandard();
    EXPECT_EQ(Fenster("Stundenplan"), (std::vector<std::string>{"Kla1/St", "Rau1/St"}));
    EXPECT_EQ(Fenster("Info1"), (std::vector<std::string>{"Leh-B/Sd", "Kla1/St", "Kla-B/Sd"}));
}

}  // namespace
