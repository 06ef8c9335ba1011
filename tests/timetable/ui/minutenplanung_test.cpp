// The minute timetable through the main window's widgets: command befehl::kMinutenStp's
// dialog converts the period timetable (Cancel keeps the period mode, OK
// switches), command befehl::kPlanungsdialog opens the planning window on the minute grid, the
// minute-lesson dialog places a lesson, the five-minute steps move it, and
// befehl::kMinutenStp switches back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include "app/ui/mainframe.h"
#include "timetable/ui/planungsrahmen.h"
#include "base/minutentext.h"
#include "document/fenster_planung.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "model/untliste.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "model/zrstundendef.h"
#include "model/zrtagdef.h"
#include "planning/minutpdlg.h"
#include "planning/minutstp.h"
#include "planning/minutstundewerte.h"
#include "planning/planhist.h"
#include "planning/ui/minutstpdlg.h"
#include "planning/ui/minutstundedlg.h"
#include "planning/ui/pdlgflex.h"
#include "planning/ui/plandlgtexte.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/minutumgebung.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/ui/gittermaus.h"
#include "support/vorlagen_testapp.h"
#include "planning/planningbefehle.h"
#include "timetable/timetablebefehle.h"

namespace {

constexpr int MinutenUhr(int stunde, int minute) { return stunde * 60 + minute; }

template <class T>
T* OffenerDialog()
{
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

class MinutenPlanungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::SetZeitraster(5, 6);
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        ThePlanListen().Clear();
        minutumgebung::Grundstellung();
        for (const int art : {CFensterPlanung::kPlanungsDialog, CFensterPlanung::kMinutenDialog}) {
            FindPlanungsFenster(art)->Grundstellung();
        }
        MinutStundeDlgAnmelden();
        MinutStpDialogeAnmelden();
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        SetMinutStundeDialog({});
        ThePlanListen().Clear();
        TheUntListe().m_apPlanListe.clear();
        CMinutStp::SetMinutenModus(false);
        testenv::Meldungen().antwort = IDOK;
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }

    // Command befehl::kMinutenStp: the conversion by the periods' times through its
    // dialog, then OK or Cancel of the switch dialog.
    void Umstellen(bool ok)
    {
        QTimer::singleShot(0, [ok] {
            CMinutStpDlg* dialog = OffenerDialog<CMinutStpDlg>();
            ASSERT_NE(dialog, nullptr);
            QTimer::singleShot(0, [] {
                CUmstellungDlg* art = OffenerDialog<CUmstellungDlg>();
                ASSERT_NE(art, nullptr);
                PlanControl<QRadioButton>(*art, 10405)->click();
                art->accept();
            });
            PlanControl<QPushButton>(*dialog, 10402)->click();
            EXPECT_TRUE(PlanControl<QCheckBox>(*dialog, 10401)->isChecked());
            ok ? dialog->accept() : dialog->reject();
        });
        EXPECT_TRUE(m_Frame.OnBefehl(befehl::kMinutenStp));
    }

    [[nodiscard]] CChildFramePlanung* Aktiv() const
    {
        return qobject_cast<CChildFramePlanung*>(m_Frame.MdiArea()->activeSubWindow());
    }

    CVorlagenTestUmfeld m_Umfeld{"minutenplanung_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
};

TEST_F(MinutenPlanungTest, ASchoolIsPlannedInMinutesThroughTheWindowsAndSwitchedBack)
{
    m_Schule = fixture::BaueSchule();
    // German of 1a on Monday periods 1 and 2; sport of 1a with Schmidt in
    // the gym, open; class 1a is blocked on Wednesday's first period.
    CUnt& doppel = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101}}, 2);
    koppschule::Platziere(doppel, 0, 1);
    koppschule::Platziere(doppel, 1, 2);
    CUnt& sport = koppschule::NeuerUnt(2, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt, m_Schule.turnhalle}}, 1);
    m_Schule.k1a->m_Zeitwunsch.Set(13, 1);
    TheUntListe().m_apPlanListe = {&doppel, &sport};
    // The first period's clock times.
    const struct {
        int nVon;
        int nBis;
    } erste{TheZeitraster().GetStundenDef(1)->m_nVon, TheZeitraster().GetStundenDef(1)->m_nBis};

    Umstellen(false);
    EXPECT_FALSE(CMinutStp::IstMinutenModus());
    Umstellen(true);
    ASSERT_TRUE(CMinutStp::IstMinutenModus());
    ASSERT_EQ(doppel.m_pMinStd->GetAnzahl(), 1);
    EXPECT_EQ(MinutStdBeginn(*doppel.m_pMinStd->GetAt(0)), erste.nVon);

    // The planning window shows the minute grid on the open lesson.
    TheDaten().m_pAktUnt = &sport;
    ASSERT_TRUE(m_Frame.OnBefehl(befehl::kPlanungsdialog));
    QApplication::processEvents();
    CChildFramePlanung* rahmen = Aktiv();
    ASSERT_NE(rahmen, nullptr);
    rahmen->resize(1400, 700);
    QApplication::processEvents();
    auto* grid = dynamic_cast<CPDlgMinut*>(rahmen->GetGrid());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetFirstUnt(), &sport);
    CVSFlexGridEx& g = rahmen->GetSicht()->Gitter();
    const int tagEnde = CMinutStp::GetTag(3).nEnde;
    EXPECT_EQ(g.GetCols(), grid->Modell().GetSpalten());
    // Wednesday's free time begins after the blocked period.
    EXPECT_EQ(g.GetTextMatrix(2, grid->SpalteVonZeit(3, erste.nBis)).front(), '!');
    EXPECT_EQ(g.GetTextMatrix(3, grid->SpalteVonZeit(3, erste.nVon)), CPDlgMinut::kSperrText);

    // A click on Wednesday, then the placing command through the dialog.
    const int klasse = 3;
    ASSERT_EQ(grid->Zeile(klasse).pElement, m_Schule.k1a);
    gittermaus::Maus(g, QEvent::MouseButtonPress, klasse, grid->SpalteVonZeit(3, erste.nBis + 30));
    gittermaus::Maus(g, QEvent::MouseButtonRelease, klasse, grid->SpalteVonZeit(3, erste.nBis + 30));
    int gezeigt = 0;
    QTimer::singleShot(0, [&gezeigt, &erste] {
        CMinutStundeDlg* dialog = OffenerDialog<CMinutStundeDlg>();
        ASSERT_NE(dialog, nullptr);
        ++gezeigt;
        QLineEdit* start = PlanControl<QLineEdit>(*dialog, 10456);
        start->setText(QString::fromStdString(MinutesToText16(static_cast<std::int16_t>(erste.nBis))));
        emit start->editingFinished();
        QLineEdit* laenge = PlanControl<QLineEdit>(*dialog, 10457);
        laenge->setText("0.45");
        emit laenge->editingFinished();
        dialog->accept();
    });
    rahmen->GetSicht()->Befehl(31006);
    QApplication::processEvents();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    ASSERT_EQ(sport.m_pMinStd->GetAnzahl(), 1);
    CUntStd& std = *sport.m_pMinStd->GetAt(0);
    EXPECT_EQ(std.m_nTag, 3);
    EXPECT_EQ(MinutStdBeginn(std), erste.nBis);
    EXPECT_EQ(MinutStdLaenge(std), 45);
    ASSERT_EQ(std.m_apRaeume.size(), 1U);
    EXPECT_EQ(std.m_apRaeume[0], m_Schule.turnhalle);

    // Five minutes later and longer through the window's commands; earlier
    // into the blocked period is asked and cancelled.
    const auto schritt = [&](int befehl) {
        gittermaus::Maus(g, QEvent::MouseButtonPress, klasse, grid->SpalteVonZeit(3, MinutStdBeginn(std) + 10));
        gittermaus::Maus(g, QEvent::MouseButtonRelease, klasse, grid->SpalteVonZeit(3, MinutStdBeginn(std) + 10));
        EXPECT_TRUE(m_Frame.OnBefehl(befehl));
        QApplication::processEvents();
    };
    schritt(31024);
    schritt(31022);
    EXPECT_EQ(MinutStdBeginn(std), erste.nBis + 5);
    EXPECT_EQ(MinutStdLaenge(std), 50);
    testenv::Meldungen().antwort = IDCANCEL;
    schritt(31025);
    schritt(31025);
    EXPECT_EQ(MinutStdBeginn(std), erste.nBis);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Element gesperrt"), std::string::npos);
    EXPECT_EQ(m_Schule.turnhalle->m_aSlots.GetSlot(13)->GetBeginn(), erste.nBis);
    EXPECT_LE(MinutStdBeginn(std) + MinutStdLaenge(std), tagEnde);
    EXPECT_NE(g.GetTextMatrix(klasse, grid->SpalteVonZeit(3, erste.nBis + 10)).find("Schmidt"), std::string::npos);

    // Selected with the placement as the source, the grid scrolls to it.
    g.ShowCell(klasse, 2);
    QApplication::processEvents();
    QTableView& tabelle = g.SichtFuer(klasse);
    const auto sichtbar = [&](int spalte) {
        return tabelle.viewport()->rect().intersects(tabelle.visualRect(tabelle.model()->index(klasse, spalte)));
    };
    const int auswahl = grid->SpalteVonZeit(3, MinutStdBeginn(std));
    ASSERT_FALSE(sichtbar(auswahl));
    grid->SelectUnt(&sport, &std);
    QApplication::processEvents();
    EXPECT_TRUE(sichtbar(auswahl));

    // Back to periods; the period placements are as they were.
    QTimer::singleShot(0, [] {
        CMinutStpDlg* dialog = OffenerDialog<CMinutStpDlg>();
        ASSERT_NE(dialog, nullptr);
        PlanControl<QCheckBox>(*dialog, 10401)->setChecked(false);
        dialog->accept();
    });
    EXPECT_TRUE(m_Frame.OnBefehl(befehl::kMinutenStp));
    QApplication::processEvents();
    EXPECT_FALSE(CMinutStp::IstMinutenModus());
    EXPECT_EQ(doppel.m_aStd[0].m_nStunde, 1);
}

}  // namespace
