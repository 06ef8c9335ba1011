// The settings dialog of the absence and event masks, opened from the mask's
// grid and driven like a user: the span, the reason filter, the check box
// and the font reach the mask on OK; the reason also on Cancel.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "base/progmodus.h"
#include "base/schrift.h"
#include "document/hdoc.h"
#include "model/absenzgrund.h"
#include "substitution/tavero.h"
#include "substitution/ui/absmaskendlg.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_abs.h"
#include "views/maske_abseinstellungen.h"
#include "views/maske_va.h"
#include "views/ui/grid.h"

namespace {

class AbsMaskenDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        krank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR", "Krankheit"));
        dienst = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "DI", "Dienst"));
    }
    void TearDown() override
    {
        sicht.reset();
        TheAnsichtenVerw().DeleteAll();
        TheTavero().DeleteAll();
        CProgModus::SetLightModus(false);
        SchulTest::TearDown();
    }
    CMaskeZeitraum& Oeffne(std::uint16_t typ)
    {
        def = &TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', typ));
        auto* maske = dynamic_cast<CMaskeZeitraum*>(def->CreateMaske());
        EXPECT_NE(maske, nullptr);
        sicht = std::make_unique<CGrid>(*maske);
        sicht->resize(800, 400);
        sicht->show();
        QApplication::processEvents();
        return *maske;
    }
    // Opens the dialog through the grid's settings command; `bedienen` works
    // the dialog and says whether OK is pressed.
    template <class F>
    void Einstellungen(F bedienen)
    {
        sicht->m_fnDialog = [&bedienen](QDialog& dialog) {
            auto& dlg = dynamic_cast<CAbsMaskenDlg&>(dialog);
            dlg.show();
            QApplication::processEvents();
            if (bedienen(dlg)) {
                dlg.m_pOk->click();
            } else {
                dlg.m_pAbbrechen->click();
            }
            return dlg.result();
        };
        sicht->OnEinstellungen();
    }

    CHDoc m_Doc;
    CAbsenzGrund* krank = nullptr;
    CAbsenzGrund* dienst = nullptr;
    CMask0* def = nullptr;
    std::unique_ptr<CGrid> sicht;
};

TEST_F(AbsMaskenDlgTest, AbsenceMaskTakesSpanReasonEventsAndFont)
{
    CMaskeZeitraum& maske = Oeffne(masktyp::kAb);
    def->SetOptionBits(1, kMaskOptionTag, true);
    int schriften = 0;
    sicht->m_fnSchriftWahl = [&schriften](CSchrift& schrift) {
        ++schriften;
        schrift.m_nGroesse = 140;
        return true;
    };
    Einstellungen([&](CAbsMaskenDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Einstellungen");
        EXPECT_TRUE(dlg.m_pTag->isChecked());
        EXPECT_EQ(dlg.m_pCheck->text(), "Veranstaltungen anzeigen");
        EXPECT_TRUE(dlg.m_pCheck->isVisible());
        EXPECT_EQ(dlg.m_pGrund->count(), 3);
        EXPECT_EQ(dlg.m_pGrund->currentText(), "- Alle -");
        dlg.m_pWoche->click();
        dlg.m_pGrund->setCurrentIndex(2);
        dlg.m_pCheck->click();
        dlg.m_pSchrift->click();
        return true;
    });
    EXPECT_EQ(def->GetOptionByte(1) & (kMaskOptionTag | kMaskOptionWoche), kMaskOptionWoche);
    EXPECT_EQ(maske.m_pGrundFilter, dienst);
    EXPECT_EQ(maske.m_strGrundName, "DI");
    EXPECT_TRUE(def->HatOption(CMaskeAbs::kOptionVeranstaltungen));
    EXPECT_EQ(schriften, 1);
    EXPECT_EQ(def->m_GridSchrift.m_nGroesse, 140);
    EXPECT_FALSE(maske.m_bEinstellungBusy);

    // "Von-Bis" clears both bits; Cancel keeps everything but the reason.
    Einstellungen([&](CAbsMaskenDlg& dlg) {
        EXPECT_TRUE(dlg.m_pWoche->isChecked());
        EXPECT_EQ(dlg.m_pGrund->currentText(), "DI // Dienst");
        dlg.m_pVonBis->click();
        dlg.m_pGrund->setCurrentIndex(1);
        return false;
    });
    EXPECT_EQ(def->GetOptionByte(1) & kMaskOptionWoche, kMaskOptionWoche);
    EXPECT_EQ(maske.m_pGrundFilter, krank);
    Einstellungen([&](CAbsMaskenDlg& dlg) {
        dlg.m_pVonBis->click();
        return true;
    });
    EXPECT_EQ(def->GetOptionByte(1) & (kMaskOptionTag | kMaskOptionWoche), 0);

    // A stored reason that no longer exists: "- Alle -".
    maske.m_strGrundName = "XX";
    Einstellungen([&](CAbsMaskenDlg& dlg) {
        EXPECT_EQ(dlg.m_pGrund->currentIndex(), 0);
        return false;
    });
}

TEST_F(AbsMaskenDlgTest, EventMaskCombinesClassesAndLightModeHidesTheCheckBox)
{
    CMaskeZeitraum& maske = Oeffne(masktyp::kWv);
    maske.m_pGrundFilter = krank;
    Einstellungen([&](CAbsMaskenDlg& dlg) {
        EXPECT_EQ(dlg.m_pCheck->text(), "Komb. Klassen (2a,2b->2ab)");
        EXPECT_TRUE(dlg.m_pVonBis->isChecked());
        EXPECT_EQ(dlg.m_pGrund->currentText(), "KR // Krankheit");
        dlg.m_pTag->click();
        dlg.m_pCheck->click();
        return true;
    });
    EXPECT_TRUE(def->HatOption(CMaskeVA::kOptionKombiKlassen));
    EXPECT_TRUE(def->HatOption(CMaskeAbs::kOptionVeranstaltungen));
    EXPECT_EQ(def->GetOptionByte(1) & kMaskOptionTag, kMaskOptionTag);
    EXPECT_EQ(maske.m_pGrundFilter, krank);

    CProgModus::SetLightModus(true);
    Einstellungen([&](CAbsMaskenDlg& dlg) {
        EXPECT_FALSE(dlg.m_pCheck->isVisible());
        dlg.m_pCheck->setChecked(false);
        return true;
    });
    EXPECT_TRUE(def->HatOption(CMaskeVA::kOptionKombiKlassen));
}

}  // namespace
