#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "base/zeigermenge.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "model/unt.h"
#include "model/untdatenbank.h"

namespace {

using koppschule::NeuerUnt;

bool Listet(const CStpEl* element, const CUnt& unt)
{
    return std::find(element->m_apUnterrichte.begin(), element->m_apUnterrichte.end(), &unt) !=
           element->m_apUnterrichte.end();
}

// Counts the lesson changes queued for the database.
class DbZaehler : public CUntDbDienst {
public:
    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return true; }
    bool ReserviereNummern(std::span<ReservierteUntNummer>) override { return false; }
    int UpdateDb(CUnt&, int aktion, int, int modus, int) override
    {
        if (aktion == kAktionUnt && modus == kModusAendern) ++aenderungen;
        return 1;
    }
    int aenderungen = 0;
};

class UntElementAendernTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        SetUntDbDienst(&m_Db);
    }
    void TearDown() override
    {
        SetUntDbDienst(nullptr);
        SchulTest::TearDown();
    }
    DbZaehler m_Db;
};

TEST_F(UntElementAendernTest, FirstElementOnlyForALessonWithoutOneOfItsKind)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {}}});
    unt.SetErstesElement(s.k1a);
    unt.SetErstesElement(s.hugo);
    EXPECT_EQ(unt.m_apKla, std::vector<CKla*>{s.k1a});
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, std::vector<std::uint8_t>{1});
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nLeIndex, 1);
    EXPECT_TRUE(Listet(s.k1a, unt));
    EXPECT_TRUE(Listet(s.hugo, unt));
    EXPECT_EQ(m_Db.aenderungen, 2);

    unt.SetErstesElement(s.k1b);  // the lesson has a class already
    EXPECT_EQ(unt.m_apKla.size(), 1U);
    EXPECT_EQ(m_Db.aenderungen, 2);
}

TEST_F(UntElementAendernTest, ReplaceMovesTheLessonBetweenTheElements)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}});
    unt.ReplaceElement(s.hugo, s.maier, 0);
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{s.maier});
    EXPECT_FALSE(Listet(s.hugo, unt));
    EXPECT_TRUE(Listet(s.maier, unt));
    EXPECT_EQ(m_Db.aenderungen, 1);

    unt.ReplaceElement(s.hugo, s.schmidt, 0);  // not in the lesson: nothing
    unt.ReplaceElement(s.maier, s.k1b, 0);     // another kind: nothing
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{s.maier});
    EXPECT_FALSE(Listet(s.schmidt, unt));
    EXPECT_EQ(m_Db.aenderungen, 1);
}

TEST_F(UntElementAendernTest, FirstLineOfANewLessonTakesTheElementsAndTheirRooms)
{
    const fixture::Schule& s = m_Schule;
    auto unt = std::make_unique<CUnt>();
    unt->AddToErsteZeile(s.sp);     // subject room Turnhalle
    unt->AddToErsteZeile(s.k1a);    // home room R101
    unt->AddToErsteZeile(s.hugo);   // home room R102
    ASSERT_EQ(unt->m_aKoppZeilen.size(), 1U);
    const CKoppZeile& zeile = unt->m_aKoppZeilen[0];
    EXPECT_EQ(zeile.m_nFaIndex, 1);
    EXPECT_EQ(zeile.m_aKlaIndex, std::vector<std::uint8_t>{1});
    EXPECT_EQ(zeile.m_nLeIndex, 1);
    ASSERT_EQ(unt->m_aRaumZeilen.size(), 1U);
    // The class's room became the wanted room and, as the planned room was
    // the subject's, stayed out of it; the teacher's is wanted last.
    EXPECT_EQ(unt->m_aRaumZeilen[0].m_pRaum, s.turnhalle);
    EXPECT_EQ(unt->m_aRaumZeilen[0].m_pWunschRaum, s.r102);
    EXPECT_TRUE(Listet(s.k1a, *unt));
    for (CStpEl* element : std::vector<CStpEl*>{s.k1a, s.hugo}) PtrArrayRemove(element->m_apUnterrichte, unt.get());
}

TEST_F(UntElementAendernTest, RoomForTheLineOfAnElement)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}});
    CUntRaumZeile* zeile = unt.SetRaumFuerElement(s.r101, s.k1a);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nRaumIndex, 1);
    EXPECT_EQ(zeile->m_pRaum, s.r101);
    EXPECT_EQ(zeile->m_pWunschRaum, s.r101);
    // A class room follows while the planned room is the wanted one.
    unt.SetRaumFuerElement(s.r102, s.k1a);
    EXPECT_EQ(zeile->m_pRaum, s.r102);
    // The teacher's room is only wanted when a room is planned.
    unt.SetRaumFuerElement(s.turnhalle, s.hugo);
    EXPECT_EQ(zeile->m_pRaum, s.r102);
    EXPECT_EQ(zeile->m_pWunschRaum, s.turnhalle);
    EXPECT_EQ(unt.m_aStd[0].m_apRaeume.size(), 1U);
    EXPECT_EQ(unt.SetRaumFuerElement(s.r101, s.k2a), nullptr);
}

TEST_F(UntElementAendernTest, TeacherReplacedInTheLinesOfASubject)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}, {s.ma, {s.k1b}, s.hugo}, {s.de, {s.k2a}, s.maier}});
    unt.SetLeInZeilen(s.hugo, s.schmidt, s.de);
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[0].m_nLeIndex), s.schmidt);
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[1].m_nLeIndex), s.hugo);
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[2].m_nLeIndex), s.maier);
    EXPECT_TRUE(Listet(s.schmidt, unt));
    EXPECT_TRUE(Listet(s.hugo, unt));  // still teaches MA

    // Hugo's last line: he leaves the lesson and the positions close up.
    unt.SetLeInZeilen(s.hugo, s.schmidt, s.ma);
    EXPECT_EQ(unt.m_apLe, (std::vector<CLe*>{s.maier, s.schmidt}));
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[1].m_nLeIndex), s.schmidt);
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[2].m_nLeIndex), s.maier);
    EXPECT_FALSE(Listet(s.hugo, unt));

    // A locked line keeps its teacher.
    unt.m_aKoppZeilen[2].m_nFlags |= CKoppZeile::kLeFix;
    unt.SetLeInZeilen(s.maier, s.hugo, s.de);
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[2].m_nLeIndex), s.maier);
}

TEST_F(UntElementAendernTest, PlaceholderTeacherIsReplacedInOneLineOnly)
{
    const fixture::Schule& s = m_Schule;
    auto* fragezeichen = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, fragezeichen}, {s.de, {s.k1b}, fragezeichen}});
    unt.SetLeInZeilen(fragezeichen, s.hugo, s.de);
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[0].m_nLeIndex), s.hugo);
    EXPECT_EQ(unt.GetLe(unt.m_aKoppZeilen[1].m_nLeIndex), fragezeichen);
}

TEST_F(UntElementAendernTest, AttributeLettersOfTheElementsSubject)
{
    const fixture::Schule& s = m_Schule;
    CUnt& unt = NeuerUnt(1, {{s.de, {s.k1a}, s.hugo}, {s.ma, {s.k1b}, s.maier}});
    EXPECT_EQ(unt.GetFirstElementOf(s.maier), s.ma);
    unt.SetMerkmaleFuer("xy", s.k1b);
    EXPECT_EQ(GetMerkmaleText(s.ma->m_aMerkmale), "xy");
    EXPECT_TRUE(s.de->m_aMerkmale.empty());
    EXPECT_EQ(unt.GetFirstElementOf(s.k2a), s.de);  // every line matches an outside element
}

}  // namespace
