// The weekly hours of a class per curriculum line.

#include <gtest/gtest.h>

#include "input/lehrplanstunden.h"
#include "base/schuljahrbasis.h"
#include "model/sttfach.h"
#include "support/koppschule.h"
#include "support/schuljahrschule.h"

namespace {

CSttFach Zeile(const std::string& name, char art, int minimum = 0, int maximum = 99, bool gegeben = true)
{
    CSttFach zeile;
    zeile.m_strFach = name;
    zeile.m_cArt = art;
    zeile.m_nWochenMin = static_cast<std::uint8_t>(minimum);
    zeile.m_nWochenMax = static_cast<std::uint8_t>(maximum);
    zeile.m_nFlags = gegeben ? 0 : CSttFach::kWochenMinLeer | CSttFach::kWochenMaxLeer;
    return zeile;
}

class LehrplanStundenTest : public SchuljahrSchulTest {
protected:
    CKla& Kla() { return *m_Schule.k1a; }
    CUnt& Unt(int nummer, CFa* fa, int stunden, CKla* kla = nullptr)
    {
        return koppschule::NeuerUnt(nummer, {{fa, {kla != nullptr ? kla : m_Schule.k1a}, m_Schule.hugo}}, stunden);
    }
};

TEST_F(LehrplanStundenTest, HalfHourLessonsCountHalfAPeriodLessAndAreNotChanged)
{
    CUnt& halb = Unt(1, m_Schule.ma, 2);
    halb.m_nFlags |= CUnt::kHalbeStunde;
    EXPECT_EQ(UntStundenZehntel(halb, 1.0), 15);
    EXPECT_EQ(ZehntelText(KlassenZeilenStunden(Kla(), Zeile("MA", 'F'))), "1.5");
    halb.m_nFlags &= ~CUnt::kHalbeStunde;
    EXPECT_EQ(ZehntelText(KlassenZeilenStunden(Kla(), Zeile("MA", 'F'))), "2");

    // A half-hour lesson of no weekly periods counts as one of 1; the lesson keeps its 0.
    CUnt& leer = Unt(2, m_Schule.de, 0);
    leer.m_nFlags |= CUnt::kHalbeStunde;
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("DE", 'F')), 5);
    EXPECT_EQ(leer.m_nStunden, 0);
}

TEST_F(LehrplanStundenTest, ACalendarWithoutSchoolWeeksGivesNoHours)
{
    Unt(1, m_Schule.ma, 3);
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("MA", 'F')), 30);
    testenv::SetSchuljahr(0, 0);
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("MA", 'F')), 0);
}

TEST_F(LehrplanStundenTest, WeekTypesAndGroupFactor)
{
    CUnt& unt = Unt(1, m_Schule.ma, 4);
    unt.m_pGru = m_Schule.wpf;
    m_Schule.wpf->m_nWochentypen = 0x8000;
    AktuellesSchuljahr().m_nWochenTypen = 2;
    TheDaten().SetLandCode("AT");
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("MA", 'F')), 20);
    TheDaten().SetLandCode("DE");
    m_Schule.wpf->m_nFaktor = 25000;
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("MA", 'F')), 10);
    AktuellesSchuljahr().m_nWochenTypen = 0;
}

TEST_F(LehrplanStundenTest, CouplingClassCharactersAndGroups)
{
    // The lesson joins MA with 1b only: nothing for 1a.
    koppschule::NeuerUnt(1, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo}, {m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("MA", 'F')), 0);
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("DE", 'F')), 20);

    // Same character above '0': only the first lesson counts; '0' gives an empty entry.
    CUnt& a = Unt(2, m_Schule.sp, 2);
    CUnt& b = Unt(3, m_Schule.sp, 3);
    a.m_aKlaZeichen = {'1'};
    b.m_aKlaZeichen = {'1'};
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("SP", 'F')), 20);
    b.m_aKlaZeichen = {'2'};
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("SP", 'F')), 50);
    a.m_aKlaZeichen = {'0'};
    b.m_aKlaZeichen = {'0'};
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("SP", 'F')), 0);

    // Subject groups and pattern lines.
    m_Schule.de->m_strFachgruppe = "Sprachen";
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("Sprachen", 'G')), 20);
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("Spr*", 'W')), 20);
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("D*", 'W')), 20);
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("D*", 'F')), 20);
    EXPECT_EQ(KlassenZeilenStunden(Kla(), Zeile("DE", 'W')), 0);
}

TEST_F(LehrplanStundenTest, RedOutsideTheGivenBounds)
{
    const CSttFach zeile = Zeile("MA", 'F', 2, 3);
    for (const auto& [zehntel, farbe] : {std::pair{20, kStundenHell}, {30, kStundenHell}, {15, kStundenRot}, {35, kStundenRot}}) {
        EXPECT_EQ(StundenFarbe(zeile, zehntel), farbe) << zehntel;
    }
    EXPECT_EQ(StundenFarbe(Zeile("MA", 'F', 2, 3, false), 35), kStundenHell);
}

}  // namespace
