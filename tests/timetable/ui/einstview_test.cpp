// The field editor's pane driven by the mouse: a click selects a field, a
// drag moves it, a click outside every field changes nothing, and what was
// moved reaches the working copy with the commit.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QMouseEvent>

#include "support/datenschule.h"
#include "support/einstsheetfake.h"
#include "timetable/einstformsicht.h"
#include "timetable/ui/einstview.h"
#include "timetable/ui/einstviewsicht.h"

namespace {

class EinstViewTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        CStp& stp = sheet.stp;
        stp.m_nSpaltenBreite = 100;
        stp.m_nZeilenHoehe = 60;
        CStp::ClearFeldListe(stp.m_aKlaFelder);
        for (const auto& [art, x, y] : {std::tuple{'L', 0, 0}, std::tuple{'R', 40, -20}, std::tuple{'F', 0, -40}}) {
            stp.m_aKlaFelder.push_back(CEinstSheetFake::Def(art, x, y, 30));
        }
        sicht = std::make_unique<CEinstView>(sheet);
        sicht->resize(600, 400);
        sicht->m_fnFormAktualisieren = [this] { ++refreshs; };
        sicht->m_fnTitel = [this](const std::string& text) { titel = text; };
        sicht->show();
        sicht->OnInitialUpdate();
    }

    // The device point inside a field, a little right of and below its
    // top-left corner.
    QPoint Punkt(int feld) const
    {
        const CRect& r = sicht->Feld(feld)->m_Logisch;
        return {(r.left + 3 * sicht->m_nMassstab) * sicht->logicalDpiX() / 100,
                -(r.top - 3 * sicht->m_nMassstab) * sicht->logicalDpiY() / 100};
    }

    void Maus(QEvent::Type typ, QPoint punkt) const
    {
        const Qt::MouseButtons knoepfe = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent ereignis(typ, QPointF(punkt), sicht->mapToGlobal(QPointF(punkt)), Qt::LeftButton, knoepfe,
                             Qt::NoModifier);
        QApplication::sendEvent(sicht.get(), &ereignis);
    }
    void Klick(QPoint punkt) const
    {
        Maus(QEvent::MouseButtonPress, punkt);
        Maus(QEvent::MouseButtonRelease, punkt);
    }

    CEinstSheetFake sheet;
    std::unique_ptr<CEinstView> sicht;
    int refreshs = 0;
    std::string titel;
};

TEST_F(EinstViewTest, InitialUpdateFitsTitlesAndRegisters)
{
    EXPECT_EQ(sheet.GetEditor(IEinstSheet::kSlotStunde), sicht.get());
    EXPECT_NE(titel.find("Format 01"), std::string::npos);
    EXPECT_NE(titel.find("Stundenplan-Stunde"), std::string::npos);
    EXPECT_GE(sicht->m_nMassstab, 2);
    EXPECT_GT(refreshs, 0);
    EXPECT_FALSE(sicht->grab().isNull());
}

TEST_F(EinstViewTest, ClickSelectsAndDragMovesAField)
{
    Klick(Punkt(2));
    EXPECT_EQ(sicht->m_nSel, 2);
    EXPECT_NE(sicht->GetSizeText().find("30 x"), std::string::npos);
    const int vorher = refreshs;
    const QPoint start = Punkt(2);
    const int schritt = 10 * sicht->m_nMassstab * sicht->logicalDpiX() / 100;
    Maus(QEvent::MouseButtonPress, start);
    Maus(QEvent::MouseMove, start + QPoint(schritt, 0));
    Maus(QEvent::MouseButtonRelease, start + QPoint(schritt, 0));
    EXPECT_GT(refreshs, vorher);
    EXPECT_NEAR(sicht->Feld(2)->m_nX, 50, 1);
    sicht->Commit();
    EXPECT_NEAR(sheet.stp.m_aKlaFelder[1]->m_nX, 50, 1);
    EXPECT_EQ(sheet.stp.m_aKlaFelder[1]->m_nY, -20);
}

TEST_F(EinstViewTest, ClickOutsideEveryFieldChangesNothing)
{
    Klick(Punkt(1));
    ASSERT_EQ(sicht->m_nSel, 1);
    const int vorher = refreshs;
    Klick(QPoint(595, 395));
    EXPECT_EQ(sicht->m_nSel, 1);
    EXPECT_EQ(refreshs, vorher);
    EXPECT_EQ(sicht->Feld(1)->m_nX, 0);
}

TEST_F(EinstViewTest, HandlesByTarget)
{
    sicht->m_nSel = 0;
    EXPECT_EQ(sicht->GetHandleMask(), 0xFF);
    sicht->m_nSel = 1;
    EXPECT_EQ(sicht->GetHandleMask(), (1 << 5) | (1 << 7));
    EXPECT_EQ(sicht->GetHilfeThema(), 0x2275F);
}

// What the control form asks of the view: a new field comes with a new
// definition, a field taken out either waits aside (owned by the view's
// form side) or is gone, and the commit writes only what is left.
TEST_F(EinstViewTest, FormAddsAndRemovesFieldsWithTheirDefinitions)
{
    IEinstSicht& form = sicht->GetSicht();
    ASSERT_EQ(form.GetFieldCount(), 4);
    SEinstFeldNeu neu;
    neu.art = 'x';
    neu.text = "AG";
    neu.x = 10;
    neu.y = -50;
    neu.breite = 20;
    neu.hoehe = 10;
    const int index = form.AddField(neu);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(form.GetDefinitionCount(), 4);
    form.SetSelectedIndex(index);
    ASSERT_TRUE(form.GetCurField().has_value());
    EXPECT_EQ(form.GetCurField()->text, "AG");

    auto& sichtSeite = static_cast<CEinstViewSicht&>(form);
    form.RemoveField(1, 0, true);  // the 'L' field waits aside
    form.RemoveField(1, 0, false); // the 'R' field is gone
    EXPECT_EQ(sichtSeite.AufgehobeneFelder(), 1U);
    EXPECT_EQ(sichtSeite.AufgehobeneDefinitionen(), 1U);
    EXPECT_EQ(form.GetFieldCount(), 3);
    EXPECT_EQ(form.GetDefinitionCount(), 2);
    EXPECT_LT(form.GetSelectedIndex(), 3);

    sicht->Commit();
    const CStp::FeldListe& defs = sheet.stp.m_aKlaFelder;
    ASSERT_EQ(defs.size(), 2U);
    EXPECT_EQ(defs[0]->m_cArt, 'F');
    EXPECT_EQ(defs[1]->m_cArt, 'x');
    EXPECT_EQ(defs[1]->m_strText, "AG");
    EXPECT_EQ(defs[1]->m_nX, 10);
}

}  // namespace
