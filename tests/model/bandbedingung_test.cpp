#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/texttabelle.h"
#include "model/bandbedingung.h"
#include "model/unt.h"
#include "model/untfolg.h"

// The course planning's course, as far as these tests need it: a course
// lesson and its subject's short name.
class CKurs {
public:
    CUnt* m_pUnt = nullptr;
    std::string m_strFach;
};

namespace {

// The course planning for the tests: a list of courses and a list of
// conditions.
class TestKurse final : public IBandBedKurse {
public:
    CUnt* GetKursUnt(const CKurs& kurs) const override { return kurs.m_pUnt; }
    std::vector<CKurs*> FindKurse(std::span<const std::uint16_t> nummern,
                                  std::span<const std::string> texte) const override
    {
        std::vector<CKurs*> gefunden;
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            for (const auto& kurs : kurse) {
                if (kurs->m_pUnt->m_nNummer == nummern[i] && kurs->m_strFach == texte[i]) gefunden.push_back(kurs.get());
            }
        }
        return gefunden;
    }
    CBandBed* FindBandBed(int nummer) const override
    {
        for (CBandBed* bed : bedingungen) {
            if (bed->m_nNummer == nummer) return bed;
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<CKurs>> kurse;
    std::vector<CBandBed*> bedingungen;
};

class BandBedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetBandBedKurse(&m_Kurse);
        for (int i = 0; i < 6; ++i) {
            auto unt = std::make_unique<CUnt>();
            unt->m_nNummer = 100 + i;
            unt->m_nStunden = static_cast<std::uint8_t>(i + 1);
            auto kurs = std::make_unique<CKurs>();
            kurs->m_pUnt = unt.get();
            kurs->m_strFach = "F" + std::to_string(i);
            m_apUnt.push_back(std::move(unt));
            m_Kurse.kurse.push_back(std::move(kurs));
        }
        m_Band.m_strName = "B1";
        m_Band.m_cArt = CUntFolg::kKursband;
    }
    void TearDown() override { SetBandBedKurse(nullptr); }

    CKurs* Kurs(int i) { return m_Kurse.kurse[static_cast<std::size_t>(i)].get(); }
    CUnt* Unt(int i) { return m_apUnt[static_cast<std::size_t>(i)].get(); }
    // A condition of the courses i.
    CBandBed Bedingung(int nummer, int maximum, std::initializer_list<int> kurse)
    {
        CBandBed bed;
        bed.m_nNummer = static_cast<std::int16_t>(nummer);
        bed.m_nMaxKurse = static_cast<std::int16_t>(maximum);
        for (const int i : kurse) bed.m_apKurse.push_back(Kurs(i));
        return bed;
    }
    void InsBand(std::initializer_list<int> unterrichte)
    {
        for (const int i : unterrichte) m_Band.m_apUnterrichte.push_back(Unt(i));
    }

    TestKurse m_Kurse;
    std::vector<std::unique_ptr<CUnt>> m_apUnt;
    CUntFolg m_Band;
};

TEST_F(BandBedTest, TooManyCoursesInOneBand)
{
    const CBandBed bed = Bedingung(1, 2, {0, 1, 2, 3});
    InsBand({0, 1, 4});
    EXPECT_EQ(bed.Pruefe(m_Band, nullptr, 3), 0);
    // A course given to the check counts as standing in the band.
    EXPECT_EQ(bed.Pruefe(m_Band, Unt(2), 3), CBandBed::kZuVieleKurse);
    EXPECT_EQ(bed.Pruefe(m_Band, Unt(2), CBandBed::kPruefeVerknuepfung), 0);
    EXPECT_EQ(bed.Pruefe(m_Band, Unt(5), 3), 0);
    // ... and leaves the band as it was.
    EXPECT_EQ(m_Band.m_apUnterrichte.size(), 3U);

    InsBand({2});
    EXPECT_EQ(bed.Pruefe(m_Band, nullptr, CBandBed::kPruefeMaximum), CBandBed::kZuVieleKurse);
    std::vector<const CUnt*> imBand;
    EXPECT_EQ(bed.SummeImBand(m_Band, imBand), 1 + 2 + 3);
    EXPECT_EQ(imBand, (std::vector<const CUnt*>{Unt(0), Unt(1), Unt(2)}));

    // Without a maximum never; a deleted lesson does not count; a lesson
    // counts once however many of the condition's courses it carries.
    const CBandBed ohne = Bedingung(2, 0, {0, 1, 2, 3});
    EXPECT_EQ(ohne.Pruefe(m_Band, nullptr, 3), 0);
    Unt(2)->m_nFlags2 |= CUnt::kGeloescht;
    EXPECT_EQ(bed.Pruefe(m_Band, nullptr, 3), 0);
    Unt(2)->m_nFlags2 = 0;
    Kurs(2)->m_pUnt = Unt(1);
    EXPECT_EQ(bed.Pruefe(m_Band, nullptr, 3), 0);
}

TEST_F(BandBedTest, LinkedConditionsMustNotShareABand)
{
    CBandBed a = Bedingung(1, 0, {0, 1});
    CBandBed b = Bedingung(2, 0, {2, 3});
    a.m_pVerknuepft = &b;
    a.m_nVerknuepftNr = 2;

    InsBand({0, 4});
    EXPECT_EQ(a.Pruefe(m_Band, nullptr, 3), 0);  // only one of the pair in the band
    EXPECT_EQ(a.Pruefe(m_Band, Unt(3), 3), CBandBed::kBeideBedingungen);
    EXPECT_EQ(a.Pruefe(m_Band, Unt(3), CBandBed::kPruefeMaximum), 0);
    // The link works one way: b has no linked condition.
    EXPECT_EQ(b.Pruefe(m_Band, Unt(3), 3), 0);

    // The maximum is checked first.
    a.m_nMaxKurse = 1;
    InsBand({1, 2});
    EXPECT_EQ(a.Pruefe(m_Band, nullptr, 3), CBandBed::kZuVieleKurse);
    EXPECT_EQ(a.Pruefe(m_Band, nullptr, CBandBed::kPruefeVerknuepfung), CBandBed::kBeideBedingungen);
}

TEST_F(BandBedTest, Texts)
{
    CBandBed a = Bedingung(4, 1, {0, 1});
    CBandBed b = Bedingung(7, 0, {2});
    const std::string band = LinguaText(40211, 1);
    const std::string bedingung = LinguaText(11528, 3);
    EXPECT_EQ(a.GetText(0), "4");
    EXPECT_EQ(a.GetText(CBandBed::kTextMitTitel), LinguaText(11528, 1) + ": 4");

    InsBand({3});
    EXPECT_EQ(a.DiagnoseText(m_Band, 0), "");

    InsBand({0, 1});
    const std::string zuViele = " - " + LinguaText(CBandBed::kZuVieleKurse, 1);
    EXPECT_EQ(a.DiagnoseText(m_Band, 0), band + ": B1" + zuViele);
    EXPECT_EQ(a.DiagnoseText(m_Band, 2), band + ": B1, " + bedingung + ": 4" + zuViele);
    EXPECT_EQ(a.DiagnoseText(m_Band, 3), bedingung + ": 4" + zuViele);

    a.m_nMaxKurse = 0;
    a.m_pVerknuepft = &b;
    a.m_nVerknuepftNr = 7;
    InsBand({2});
    const std::string beide = " - " + LinguaText(CBandBed::kBeideBedingungen, 1);
    EXPECT_EQ(a.DiagnoseText(m_Band, 0), band + ": B1, " + bedingung + ": 4, 7" + beide);
    EXPECT_EQ(a.DiagnoseText(m_Band, 1), ", " + bedingung + ": 4, 7" + beide);
}

TEST_F(BandBedTest, ReadRecordAndResolve)
{
    CBandBed b;
    b.m_nNummer = 9;
    m_Kurse.bedingungen.push_back(&b);

    CBandBed bed = Bedingung(1, 1, {5});
    bed.m_pVerknuepft = &bed;
    bed.ReadRecord("0B,3,2,,9,,,,,,,100-F0,103-F3,105-F-5,104,,102-F2");
    EXPECT_EQ(bed.m_nNummer, 3);
    EXPECT_EQ(bed.m_nMaxKurse, 2);
    EXPECT_EQ(bed.m_nVerknuepftNr, 9);
    // The entry without '-' ends the list.
    EXPECT_EQ(bed.m_aNummern, (std::vector<std::uint16_t>{100, 103, 105}));
    EXPECT_EQ(bed.m_aTexte, (std::vector<std::string>{"F0", "F3", "F-5"}));
    EXPECT_TRUE(bed.m_apKurse.empty());
    EXPECT_EQ(bed.m_pVerknuepft, nullptr);

    bed.Resolve();
    EXPECT_EQ(bed.m_apKurse, (std::vector<CKurs*>{Kurs(0), Kurs(3)}));
    EXPECT_EQ(bed.m_pVerknuepft, &b);
    EXPECT_EQ(bed.FindEntry(Kurs(3)), 1);
    EXPECT_EQ(bed.FindEntry(Kurs(1)), -1);

    // A copy is the same condition.
    const CBandBed kopie = bed;
    EXPECT_EQ(kopie.m_apKurse, bed.m_apKurse);
    EXPECT_EQ(kopie.m_aTexte, bed.m_aTexte);
    EXPECT_EQ(kopie.m_pVerknuepft, &b);

    // Without the course planning nothing resolves.
    SetBandBedKurse(nullptr);
    bed.Resolve();
    EXPECT_TRUE(bed.m_apKurse.empty());
    EXPECT_EQ(bed.m_pVerknuepft, nullptr);
    bed.Clear();
    EXPECT_TRUE(bed.m_aNummern.empty());
    EXPECT_EQ(bed.m_nNummer, 0);
}

}  // namespace
