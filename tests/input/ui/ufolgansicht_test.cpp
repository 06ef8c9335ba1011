// The lesson sequences window's panes driven like the planner does: the
// spare row makes a sequence, a lesson number typed into a lesson column
// joins it and shows in the lesson list, "Wegnehmen" and the kind list.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "base/ui/kleinedialoge.h"

#include "grid/ui/vsflexgrid.h"
#include "input/ui/ufolgansicht.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "support/fixture.h"
#include "support/folgschule.h"
#include "support/testenv.h"

namespace {

class UFolgAnsichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        folgschule::NeuerUnt(21, 3, {m_Schule.k1a});
        folgschule::NeuerUnt(22, 2, {m_Schule.k1b});
        m_pForm = std::make_unique<CUFolgForm>(false);
        m_pGrid = std::make_unique<CUFolgGrid>(*m_pForm);
        m_pLupe = std::make_unique<CUFolgLupe>(*m_pForm);
        m_pForm->SetPanes(m_pGrid.get(), m_pLupe.get());
        m_pGrid->resize(600, 200);
        m_pGrid->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m_pLupe.reset();
        m_pGrid.reset();
        m_pForm.reset();
        SchulTest::TearDown();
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

}  // namespace
