// The window-groups window: its list, numbering, deleting, applying with
// and without the keep-open switch, and saving under a new name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/ui/fenstergruppendlg.h"
#include "app/ui/vorlagendialog.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/meldung.h"
#include "calendar/kalender.h"
#include "document/bildschirmsatz.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"

namespace {

class FenGruFensterTest : public ::testing::Test {
protected:
    FenGruFensterTest()
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        FensterGruppenFensterAnmelden();
        CFenGruDlg::SetOffenLassen(false);
        TheFensterFenGru().Reset();
        m_Bereich.resize(800, 600);
        m_Bereich.show();
    }
    ~FenGruFensterTest() override
    {
        CFenGruDlg::SetNamensDialog({});
        for (QMdiSubWindow* rahmen : m_Bereich.subWindowList()) delete rahmen;
        TheFensterFenGru().Reset();
        m_Umfeld.manager->CloseAllDocuments();
    }

    CFenGruDlg& Oeffnen()
    {
        m_pRahmen = qobject_cast<CChildFrameFenGru*>(CreateNewFrame(m_Vorlage, *m_pDoc, m_Bereich));
        EXPECT_NE(m_pRahmen, nullptr);
        EXPECT_EQ(CChildFrameFenGru::Get(), m_pRahmen);
        return *m_pRahmen->Form();
    }

    static void Nummer(CFenGruDlg& dlg, int zeile, const std::string& text)
    {
        dlg.Grid().SetTextMatrix(zeile, 4, text);
        dlg.OnCellEdited(zeile, 4);
    }

    CVorlagenDialog m_Dialog;
    CVorlagenTestUmfeld m_Umfeld{"fenstergruppen_ui", &m_Dialog};
    CHorixDocTemplate m_Vorlage{*m_Umfeld.manager, CVorlagenArt{kMenuVoll, "CChildFrameFenGru", ""}};
    CHDoc* m_pDoc = nullptr;
    QMdiArea m_Bereich;
    CChildFrameFenGru* m_pRahmen = nullptr;
};

TEST_F(FenGruFensterTest, ListShowsTheGroupsOfTheModeWithTheirNumbers)
{
    CFenGruDlg& dlg = Oeffnen();
    EXPECT_EQ(m_pRahmen->windowTitle(), QStringLiteral("Fenstergruppen"));
    CVSFlexGrid& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 5);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Name");
    EXPECT_EQ(g.GetTextMatrix(0, 4), "Nr.");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "Diagnose");
    EXPECT_EQ(g.GetTextMatrix(2, 2), "Stundenpläne");
    EXPECT_EQ(g.GetTextMatrix(3, 4), "3");
    EXPECT_TRUE(dlg.Label().text().startsWith(QStringLiteral("Aktuelle Fenstergruppe: ")));

    // 12 leaves the old number; another group's number moves over; Delete
    // empties the number.
    Nummer(dlg, 3, "12");
    EXPECT_EQ(g.GetTextMatrix(3, 4), "3");
    Nummer(dlg, 3, "1");
    EXPECT_EQ(g.GetTextMatrix(1, 4), "");
    EXPECT_EQ(dlg.RowSet(3)->m_nKnopf, 1);
    g.SetRow(3);
    g.SetCol(4);
    dlg.OnKeyDown(46);
    EXPECT_EQ(dlg.RowSet(3)->m_nKnopf, 0);
    EXPECT_EQ(g.GetTextMatrix(3, 4), "");

    // Column 3 switches the no-print mark.
    dlg.OnCellEdited(2, 3);
    EXPECT_NE(dlg.RowSet(2)->m_nFlags & CScreenSet::kMarkeD, 0);

    g.SetRow(2);
    dlg.OnLoeschen();
    EXPECT_EQ(g.GetRows(), 4);
    EXPECT_EQ(g.GetTextMatrix(2, 1), "Info1");
}

TEST_F(FenGruFensterTest, ApplyingClosesTheWindowUnlessItIsKeptOpen)
{
    CFenGruDlg& dlg = Oeffnen();
    dlg.OnOffenLassen();
    EXPECT_TRUE(CFenGruDlg::IsOffenLassen());
    EXPECT_NE(m_pRahmen->GetFlags() & CHorixMDIChildWnd::kCloseIgnorieren, 0);
    dlg.Grid().SetRow(2);
    dlg.OnAnzeigen();
    QApplication::processEvents();
    ASSERT_EQ(CChildFrameFenGru::Get(), m_pRahmen);
    EXPECT_EQ(TheFensterFenGru().GetAktuelleGruppe()->m_strName, "Stundenplan");

    dlg.OnOffenLassen();
    EXPECT_EQ(m_pRahmen->GetFlags() & CHorixMDIChildWnd::kCloseIgnorieren, 0);
    dlg.Grid().SetRow(1);
    dlg.OnAnzeigen();
    QApplication::processEvents();
    EXPECT_TRUE(m_pRahmen->isHidden() || CChildFrameFenGru::Get() == nullptr);
    EXPECT_EQ(TheFensterFenGru().GetAktuelleGruppe()->m_strName, "Diagnose");
}

TEST_F(FenGruFensterTest, SavingUnderANameAsksForItAndRefusesAnEmptyOne)
{
    CFenGruDlg& dlg = Oeffnen();
    CFenGruDlg::SetOffenLassen(true);
    CFenGruDlg::SetNamensDialog([](const CFenGruDlg::SNamen&) { return CFenGruDlg::SNamen{"", "leer"}; });
    testenv::Meldungen().Clear();
    dlg.OnSpeichernUnter();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Es wurde kein Name eingetragen"), std::string::npos);

    CFenGruDlg::SetNamensDialog([](const CFenGruDlg::SNamen& vorschlag) {
        EXPECT_EQ(vorschlag.name, "Diagnose");
        return CFenGruDlg::SNamen{"Abend", "Am Abend"};
    });
    dlg.Grid().SetRow(1);
    dlg.OnSpeichernUnter();
    const CScreenSet* abend = TheFensterFenGru().FindSet("Abend", {}, CFensterFenGru::kNichtAnlegen);
    ASSERT_NE(abend, nullptr);
    EXPECT_EQ(abend->m_strBeschreibung, "Am Abend");
    EXPECT_EQ(abend->m_cModus, 'U');
    EXPECT_EQ(TheFensterFenGru().GetAktuelleGruppe(), abend);
}

TEST_F(FenGruFensterTest, ClosingTheWindowShowsTheRememberedDayAgain)
{
    CKalender& kalender = TheKalender();
    kalender.Build();
    ASSERT_FALSE(kalender.IstLeer());
    const int erster = kalender.m_Tage.front()->m_Datum.GetTag();
    kalender.SetAktTag(erster + 3, nullptr, false);
    kalender.MerkeTag();
    Oeffnen();
    kalender.SetAktTag(erster + 10, nullptr, false);
    delete m_pRahmen;
    EXPECT_EQ(kalender.m_AktDatum.GetTag(), erster + 3);
}

}  // namespace
