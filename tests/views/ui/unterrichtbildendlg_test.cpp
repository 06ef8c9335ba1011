// The generation dialogs as the planner fills them: the choices of the
// generation dialog per mode, and the subject choice spreading a group
// line's periods; a run of "Unterricht bilden" through them.

#include <gtest/gtest.h>

#include <vector>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "base/land.h"
#include "grid/ui/vsflexgridex.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/fachauswahlliste.h"
#include "model/sttfach.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "views/ui/unterrichtbildendlg.h"

namespace {

using UnterrichtBildenDlgTest = SchulTest;

QCheckBox& Haken(QDialog& dlg, const char* id)
{
    auto* haken = dlg.findChild<QCheckBox*>(id);
    if (haken == nullptr) throw std::runtime_error(id);
    return *haken;
}

TEST_F(UnterrichtBildenDlgTest, ChoicesFollowTheModeAndTheCountry)
{
    CUnterrichtBildenDialoge dialoge;
    bool basisSichtbar = true;
    std::vector<int> themen;
    dialoge.m_fnDialog = [&](QDialog& dlg) {
        EXPECT_FALSE(Haken(dlg, "16264").isEnabled());  // no current curriculum
        // "Hilfe" takes the topic of the mode.
        if (auto* hilfe = dlg.findChild<QPushButton*>("9")) hilfe->click();
        themen.push_back(TheDaten().m_nHilfeKontext);
        basisSichtbar = !Haken(dlg, "17072").isHidden();
        if (!Haken(dlg, "16194").isHidden()) Haken(dlg, "16194").setChecked(true);
        return static_cast<int>(QDialog::Accepted);
    };
    const auto wahl = dialoge.Wahl(true, nullptr);
    ASSERT_TRUE(wahl.has_value());
    EXPECT_TRUE(wahl->bLoeschen);
    EXPECT_FALSE(basisSichtbar);
    // Subjects mode: no deletion; the base curriculum only for DE/BAWU.
    SetLandKz("DE");
    SetBundeslandKz("BAWU");
    const auto fuellen = dialoge.Wahl(false, nullptr);
    ASSERT_TRUE(fuellen.has_value());
    EXPECT_FALSE(fuellen->bLoeschen);
    EXPECT_TRUE(basisSichtbar);
    EXPECT_EQ(themen, (std::vector<int>{0x20000 + 4036, 0x20000 + 4121}));
    TheDaten().m_nHilfeKontext = 0;
    SetBundeslandKz("");
    dialoge.m_fnDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    EXPECT_FALSE(dialoge.Wahl(true, nullptr).has_value());
}

TEST_F(UnterrichtBildenDlgTest, SubjectChoiceSpreadsAGroupLineOverItsSubjects)
{
    m_Schule.de->m_strFachgruppe = "SPR";
    m_Schule.sp->m_strFachgruppe = "SPR";
    m_Schule.k1a->m_pStTafel = m_Schule.ahs;
    fixture::NeuesElement('L', "?");
    CSttFach zeile;
    zeile.m_strFach = "SPR";
    m_Schule.ahs->m_aFaecher = {zeile};
    CUnterrichtBildenDialoge dialoge;
    dialoge.m_fnDialog = [](QDialog& dlg) {
        if (dlg.objectName() == "4035") {
            auto* grid = dlg.findChild<CVSFlexGridEx*>("16189");
            EXPECT_EQ(grid->GetRows(), 3);
            EXPECT_EQ(grid->GetTextMatrix(1, 0), "DE");
            grid->SetTextMatrix(1, 1, "3");
            grid->SetTextMatrix(2, 1, "120");  // above 99: none
        }
        return static_cast<int>(QDialog::Accepted);
    };
    UnterrichtBilden(m_Schule.ahs, dialoge);
    ASSERT_EQ(TheUntListe().GetCount(), 1);
    const CUnt& unt = *TheUntListe().GetUnt(0);
    EXPECT_EQ(unt.GetZeilenElement('F', 0), m_Schule.de);
    EXPECT_EQ(unt.m_nStunden, 3);
    EXPECT_EQ(WochenstundenWahl("-1"), 0);
    EXPECT_EQ(WochenstundenWahl("99"), 99);
}

}  // namespace
