// The range editing of the school-year calendar views: interruptions put in
// and cut out, the period shortened and widened, normalising at load,
// inverting, copy and paste and the focus days.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/datum.h"
#include "base/winstil.h"
#include "calendar/kalenderbereiche.h"
#include "model/element0.h"
#include "support/testenv.h"

namespace {

// Day numbers relative to the view's first day.
constexpr int kV1 = 45000;
constexpr int kV2 = kV1 + 364;

CDatum D(int tag) { return CDatum::FromTag(tag); }

using Paare = std::vector<std::pair<int, int>>;

Paare Liste(const CSchuljKalenderBereiche& k)
{
    Paare paare;
    for (const CKalBereich& b : k.Bereiche()) paare.emplace_back(b.m_Von.GetTag() - kV1, b.m_Bis.GetTag() - kV1);
    return paare;
}

class KalenderBereicheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::Meldungen().Clear();
        m_Kal.SetBereich(D(kV1), D(kV2));
    }
    void TearDown() override
    {
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
    }

    // Period [von, bis] and ranges, all relative to kV1.
    void Lade(int von, int bis, const Paare& bereiche)
    {
        std::vector<CKalBereich> liste;
        for (const auto& [a, b] : bereiche) liste.push_back(CKalBereich{D(kV1 + a), D(kV1 + b)});
        m_Kal.Laden(D(kV1 + von), D(kV1 + bis), std::move(liste));
    }
    [[nodiscard]] std::pair<int, int> Periode() const
    {
        return {m_Kal.m_Von.GetTag() - kV1, m_Kal.m_Bis.GetTag() - kV1};
    }
    static std::vector<std::string> Texte()
    {
        std::vector<std::string> texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        return texte;
    }

    CSchuljKalenderBereiche m_Kal;
};

TEST_F(KalenderBereicheTest, EinfuegenWidensMergesOrCutsOut)
{
    struct Fall {
        Paare vorher;
        int von;
        int bis;
        Paare nachher;
    };
    const std::vector<Fall> faelle = {
        {{{5, 9}}, 10, 12, {{5, 12}}},                    // touching after: widened
        {{{13, 20}}, 10, 12, {{10, 20}}},                 // touching before: widened
        {{{5, 9}, {13, 20}}, 10, 12, {{5, 20}}},          // between two: merged
        {{{5, 9}, {11, 11}, {13, 20}}, 10, 12, {{5, 20}}},  // one inside given way
        {{{5, 9}}, 30, 31, {{5, 9}, {30, 31}}},           // apart: sorted in
        {{{30, 31}}, 5, 9, {{5, 9}, {30, 31}}},
        {{{5, 12}}, 8, 9, {{5, 7}, {10, 12}}},            // inside one: cut out
        {{{5, 12}}, 5, 7, {{8, 12}}},
        {{{5, 12}}, 12, 12, {{5, 11}}},
    };
    for (const Fall& f : faelle) {
        Lade(0, 100, f.vorher);
        m_Kal.UnterbrechungEinfuegen(D(kV1 + f.von), D(kV1 + f.bis));
        EXPECT_EQ(Liste(m_Kal), f.nachher) << f.von << ".." << f.bis;
    }
}

TEST_F(KalenderBereicheTest, EinfuegenKeepsLinkOfRemovedRange)
{
    CElement0 ferien;
    ferien.m_strName = "Herbst";
    m_Kal.Laden(D(kV1), D(kV2), {CKalBereich{D(kV1 + 20), D(kV1 + 22), &ferien}});
    m_Kal.UnterbrechungEinfuegen(D(kV1 + 18), D(kV1 + 25));
    ASSERT_EQ(Liste(m_Kal), (Paare{{18, 25}}));
    EXPECT_EQ(m_Kal.Bereiche()[0].m_pElement, &ferien);
    EXPECT_EQ(m_Kal.BereichMitElement(&ferien), 0);
    EXPECT_EQ(m_Kal.BereichMitTag(D(kV1 + 25)), 0);
    EXPECT_EQ(m_Kal.BereichMitTag(D(kV1 + 26)), -1);
}

TEST_F(KalenderBereicheTest, FokusModusCutsNeighboursAndKeepsIndexes)
{
    m_Kal.m_bFokusModus = true;
    m_Kal.m_nFokusIndex = 1;
    Lade(0, 100, {{5, 12}});
    m_Kal.m_nFokusIndex = 2;
    m_Kal.UnterbrechungEinfuegen(D(kV1 + 8), D(kV1 + 9));
    EXPECT_EQ(Liste(m_Kal), (Paare{{5, 7}, {8, 9}, {10, 12}}));
    EXPECT_EQ(m_Kal.Bereiche()[1].m_nWert, 2);
    EXPECT_EQ(m_Kal.Bereiche()[2].m_nWert, 0);
}

TEST_F(KalenderBereicheTest, KuerzenSplitsAndCutsBothSides)
{
    Lade(0, 100, {{5, 12}, {20, 30}, {40, 45}});
    m_Kal.UnterbrechungKuerzen(D(kV1 + 10), D(kV1 + 25));
    EXPECT_EQ(Liste(m_Kal), (Paare{{5, 9}, {26, 30}, {40, 45}}));
    m_Kal.UnterbrechungKuerzen(D(kV1 + 39), D(kV1 + 46));
    EXPECT_EQ(Liste(m_Kal), (Paare{{5, 9}, {26, 30}}));
}

TEST_F(KalenderBereicheTest, PeriodeVerkuerzenDropsRangesOutside)
{
    Lade(0, 100, {{3, 6}, {10, 20}, {80, 90}});
    m_Kal.PeriodeVerkuerzen(D(kV1), D(kV1 + 11));
    EXPECT_EQ(Periode(), std::make_pair(12, 100));
    EXPECT_EQ(Liste(m_Kal), (Paare{{80, 90}}));  // [10, 20] started before day 12

    m_Kal.PeriodeVerkuerzen(D(kV1 + 85), D(kV1 + 100));
    EXPECT_EQ(Periode(), std::make_pair(12, 84));
    EXPECT_TRUE(Liste(m_Kal).empty());

    m_Kal.PeriodeVerkuerzen(D(kV1 + 12), D(kV1 + 12));  // only the first day
    EXPECT_EQ(Periode(), std::make_pair(13, 84));

    m_Kal.PeriodeVerkuerzen(D(kV1 + 13), D(kV1 + 84));  // all of it: kept
    EXPECT_EQ(Periode(), std::make_pair(13, 84));
}

TEST_F(KalenderBereicheTest, TageHinzufuegenWidensThePeriod)
{
    Lade(50, 100, {{60, 70}});
    m_Kal.TageHinzufuegen(D(kV1 + 65), D(kV1 + 66));  // inside: cut out
    EXPECT_EQ(Liste(m_Kal), (Paare{{60, 64}, {67, 70}}));

    m_Kal.TageHinzufuegen(D(kV1 + 10), D(kV1 + 20));  // before, with a gap
    EXPECT_EQ(Periode(), std::make_pair(10, 100));
    EXPECT_EQ(Liste(m_Kal), (Paare{{21, 49}, {60, 64}, {67, 70}}));

    m_Kal.TageHinzufuegen(D(kV1 + 110), D(kV1 + 120));  // after, with a gap
    EXPECT_EQ(Periode(), std::make_pair(10, 120));
    EXPECT_EQ(Liste(m_Kal), (Paare{{21, 49}, {60, 64}, {67, 70}, {101, 109}}));

    m_Kal.TageHinzufuegen(D(kV1 + 5), D(kV1 + 30));  // overlapping the start
    EXPECT_EQ(Periode(), std::make_pair(5, 120));
    EXPECT_EQ(Liste(m_Kal), (Paare{{31, 49}, {60, 64}, {67, 70}, {101, 109}}));
}

TEST_F(KalenderBereicheTest, LadenSortsMergesAndRemovesRangesAtTheEdge)
{
    Lade(0, 100, {{40, 50}, {10, 20}, {21, 25}, {45, 60}, {0, 3}});
    EXPECT_EQ(Liste(m_Kal), (Paare{{10, 25}, {40, 60}}));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(Texte()[0].find("Der Endpunkt der Unterbrechung liegt nicht in der Unterrichtsgruppe."),
              std::string::npos);

    testenv::Meldungen().Clear();
    m_Kal.m_bElementModus = true;  // absences may touch the period's ends
    Lade(0, 100, {{0, 3}, {98, 100}, {99, 101}});
    EXPECT_EQ(Liste(m_Kal), (Paare{{0, 3}}));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(KalenderBereicheTest, FerienAmRandNameTheHoliday)
{
    CElement0 ferien;
    ferien.m_strName = "Sommer";
    m_Kal.m_bFerienModus = true;
    m_Kal.Laden(D(kV1), D(kV1 + 100), {CKalBereich{D(kV1 + 90), D(kV1 + 100), &ferien}});
    EXPECT_TRUE(Liste(m_Kal).empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(Texte()[0].find("Ferien dürfen nicht am ersten Schultag beginnen"), std::string::npos);
    EXPECT_NE(Texte()[0].find("Kurzname: Sommer"), std::string::npos);
}

TEST_F(KalenderBereicheTest, InvertierenSwapsActiveDays)
{
    struct Fall {
        int von;
        int bis;
        Paare vorher;
        int neuVon;
        int neuBis;
        Paare nachher;
    };
    const std::vector<Fall> faelle = {
        {0, 364, {{10, 12}}, 10, 12, {}},
        {5, 364, {}, 0, 4, {}},
        {0, 300, {}, 301, 364, {}},
        {10, 300, {{20, 29}, {50, 59}}, 0, 364, {{10, 19}, {30, 49}, {60, 300}}},
        {0, 300, {{20, 29}, {50, 59}}, 20, 364, {{30, 49}, {60, 300}}},
    };
    for (const Fall& f : faelle) {
        Lade(f.von, f.bis, f.vorher);
        EXPECT_TRUE(m_Kal.Invertieren());
        EXPECT_EQ(Periode(), std::make_pair(f.neuVon, f.neuBis)) << f.von << ".." << f.bis;
        EXPECT_EQ(Liste(m_Kal), f.nachher) << f.von << ".." << f.bis;
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    Lade(0, 364, {});
    EXPECT_FALSE(m_Kal.Invertieren());
    EXPECT_EQ(Periode(), std::make_pair(0, 364));
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_EQ(Texte()[0], "Das Invertieren des ganzen Schuljahres ist nicht möglich.");
}

TEST_F(KalenderBereicheTest, KopierenUndEinfuegen)
{
    Lade(0, 100, {{5, 9}});
    EXPECT_FALSE(m_Kal.Einfuegen());
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_EQ(Texte()[0], "Es wurde keine Unterrichtsgruppe mit Strg-C markiert.");
    EXPECT_EQ(Liste(m_Kal), (Paare{{5, 9}}));

    m_Kal.Kopieren();
    Lade(20, 200, {{30, 40}});
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDNO;
    EXPECT_FALSE(m_Kal.Einfuegen());
    EXPECT_EQ(Texte(), std::vector<std::string>{"Wollen Sie die Unterbrechungen überschreiben?"});
    EXPECT_EQ(Periode(), std::make_pair(20, 200));

    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(m_Kal.Einfuegen());
    EXPECT_EQ(Periode(), std::make_pair(0, 100));
    EXPECT_EQ(Liste(m_Kal), (Paare{{5, 9}}));

    Lade(20, 200, {});  // nothing to overwrite: no question
    testenv::Meldungen().Clear();
    EXPECT_TRUE(m_Kal.Einfuegen());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KalenderBereicheTest, FokusTageUndWochen)
{
    // A view range longer than a year: the per-day indexes follow it.
    m_Kal.SetBereich(D(kV1), D(kV1 + 399));
    m_Kal.m_nFokusIndex = 3;
    const CDatum mitte = D(kV1 + 200);
    m_Kal.FokusWochenSetzen(mitte, mitte, false);
    const int wochenanfang = mitte.GetTag() - mitte.GetWochentag() + 1;
    EXPECT_EQ(m_Kal.FokusIndex(D(wochenanfang - 1)), -1);
    EXPECT_EQ(m_Kal.FokusIndex(D(wochenanfang)), 3);
    EXPECT_EQ(m_Kal.FokusIndex(D(wochenanfang + 6)), 3);
    EXPECT_EQ(m_Kal.FokusIndex(D(wochenanfang + 7)), -1);

    m_Kal.FokusWochenSetzen(D(kV1 + 395), D(kV1 + 399), false);  // clamped to the view's end
    EXPECT_EQ(m_Kal.FokusIndex(D(kV1 + 399)), 3);
    EXPECT_EQ(m_Kal.FokusIndex(D(kV1 + 400)), -1);

    m_Kal.FokusTageSetzen(D(wochenanfang + 5), D(wochenanfang + 9), 4, false);  // only free days
    EXPECT_EQ(m_Kal.FokusIndex(D(wochenanfang + 6)), 3);
    EXPECT_EQ(m_Kal.FokusIndex(D(wochenanfang + 7)), 4);
    m_Kal.FokusTageSetzen(D(wochenanfang), D(wochenanfang + 9), 3, true);  // index 3 freed only
    EXPECT_EQ(m_Kal.FokusIndex(D(wochenanfang + 6)), -1);
    EXPECT_EQ(m_Kal.FokusIndex(D(wochenanfang + 8)), 4);

    std::vector<CKalBereich> laeufe;
    m_Kal.BereicheAusFokusTagen(laeufe);
    ASSERT_FALSE(laeufe.empty());
    EXPECT_EQ(laeufe.front().m_Von.GetTag(), kV1);
    EXPECT_EQ(laeufe.back().m_Bis.GetTag(), kV1 + 399);
    EXPECT_EQ(laeufe.back().m_nWert, 3);
    int tage = 0;
    for (std::size_t i = 0; i < laeufe.size(); ++i) {
        tage += laeufe[i].m_Bis.GetTag() - laeufe[i].m_Von.GetTag() + 1;
        if (i > 0) {
            EXPECT_NE(laeufe[i].m_nWert, laeufe[i - 1].m_nWert);
        }
    }
    EXPECT_EQ(tage, 400);
}

}  // namespace
