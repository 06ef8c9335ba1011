// The header form and the magnifier of a timetable window: the form names
// the shown element and switches it by typing, by keys and by kind; the
// magnifier follows the selected cell, makes a row's elements current and
// takes dropped lessons out of the timetable.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include "document/ui/childframe.h"
#include "app/ui/mainframe.h"
#include "timetable/timetablebefehle.h"
#include "timetable/ui/stprahmen.h"
#include "document/ui/vorlagenrahmen.h"
#include "base/schuljahrbasis.h"
#include "base/ui/qttext.h"
#include "base/ziehinfo.h"
#include "document/hdoc.h"
#include "planning/untablage.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "calendar/kalender.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "support/ui/stpfensterumfeld.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/vertretungaktiv.h"
#include "support/vorlagen_testapp.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"
#include "timetable/stplup.h"
#include "timetable/stpvergleich.h"
#include "timetable/stpzelle.h"
#include "timetable/ui/stpdisview.h"
#include "timetable/ui/stpelementedit.h"
#include "timetable/ui/stpfrm.h"
#include "timetable/ui/stplupview.h"

namespace {

class StpFrmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        umfeld.app->SetupSettingsStores(std::nullopt);
        ASSERT_NE(umfeld.manager->OnFileNew(), nullptr);
        ChildFrameAnmelden();
        StpRahmenAnmelden();
        for (CStp* stp : GetStpListe()) RemoveStp(stp);
        datenschule::Leeren();
        testenv::SetSchuljahr(20230901, 20240731);
        k1a = static_cast<CKla*>(datenschule::Neu('K', "1a", "Erste A"));
        k1b = static_cast<CKla*>(datenschule::Neu('K', "1b", "Erste B"));
        hugo = static_cast<CLe*>(datenschule::Neu('L', "Hugo"));
        maier = static_cast<CLe*>(datenschule::Neu('L', "Maier"));
        meier = static_cast<CLe*>(datenschule::Neu('L', "Meier"));
        fa = static_cast<CFa*>(datenschule::Neu('F', "DE"));
        raum = static_cast<CRaum*>(datenschule::Neu('R', "R101"));
        // 1b has German with Hugo and Maier on Tuesday, period 3.
        unt = &koppschule::NeuerUnt(1, {{fa, {k1b}, hugo, raum}, {fa, {k1b}, maier}}, 1);
        koppschule::Platziere(*unt, 0, TheZeitraster().GetStundenNr(2, 3));
        stpfenster::StandardFormat('K', "Kla1");
        stpfenster::StandardFormat('L', "Le1");
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        EndDrag();
        CChildFrame::SetClientFabrik(CChildFrame::kStundenplan, {});
        SetStpOeffner(nullptr);
        RegisterRahmenKlasse("CChildFrame", {});
        umfeld.manager->CloseAllDocuments();
        for (CStp* stp : GetStpListe()) RemoveStp(stp);
        datenschule::Leeren();
        TheDaten().ClearAktElemente();
    }

    // The window of the command with `akt` current, its form and layout.
    struct Fenster {
        QMdiSubWindow* rahmen = nullptr;
        CStpFrm* frm = nullptr;
        CStpLayout* layout = nullptr;
    };
    static Fenster Oeffnen(CMainFrame& frame, int befehl, CElement* akt)
    {
        TheDaten().SetAktElement(akt);
        Fenster f;
        f.rahmen = stpfenster::Oeffnen(frame, befehl);
        if (f.rahmen == nullptr) return f;
        f.frm = f.rahmen->findChild<CStpFrm*>();
        f.layout = &f.rahmen->findChild<CStpDisView*>()->GetLayout();
        return f;
    }
    static QString Text(const CStpFrm& frm, int id) { return static_cast<QLabel*>(frm.Control(id))->text(); }

    CVorlagenTestUmfeld umfeld{"stpfrm", nullptr};
    CKla* k1a = nullptr;
    CKla* k1b = nullptr;
    CLe* hugo = nullptr;
    CLe* maier = nullptr;
    CLe* meier = nullptr;
    CFa* fa = nullptr;
    CRaum* raum = nullptr;
    CUnt* unt = nullptr;
};

TEST_F(StpFrmTest, TheWindowHasTheFormTheTimetableAndTheMagnifierInThisOrder)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    QMdiSubWindow* fenster = Oeffnen(frame, befehl::kStpKlassen, k1b).rahmen;
    ASSERT_NE(fenster, nullptr);
    auto* splitter = fenster->findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    ASSERT_EQ(splitter->count(), 3);
    auto* frm = qobject_cast<CStpFrm*>(splitter->widget(0));
    auto* sicht = qobject_cast<CStpDisView*>(splitter->widget(1));
    auto* lupe = qobject_cast<CStpLupView*>(splitter->widget(2));
    ASSERT_TRUE(frm != nullptr && sicht != nullptr && lupe != nullptr);
    EXPECT_TRUE(frm->IsInitialisiert());
    EXPECT_EQ(frm->ElementEdit().text(), "1b");
    EXPECT_EQ(fenster->windowTitle(), "1b - Erste B  Stundenplan");
    EXPECT_EQ(Text(*frm, CStpFrm::kStunden), "1  Wochenstunden");
    EXPECT_EQ(Text(*frm, CStpFrm::kOffen), "0  Nicht verplante Std.");
    // The whole school year: no date field.
    EXPECT_TRUE(frm->Control(CStpFrm::kDatum)->isHidden());
    // Growing the window grows the timetable, not the panes around it.
    fenster->resize(600, 500);
    QApplication::processEvents();
    const int lupeVorher = lupe->height();
    fenster->resize(600, 700);
    QApplication::processEvents();
    EXPECT_EQ(lupe->height(), lupeVorher);
    EXPECT_GT(sicht->height(), 0);

    // The magnifier follows the selected cell: the lesson with its two lines.
    CStpLayout& layout = sicht->GetLayout();
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(layout.SlotToCell(TheZeitraster().GetStundenNr(2, 3), zeile, spalte));
    layout.SetSelection(zeile, spalte);
    CVSFlexGridEx& grid = lupe->GetGrid();
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "1");
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "1b");
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "1b");

    // A click on the second line's row makes Maier current and tells the
    // views; the class timetable keeps its class.
    grid.SetRow(2);
    lupe->OnClick();
    EXPECT_EQ(TheDaten().GetAktElement('L'), maier);
    EXPECT_EQ(layout.m_pElement, k1b);
    grid.SetRow(0);
    TheDaten().SetAktElement(hugo);
    lupe->OnClick();
    EXPECT_EQ(TheDaten().GetAktElement('L'), hugo);
}

TEST_F(StpFrmTest, TypingSwitchesToTheFirstMatchAndAnUnknownNameIsReported)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const Fenster f = Oeffnen(frame, befehl::kStpLehrer, hugo);
    ASSERT_NE(f.rahmen, nullptr);
    CStpLayout& layout = *f.layout;
    ASSERT_EQ(layout.m_pElement, hugo);
    CStpElementEdit& edit = f.frm->ElementEdit();
    edit.setFocus();
    edit.clear();
    QTest::keyClicks(&edit, "m");
    EXPECT_EQ(layout.m_pElement, maier);
    EXPECT_EQ(edit.text(), "Maier");
    edit.clear();
    QTest::keyClicks(&edit, "me");
    EXPECT_EQ(layout.m_pElement, meier);
    EXPECT_EQ(f.rahmen->windowTitle().left(8), "Meier - ");
    EXPECT_EQ(TheDaten().GetAktElement('L'), meier);
    // The whole name typed over the marked text: its start switches and is
    // completed with the rest marked, the next letters type over the rest.
    edit.selectAll();
    QTest::keyClicks(&edit, "Maier");
    EXPECT_EQ(layout.m_pElement, maier);
    EXPECT_EQ(edit.text(), "Maier");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "Maie") << "a deleted letter comes back";
    // A name of another kind is found on leaving the field.
    edit.setText("1a");
    edit.setModified(true);  // as typed
    QFocusEvent weg(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &weg);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(layout.m_pElement, k1a);
    EXPECT_EQ(edit.text(), "1a");
    // A name of nothing: the element stays, the message names the text.
    edit.setText("xyz");
    edit.setModified(true);
    QApplication::sendEvent(&edit, &weg);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Kurzname nicht definiert"), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("xyz"), std::string::npos);
    EXPECT_EQ(layout.m_pElement, k1a);
}

TEST_F(StpFrmTest, KeysStepThroughTheElementsAndTheKindComboSwitchesTheKind)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const Fenster f = Oeffnen(frame, befehl::kStpLehrer, hugo);
    ASSERT_NE(f.rahmen, nullptr);
    CStpLayout& layout = *f.layout;
    CStpFrm* frm = f.frm;
    CStpElementEdit& edit = frm->ElementEdit();
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(layout.m_pElement, maier);
    QTest::keyClick(&edit, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(layout.m_pElement, meier);
    EXPECT_EQ(edit.text(), "Meier");
    QTest::keyClick(&edit, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(layout.m_pElement, hugo);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(layout.m_pElement, hugo);

    // The kind combo shows the current class instead.
    TheDaten().SetAktElement(k1b);
    frm->ArtGewaehlt('K');
    EXPECT_EQ(layout.m_pElement, k1b);
    EXPECT_EQ(edit.text(), "1b");
    ASSERT_NE(layout.GetCell(3, 2), nullptr);
    EXPECT_EQ(layout.GetCell(3, 2)->m_apUnt.size(), 1U);
    // A kind without elements changes nothing.
    frm->ArtGewaehlt('T');
    EXPECT_EQ(layout.m_pElement, k1b);
}

// A partner instance that only records what it is told.
class CStpFrmTestPartner final : public IStpVergleich {
public:
    explicit CStpFrmTestPartner(std::vector<std::string>& aufrufe) : m_Aufrufe(aufrufe) {}
    int Starten(int modus, CStpLayout& /*layout*/) override
    {
        m_Aufrufe.push_back("Starten " + std::to_string(modus));
        return 1;
    }
    int VergleicheElement(const std::string& name, int /*option*/) override
    {
        m_Aufrufe.push_back("Element " + name);
        return 0;
    }
    int SendModus(int modus) override
    {
        m_Aufrufe.push_back("Modus " + std::to_string(modus));
        return 0;
    }
    int SetGridSize(int /*zeilen*/, int /*spalten*/) override { return 0; }
    void SetPosition(int /*zeile*/, int /*spalte*/) override {}

private:
    std::vector<std::string>& m_Aufrufe;
};

TEST_F(StpFrmTest, TheComparisonButtonStartsAndStopsThePartnerAndTheFilterComparesAll)
{
    std::vector<std::string> aufrufe;
    SetStpVergleich(std::make_unique<CStpFrmTestPartner>(aufrufe));
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const Fenster f = Oeffnen(frame, befehl::kStpKlassen, k1a);
    ASSERT_NE(f.rahmen, nullptr);
    CStpFrm* frm = f.frm;
    CStp& stp = f.layout->GetStp();
    auto* vergleich = static_cast<QCheckBox*>(frm->Control(CStpFrm::kVergleich));
    auto* filter = static_cast<QCheckBox*>(frm->Control(CStpFrm::kFilter));
    EXPECT_EQ(vergleich->text(), "Stundenplanvergleich ");
    EXPECT_FALSE(filter->isEnabled());
    EXPECT_EQ(frm->Control(CStpFrm::kBild)->property("bitmap").toInt(), CStpFrm::kBildOhne);
    vergleich->click();
    EXPECT_TRUE(stp.HatFlag(CStp::kVergleichsMarke));
    EXPECT_TRUE(f.layout->VergleichLaeuft());
    EXPECT_EQ(aufrufe, std::vector<std::string>{"Starten 1"});
    // The popup command of the format settings is off while it compares.
    EXPECT_FALSE(f.layout->GetBefehlsZustand(CStpLayout::kBefEinstellungen)->frei);

    // The partner's results enable the filter; on, it compares every class
    // and reports the number changed (none: the filter goes off again).
    f.layout->SetComparisonData(true);
    EXPECT_TRUE(filter->isEnabled());
    EXPECT_EQ(frm->Control(CStpFrm::kBild)->property("bitmap").toInt(), CStpFrm::kBildDaten);
    aufrufe.clear();
    filter->click();
    EXPECT_NE(std::find(aufrufe.begin(), aufrufe.end(), "Element 1a"), aufrufe.end());
    EXPECT_NE(std::find(aufrufe.begin(), aufrufe.end(), "Element 1b"), aufrufe.end());
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find(" 0"), std::string::npos);
    EXPECT_FALSE(filter->isChecked());
    EXPECT_FALSE(f.layout->IsNurGeaenderte());

    aufrufe.clear();
    vergleich->click();
    EXPECT_FALSE(stp.HatFlag(CStp::kVergleichsMarke));
    EXPECT_EQ(aufrufe, std::vector<std::string>{"Starten 2"});
    // The window's end stops the comparison for its layout.
    aufrufe.clear();
    delete f.rahmen;
    QApplication::processEvents();
    EXPECT_EQ(aufrufe, std::vector<std::string>{"Starten 2"});
    SetStpVergleich(nullptr);
}

// Outside substitution planning the window shows the lessons' default
// range, the school year from its first week, whatever range its format
// keeps; the date field and the week arrows are not offered then. The
// format keeps its own dates.
TEST_F(StpFrmTest, OutsideSubstitutionPlanningTheWindowShowsTheSchoolYear)
{
    CStp* stp = FindStp("Kla1");
    ASSERT_NE(stp, nullptr);
    stp->m_nVonTag = testenv::Datum(20230904).GetTag();
    stp->m_nBisTag = testenv::Datum(20230908).GetTag();
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const Fenster f = Oeffnen(frame, befehl::kStpKlassen, k1b);
    ASSERT_NE(f.rahmen, nullptr);
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    EXPECT_EQ(f.layout->m_nVonTag, jahr.m_ErsteWoche.GetTag());
    EXPECT_EQ(f.layout->m_nBisTag, testenv::Datum(20240731).GetTag());
    EXPECT_TRUE(f.frm->Control(CStpFrm::kDatum)->isHidden());
    EXPECT_EQ(stp->m_nBisTag, testenv::Datum(20230908).GetTag());
    // The lesson stands in its cell, which carries no date.
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(f.layout->SlotToCell(TheZeitraster().GetStundenNr(2, 3), zeile, spalte));
    EXPECT_EQ(f.layout->GetCell(zeile, spalte)->m_apUnt.size(), 1U);
    EXPECT_TRUE(f.layout->GetCell(zeile, spalte)->m_Datum.IsEmpty());
}

// In substitution planning the window shows a week, which the form moves.
TEST_F(StpFrmTest, TheFormMovesTheWeekByTheLayoutAndOffersTheViewsPopupMenu)
{
    CVertretungAktiv vertretung;
    // A format of one week (Monday to Friday of the second school week).
    CStp* stp = FindStp("Kla1");
    ASSERT_NE(stp, nullptr);
    stp->m_nVonTag = testenv::Datum(20230904).GetTag();
    stp->m_nBisTag = testenv::Datum(20230908).GetTag();
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const Fenster f = Oeffnen(frame, befehl::kStpKlassen, k1b);
    ASSERT_NE(f.rahmen, nullptr);
    EXPECT_FALSE(f.frm->Control(CStpFrm::kDatum)->isHidden());
    // A Wednesday shows its week from Monday on, the range keeping its
    // length, with the lesson.
    const int laenge = f.layout->m_nBisTag - f.layout->m_nVonTag;
    f.frm->SetDate(testenv::Datum(20231011));
    EXPECT_EQ(f.layout->m_nVonTag, testenv::Datum(20231009).GetTag());
    EXPECT_EQ(f.layout->m_nBisTag - f.layout->m_nVonTag, laenge);
    EXPECT_FALSE(f.frm->Control(CStpFrm::kDatum)->isHidden());
    // The range names its school week from the Monday ("7. Schulwoche 9.10. - ...").
    EXPECT_NE(Text(*f.frm, CStpFrm::kBereich).indexOf(" 9.10."), -1) << Text(*f.frm, CStpFrm::kBereich).toStdString();
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(f.layout->SlotToCell(TheZeitraster().GetStundenNr(2, 3), zeile, spalte));
    EXPECT_EQ(f.layout->GetCell(zeile, spalte)->m_Datum, testenv::Datum(20231010));
    EXPECT_EQ(f.layout->GetCell(zeile, spalte)->m_apUnt.size(), 1U);
    // The slot text is the layout's text of the selected cell.
    f.layout->SetSelection(zeile - f.layout->m_nErsteZeile + 1, spalte - f.layout->m_nErsteSpalte + 1);
    f.layout->UpdateLupe();
    EXPECT_FALSE(f.layout->GetSelectedDayText().empty());
    EXPECT_EQ(Text(*f.frm, CStpFrm::kSlot), QtText(f.layout->GetSelectedDayText()));

    // The form's context menu is the view's, with its commands.
    std::vector<int> befehle;
    QTimer::singleShot(0, [&befehle] {
        if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* aktion : menue->actions()) befehle.push_back(aktion->data().toInt());
            menue->close();
        }
    });
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), f.frm->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.frm, &ereignis);
    EXPECT_NE(std::find(befehle.begin(), befehle.end(), CStpLayout::kBefStundenStp), befehle.end());
    EXPECT_NE(std::find(befehle.begin(), befehle.end(), CStpDisView::kHtmlKopieren), befehle.end());
}

TEST_F(StpFrmTest, InSubstitutionPlanningTheViewFollowsTheCurrentDayAndPeriod)
{
    CVertretungAktiv vertretung;
    // A format not over the whole year (a year's format stays put).
    CStp* stp = FindStp("Kla1");
    ASSERT_NE(stp, nullptr);
    stp->m_nVonTag = testenv::Datum(20230904).GetTag();
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const Fenster f = Oeffnen(frame, befehl::kStpKlassen, k1b);
    ASSERT_NE(f.rahmen, nullptr);
    CStpDisView* sicht = f.rahmen->findChild<CStpDisView*>();
    const int vorher = f.layout->m_nVonTag;
    // Today two weeks on: the shown week follows while the calendar has no
    // current day; the calendar's current day comes first.
    CSchuljahr& jahr = TheSchuljahr();
    const CDatum heute = jahr.m_Heute;
    const CDatum aktTag = TheKalender().m_AktDatum;
    TheKalender().m_AktDatum = CDatum();
    jahr.m_Heute = CDatum::FromTag(vorher + 16);
    sicht->OnUpdate(nullptr, CStpDisView::kHintDatum, nullptr);
    EXPECT_EQ(f.layout->m_nVonTag, vorher + 14);
    TheKalender().m_AktDatum = CDatum::FromTag(vorher + 23);
    sicht->OnUpdate(nullptr, CStpDisView::kHintDatum, nullptr);
    EXPECT_EQ(f.layout->m_nVonTag, vorher + 21);
    // Choosing a week in the form makes its Monday the calendar's current
    // day when that lay outside it; a current day inside the week stays.
    CKalender& kalender = TheKalender();
    if (kalender.IstLeer()) kalender.Build();
    f.frm->SetDate(testenv::Datum(20231011));
    EXPECT_EQ(kalender.m_AktDatum, testenv::Datum(20231009));
    kalender.m_AktDatum = testenv::Datum(20231012);
    f.frm->SetDate(testenv::Datum(20231010));
    EXPECT_EQ(kalender.m_AktDatum, testenv::Datum(20231012));
    kalender.m_AktDatum = aktTag;
    // Hint 0x8000 makes the shown range the program's current one.
    sicht->OnUpdate(nullptr, CStpDisView::kHintZeitraum, nullptr);
    EXPECT_EQ(AktuellesSchuljahr().m_pAktuellerBereich, &f.layout->GetZeitraum());
    jahr.m_Heute = heute;
}

TEST_F(StpFrmTest, AnOverviewOfTeachersInSubstitutionPlanningFiltersToSubstitutedElements)
{
    CVertretungAktiv vertretung;
    CStp* ueb = FindStp("Le1");
    ASSERT_NE(ueb, nullptr);
    ueb->m_nFormat = 20;
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const Fenster f = Oeffnen(frame, befehl::kStpLehrer, hugo);
    ASSERT_NE(f.rahmen, nullptr);
    ASSERT_EQ(f.layout->GetLayoutCode(), 20);
    auto* filter = static_cast<QCheckBox*>(f.frm->Control(CStpFrm::kFilter));
    EXPECT_EQ(filter->text(), "Nur Elem. mit Vertr.-Plng.");
    EXPECT_TRUE(filter->isEnabled());
    EXPECT_FALSE(filter->isChecked());
    filter->click();
    EXPECT_TRUE(ueb->HatFlag(CStp::kNurVertretung));
    EXPECT_TRUE(filter->isChecked());
    filter->click();
    EXPECT_FALSE(ueb->HatFlag(CStp::kNurVertretung));
}

TEST_F(StpFrmTest, WithOptionOTheMagnifierPaneShowsTheWantedRowsAndLearnsNewOnes)
{
    CStp* kla = FindStp("Kla1");
    ASSERT_NE(kla, nullptr);
    kla->SetFlag(CStp::kLupeAutomatisch, true);
    kla->SetLupenZeilen(8);
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    frame.show();  // hidden panes get no resize events
    const Fenster f = Oeffnen(frame, befehl::kStpKlassen, k1b);
    ASSERT_NE(f.rahmen, nullptr);
    auto* rahmen = qobject_cast<CChildFrame*>(f.rahmen);
    auto* lupe = f.rahmen->findChild<CStpLupView*>();
    rahmen->resize(600, 400);
    QApplication::processEvents();
    const int vorher = rahmen->height();
    // The lesson's cell: three grid rows, fewer than wanted.
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(f.layout->SlotToCell(TheZeitraster().GetStundenNr(2, 3), zeile, spalte));
    f.layout->SetSelection(zeile, spalte);
    QApplication::processEvents();
    int m = 0;
    int k = 0;
    lupe->GetLup().GetZeilenMasse(lupe->GetGrid().GetVisibleRowsHeight(), m, k);
    const int ziel = (k + 7 * m) / 100 + m / 500;
    EXPECT_NEAR(lupe->height(), ziel, 1);
    EXPECT_NE(rahmen->height(), vorher);
    EXPECT_EQ(kla->GetLupenZeilen(), 8);
    // The planner pulls the pane taller: the format keeps the rows it shows.
    rahmen->SetPaneGroesse(2, lupe->height() + 4 * m / 100);
    QApplication::processEvents();
    emit rahmen->GetSplitter()->splitterMoved(lupe->y(), 2);
    EXPECT_EQ(kla->GetLupenZeilen(), (lupe->height() * 100 + m / 2 - k) / m + 1);
    EXPECT_GE(kla->GetLupenZeilen(), 11);
}

TEST_F(StpFrmTest, InSubstitutionPlanningTheWeekArrowsStepWithinTheSchoolYear)
{
    // Substitution planning shows one week of the year's format.
    CVertretungAktiv vertretung;
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const Fenster f = Oeffnen(frame, befehl::kStpKlassen, k1b);
    ASSERT_NE(f.rahmen, nullptr);
    ASSERT_LT(f.layout->m_nBisTag - f.layout->m_nVonTag, 7);
    EXPECT_FALSE(f.frm->Control(CStpFrm::kDatum)->isHidden());
    EXPECT_FALSE(f.frm->Control(CStpFrm::kSlot)->isHidden());
    EXPECT_NE(Text(*f.frm, CStpFrm::kWoche).indexOf("35. Kalenderwoche"), -1);
    // A week on: from the Friday the school year starts to the next Monday.
    f.frm->WochenSchritt(1);
    EXPECT_EQ(f.layout->m_nVonTag, testenv::Datum(20230904).GetTag());
    f.frm->WochenSchritt(1);
    EXPECT_EQ(f.layout->m_nVonTag, testenv::Datum(20230911).GetTag());
    EXPECT_NE(Text(*f.frm, CStpFrm::kWoche).indexOf("37. Kalenderwoche"), -1);
    // The lesson's cell carries Tuesday's date of that week.
    int zeile = 0;
    int spalte = 0;
    ASSERT_TRUE(f.layout->SlotToCell(TheZeitraster().GetStundenNr(2, 3), zeile, spalte));
    EXPECT_EQ(f.layout->GetCell(zeile, spalte)->m_Datum, testenv::Datum(20230912));
    EXPECT_EQ(f.layout->GetCell(zeile, spalte)->m_apUnt.size(), 1U);
    // Back to the first school week and no further.
    for (int i = 0; i < 3; ++i) f.frm->WochenSchritt(-1);
    EXPECT_EQ(f.layout->m_nVonTag, testenv::Datum(20230828).GetTag());
    f.frm->WochenSchritt(-1);
    EXPECT_EQ(f.layout->m_nVonTag, testenv::Datum(20230828).GetTag());
}

TEST_F(StpFrmTest, TheMagnifierTakesDroppedLessonsOutOfTheTimetable)
{
    CFensterModuleGeladen appUi;  // the windows' commands
    CMainFrame frame(*umfeld.app);
    const Fenster f = Oeffnen(frame, befehl::kStpKlassen, k1b);
    ASSERT_NE(f.rahmen, nullptr);
    auto* lupe = f.rahmen->findChild<CStpLupView*>();
    CStpLayout& layout = *f.layout;
    QMimeData daten;
    const QPoint punkt(5, 5);
    // An unplaced lesson is refused on entering.
    CUnt& offen = koppschule::NeuerUnt(2, {{fa, {k1b}, hugo}}, 1);
    StartDrag(kZiehenUnterrichte, nullptr)->AddObject(&offen, "2");
    QDragEnterEvent refused(punkt, Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lupe, &refused);
    EXPECT_FALSE(refused.isAccepted());

    StartDrag(kZiehenUnterrichte, nullptr)->AddObject(unt, "1");
    QDragEnterEvent enter(punkt, Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lupe, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(punkt), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(lupe, &drop);
    EXPECT_FALSE(unt->m_aStd[0].IstPlatziert());
    EXPECT_EQ(unt->CountOffeneStd(), 1);
    EXPECT_TRUE(CHDoc::GetAktuell()->IsModified());
    ASSERT_NE(layout.GetCell(3, 2), nullptr);
    EXPECT_TRUE(layout.GetCell(3, 2)->m_apUnt.empty());
}

}  // namespace
