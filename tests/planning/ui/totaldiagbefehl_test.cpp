// Command 30184 opens the total diagnosis's dialog once, at the
// descriptor's placement, and the dialog goes with the main window. After
// an optimisation of the demo school it shows the optimised timetable's
// totals and a row per class, also after "Aktualisieren".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/anwendung.h"
#include "app/kommandozeile.h"
#include "app/ui/anwendung.h"
#include "app/ui/hauptmenue.h"
#include "app/ui/mainframe.h"
#include "app/ui/vorlagendialog.h"
#include "base/happ.h"
#include "base/standardbefehle.h"
#include "base/zahltext.h"
#include "document/fenster_statisch.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/opteinstellungen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "optimiser/optimierung.h"
#include "optimiser/optsteuerung.h"
#include "planning/totaldiag.h"
#include "planning/ui/totaldiagdlg.h"
#include "support/anwendung_testplattform.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace fs = std::filesystem;

namespace {

// The program started on a data file; message boxes go to the recording
// sink.
struct ProgrammStart {
    ProgrammStart(const CPlattformAngaben& plattform, const fs::path& datei)
        : app(plattform), anwendung(app, ParseKommandozeile({datei.string()}), {}), ui(anwendung)
    {
        SetMeldungSink(&testenv::Meldungen());
    }

    CHApp app;
    CAnwendung anwendung;
    CAnwendungUi ui;
};

std::string LabelText(const QWidget& dialog, int id)
{
    const auto* label = dialog.findChild<QLabel*>(QString::number(id));
    return label != nullptr ? label->text().toStdString() : std::string("(kein Feld)");
}

// Takes the first placed hour of a lesson out of the timetable.
void EineStundeHerausnehmen()
{
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt->m_aStd.empty() || !unt->m_aStd.front().IstPlatziert()) continue;
        EXPECT_EQ(unt->DeleteStd(unt->m_aStd.front().m_nStunde, 0), 1);
        return;
    }
    ADD_FAILURE() << "nothing placed";
}

TEST(TotalDiagBefehl, TheCommandOpensOneDialogAtTheStoredPlacement)
{
    CVorlagenDialog dialog;
    CVorlagenTestUmfeld umfeld{"totaldiagbefehl", &dialog};
    umfeld.app->SetupSettingsStores(std::nullopt);
    umfeld.manager->OnFileNew();
    {
        CFensterModuleGeladen appUi;
        CMainFrame frame(*umfeld.app);
        frame.show();
        CStatischesFenster* fenster = FindStatischesFenster(FensterTyp("TD"));
        ASSERT_NE(fenster, nullptr);
        fenster->m_nBreite = 0;
        EXPECT_TRUE(frame.OnBefehl(30184));
        CTotalDiagDlg* offen = TotalDiagDialog();
        ASSERT_NE(offen, nullptr);
        EXPECT_TRUE(offen->isVisible());
        EXPECT_EQ(offen->geometry().height(), 300);  // the default (its controls may need more width)
        offen->close();
        EXPECT_TRUE(fenster->IsOpen());
        EXPECT_EQ(fenster->m_nBreite, offen->geometry().width());
        EXPECT_EQ(fenster->m_nHoehe, 300);
        EXPECT_TRUE(frame.OnBefehl(30184));
        EXPECT_EQ(TotalDiagDialog(), offen);
        EXPECT_TRUE(offen->isVisible());
        // the main window's update message reaches the dialog: 0x40 marks
        // the descriptor open, 0x2000000 closes the dialog
        fenster->ClearOpen();
        TheDaten().BroadcastUpdateMsg(0x40);
        EXPECT_TRUE(fenster->IsOpen());
        TheDaten().BroadcastUpdateMsg(0x2000000);
        QCoreApplication::processEvents();
        EXPECT_FALSE(offen->isVisible());
    }
    EXPECT_EQ(TotalDiagDialog(), nullptr);
    umfeld.manager->CloseAllDocuments();
}

TEST(TotalDiagBefehl, AfterAnOptimisationTheDialogShowsTheTotalsAndEveryClass)
{
    const fs::path ordner = testenv::FreshDir("totaldiag_demo");
    const fs::path schule = ordner / "demo.kvn";
    fs::copy_file(testenv::DemoDatei(), schule);
    {
        ProgrammStart start(AnwendungTestPlattform(ordner), schule);
        ASSERT_TRUE(start.anwendung.InitInstance(start.ui));
        CMainFrame* frame = start.ui.Hauptfenster();
        ASSERT_NE(frame, nullptr);

        // A short run, without its set-up dialog and the diagnosis before it.
        SetOptSteuerDialog([] { return true; });
        COptEinstellungen& e = TheOptEinstellungen();
        e.m_cStrategie = 'A';
        e.m_nPlaeneJeSerie = 2;
        e.m_nSchritteJePlan = 1;
        TheOptimierung().m_bDiagnoseZuerst = false;
        QAction* optimierung = frame->Menue().Aktion(befehl::kOptimierung);
        ASSERT_NE(optimierung, nullptr);
        optimierung->trigger();
        TheOptimierung().m_bDiagnoseZuerst = true;
        QApplication::processEvents();
        ASSERT_TRUE(fs::exists(ordner / "konfig" / "WORK0.kvn"));
        // Hours are open however much the run placed.
        EineStundeHerausnehmen();
        int offen = 0;
        for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->CountOffeneStd();
        const int klassen = TheDaten().GetListe('K')->GetSize();

        QAction* totaldiagnose = frame->Menue().Aktion(30184);
        ASSERT_NE(totaldiagnose, nullptr);
        totaldiagnose->trigger();
        CTotalDiagDlg* dlg = TotalDiagDialog();
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(dlg->isVisible());
        const auto zeigtDieSumme = [&] {
            const CTotalDiag& d = TheTotalDiag();
            EXPECT_EQ(LabelText(*dlg, CTotalDiagDlg::kOffen), "Nicht verplant total: " + NumberWithGroups(offen));
            EXPECT_EQ(LabelText(*dlg, CTotalDiagDlg::kPunkte), "Punkte total: " + NumberWithGroups(d.m_nPunkte));
            EXPECT_GT(d.m_nPunkte, 1000 * offen);
            const CVSFlexGridEx& grid = dlg->Grid();
            ASSERT_EQ(grid.GetRows(), klassen + 2);
            EXPECT_EQ(grid.GetTextMatrix(0, 3), "Die 3 schlechtesten Stunden");
            EXPECT_EQ(grid.GetTextMatrix(1, 1), "Punkte");
            EXPECT_EQ(grid.GetTextMatrix(1, 9), "Grund");
            // the class with the most points first
            int meiste = 0;
            for (const CTotalDiagEintrag& eintrag : d.Eintraege()) meiste = std::max(meiste, eintrag.punkte);
            EXPECT_EQ(grid.GetTextMatrix(2, 1), std::to_string(meiste));
            for (int z = 2; z < grid.GetRows(); ++z) EXPECT_FALSE(grid.GetTextMatrix(z, 0).empty()) << z;
        };
        {
            SCOPED_TRACE("opened");
            zeigtDieSumme();
        }
        auto* aktualisieren = dlg->findChild<QPushButton*>(QString::number(CTotalDiagDlg::kAktualisieren));
        ASSERT_NE(aktualisieren, nullptr);
        EXPECT_EQ(aktualisieren->text(), QStringLiteral("Aktualisieren"));
        aktualisieren->click();
        {
            SCOPED_TRACE("Aktualisieren");
            zeigtDieSumme();
        }

        CHDoc::GetAktuell()->SetModifiedFlag(false);
        frame->close();
        start.anwendung.ExitInstance(start.ui);
    }
    testenv::Meldungen().Clear();
}

}  // namespace
