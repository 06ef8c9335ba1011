// The rules of the field design: columns, sort numbers, the print
// safeguard, reactivating sorted fields and copying a mask.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/meldung.h"
#include "model/feld.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/felderentwurf.h"
#include "views/mask0.h"

namespace {

using namespace masktyp;

class FelderEntwurfTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    // A mask of the type with eight fields in columns 1 to 8.
    static CMask0& Maske(std::uint16_t typ)
    {
        auto maske = std::make_unique<CMask0>('K', typ);
        maske->DeleteFelder();
        for (int i = 0; i < 8; ++i) {
            const int position = maske->AddFeld(12001 + i, CFeld::kText, 1001, 0, 0);
            maske->GetFeld(position)->m_nSpalte = static_cast<std::int16_t>(i + 1);
            maske->GetFeld(position)->SetAnzeige(CFeld::kGezeigt, true);
        }
        return TheAnsichtenVerw().AppendMask0(std::move(maske));
    }
    static std::vector<int> Spalten(const CMask0& maske)
    {
        std::vector<int> spalten;
        for (const auto& feld : maske.GetFelder()) spalten.push_back(feld->m_nSpalte);
        return spalten;
    }
};

TEST_F(FelderEntwurfTest, ColumnNumbersStayASequence)
{
    CMask0& maske = Maske(kUn);
    CFelderEntwurf entwurf(maske);
    // The first two columns of a lesson mask stay in place.
    EXPECT_EQ(entwurf.SetSpalte(*maske.GetFeld(4), 1), 61405);
    EXPECT_EQ(entwurf.SetSpalte(*maske.GetFeld(4), 2), 61405);
    EXPECT_EQ(Spalten(maske), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // From 7 to 3: the fields of 3 to 6 move right.
    EXPECT_EQ(entwurf.SetSpalte(*maske.GetFeld(6), 3), 0);
    EXPECT_EQ(Spalten(maske), (std::vector<int>{1, 2, 4, 5, 6, 7, 3, 8}));
    // From 3 back to 7: those of 4 to 7 move left.
    EXPECT_EQ(entwurf.SetSpalte(*maske.GetFeld(6), 7), 0);
    EXPECT_EQ(Spalten(maske), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // An absence mask only keeps its first column.
    CMask0& absenzen = Maske(kAb);
    CFelderEntwurf absenzEntwurf(absenzen);
    EXPECT_EQ(absenzEntwurf.SetSpalte(*absenzen.GetFeld(3), 1), 61409);
    EXPECT_EQ(absenzEntwurf.SetSpalte(*absenzen.GetFeld(3), 2), 0);
}

TEST_F(FelderEntwurfTest, SortNumbersAreUniqueAndSortedFieldsStayActive)
{
    CMask0& maske = Maske(kSd);
    CFelderEntwurf entwurf(maske);
    entwurf.SetSort(*maske.GetFeld(2), 1);
    entwurf.SetSort(*maske.GetFeld(5), 1);
    EXPECT_EQ(maske.GetFeld(2)->m_nSortNr, 0);
    EXPECT_EQ(maske.GetFeld(5)->m_nSortNr, 1);
    // Deactivated with a sort number: active again, with message 45.
    maske.GetFeld(5)->SetAnzeige(CFeld::kGezeigt, false);
    entwurf.Apply(false);
    EXPECT_TRUE(maske.GetFeld(5)->IsGezeigt());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(MeldungText(-4501)), std::string::npos);
}

TEST_F(FelderEntwurfTest, NoPrintedFieldBringsTheSafeguard)
{
    CMask0& maske = Maske(kSd);
    CFelderEntwurf entwurf(maske);
    for (const auto& feld : maske.GetFelder()) feld->SetAenderung(CFeld::kDrucken, false);
    ASSERT_FALSE(entwurf.IrgendeinerGedruckt());
    entwurf.DruckSicherung();
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_TRUE((maske.GetFeld(1)->m_nAenderung & CFeld::kDrucken) != 0);
    EXPECT_TRUE(entwurf.IrgendeinerGedruckt());
}

TEST_F(FelderEntwurfTest, ANewMaskCopiesTheFieldsUnlessTheNameExists)
{
    CMask0& maske = Maske(kSd);
    maske.m_strName = "Kla-1";
    maske.GetFeld(3)->m_nBreite = 777;
    CFelderEntwurf entwurf(maske);
    EXPECT_EQ(entwurf.NeueAnsicht("Kla-1", "x", false), nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(TheAnsichtenVerw().GetMasken().size(), 1U);
    CMask0* neu = entwurf.NeueAnsicht("Kla-2", "Klassen-2", true);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(&entwurf.GetMaske(), neu);
    EXPECT_EQ(neu->GetFeld(3)->m_nBreite, 777);
    EXPECT_EQ(neu->GetFeld(3)->m_pOwner, neu);
    EXPECT_TRUE(neu->HatOption('A'));
    EXPECT_EQ(TheAnsichtenVerw().GetAktMaske(), neu);
}

}  // namespace
