// The print choice dialogs: the element choice reset to every printable
// element, the buttons the caller's objects allow, the HTML answer, the
// heading dialog, and the stored options of the teacher-subject lists and
// the subject-time list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "grid/druckoptionen.h"
#include "grid/ui/druckauswahldlg.h"
#include "grid/ui/fazeitdruckdlg.h"
#include "grid/ui/katalogdruck.h"
#include "report/fazeitbericht.h"
#include "report/listenkatalog.h"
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

namespace {

TEST(FaZeitOptionen, StoredTextReadAsTheListReadsIt)
{
    struct Fall {
        const char* text;
        int listen;
        int langnamen;
    };
    for (const Fall& fall : {Fall{"1,0", 1, 0}, Fall{"5", 5, 1}, Fall{"3,1", 3, 1}, Fall{"2,x", 2, 1}}) {
        const SFaZeitOptionen optionen = SFaZeitOptionen::AusText(fall.text);
        EXPECT_EQ(optionen.nListenProSeite, fall.listen) << fall.text;
        EXPECT_EQ(optionen.nLangnamen, fall.langnamen) << fall.text;
    }
    EXPECT_EQ((SFaZeitOptionen{7, 1}).Text(), "7,1");
}

TEST_F(DruckAuswahlTest, SubjectTimeDetailsRefuseAnOutOfRangeCountAndStoreOnOk)
{
    CFaZeitDruckDlg dlg("Fach-Zeit-Liste");
    dlg.OnInitDialog();
    EXPECT_FALSE(dlg.DetailsKnopf().isHidden());
    EXPECT_EQ(dlg.DetailsKnopf().text(), "Details");
    EXPECT_EQ(dlg.Optionen().nListenProSeite, 1);
    EXPECT_EQ(dlg.Optionen().nLangnamen, 0);
    int gesehen = 0;
    const auto details = [&gesehen](const char* anzahl, bool ok) {
        QTimer::singleShot(0, [&gesehen, anzahl, ok] {
            auto* d = qobject_cast<CFaZeitDetailsDlg*>(QApplication::activeModalWidget());
            if (d == nullptr) return;
            ++gesehen;
            EXPECT_EQ(d->windowTitle(), "Druck - Details");
            EXPECT_EQ(d->AnzahlText().text(), "&Anzahl Fachlisten pro Seite");
            d->AnzahlFeld().setText(anzahl);
            d->Box(0).setChecked(true);
            if (!ok) {
                d->AbbrechenKnopf().click();
                return;
            }
            d->OkKnopf().click();
            if (d->isVisible()) {  // refused: the range message was answered
                d->AnzahlFeld().setText("999");
                d->OkKnopf().click();
            }
        });
    };
    details("4", false);
    dlg.DetailsKnopf().click();
    EXPECT_EQ(SFaZeitOptionen::Lesen().Text(), "1,0");
    details("1000", true);
    dlg.DetailsKnopf().click();
    EXPECT_EQ(gesehen, 2);
    EXPECT_EQ(dlg.Optionen().Text(), "999,1");
    EXPECT_EQ(SFaZeitOptionen::Lesen().Text(), "999,1");
}

}  // namespace

namespace {

TEST_F(DruckAuswahlTest, CatalogueMakesTheSubjectTimeListWithTheStoredOptions)
{
    CElement* de = DruckAuswahlElement('F', "DE");
    SFaZeitOptionen{4, 1}.Schreiben();
    KatalogDruckAnmelden();
    ASSERT_TRUE(HatKatalogBericht(6));
    QTimer::singleShot(0, [] {
        if (auto* dlg = qobject_cast<CFaZeitDruckDlg*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(dlg->windowTitle(), "Fach-Zeit-Liste");
            EXPECT_EQ(dlg->ElementGruppe().title(), "Fach: 1/1");
            dlg->OkKnopf().click();
        }
    });
    CElementPtrListe liste;
    SKatalogErgebnis ergebnis = KatalogBerichtErstellen(6, liste);
    for (int nummer = 1; nummer <= 15; ++nummer) SetKatalogBericht(nummer, {}, {});
    ASSERT_EQ(ergebnis.nAntwort, 1);
    auto* bericht = dynamic_cast<CFaZeitBericht*>(ergebnis.bericht.get());
    ASSERT_NE(bericht, nullptr);
    EXPECT_EQ(bericht->m_nListenProSeite, 4);
    EXPECT_EQ(bericht->m_nLangnamen, 1);
    EXPECT_EQ(liste.m_apElemente, (std::vector<CElement*>{de}));
}

}  // namespace
