// The names form above the grid of the small kinds, driven like a user:
// the absence reason's flags change only through their fields, the
// description's statistics code is edited in its own edit, a corridor has
// neither, and the form follows only elements of its own kind.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QSplitter>

#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/namen.h"
#include "model/absenzgrund.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "seitenbedienung.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/ui/grid.h"

namespace {

class NamenTest : public SchulTest, protected SeitenBedienung {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        grund = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "Krank", "Krankheit"));
    }
    void TearDown() override
    {
        fenster.reset();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    void Oeffnen(char art, CElement* element)
    {
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0(art, masktyp::kSd));
        maske = def.CreateMaske();
        ASSERT_NE(maske, nullptr);
        fenster = std::make_unique<QSplitter>(Qt::Vertical);
        auto* grid = new CGrid(*maske);
        form = new CNamen(*maske, grid);
        fenster->addWidget(form);
        fenster->addWidget(grid);
        fenster->resize(700, 500);
        fenster->show();
        QApplication::processEvents();
        grid->Gitter().ZelleWaehlen(maske->FindZeile(element), 1);
        QApplication::processEvents();
        ASSERT_EQ(maske->m_pAktElement, element);
    }
    [[nodiscard]] QWidget* Wurzel() const override { return fenster.get(); }

    CHDoc m_Doc;
    CAbsenzGrund* grund = nullptr;
    std::unique_ptr<QSplitter> fenster;
    CMaske* maske = nullptr;
    CNamen* form = nullptr;
};

TEST_F(NamenTest, AbsenceReasonFlagsChangeOnlyThroughTheirFields)
{
    grund->m_nGrundFlags = CAbsenzGrund::kZ;
    Oeffnen('W', grund);
    EXPECT_EQ(Control<CFeldEdit>(12018)->text(), "Krankheit");
    EXPECT_TRUE(Haken(12407));
    EXPECT_FALSE(Haken(13103));
    EXPECT_EQ(Control<QCheckBox>(13103)->text(), QString::fromUtf8("Freisetzungen nicht zählen"));
    // "Freisetzungen nicht zählen" sets bit 2 at once and marks the document.
    Klicke(13103);
    EXPECT_EQ(grund->m_nGrundFlags, CAbsenzGrund::kZ | CAbsenzGrund::kF);
    EXPECT_TRUE(Haken(13103));
    EXPECT_TRUE(m_Doc.IsModified());
    Klicke(12407);
    EXPECT_EQ(grund->m_nGrundFlags, CAbsenzGrund::kF);
    // Refused by the database: neither the bit nor the box change.
    DatenbankRecorder db;
    db.darf = 0;
    Klicke(13182);
    EXPECT_EQ(grund->m_nGrundFlags, CAbsenzGrund::kF);
    EXPECT_FALSE(Haken(13182));
    Klicke(12462);
    EXPECT_EQ(grund->m_nGrundFlags & CAbsenzGrund::kG, 0);
    EXPECT_FALSE(Haken(12462));
    EXPECT_EQ(form->HilfeThema(), 133088);
}

TEST_F(NamenTest, TheDescriptionsStatisticsCodeHasItsOwnEdit)
{
    Oeffnen('=', m_Schule.text1);
    EXPECT_EQ(Control<QCheckBox>(12407), nullptr);
    ASSERT_NE(Control<CFeldEdit>(12927), nullptr);
    Tippe(12927, "S");
    ASSERT_FALSE(m_Schule.text1->m_aMerkmale.empty());
    EXPECT_EQ(m_Schule.text1->m_aMerkmale.front(), 'S');
    EXPECT_EQ(form->HilfeThema(), 95571);
}

TEST_F(NamenTest, ACorridorHasNoFlagsAndFollowsOnlyCorridors)
{
    CElement* zweiter = fixture::NeuesElement('H', "Flur");
    Oeffnen('H', m_Schule.aula);
    EXPECT_EQ(Control<QCheckBox>(13103), nullptr);
    EXPECT_EQ(Control<CFeldEdit>(12927), nullptr);
    // F1 on the form: the corridors' topic; on the change button its own.
    form->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(form, &f1);
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 95569);
    EXPECT_EQ(Hilfe(12106), 131072 + 12106);
    // A teacher made current elsewhere leaves the form alone; a corridor
    // is shown, and only then the frame hears the hint.
    std::vector<std::uint32_t> rahmen;
    form->m_fnLayoutHinweis = [&rahmen](std::uint32_t hint) { rahmen.push_back(hint); };
    TheDaten().SetAktElement(m_Schule.hugo);
    form->OnUpdate(nullptr, 4 | 0x40, nullptr);
    EXPECT_EQ(maske->m_pAktElement, m_Schule.aula);
    EXPECT_TRUE(rahmen.empty());
    TheDaten().SetAktElement(zweiter);
    form->OnUpdate(nullptr, 4096 | 0x40, nullptr);  // a form was activated
    EXPECT_EQ(maske->m_pAktElement, m_Schule.aula);
    form->OnUpdate(form, 4 | 0x40, nullptr);  // its own change
    EXPECT_EQ(maske->m_pAktElement, m_Schule.aula);
    EXPECT_TRUE(rahmen.empty());
    form->OnUpdate(nullptr, 4 | 0x40, nullptr);
    EXPECT_EQ(maske->m_pAktElement, zweiter);
    EXPECT_EQ(Control<QLineEdit>(12001)->text(), "Flur");
    EXPECT_EQ(rahmen, std::vector<std::uint32_t>{4 | 0x40});
    // Collapsed to the button and back; a window closing while collapsed
    // gets the pane's height back, an open pane keeps its own.
    const int hoehe = fenster->sizes().value(0);
    form->OnHideForm();
    EXPECT_FALSE(form->IstGezeigt());
    EXPECT_FALSE(Control<QWidget>(12018)->isVisible());
    EXPECT_LT(fenster->sizes().value(0), hoehe);
    form->RestoreSplitter();
    EXPECT_EQ(fenster->sizes().value(0), hoehe);
    form->OnHideForm();
    EXPECT_TRUE(Control<QWidget>(12018)->isVisible());
    fenster->setSizes({hoehe + 20, fenster->sizes().value(1) - 20});
    form->RestoreSplitter();
    EXPECT_EQ(fenster->sizes().value(0), hoehe + 20);
}

}  // namespace
