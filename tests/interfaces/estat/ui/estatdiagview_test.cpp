// The two E-Stat diagnosis windows offscreen: their columns, texts,
// colours and column order, and where a click in the export diagnosis
// leads.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/anzeigefarben.h"
#include "base/happ.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/ui/estatdiagview.h"
#include "model/daten.h"
#include "model/sttafel.h"
#include "support/fixture.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/testenv.h"

namespace {

class EStatDiagViewTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("estatdiagview");
    }
    void TearDown() override
    {
        m_pApp.reset();
        SchulTest::TearDown();
    }

    static std::vector<std::string> Zeile(const CVSFlexGrid& grid, int zeile)
    {
        std::vector<std::string> texte;
        for (int s = 0; s < grid.GetCols(); ++s) texte.push_back(grid.GetTextMatrix(zeile, s));
        return texte;
    }
    static int Farbe(const CVSFlexGrid& grid, grid::Zelle art, int zeile, int spalte)
    {
        return grid.GetCell(art, zeile, spalte, zeile, spalte).AlsInt();
    }

    std::unique_ptr<CHApp> m_pApp;
};

TEST_F(EStatDiagViewTest, CorrectionViewShowsTheMessagesAndColoursErrors)
{
    auto liste = std::make_unique<CDiagItemList>();
    liste->Add(std::make_unique<CEStatKorrekturEintrag>(2, 4999, "SVN_KLASSE", "KL_NAME", m_Schule.k1a, "falsch"));
    liste->Add(std::make_unique<CEStatKorrekturEintrag>(1, 6000, "SVN_LEHRER", "LEH_NAME", nullptr,
                                                        "x [Abbruchfehler] y"));
    liste->Add(std::make_unique<CEStatKorrekturEintrag>(3, 5000, "SVN_LEHRER", "LEH_VORNAME", m_Schule.hugo, "ok"));
    liste->Add(std::make_unique<CEStatKorrekturEintrag>(130, 7000, "SVN_SCHUELER", "S_NAME", nullptr, "s"));
    CEstatDiagView view(std::move(liste));
    EXPECT_EQ(view.Titel(), "E-Stat: Fehler aus dem Korrekturpaket");
    EXPECT_EQ(view.HilfeKontext(), 0x20000 + 4199);
    EXPECT_EQ(view.GetSettingsSection(), "BW-EStat");
    view.OnInitialUpdate();
    const CVSFlexGrid& g = view.Grid();
    ASSERT_EQ(g.GetRows(), 5);
    ASSERT_EQ(g.GetCols(), 7);
    EXPECT_EQ(Zeile(g, 0),
              (std::vector<std::string>{"Nr", "Kategorie", "Fehler", "Tabelle", "Feld", "Element", "Bemerkung"}));
    EXPECT_EQ(Zeile(g, 1), (std::vector<std::string>{"1", "Fehler", "4999", "SVN_KLASSE", "KL_NAME", "1a", "falsch"}));
    EXPECT_EQ(Zeile(g, 3), (std::vector<std::string>{"3", "Hinweis", "5000", "SVN_LEHRER", "LEH_VORNAME", "Hugo", "ok"}));
    const CAnzeigeFarben& farben = AnzeigeFarben();
    EXPECT_EQ(Farbe(g, grid::Zelle::Hintergrund, 1, 6), static_cast<int>(farben.m_nFehler));
    EXPECT_EQ(Farbe(g, grid::Zelle::Hintergrund, 2, 0), static_cast<int>(farben.m_nFehlerSchwer));
    EXPECT_NE(Farbe(g, grid::Zelle::Hintergrund, 3, 0), static_cast<int>(farben.m_nFehler));
    EXPECT_NE(Farbe(g, grid::Zelle::Hintergrund, 4, 0), static_cast<int>(farben.m_nFehler));
    EXPECT_EQ(Farbe(g, grid::Zelle::Vordergrund, 4, 3), static_cast<int>(farben.m_nSchuelerText));
    EXPECT_NE(Farbe(g, grid::Zelle::Vordergrund, 1, 3), static_cast<int>(farben.m_nSchuelerText));
}

TEST_F(EStatDiagViewTest, ColumnOrderComesFromTheViewsOwnSection)
{
    // Characters outside "0" to "C" keep the default; a short text moves
    // only the leading columns.
    const std::pair<const char*, std::vector<std::string>> faelle[] = {
        {"10", {"Kategorie", "Nr", "Fehler", "Unt.", "Element", "Element"}},
        {"x", {"Nr", "Kategorie", "Fehler", "Unt.", "Element", "Element"}},
    };
    for (const auto& [ordnung, kopf] : faelle) {
        m_pApp->WriteSettingString("BW-EStat-Exp", "DiagColOrder", ordnung, 3);
        CEstatDiagViewExp view(std::make_unique<CDiagItemList>());
        view.OnInitialUpdate();
        EXPECT_EQ(Zeile(view.Grid(), 0), kopf) << ordnung;
    }
}

TEST_F(EStatDiagViewTest, ExportViewShowsCatalogueTextsAndHidesTheLessonColumn)
{
    auto liste = std::make_unique<CDiagItemList>();
    liste->Add(std::make_unique<CEStatExportEintrag>(1, 2, nullptr, m_Schule.k1a));
    liste->Add(std::make_unique<CEStatExportEintrag>(2, 31, nullptr, nullptr, m_Schule.de, "eigener Text"));
    liste->Add(std::make_unique<CEStatExportEintrag>(3, 51, nullptr, m_Schule.k2a, nullptr, "Schüler fehlt"));
    CEstatDiagViewExp view(std::move(liste));
    EXPECT_EQ(view.Titel(), "E-Stat Diagnose für Export");
    EXPECT_EQ(view.GetSettingsSection(), "BW-EStat-Exp");
    view.OnInitialUpdate();
    const CVSFlexGrid& g = view.Grid();
    ASSERT_EQ(g.GetCols(), 6);
    EXPECT_TRUE(g.GetColHidden(3));
    EXPECT_EQ(Zeile(g, 1),
              (std::vector<std::string>{"1", "Stammdaten", "Bei der Klasse fehlt der Bildungsgang.", "", "1a", ""}));
    EXPECT_EQ(Zeile(g, 2), (std::vector<std::string>{"2", "Unterricht", "eigener Text", "", "", "DE"}));
    const CAnzeigeFarben& farben = AnzeigeFarben();
    EXPECT_EQ(Farbe(g, grid::Zelle::Hintergrund, 1, 2), static_cast<int>(farben.m_nFehler));
    EXPECT_NE(Farbe(g, grid::Zelle::Hintergrund, 2, 2), static_cast<int>(farben.m_nFehler));  // a warning
    EXPECT_EQ(Farbe(g, grid::Zelle::Vordergrund, 3, 4), static_cast<int>(farben.m_nSchuelerText));
}

TEST_F(EStatDiagViewTest, ClickMakesTheElementAndTheFurtherObjectCurrent)
{
    CStTafel& tafel = *m_Schule.ahs;
    tafel.m_aFaecher.emplace_back();
    tafel.m_aFaecher.back().m_strFach = "MA";
    CSttFach* zeile = &tafel.m_aFaecher.back();
    auto liste = std::make_unique<CDiagItemList>();
    liste->Add(std::make_unique<CEStatExportEintrag>(2, 36, nullptr, m_Schule.k1a, *zeile, "x"));
    liste->Add(std::make_unique<CEStatExportEintrag>(1, 22, nullptr, m_Schule.k1b, m_Schule.k2a));
    liste->Add(std::make_unique<CEStatExportEintrag>(1, 7, nullptr, m_Schule.k1b, m_Schule.hugo));
    CEstatDiagViewExp view(std::move(liste));
    view.OnInitialUpdate();
    CVSFlexGrid& g = view.Grid();
    CDaten& daten = TheDaten();

    g.SetRow(1);
    EXPECT_TRUE(view.ZeileWaehlen());
    EXPECT_EQ(daten.GetAktElement('K'), m_Schule.k1a);
    EXPECT_EQ(daten.GetAktElement('S'), &tafel);
    g.SetRow(2);
    EXPECT_TRUE(view.ZeileWaehlen());
    EXPECT_EQ(daten.GetAktElement('K'), m_Schule.k1b);  // check 22: the class alias is not made current
    g.SetRow(3);
    EXPECT_TRUE(view.ZeileWaehlen());
    EXPECT_EQ(daten.GetAktElement('L'), m_Schule.hugo);
    // A row whose number cell is empty changes nothing.
    g.SetTextMatrix(1, 0, "");
    g.SetRow(1);
    EXPECT_FALSE(view.ZeileWaehlen());
    EXPECT_EQ(daten.GetAktElement('K'), m_Schule.k1b);
}

}  // namespace
