// Every timetable of the demo school laid out in every standard form, over
// the date ranges the formats ask for.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "support/datenschule.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace {

struct DemoBereich {
    const char* name;
    int von = 0;
    int bis = 0;
    int einTag = 0;
};

// The cells of a built layout stand for their positions: each existing
// cell's slot maps back to it and its element is the shown one.
void PruefeZellen(CStpLayout& layout, const std::string& wo)
{
    ASSERT_EQ(layout.Zellen().size(), static_cast<std::size_t>(layout.m_nZeilen * layout.m_nSpalten)) << wo;
    const int stunden = TheZeitraster().GetStunden();
    int vorhanden = 0;
    for (int r = 1; r <= layout.m_nZeilen; ++r) {
        for (int c = 1; c <= layout.m_nSpalten; ++c) {
            CStpZelle* zelle = layout.GetCell(r, c);
            if (zelle == nullptr) continue;
            ++vorhanden;
            ASSERT_GE(zelle->m_nStunde, 1) << wo << " " << r << "/" << c;
            ASSERT_LE(zelle->m_nStunde, stunden) << wo;
            const int code = layout.GetLayoutCode();
            if (code == 1 || code == 10) {
                int zeile = 0;
                int spalte = 0;
                ASSERT_TRUE(layout.SlotToCell(zelle->m_nStunde, zeile, spalte)) << wo;
                EXPECT_EQ(zeile, r) << wo;
                EXPECT_EQ(spalte, c) << wo;
                EXPECT_EQ(zelle->m_pElement, layout.m_pElement) << wo;
            }
            if ((layout.m_nFlags & CStpLayout::kWochenModus) != 0 || code == 11) {
                EXPECT_FALSE(zelle->m_Datum.IsEmpty()) << wo;
            }
        }
    }
    EXPECT_GT(vorhanden, 0) << wo;
}

TEST(StpLayoutDemo, EveryTimetableInEveryStandardForm)
{
    const std::filesystem::path kopie = testenv::FreshDir("stplayout_demo") / "demo.kvn";
    std::filesystem::copy_file(testenv::DemoDatei(), kopie);
    datenschule::Leeren();
    {
        CHDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(kopie));
        testenv::Meldungen().Clear();
        CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
        const int erster = schuljahr.GetBeginn().GetTag();
        const int letzter = schuljahr.GetEnde().GetTag();
        const int woche1 = schuljahr.m_ErsteWoche.GetTag();
        const std::vector<DemoBereich> bereiche = {
            {"school year", erster, letzter},
            {"third week", woche1 + 14, woche1 + 20},
            {"one day", woche1 + 16, woche1 + 16, 1},
            {"no dates", 0, 0},
        };
        int gebaut = 0;
        for (const int form : {1, 10, 11, 20, 30, 91, 92, 94}) {
            for (const char art : {'K', 'L', 'R', 'F', 'T'}) {
                CElListe* liste = TheDaten().GetListe(art);
                if (liste == nullptr || liste->GetSize() == 0) continue;
                // Subjects have standard formats of forms 10 and 11 only.
                if (art == 'F' && form != 10 && form != 11) continue;
                for (const DemoBereich& bereich : bereiche) {
                    CStp stp(art, form);
                    // The standard formats keep their element fixed by kind.
                    stp.m_nFixierung = 1;
                    const bool uebersicht = form == 20 || form == 30;
                    // A single timetable follows the current element.
                    std::vector<CElement*> elemente{nullptr};
                    if (!uebersicht) {
                        elemente.clear();
                        for (const auto& element : liste->Elemente()) elemente.push_back(element.get());
                    }
                    for (CElement* element : elemente) {
                        const std::string name = element != nullptr ? element->m_strName : std::string();
                        if (element != nullptr) TheDaten().SetAktElement(element);
                        const std::string wo = std::string(1, art) + std::to_string(form) + " " + bereich.name + " " + name;
                        stp.m_nVonTag = bereich.von;
                        stp.m_nBisTag = bereich.bis;
                        stp.m_nOption2 = bereich.einTag;
                        CStpLayout layout(stp);
                        layout.Build(stp);
                        ++gebaut;
                        EXPECT_GE(layout.m_nVonTag, woche1) << wo;
                        EXPECT_LE(layout.m_nVonTag, layout.m_nBisTag) << wo;
                        EXPECT_LE(layout.m_nBisTag, letzter) << wo;
                        if (!uebersicht && art != 'F') {
                            ASSERT_NE(layout.m_pElement, nullptr) << wo;
                            EXPECT_EQ(layout.m_pElement->m_strName, name) << wo;
                        }
                        if (uebersicht && art != 'F') {
                            EXPECT_EQ(static_cast<int>(layout.Eintraege().size()), liste->GetSize()) << wo;
                        }
                        if (uebersicht && bereich.einTag != 0) {
                            EXPECT_EQ(layout.m_nVonTag, layout.m_nBisTag) << wo;
                        }
                        PruefeZellen(layout, wo);
                    }
                }
            }
        }
        EXPECT_GT(gebaut, 1000);
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        TheDaten().ClearAktElemente();
        doc.OnCloseDocument();
    }
    datenschule::Leeren();
    testenv::Meldungen().Clear();
}

}  // namespace
