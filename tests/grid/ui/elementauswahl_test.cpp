// The element selection: filling by rules, the summary text and the dialog's
// selection buttons.

#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "base/progmodus.h"
#include <QRadioButton>

#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/lehrbefaehigung.h"

namespace {

CElement* AuswahlElement(char art, const std::string& name, std::uint8_t flags = 0)
{
    std::unique_ptr<CElement> element = CElListe::NewElement(art);
    element->m_strName = name;
    element->m_nFlags1 = flags;
    return TheDaten().GetListe(art)->Add(std::move(element));
}

class ElementAuswahlTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
        CProgModus::SetLightModus(false);
    }
};

TEST_F(ElementAuswahlTest, FillByRulesAndSummary)
{
    CElementPtrListe klassen('K');
    CElementAuswahl leer(klassen, 0);
    AuswahlElement('K', ".");  // the placeholder alone
    leer.FillListe(CElementAuswahl::kAlle);
    EXPECT_EQ(leer.GetAuswahlText(), "Klasse(n): 0/0");

    CElementPtrListe lehrer('L');
    CElement* abt = AuswahlElement('L', "Abt");
    CElement* bau = AuswahlElement('L', "Bau", CElement::kMarkiert);
    AuswahlElement('L', "Nix", CElement::kNichtDrucken);
    CElementAuswahl auswahl(lehrer, CElementAuswahl::kNichtDruckenNie);
    auswahl.FillListe(CElementAuswahl::kAlle);
    EXPECT_EQ(lehrer.m_apElemente, (std::vector<CElement*>{abt, bau}));
    EXPECT_EQ(auswahl.GetAuswahlText(), "Lehrer: 2/3");
    auswahl.FillListe(CElementAuswahl::kMarkierte);
    EXPECT_EQ(lehrer.m_apElemente, (std::vector<CElement*>{bau}));

    // Keeping the choice by short name: an element made anew under the same
    // name stays chosen, one under another name drops out.
    CLe frueher;
    frueher.m_strName = "Abt";
    CLe umbenannt;
    umbenannt.m_strName = "Baumann";
    lehrer.m_apElemente = {&frueher, &umbenannt};
    auswahl.FillListe(CElementAuswahl::kBehalten);
    EXPECT_EQ(lehrer.m_apElemente, (std::vector<CElement*>{abt}));
}

TEST_F(ElementAuswahlTest, DialogButtonsAndTheGreyRow)
{
    CElement* a = AuswahlElement('L', "A");
    CElement* b = AuswahlElement('L', "B", CElement::kMarkiert);
    AuswahlElement('L', "N", CElement::kNichtDrucken);
    CElementPtrListe lehrer('L');
    lehrer.m_apElemente = {b};
    CElementAuswahlDlg dlg(lehrer, CElementAuswahl::kNichtDruckenNie);
    dlg.Vorbereiten();
    EXPECT_EQ(dlg.windowTitle(), "Lehrer");
    CVSFlexGridEx& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 4);
    EXPECT_TRUE(g.GetColHidden(0));
    EXPECT_FALSE(g.GetIsSelected(1));
    EXPECT_TRUE(g.GetIsSelected(2));  // kept from the selection
    EXPECT_TRUE(dlg.IsFilterSichtbar());

    dlg.Alle()->click();
    EXPECT_TRUE(g.GetIsSelected(1));
    EXPECT_FALSE(g.GetIsSelected(3));  // "not printed" is never selected
    dlg.Invers()->click();
    EXPECT_FALSE(g.GetIsSelected(1));
    EXPECT_FALSE(g.GetIsSelected(3));
    dlg.Markierte()->click();
    dlg.accept();
    EXPECT_EQ(lehrer.m_apElemente, (std::vector<CElement*>{b}));
    EXPECT_EQ(dlg.GetAnzahl(), 1);
    (void)a;
}

TEST_F(ElementAuswahlTest, LightModeHidesMarkedAndTheFilter)
{
    AuswahlElement('L', "A");
    CProgModus::SetLightModus(true);
    CElementPtrListe lehrer('L');
    CElementAuswahlDlg dlg(lehrer, 0);
    dlg.Vorbereiten();
    EXPECT_FALSE(dlg.Markierte()->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.IsFilterSichtbar());
}

TEST_F(ElementAuswahlTest, TeacherByMonthShowsTheHomeSchool)
{
    auto* le = static_cast<CLe*>(AuswahlElement('L', "A"));
    le->m_strPersonalNr = "1";
    le->m_strStammschule = "999";
    AuswahlElement('L', "OhneNr");
    CElementPtrListe lehrer('L');
    CLehrerMonatDlg dlg(lehrer, kLeMonatAndereSchulen);
    dlg.Vorbereiten();
    CVSFlexGridEx& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 2);
    EXPECT_EQ(g.GetTextMatrix(0, 3), "Stammschule");
    EXPECT_FALSE(g.GetColHidden(3));
    EXPECT_EQ(g.GetTextMatrix(1, 3), "999");
}

}  // namespace

