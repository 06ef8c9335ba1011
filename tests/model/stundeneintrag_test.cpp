// Timetable entries: which kinds are special cases, and the search for an
// equal entry (same hour, subject, room and classes in any order).

#include <gtest/gtest.h>

#include "model/stundeneintrag.h"
#include "support/fixture.h"

namespace {

class StundenEintragTest : public SchulTest {};

TEST_F(StundenEintragTest, SpecialCasesAreKindsOneAndThreeInTheLowByte)
{
    const std::pair<int, bool> faelle[] = {{0, false}, {1, true}, {2, false}, {3, true}, {0x103, true}, {0x100, false}, {0x104, false}};
    for (const auto& [art, sonderfall] : faelle) {
        CStundenEintrag e;
        e.nArt = art;
        EXPECT_EQ(e.IsSonderfall(), sonderfall) << art;
    }
    const CStundenEintrag neu;
    EXPECT_EQ(std::string(neu.szMarke.data()), std::string(53, '-'));
}

TEST_F(StundenEintragTest, EqualEntriesHaveTheSameClassesInAnyOrderAndTheSameRoom)
{
    std::vector<CStundenEintrag> liste(3);
    liste[0] = {.nStunde = 2, .pFach = m_Schule.de, .pRaum = m_Schule.r101, .apKlassen = {m_Schule.k1a}};
    liste[1] = {.nStunde = 2, .pFach = m_Schule.ma, .pRaum = m_Schule.r102, .apKlassen = {m_Schule.k1a, m_Schule.k1b}};
    liste[2] = {.nStunde = 2, .pFach = m_Schule.ma, .pRaum = m_Schule.r101, .apKlassen = {m_Schule.k1a, m_Schule.k1b}};
    const CStundenEintrag gesucht{.nStunde = 2, .pFach = m_Schule.ma, .pRaum = m_Schule.r101,
                                  .apKlassen = {m_Schule.k1b, m_Schule.k1a}};
    EXPECT_EQ(FindGleichenEintrag(liste, gesucht), &liste[2]);

    CStundenEintrag andereStunde = gesucht;
    andereStunde.nStunde = 3;
    EXPECT_EQ(FindGleichenEintrag(liste, andereStunde), nullptr);
    CStundenEintrag weitereKlasse = gesucht;
    weitereKlasse.apKlassen.push_back(m_Schule.k2a);
    EXPECT_EQ(FindGleichenEintrag(liste, weitereKlasse), nullptr);

    CPtrArrayEx<CStundenEintrag> eigene;
    eigene.push_back(nullptr);
    eigene.push_back(std::make_unique<CStundenEintrag>(liste[2]));
    EXPECT_EQ(FindGleichenEintrag(eigene, gesucht), eigene[1].get());
}

}  // namespace
