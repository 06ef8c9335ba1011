// A lesson mask's grid view on screen: a typed teacher reaches the lesson,
// and the settings dialog adds the sum row.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "model/aenderungsliste.h"
#include "base/ui/kleinedialoge.h"
#include "model/feld.h"
#include "model/kla.h"
#include "model/landregeln.h"
#include "model/unt.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/ui/grid.h"
#include "views/ui/unteinstellungendlg.h"
#include "views/untlupezeilen.h"

namespace {

class UntMaskeSichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        unt = &koppschule::NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 4);
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kUn));
        if (CFeld* wst = def.FindFeldById(12112)) wst->SetAnzeige(CFeld::kSumme, true);
        TheDaten().SetAktElement(m_Schule.k1a);
        maske = dynamic_cast<CMaskeUnt*>(def.CreateMaske());
        ASSERT_NE(maske, nullptr);
        sicht = std::make_unique<CGrid>(*maske);
        sicht->resize(900, 400);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sicht.reset();
        UntMaskenZustandLeeren();
        SchulTest::TearDown();
    }

    CHDoc doc;
    CUnt* unt = nullptr;
    CMaskeUnt* maske = nullptr;
    std::unique_ptr<CGrid> sicht;
};

TEST_F(UntMaskeSichtTest, ATypedTeacherReachesTheLessonAndTheSettingsAddTheSumRow)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    ASSERT_EQ(gitter.GetRows(), 3);  // heading, the lesson, the empty row
    const int spalte = gitter.GetColIndex("12118");
    ASSERT_GE(spalte, 0);
    gitter.ZelleWaehlen(1, spalte);
    QApplication::processEvents();
    gitter.EditCell();
    auto* editor = qobject_cast<QLineEdit*>(gitter.Editor());
    ASSERT_NE(editor, nullptr);
    editor->setText("Maier");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    EXPECT_EQ(unt->GetLe(unt->m_aKoppZeilen[0].m_nLeIndex), m_Schule.maier);
    EXPECT_EQ(gitter.GetTextMatrix(1, spalte), "Maier");

    sicht->m_fnDialog = [](QDialog& dialog) {
        auto& einstellungen = static_cast<CUntEinstellungenDlg&>(dialog);
        einstellungen.show();
        EXPECT_FALSE(einstellungen.Summenzeile()->isChecked());
        einstellungen.Summenzeile()->setChecked(true);
        einstellungen.Ok()->click();
        return dialog.result();
    };
    sicht->OnEinstellungen();
    EXPECT_TRUE(maske->m_bSummenzeile);
    EXPECT_EQ(gitter.GetFixedRows(), 2);
    EXPECT_EQ(gitter.GetTextMatrix(1, gitter.GetColIndex("12112")), "4");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(UntMaskeSichtTest, SortingReordersTheLessonsAndTheSpecialColourStartsFromTheLesson)
{
    // Lesson 2 (maths) stands before lesson 1 (German) in the class.
    CUnt& zwei = koppschule::NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}}, 2);
    auto& liste = m_Schule.k1a->m_apUnterrichte;
    std::rotate(liste.begin(), liste.end() - 1, liste.end());
    maske->m_bNeuAufbau = true;
    sicht->RefillRows(0);
    ASSERT_EQ(maske->m_aUntZeilen.front(), &zwei);
    CVSFlexGrid& gitter = sicht->Gitter();
    gitter.ZelleWaehlen(1, gitter.GetColIndex("12114"));
    sicht->OnSortieren();
    EXPECT_EQ(gitter.GetTextMatrix(1, gitter.GetColIndex("12114")), "DE");
    ASSERT_EQ(maske->m_aUntZeilen.size(), 2U);
    EXPECT_EQ(maske->m_aUntZeilen.front(), unt);
    EXPECT_EQ(maske->m_aUntZeilen.back(), &zwei);

    maske->SetAktUnt(unt);
    gitter.SetRowSel(gitter.GetRow());
    bool keineFarbe = false;
    std::uint32_t hinten = 0;
    sicht->m_fnDialog = [&](QDialog& dialog) {
        auto& farbe = static_cast<CSonderfarbeDlg&>(dialog);
        keineFarbe = farbe.m_bKeineFarbe;
        hinten = farbe.m_nHintergrund;
        farbe.m_bKeineFarbe = false;
        farbe.m_nVordergrund = 0x0000FF;
        farbe.m_nHintergrund = 0x00FFFF;
        return static_cast<int>(QDialog::Accepted);
    };
    sicht->OnSonderfarbe();
    EXPECT_TRUE(keineFarbe);
    EXPECT_EQ(hinten, 0xFFFFFFU);
    EXPECT_NE(unt->m_nFlags2 & CUnt::kEigeneFarben, 0);
    EXPECT_EQ(unt->m_nVordergrund, 0x0000FFU);
    EXPECT_EQ(unt->m_nHintergrund, 0x00FFFFU);
    EXPECT_EQ(zwei.m_nFlags2 & CUnt::kEigeneFarben, 0);
}

// The lesson code columns drop down the region's codes; the reasons are
// those of the type of the lesson's current line.
TEST_F(UntMaskeSichtTest, TheLessonCodeColumnsDropDownTheRegionsCodes)
{
    CreateLandRegeln("DE", "BAY");
    for (const auto& feld : maske->m_aFelder) {
        if (feld->m_nId >= 18437 && feld->m_nId <= 18439) feld->SetAnzeige(CFeld::kGezeigt | CFeld::kAktiv, true);
    }
    maske->m_bNeuAufbau = true;
    sicht->RefillRows(0);
    maske->SetAktUnt(unt);
    CVSFlexGrid& gitter = sicht->Gitter();
    // Opens the editor on the lesson's cell of the field; the list it offers.
    const auto bearbeite = [&gitter](const char* feld) {
        const int spalte = gitter.GetColIndex(feld);
        EXPECT_GE(spalte, 0) << feld;
        gitter.ZelleWaehlen(1, spalte);
        QApplication::processEvents();
        gitter.EditCell();
        return gitter.GetComboList();
    };
    const auto abbrechen = [&gitter] {
        QWidget* editor = gitter.Editor();
        ASSERT_NE(editor, nullptr);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &escape);
        QApplication::processEvents();
    };
    // A normal line has no reasons.
    EXPECT_EQ(bearbeite("18439"), "");
    abbrechen();
    // An additional lesson's line offers the reasons of additional lessons.
    maske->SetAktUnt(nullptr);
    unt->m_aKoppZeilen[0].m_cZeile = 'z';
    maske->SetAktUnt(unt);
    const std::string gruende = bearbeite("18439");
    EXPECT_EQ(gruende, UntCodeListe(18439, "z"));
    EXPECT_FALSE(gruende.empty());
    abbrechen();
    // Other columns take no list of their own.
    EXPECT_EQ(bearbeite("12118"), "");
    abbrechen();
    CreateLandRegeln("", "");
}

}  // namespace
