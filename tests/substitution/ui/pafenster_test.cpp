// The break-supervision window's two panes driven like a user: typing
// teachers and minutes into the grid, the collision question, the corridor
// page's buttons and summary, and the switch to the teacher view.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QPushButton>

#include "base/datum.h"
#include "calendar/kalender.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/gang.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "base/periodenzahl.h"
#include "substitution/padaten.h"
#include "substitution/paersatz.h"
#include "substitution/paplan.h"
#include "substitution/pazellen.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "substitution/ui/paform.h"
#include "substitution/ui/pagrid.h"
#include "support/fixture.h"
#include "support/paaufsicht.h"
#include "support/testenv.h"

namespace {

class PaFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        for (CLe* le : {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt})
            if (le->m_aSlots.size() < 31) le->m_aSlots.Dimensionieren(30);
        ThePaDaten().Reset();
        m_pHalle = static_cast<CGang*>(fixture::NeuesElement('H', "Halle"));
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        m_pGrid.reset();
        m_pForm.reset();
        ThePeriodenVerw().DeleteAll();
        SetPeriodenZahl(1);
        ThePaDaten().Reset();
        ThePaPlan().m_pAktGang = nullptr;
        ThePaPlan().m_pAktLehrer = nullptr;
        ThePaPlan().m_cArt = CPaPlan::kLehrer;
        ThePaPlan().m_bQuer = false;
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    static void Aufsicht(CGang& gang, int tag, int pause, int minuten, CLe* lehrer = nullptr)
    {
        testpa::Aufsicht(gang, tag, pause, minuten, lehrer);
    }
    // Opens the window's panes on the corridor.
    void Oeffnen(CGang* gang)
    {
        ASSERT_TRUE(PausenaufsichtOeffnen());
        ThePaPlan().m_pAktGang = gang;
        m_pForm = std::make_unique<CPaForm>();
        m_pGrid = std::make_unique<CPaGrid>();
        m_pForm->SetGrid(m_pGrid.get());
        m_pGrid->Redraw();
        m_pForm->show();
        m_pGrid->show();
    }
    // Types the text into the current cell and presses Enter.
    void Tippe(const char* text)
    {
        CVSFlexGridEx& gitter = m_pGrid->Grid();
        gitter.EditCell();
        auto* editor = qobject_cast<QLineEdit*>(gitter.Editor());
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromUtf8(text));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents();
    }
    std::string Zelle(int zeile, int spalte) const { return m_pGrid->Grid().GetTextMatrix(zeile, spalte); }
    // Two planning periods, the active one fixed.
    static void PeriodeFixieren()
    {
        CPeriodenVerw& verw = ThePeriodenVerw();
        for (const char* name : {"P1", "P2"}) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = name;
            verw.m_apPerioden.push_back(std::move(periode));
        }
        SetPeriodenZahl(2);
        verw.m_pAktivePeriode = verw.m_apPerioden.front().get();
        verw.m_pAktivePeriode->m_nFlags |= CPeriode::kFixiert;
    }

    CGang* m_pHalle = nullptr;
    std::unique_ptr<CPaForm> m_pForm;
    std::unique_ptr<CPaGrid> m_pGrid;
};

}  // namespace

TEST_F(PaFensterTest, TypingATeacherAsksAboutTheCollisionAndMovesHim)
{
    Aufsicht(*m_Schule.aula, 1, 3, 10, m_Schule.hugo);
    Aufsicht(*m_pHalle, 1, 3, 10);
    Oeffnen(m_pHalle);
    CVSFlexGridEx& gitter = m_pGrid->Grid();
    // Five days below three header rows, the breaks beside the day column.
    EXPECT_EQ(gitter.GetFixedRows(), 3);
    EXPECT_EQ(gitter.GetRows(), 8);
    EXPECT_EQ(gitter.GetCols(), 7);
    EXPECT_EQ(Zelle(3, 3), "???");
    EXPECT_EQ(gitter.GetCellPropertyAt(grid::Zelle::Hintergrund, 4, 3), 14474460);

    gitter.ZelleWaehlen(3, 3);
    testenv::Meldungen().antwort = IDNO;
    Tippe("Hugo");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Kollision ! Raum trotzdem eintragen ?");
    EXPECT_EQ(m_Schule.aula->m_aAufsichten[0].m_strName, "Hugo");
    EXPECT_EQ(m_pHalle->m_aAufsichten[0].m_strName, "");
    EXPECT_EQ(Zelle(3, 3), "???");

    testenv::Meldungen().antwort = IDYES;
    Tippe("Hugo");
    EXPECT_EQ(m_Schule.aula->m_aAufsichten[0].m_strName, "");
    EXPECT_EQ(m_pHalle->m_aAufsichten[0].m_strName, "Hugo");
    EXPECT_EQ(Zelle(3, 3), "Hugo");
}

TEST_F(PaFensterTest, MinutesOverASelectionAndTheCorridorSummary)
{
    CGang& aula = *m_Schule.aula;
    Aufsicht(aula, 1, 2, 10, m_Schule.hugo);
    Aufsicht(aula, 2, 2, 10);
    Aufsicht(aula, 3, 2, 15, m_Schule.maier);
    Oeffnen(&aula);
    CPropPaGang& seite = *m_pForm->Sheet().m_pGangSeite;
    EXPECT_EQ(seite.m_pSumme->text(), "Minuten: 35 (offen:10)");
    EXPECT_TRUE(seite.m_pAufsicht->isVisibleTo(&seite));

    seite.m_pMinuten->click();
    EXPECT_EQ(Zelle(3, 2), "10");
    CVSFlexGridEx& gitter = m_pGrid->Grid();
    gitter.ZelleWaehlen(3, 2);
    gitter.Select(3, 2, 5, 2);
    Tippe("20");
    for (const CAufsichtEintrag& e : aula.m_aAufsichten) EXPECT_EQ(e.m_nArt, 20);
    EXPECT_EQ(Zelle(5, 2), "20");
    EXPECT_EQ(seite.m_pSumme->text(), "Minuten: 60 (offen:20)");

    // "Keine Aufsicht" and "Aufsicht" over the selection.
    gitter.Select(3, 2, 4, 2);
    seite.m_pKeineAufsicht->click();
    EXPECT_EQ(Zelle(3, 2), "");
    EXPECT_EQ(ThePaDaten().CountAufsichten(1, 2), 0);
    gitter.Select(3, 4, 3, 5);
    seite.m_pAufsicht->click();
    EXPECT_EQ(ThePaDaten().CountAufsichten(1, 4), 1);
    EXPECT_EQ(ThePaDaten().CountAufsichten(1, 5), 1);
}

TEST_F(PaFensterTest, TheTeacherPageShowsTheTeachersSupervisionsTransposed)
{
    Aufsicht(*m_Schule.aula, 2, 4, 10, m_Schule.maier);
    Oeffnen(m_Schule.aula);
    ThePaPlan().m_pAktLehrer = m_Schule.maier;
    m_pForm->Sheet().setCurrentIndex(1);
    EXPECT_EQ(ThePaPlan().m_cArt, CPaPlan::kLehrer);
    EXPECT_EQ(Zelle(4, 4), m_Schule.aula->m_strName);
    CPropPaLehrer& seite = *m_pForm->Sheet().m_pLehrerSeite;
    EXPECT_EQ(seite.m_pQuer->text(), "Stpl. Hoch");
    seite.m_pQuer->click();
    EXPECT_EQ(seite.m_pQuer->text(), "Stpl. Quer");
    // Transposed: breaks are rows, days columns after three header columns.
    EXPECT_EQ(Zelle(4, 4), m_Schule.aula->m_strName);
    EXPECT_EQ(m_pGrid->Grid().GetFixedCols(), 3);
    m_pForm->Sheet().setCurrentIndex(0);
    EXPECT_EQ(ThePaPlan().m_cArt, CPaPlan::kGang);
}

TEST_F(PaFensterTest, CellsTakeTheRatingColourAndTheTeacherViewItsBlockedColour)
{
    const CPaFarben farben;
    // Hugo has no lesson next to Monday's third break.
    Aufsicht(*m_Schule.aula, 1, 3, 10, m_Schule.hugo);
    Aufsicht(*m_Schule.aula, 1, 4, 10);
    Oeffnen(m_Schule.aula);
    ThePaDaten().Verknuepfen();
    m_pGrid->Redraw();
    CVSFlexGridEx& gitter = m_pGrid->Grid();
    EXPECT_EQ(gitter.GetCellPropertyAt(grid::Zelle::Hintergrund, 3, 3), static_cast<int>(farben.ohneUnterricht));
    EXPECT_EQ(gitter.GetCellPropertyAt(grid::Zelle::Hintergrund, 3, 4), static_cast<int>(farben.weiss));
    EXPECT_EQ(gitter.GetCellPropertyAt(grid::Zelle::Hintergrund, 3, 5), static_cast<int>(CPaFarben::kGrau));

    // Blocking Tuesday's second break in the teacher view colours it.
    ThePaPlan().m_pAktLehrer = m_Schule.hugo;
    m_pForm->Sheet().setCurrentIndex(1);
    gitter.ZelleWaehlen(4, 2);
    ThePaDaten().ToggleSperrung({{2, 2}});
    EXPECT_EQ(gitter.GetCellPropertyAt(grid::Zelle::Hintergrund, 4, 2), static_cast<int>(farben.gesperrt));
    EXPECT_EQ(Zelle(3, 3), "Aula");
    m_Schule.hugo->m_aAufsichtSperren.clear();
}

TEST_F(PaFensterTest, DatePlanningDrawsAndMakesTheWeeksSubstitutions)
{
    const CDatum datum = testenv::Datum(20250304);
    const int tag = datum.GetWochentag();
    Aufsicht(*m_Schule.aula, tag, 3, 10, m_Schule.hugo);
    TheKalender().m_AktDatum = datum;
    Oeffnen(m_Schule.aula);
    ThePaDaten().m_bDatum = true;
    m_pGrid->Redraw();
    const int zeile = tag + 2;
    EXPECT_EQ(Zelle(zeile, 3), "Hugo");
    EXPECT_EQ(Zelle(zeile, 0), "4.3. " + Zelle(zeile, 0).substr(5));

    m_pGrid->Grid().ZelleWaehlen(zeile, 3);
    Tippe("Maier");
    const CVertretung* v = FindGangVertretung(m_Schule.aula, datum.GetTag(), 3);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->m_pVertreter, m_Schule.maier);
    EXPECT_EQ(v->m_pLehrer, m_Schule.hugo);
    EXPECT_EQ(Zelle(zeile, 3), "Maier");
    // The Delete key marks it as having no substitute.
    m_pGrid->Grid().ZelleWaehlen(zeile, 3);
    QKeyEvent entf(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&m_pGrid->Grid().SichtFuer(zeile), &entf);
    EXPECT_EQ(Zelle(zeile, 3), "!--");
    EXPECT_EQ(m_Schule.aula->m_aAufsichten[0].m_strName, "Hugo");

    TheTavero().DeleteAll();
    TheTavero().m_pAktVertretung = nullptr;
    TheKalender().m_AktDatum = CDatum();
    TheDaten().m_nAktStunde = 0;
}

TEST_F(PaFensterTest, TheFormFollowsTheCurrentElementAndKeepsThePaneHeight)
{
    Aufsicht(*m_Schule.aula, 2, 4, 10, m_Schule.maier);
    Oeffnen(m_Schule.aula);
    std::vector<std::string> schritte;
    m_pForm->m_fnPaneSpeichern = [&schritte] { schritte.push_back("speichern"); };
    m_pForm->m_fnPaneLaden = [&schritte] { schritte.push_back("laden"); };
    ThePaPlan().m_pAktLehrer = m_Schule.hugo;
    m_pForm->Sheet().setCurrentIndex(1);
    EXPECT_EQ(schritte, (std::vector<std::string>{"speichern", "laden"}));
    EXPECT_EQ(TheDaten().m_nHilfeKontext, CPaForm::kHilfeLehrer);
    EXPECT_EQ(Zelle(4, 4), "");

    // Hint 4 makes the current teacher the view's; with 0x2000 it is ignored.
    TheDaten().SetAktElement(m_Schule.maier);
    m_pForm->OnUpdate(nullptr, 0x2004, nullptr);
    EXPECT_EQ(ThePaPlan().m_pAktLehrer, m_Schule.hugo);
    m_pForm->OnUpdate(nullptr, 0x4, nullptr);
    EXPECT_EQ(ThePaPlan().m_pAktLehrer, m_Schule.maier);
    EXPECT_EQ(Zelle(4, 4), m_Schule.aula->m_strName);
    EXPECT_EQ(m_pForm->Sheet().m_pLehrerSeite->m_pLehrer->currentText().toStdString(), "Maier");

    m_pForm->Sheet().setCurrentIndex(0);
    EXPECT_EQ(TheDaten().m_nHilfeKontext, CPaForm::kHilfeGang);
    // "Tagesliste" takes the long-names box.
    m_Schule.maier->m_strLangname = "Anna Maier";
    CPropPaGang& seite = *m_pForm->Sheet().m_pGangSeite;
    EXPECT_EQ(seite.m_pTagesliste->text(), "Tagesliste");
    EXPECT_EQ(seite.m_pDruck->text(), "Druck");
    seite.m_pLangname->blockSignals(true);
    seite.m_pLangname->setChecked(true);
    seite.m_pLangname->blockSignals(false);
    seite.m_pTagesliste->click();
    EXPECT_TRUE(ThePaDaten().m_bLangname);
    EXPECT_EQ(Zelle(4, 4), "Anna Maier");
    TheDaten().ClearAktElemente();
}

TEST_F(PaFensterTest, AFixedPlanningPeriodTakesNoChangeWhileTheWindowIsOpen)
{
    CGang& aula = *m_Schule.aula;
    Aufsicht(aula, 1, 3, 10);
    Aufsicht(aula, 2, 3, 10, m_Schule.hugo);
    Oeffnen(&aula);
    PeriodeFixieren();
    const std::string fixiert = "Periode fixiert. Keine Änderung zulässig";
    CRecordingSink& meldungen = testenv::Meldungen();
    meldungen.Clear();

    // A typed teacher: the message, the old text back, the entry unchanged.
    CVSFlexGridEx& gitter = m_pGrid->Grid();
    gitter.ZelleWaehlen(3, 3);
    Tippe("Maier");
    ASSERT_EQ(meldungen.boxes.size(), 1U);
    EXPECT_EQ(meldungen.boxes[0].text, fixiert);
    EXPECT_EQ(aula.m_aAufsichten[0].m_strName, "");
    EXPECT_EQ(Zelle(3, 3), "???");

    // "Aufsicht" makes no supervision, "Keine Aufsicht" deletes none.
    CPropPaGang& seite = *m_pForm->Sheet().m_pGangSeite;
    gitter.Select(3, 4, 3, 4);
    seite.m_pAufsicht->click();
    EXPECT_EQ(ThePaDaten().CountAufsichten(1, 4), 0);
    gitter.Select(4, 3, 4, 3);
    seite.m_pKeineAufsicht->click();
    EXPECT_EQ(ThePaDaten().CountAufsichten(2, 3), 1);
    EXPECT_EQ(meldungen.boxes.size(), 3U);

    // Blocking the break Hugo supervises leaves both as they were.
    ThePaPlan().m_pAktLehrer = m_Schule.hugo;
    m_pForm->Sheet().setCurrentIndex(1);
    ThePaDaten().m_nAktTag = 2;
    ThePaDaten().m_nAktPause = 3;
    ThePaDaten().ToggleSperrung({{2, 3}});
    EXPECT_TRUE(m_Schule.hugo->m_aAufsichtSperren.empty());
    EXPECT_EQ(aula.m_aAufsichten[1].m_strName, "Hugo");
    EXPECT_EQ(meldungen.boxes.size(), 4U);
    for (const MeldungBox& box : meldungen.boxes) EXPECT_EQ(box.text, fixiert);

    // With the window closed the model takes the change.
    m_pGrid.reset();
    m_pForm.reset();
    meldungen.Clear();
    ThePaDaten().m_Aufsicht.Laden(&aula, 0);
    ThePaDaten().m_Aufsicht.SetLehrer(m_Schule.maier);
    EXPECT_EQ(aula.m_aAufsichten[0].m_strName, "Maier");
    EXPECT_TRUE(meldungen.boxes.empty());
}
