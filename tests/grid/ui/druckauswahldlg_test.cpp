// The print choice dialogs: the element choice reset to every printable
// element, the buttons the caller's objects allow, the HTML answer, the
// heading dialog, and the stored options of the teacher-subject lists and
// the subject-time list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "grid/druckoptionen.h"
#include "grid/ui/druckauswahldlg.h"
#include "grid/ui/ueberschriftdlg.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/elementptrliste.h"
#include "report/ueberschriftfelder.h"
#include "support/ansichtseinstellungen_umgebung.h"

namespace {

CElement* DruckAuswahlElement(char art, const std::string& name, std::uint8_t flags = 0)
{
    std::unique_ptr<CElement> element = CElListe::NewElement(art);
    element->m_strName = name;
    element->m_nFlags1 = flags;
    return TheDaten().GetListe(art)->Add(std::move(element));
}

class DruckAuswahlTest : public AnsichtsTest {
protected:
    void TearDown() override
    {
        for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
        AnsichtsTest::TearDown();
    }
};

TEST_F(DruckAuswahlTest, OpensWithEveryPrintableElementAndTheButtonsTheCallerAllows)
{
    CElement* abt = DruckAuswahlElement('L', "Abt");
    CElement* bau = DruckAuswahlElement('L', "Bau");
    DruckAuswahlElement('L', "Nix", CElement::kNichtDrucken);
    CElementPtrListe lehrer('L');
    lehrer.m_apElemente = {bau};  // a partial choice from before

    CDruckAuswahlDlg ohne("Lehrer-Klausurplan");
    ohne.m_pListe = &lehrer;
    ohne.OnInitDialog();
    EXPECT_EQ(ohne.windowTitle(), "Lehrer-Klausurplan");
    EXPECT_EQ(lehrer.m_apElemente, (std::vector<CElement*>{abt, bau}));
    EXPECT_EQ(ohne.ElementGruppe().title(), "Lehrer: 2/3");
    EXPECT_EQ(ohne.AuswahlKnopf().text(), "&Auswahl...");
    EXPECT_TRUE(ohne.SchriftKnopf().isHidden());
    EXPECT_TRUE(ohne.RaenderKnopf().isHidden());
    EXPECT_TRUE(ohne.DetailsKnopf().isHidden());
    EXPECT_TRUE(ohne.UeberschriftKnopf().isHidden());
    EXPECT_FALSE(ohne.HtmlKnopf().isEnabled());
    ohne.OkKnopf().click();
    EXPECT_EQ(ohne.Antwort(), CDruckAuswahlDlg::kIdOk);

    CSeitenLayout layout;
    CSchrift schrift;
    CDruckAuswahlDlg mit("x", nullptr, CDruckAuswahlDlg::kFlagHtml);
    mit.m_pListe = &lehrer;
    mit.m_pLayout = &layout;
    mit.m_pSchrift = &schrift;
    mit.OnInitDialog();
    EXPECT_FALSE(mit.SchriftKnopf().isHidden());
    EXPECT_EQ(mit.RaenderKnopf().text(), "Seite Einrichten");
    ASSERT_TRUE(mit.HtmlKnopf().isEnabled());
    mit.HtmlKnopf().click();
    EXPECT_EQ(mit.Antwort(), CDruckAuswahlDlg::kIdHtml);

    CDruckAuswahlDlg abbruch("x");
    abbruch.OnInitDialog();
    abbruch.AbbrechenKnopf().click();
    EXPECT_EQ(abbruch.Antwort(), CDruckAuswahlDlg::kIdAbbrechen);
}

TEST_F(DruckAuswahlTest, HeadingButtonOpensTheHeadingDialogOnTheCallersList)
{
    CObjListe liste;
    liste.SetText("5/200");
    constexpr int kIds[] = {5, 6};
    CDruckAuswahlDlg dlg("Kurs");
    dlg.SetUeberschrift(2, kIds, &liste);
    dlg.OnInitDialog();
    int gesehen = 0;
    QTimer::singleShot(0, [&gesehen] {
        auto* ueberschrift = qobject_cast<CUeberschriftDlg*>(QApplication::activeModalWidget());
        if (ueberschrift == nullptr) return;
        ++gesehen;
        EXPECT_EQ(ueberschrift->windowTitle(), "Kurs");
        EXPECT_EQ(ueberschrift->Grid().GetColComboList(1), "#5;Fach Kurzname|#6;Fach Langname|#0;<kein Feld>");
        ueberschrift->Grid().SetTextMatrix(2, 1, "6");
        ueberschrift->OkKnopf().click();
    });
    dlg.OnUeberschrift();
    EXPECT_EQ(gesehen, 1);
    EXPECT_EQ(liste.GetText(), "5/200~6/100");
}

TEST_F(DruckAuswahlTest, TeacherSubjectOptionsAreStoredOnOkOnly)
{
    EXPECT_EQ(SFaLeOptionen::AusWert(5).Wert(), 5);
    {
        CFaLeDruckDlg dlg("Lehrer-Fach-Liste");
        dlg.OnInitDialog();
        EXPECT_TRUE(dlg.OhneDatenBox().isChecked());
        EXPECT_TRUE(dlg.IgnorierteBox().isChecked());
        EXPECT_FALSE(dlg.KlassenBox().isChecked());
        EXPECT_EQ(dlg.KlassenBox().text(), "Mit &Klassen");
        EXPECT_TRUE(dlg.HtmlKnopf().isHidden());
        dlg.KlassenBox().setChecked(true);
        dlg.AbbrechenKnopf().click();
    }
    EXPECT_EQ(SFaLeOptionen::Lesen().Wert(), 3);
    CFaLeDruckDlg dlg("Lehrer-Fach-Liste");
    dlg.OnInitDialog();
    dlg.KlassenBox().setChecked(true);
    dlg.OkKnopf().click();
    EXPECT_EQ(dlg.Antwort(), CDruckAuswahlDlg::kIdOk);
    EXPECT_EQ(SFaLeOptionen::Lesen().Wert(), 7);
    EXPECT_EQ(dlg.Optionen().nMitKlassen, 1);
}

}  // namespace
