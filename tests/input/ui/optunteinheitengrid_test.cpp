// The lesson-units window driven like the planner does: properties typed
// into the real grid are kept by the unit, the read-only columns refuse the
// editor, and selecting a unit makes its first lesson the current one.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include "base/happ.h"
#include "input/fenster_einheiten.h"
#include "document/hdoc.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "input/einheiten.h"
#include "input/ui/optunteinheitengrid.h"
#include "model/daten.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using K = CEinheitenKern;

class OptUntEinheitenGridTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        const auto& s = m_Schule;
        m_pU1 = &koppschule::NeuerUnt(11, {{.fa = s.de, .klassen = {s.k1a}, .le = s.hugo}});
        CUnt& u2 = koppschule::NeuerUnt(12, {{.fa = s.ma, .klassen = {s.k1b}, .le = s.maier}});
        folgschule::NeueFolge("Band1", '2', {m_pU1, &u2});
        folgschule::NeueFolge("Band2", '2', {&u2});
        m_pApp = AnsichtenApp("optunteinheiten");
        m_pDoc = std::make_unique<CHDoc>();
        m_pSicht = std::make_unique<COptUntEinheitenGrid>(m_pDoc.get());
        m_pSicht->resize(900, 300);
        m_pSicht->show();
        m_pSicht->OnInitialUpdate();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m_pSicht.reset();
        m_pDoc.reset();
        m_pApp.reset();
        TheEinheitenStore().Clear();
        SchulTest::TearDown();
    }
    CVSFlexGridEx& Gitter() { return m_pSicht->GetGrid(); }
    int Spalte(int feld) { return m_pSicht->m_aSpalte[static_cast<std::size_t>(feld)]; }
    std::string Text(int zeile, int feld) { return Gitter().GetTextMatrix(zeile, Spalte(feld)); }
    // Types the text into the cell and presses Enter; false when no editor opens.
    bool Tippe(int zeile, int feld, const char* text)
    {
        CVSFlexGridEx& g = Gitter();
        g.ZelleWaehlen(zeile, Spalte(feld));
        QApplication::processEvents();
        if (g.Editor() == nullptr) g.EditCell();
        auto* editor = qobject_cast<QLineEdit*>(g.Editor());
        if (editor == nullptr) return false;
        editor->setText(QString::fromUtf8(text));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents();
        return true;
    }

    // A key pressed and released on the grid's cells.
    void Taste(int zeile, int feld, Qt::Key taste, Qt::KeyboardModifiers mod)
    {
        CVSFlexGridEx& g = Gitter();
        g.ZelleWaehlen(zeile, Spalte(feld));
        QApplication::processEvents();
        QKeyEvent runter(QEvent::KeyPress, taste, mod);
        QApplication::sendEvent(&g.SichtFuer(zeile), &runter);
        QKeyEvent hoch(QEvent::KeyRelease, taste, mod);
        QApplication::sendEvent(&g.SichtFuer(zeile), &hoch);
        if (QWidget* editor = g.Editor()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(editor, &escape);
        }
        QApplication::processEvents();
    }

    CUnt* m_pU1 = nullptr;
    std::unique_ptr<CHApp> m_pApp;
    std::unique_ptr<CHDoc> m_pDoc;
    std::unique_ptr<COptUntEinheitenGrid> m_pSicht;
};

TEST_F(OptUntEinheitenGridTest, ShowsUnitsAndKeepsTypedProperties)
{
    EXPECT_EQ(Text(1, K::kBand), "Band1");
    EXPECT_EQ(Text(1, K::kNr), "11,12");
    EXPECT_EQ(Text(1, K::kFaecher), "DE,MA");
    EXPECT_EQ(Text(1, K::kLehrer), "Hugo,Maier");
    EXPECT_EQ(Text(1, K::kKlassen), "1a,1b");
    EXPECT_EQ(Text(2, K::kBand), "Band2");
    EXPECT_EQ(Text(0, K::kDoppel), "Dopp.Std.");
    // A fresh layout fits the unit names.
    EXPECT_GT(Gitter().GetColWidth(Spalte(K::kBand)), CSpaltenGridBasis::kStandardBreite);

    ASSERT_TRUE(Tippe(1, K::kDoppel, "1,2"));
    EXPECT_EQ(Text(1, K::kDoppel), "1,2");
    ASSERT_TRUE(Tippe(1, K::kBlock, "2,3,4"));
    EXPECT_EQ(Text(1, K::kBlock), "3,4");
    ASSERT_TRUE(Tippe(2, K::kWst, "3"));
    EXPECT_EQ(Text(2, K::kWst), "3");
    EXPECT_EQ(m_pSicht->Kern().ZeilenEinheit(1)->Wert().m_nBis, 2);

    // The read-only columns open no editor and keep their text.
    EXPECT_FALSE(Tippe(1, K::kNr, "99"));
    EXPECT_EQ(Text(1, K::kNr), "11,12");

    // A window opened anew shows the stored properties.
    m_pSicht = std::make_unique<COptUntEinheitenGrid>(m_pDoc.get());
    m_pSicht->OnInitialUpdate();
    EXPECT_EQ(Text(1, K::kDoppel), "1,2");
}

TEST_F(OptUntEinheitenGridTest, SelectingAUnitMakesItsFirstLessonCurrent)
{
    TheDaten().m_pAktUnt = nullptr;
    Gitter().ZelleWaehlen(2, Spalte(K::kBand));
    QApplication::processEvents();
    Gitter().ZelleWaehlen(1, Spalte(K::kBand));
    QApplication::processEvents();
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pU1);
}

TEST_F(OptUntEinheitenGridTest, CellKeysCopyPasteCutAndEmptyTheProperties)
{
    ASSERT_TRUE(Tippe(1, K::kDoppel, "1,2"));
    Taste(1, K::kDoppel, Qt::Key_C, Qt::ControlModifier);
    Taste(2, K::kDoppel, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(2, K::kDoppel), "1,2");
    EXPECT_EQ(m_pSicht->Kern().ZeilenEinheit(2)->Wert().m_nBis, 2);

    Taste(1, K::kDoppel, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Text(1, K::kDoppel), "");
    EXPECT_EQ(m_pSicht->Kern().ZeilenEinheit(1)->Wert().m_nBis, 0);
    Taste(2, K::kDoppel, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(Text(2, K::kDoppel), "");

    // A read-only column keeps its text.
    Taste(1, K::kNr, Qt::Key_Delete, Qt::NoModifier);
    Taste(1, K::kNr, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(1, K::kNr), "11,12");
}

TEST_F(OptUntEinheitenGridTest, PrintingOffersTheWindowsPrintFontAndPageLayout)
{
    bool gesehen = false;
    QTimer::singleShot(0, [&gesehen] {
        if (auto* dialog = qobject_cast<CGridDruckDlg*>(QApplication::activeModalWidget())) {
            gesehen = true;
            EXPECT_EQ(dialog->m_pSchrift, &TheEinheitenFenster().DruckSchrift());
            EXPECT_EQ(dialog->m_pSeite, &TheEinheitenFenster().m_Layout);
            dialog->reject();
        }
    });
    m_pSicht->FilePrintPreview();
    EXPECT_TRUE(gesehen);
}

}  // namespace
