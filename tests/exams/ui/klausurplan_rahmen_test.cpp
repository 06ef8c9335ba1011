// The exam planning window as the main frame opens it: command befehl::kKlausurenBefehl shows
// one window with the exam list and the editing form; a new exam is typed
// and stored, an edit is reverted, moving away from an edit asks first,
// split and delete change the list, the teacher cells refuse unknown names
// and the settings take the weekly maximum.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>

#include "../../model/studentschule.h"
#include "exams/ui/klausurkonflikt_rahmen.h"
#include "exams/ui/klausurplan_rahmen.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "base/land.h"
#include "base/ziehinfo.h"
#include "courses/kursbestand.h"
#include "document/hdoc.h"
#include "exams/klausur.h"
#include "exams/ui/klausureigen_seiten.h"
#include "exams/ui/klausurlistsicht_liste.h"
#include "exams/ui/klausurplan_form.h"
#include "grid/elementauswahl.h"
#include "grid/gridcodes.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/vsflexgridex.h"
#include "model/bundesland.h"
#include "model/elementptrliste.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"
#include "courses/coursesbefehle.h"

namespace {

class KlausurPlanRahmenTest : public ::testing::Test {
protected:
    KlausurPlanRahmenTest() : m_Umfeld("klausurplanrahmen", nullptr) {}

    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        fixture::Leeren();
        testenv::SetSchuljahr(20240901, 20250731);
        testenv::SetZeitraster(5, 6, 2);
        m_Schule = fixture::BaueSchule();
        testenv::Meldungen().Clear();
        m_Montag = testenv::Datum(20241007).GetTag();
        m_Frame.show();
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDNO;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        TheKlausurListe().DeleteAll();
        TheKlausurListe().m_nWochenMaximum = 3;
        TheDaten().m_apUntFolgen.clear();
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
        testenv::SetZeitraster(0, 0);
    }
    CChildFrameKlausurPlanung* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(befehl::kKlausurenBefehl));
        QApplication::processEvents();
        std::vector<CChildFrameKlausurPlanung*> offen;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) {
            if (auto* kp = qobject_cast<CChildFrameKlausurPlanung*>(rahmen)) offen.push_back(kp);
        }
        return offen.size() == 1 ? offen.front() : nullptr;
    }
    static std::vector<std::string> Namen(const CKlausurListeView& liste)
    {
        std::vector<std::string> namen;
        const CVSFlexGridEx& g = liste.GetGrid();
        for (int z = 1; z < g.GetRows(); ++z) namen.push_back(g.GetTextMatrix(z, liste.GS(3)));
        return namen;
    }
    static void Tippen(QLineEdit& feld, const char* text)
    {
        feld.setText(QString::fromUtf8(text));
        Q_EMIT feld.textEdited(feld.text());
    }

    CVorlagenTestUmfeld m_Umfeld;
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    int m_Montag = 0;
};

TEST_F(KlausurPlanRahmenTest, TheCommandOpensOneWindowWithListAndForm)
{
    TheKlausurListe().NeueKlausur("Mathe", m_Montag, 1, 2);
    TheKlausurListe().NeueKlausur("Deutsch", m_Montag + 1, 3, 3);
    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle().toStdString(), "Klausuren");
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    EXPECT_NE(rahmen->GetToolBar()->FindControl(CChildFrameKlausurPlanung::kJahrgangCombo), nullptr);
    EXPECT_NE(rahmen->GetToolBar()->FindControl(CChildFrameKlausurPlanung::kKlassenCombo), nullptr);
    CKlausurListeView& liste = *rahmen->GetListe();
    // The exams and one empty row; the first exam is current and in the form.
    EXPECT_EQ(Namen(liste), (std::vector<std::string>{"Mathe", "Deutsch", ""}));
    EXPECT_EQ(TheKlausurListe().m_pAktuell, TheKlausurListe().m_apKlausuren.front().get());
    CKlausurplanungView& form = *rahmen->GetForm();
    EXPECT_EQ(form.Name().text().toStdString(), "Mathe");
    EXPECT_EQ(form.Bis().value(), 2);
    EXPECT_FALSE(form.Ok().isEnabled());
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKlausurPlanung::kTeilen), std::optional<bool>(false));
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKlausurPlanung::kKopieren), std::optional<bool>(true));
    EXPECT_EQ(Oeffnen(), rahmen);  // a second befehl::kKlausurenBefehl only brings it to the front
}

TEST_F(KlausurPlanRahmenTest, ANewExamIsTypedAndStoredAndAnEditReverted)
{
    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurplanungView& form = *rahmen->GetForm();
    ASSERT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKlausurPlanung::kNeu));
    EXPECT_EQ(TheKlausurListe().m_pAktuell, nullptr);
    form.Datum().SetDatum(testenv::Datum(20241008));
    form.Datum().UpdateText();
    Q_EMIT form.Datum().editingFinished();  // the date is taken when the field is left
    form.Von().setValue(2);
    form.Bis().setValue(3);
    Tippen(form.Name(), "Physik");
    EXPECT_TRUE(form.Ok().isEnabled());
    form.Ok().click();
    ASSERT_EQ(TheKlausurListe().m_apKlausuren.size(), 1u);
    const CKlausur& neu = *TheKlausurListe().m_apKlausuren.front();
    EXPECT_EQ(TheKlausurListe().m_pAktuell, &neu);
    EXPECT_EQ(neu.m_nNummer, 2);
    EXPECT_EQ(neu.m_strName, "Physik");
    EXPECT_EQ(neu.m_nTag, m_Montag + 1);
    EXPECT_EQ(neu.m_nErsteStunde, 2);
    EXPECT_EQ(neu.m_nLetzteStunde, 3);
    EXPECT_FALSE(form.Ok().isEnabled());
    EXPECT_EQ(Namen(*rahmen->GetListe()), (std::vector<std::string>{"Physik", ""}));

    // An edit shows in the list row at once; Cancel takes it back.
    Tippen(form.Name(), "Chemie");
    EXPECT_TRUE(form.Abbrechen().isEnabled());
    EXPECT_EQ(Namen(*rahmen->GetListe()).front(), "Chemie");
    form.Abbrechen().click();
    EXPECT_EQ(form.Name().text().toStdString(), "Physik");
    EXPECT_FALSE(form.Abbrechen().isEnabled());
    EXPECT_EQ(neu.m_strName, "Physik");

    // A Saturday is refused and nothing changes.
    form.Datum().SetDatum(testenv::Datum(20241012));
    form.Datum().UpdateText();
    Q_EMIT form.Datum().textEdited(form.Datum().text());
    EXPECT_TRUE(form.Ok().isEnabled());
    testenv::Meldungen().Clear();
    form.Ok().click();
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.back().text, "Der gewählte Wochentag ist kein Unterrichtstag.");
    EXPECT_EQ(neu.m_nTag, m_Montag + 1);
}

TEST_F(KlausurPlanRahmenTest, MovingAwayFromAnEditAsksFirst)
{
    TheKlausurListe().NeueKlausur("A", m_Montag, 1, 1);
    TheKlausurListe().NeueKlausur("B", m_Montag, 2, 2);
    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurplanungView& form = *rahmen->GetForm();
    CVSFlexGridEx& g = rahmen->GetListe()->GetGrid();
    Tippen(form.Name(), "A2");

    // Cancel keeps the row and the edit.
    testenv::Meldungen().antwort = IDCANCEL;
    testenv::Meldungen().Clear();
    EXPECT_FALSE(g.ZelleWaehlen(2, 0));
    EXPECT_EQ(g.GetRow(), 1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Wollen Sie die Änderungen speichern ?");
    EXPECT_EQ(form.Name().text().toStdString(), "A2");

    // Yes stores it, then the other row becomes current.
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(g.ZelleWaehlen(2, 0));
    EXPECT_EQ(TheKlausurListe().m_apKlausuren.front()->m_strName, "A2");
    EXPECT_EQ(TheKlausurListe().m_pAktuell->m_strName, "B");
    EXPECT_EQ(form.Name().text().toStdString(), "B");

    // The grade combo with an unsaved edit and Cancel changes nothing.
    Tippen(form.Name(), "B2");
    testenv::Meldungen().antwort = IDCANCEL;
    rahmen->BefehlAusfuehren(CChildFrameKlausurPlanung::kNeu);
    EXPECT_EQ(TheKlausurListe().m_pAktuell->m_strName, "B");
    EXPECT_EQ(form.Name().text().toStdString(), "B2");
}

TEST_F(KlausurPlanRahmenTest, SplitAndDeleteChangeTheList)
{
    studentschule::Kurse kurse;
    CUnt& de = kurse.Neu(1, 3, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = kurse.Neu(2, 3, m_Schule.ma, {m_Schule.k1a});
    CStudent* eva = studentschule::NeuerStudent("Eva", m_Schule.k1a);
    CWal* wal = eva->AddWahl(-1);
    wal->m_pKurs = &ma;
    wal->m_pFa = m_Schule.ma;
    CKlausur* lk = TheKlausurListe().NeueKlausur("LK", m_Montag, 1, 2);
    lk->m_aKurse = {CKlausurKurs(&de, m_Schule.de, 0), CKlausurKurs(&ma, m_Schule.ma, 0)};
    lk->m_apStudenten = {eva};
    TheKlausurListe().NeueKlausur("Spaet", m_Montag + 2, 1, 1);

    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKlausurPlanung::kTeilen), std::optional<bool>(true));
    ASSERT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKlausurPlanung::kTeilen));
    EXPECT_TRUE(lk->m_bGeloescht);
    CKlausurListeView& liste = *rahmen->GetListe();
    EXPECT_EQ(Namen(liste), (std::vector<std::string>{"LK", "LK", "Spaet", ""}));
    const CKlausur* aktuell = TheKlausurListe().m_pAktuell;
    ASSERT_NE(aktuell, nullptr);
    EXPECT_EQ(aktuell->KursText(false), "MA");
    EXPECT_EQ(aktuell->StudentenText(","), "Eva");
    EXPECT_EQ(rahmen->GetForm()->Sheet().KursStud().Studenten().GetTextMatrix(1, 0), "Eva");

    // Delete the selected rows: the next exam still shown becomes current.
    CVSFlexGridEx& g = liste.GetGrid();
    for (int z = 1; z < g.GetRows(); ++z) g.SetIsSelected(z, z <= 2);
    ASSERT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKlausurPlanung::kLoeschen));
    EXPECT_EQ(Namen(liste), (std::vector<std::string>{"Spaet", ""}));
    ASSERT_NE(TheKlausurListe().m_pAktuell, nullptr);
    EXPECT_EQ(TheKlausurListe().m_pAktuell->m_strName, "Spaet");
    EXPECT_EQ(rahmen->GetForm()->Name().text().toStdString(), "Spaet");
}

TEST_F(KlausurPlanRahmenTest, TeacherCellsTakeKnownNamesOnly)
{
    TheKlausurListe().NeueKlausur("A", m_Montag, 1, 3);
    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurPPLehrerRaum& seite = rahmen->GetForm()->Sheet().LehrerRaum();
    ASSERT_EQ(seite.Grid().GetRows(), 4);
    testenv::Meldungen().Clear();
    EXPECT_FALSE(seite.ZelleBestaetigen(1, 1, "Niemand"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Kurzname nicht definiert");
    EXPECT_TRUE(seite.ZelleBestaetigen(1, 1, ""));  // empty: nothing changes
    EXPECT_FALSE(rahmen->GetForm()->Ok().isEnabled());

    seite.Grid().SetRow(1);
    seite.Grid().SetRowSel(2);
    EXPECT_TRUE(seite.ZelleBestaetigen(1, 1, "Hugo"));
    EXPECT_EQ(rahmen->GetForm()->Kopie().LehrerText("|", -1), "Hugo|Hugo");
    EXPECT_EQ(seite.Grid().GetTextMatrix(2, 1), "Hugo");
    EXPECT_TRUE(rahmen->GetForm()->Ok().isEnabled());

    // A dropped room goes to the period of its row; outside the rows nothing.
    CDragInfo raum('R', nullptr);
    raum.AddObject(m_Schule.r102, "R102");
    EXPECT_TRUE(seite.AufsichtAblegen(raum, 3));
    EXPECT_FALSE(seite.AufsichtAblegen(raum, 4));
    EXPECT_EQ(rahmen->GetForm()->Kopie().RaumText("|", -1), "R102");
    EXPECT_EQ(seite.Grid().GetTextMatrix(3, 2), "R102");
    CDragInfo klasse('K', nullptr);
    klasse.AddObject(m_Schule.k1a, "1a");
    EXPECT_FALSE(seite.AufsichtAblegen(klasse, 1));
}

TEST_F(KlausurPlanRahmenTest, TheSettingsTakeTheWeeklyMaximum)
{
    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    int maximum = 0;
    rahmen->SetDialogAusfuehrung([&maximum](QDialog& dialog) {
        auto* wert = dialog.findChild<QSpinBox*>("16946");
        if (wert == nullptr) return static_cast<int>(QDialog::Rejected);
        maximum = wert->maximum();
        wert->setValue(99);
        return static_cast<int>(QDialog::Accepted);
    });
    ASSERT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKlausurPlanung::kEinstellungen));
    EXPECT_EQ(maximum, 99);
    EXPECT_EQ(TheKlausurListe().m_nWochenMaximum, 99);
}

TEST_F(KlausurPlanRahmenTest, ChosenStudentsAreWarnedAboutAndColoured)
{
    CStudent* eva = studentschule::NeuerStudent("Eva", m_Schule.k1a);
    CKlausur* frueh = TheKlausurListe().NeueKlausur("Frueh", m_Montag, 1, 2);
    frueh->m_apStudenten = {eva};
    TheKlausurListe().NeueKlausur("Zweite", m_Montag, 2, 3);
    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    // The second exam, at a time Eva writes the first one.
    testenv::Meldungen().antwort = IDNO;
    ASSERT_TRUE(rahmen->GetListe()->GetGrid().ZelleWaehlen(2, 0));
    ASSERT_EQ(TheKlausurListe().m_pAktuell->m_strName, "Zweite");
    CKlausurPPKursStud& seite = rahmen->GetForm()->Sheet().KursStud();
    std::vector<char> arten;
    seite.SetAuswahl([&](char art, int, CElementPtrListe& auswahl, QWidget*) {
        arten.push_back(art);
        auswahl.m_apElemente = {eva};
        return true;
    });
    CNachfrageFake frage;
    seite.StudentenAuswaehlen();
    EXPECT_EQ(arten, std::vector<char>{'T'});
    // The student is warned about and added all the same; her row is light red.
    ASSERT_EQ(frage.fragen.size(), 1u);
    EXPECT_EQ(frage.fragen[0].text, "Eva hat zu dieser Zeit die Klausur Frueh");
    ASSERT_EQ(seite.Studenten().GetRows(), 2);
    EXPECT_EQ(seite.Studenten().GetCellPropertyAt(grid::Zelle::Hintergrund, 1, 0), 0xC0C0FF);
    EXPECT_TRUE(rahmen->GetForm()->Ok().isEnabled());
    // Choosing or dropping her again adds nothing.
    seite.StudentenAuswaehlen();
    EXPECT_EQ(seite.Studenten().GetRows(), 2);
    CDragInfo zug('T', nullptr);
    zug.AddObject(eva, "Eva");
    EXPECT_EQ(seite.StudentenAblegen(zug), 0);

    // Deleting her row leaves the copy as the exam is.
    seite.Studenten().SetIsSelected(1, true);
    seite.StudentenLoeschen();
    EXPECT_EQ(seite.Studenten().GetRows(), 1);
    EXPECT_FALSE(rahmen->GetForm()->Ok().isEnabled());
    EXPECT_EQ(seite.StudentenAblegen(zug), 1);  // dropped back in
    EXPECT_EQ(seite.Studenten().GetTextMatrix(1, 0), "Eva");
}

// The courses and the bands chosen in the selection join the exam's courses.
TEST_F(KlausurPlanRahmenTest, ChosenCoursesAndBandsJoinTheExamsCourses)
{
    KursPlanungAnmelden();
    CUnt& kurs = folgschule::NeuerUnt(7, 2, {m_Schule.k1a});
    kurs.m_apFa = {m_Schule.de};
    kurs.m_aKoppZeilen.front().m_nFaIndex = 1;
    kurs.SetSchuelerListe(1);
    CUnt& bandUnt = folgschule::NeuerUnt(8, 2, {m_Schule.k1b});
    bandUnt.m_apFa = {m_Schule.ma};
    bandUnt.m_aKoppZeilen.front().m_nFaIndex = 1;
    folgschule::NeueFolge("Band", CUntFolg::kKursband, {&bandUnt});
    TheKlausurListe().NeueKlausur("A", m_Montag, 1, 1);
    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurPPKursStud& seite = rahmen->GetForm()->Sheet().KursStud();
    std::vector<char> arten;
    seite.SetAuswahl([&arten](char art, int, CElementPtrListe& auswahl, QWidget*) {
        arten.push_back(art);
        CElementAuswahl(auswahl, 0).FillListe(CElementAuswahl::kAlle);
        return true;
    });
    seite.KurseAuswaehlen();
    seite.BaenderAuswaehlen();
    EXPECT_EQ(arten, (std::vector<char>{'c', 'b'}));
    const CVSFlexGridEx& kurse = seite.Kurse();
    ASSERT_EQ(kurse.GetRows(), 3);
    EXPECT_EQ(kurse.GetTextMatrix(1, 0), "7");
    EXPECT_EQ(kurse.GetTextMatrix(1, 1), "DE");
    EXPECT_EQ(kurse.GetTextMatrix(2, 0), "8");
    EXPECT_EQ(kurse.GetTextMatrix(2, 1), "MA");
}

TEST_F(KlausurPlanRahmenTest, NorthRhineWestphaliaAsksForAStatisticsCodeFirst)
{
    const std::string land = GetLandKz();
    const std::string bundesland = GetBundeslandKz();
    SetLandKz("DE");
    SetBundeslandKz("NRWE");
    TheKlausurListe().NeueKlausur("A", m_Montag, 1, 1);
    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurPPKursStud& seite = rahmen->GetForm()->Sheet().KursStud();
    int gefragt = 0;
    seite.SetAuswahl([&gefragt](char, int, CElementPtrListe&, QWidget*) {
        ++gefragt;
        return false;
    });
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDOK;  // OK: the planner types a code first
    seite.KurseAuswaehlen();
    seite.BaenderAuswaehlen();
    EXPECT_EQ(gefragt, 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bitte geben Sie ein Kurswahl-Statistikkennzeichen ein.");
    testenv::Meldungen().antwort = IDCANCEL;  // Cancel: on without one
    seite.KurseAuswaehlen();
    EXPECT_EQ(gefragt, 1);
    seite.Statistik().setText("A");  // with a code nothing is asked
    testenv::Meldungen().Clear();
    seite.BaenderAuswaehlen();
    EXPECT_EQ(gefragt, 2);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    SetLandKz(land);
    SetBundeslandKz(bundesland);
}

TEST_F(KlausurPlanRahmenTest, ClosingTheWindowClosesEveryWindowDependingOnIt)
{
    KlausurKonflikteAnmelden();
    CChildFrameKlausurPlanung* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(OpenKlausurKonflikte(0), nullptr);
    delete rahmen;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_Frame.MdiArea()->subWindowList().isEmpty());
}

}  // namespace
