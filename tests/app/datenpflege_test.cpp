#include "app/datenpflege.h"

#include <gtest/gtest.h>

#include "model/alias.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

int g_nPflegeGeaendert = 0;

class DatenpflegeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        datenschule::Leeren();
        testenv::Meldungen().Clear();
        g_nPflegeGeaendert = 0;
        m_Vorher = SetDokumentGeaendertFn([] { ++g_nPflegeGeaendert; });
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_Vorher);
        testenv::Meldungen().antwort = IDOK;
        datenschule::Leeren();
    }

    static std::string Alias(CElement* element) { return GetAliasName(element, -1, 0); }

    DokumentGeaendertFn m_Vorher = nullptr;
};

TEST_F(DatenpflegeTest, TeachersAreNumberedAfterTheHighestNumber)
{
    CElement* bond = datenschule::Neu('L', "BON");
    CElement* neu1 = datenschule::Neu('L', "NEU");
    CElement* frage = datenschule::Neu('L', "?X");
    CElement* weg = datenschule::Neu('L', "WEG");
    CElement* neu2 = datenschule::Neu('L', "ZWE");
    weg->SetGeloescht(true);
    SetAliasName(bond, -1, "007");
    SetAliasName(weg, -1, "050");  // a deleted teacher's number does not count
    EXPECT_EQ(GetAliasNumber(bond), 7);
    EXPECT_EQ(GetAliasNumber(neu1), -1);

    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(DatenpflegeBefehl(datenpflege::kLehrerNumerieren, false));
    EXPECT_EQ(Alias(neu1), "");
    EXPECT_EQ(g_nPflegeGeaendert, 0);

    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(DatenpflegeBefehl(datenpflege::kLehrerNumerieren, false));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(testenv::Meldungen().boxes.back().style, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("durchnumeriert"), std::string::npos);
    EXPECT_EQ(Alias(bond), "007");
    EXPECT_EQ(Alias(neu1), "008");
    EXPECT_EQ(Alias(frage), "");
    EXPECT_EQ(Alias(neu2), "009");
    EXPECT_EQ(g_nPflegeGeaendert, 1);
    // A second run numbers nobody.
    EXPECT_EQ(LehrerNumerieren(), 0);
}

TEST_F(DatenpflegeTest, SubjectGroupsBecomeAliasesUnlessTheAliasHasAnotherName)
{
    auto* ma = dynamic_cast<CFa*>(datenschule::Neu('F', "MA"));
    auto* ph = dynamic_cast<CFa*>(datenschule::Neu('F', "PH"));
    auto* de = dynamic_cast<CFa*>(datenschule::Neu('F', "DE"));
    ma->m_strFachgruppe = "MINT";
    ph->m_strFachgruppe = "NAT";
    SetAliasName(ph, -1, "PHY");
    testenv::Meldungen().antwort = IDYES;

    // With Ctrl held nothing happens, not even the question.
    EXPECT_FALSE(DatenpflegeBefehl(datenpflege::kFachgruppeZuAlias, true));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(ma->m_strFachgruppe, "MINT");

    EXPECT_TRUE(DatenpflegeBefehl(datenpflege::kFachgruppeZuAlias, false));
    EXPECT_EQ(Alias(ma), "MINT");
    EXPECT_EQ(ma->m_strFachgruppe, "");
    EXPECT_EQ(Alias(ph), "PHY");
    EXPECT_EQ(ph->m_strFachgruppe, "NAT");
    EXPECT_EQ(Alias(de), "");
    EXPECT_EQ(g_nPflegeGeaendert, 1);
}

}  // namespace
