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
#include "model/kurs.h"
#include "model/lehrbefaehigung.h"
#include "support/fixture.h"
#include "support/folgschule.h"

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

// Lesson groups (kinds b, f, w) and courses (c) are offered and chosen as
// elements are: by rules and in the dialog.
class AuswahlGruppenTest : public SchulTest {
protected:
    void TearDown() override
    {
        kursplanung::Leeren();
        TheDaten().m_apUntFolgen.clear();
        SchulTest::TearDown();
    }
    // A lesson of the class with a student list and the subjects.
    static CUnt& Kurs(int nummer, CKla* kla, std::initializer_list<CFa*> faecher)
    {
        CUnt& unt = folgschule::NeuerUnt(nummer, 2, {kla});
        unt.m_apFa.assign(faecher.begin(), faecher.end());
        unt.SetSchuelerListe(1);
        return unt;
    }
};

TEST_F(AuswahlGruppenTest, LessonGroupsOfTheKindAreFilledKeptAndChosenInTheDialog)
{
    CUnt& u1 = folgschule::NeuerUnt(1, 2, {m_Schule.k1a});
    u1.m_apFa = {m_Schule.de};
    CUnt& u2 = folgschule::NeuerUnt(2, 2, {m_Schule.k1b});
    CUntFolg& band1 = folgschule::NeueFolge("Band1", CUntFolg::kKursband, {&u1, &u2});
    CUntFolg& band2 = folgschule::NeueFolge("Band2", CUntFolg::kKursband, {&u2});
    folgschule::NeueFolge("Folge", CUntFolg::kFolge, {&u1});
    CUntFolg& weg = folgschule::NeueFolge("Weg", CUntFolg::kKursband, {&u1});
    weg.m_nFlags1 |= CUntFolg::kGeloescht;

    CElementPtrListe baender('b');
    CElementAuswahl auswahl(baender, 0);
    auswahl.FillListe(CElementAuswahl::kAlle);
    EXPECT_EQ(baender.m_apGruppen, (std::vector<CUntFolg*>{&band1, &band2}));
    EXPECT_EQ(auswahl.GetAuswahlText(), "Band: 2/2");
    // Lesson 1 as the option object: of the bands only band 1 holds it.
    auswahl.SetOptionen(CElementAuswahl::kOptUnterricht, &u1, 0);
    auswahl.FillListe(CElementAuswahl::kAlle);
    EXPECT_EQ(baender.m_apGruppen, (std::vector<CUntFolg*>{&band1}));
    auswahl.SetOptionen(0x101, nullptr, 0);
    baender.m_apGruppen = {&band2};
    auswahl.FillListe(CElementAuswahl::kBehalten);
    EXPECT_EQ(baender.m_apGruppen, (std::vector<CUntFolg*>{&band2}));
    EXPECT_EQ(auswahl.GetAuswahlText(), "Band: 1/2");

    CElementPtrListe folgen('w');
    CElementAuswahl(folgen, 0).FillListe(CElementAuswahl::kAlle);
    ASSERT_EQ(folgen.GetAnzahl(), 1);
    EXPECT_EQ(folgen.m_apGruppen.front()->m_strName, "Folge");

    // The dialog: a row per band with its lessons' subjects or numbers; the
    // band kept is chosen, OK takes the rows chosen.
    CElementAuswahlDlg dlg(baender, 0);
    dlg.Vorbereiten();
    CVSFlexGridEx& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 3);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Name");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "Band1");
    EXPECT_EQ(g.GetTextMatrix(1, 2), "DE");
    EXPECT_EQ(g.GetTextMatrix(1, 3), "2");
    EXPECT_EQ(g.GetTextMatrix(2, 2), "2");
    EXPECT_FALSE(g.GetIsSelected(1));
    EXPECT_TRUE(g.GetIsSelected(2));
    dlg.Invers()->click();
    dlg.accept();
    EXPECT_EQ(baender.m_apGruppen, (std::vector<CUntFolg*>{&band1}));
    EXPECT_EQ(dlg.GetAnzahl(), 1);
}

TEST_F(AuswahlGruppenTest, CoursesAreFilledByRulesOnePerSubjectAndChosenInTheDialog)
{
    Kurs(1, m_Schule.k1a, {m_Schule.de, m_Schule.ma});
    Kurs(2, m_Schule.k1b, {m_Schule.de});
    folgschule::NeuerUnt(3, 2, {m_Schule.k2a}).m_apFa = {m_Schule.sp};  // no student list: no course
    kursplanung::Aktualisieren();
    const std::vector<CKurs*> alle = kursplanung::FillKurse(1);
    ASSERT_EQ(alle.size(), 3u);
    alle[2]->m_nFlags |= CKurs::kMarkiert;

    CElementPtrListe kurse('c');
    CElementAuswahl auswahl(kurse, 0);
    auswahl.FillListe(CElementAuswahl::kAlle);
    EXPECT_EQ(kurse.m_apKurse, alle);
    EXPECT_EQ(auswahl.GetAuswahlText(), "Kurs: 3/3");
    auswahl.FillListe(CElementAuswahl::kMarkierte);
    EXPECT_EQ(kurse.m_apKurse, (std::vector<CKurs*>{alle[2]}));
    // One course per subject: the second DE course is left out uncounted.
    CElementAuswahl jeFach(kurse, CElementAuswahl::kKurseJeFach);
    jeFach.FillListe(CElementAuswahl::kAlle);
    EXPECT_EQ(kurse.m_apKurse, (std::vector<CKurs*>{alle[0], alle[1]}));
    EXPECT_EQ(jeFach.GetAuswahlText(), "Kurs: 2/2");

    kurse.m_apKurse = {alle[1]};
    CElementAuswahlDlg dlg(kurse, 0);
    dlg.Vorbereiten();
    CVSFlexGridEx& g = dlg.Grid();
    ASSERT_EQ(g.GetRows(), 4);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Unt.");
    EXPECT_EQ(g.GetTextMatrix(1, 1), "1");
    EXPECT_EQ(g.GetTextMatrix(2, 2), "MA");
    EXPECT_EQ(g.GetTextMatrix(3, 1), "2");
    EXPECT_TRUE(g.GetIsSelected(2));
    dlg.Markierte()->click();
    EXPECT_FALSE(g.GetIsSelected(2));
    EXPECT_TRUE(g.GetIsSelected(3));
    dlg.accept();
    EXPECT_EQ(kurse.m_apKurse, (std::vector<CKurs*>{alle[2]}));
}

}  // namespace

