// The window of fixed lessons as the main frame opens it: 30179 opens the
// input mode, a teacher typed into the empty last row makes a fixed lesson
// of the calendar's day, and 30279 turns the same window into the display
// mode with the share label and the columns of the fixings.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QTimer>

#include "app/ui/mainframe.h"
#include "input/ui/unteingaberahmen.h"
#include "base/datum.h"
#include "calendar/kalendertag.h"
#include "input/fenster_unteingabe.h"
#include "document/hdoc.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "input/ui/unteingabegrid.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/ui/gittertippen.h"
#include "support/vorlagen_testapp.h"

namespace {

using UK = CUnteingabeKern;

class UnteingabeRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        m_Schule = fixture::BaueSchule();
        testenv::SetSchuljahr(20260907, 20270716);
        CDatum montag;
        montag.ParseInput("14.9.2026", 1);
        SetKalenderTag(montag);
        testenv::Meldungen().Clear();
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        TheUnteingabeFenster().m_bAnzeige = 0;
        SetKalenderTag(CDatum());
        testenv::SetSchuljahr(0, 0);
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }
    [[nodiscard]] CChildFrameUnteingabe* Offen() const
    {
        CChildFrameUnteingabe* gefunden = nullptr;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) {
            if (auto* ue = qobject_cast<CChildFrameUnteingabe*>(rahmen)) gefunden = ue;
        }
        return gefunden;
    }
    static int Spalte(const CUnteingabeGrid& grid, int feld) { return grid.m_aSpalte[static_cast<std::size_t>(feld)]; }
    static void Tippen(CVSFlexGridEx& g, int zeile, int spalte, const char* text)
    {
        ASSERT_TRUE(gittertippen::Tippen(g, zeile, spalte, text));
    }

    CVorlagenTestUmfeld m_Umfeld{"unteingaberahmen_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
};

TEST_F(UnteingabeRahmenTest, InputModeMakesAFixedLessonAndTheDisplayCommandTurnsTheSameWindow)
{
    ASSERT_TRUE(m_Frame.OnBefehl(30179));
    QApplication::processEvents();
    CChildFrameUnteingabe* rahmen = Offen();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetGrid(), nullptr);
    EXPECT_EQ(rahmen->windowTitle(), "Fixierter Unterricht");
    CUnteingabeGrid& grid = *rahmen->GetGrid();
    CVSFlexGridEx& g = grid.GetGrid();
    EXPECT_FALSE(g.GetColHidden(Spalte(grid, UK::kDatum)));
    EXPECT_TRUE(g.GetColHidden(Spalte(grid, UK::kKlasseFix)));
    EXPECT_FALSE(grid.AnteilLabel()->isVisible());

    // A teacher typed into the empty last row: a fixed one-day lesson (the
    // school has no placeholder teacher "?": the typed one is its first).
    const std::size_t vorher = TheUntListe().Unterrichte().size();
    Tippen(g, g.GetRows() - 1, Spalte(grid, UK::kLehrer), "Hugo");
    ASSERT_EQ(TheUntListe().Unterrichte().size(), vorher + 1);
    const CUnt& neu = *TheUntListe().Unterrichte().back();
    EXPECT_NE(neu.m_nFlags & CUnt::kFixiert, 0U);
    EXPECT_FALSE(neu.IsGeloescht());
    EXPECT_EQ(neu.GetErstesElement('L'), m_Schule.hugo);
    EXPECT_EQ(g.GetTextMatrix(1, Spalte(grid, UK::kLehrer)), "Hugo");
    EXPECT_EQ(g.GetTextMatrix(1, Spalte(grid, UK::kTag)).substr(0, 2), "Mo");

    // 30279 turns the open window into the display mode.
    ASSERT_TRUE(m_Frame.OnBefehl(30279));
    QApplication::processEvents();
    EXPECT_EQ(Offen(), rahmen);
    EXPECT_TRUE(g.GetColHidden(Spalte(grid, UK::kDatum)));
    EXPECT_FALSE(g.GetColHidden(Spalte(grid, UK::kUntFix)));
    EXPECT_TRUE(grid.AnteilLabel()->isVisible());
    EXPECT_TRUE(grid.AnteilLabel()->text().endsWith("% des Unterrichts ist fixiert"));

    if (const char* ordner = std::getenv("HORIX_BILDER")) {
        rahmen->grab().save(QString::fromUtf8(ordner) + "/unteingabe_anzeige.png");
    }
}

TEST_F(UnteingabeRahmenTest, PrintingOffersTheWindowsPrintFontAndPageLayout)
{
    ASSERT_TRUE(m_Frame.OnBefehl(30179));
    QApplication::processEvents();
    CChildFrameUnteingabe* rahmen = Offen();
    ASSERT_TRUE(rahmen != nullptr && rahmen->GetGrid() != nullptr);
    bool gesehen = false;
    QTimer::singleShot(0, [&gesehen] {
        if (auto* dialog = qobject_cast<CGridDruckDlg*>(QApplication::activeModalWidget())) {
            gesehen = true;
            EXPECT_EQ(dialog->m_pSchrift, &TheUnteingabeFenster().DruckSchrift());
            EXPECT_EQ(dialog->m_pSeite, &TheUnteingabeFenster().m_Layout);
            dialog->reject();
        }
    });
    rahmen->GetGrid()->FilePrintPreview();
    EXPECT_TRUE(gesehen);
}

}  // namespace
