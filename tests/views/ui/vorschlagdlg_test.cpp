// The two proposal dialogs driven as the planner does: a row chosen, the
// take-over pressed, the lesson read back; the filters rebuild the list.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "base/happ.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/unt.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "views/ui/levorschlagdlg.h"
#include "views/ui/untvorschlagdlg.h"

namespace {

class VorschlagDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pApp = AnsichtenApp("vorschlagdlg");
        m_pDoc = std::make_unique<CHDoc>();
        testenv::Meldungen().Clear();
        m_pOffen = static_cast<CLe*>(fixture::NeuesElement('L', "?-1"));
    }
    void TearDown() override
    {
        TheDaten().m_pAktUnt = nullptr;
        m_pDoc.reset();
        m_pApp.reset();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    static void Druecke(QWidget& dialog, const char* id)
    {
        auto* knopf = dialog.findChild<QPushButton*>(id);
        ASSERT_NE(knopf, nullptr) << id;
        knopf->click();
        QApplication::processEvents();
    }

    std::unique_ptr<CHApp> m_pApp;
    std::unique_ptr<CHDoc> m_pDoc;
    CLe* m_pOffen = nullptr;
};

TEST_F(VorschlagDlgTest, LessonProposalTakesTheChosenLineAndRebuildsOnTheFilter)
{
    CUnt& eins = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_pOffen}, {m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    CUnt& zwei = koppschule::NeuerUnt(2, {{m_Schule.sp, {m_Schule.k2a}, m_pOffen}});
    CUntVorschlag dlg(m_Schule.hugo);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Unterrichtsvorschlag-Hugo");
    CVSFlexGridEx& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 3);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "U-Nr");
    EXPECT_EQ(g.GetTextMatrix(1, 2), "1, 2");  // one class, two teachers
    EXPECT_EQ(g.GetTextMatrix(1, 6), "1a");

    // Lesson 2 chosen and taken over: Hugo teaches it, it leaves the list.
    const int zeile = g.GetTextMatrix(1, 1) == "2" ? 1 : 2;
    g.SetRow(zeile);
    Druecke(dlg, "18130");
    EXPECT_EQ(zwei.GetZeilenElement('L', 0), m_Schule.hugo);
    EXPECT_EQ(eins.GetZeilenElement('L', 0), m_pOffen);
    EXPECT_EQ(TheDaten().m_pAktUnt, &zwei);
    ASSERT_EQ(g.GetRows(), 2);
    EXPECT_EQ(g.GetTextMatrix(1, 1), "1");

    // Only qualified: Maier has an entry for MA only, so Hugo (without
    // entries) still passes; an entry of Hugo's for SP drops lesson 1.
    auto lehrbef = [](CLe& le, const char* fach) {
        CLbef& lbef = le.m_aLbef.emplace_back();
        lbef.m_strFach = fach;
        lbef.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
    };
    lehrbef(*m_Schule.maier, "MA");
    lehrbef(*m_Schule.hugo, "SP");
    dlg.NurLehrbefaehigt().click();
    QApplication::processEvents();
    EXPECT_EQ(g.GetRows(), 1);
}

TEST_F(VorschlagDlgTest, TeacherProposalPutsTheChosenTeacherIntoTheLessonsLine)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.ma, {m_Schule.k1b}, m_pOffen}});
    TheDaten().m_pAktUnt = &unt;
    QWidget fenster;
    CLeVorschlagDlg& dlg = CLeVorschlagDlg::Zeigen(fenster, 2, 2);
    QApplication::processEvents();
    EXPECT_EQ(&CLeVorschlagDlg::Zeigen(fenster, 2, 2), &dlg);  // one dialog per window
    CVSFlexGridEx& g = dlg.Grid();
    EXPECT_EQ(g.GetTextMatrix(0, 3), "Ist-Soll");
    int zeile = -1;
    for (int z = 1; z < g.GetRows(); ++z) {
        if (g.GetTextMatrix(z, 0) == "Schmidt") zeile = z;
        // The lesson's own teachers stand in parentheses.
        if (g.GetTextMatrix(z, 0) == "Hugo") ADD_FAILURE() << "Hugo without parentheses";
    }
    ASSERT_GT(zeile, 0);
    g.SetRow(zeile);
    Druecke(dlg, "18130");
    EXPECT_EQ(unt.GetZeilenElement('L', 1), m_Schule.schmidt);
    EXPECT_EQ(unt.GetZeilenElement('L', 0), m_Schule.hugo);
    Druecke(dlg, "18129");
}

TEST_F(VorschlagDlgTest, TeacherProposalSortsByTheHeadingAndKeepsTheColumnWidths)
{
    CUnt& unt = koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_pOffen}});
    TheDaten().m_pAktUnt = &unt;
    {
        QWidget fenster;
        CLeVorschlagDlg& dlg = CLeVorschlagDlg::Zeigen(fenster, 1, 1);
        CVSFlexGridEx& g = dlg.Grid();
        ASSERT_GT(g.GetRows(), 3);
        const auto namen = [&g] {
            std::vector<std::string> texte;
            for (int z = 1; z < g.GetRows(); ++z) texte.push_back(g.GetTextMatrix(z, 0));
            return texte;
        };
        dlg.OnKopfKlick(0);
        EXPECT_EQ(dlg.GetSortierung(), 7);
        std::vector<std::string> auf = namen();
        EXPECT_TRUE(std::ranges::is_sorted(auf));
        dlg.OnKopfKlick(0);
        EXPECT_EQ(dlg.GetSortierung(), 8);
        EXPECT_TRUE(std::ranges::is_sorted(namen(), std::greater<>()));
        // The take-over still finds the teacher of the row after the sort.
        const std::string erster = g.GetTextMatrix(1, 0);
        g.SetRow(1);
        Druecke(dlg, "18130");
        EXPECT_EQ(unt.GetZeilenElement('L', 0)->m_strName, erster);
        // A width the user drags stays for the next dialog.
        g.SetColWidth(1, 2000);
        emit g.nachGroesse(0, 1);
        Druecke(dlg, "18129");
    }
    QWidget fenster;
    CLeVorschlagDlg& wieder = CLeVorschlagDlg::Zeigen(fenster, 1, 1);
    EXPECT_EQ(wieder.Grid().GetColWidth(1), 2000);
}

}  // namespace
