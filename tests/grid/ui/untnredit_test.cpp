#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include "grid/ui/untnredit.h"
#include "support/fixture.h"
#include "support/untlisteschule.h"

namespace {

void UneTaste(QWidget& ziel, int taste, Qt::KeyboardModifiers umschalt = Qt::NoModifier)
{
    QKeyEvent ereignis(QEvent::KeyPress, taste, umschalt);
    QApplication::sendEvent(&ziel, &ereignis);
}

class UntNrEditTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        for (int nr = 1; nr <= 4; ++nr) m_apUnt[nr] = &untlisteschule::Neu(nr, {m_Schule.k1a});
        m_Edit.m_pUnt = m_apUnt[2];
        m_Edit.Anzeigen();
    }

    CUnt* m_apUnt[5] = {};
    CUntNrEdit m_Edit{16001};
};

TEST_F(UntNrEditTest, PageKeysWithShiftJumpToTheLastOrDoNothing)
{
    std::vector<int> geaendert;
    QObject::connect(&m_Edit, &CUntNrEdit::Geaendert, [&geaendert](int id) { geaendert.push_back(id); });
    UneTaste(m_Edit, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(m_Edit.m_pUnt, m_apUnt[4]);
    EXPECT_EQ(m_Edit.text(), "4");
    EXPECT_EQ(geaendert, std::vector<int>{16001});

    UneTaste(m_Edit, Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(m_Edit.m_pUnt, m_apUnt[4]);
    UneTaste(m_Edit, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(m_Edit.m_pUnt, m_apUnt[1]);
    UneTaste(m_Edit, Qt::Key_Down);
    EXPECT_EQ(m_Edit.text(), "2");
    EXPECT_EQ(geaendert.size(), 3U);
}

TEST_F(UntNrEditTest, TypedNumberIsTakenOnEnterAndTheSpinSteps)
{
    m_Edit.setText("3");
    UneTaste(m_Edit, Qt::Key_Return);
    EXPECT_EQ(m_Edit.m_pUnt, m_apUnt[3]);
    m_Edit.setText("77");
    UneTaste(m_Edit, Qt::Key_Enter);
    EXPECT_EQ(m_Edit.m_pUnt, m_apUnt[3]);
    EXPECT_EQ(m_Edit.text(), "3");

    CUntNrSpin spin(&m_Edit);
    spin.Ab()->click();
    EXPECT_EQ(m_Edit.m_pUnt, m_apUnt[4]);
    spin.Auf()->click();
    spin.OnDeltaPos(0);
    EXPECT_EQ(m_Edit.m_pUnt, m_apUnt[2]);
}

}  // namespace
