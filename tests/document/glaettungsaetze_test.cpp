// The teachers' value records of the data file ("0G" after the elements):
// per-period lists, smoothing entries and value corrections, stored, read
// back and stored again to the same bytes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/datum.h"
#include "base/land.h"
#include "model/le.h"
#include "support/datenschule.h"
#include "support/testenv.h"
#include "values/leglaettung.h"

namespace {

using datenschule::Neu;

class GlaettungSaetzeTest : public DatenDateiTest {
protected:
    void TearDown() override
    {
        TheLeGlaettungen().clear();
        SetLandKz("DE");
    }

    static std::vector<std::string> GZeilen(const std::string& bytes)
    {
        std::vector<std::string> zeilen;
        for (const std::string& zeile : datenschule::Zeilen(bytes)) {
            if (zeile.starts_with("0G")) zeilen.push_back(zeile);
        }
        return zeilen;
    }
};

TEST_F(GlaettungSaetzeTest, ValueRecordsRoundTripByteForByte)
{
    Neu('L', "Hugo");
    Neu('L', "Maier");
    WieGeladen();
    CLeGlaettung& hugo = *FindLeGlaettung("Hugo", 0);
    hugo.m_aWerte1 = {1500, 0, -250};
    hugo.m_aWerte2 = {7};
    hugo.m_aGlaettung = {{3, 12, 200000}, {40, 2, -50000}};
    hugo.m_aWertKorr = {{'M', testenv::Datum(20250113).GetTag(), 125000, "Projekt, Woche 3", true},
                        {0, 0, 0, "", false}};
    FindLeGlaettung("Maier", 0);  // holds nothing: not stored
    CLeGlaettung& ohneLehrer = *FindLeGlaettung("Alt", 0);
    ohneLehrer.m_aGlaettung = {{1, 1, 100}};  // a teacher no longer there keeps his record

    const std::string erste = Schreiben();
    const std::vector<std::string> erwartet{
        "0G,Hugo,A,1500~0~-250",
        "0G,Hugo,B,7",
        "0G,Hugo,G,3,12,200000",
        "0G,Hugo,G,40,2,-50000",
        "0G,Hugo,K,M,20250113,125000,S,Projekt; Woche 3",
        "0G,Hugo,K",
        "0G,Alt,G,1,1,100",
    };
    EXPECT_EQ(GZeilen(erste), erwartet);
    // The records lie between the elements and the lessons.
    const std::size_t g = erste.find("\r\n0G");
    EXPECT_LT(erste.find("\r\n00L"), g);
    EXPECT_GT(erste.find("\r\n0U"), g);

    const std::vector<CGlaettung> glaettung = hugo.m_aGlaettung;
    TheLeGlaettungen().clear();
    Lesen(erste);
    ASSERT_EQ(TheLeGlaettungen().size(), 2U);
    const CLeGlaettung& gelesen = *FindLeGlaettung("Hugo", kGlaettungNurSuchen);
    EXPECT_EQ(gelesen.m_aWerte1, (std::vector<std::int32_t>{1500, 0, -250}));
    EXPECT_EQ(gelesen.m_aGlaettung, glaettung);
    ASSERT_EQ(gelesen.m_aWertKorr.size(), 2U);
    EXPECT_EQ(gelesen.m_aWertKorr[0].m_strText, "Projekt; Woche 3");
    EXPECT_TRUE(gelesen.m_aWertKorr[0].m_bS);
    EXPECT_EQ(gelesen.m_aWertKorr[0].m_nDatum, testenv::Datum(20250113).GetTag());
    EXPECT_EQ(gelesen.m_aWertKorr[1], CWertKorr{});
    EXPECT_EQ(FindLeGlaettung("Maier", kGlaettungNurSuchen), nullptr);
    EXPECT_EQ(Schreiben(), erste);
}

TEST_F(GlaettungSaetzeTest, BrokenLinesArePassedOver)
{
    LeseZeilen({"0G", "0G,,G,1,2,3", "0G,Hugo,X,1", "0G,Hugo", "0G,Hugo,GG,1"});
    EXPECT_TRUE(TheLeGlaettungen().empty());
}

TEST_F(GlaettungSaetzeTest, AddLeWertAddsEachEntryOnce)
{
    EXPECT_TRUE(AddLeWert(kLeWertGlaettung, "Hugo", 0, 0, 5, 9, 1500, {}, {}));
    EXPECT_FALSE(AddLeWert(kLeWertGlaettung, "Hugo", 0, 0, 5, 9, 1500, {}, {}));
    EXPECT_TRUE(AddLeWert(kLeWertGlaettung, "Hugo", 0, 0, 5, 9, 1501, {}, {}));
    EXPECT_TRUE(AddLeWert(kLeWertKorrektur, "Hugo", 'M', 100, 0, 0, 20, "Fahrt", "XS"));
    EXPECT_FALSE(AddLeWert(kLeWertKorrektur, "Hugo", 'M', 100, 0, 0, 20, "Fahrt", "S"));
    EXPECT_TRUE(AddLeWert(kLeWertKorrektur, "Hugo", 'M', 100, 0, 0, 20, "Fahrt", ""));
    CLeGlaettung& satz = *FindLeGlaettung("Hugo", kGlaettungNurSuchen);
    ASSERT_EQ(satz.m_aGlaettung.size(), 2U);
    EXPECT_EQ(satz.m_aGlaettung[0], (CGlaettung{5, 9, 150000}));
    ASSERT_EQ(satz.m_aWertKorr.size(), 2U);
    std::string buchstaben = "A";
    satz.m_aWertKorr[0].WriteFlagLetters(buchstaben);
    satz.m_aWertKorr[1].WriteFlagLetters(buchstaben);
    EXPECT_EQ(buchstaben, "AS");

    auto* hugo = static_cast<CLe*>(Neu('L', "Hugo"));
    SetLandKz("DE");
    EXPECT_EQ(GetGlaettung(*hugo), nullptr);  // outside Austria never
    SetLandKz("AT");
    ASSERT_NE(GetGlaettung(*hugo), nullptr);
    EXPECT_EQ(GetGlaettung(*hugo)->size(), 2U);
    satz.ClearGlaettung();
    EXPECT_EQ(GetGlaettung(*hugo), nullptr);
    satz.ClearWertKorr();
    EXPECT_TRUE(satz.IsLeer());
}

}  // namespace
