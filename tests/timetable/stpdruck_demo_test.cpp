// Every standard timetable format of the demo school printed for every
// element of its kind, page by page on a recording painter, and written as
// HTML pages.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/daten.h"
#include "model/elementptrliste.h"
#include "model/elliste.h"
#include "model/stpel.h"
#include "report/bericht.h"
#include "support/htmldienste.h"
#include "support/stpdemoschule.h"
#include "support/testenv.h"
#include "support/testflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpdis.h"
#include "timetable/stpdruckgeraet.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"

namespace {

TEST(StpDruckDemo, EveryFormatPrintsAndWritesHtmlForEveryElement)
{
    // Loading outside a batch run brings the standard formats.
    CStpDemoSchule demo("stpdruck_demo");
    ASSERT_TRUE(demo.Geladen());
    int formate = 0;
    for (CStp* stp : GetStpListe()) {
        if (stp->m_nFormat > 30) continue;  // the list formats print through their reports
        CElListe* liste = TheDaten().GetListe(stp->m_cArt);
        if (liste == nullptr || liste->GetSize() == 0) continue;
        // Subjects are no timetable elements of the layout yet.
        if (dynamic_cast<CStpEl*>(liste->GetAt(0)) == nullptr) continue;
        ++formate;
        const std::string wo = stp->m_strName;
        CStpLayout layout(*stp);
        layout.Build(*stp);
        if (layout.m_pElement == nullptr) layout.m_pElement = dynamic_cast<CStpEl*>(liste->GetAt(0));
        layout.Fill();
        CStpDis dis(*stp, layout);
        bool html = false;
        dis.m_fnDruckWahl = [liste, &html](CElementPtrListe& auswahl, CStpDis::CDruckWahl& wahl) {
            auswahl.m_apElemente.clear();
            for (const auto& element : liste->Elemente()) auswahl.m_apElemente.push_back(element.get());
            wahl.bHtml = html;
            return true;
        };

        ASSERT_TRUE(dis.PreparePrintJob()) << wo;
        std::unique_ptr<CBericht> bericht = dis.BerichtAbgeben();
        CTestFlaeche flaeche;
        const CGeraetMasse masse{210, 297, 827, 1169, 0};
        CStpDruckGeraet geraet(dis, flaeche, masse);
        geraet.Beginnen(*bericht);
        const int seiten = geraet.SeitenZahl(*bericht);
        EXPECT_GE(seiten, 1) << wo;
        for (int seite = 1; seite <= seiten; ++seite) geraet.Seite(*bericht, seite);
        geraet.Beenden(*bericht);
        dis.EndPrintJob();
        EXPECT_FALSE(flaeche.texte.empty()) << wo;

        HtmlTestDienste dienste;
        dienste.speicher = true;
        html = true;
        EXPECT_FALSE(dis.PreparePrintJob()) << wo;
        const int code = stp->GetLayoutCode();
        const std::size_t erwartet = code == 1 || code == 10 || code == 11 ? static_cast<std::size_t>(liste->GetSize()) : 1U;
        EXPECT_EQ(dienste.seiten.size(), erwartet) << wo;
        for (const auto& [datei, inhalt] : dienste.seiten) {
            EXPECT_NE(inhalt.find("</TABLE>"), std::string::npos) << wo << " " << datei;
        }
    }
    EXPECT_GT(formate, 40);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace
