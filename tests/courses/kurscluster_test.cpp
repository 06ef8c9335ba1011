// The cluster optimisation without its dialog: the clusters of the courses,
// the codes of a search that cannot start, a search with its solutions and
// their score, and the bands taken over from a solution.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courses/kurscluster.h"
#include "courses/kursoptschule.h"
#include "model/daten.h"
#include "model/untfolg.h"

namespace {

class KursClusterTest : public KursOptSchulTest {
protected:
    CUnt& K(int nummer, CFa* fach) { return Kurs(nummer, fach, {m_Schule.k1a}); }
    // A student choosing one course of each subject (its first lesson).
    CStudent& S(const char* name, std::initializer_list<std::pair<CUnt*, CFa*>> wahlen)
    {
        CStudent& s = Student(name, m_Schule.k1a);
        for (const auto& [unt, fach] : wahlen) Waehle(s, {{unt, fach}});
        return s;
    }
    CKursCluster* Cluster(const std::string& stamm)
    {
        for (const auto& c : m_Daten.m_apCluster) {
            if (c->m_strStamm == stamm) return c.get();
        }
        return nullptr;
    }
    void Ticken(std::initializer_list<const char*> staemme)
    {
        for (const auto& c : m_Daten.m_apCluster) c->m_bGewaehlt = false;
        for (const char* s : staemme) Cluster(s)->m_bGewaehlt = true;
    }
    // Parallel A courses (lessons 1, 2) and single B and C courses; each
    // pair of the three clusters is chosen by one student.
    void DreiCluster()
    {
        CFa* a = Fach("A");
        CFa* b = Fach("B");
        CFa* c = Fach("C");
        CUnt& a1 = K(1, a);
        K(2, a);
        CUnt& b1 = K(3, b);
        CUnt& c1 = K(4, c);
        S("S1", {{&a1, a}, {&b1, b}});
        S("S2", {{&a1, a}, {&c1, c}});
        S("S3", {{&b1, b}, {&c1, c}});
        m_Daten.Aufbauen();
        Ticken({"A", "B", "C"});
    }
    CKursClusterDaten m_Daten;
};

TEST_F(KursClusterTest, ClustersJoinCoursesOfOneStemClassAndHoursAndBandsListTheirCourses)
{
    CFa* e1 = Fach("E1");
    CFa* e2 = Fach("E2");
    CFa* m = Fach("M");
    CUnt& u1 = K(1, e1);
    K(2, e2);
    CUnt& u3 = K(3, m);
    CUnt& u4 = Kurs(4, m, {m_Schule.k1b});
    auto& band = TheDaten().m_apUntFolgen.emplace_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
    band->m_strName = "B1";
    band->AddUnt(&u1);
    band->AddUnt(&u3);
    m_Daten.Aufbauen();
    ASSERT_EQ(m_Daten.m_apCluster.size(), 3U);
    EXPECT_EQ(Cluster("E")->m_apKurse.size(), 2U);
    EXPECT_EQ(Cluster("E")->m_strKlasse, m_Schule.k1a->m_strName);
    EXPECT_EQ(m_Daten.m_UntCluster.at(&u3), m_Daten.m_apCluster[1].get());
    EXPECT_EQ(m_Daten.m_UntCluster.at(&u4)->m_strKlasse, m_Schule.k1b->m_strName);
    ASSERT_EQ(m_Daten.m_aBaender.size(), 1U);
    EXPECT_EQ(m_Daten.m_aBaender[0].m_strName, "B1");
    EXPECT_EQ(m_Daten.m_aBaender[0].m_apKurse.size(), 2U);
}

TEST_F(KursClusterTest, APreparationThatCannotPlaceEndsWithItsCode)
{
    CFa* a = Fach("A");
    CFa* b = Fach("B");
    CFa* c = Fach("C");
    CFa* d = Fach("D");
    CUnt& a1 = K(1, a);
    for (int i = 2; i <= 4; ++i) K(i, a);
    CUnt& b1 = K(5, b);
    CUnt& c1 = K(6, c);
    CUnt& d1 = K(7, d);
    S("S1", {{&a1, a}, {&b1, b}});
    S("S2", {{&b1, b}, {&c1, c}});
    S("S3", {{&c1, c}, {&a1, a}});
    S("S4", {{&d1, d}, {&d1, d}});
    // One student with twenty clusters, another with one more.
    std::vector<std::pair<CUnt*, CFa*>> viele;
    for (int i = 0; i < 21; ++i) {
        const std::string name = std::string("Q") + static_cast<char>('A' + i);
        CFa* fach = Fach(name.c_str());
        viele.emplace_back(&K(10 + i, fach), fach);
    }
    CStudent& s5 = Student("S5", m_Schule.k1a);
    for (int i = 0; i < 20; ++i) Waehle(s5, {{viele[static_cast<std::size_t>(i)].first, viele[static_cast<std::size_t>(i)].second}});
    S("S6", {{viele[20].first, viele[20].second}});
    m_Daten.Aufbauen();

    struct Fall {
        std::vector<std::string> ticks;
        int code;
    };
    std::vector<std::string> qs;
    for (int i = 0; i < 21; ++i) qs.push_back(std::string("Q") + static_cast<char>('A' + i));
    const std::vector<Fall> faelle = {
        {{}, CClusterSuche::kKeineLoesung},
        {{"A", "B", "C"}, CClusterSuche::kZuVieleKurse},  // 4 parallel courses, 3 bands
        {{"B", "C"}, CClusterSuche::kZuWenigKurse},       // 3 bands for 2 courses
        {{"D"}, CClusterSuche::kDoppelt},
        {qs, CClusterSuche::kZuVieleBaender},
    };
    for (const Fall& fall : faelle) {
        for (const auto& cl : m_Daten.m_apCluster) cl->m_bGewaehlt = false;
        for (const std::string& t : fall.ticks) Cluster(t)->m_bGewaehlt = true;
        CClusterSuche suche;
        EXPECT_EQ(suche.Suchen(m_Daten), fall.code) << (fall.ticks.empty() ? "" : fall.ticks.front());
    }
    // Twenty bands are still allowed: nineteen clusters of one student.
    qs.erase(qs.begin() + 19);
    for (const auto& cl : m_Daten.m_apCluster) cl->m_bGewaehlt = false;
    for (const std::string& t : qs) Cluster(t)->m_bGewaehlt = true;
    CClusterSuche suche;
    EXPECT_NE(suche.Vorbereiten(m_Daten), CClusterSuche::kZuVieleBaender);
}

TEST_F(KursClusterTest, TheSearchListsPlacementsThatKeepEveryStudentsClustersApart)
{
    DreiCluster();
    CClusterSuche suche;
    int gezeigt = 0;
    suche.m_Neu = [&gezeigt](const CKursClusterLoesung&) { ++gezeigt; };
    ASSERT_EQ(suche.Suchen(m_Daten), 0);
    EXPECT_EQ(suche.Baender(), 3);
    EXPECT_EQ(suche.MaxKurseJeBand(), 2);
    EXPECT_EQ(suche.MaxVolleBaender(), 1);
    ASSERT_FALSE(suche.Beste().empty());
    EXPECT_LE(suche.Beste().size(), CClusterSuche::kMaxBeste);
    EXPECT_EQ(gezeigt, static_cast<int>(suche.Beste().size()));
    const CKursCluster* b = Cluster("B");
    const CKursCluster* c = Cluster("C");
    double vorher = -1;
    for (const CKursClusterLoesung& l : suche.Beste()) {
        EXPECT_GE(l.m_dWert, vorher);
        vorher = l.m_dWert;
        int kurse = 0;
        for (const CKursClusterLoesungsBand& band : l.m_aBaender) {
            kurse += static_cast<int>(band.m_aKurse.size());
            EXPECT_LE(static_cast<int>(band.m_aKurse.size()), 2);
            EXPECT_FALSE(!band.Nummern(b).empty() && !band.Nummern(c).empty());
        }
        EXPECT_EQ(kurse, 4);
    }
}

TEST_F(KursClusterTest, TheStopRequestEndsTheSearchKeepingWhatWasFound)
{
    DreiCluster();
    CClusterSuche suche;
    bool gefunden = false;
    suche.m_Neu = [&gefunden](const CKursClusterLoesung&) { gefunden = true; };
    suche.m_Weiter = [&gefunden] { return !gefunden; };
    EXPECT_EQ(suche.Suchen(m_Daten), 0);
    EXPECT_EQ(suche.Beste().size(), 1U);
}

TEST_F(KursClusterTest, TheScoreWeighsTheBandsByTheirClusters)
{
    DreiCluster();
    CClusterSuche suche;
    ASSERT_EQ(suche.Vorbereiten(m_Daten), 0);
    const CKursCluster* a = Cluster("A");
    CKursClusterLoesung l;
    l.m_aBaender.resize(3);
    l.m_aBaender[0].m_aKurse = {{Cluster("B"), 1}, {a, 2}};
    l.m_aBaender[1].m_aKurse = {{Cluster("C"), 1}};
    l.m_aBaender[2].m_aKurse = {{a, 1}};
    // Bands: v = -0.25 (two clusters), 0 (single course), 1 x sqrt(2) / 4.
    EXPECT_NEAR(suche.Bewerten(l), 0.25, 1e-9);
}

TEST_F(KursClusterTest, TakingOverAddsOneHourBandsWithUniqueNames)
{
    DreiCluster();
    auto& alt = TheDaten().m_apUntFolgen.emplace_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
    alt->m_strName = "C1";
    CKursClusterLoesung l;
    l.m_aBaender.resize(2);
    l.m_aBaender[0].m_aKurse = {{Cluster("B"), 1}, {Cluster("A"), 2}};
    l.m_aBaender[1].m_aKurse = {{Cluster("C"), 1}};
    EXPECT_EQ(KursClusterUebernehmen(l), 2);
    const auto& folgen = TheDaten().m_apUntFolgen;
    ASSERT_EQ(folgen.size(), 3U);
    std::vector<std::string> namen;
    for (const auto& f : folgen) namen.push_back(f->m_strName);
    EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()).size(), 3U);
    EXPECT_EQ(folgen[1]->m_cArt, CUntFolg::kKursband);
    EXPECT_EQ(folgen[1]->m_nGleichzeitig, 1);
    ASSERT_EQ(folgen[1]->m_apUnterrichte.size(), 2U);
    EXPECT_EQ(folgen[1]->m_apUnterrichte[1], Cluster("A")->m_apKurse[1]->m_pUnt);
}

}  // namespace
