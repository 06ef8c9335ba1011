// The stand-by window's panes offscreen on the small school: the grid shows
// the duties of the model in both layouts, typing into cells changes the
// model, and the form's controls steer the grid.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

#include "grid/ui/vsflexgridex.h"
#include "model/fa.h"
#include "model/le.h"
#include "substitution/bereitschaften.h"
#include "substitution/ui/berform.h"
#include "substitution/ui/bergrid.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/gittertippen.h"

namespace {

class BerFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        for (CLe* le : {m_Schule.hugo, m_Schule.maier, m_Schule.schmidt})
            if (le->m_aSlots.size() < 31) le->m_aSlots.Dimensionieren(30);
        testenv::Meldungen().Clear();
        TheBereitschaften().Reset();
    }
    void TearDown() override
    {
        m_pForm.reset();
        m_pGrid.reset();
        TheBereitschaften().Reset();
        TheBereitschaften().m_bGeaendert = false;
        TheBereitschaften().m_bQuer = false;
        TheBereitschaften().m_bAnzahlModus = false;
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    void Oeffnen()
    {
        TheBereitschaften().Build();
        m_pGrid = std::make_unique<CBerGrid>();
        m_pForm = std::make_unique<CBerForm>();
        m_pForm->SetGrid(m_pGrid.get());
        m_pForm->Start();
    }
    void Tippe(int zeile, int spalte, const char* text)
    {
        ASSERT_TRUE(gittertippen::Tippen(m_pGrid->Grid(), zeile, spalte, text));
    }
    std::string Zelle(int zeile, int spalte) const { return m_pGrid->Grid().GetTextMatrix(zeile, spalte); }

    std::unique_ptr<CBerGrid> m_pGrid;
    std::unique_ptr<CBerForm> m_pForm;
};

TEST_F(BerFensterTest, WithoutAStandBySubjectTheFormSaysSoAndTheGridStaysEmpty)
{
    Oeffnen();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Kein Fach als Bereitschaftsfach gekennzeichnet");
    // The subject combo lists the subjects but shows none.
    auto* fach = m_pForm->findChild<QComboBox*>("Fach");
    ASSERT_NE(fach, nullptr);
    EXPECT_GT(fach->count(), 0);
    EXPECT_EQ(fach->currentIndex(), -1);
    EXPECT_EQ(fach->currentText(), "");
    // Five days as columns, six periods as rows.
    EXPECT_EQ(m_pGrid->Grid().GetCols(), 6);
    EXPECT_EQ(m_pGrid->Grid().GetRows(), 7);
    EXPECT_EQ(Zelle(2, 3), "");
}

TEST_F(BerFensterTest, TypedTeachersAndCountsReachTheModelInBothLayouts)
{
    m_Schule.sp->m_nCodes2 |= CFa::kBereitschaft;
    Oeffnen();
    EXPECT_EQ(TheBereitschaften().GetFach(), m_Schule.sp);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    Tippe(2, 3, "Hugo");  // normal layout: day 3, period 2
    EXPECT_EQ(TheBereitschaften().CountEintraege(3, 2), 1);
    EXPECT_EQ(Zelle(2, 3), "Hugo");

    auto* quer = m_pForm->findChild<QPushButton*>(QStringLiteral("Quer"));
    ASSERT_NE(quer, nullptr);
    EXPECT_EQ(quer->text().toStdString(), "Stpl. Quer");
    quer->click();
    EXPECT_EQ(quer->text().toStdString(), "Stpl. Hoch");
    EXPECT_EQ(m_pGrid->Grid().GetRows(), 6);
    EXPECT_EQ(Zelle(3, 2), "Hugo");

    m_pForm->findChild<QCheckBox*>(QStringLiteral("Anzahl"))->setChecked(true);
    EXPECT_EQ(Zelle(3, 2), "1");
    Tippe(2, 3, "2");  // transposed: day 2, period 3
    EXPECT_EQ(TheBereitschaften().CountEintraege(2, 3), 2);
    EXPECT_EQ(Zelle(2, 3), "2");

    // The spin cannot pass the largest cell.
    auto* n = m_pForm->findChild<QSpinBox*>(QStringLiteral("N"));
    n->setValue(5);
    EXPECT_EQ(n->value(), 2);
    EXPECT_EQ(TheBereitschaften().m_nN, 2);
}

}  // namespace
