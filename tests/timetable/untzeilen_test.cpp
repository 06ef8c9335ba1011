// The lesson line view: which coupling lines concern an element, which
// classes belong to it, which lines repeat an earlier one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/student.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "timetable/untzeilen.h"

namespace {

class UntZeilenTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        k1 = static_cast<CKla*>(datenschule::Neu('K', "1a"));
        k2 = static_cast<CKla*>(datenschule::Neu('K', "1b"));
        k3 = static_cast<CKla*>(datenschule::Neu('K', "1c"));
        hu = static_cast<CLe*>(datenschule::Neu('L', "Hu"));
        mo = static_cast<CLe*>(datenschule::Neu('L', "Mo"));
        ma = static_cast<CFa*>(datenschule::Neu('F', "M"));
        de = static_cast<CFa*>(datenschule::Neu('F', "D"));
        r1 = static_cast<CRaum*>(datenschule::Neu('R', "R1"));
    }

    // The flag bytes as digits, one per position.
    static std::string Flags(const CUntZeilen& zeilen)
    {
        std::string text;
        for (const std::uint8_t flag : zeilen.m_aFlags) text += std::to_string(flag);
        return text;
    }

    CKla* k1 = nullptr;
    CKla* k2 = nullptr;
    CKla* k3 = nullptr;
    CLe* hu = nullptr;
    CLe* mo = nullptr;
    CFa* ma = nullptr;
    CFa* de = nullptr;
    CRaum* r1 = nullptr;
};

TEST_F(UntZeilenTest, ATeacherSeesHisLinesAndTheirClassesOnly)
{
    const CUnt& unt = koppschule::NeuerUnt(1, {{ma, {k1}, hu, r1}, {de, {k2}, mo}, {de, {k3}, hu}});
    const CUntZeilen zeilen(unt, hu);
    ASSERT_EQ(zeilen.m_apZeilen.size(), 3u);
    // Positions 1 and 3: line concerns the teacher and its class belongs.
    EXPECT_EQ(Flags(zeilen), "303");
    EXPECT_EQ(zeilen.m_nZeilen, 2);
    EXPECT_EQ(zeilen.m_nKlassen, 2);
    ASSERT_EQ(zeilen.m_apKlassen.size(), 2u);
    EXPECT_EQ(zeilen.m_apKlassen[1], k3);
    EXPECT_EQ(zeilen.m_apZeilen[1]->m_pLe, mo);

    // A class: the lines holding it, and only its own class is flagged.
    EXPECT_EQ(Flags(CUntZeilen(unt, k2)), "030");
    // No element: every class, no line.
    const CUntZeilen alle(unt, nullptr);
    EXPECT_EQ(Flags(alle), "111");
    EXPECT_EQ(alle.m_nZeilen, 0);
    // A subject.
    EXPECT_EQ(Flags(CUntZeilen(unt, de)), "033");
}

TEST_F(UntZeilenTest, ARepeatedLineIsMarkedAndStillListed)
{
    const CUnt& unt = koppschule::NeuerUnt(2, {{ma, {k1}, hu}, {ma, {k2}, hu}, {de, {k3}, hu}});
    const CUntZeilen zeilen(unt, hu);
    ASSERT_EQ(zeilen.m_apZeilen.size(), 3u);
    EXPECT_EQ(zeilen.m_aFlags[0] & CUntZeilen::kWiederholung, 0);
    EXPECT_EQ(zeilen.m_aFlags[1] & CUntZeilen::kWiederholung, CUntZeilen::kWiederholung);
    EXPECT_EQ(zeilen.m_aFlags[2] & CUntZeilen::kWiederholung, 0);
}

TEST_F(UntZeilenTest, ARoomSeesOnlyLinesWhoseAssignedRoomItIs)
{
    const CUnt& unt = koppschule::NeuerUnt(3, {{ma, {k1}, hu, r1}, {de, {k2}, mo, r1}});
    EXPECT_EQ(CUntZeilen(unt, r1).m_nZeilen, 0);  // no assigned rooms given
    const std::vector<CRaum*> raeume{nullptr, r1};
    const CUntZeilen zeilen(unt, r1, &raeume);
    EXPECT_EQ(Flags(zeilen), "03");
    EXPECT_EQ(zeilen.m_apZeilen[1]->m_pRaum, r1);
}

TEST_F(UntZeilenTest, AStudentByHisChoice)
{
    CUnt& kurs = koppschule::NeuerUnt(4, {{ma, {k1}, hu}, {de, {k1}, mo}});
    auto* anna = static_cast<CStudent*>(datenschule::Neu('T', "Anna"));
    anna->m_pKlasse = k1;
    kurs.m_pSchueler = std::make_unique<CUntSchueler>();
    // Listed students without a choice for the course see nothing.
    const CUntZeilen ohne(kurs, anna);
    EXPECT_TRUE(ohne.m_apZeilen.empty());
    EXPECT_EQ(ohne.m_nZeilen, 0);

    auto wahl = std::make_shared<CWal>();
    wahl->m_pKurs = &kurs;
    wahl->m_pFa = de;
    anna->m_apWahlen.push_back(wahl);
    const CUntZeilen zeilen(kurs, anna);
    EXPECT_EQ(Flags(zeilen), "12");
    EXPECT_EQ(zeilen.m_nKlassen, 1);
}

}  // namespace
