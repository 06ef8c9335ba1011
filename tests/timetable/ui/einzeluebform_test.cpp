// The control form of the single-timetable heading editor and its kind
// dialog.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/progmodus.h"
#include "einstformfake.h"
#include "support/testenv.h"
#include "timetable/ui/einzeluebfelddlg.h"
#include "timetable/ui/einzeluebform.h"

namespace {

class EinzelUebFormTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::Meldungen().Clear(); }

    static void DialogWaehlt(CEinzelUebForm& form, char art, bool lang, const QString& text = {})
    {
        form.SetDialogLauf([art, lang, text](CEinzelUebFeldDlg& dialog) {
            dialog.m_cArt = art;
            dialog.m_nFlags = lang ? CEinzelUebFeldDlg::kLang : 0;
            dialog.m_strText = text;
            return true;
        });
    }

    einstfake::CSicht sicht{einstart::kEinzelKopf};
    einstfake::CBlatt blatt{'K', 1, &sicht};
};

TEST_F(EinzelUebFormTest, EveryKindButTheFixedTextExistsOncePerNameVariant)
{
    CEinzelUebForm form;
    form.OnInitialUpdate();
    DialogWaehlt(form, 't', false);
    form.OnNeuesFeld();
    DialogWaehlt(form, 'z', false);
    form.OnNeuesFeld();
    ASSERT_EQ(sicht.felder.size(), 2U);
    // "Name" short again: the first is selected, nothing added.
    DialogWaehlt(form, 't', false);
    form.OnNeuesFeld();
    EXPECT_EQ(sicht.felder.size(), 2U);
    EXPECT_EQ(sicht.auswahl, 0);
    DialogWaehlt(form, 't', true);
    form.OnNeuesFeld();
    DialogWaehlt(form, 'x', false, "Neuntext9");
    form.OnNeuesFeld();
    DialogWaehlt(form, 'x', false, "Neuntext9");
    form.OnNeuesFeld();
    ASSERT_EQ(sicht.felder.size(), 5U);
    EXPECT_EQ(sicht.auswahl, 4);

    const SEinstFeldNeu& zeit = sicht.felder[1].neu;
    EXPECT_EQ(zeit.stellen, 13);
    EXPECT_EQ(zeit.x, zeit.breite);
    EXPECT_EQ(zeit.y, 0);
    EXPECT_NE(zeit.flags & SEinstFeldInfo::kRahmen, 0);
    EXPECT_EQ(sicht.felder[2].neu.stellen, 20);
    EXPECT_EQ(sicht.felder[3].neu.stellen, 11);
    EXPECT_EQ(sicht.felder[3].neu.text, "Neuntext9");
    EXPECT_EQ(CEinzelUebForm::NeueStellen('P', false, {}), 10);
    EXPECT_EQ(CEinzelUebForm::NeueStellen('M', false, {}), 5);
}

TEST_F(EinzelUebFormTest, DeletedFieldsArePutAsideAndTheLastOneStays)
{
    CEinzelUebForm form;
    form.OnInitialUpdate();
    sicht.FeldDazu('t');
    sicht.FeldDazu('z');
    sicht.auswahl = 1;
    form.OnFeldLoeschen();
    ASSERT_EQ(sicht.entfernt.size(), 1U);
    EXPECT_EQ(sicht.entfernt[0], (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(sicht.auswahl, 0);
    form.OnFeldLoeschen();
    EXPECT_EQ(sicht.felder.size(), 1U);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Nur ein Feld"), std::string::npos);
}

TEST_F(EinzelUebFormTest, TheScaleButtonNamesTheScaleItSwitchesTo)
{
    CEinzelUebForm form;
    form.OnInitialUpdate();
    auto* knopf = form.Control<QPushButton>(CEinzelUebForm::kIdMassstab);
    EXPECT_EQ(sicht.scale, 2);
    EXPECT_EQ(knopf->text(), "1:1");
    knopf->click();
    EXPECT_EQ(sicht.scale, 1);
    EXPECT_EQ(knopf->text(), "2:1");
    knopf->click();
    EXPECT_EQ(sicht.scale, 2);
    EXPECT_EQ(knopf->text(), "1:1");
}

TEST_F(EinzelUebFormTest, ChangingAFixedTextTakesItsLengthPlusTwoPlaces)
{
    CEinzelUebForm form;
    form.OnInitialUpdate();
    sicht.FeldDazu('t');
    DialogWaehlt(form, 'x', false, "Abc");
    form.OnFeldAendern();
    EXPECT_EQ(sicht.felder[0].info.art, 'x');
    EXPECT_EQ(sicht.felder[0].info.text, "Abc");
    EXPECT_EQ(sicht.felder[0].info.stellen, 5);
}

TEST(EinzelUebFeldDlgTest, TheClassTeacherRadioFollowsThePlan)
{
    // A student plan shows the class and stores it as kind K.
    CStp studenten('T', 1);
    CEinzelUebFeldDlg dialog;
    dialog.m_pStp = &studenten;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.Radio(CEinzelUebFeldDlg::kIdKlassenlehrer)->text(), "Klasse");
    dialog.Radio(CEinzelUebFeldDlg::kIdKlassenlehrer)->click();
    dialog.accept();
    EXPECT_EQ(dialog.m_cArt, 'K');
    CEinzelUebFeldDlg wieder;
    wieder.m_pStp = &studenten;
    wieder.m_cArt = 'K';
    wieder.OnInitDialog();
    EXPECT_TRUE(wieder.Radio(CEinzelUebFeldDlg::kIdKlassenlehrer)->isChecked());

    // A class plan: short gives n, long N; a teacher plan disables the radio.
    CStp klassen('K', 1);
    CEinzelUebFeldDlg klasse;
    klasse.m_pStp = &klassen;
    klasse.OnInitDialog();
    EXPECT_TRUE(klasse.Radio(CEinzelUebFeldDlg::kIdName)->isChecked());
    klasse.Radio(CEinzelUebFeldDlg::kIdKlassenlehrer)->click();
    EXPECT_EQ(klasse.GetArt(), 'n');
    klasse.Radio(CEinzelUebFeldDlg::kIdLang)->click();
    EXPECT_EQ(klasse.GetArt(), 'N');
    CStp lehrer('L', 1);
    CEinzelUebFeldDlg dlgLehrer;
    dlgLehrer.m_pStp = &lehrer;
    dlgLehrer.OnInitDialog();
    EXPECT_FALSE(dlgLehrer.Radio(CEinzelUebFeldDlg::kIdKlassenlehrer)->isEnabled());
}

TEST(EinzelUebFeldDlgTest, TheFixedTextAndTheNameRadiosAreEnabledByKind)
{
    CStp stp('K', 1);
    CEinzelUebFeldDlg dialog;
    dialog.m_pStp = &stp;
    dialog.OnInitDialog();
    auto* text = dialog.findChild<QLineEdit*>(QString::number(CEinzelUebFeldDlg::kIdFixText));
    EXPECT_FALSE(text->isEnabled());
    EXPECT_TRUE(dialog.Radio(CEinzelUebFeldDlg::kIdLang)->isEnabled());
    dialog.Radio(CEinzelUebFeldDlg::kIdFix)->click();
    EXPECT_TRUE(text->isEnabled());
    EXPECT_FALSE(dialog.Radio(CEinzelUebFeldDlg::kIdLang)->isEnabled());
    text->setText("Schule");
    dialog.accept();
    EXPECT_EQ(dialog.m_cArt, 'x');
    EXPECT_EQ(dialog.m_strText, "Schule");
    CProgModus::SetLightModus(true);
    CEinzelUebFeldDlg light;
    light.m_pStp = &stp;
    light.OnInitDialog();
    EXPECT_TRUE(light.Radio(CEinzelUebFeldDlg::kIdPeriode)->isHidden());
    CProgModus::SetLightModus(false);
}

}  // namespace
