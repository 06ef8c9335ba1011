// The calendar window's form and week grid and the day-texts view driven
// through their widgets on a small school year; the calendar days are read
// back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "base/land.h"
#include "base/progmodus.h"
#include "calendar/kalender.h"
#include "calendar/ui/kalenderform.h"
#include "calendar/ui/kalendergrid.h"
#include "calendar/ui/kaltagestexte.h"
#include "document/hdoc.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgrid.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "substitution/tavero.h"
#include "support/fixture.h"
#include "support/kalenderfensterschule.h"
#include "support/testenv.h"

namespace {

int KfuTag(int ymd) { return testenv::Datum(ymd).GetTag(); }

class KalenderFensterUiTest : public KalenderFensterSchule {
protected:
    void SetUp() override
    {
        m_pDoc = std::make_unique<CHDoc>();
        KalenderFensterSchule::SetUp();
        testenv::Meldungen().antwort = IDYES;
    }
    void TearDown() override
    {
        m_pGrid.reset();
        m_pForm.reset();
        testenv::Meldungen().antwort = IDOK;
        KalenderFensterSchule::TearDown();
        m_pDoc.reset();
    }
    // The calendar window's two panes as its frame links them.
    void Oeffnen()
    {
        m_pForm = std::make_unique<CKalenderForm>();
        m_pGrid = std::make_unique<CKalenderGrid>();
        m_pForm->SetGrid(m_pGrid.get());
        m_pGrid->SetForm(m_pForm.get());
        m_pForm->OnInitialUpdate();
        m_pGrid->OnInitialUpdate();
    }

    std::unique_ptr<CHDoc> m_pDoc;
    std::unique_ptr<CKalenderForm> m_pForm;
    std::unique_ptr<CKalenderGrid> m_pGrid;
};

TEST_F(KalenderFensterUiTest, OpeningShowsTheCurrentDayAndItsWeekWithGermanTexts)
{
    Oeffnen();
    CKalenderForm& form = *m_pForm;
    EXPECT_EQ(form.Unterrichtsfrei().text(), "Unterrichtsfrei");
    EXPECT_EQ(form.Feiertag().text(), "Feiertag");
    EXPECT_EQ(form.GrundText().text(), "Grund");
    EXPECT_EQ(form.TagesTexte().text(), "Tagestexte");
    EXPECT_EQ(form.Datum().text(), "11.9.2024");
    EXPECT_EQ(form.Woche().text(), "37");
    EXPECT_TRUE(form.TagesTitel().text().startsWith("11.9.2024"));
    CVSFlexGrid& grid = m_pGrid->Grid();
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "9.9.");
    EXPECT_EQ(grid.GetRow(), 3);
    EXPECT_EQ(grid.ZelleRef(3, 0).links->nBreite, 2);
    EXPECT_EQ(TheKalender().m_pGrid, m_pGrid.get());
    m_pGrid.reset();
    EXPECT_EQ(TheKalender().m_pGrid, nullptr);
}

TEST_F(KalenderFensterUiTest, TheFormStoresTheNoteAndFreePeriodsAndFollowsTheGrid)
{
    Oeffnen();
    CKalenderForm& form = *m_pForm;
    form.Notiz().setText("Wandertag");
    form.Notiz().editingFinished();
    form.FreieStunden().setText("5-6");
    form.FreieStunden().editingFinished();
    const CKalTag& tag = *TheKalender().GetTag(KfuTag(20240911));
    EXPECT_EQ(tag.m_Text, "Wandertag");
    EXPECT_EQ(tag.m_FreieStunden, (WordArray{5, 6}));

    // Another row of the grid: the form shows that day.
    CVSFlexGrid& grid = m_pGrid->Grid();
    grid.SetRow(2);
    grid.nachZellwechsel(3, 0, 2, 0);
    EXPECT_EQ(TheKalender().m_AktDatum.GetYmd(), 20240910);
    EXPECT_EQ(form.Notiz().text(), "");
    EXPECT_EQ(grid.ZelleRef(2, 0).links->nBreite, 2);
    EXPECT_EQ(grid.ZelleRef(3, 0).links->nBreite, 0);

    // The week arrows: a week later, the grid follows.
    form.OnWoche(1);
    EXPECT_EQ(TheKalender().m_AktDatum.GetYmd(), 20240917);
    EXPECT_EQ(form.Woche().text(), "38");
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "16.9.");
}

TEST_F(KalenderFensterUiTest, TheDateFieldKeysAndPrintMoveAndNameTheWeek)
{
    Oeffnen();
    CKalenderForm& form = *m_pForm;
    CVSFlexGrid& grid = m_pGrid->Grid();
    // A date typed into the date field becomes the current day.
    form.Datum().setText("15.9.2024");
    form.Datum().editingFinished();
    EXPECT_EQ(TheKalender().m_AktDatum.GetYmd(), 20240915);
    EXPECT_EQ(grid.GetTextMatrix(7, 0), "15.9.");
    EXPECT_EQ(grid.ZelleRef(7, 0).links->nBreite, 2);
    EXPECT_EQ(form.Notiz().text(), "");

    // Down on the last row: Monday of the next week; the key is the grid's
    // own and does not move the grid's cell.
    grid.SetRow(7);
    QTest::keyClick(&grid.Tabelle(), Qt::Key_Down);
    EXPECT_EQ(TheKalender().m_AktDatum.GetYmd(), 20240916);
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "16.9.");
    EXPECT_EQ(grid.GetRow(), 1);
    EXPECT_EQ(form.Datum().text(), "16.9.2024");

    std::string titel;
    m_pGrid->m_fnDrucken = [&titel](CVSFlexGrid&, const std::string& text) { titel = text; };
    m_pGrid->Drucken();
    EXPECT_EQ(titel, "Kalender");
}

TEST_F(KalenderFensterUiTest, TickingAMarkAsksAndNoKeepsTheDay)
{
    Oeffnen();
    CKalenderForm& form = *m_pForm;
    testenv::Meldungen().antwort = IDNO;
    form.Unterrichtsfrei().click();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Ändern\nUnterrichtsfrei");
    EXPECT_FALSE(form.Unterrichtsfrei().isChecked());
    EXPECT_FALSE(TheKalender().m_pAktTag->IstUnterrichtsfrei());

    testenv::Meldungen().antwort = IDYES;
    form.Unterrichtsfrei().click();
    EXPECT_TRUE(TheKalender().IstUnterrichtsfrei(KfuTag(20240911), 0, 0));
    EXPECT_TRUE(form.Unterrichtsfrei().isChecked());
    EXPECT_EQ(m_pGrid->Grid().ZelleRef(3, 4).hintergrund, CKalenderWoche::kGrau);
}

TEST_F(KalenderFensterUiTest, ChoosingAReasonMarksTheDay)
{
    auto* grund = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR"));
    Oeffnen();
    int gezaehlt = 0;
    m_pForm->m_fnGrundGeaendert = [&gezaehlt] { ++gezaehlt; };
    CElementCombo& combo = m_pForm->Grund();
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), " ");
    combo.setCurrentIndex(1);
    combo.OnSelChange(1);
    EXPECT_EQ(TheKalender().m_pAktTag->m_pGrund, grund);
    EXPECT_EQ(gezaehlt, 1);
    // The same reason again changes nothing.
    combo.OnSelChange(1);
    EXPECT_EQ(gezaehlt, 1);
}

TEST_F(KalenderFensterUiTest, ADoubleClickChecksTheRowsDay)
{
    Oeffnen();
    const CKalTag* geprueft = nullptr;
    m_pGrid->m_fnTagPruefen = [&geprueft](CKalTag& tag) { geprueft = &tag; };
    CVSFlexGrid& grid = m_pGrid->Grid();
    grid.SetRow(5);
    grid.doppelklick();
    ASSERT_NE(geprueft, nullptr);
    EXPECT_EQ(geprueft->m_Datum.GetYmd(), 20240913);
}

TEST_F(KalenderFensterUiTest, LightModeAndTheAustrianSchoolTypeChangeTheForm)
{
    CProgModus::SetLightModus(true);
    Oeffnen();
    EXPECT_TRUE(m_pForm->Feiertag().isHidden());
    EXPECT_TRUE(m_pForm->Grund().isHidden());
    EXPECT_EQ(m_pForm->GrundText().text(), " ");
    CProgModus::SetLightModus(false);

    const std::string land = GetLandKz();
    SetLandKz("AT");
    TheDaten().m_strSchulart = "AHS";
    Oeffnen();
    EXPECT_EQ(m_pForm->Feiertag().text(), "Nicht in Abzug ");
    SetLandKz(land);
    TheDaten().m_strSchulart.clear();
}

TEST_F(KalenderFensterUiTest, DayTextsAreTypedAddressedAndFollowTheCurrentDay)
{
    CKalTagesTexte sicht;
    std::string titel;
    sicht.m_fnTitel = [&titel](const std::string& text) { titel = text; };
    sicht.OnInitialUpdate();
    EXPECT_EQ(titel, "11.9.24 Tagestexte");
    EXPECT_EQ(sicht.Grid().GetRows(), 1);
    EXPECT_EQ(sicht.Grid().GetTextMatrix(0, 0), "Alle");
    EXPECT_EQ(sicht.Art().itemText(2), "Lehrer");
    EXPECT_EQ(sicht.Elemente().text(), "Alle");

    sicht.Text().setPlainText("Elternabend\nAula  \n");
    sicht.OnTextVerlassen();
    CKalTag& tag = *TheKalender().GetTag(KfuTag(20240911));
    ASSERT_EQ(tag.m_Texte.size(), 1U);
    EXPECT_EQ(tag.m_Texte[0].m_Text, "Elternabend\r\nAula");
    EXPECT_EQ(sicht.Grid().GetRows(), 2);

    // Classes, every class chosen: stored without elements.
    sicht.Art().setCurrentIndex(1);
    sicht.Art().activated(1);
    sicht.m_fnAuswahl = [](CElementAuswahlDlg& dialog) {
        dialog.SelectRows(1);
        dialog.accept();
        return static_cast<int>(QDialog::Accepted);
    };
    sicht.OnElemente();
    EXPECT_EQ(tag.m_Texte[0].m_cArt, 'K');
    EXPECT_TRUE(tag.m_Texte[0].m_Elemente.empty());
    EXPECT_EQ(sicht.Grid().GetTextMatrix(0, 0), "Klassen");

    // A day change stores the edit for the day shown and shows the new day.
    sicht.Text().setPlainText("Elternabend");
    TheKalender().SetAktTag(KfuTag(20240912), nullptr, true);
    EXPECT_EQ(tag.m_Texte[0].m_Text, "Elternabend");
    EXPECT_EQ(titel, "12.9.24 Tagestexte");
    EXPECT_EQ(sicht.Text().toPlainText(), "");
    EXPECT_EQ(sicht.Grid().GetTextMatrix(0, 0), "Alle");
}

}  // namespace
