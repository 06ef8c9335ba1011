// The generation dialogs as the planner fills them: the choices of the
// generation dialog per mode, and the subject choice spreading a group
// line's periods; a run of "Unterricht bilden" through them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>

#include "base/land.h"
#include "grid/ui/vsflexgridex.h"
#include "model/bundesland.h"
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
    dialoge.m_fnDialog = [&](QDialog& dlg) {
        EXPECT_FALSE(Haken(dlg, "16264").isEnabled());  // no current curriculum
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
