// The course optimisation's settings as the dialog shows and stores them,
// and a run through the worker thread with its reports handed to this
// thread.

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "courses/kurslaeufe.h"
#include "courses/kursoptlauf.h"
#include "courses/kursoptlauf_einst.h"
#include "courses/kursoptschule.h"
#include "model/kursplanung.h"

namespace {

TEST(KursOptDialogWerteTest, UnsavedSettingsShowTheDefaultsAndZeroLimitsShowAs999)
{
    CKursPlanung planung;
    planung.SetJahrgang(12);
    const CKursOptDialogWerte neu = CKursOptDialogWerte::Aus(planung);
    EXPECT_EQ(neu.m_nSchritte, 1);
    EXPECT_EQ(neu.m_nGleich, 80);
    EXPECT_EQ(neu.m_nMin, 50);
    EXPECT_EQ(neu.m_nMax, 50);
    EXPECT_EQ(neu.m_nMaxGesamt, 999);
    EXPECT_EQ(neu.m_nMaxBand, 999);
    EXPECT_EQ(neu.m_nJahrgang, 12);

    planung.m_aOptimierung = {2, 1, 9, 3, 4, 5, 0, 7, 1, 1};
    planung.m_aPlanung[0] = 1;
    planung.m_aPlanung[4] = 0;
    planung.m_aPlanung[5] = 99;
    const CKursOptDialogWerte w = CKursOptDialogWerte::Aus(planung);
    EXPECT_EQ(w.m_nArt, 2);
    EXPECT_TRUE(w.m_bKollision);
    EXPECT_EQ(w.m_nGleich, 9);
    EXPECT_EQ(w.m_nWunsch, 3);
    EXPECT_EQ(w.m_nMarke, 4);
    EXPECT_EQ(w.m_nSchritte, 5);
    EXPECT_EQ(w.m_nMaxGesamt, 999);
    EXPECT_EQ(w.m_nMaxBand, 7);
    EXPECT_TRUE(w.m_bFesteErgaenzen);
    EXPECT_TRUE(w.m_bPeriodenRein);
    EXPECT_EQ(w.m_nMin, 0);
    EXPECT_EQ(w.m_nMax, 99);
}

TEST(KursOptDialogWerteTest, OnlyChangedValuesAreStored)
{
    CKursPlanung planung;
    planung.m_aOptimierung = {1, 0, 80, 0, 0, 3, 0, 0, 0, 0};
    planung.m_aPlanung[0] = 1;
    planung.m_aPlanung[4] = 50;
    planung.m_aPlanung[5] = 50;
    const CKursOptDialogWerte vorher = CKursOptDialogWerte::Aus(planung);

    // Unchanged: the shown 999 is not written over the stored 0.
    EXPECT_FALSE(vorher.Speichern(planung, vorher));
    EXPECT_EQ(planung.m_aOptimierung[6], 0);

    CKursOptDialogWerte neu = vorher;
    neu.m_nMaxBand = 6;
    neu.m_nMax = 70;
    neu.m_bBaenderJeJahrgang = true;  // not kept with the document
    neu.m_nJahrgang = 13;             // the run's grade only
    EXPECT_TRUE(neu.Speichern(planung, vorher));
    EXPECT_EQ(planung.m_aOptimierung, (std::array<int, 10>{1, 0, 80, 0, 0, 3, 0, 6, 0, 0}));
    EXPECT_EQ(planung.m_aPlanung[5], 70);
    EXPECT_EQ(planung.GetJahrgang(), 0);

    const CKursOptEinstellungen e = neu.FuerLauf();
    EXPECT_EQ(e.m_nJahrgang, 13);
    EXPECT_TRUE(e.m_bBaenderJeJahrgang);
    EXPECT_EQ(e.m_nMaxBandStunden, 6);
    EXPECT_EQ(e.m_nMax, 70);
}

TEST(KursOptDialogWerteTest, TheFirstSaveWritesTheWholeShownSet)
{
    CKursPlanung planung;
    const CKursOptDialogWerte vorher = CKursOptDialogWerte::Aus(planung);
    CKursOptDialogWerte neu = vorher;
    neu.m_nWunsch = 20;
    EXPECT_TRUE(neu.Speichern(planung, vorher));
    EXPECT_EQ(planung.m_aOptimierung, (std::array<int, 10>{0, 0, 80, 20, 0, 1, 999, 999, 0, 0}));
}

// The interface thread of the tests: the worker's jobs wait in a queue
// until the test runs them.
class Oberflaeche {
public:
    void Uebergeben(std::function<void()> job)
    {
        std::unique_lock sperre(m_Sperre);
        bool fertig = false;
        m_Jobs.emplace_back([&] {
            job();
            std::scoped_lock s(m_Sperre);
            fertig = true;
            m_Bedingung.notify_all();
        });
        m_Bedingung.notify_all();
        m_Bedingung.wait(sperre, [&] { return fertig; });
    }
    // Runs the jobs until the run has ended.
    void Pumpen(const CKursOptLauf& lauf)
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock sperre(m_Sperre);
                m_Bedingung.wait_for(sperre, std::chrono::milliseconds(20), [&] { return !m_Jobs.empty(); });
                if (m_Jobs.empty()) {
                    if (!lauf.Aktiv()) return;
                    continue;
                }
                job = std::move(m_Jobs.front());
                m_Jobs.pop_front();
            }
            job();
        }
    }

private:
    std::mutex m_Sperre;
    std::condition_variable m_Bedingung;
    std::deque<std::function<void()>> m_Jobs;
};

class KursOptLaufTest : public KursOptSchulTest {
protected:
    void Laufen(const std::function<void(const SKursOptMeldung&, CKursOptLauf&)>& beiMeldung = {})
    {
        CKursOptLauf* selbst = nullptr;
        CKursOptLauf lauf(
            TheKursPlanung(),
            [&](const SKursOptMeldung& m) {
                m_Codes.push_back(m.m_nCode);
                m_LaeuftBeiMeldung.push_back(KursLaeufe().kursOptimierung);
                if (m.m_nCode == SKursOptMeldung::kZeile) m_Zeilen.push_back(m.m_strZeile);
                if (beiMeldung) beiMeldung(m, *selbst);
            },
            [&](std::function<void()> job) { m_Oberflaeche.Uebergeben(std::move(job)); },
            [&](int w, std::uint32_t l) { m_Posts.emplace_back(w, l); });
        selbst = &lauf;
        m_Einst.m_nSchritte = 2;
        m_Einst.m_nArt = 1;
        ASSERT_TRUE(lauf.Start(m_Einst));
        // The running flag refuses other work from the start on, a second
        // run included.
        EXPECT_TRUE(KursLaeufe().kursOptimierung);
        CKursOptLauf zweiter(TheKursPlanung(), {}, {}, {});
        EXPECT_FALSE(zweiter.Start(m_Einst));
        m_Oberflaeche.Pumpen(lauf);
        lauf.Warten();
    }
    Oberflaeche m_Oberflaeche;
    std::vector<int> m_Codes;
    std::vector<bool> m_LaeuftBeiMeldung;
    std::vector<std::string> m_Zeilen;
    std::vector<std::pair<int, std::uint32_t>> m_Posts;
};

TEST_F(KursOptLaufTest, ACompletedRunReportsStepsEndsWithCodeThreeAndPostsTheUpdates)
{
    DeutschUndMathe(4);
    Laufen();
    ASSERT_FALSE(m_Codes.empty());
    EXPECT_EQ(m_Codes.front(), SKursOptMeldung::kSchritt);
    EXPECT_EQ(m_Codes.back(), SKursOptMeldung::kEnde);
    EXPECT_EQ(std::count(m_Codes.begin(), m_Codes.end(), SKursOptMeldung::kEnde), 1);
    // Code 3 comes while the engine still exists; it goes right after.
    EXPECT_TRUE(m_LaeuftBeiMeldung.back());
    EXPECT_FALSE(KursLaeufe().kursOptimierung);
    EXPECT_EQ(m_Posts, (std::vector<std::pair<int, std::uint32_t>>{{1, 0}, {0, 0xC0000}}));
}

TEST_F(KursOptLaufTest, CancelEndsTheRunWithoutPosts)
{
    DeutschUndMathe(4);
    Laufen([](const SKursOptMeldung& m, CKursOptLauf& lauf) {
        if (m.m_nCode == SKursOptMeldung::kSchritt && m.m_nWert == 1) lauf.Abbrechen();
    });
    EXPECT_EQ(m_Codes.back(), SKursOptMeldung::kEnde);
    EXPECT_TRUE(m_Posts.empty());
    EXPECT_FALSE(KursLaeufe().kursOptimierung);
}

TEST_F(KursOptLaufTest, ARunWithoutChoicesEndsAfterItsReason)
{
    Laufen();
    EXPECT_EQ(m_Codes, (std::vector<int>{SKursOptMeldung::kZeile, SKursOptMeldung::kEnde}));
    EXPECT_EQ(m_Zeilen, (std::vector<std::string>{"Es gibt keine Kurswahlen für diese Optimierung."}));
    EXPECT_TRUE(m_Posts.empty());
}

}  // namespace
