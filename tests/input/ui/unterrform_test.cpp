// The lesson window's panes on screen: the lesson form over the grid view
// and the coupling-line pane below it. Lines typed into the pane reach the
// lesson; the form steps through the lessons and shows the current one.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolButton>

#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "input/ui/unterrform.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "support/ui/gittertippen.h"
#include "support/untmaskenzustand.h"
#include "support/vertretungaktiv.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"
#include "views/ui/untlupe.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;

class UntFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        erster = &NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 3);
        zweiter = &NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1a, m_Schule.k1b}, m_Schule.maier},
                                Zeile{m_Schule.sp, {m_Schule.k1a}, m_Schule.schmidt}},
                            2);
        zweiter->m_nFlags |= CUnt::kIgnoriert;
        maske = UntMaskeAnlegen(*m_Schule.k1a, false);
        ASSERT_NE(maske, nullptr);
        teiler = std::make_unique<QSplitter>(Qt::Vertical);
        auto* sicht = new CGrid(*maske);
        form = new CUnterrForm(*maske, sicht);
        teiler->addWidget(form);
        teiler->addWidget(sicht);
        lupe = new CUntLupe(*maske);
        teiler->addWidget(lupe);
        teiler->resize(1100, 700);
        teiler->show();
        QApplication::processEvents();
        maske->SetAktUnt(erster);
        form->UpdateFelder();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        teiler.reset();
        UntMaskenZustandLeeren();
        SchulTest::TearDown();
    }
    void Tippen(int zeile, int spalte, const char* text) { ASSERT_TRUE(gittertippen::Tippen(lupe->Gitter(), zeile, spalte, text)); }

    CHDoc doc;
    CNachfrageFake fragen;
    CUnt* erster = nullptr;
    CUnt* zweiter = nullptr;
    CMaskeUnt* maske = nullptr;
    std::unique_ptr<QSplitter> teiler;
    CUnterrForm* form = nullptr;
    CUntLupe* lupe = nullptr;
};

TEST_F(UntFensterTest, FormShowsElementAndLessonAndStepsThroughTheList)
{
    EXPECT_EQ(form->findChild<QLineEdit*>("12001")->text(), "1a");
    EXPECT_EQ(form->findChild<QLineEdit*>("12113")->text(), "1");
    EXPECT_TRUE(form->findChild<QLabel*>("12263")->text().isEmpty());
    EXPECT_TRUE(form->findChild<QLabel*>("12026")->text().contains("Wochenstunden"));
    EXPECT_TRUE(form->Schritt(1));
    EXPECT_EQ(maske->GetAktUnt(), zweiter);
    EXPECT_EQ(form->findChild<QLineEdit*>("12113")->text(), "2");
    EXPECT_EQ(form->findChild<QLabel*>("12263")->text(), "Ignore (i)");
    // The pane follows the current lesson.
    EXPECT_EQ(lupe->Gitter().GetRows(), 4);
    EXPECT_EQ(lupe->Gitter().GetTextMatrix(1, kLupeKlassen), "1a, 1b");
    // At the last lesson a further step does nothing; a step of 0 goes back.
    EXPECT_FALSE(form->Schritt(1));
    EXPECT_TRUE(form->Schritt(0));
    EXPECT_EQ(maske->GetAktUnt(), erster);
}

TEST_F(UntFensterTest, HidingTheFormLeavesAStripAndShowingRestoresIt)
{
    const QList<int> vorher = teiler->sizes();
    form->OnHideForm();
    EXPECT_EQ(teiler->sizes().front(), 16);
    form->OnHideForm();
    EXPECT_EQ(teiler->sizes(), vorher);
}

TEST_F(UntFensterTest, TypingIntoTheEmptyRowAddsACouplingLine)
{
    CVSFlexGridEx& g = lupe->Gitter();
    ASSERT_EQ(g.GetRows(), 3);  // heading, the line, the empty row
    Tippen(2, kLupeLehrer, "Maier");
    EXPECT_EQ(g.GetRows(), 4);  // a new empty row
    Tippen(2, kLupeFach, "MA");
    ASSERT_EQ(erster->m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(erster->GetZeilenElement('L', 1), m_Schule.maier);
    EXPECT_EQ(erster->GetZeilenElement('F', 1), m_Schule.ma);
    // A name no teacher may have is refused: the cell gets its text back.
    Tippen(1, kLupeLehrer, "?x");
    EXPECT_EQ(g.GetTextMatrix(1, kLupeLehrer), "Hugo");
    EXPECT_EQ(erster->GetZeilenElement('L', 0), m_Schule.hugo);
}

TEST_F(UntFensterTest, DeletingALineAsksAndTheOnlyLineGoesWithItsLesson)
{
    maske->SetAktUnt(zweiter);
    QApplication::processEvents();
    testenv::Meldungen().antwort = IDYES;
    lupe->Gitter().SetRow(2);
    lupe->DeleteZeile();
    ASSERT_EQ(zweiter->m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(zweiter->GetZeilenElement('L', 0), m_Schule.maier);
    EXPECT_EQ(lupe->Gitter().GetRows(), 3);
    // Copy the line and paste it before it: two equal lines.
    lupe->Gitter().SetRow(1);
    lupe->Kopieren();
    lupe->Einfuegen();
    EXPECT_EQ(zweiter->m_aKoppZeilen.size(), 2U);
}

TEST_F(UntFensterTest, PasteAndRowDeletionAskTheEditGuard)
{
    // In substitution planning the guard refuses: the lesson stays alone.
    maske->SetAktUnt(zweiter);
    QApplication::processEvents();
    const std::size_t vorher = zweiter->m_aKoppZeilen.size();
    lupe->Gitter().SetRow(1);
    lupe->Kopieren();
    auto vertretung = std::make_unique<CVertretungAktiv>();
    TheDaten().SetModus(0);
    lupe->Einfuegen();
    lupe->Gitter().SetRow(2);
    testenv::Meldungen().antwort = IDYES;
    lupe->DeleteZeile();
    vertretung.reset();
    TheDaten().SetModus(0);
    EXPECT_EQ(zweiter->m_aKoppZeilen.size(), vorher);
}

TEST_F(UntFensterTest, Bild)
{
    const char* ordner = std::getenv("HORIX_BILDER");
    if (ordner == nullptr) GTEST_SKIP();
    teiler->grab().save(QString::fromUtf8(ordner) + "/unterricht.png");
}

}  // namespace
