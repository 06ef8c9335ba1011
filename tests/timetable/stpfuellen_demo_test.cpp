// Filling every class, teacher and room timetable of the demo school in the
// two single-timetable layouts: each cell holds only placements of its own
// slot, and the placed hours counted by the fill are the element's
// distinct placed slots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/stpel.h"
#include "model/untstd.h"
#include "support/datenschule.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace {

TEST(StpFuellenDemo, EveryTimetableHoldsItsPlacedHours)
{
    const std::filesystem::path kopie = testenv::FreshDir("stpfuellen_demo") / "demo.kvn";
    std::filesystem::copy_file(testenv::DemoDatei(), kopie);
    datenschule::Leeren();
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        int zeitplaene = 0;
        int stunden = 0;
        for (const char art : {'K', 'L', 'R'}) {
            for (const int code : {1, 10}) {
                CStp stp(art, code);
                CStpLayout layout(stp);
                layout.Build(stp);
                for (const auto& element : TheDaten().GetListe(art)->Elemente()) {
                    auto* stpEl = dynamic_cast<CStpEl*>(element.get());
                    if (stpEl == nullptr || stpEl->IsGeloescht()) continue;
                    const std::string name = std::string(1, art) + " " + stpEl->m_strName + " " + std::to_string(code);
                    layout.m_pElement = stpEl;
                    layout.m_pLetztesElement = nullptr;
                    layout.Fill();
                    for (int r = 1; r <= layout.m_nZeilen; ++r) {
                        for (int c = 1; c <= layout.m_nSpalten; ++c) {
                            const CStpZelle* zelle = layout.GetCell(r, c);
                            if (zelle == nullptr) continue;
                            for (const CUntStd* std : zelle->m_apStd) EXPECT_EQ(std->m_nStunde, zelle->m_nStunde) << name;
                        }
                    }
                    CBelegteStunden belegt;
                    stpEl->ZaehleBelegteStunden(belegt);
                    EXPECT_EQ(layout.m_AktEintrag.nGesetzt, belegt.m_nGanze) << name;
                    ++zeitplaene;
                    stunden += layout.m_AktEintrag.nGesetzt;
                }
            }
        }
        EXPECT_GT(zeitplaene, 0);
        EXPECT_GT(stunden, 0);
        doc.OnCloseDocument();
    }
    datenschule::Leeren();
    testenv::Meldungen().Clear();
}

}  // namespace
