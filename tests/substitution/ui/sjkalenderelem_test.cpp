// The element absence calendar driven like a user: the teacher's absences
// show as ranges with the legend of this calendar, a week released by a
// drag deletes the absence after the question, and two newly marked weeks
// open the absence entry once each.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "base/winstil.h"
#include "grid/ui/vsflexgridex.h"
#include "substitution/absenz.h"
#include "substitution/kalenderschule.h"
#include "substitution/tavero.h"
#include "substitution/ui/dlgabskalender.h"
#include "substitution/ui/sjkalenderelem.h"
#include "support/ui/gittermaus.h"
#include "views/maske.h"

namespace {

class SjKalenderElemTest : public VtrDiensteTest {
protected:
    void SetUp() override
    {
        VtrDiensteTest::SetUp();
        m_pAbsenz = &GespeicherteAbsenz(m_Schule.maier, 20250303, 20250321, 1, 8);
        m_pView = std::make_unique<CSchuljKalenderElem>();
        m_pView->resize(1200, 700);
        m_pView->SetElement(m_Schule.maier);
        m_pView->OnInitialUpdate(nullptr, nullptr);
    }
    void TearDown() override
    {
        m_pView.reset();
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        VtrDiensteTest::TearDown();
    }

    [[nodiscard]] int Zeile(int ymd) const { return m_pView->ZeileVonDatum(testenv::Datum(ymd)); }
    [[nodiscard]] static int Spalte(int ymd) { return CSchuljKalender::SpalteVonDatum(testenv::Datum(ymd)); }
    [[nodiscard]] std::uint32_t Farbe(int ymd) const
    {
        return static_cast<std::uint32_t>(
            m_pView->Grid().GetCellPropertyAt(grid::Zelle::Hintergrund, Zeile(ymd), Spalte(ymd)));
    }
    void Ziehen(int vonYmd, int bisYmd)
    {
        CVSFlexGridEx& g = m_pView->Grid();
        gittermaus::Maus(g, QEvent::MouseButtonPress, Zeile(vonYmd), Spalte(vonYmd));
        gittermaus::Maus(g, QEvent::MouseMove, Zeile(bisYmd), Spalte(bisYmd));
        gittermaus::Maus(g, QEvent::MouseButtonRelease, Zeile(bisYmd), Spalte(bisYmd));
    }
    void Druecken(int id) const { static_cast<QPushButton*>(m_pView->Steuerelement(id))->click(); }
    [[nodiscard]] std::string Legende(int id) const
    {
        return static_cast<QLabel*>(m_pView->Steuerelement(id))->text().toStdString();
    }

    CAbsenz* m_pAbsenz = nullptr;
    std::unique_ptr<CSchuljKalenderElem> m_pView;
};

TEST_F(SjKalenderElemTest, AbsencesShowAsRangesAndDaysWithoutLessonsAsOtherWeek)
{
    const CSchuljKalFarben& farben = m_pView->Farben();
    ASSERT_EQ(m_pView->Kalender().AnzahlBereiche(), 1);
    EXPECT_EQ(m_pView->Kalender().Bereiche()[0].m_Von.GetYmd(), 20250303);
    EXPECT_EQ(m_pView->Kalender().Bereiche()[0].m_Bis.GetYmd(), 20250321);
    EXPECT_EQ(Farbe(20250310), farben.m_nLeer);
    // Nobody teaches in this school: every other day is a day without lessons.
    EXPECT_EQ(Farbe(20250401), farben.m_nAndereWoche);
    EXPECT_EQ(Legende(CSchuljKalender::kIdLegGruppe), " Schuljahr" + std::string(25, ' '));
    EXPECT_EQ(Legende(CSchuljKalender::kIdLegLeer), " Absenzen" + std::string(30, ' '));
    EXPECT_EQ(Legende(CSchuljKalender::kIdLegAndereWoche), " Freie Tage" + std::string(30, ' '));

    // Taken over unchanged: no question, no entry.
    int dialoge = 0;
    m_pView->m_fnAbsenzDialog = [&dialoge](CDlgAbsKalender&) { ++dialoge; };
    Druecken(CSchuljKalender::kIdUebernahme);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(dialoge, 0);
}

TEST_F(SjKalenderElemTest, ReleasedWeekAsksToDeleteAndNewWeeksAreEnteredOnceEach)
{
    Ziehen(20250310, 20250314);
    ASSERT_EQ(m_pView->Kalender().AnzahlBereiche(), 2);
    Ziehen(20250407, 20250411);
    Ziehen(20250505, 20250509);
    std::vector<std::string> zeitraeume;
    m_pView->m_fnAbsenzDialog = [&zeitraeume](CDlgAbsKalender& dialog) {
        dialog.show();
        QApplication::processEvents();
        zeitraeume.push_back(dialog.m_pZeitraum->text().toStdString());
        dialog.m_pOk->click();
    };
    testenv::Meldungen().antwort = IDYES;
    Druecken(CSchuljKalender::kIdUebernahme);

    ASSERT_GE(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Löschen ?"), std::string::npos);
    EXPECT_TRUE(m_pAbsenz->IsGeloescht());
    ASSERT_EQ(zeitraeume.size(), 2U);
    EXPECT_TRUE(zeitraeume[0].starts_with("7.4.")) << zeitraeume[0];
    EXPECT_TRUE(zeitraeume[1].starts_with("5.5.")) << zeitraeume[1];
    std::vector<std::pair<int, int>> aktiv;
    for (const auto& absenz : TheTavero().GetAbsenzen()) {
        if (!absenz->IsGeloescht()) aktiv.emplace_back(absenz->m_Von.GetYmd(), absenz->m_Bis.GetYmd());
    }
    EXPECT_EQ(aktiv, (std::vector<std::pair<int, int>>{{20250407, 20250411}, {20250505, 20250509}}));
}

TEST_F(SjKalenderElemTest, HolidayHintFollowsTheOpeningMasksElement)
{
    GespeicherteAbsenz(m_Schule.hugo, 20250505, 20250509, 1, 8);
    CMaske maske('L', CMaske::kStammdaten, &Liste('L'));
    maske.m_pAktElement = m_Schule.maier;
    CSchuljKalenderElem view;
    view.resize(1200, 700);
    view.SetElement(m_Schule.maier);
    view.OnInitialUpdate(nullptr, &maske);
    maske.m_pAktElement = m_Schule.hugo;

    view.OnUpdate(nullptr, 4, nullptr);  // another hint: the element stays
    EXPECT_EQ(view.Element(), m_Schule.maier);
    view.OnUpdate(nullptr, CSchuljKalenderElem::kHintElementNeu, nullptr);
    EXPECT_EQ(view.Element(), m_Schule.hugo);
    ASSERT_EQ(view.Kalender().AnzahlBereiche(), 1);
    EXPECT_EQ(view.Kalender().Bereiche()[0].m_Von.GetYmd(), 20250505);
}

}  // namespace
