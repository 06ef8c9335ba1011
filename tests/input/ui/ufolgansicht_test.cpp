// The lesson sequences window's panes driven like the planner does: the
// spare row makes a sequence, a lesson number typed into a lesson column
// joins it and shows in the lesson list, "Wegnehmen" and the kind list.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "base/happ.h"
#include "base/ui/kleinedialoge.h"

#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "input/ui/ufolgansicht.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/datenbankrecorder.h"
#include "support/nachfragefake.h"
#include "support/fixture.h"
#include "support/ui/gittermaus.h"
#include "support/folgschule.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"

namespace {

class UFolgAnsichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("ufolgansicht");
        m_pU21 = &folgschule::NeuerUnt(21, 3, {m_Schule.k1a});
        m_pU22 = &folgschule::NeuerUnt(22, 2, {m_Schule.k1b});
        m_pForm = std::make_unique<CUFolgForm>(false);
        m_pLupe = std::make_unique<CUFolgLupe>(*m_pForm);
        NeuesGrid();
    }
    void TearDown() override
    {
        TheDaten().m_pAktUnt = nullptr;
        m_pLupe.reset();
        m_pGrid.reset();
        m_pForm.reset();
        m_pApp.reset();
        SchulTest::TearDown();
    }
    // A grid pane as a new opening makes it (the old one saves its widths).
    void NeuesGrid()
    {
        m_pGrid.reset();
        m_pGrid = std::make_unique<CUFolgGrid>(*m_pForm);
        m_pForm->SetPanes(m_pGrid.get(), m_pLupe.get());
        m_pGrid->resize(600, 200);
        m_pGrid->show();
        QApplication::processEvents();
    }
    void Entf()
    {
        CVSFlexGrid& g = Gitter();
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(&g.SichtFuer(1), &runter);
        QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(&g.SichtFuer(1), &hoch);
        QApplication::processEvents();
    }
    CVSFlexGrid& Gitter() { return m_pGrid->Grid(); }
    void Tippe(int zeile, int spalte, const char* text)
    {
        CVSFlexGrid& g = Gitter();
        g.ZelleWaehlen(zeile, spalte);
        QApplication::processEvents();
        if (g.Editor() == nullptr) g.EditCell();
        auto* editor = qobject_cast<QLineEdit*>(g.Editor());
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromUtf8(text));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents();
    }

    std::unique_ptr<CHApp> m_pApp;
    CUnt* m_pU21 = nullptr;
    CUnt* m_pU22 = nullptr;
    std::unique_ptr<CUFolgForm> m_pForm;
    std::unique_ptr<CUFolgGrid> m_pGrid;
    std::unique_ptr<CUFolgLupe> m_pLupe;
};

TEST_F(UFolgAnsichtTest, SpareRowMakesASequenceThatTakesTypedLessons)
{
    EXPECT_EQ(m_pForm->ArtListe()->currentText(), QStringLiteral("Fixe Fachfolge"));
    EXPECT_EQ(Gitter().GetRows(), 2);
    EXPECT_EQ(Gitter().GetCols(), 8);
    EXPECT_EQ(Gitter().GetTextMatrix(0, 1), "Block");

    Gitter().ZelleWaehlen(1, 0);
    QApplication::processEvents();
    ASSERT_EQ(TheDaten().m_apUntFolgen.size(), 1U);
    EXPECT_EQ(Gitter().GetTextMatrix(1, 0), "G1");
    EXPECT_EQ(m_pForm->Name()->text(), QStringLiteral("G1"));
    EXPECT_EQ(Gitter().GetRows(), 3);  // a new spare row

    Tippe(1, 2, "21");
    Tippe(1, 3, "22");
    EXPECT_EQ(Gitter().GetTextMatrix(1, 1), "5");  // the sum of the weekly hours
    EXPECT_EQ(m_pLupe->Grid().GetTextMatrix(1, 0), "21");
    EXPECT_EQ(m_pLupe->Grid().GetTextMatrix(2, 3), "1b");

    m_pForm->Nummer()->setText(QStringLiteral("21"));
    m_pForm->Kern().m_pUnt = nullptr;
    m_pForm->OnWegnehmen();
    EXPECT_EQ(Gitter().GetTextMatrix(1, 2), "22");

    m_pForm->ArtListe()->setCurrentText(QStringLiteral("Wochenfolge"));
    EXPECT_EQ(m_pForm->Kern().GetArt(), '1');
    EXPECT_EQ(Gitter().GetRows(), 2);
    EXPECT_EQ(Gitter().GetTextMatrix(0, 1), "U-Nr");
}

TEST_F(UFolgAnsichtTest, DoubleClickRenamesUnderTheRenameRules)
{
    folgschule::NeueFolge("A", '3', {});
    folgschule::NeueFolge("B", '3', {});
    m_pForm->AllesNeu();
    int geoeffnet = 0;
    auto umbenennen = [this, &geoeffnet](const char* name) {
        Gitter().ZelleWaehlen(1, 0);
        QApplication::processEvents();
        QTimer::singleShot(0, [name, &geoeffnet] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<CKurznameDlg*>(w);
                if (dialog == nullptr || !dialog->isVisible()) continue;
                ++geoeffnet;
                if (auto* feld = dialog->findChild<QLineEdit*>(QString::number(CKurznameDlg::kKurzId))) {
                    feld->setText(QString::fromUtf8(name));
                }
                dialog->accept();
            }
        });
        Gitter().doppelklick();
        QApplication::processEvents();
    };
    umbenennen("B");  // taken: refused
    EXPECT_EQ(Gitter().GetTextMatrix(1, 0), "A");
    umbenennen("Neu");
    EXPECT_EQ(Gitter().GetTextMatrix(1, 0), "Neu");
    EXPECT_EQ(geoeffnet, 2);
}

TEST_F(UFolgAnsichtTest, DeleteKeyTakesTheCurrentLessonOutOfItsSequence)
{
    CUntFolg& folge = folgschule::NeueFolge("A", '3', {m_pU21, m_pU22});
    m_pForm->AllesNeu();
    // On the name cell there is no current lesson: nothing goes.
    Gitter().ZelleWaehlen(1, 0);
    Entf();
    EXPECT_EQ(folge.GetCount(), 2);

    Gitter().ZelleWaehlen(1, 2);
    QApplication::processEvents();
    ASSERT_EQ(m_pForm->Kern().m_pUnt, m_pU21);
    // While the cell is being edited the key belongs to the editor.
    Gitter().EditCell();
    Entf();
    EXPECT_EQ(folge.GetCount(), 2);
    ASSERT_NE(Gitter().Editor(), nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Gitter().Editor(), &escape);
    QApplication::processEvents();
    ASSERT_EQ(Gitter().Editor(), nullptr);

    Entf();
    ASSERT_EQ(folge.GetCount(), 1);
    EXPECT_EQ(folge.m_apUnterrichte[0], m_pU22);
    EXPECT_EQ(Gitter().GetTextMatrix(1, 2), "22");
    EXPECT_EQ(Gitter().GetTextMatrix(1, 1), "2");  // the sum follows
    EXPECT_EQ(m_pLupe->Grid().GetTextMatrix(1, 0), "22");
}

TEST_F(UFolgAnsichtTest, DeleteKeyInSimultaneousLessonsLowersTheHours)
{
    m_pForm->ArtListe()->setCurrentText(QStringLiteral("Gleichzeitiger Unterricht"));
    CUntFolg& folge = folgschule::NeueFolge("S", '2', {m_pU22, m_pU21});
    folge.m_nGleichzeitig = 2;
    m_pForm->AllesNeu();
    Gitter().ZelleWaehlen(1, 2);
    QApplication::processEvents();
    Entf();
    ASSERT_EQ(folge.GetCount(), 1);
    EXPECT_EQ(folge.m_nGleichzeitig, 2);  // 21 has three hours left alone
    Gitter().ZelleWaehlen(1, 2);
    QApplication::processEvents();
    Entf();
    EXPECT_EQ(folge.GetCount(), 0);
    EXPECT_EQ(folge.m_nGleichzeitig, 0);
}

TEST_F(UFolgAnsichtTest, ColumnWidthsAreKeptForTheNextOpening)
{
    folgschule::NeueFolge("A", '3', {m_pU21});
    m_pForm->AllesNeu();
    CVSFlexGrid& g = Gitter();
    EXPECT_EQ(g.GetColWidth(0), CUFolgGrid::kNameBreite);
    EXPECT_EQ(g.GetColWidth(1), CUFolgGrid::kStundenBreite);
    EXPECT_EQ(g.GetColWidth(4), CUFolgGrid::kUntBreite);
    g.SetColWidth(0, 1500);
    emit g.nachGroesse(0, 0);
    g.SetColWidth(1, 650);
    emit g.nachGroesse(0, 1);
    // One sized lesson column sizes them all.
    g.SetColWidth(3, 900);
    emit g.nachGroesse(0, 3);
    for (int s = 2; s < g.GetCols(); ++s) EXPECT_EQ(g.GetColWidth(s), 900) << s;

    NeuesGrid();
    CVSFlexGrid& neu = Gitter();
    EXPECT_EQ(neu.GetColWidth(0), 1500);
    EXPECT_EQ(neu.GetColWidth(1), 650);
    EXPECT_EQ(neu.GetColWidth(neu.GetCols() - 1), 900);
    // Weekly sequences have no hours column: column 1 is a lesson column.
    m_pForm->ArtListe()->setCurrentText(QStringLiteral("Wochenfolge"));
    EXPECT_EQ(neu.GetColWidth(1), 900);
}

TEST_F(UFolgAnsichtTest, FormFollowsTheProgramsCurrentLesson)
{
    CHDoc doc;
    std::vector<std::uint32_t> layout;
    m_pForm->SetDokument(&doc, [&layout](std::uint32_t hint) { layout.push_back(hint); });
    folgschule::NeueFolge("A", '3', {m_pU21});
    m_pForm->AllesNeu();
    Gitter().ZelleWaehlen(1, 2);
    QApplication::processEvents();
    ASSERT_EQ(m_pForm->Kern().m_pUnt, m_pU21);
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pU21);
    EXPECT_TRUE(layout.empty());  // the form sent the hint, others hear it

    // A lesson of the current sequence stays where the grid put it.
    doc.UpdateAllViews(nullptr, CUFolgForm::kHintAktUnt);
    EXPECT_EQ(m_pForm->Nummer()->text(), QStringLiteral("21"));
    // One outside it becomes the form's lesson.
    TheDaten().m_pAktUnt = m_pU22;
    doc.UpdateAllViews(nullptr, CUFolgForm::kHintAktUnt);
    EXPECT_EQ(m_pForm->Kern().m_pUnt, m_pU22);
    EXPECT_EQ(m_pForm->Nummer()->text(), QStringLiteral("22"));
    // Without a current lesson the update ends before the layout handling.
    TheDaten().m_pAktUnt = nullptr;
    doc.UpdateAllViews(nullptr, CUFolgForm::kHintAktUnt);
    doc.UpdateAllViews(nullptr, 0x40);
    const std::uint32_t akt = CUFolgForm::kHintAktUnt;
    EXPECT_EQ(layout, (std::vector<std::uint32_t>{akt, akt, 0x40}));
    EXPECT_EQ(m_pForm->Nummer()->text(), QStringLiteral("22"));
    m_pForm->SetDokument(nullptr, {});
}

std::vector<std::string> Namen(const CVSFlexGrid& g)
{
    std::vector<std::string> namen;
    for (int z = 1; z < g.GetRows(); ++z) namen.push_back(g.GetTextMatrix(z, 0));
    return namen;
}

std::vector<std::string> DatenNamen()
{
    std::vector<std::string> namen;
    for (const auto& folge : TheDaten().m_apUntFolgen) namen.push_back(folge->m_strName);
    return namen;
}

TEST_F(UFolgAnsichtTest, NameHeadingSortsAndDraggedRowsMoveTheSequences)
{
    folgschule::NeueFolge("B", '3', {});
    folgschule::NeueFolge("W", '1', {});
    folgschule::NeueFolge("A", '3', {});
    folgschule::NeueFolge("C", '3', {});
    m_pForm->AllesNeu();
    CVSFlexGrid& g = Gitter();
    EXPECT_FALSE(g.KopfKlick(1));  // only the name heading sorts
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"B", "A", "C", ""}));
    g.KopfKlick(0);
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"A", "B", "C", ""}));
    // Other kinds keep their places in front of the shown ones.
    EXPECT_EQ(DatenNamen(), (std::vector<std::string>{"W", "A", "B", "C"}));
    g.KopfKlick(0);
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"C", "B", "A", ""}));

    // A row dragged down; the spare row neither moves nor is passed.
    EXPECT_TRUE(g.ZeileZiehen(1, 3));
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"B", "A", "C", ""}));
    EXPECT_EQ(DatenNamen(), (std::vector<std::string>{"W", "B", "A", "C"}));
    EXPECT_FALSE(g.ZeileZiehen(4, 1));
    g.ZeileZiehen(1, 4);
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"A", "C", "B", ""}));
}

TEST_F(UFolgAnsichtTest, LessonListSortsAndMovesTheLessonsOfTheSequence)
{
    CUnt& u23 = folgschule::NeuerUnt(23, 1, {m_Schule.k1a});
    CUntFolg& folge = folgschule::NeueFolge("A", '3', {m_pU22, &u23, m_pU21});
    m_pForm->AllesNeu();
    CVSFlexGrid& lupe = m_pLupe->Grid();
    lupe.KopfKlick(0);  // ascending first
    EXPECT_EQ(folge.m_apUnterrichte, (std::vector<CUnt*>{m_pU21, m_pU22, &u23}));
    EXPECT_EQ(Gitter().GetTextMatrix(1, 2), "21");
    lupe.KopfKlick(0);
    EXPECT_EQ(folge.m_apUnterrichte, (std::vector<CUnt*>{&u23, m_pU22, m_pU21}));
    EXPECT_EQ(lupe.GetTextMatrix(1, 0), "23");

    // A dragged lesson row moves the lesson; the grid goes to its column.
    EXPECT_TRUE(lupe.ZeileZiehen(1, 3));
    EXPECT_EQ(folge.m_apUnterrichte, (std::vector<CUnt*>{m_pU22, m_pU21, &u23}));
    EXPECT_EQ(Gitter().GetTextMatrix(1, 4), "23");
    EXPECT_EQ(Gitter().GetCol(), 4);
    EXPECT_EQ(m_pForm->Kern().m_pUnt, &u23);

    // Entering a lesson's row moves the grid to that lesson's column.
    lupe.ZelleWaehlen(2, 1);
    EXPECT_EQ(Gitter().GetCol(), 3);
    EXPECT_EQ(Gitter().GetRow(), 1);
}

TEST_F(UFolgAnsichtTest, LessonPickedElsewhereJoinsTheCurrentSequence)
{
    CHDoc doc;
    m_pForm->SetDokument(&doc, {});
    CUntFolg& folge = folgschule::NeueFolge("A", '3', {m_pU21});
    folgschule::NeueFolge("B", '3', {});
    m_pForm->AllesNeu();
    Gitter().ZelleWaehlen(1, 0);
    TheDaten().m_pAktUnt = m_pU22;
    doc.UpdateAllViews(nullptr, CUFolgForm::kHintUntUebernehmen);
    EXPECT_EQ(folge.m_apUnterrichte, (std::vector<CUnt*>{m_pU21, m_pU22}));
    EXPECT_EQ(m_pForm->Nummer()->text(), QStringLiteral("22"));
    // The current cell went on to the row's first empty cell.
    EXPECT_EQ(Gitter().GetRow(), 1);
    EXPECT_EQ(Gitter().GetCol(), 4);

    // A lesson of another fixed subject sequence is refused there.
    CNachfrageFake fragen;
    Gitter().ZelleWaehlen(2, 0);
    doc.UpdateAllViews(nullptr, CUFolgForm::kHintUntUebernehmen);
    EXPECT_EQ(Gitter().GetTextMatrix(2, 2), "");
    EXPECT_EQ(fragen.fragen.size(), 1U);
    EXPECT_EQ(folge.m_apUnterrichte.size(), 2U);
    m_pForm->SetDokument(nullptr, {});
}

// A double click on a lesson number in a lesson window's grid picks the
// lesson for the open sequences window.
TEST_F(UFolgAnsichtTest, DoubleClickOnALessonNumberInTheLessonGridJoinsTheSequence)
{
    UntMaskenZustandLeeren();
    CHDoc doc;
    m_pForm->SetDokument(&doc, {});
    CUntFolg& folge = folgschule::NeueFolge("A", '3', {m_pU21});
    m_pForm->AllesNeu();
    Gitter().ZelleWaehlen(1, 0);
    CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kUn));
    TheDaten().SetAktElement(m_Schule.k1b);
    auto* maske = dynamic_cast<CMaskeUnt*>(def.CreateMaske());
    ASSERT_NE(maske, nullptr);
    auto sicht = std::make_unique<CGrid>(*maske);
    sicht->resize(900, 300);
    sicht->show();
    QApplication::processEvents();
    CVSFlexGrid& g = sicht->Gitter();
    ASSERT_EQ(g.GetTextMatrix(1, 0), "22");
    const auto doppelklick = [&g](int zeile, int spalte) { gittermaus::DoppelKlick(g, zeile, spalte); };
    // Another column picks nothing.
    TheDaten().m_pAktUnt = nullptr;
    doppelklick(1, 2);
    EXPECT_EQ(folge.m_apUnterrichte, (std::vector<CUnt*>{m_pU21}));
    doppelklick(1, 0);
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pU22);
    EXPECT_EQ(folge.m_apUnterrichte, (std::vector<CUnt*>{m_pU21, m_pU22}));
    EXPECT_EQ(m_pForm->Nummer()->text(), QStringLiteral("22"));
    sicht.reset();
    m_pForm->SetDokument(nullptr, {});
    UntMaskenZustandLeeren();
}

TEST_F(UFolgAnsichtTest, ActivationRegistersWithTheSequenceTableOnce)
{
    m_pGrid->OnActivateView();  // outside database mode: nothing
    EXPECT_EQ(TheDaten().m_nHilfeKontext, CUFolgForm::kHilfe);
    DatenbankRecorder db;
    folgschule::NeueFolge("A", '3', {});
    m_pGrid->OnActivateView();  // new: the grid reads the list anew
    EXPECT_EQ(Gitter().GetTextMatrix(1, 0), "A");
    folgschule::NeueFolge("B", '3', {});
    m_pGrid->OnActivateView();  // known already: no rebuild
    EXPECT_EQ(Gitter().GetRows(), 3);
}

}  // namespace
