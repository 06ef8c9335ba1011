// Coupling and splitting from a lesson mask on screen: the coupling dialog
// collects lessons and merges them at OK, the decoupling dialog moves lines
// to new lessons, and the grid view's commands split the current lesson.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "views/maskeunt.h"
#include "views/ui/entkoppelndlg.h"
#include "views/ui/grid.h"
#include "views/ui/koppelndlg.h"
#include "views/ui/untvorschlagdlg.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Lebende;
using koppschule::Zeile;

class UntKopplungSichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        zwei = &NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 2);
        drei = &NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.maier}}, 3);
        maske = UntMaskeAnlegen(*m_Schule.k1a, false);
        ASSERT_NE(maske, nullptr);
        sicht = std::make_unique<CGrid>(*maske);
        sicht->resize(900, 400);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (CKoppelnDlg* dialog = CKoppelnDlg::Offen()) delete dialog;
        sicht.reset();
        UntMaskenZustandLeeren();
        SchulTest::TearDown();
    }

    CHDoc doc;
    CNachfrageFake fragen;
    CUnt* zwei = nullptr;
    CUnt* drei = nullptr;
    CMaskeUnt* maske = nullptr;
    std::unique_ptr<CGrid> sicht;
};

TEST_F(UntKopplungSichtTest, CouplingDialogCollectsByNumberAndMergesAtOk)
{
    maske->SetAktUnt(drei);
    sicht->OnKoppeln();
    CKoppelnDlg* dialog = CKoppelnDlg::Offen();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Gitter().GetRows(), 3);  // heading, lesson 2, the empty row
    // A number no lesson has: "Dazu" reports it.
    dialog->Nummer()->setText("77");
    emit dialog->Nummer()->editingFinished();
    dialog->Dazu()->click();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    dialog->Nummer()->setText("1");
    emit dialog->Nummer()->editingFinished();
    dialog->Dazu()->click();
    EXPECT_EQ(dialog->Gitter().GetRows(), 4);
    EXPECT_EQ(dialog->Gitter().GetTextMatrix(2, 2), "Hugo");
    // Clicking the empty last row keeps the candidate.
    dialog->Gitter().SetRow(3);
    dialog->OnGridClick();
    EXPECT_EQ(dialog->GetKandidat(), zwei);
    dialog->Ok()->click();
    QApplication::processEvents();
    EXPECT_EQ(CKoppelnDlg::Offen(), nullptr);
    // The two-period lesson takes the lines; the other keeps one period.
    ASSERT_EQ(zwei->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(zwei->m_nStunden, 2);
    EXPECT_EQ(drei->m_nStunden, 1);
    EXPECT_FALSE(drei->IsGeloescht());
    EXPECT_EQ(TheDaten().m_pAktUnt, zwei);
}

TEST_F(UntKopplungSichtTest, ActivationOffersTheCurrentLessonWithoutAddingIt)
{
    CKoppelnDlg* dialog = CKoppelnDlg::OpenKoppelnDlg(zwei);
    ASSERT_NE(dialog, nullptr);
    TheDaten().m_pAktUnt = drei;
    dialog->TakeAktUnt();
    EXPECT_EQ(dialog->GetKandidat(), drei);
    EXPECT_EQ(dialog->Nummer()->text(), "2");
    EXPECT_EQ(dialog->GetListe(), (std::vector<CUnt*>{zwei}));
    // Opening it again for another lesson restarts the list.
    EXPECT_EQ(CKoppelnDlg::OpenKoppelnDlg(drei), dialog);
    EXPECT_EQ(dialog->GetListe(), (std::vector<CUnt*>{drei}));
}

TEST_F(UntKopplungSichtTest, DecouplingDialogSplitsTheMovedLines)
{
    CUnt& alt = NeuerUnt(3, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, Zeile{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier},
                             Zeile{m_Schule.sp, {m_Schule.k1a}, nullptr}});
    maske->m_bNeuAufbau = true;
    maske->FillZeilen(0);
    maske->SetAktUnt(&alt);
    sicht->m_fnDialog = [](QDialog& d) {
        auto& dialog = dynamic_cast<CEntkoppelnDlg&>(d);
        EXPECT_EQ(dialog.Alt().GetRows(), 4);
        EXPECT_EQ(dialog.Alt().GetTextMatrix(3, 0), "");  // the line without teacher is a row too
        dialog.Alt().SetIsSelected(2, true);
        dialog.Umsetzen()->click();
        EXPECT_EQ(dialog.Alt().GetRows(), 3);
        EXPECT_EQ(dialog.Neu().GetTextMatrix(1, 0), "Maier");
        dialog.close();  // the close box accepts like OK
        return dialog.result();
    };
    sicht->OnErweitertEntkoppeln(false);
    ASSERT_EQ(alt.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(alt.GetZeilenElement('F', 1), m_Schule.sp);
    const std::vector<CUnt*> alle = Lebende();
    ASSERT_EQ(alle.size(), 4U);
    EXPECT_EQ(alle.back()->GetZeilenElement('L', 0), m_Schule.maier);
    EXPECT_EQ(maske->GetAktUnt(), &alt);
}

TEST_F(UntKopplungSichtTest, AllDecoupleAndPlainSplitGiveOneLessonPerClass)
{
    maske->SetAktUnt(drei);
    // One line: 32080 splits at once without asking.
    sicht->m_fnDialog = [](QDialog&) {
        ADD_FAILURE() << "no dialog for a single line";
        return 0;
    };
    sicht->OnErweitertEntkoppeln(false);
    EXPECT_TRUE(drei->IsGeloescht());
    std::vector<CUnt*> alle = Lebende();
    ASSERT_EQ(alle.size(), 3U);
    EXPECT_EQ(alle[1]->m_apKla, (std::vector<CKla*>{m_Schule.k1a}));
    EXPECT_EQ(alle[2]->m_apKla, (std::vector<CKla*>{m_Schule.k1b}));
    // The last new lesson holding the mask's class is current.
    EXPECT_EQ(maske->GetAktUnt(), alle[1]);

    CUnt& zweiZeilen = NeuerUnt(5, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, Zeile{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    maske->m_bNeuAufbau = true;
    maske->FillZeilen(0);
    maske->SetAktUnt(&zweiZeilen);
    sicht->m_fnDialog = [](QDialog& d) {
        dynamic_cast<CEntkoppelnDlg&>(d).AlleKnopf()->click();
        return d.result();
    };
    sicht->OnErweitertEntkoppeln(false);
    EXPECT_TRUE(zweiZeilen.IsGeloescht());
    EXPECT_EQ(Lebende().size(), 5U);
}

}  // namespace

namespace {

TEST_F(UntKopplungSichtTest, LessonProposalRestsForPlaceholderTeachers)
{
    EXPECT_TRUE(maske->UntVorschlagFrei());  // a class
    struct Fall {
        const char* name;
        bool frei;
    };
    for (const Fall fall : {Fall{"?", false}, Fall{"?-1", false}, Fall{"?-Neu", false}, Fall{"Kurz", true}}) {
        CElement* le = fixture::NeuesElement('L', fall.name);
        maske->m_pAktElement = le;
        EXPECT_EQ(maske->UntVorschlagFrei(), fall.frei) << fall.name;
    }
    maske->m_pAktElement = m_Schule.k1a;
}

}  // namespace

namespace {

TEST_F(UntKopplungSichtTest, LessonProposalOpensForTheTeacherOfTheWindowOnly)
{
    int gezeigt = 0;
    const auto zaehlen = [&gezeigt](QDialog& d) {
        EXPECT_NE(dynamic_cast<CUntVorschlag*>(&d), nullptr);
        ++gezeigt;
        return static_cast<int>(QDialog::Rejected);
    };
    // A class's lesson window has no teacher to propose lessons for.
    sicht->m_fnDialog = zaehlen;
    sicht->OnUnterrichtVorschlag();
    EXPECT_EQ(gezeigt, 0);

    CMaskeUnt* lehrerMaske = UntMaskeAnlegen(*m_Schule.maier, false);
    ASSERT_NE(lehrerMaske, nullptr);
    CGrid lehrerSicht(*lehrerMaske);
    lehrerSicht.m_fnDialog = zaehlen;
    lehrerSicht.OnUnterrichtVorschlag();
    EXPECT_EQ(gezeigt, 1);
}

}  // namespace
