// The customisation of toolbars, driven through its dialog offscreen, and
// the combo boxes of the main frame's toolbars.
#include "base/standardbefehle.h"
#include "document/ui/toolbaranpassen.h"
#include "app/ui/toolbardlg.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "document/hauptleisten.h"
#include "document/toolbarressourcen.h"
#include "timetable/timetableleisten.h"
#include "document/ui/mdichild.h"
#include "app/ui/vorlagendialog.h"
#include "document/ui/vorlagenrahmen.h"
#include "support/vorlagen_testapp.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/periodenverw.h"
#include "support/testenv.h"

namespace {

using Dlg = CToolbarAnpassenDlg;

// Runs the steps on the customisation dialog once it is up, then closes it.
void AmDialog(std::function<void(Dlg&)> schritte)
{
    QTimer::singleShot(0, [schritte = std::move(schritte)] {
        auto* dlg = qobject_cast<Dlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        schritte(*dlg);
        dlg->Knopf(Dlg::kSchliessen).click();
    });
}

// The bar commands open the toolbar list on their bar; its "Anpassen"
// customises the bar.
void UeberLeistenDialog(std::function<void(Dlg&)> schritte)
{
    QTimer::singleShot(0, [schritte = std::move(schritte)] {
        auto* liste = qobject_cast<CToolbarDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(liste, nullptr);
        AmDialog(schritte);
        liste->Knopf(CToolbarDlg::kIdAnpassen).click();
        liste->accept();
    });
}

// The row of the command in a list of the dialog; -1 when absent.
int Zeile(const QListWidget& liste, int befehl)
{
    for (int i = 0; i < liste.count(); ++i) {
        if (liste.item(i)->data(Qt::UserRole).toInt() == befehl) return i;
    }
    return -1;
}

void Klicken(Dlg& dlg, int knopf, int aktuell, int verfuegbar = 0)
{
    dlg.Aktuell().setCurrentRow(aktuell);
    dlg.Verfuegbar().setCurrentRow(verfuegbar);
    dlg.Knopf(knopf).click();
}

// The commands the toolbar widget shows, 0 for a separator.
std::vector<int> Gezeigt(const CToolBarEx& bar)
{
    std::vector<int> befehle;
    for (const QAction* aktion : bar.actions()) befehle.push_back(aktion->isSeparator() ? 0 : aktion->data().toInt());
    return befehle;
}

TEST(ToolbarAnpassen, AddRemoveMoveAreShownAtOnceAndStoredOnClosing)
{
    const CIniDatei datei(testenv::FreshDir("anpassen") / "toolbars.ini");
    CToolBarEx bar;
    bar.SetIdentity(leiste::kKursplanung, "TB_KURSPLANUNG", "Kursplanung");
    // 30103, 30104, 30108, 0, 30166, 30186, 30092, 30144 and the grid
    // windows' customise button.
    ASSERT_TRUE(bar.LoadToolBar(toolbarressource::kKursplanung));
    bar.InsertButton(-1, CToolBarBase::kAnpassenBefehl);

    AmDialog([&bar](Dlg& dlg) {
        // Only the separator is offered while every button is on the bar.
        EXPECT_EQ(dlg.Verfuegbar().count(), 1);
        Klicken(dlg, Dlg::kEntfernen, 0);
        EXPECT_EQ(bar.ButtonAktion(30103), nullptr);
        EXPECT_EQ(Zeile(dlg.Verfuegbar(), 30103), 1);
        Klicken(dlg, Dlg::kRunter, 0);  // 30104 behind 30108
        Klicken(dlg, Dlg::kHinzufuegen, 2, 1);  // 30103 back before 0
        Klicken(dlg, Dlg::kEntfernen, Zeile(dlg.Aktuell(), 30092));
        // The empty last row takes a separator behind the last button.
        Klicken(dlg, Dlg::kHinzufuegen, dlg.Aktuell().count() - 1, 0);
        // The customise button stays: removing it is not offered.
        dlg.Aktuell().setCurrentRow(Zeile(dlg.Aktuell(), CToolBarBase::kAnpassenBefehl));
        EXPECT_FALSE(dlg.Knopf(Dlg::kEntfernen).isEnabled());
        dlg.Entfernen();
        EXPECT_NE(bar.ButtonAktion(CToolBarBase::kAnpassenBefehl), nullptr);
        EXPECT_FALSE(dlg.Knopf(Dlg::kHilfe).isEnabled());
    });
    EXPECT_TRUE(ToolbarAnpassen(bar, datei, nullptr));

    const std::vector<int> erwartet{30108, 30104, 30103, 0, 30166, 30186, 30144, CToolBarBase::kAnpassenBefehl, 0};
    EXPECT_EQ(bar.Basis().Buttons(), erwartet);
    EXPECT_EQ(Gezeigt(bar), erwartet);
    EXPECT_EQ(datei.GetString("TB_KURSPLANUNG", "ButtonIds"), IdsText(erwartet));
    EXPECT_EQ(datei.GetString("TB_KURSPLANUNG", "DeletedIds"), "30092,");

    // A fresh bar of the same layout comes back the same.
    CToolBarEx wieder;
    wieder.SetIdentity(leiste::kKursplanung, "TB_KURSPLANUNG", "Kursplanung");
    wieder.LoadToolBar(toolbarressource::kKursplanung);
    wieder.InsertButton(-1, CToolBarBase::kAnpassenBefehl);
    wieder.RestoreState(datei);
    EXPECT_EQ(Gezeigt(wieder), erwartet);

    // Reset brings back the whole layout and forgets the deleted buttons.
    AmDialog([](Dlg& dlg) {
        dlg.Zuruecksetzen();
        EXPECT_EQ(Zeile(dlg.Aktuell(), 30092), 6);
        EXPECT_EQ(Zeile(dlg.Verfuegbar(), 30092), -1);
    });
    EXPECT_TRUE(ToolbarAnpassen(wieder, datei, nullptr));
    EXPECT_EQ(datei.GetString("TB_KURSPLANUNG", "DeletedIds"), "");
    EXPECT_EQ(datei.GetString("TB_KURSPLANUNG", "ButtonIds"), "30103,30104,30108,0,30166,30186,30092,30144,");
}

class ToolbarRahmenTest : public ::testing::Test {
protected:
    ToolbarRahmenTest() { app.SetupSettingsStores(std::nullopt); }
    ~ToolbarRahmenTest() override
    {
        ThePeriodenVerw().DeleteAll();
        TheDaten().ClearData();
    }

    CHApp app;
};

TEST_F(ToolbarRahmenTest, CustomisedBarsOfTheMainFrameComeBackInTheNextWindow)
{
    std::vector<int> haupt;
    std::vector<int> kurs;
    {
        CMainFrame frame(app);
        // The bar menu's customise entry: no bar under the pointer means
        // the main toolbar.
        std::unique_ptr<QMenu> menu(static_cast<QMainWindow&>(frame).createPopupMenu());
        ASSERT_NE(menu, nullptr);
        const QAction* anpassen = menu->actions().back();
        EXPECT_EQ(anpassen->data().toInt(), befehl::kHauptleisteAnpassen);
        EXPECT_TRUE(anpassen->isEnabled());

        UeberLeistenDialog([](Dlg& dlg) { Klicken(dlg, Dlg::kEntfernen, Zeile(dlg.Aktuell(), befehl::kNeu)); });
        EXPECT_TRUE(frame.OnBefehl(befehl::kHauptleisteAnpassen));
        UeberLeistenDialog([](Dlg& dlg) { Klicken(dlg, Dlg::kHoch, Zeile(dlg.Aktuell(), 30144)); });
        EXPECT_TRUE(frame.OnBefehl(AnpassenBefehl(leiste::kKursplanung)));
        // The frame rebuilds its toolbars; the main toolbar keeps the change.
        frame.UpdateToolbars();
        EXPECT_EQ(frame.Leiste(0)->ButtonAktion(befehl::kNeu), nullptr);
        haupt = Gezeigt(*frame.Leiste(0));
        kurs = Gezeigt(*frame.LeisteVonBefehl(leiste::kKursplanung));
        EXPECT_EQ(kurs.back(), 30092);
    }
    const CIniDatei datei = ToolbarDatei();
    EXPECT_EQ(datei.GetString("TB_MAINFRAME", "DeletedIds"), "57600,");
    CMainFrame frame(app);
    EXPECT_EQ(Gezeigt(*frame.Leiste(0)), haupt);
    EXPECT_EQ(Gezeigt(*frame.LeisteVonBefehl(leiste::kKursplanung)), kurs);
}

TEST_F(ToolbarRahmenTest, PeriodAndDepartmentCombosFollowTheSchool)
{
    CMainFrame frame(app);
    EXPECT_EQ(frame.Leiste(0)->FindControl(leiste::kPeriodenCombo), nullptr);
    CToolBarEx* abt = frame.LeisteVonBefehl(leiste::kAbteilungen);
    EXPECT_TRUE(abt->isHidden());

    CPeriodenVerw& verw = ThePeriodenVerw();
    for (const char* name : {"Herbst", "Frühjahr"}) {
        auto periode = std::make_unique<CPeriode>();
        periode->m_strLangName = name;
        verw.m_apPerioden.push_back(std::move(periode));
    }
    verw.ZahlAktualisieren();
    CElement* gy = TheDaten().GetListe('M')->Add(std::make_unique<CAbt>());
    gy->m_strName = "GY";
    gy->m_strLangname = "Gymnasium";
    frame.UpdateToolbars();

    auto* perioden = qobject_cast<QComboBox*>(frame.Leiste(0)->FindControl(leiste::kPeriodenCombo));
    ASSERT_NE(perioden, nullptr);
    ASSERT_EQ(perioden->count(), 2);
    // PeriodComboWidth unset: at least 120, and wide enough for the longest term.
    EXPECT_GE(perioden->width(), 120);
    EXPECT_GE(perioden->width(), perioden->fontMetrics().horizontalAdvance(perioden->itemText(1)));
    EXPECT_EQ(perioden->itemText(1), QString::fromUtf8("Frühjahr (**.**.-**.**.)"));
    EXPECT_FALSE(abt->isHidden());
    auto* abteilungen = qobject_cast<QComboBox*>(abt->FindControl(leiste::kAbteilungsCombo));
    ASSERT_NE(abteilungen, nullptr);
    ASSERT_EQ(abteilungen->count(), 2);
    EXPECT_EQ(abteilungen->itemText(1).toStdString(), "GY Gymnasium");
    EXPECT_EQ(abt->sizeHint().height(), 33);
    // Rebuilding the toolbars keeps the combos in their bars.
    frame.show();
    frame.UpdateToolbars();
    QApplication::processEvents();
    EXPECT_EQ(frame.Leiste(0)->FindControl(leiste::kPeriodenCombo), perioden);
    EXPECT_EQ(frame.Leiste(0)->widgetForAction(frame.Leiste(0)->ButtonAktion(leiste::kPeriodenCombo)), perioden);
    EXPECT_EQ(abt->widgetForAction(abt->ButtonAktion(leiste::kAbteilungsCombo)), abteilungen);
    EXPECT_TRUE(abteilungen->isVisible());

    // Back to one period and no department: both combos go.
    verw.DeleteAll();
    TheDaten().ClearData();
    frame.UpdateToolbars();
    EXPECT_EQ(frame.Leiste(0)->FindControl(leiste::kPeriodenCombo), nullptr);
    EXPECT_EQ(frame.Leiste(0)->ButtonAktion(leiste::kPeriodenCombo), nullptr);
    EXPECT_EQ(abt->FindControl(leiste::kAbteilungsCombo), nullptr);
    EXPECT_TRUE(abt->isHidden());
}

TEST(ToolbarMitDokument, TheActiveFramesOwnToolbarAndTheChosenDepartment)
{
    CVorlagenDialog dialog;
    CVorlagenTestUmfeld umfeld{"anpassen_dokument", &dialog};
    umfeld.app->SetupSettingsStores(std::nullopt);
    CMainFrame frame(*umfeld.app);
    frame.show();
    CHDoc* doc = umfeld.manager->OnFileNew();
    ASSERT_NE(doc, nullptr);

    // 30208 customises the own toolbar of the active child frame.
    CHorixMDIChildWnd* rahmen = CreateNewFrame(*umfeld.manager->GetVorlage(EVorlage::Kbd), *doc, *frame.MdiArea());
    ASSERT_EQ(rahmen->CreateToolBar(toolbarressource::kStundenplan, std::string("TB_St")), 1);
    rahmen->show();
    frame.MdiArea()->setActiveSubWindow(rahmen);
    ASSERT_EQ(frame.MdiArea()->activeSubWindow(), rahmen);
    AmDialog([](Dlg& dlg) { Klicken(dlg, Dlg::kEntfernen, 0); });
    EXPECT_TRUE(frame.OnBefehl(kRahmenleisteAnpassen));
    EXPECT_EQ(rahmen->GetToolBar()->ButtonAktion(31000), nullptr);
    EXPECT_EQ(ToolbarDatei().GetString("TB_St", "DeletedIds"), "31000,");

    // Choosing a department makes it current; "- Alle -" leaves none.
    CElement* gy = TheDaten().GetListe('M')->Add(std::make_unique<CAbt>());
    gy->m_strName = "GY";
    frame.UpdateToolbars();
    auto* combo = qobject_cast<QComboBox*>(frame.LeisteVonBefehl(leiste::kAbteilungen)->FindControl(leiste::kAbteilungsCombo));
    ASSERT_NE(combo, nullptr);
    const int zeile = combo->findText(QStringLiteral("GY"), Qt::MatchStartsWith);
    ASSERT_GT(zeile, 0);
    emit combo->activated(zeile);
    EXPECT_EQ(GetAktAbteilung(), gy);
    emit combo->activated(0);
    EXPECT_EQ(GetAktAbteilung(), nullptr);
    umfeld.manager->CloseAllDocuments();
}

}  // namespace
