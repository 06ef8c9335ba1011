// The teaching-qualification page of a teacher's form, driven like a user:
// typing a subject into the empty row appends an entry, the grade column
// takes ranges, emptied subjects and the Delete key remove entries,
// dropped subjects are inserted, the command over all teachers asks and
// queues; in Baden-Württemberg the qualification kinds keep their numbers.
// The entry dialog keeps its choice in the program profile.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/fensternachricht.h"
#include "base/happ.h"
#include "base/int64text.h"
#include "base/land.h"
#include "base/winstil.h"
#include "base/ziehinfo.h"
#include "erfformtest.h"
#include "grid/gridcodes.h"
#include "grid/ui/lehrbefdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "input/ui/erfpropsheet.h"
#include "input/ui/proplbef.h"
#include "model/lbef.h"
#include "model/le.h"
#include "support/datenbankrecorder.h"
#include "values/statpaare.h"

namespace {

class PropLbefTest : public ErfFormTest {
protected:
    void SetUp() override
    {
        ErfFormTest::SetUp();
        CPlattformAngaben plattform;
        plattform.konfigOrdner = testenv::FreshDir("proplbef");
        plattform.tempOrdner = plattform.konfigOrdner;
        app = std::make_unique<CHApp>(plattform);
        app->SetupSettingsStores(std::nullopt);
    }
    void TearDown() override
    {
        ErfFormTest::TearDown();
        SetLandKz("");
        EndDrag();
        testenv::Meldungen().antwort = IDOK;
        app.reset();
    }
    CPropLbef& Seite()
    {
        auto* seite = fenster->findChild<CPropLbef*>();
        EXPECT_NE(seite, nullptr);
        form->GetSheet()->setCurrentWidget(seite);
        QApplication::processEvents();
        return *seite;
    }
    void Lehrer(CLe& le, std::initializer_list<const char*> namen)
    {
        le.m_aLbef.clear();
        for (const char* name : namen) {
            CLbef lbef;
            lbef.m_strFach = name;
            lbef.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
            le.m_aLbef.push_back(lbef);
        }
        Oeffnen('L');
        Zeige(&le);
    }
    // Types into the cell and presses Enter.
    static void Tippe(CVSFlexGrid& gitter, int zeile, int spalte, const char* text)
    {
        gitter.ZelleWaehlen(zeile, spalte);
        QApplication::processEvents();
        gitter.EditCell();
        auto* editor = qobject_cast<QLineEdit*>(gitter.Editor());
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromUtf8(text));
        // The key goes to the editor that has the focus now: a row added
        // while typing gives the cell a new one.
        ASSERT_NE(gitter.Editor(), nullptr);
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(gitter.Editor(), &taste);
        QApplication::processEvents();
    }
    static std::vector<std::string> Namen(const CLe& le)
    {
        std::vector<std::string> namen;
        for (const CLbef& lbef : le.m_aLbef) namen.push_back(lbef.m_strFach);
        return namen;
    }

    std::unique_ptr<CHApp> app;
};

TEST_F(PropLbefTest, TypingASubjectIntoTheEmptyRowAppendsItAndTheGradeColumnTakesRanges)
{
    CLe& le = *m_Schule.hugo;
    Lehrer(le, {});
    CVSFlexGridEx& g = Seite().Gitter();
    // The heading row and one empty row.
    ASSERT_EQ(g.GetRows(), 2);
    EXPECT_EQ(g.GetTextMatrix(0, 0), "Fach");
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Stufe");
    EXPECT_EQ(g.GetTextMatrix(0, 2), "Wst");
    EXPECT_EQ(g.GetCols(), 3);
    // Typed in other case, written as the subject has it.
    Tippe(g, 1, 0, "ma");
    ASSERT_EQ(Namen(le), std::vector<std::string>{"MA"});
    EXPECT_EQ(le.m_aLbef[0].m_nFlags, CLbef::kVonLeer | CLbef::kBisLeer);
    EXPECT_EQ(g.GetRows(), 3);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "MA");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "");
    EXPECT_TRUE(m_Doc.IsModified());
    Tippe(g, 1, 1, "5-7");
    EXPECT_EQ(le.m_aLbef[0].m_nVon, 5);
    EXPECT_EQ(le.m_aLbef[0].m_nBis, 7);
    EXPECT_EQ(g.GetTextMatrix(1, 1), "5,7");
    Tippe(g, 1, 1, "");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "");
    EXPECT_EQ(le.m_aLbef[0].m_nFlags, CLbef::kVonLeer | CLbef::kBisLeer);
    // A subject's row is coloured with the subject colour.
    EXPECT_EQ(static_cast<std::uint32_t>(g.GetCellPropertyAt(grid::Zelle::Hintergrund, 1, 0)), Seite().FachFarbe());
}

TEST_F(PropLbefTest, EnteringAnEntrysCellOffersSubjectsAndTheEmptyRowStartsWithTheSubject)
{
    std::vector<std::pair<std::uint32_t, std::uintptr_t>> gesendet;
    // The walk over the windows records; the one before comes back.
    struct Zurueck {
        NachrichtAnAlleFn vorher;
        ~Zurueck() { SetNachrichtAnAlle(std::move(vorher)); }
    } zurueck{SetNachrichtAnAlle([&gesendet](std::uint32_t nachricht, std::uintptr_t w, std::intptr_t) {
        gesendet.emplace_back(nachricht, w);
        return std::intptr_t{0};
    })};
    CLe& le = *m_Schule.hugo;
    Lehrer(le, {"MA", "DE"});
    CVSFlexGridEx& g = Seite().Gitter();
    gesendet.clear();
    // An entry's grade cell: the element window is told to show subjects.
    g.ZelleWaehlen(2, 1);
    QApplication::processEvents();
    EXPECT_EQ(gesendet, (std::vector<std::pair<std::uint32_t, std::uintptr_t>>{{0x800C, 'F'}}));
    // The empty row: the subject column comes first, nothing is sent.
    gesendet.clear();
    g.ZelleWaehlen(3, 1);
    QApplication::processEvents();
    EXPECT_EQ(g.GetRow(), 3);
    EXPECT_EQ(g.GetCol(), 0);
    EXPECT_TRUE(gesendet.empty());
    // Releasing the mouse on a single cell opens its editor; on a range not.
    g.ZelleWaehlen(1, 1);
    QApplication::processEvents();
    emit g.mausHoch(1, 0, 5.0F, 5.0F);
    EXPECT_EQ(g.GetBearbeitungZeile(), 1);
    g.BearbeitungBeenden(false);
    g.ZelleWaehlen(1, 0);
    g.SetRowSel(2);
    emit g.mausHoch(1, 0, 5.0F, 5.0F);
    EXPECT_LT(g.GetBearbeitungZeile(), 0);
}

TEST_F(PropLbefTest, EmptiedSubjectsAndTheDeleteKeyRemoveEntriesAndDropsInsert)
{
    DatenbankRecorder db;
    CLe& le = *m_Schule.hugo;
    Lehrer(le, {"A", "B", "C", "D", "E"});
    CPropLbef& seite = Seite();
    CVSFlexGridEx& g = seite.Gitter();
    ASSERT_EQ(g.GetRows(), 7);
    Tippe(g, 5, 0, "");
    EXPECT_EQ(Namen(le), (std::vector<std::string>{"A", "B", "C", "D"}));
    // Rows 2..4 selected and Delete: entries 2, 3 and 4 go.
    g.Select(2, 0, 4, 0);
    short taste = grid::kTasteEntf;
    emit g.tasteRunter(taste, 0);
    EXPECT_EQ(Namen(le), (std::vector<std::string>{"A"}));
    EXPECT_EQ(g.GetRows(), 3);
    // Subjects dragged from the element window: before row 1, then appended.
    CDragInfo* ziehen = StartDrag('F', nullptr);
    for (const CFa* fa : {m_Schule.de, m_Schule.ma, m_Schule.sp}) ziehen->AddObject(fa, fa->m_strName);
    seite.OnDrop(1);
    EXPECT_EQ(Namen(le), (std::vector<std::string>{"DE", "MA", "SP", "A"}));
    seite.OnDrop(g.GetRows() - 1);
    EXPECT_EQ(Namen(le).size(), 7U);
    EXPECT_EQ(Namen(le).back(), "SP");
    // A refused edit check leaves the entries.
    db.darf = 0;
    g.Select(1, 0, 1, 0);
    emit g.tasteRunter(taste, 0);
    EXPECT_EQ(Namen(le).size(), 7U);
}

TEST_F(PropLbefTest, DeletingAllQualificationsAsksFirst)
{
    CLe& le = *m_Schule.hugo;
    m_Schule.maier->m_aLbef.resize(2);
    Lehrer(le, {"A"});
    CPropLbef& seite = Seite();
    testenv::Meldungen().antwort = IDNO;
    seite.OnAlleLbefLoeschen();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("aller Lehrer"), std::string::npos);
    EXPECT_EQ(le.m_aLbef.size(), 1U);
    testenv::Meldungen().antwort = IDYES;
    seite.OnAlleLbefLoeschen();
    EXPECT_TRUE(le.m_aLbef.empty());
    EXPECT_TRUE(m_Schule.maier->m_aLbef.empty());
    EXPECT_EQ(seite.Gitter().GetRows(), 2);
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(PropLbefTest, EntryDialogKeepsItsChoiceAlsoWhenCancelled)
{
    {
        // First use: subjects.
        CLbefEintragenDlg dlg;
        EXPECT_TRUE(dlg.NurFaecher()->isChecked());
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Lehrbefähigungen eintragen"));
        dlg.NurGruppen()->setChecked(true);
        dlg.reject();
    }
    EXPECT_EQ(app->GetSettingString("EinstellungenLbefEintragen", "Fach eintragen", "", 1), "0");
    EXPECT_EQ(app->GetSettingString("EinstellungenLbefEintragen", "Fachgruppe eintragen", "", 1), "1");
    {
        CLbefEintragenDlg dlg;
        EXPECT_TRUE(dlg.NurGruppen()->isChecked());
        dlg.Beide()->setChecked(true);
        dlg.accept();
        EXPECT_EQ(dlg.m_bFaecher, 1);
        EXPECT_EQ(dlg.m_bFachgruppen, 1);
    }
    EXPECT_TRUE(CLbefEintragenDlg().Beide()->isChecked());
    // "0" for both keys preselects the groups.
    app->WriteSettingString("EinstellungenLbefEintragen", "Fach eintragen", "0", 1);
    app->WriteSettingString("EinstellungenLbefEintragen", "Fachgruppe eintragen", "0", 1);
    EXPECT_TRUE(CLbefEintragenDlg().NurGruppen()->isChecked());
}

TEST_F(PropLbefTest, QualificationsFromTheLessonsThroughTheDialog)
{
    CLe& le = *m_Schule.hugo;
    Lehrer(le, {});
    CPropLbef& seite = Seite();
    bool gezeigt = false;
    seite.m_fnDialog = [&gezeigt](QDialog& dialog) {
        gezeigt = true;
        dialog.reject();
        return dialog.result();
    };
    seite.OnLbefAusUnterricht();
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(le.m_aLbef.empty());
}

TEST_F(PropLbefTest, BadenWuerttembergKindsKeepTheirWholeFirstNumber)
{
    SetLandKz("DE");
    SetBundeslandKz("BAWU");
    CLe& le = *m_Schule.hugo;
    le.m_strFremddaten.clear();
    WriteStatPaare(le, {{5000000000LL, 33}, {7, 34}});
    Lehrer(le, {"MA"});
    CPropLbef& seite = Seite();
    EXPECT_EQ(seite.Gitter().GetCols(), 6);
    EXPECT_EQ(seite.Gitter().GetTextMatrix(0, 5), "Art");
    CVSFlexGridEx* arten = seite.ArtenGitter();
    ASSERT_NE(arten, nullptr);
    ASSERT_EQ(arten->GetRows(), 3);
    EXPECT_EQ(arten->GetTextMatrix(0, 0), "33");
    // A third kind typed into the empty row: the pairs keep the first numbers.
    Tippe(*arten, 2, 0, "35");
    CStatPaarListe paare;
    ASSERT_EQ(ReadStatPaare(le, paare), 3);
    EXPECT_EQ(paare[0].erstes, 5000000000LL);
    EXPECT_EQ(paare[2].zweites, 35);
    EXPECT_EQ(arten->GetRows(), 4);
    // Typing into the empty row adds the next empty row at once, before the
    // edit ends.
    arten->ZelleWaehlen(3, 0);
    QApplication::processEvents();
    arten->EditCell();
    auto* editor = qobject_cast<QLineEdit*>(arten->Editor());
    ASSERT_NE(editor, nullptr);
    QKeyEvent drei(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QApplication::sendEvent(editor, &drei);
    QApplication::processEvents();
    EXPECT_EQ(arten->GetRows(), 5);
    EXPECT_EQ(arten->GetRowData(3).AlsText(), "0");
    ASSERT_TRUE(arten->IsBearbeitung());
    EXPECT_EQ(arten->GetEditText(), "3");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(arten->Editor(), &escape);
    QApplication::processEvents();
    EXPECT_EQ(ReadStatPaare(le, paare), 3);
    // The same kind again is refused with the warning.
    testenv::Meldungen().Clear();
    Tippe(*arten, 3, 0, "34");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("schon zugeordnet"), std::string::npos);
    EXPECT_EQ(ReadStatPaare(le, paare), 3);
    // Without E-Stat lists the kinds' texts are their keys.
    EXPECT_NE(seite.Gitter().GetColComboList(5).find("#33;"), std::string::npos);
}

}  // namespace
