// The room optimisation on the demo school: every placed hour of a lesson
// with room rows gets a room, and no room holds two lessons at a slot.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "document/hdoc.h"
#include "model/optimiererdienste.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "optimiser/raumoptimierung.h"
#include "optimiser/uzeitpruefer.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace {

// The placed hours with a room, and the hours per room and slot.
struct RaumBelegung {
    int zeilen = 0;  // placed hours times room rows
    int mitRaum = 0;
    int doppelt = 0;
};

RaumBelegung Zaehle()
{
    RaumBelegung ergebnis;
    std::map<std::pair<const CRaum*, int>, int> belegt;
    CUntIter iter(TheUntListe(), CUntIter::kMitRaumZeilen);
    while (const CUnt* unt = iter.Next()) {
        for (int i = 0; i < unt->m_nStunden && static_cast<std::size_t>(i) < unt->m_aStd.size(); ++i) {
            const CUntStd& std = unt->m_aStd[static_cast<std::size_t>(i)];
            if (!std.IstPlatziert()) continue;
            ergebnis.zeilen += static_cast<int>(unt->m_aRaumZeilen.size());
            for (const CRaum* raum : std.m_apRaeume) {
                if (raum == nullptr) continue;
                ++ergebnis.mitRaum;
                if (++belegt[{raum, std.m_nStunde}] == 2) ++ergebnis.doppelt;
            }
        }
    }
    return ergebnis;
}

void RaeumeFreigeben()
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        for (CUntStd& std : unt->m_aStd) {
            if (!std.IstPlatziert()) continue;
            for (CRaum* raum : std::vector<CRaum*>(std.m_apRaeume)) unt->GibRaumFrei(raum, std.m_nStunde);
        }
    }
}

TEST(RaumOptDemo, NoRoomHoldsTwoLessonsAfterTheRun)
{
    const std::filesystem::path kopie = testenv::FreshDir("raumopt_demo") / "demo.kvn";
    std::filesystem::copy_file(testenv::DemoDatei(), kopie);
    datenschule::Leeren();
    IOptimiererDienste* vorher = OptimiererAnmelden();
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        // The demo school's placements come with their rooms; taken out,
        // each gets one again.
        EXPECT_EQ(Zaehle().mitRaum, 215);
        RaeumeFreigeben();
        ASSERT_EQ(Zaehle().mitRaum, 0);
        ASSERT_TRUE(TheRaumOptimierung().Run());
        const RaumBelegung danach = Zaehle();
        EXPECT_EQ(danach.zeilen, 215);
        EXPECT_EQ(danach.mitRaum, danach.zeilen);
        EXPECT_EQ(danach.doppelt, 0);
        TheRaumOptimierung().Vergessen();
    }
    SetOptimiererDienste(vorher);
    datenschule::Leeren();
    testenv::Meldungen().Clear();
}

}  // namespace
