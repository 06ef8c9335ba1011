// The control form of the lesson-field editor, the protocol every form
// follows, and the kind dialog of a cell field.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/progmodus.h"
#include "einstformfake.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "support/testenv.h"
#include "timetable/ui/stufenform.h"
#include "timetable/ui/stundenfelddlg.h"

namespace {

class StufenFormTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::Meldungen().Clear(); }
    void TearDown() override
    {
        TheMinutenEinstellungen().m_bMinutenModus = false;
        CProgModus::SetLightModus(false);
    }

    // The kind dialog answers OK with the kind and flag byte.
    static void DialogWaehlt(CStufenForm& form, char art, int flags = 0, int alias = 0)
    {
        form.SetDialogLauf([art, flags, alias](CStundenfeldDlg& dialog) {
            dialog.m_cArt = art;
            dialog.m_nFlags = flags;
            dialog.m_nAlias = alias;
            return true;
        });
    }

    einstfake::CSicht sicht{einstart::kStundenfeld};
    einstfake::CBlatt blatt{'K', 1, &sicht};
};

TEST_F(StufenFormTest, TheFormRegistersWithTheSheetAndRoutesItsProtocolControls)
{
    {
        CStufenForm form;
        EXPECT_EQ(blatt.formen[einstform::kStufen], &form);
        form.OnInitialUpdate();
        EXPECT_EQ(sicht.Anzahl("FitScale"), 1);
        EXPECT_EQ(form.Control<QPushButton>(10075)->text(), QString::fromUtf8("Übernahme"));
        EXPECT_EQ(form.Control<QLabel>(10038)->text(), QString::fromUtf8("Schriftgröße (50-500%)"));
        form.Refresh();
        EXPECT_EQ(form.Control<QLineEdit>(10037)->text(), "100");
        EXPECT_TRUE(sicht.prozente.empty());  // filling the controls changes nothing

        // Typing a percentage hands the previous and the new text over.
        form.Control<QLineEdit>(10037)->setText("300");
        ASSERT_EQ(sicht.prozente.size(), 1U);
        EXPECT_EQ(sicht.prozente[0].first, "100");
        EXPECT_EQ(sicht.prozente[0].second, "300");
        form.Control<QLineEdit>(10101)->setText("7");
        EXPECT_EQ(sicht.stellen, std::vector<std::string>{"7"});
        form.Control<QCheckBox>(10066)->click();
        form.Control<QCheckBox>(10068)->click();
        EXPECT_EQ(sicht.stile, (std::vector<std::pair<int, int>>{{1, 1}, {1, 4}}));
        for (const int id : {10075, 10062, 10063}) form.Control<QPushButton>(id)->click();
        EXPECT_EQ(sicht.Anzahl("Apply"), 1);
        EXPECT_EQ(sicht.Anzahl("OkAndClose"), 1);
        EXPECT_EQ(sicht.Anzahl("CloseFormat"), 1);
        form.OnActivateView();
        EXPECT_EQ(TheDaten().m_nHilfeKontext, 141151);
    }
    EXPECT_EQ(blatt.formen[einstform::kStufen], nullptr);
}

TEST_F(StufenFormTest, NewFieldsSitInTheBottomRightCornerOrStraddleTheTopEdge)
{
    CStufenForm form;
    form.OnInitialUpdate();
    DialogWaehlt(form, 'U');
    form.OnNeuesFeld();
    ASSERT_EQ(sicht.felder.size(), 2U);
    const SEinstFeldNeu& nummer = sicht.felder[1].neu;
    EXPECT_EQ(nummer.stellen, 3);
    EXPECT_EQ(nummer.breite, 30);
    EXPECT_EQ(nummer.hoehe, 20);
    EXPECT_EQ(nummer.x, 120 - 30);
    EXPECT_EQ(nummer.y, 20 - 80);
    EXPECT_EQ(nummer.prozent, 100);
    EXPECT_NE(nummer.flags & SEinstFeldInfo::kOhneAlias, 0);
    EXPECT_EQ(sicht.auswahl, 1);

    // Break supervision: 70 %, centred, half above the cell's top edge.
    sicht.planArt = 'L';
    DialogWaehlt(form, 'H', 0, 1);
    form.OnNeuesFeld();
    const SEinstFeldNeu& aufsicht = sicht.felder[2].neu;
    EXPECT_EQ(aufsicht.prozent, 70);
    EXPECT_EQ(aufsicht.breite, 5 * 7);
    EXPECT_EQ(aufsicht.x, (120 - 35) / 2);
    EXPECT_EQ(aufsicht.y, 14 / 2);
    EXPECT_EQ(aufsicht.ausrichtung, 128);
    EXPECT_EQ(aufsicht.flags & SEinstFeldInfo::kOhneAlias, 0);

    // Cancel creates nothing.
    form.SetDialogLauf([](CStundenfeldDlg& /*dialog*/) { return false; });
    form.OnNeuesFeld();
    EXPECT_EQ(sicht.felder.size(), 3U);
}

TEST_F(StufenFormTest, ATimeFieldSetsExactlyOneTimeFormatOfTheWorkingCopy)
{
    CStufenForm form;
    form.OnInitialUpdate();
    DialogWaehlt(form, 'B', CStundenfeldDlg::kBeginnDauer);
    form.OnNeuesFeld();
    EXPECT_EQ(blatt.arbeitskopie.m_nZeitOptionen & (CStp::kZeitOption5 | CStp::kZeitOption6), CStp::kZeitOption6);
    EXPECT_EQ(sicht.zeitVorgaben, std::vector<bool>{false});
    DialogWaehlt(form, 'B', CStundenfeldDlg::kNurBeginn);
    form.OnNeuesFeld();
    EXPECT_EQ(blatt.arbeitskopie.m_nZeitOptionen & (CStp::kZeitOption5 | CStp::kZeitOption6), CStp::kZeitOption5);
    // The edited format waits for Apply.
    EXPECT_EQ(blatt.format.m_nZeitOptionen & (CStp::kZeitOption5 | CStp::kZeitOption6), 0);
}

TEST_F(StufenFormTest, ChangingAndDeletingRefuseWithoutASelectedField)
{
    CStufenForm form;
    form.OnInitialUpdate();
    sicht.FeldDazu('F');
    // The only field cannot be deleted.
    sicht.auswahl = 1;
    form.OnFeldLoeschen();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Nur ein Feld"), std::string::npos);
    EXPECT_EQ(sicht.felder.size(), 2U);

    // With the cell itself selected nothing is deleted or changed.
    sicht.FeldDazu('L');
    sicht.auswahl = 0;
    form.OnFeldLoeschen();
    DialogWaehlt(form, 'R');
    form.OnFeldAendern();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 3U);
    EXPECT_NE(testenv::Meldungen().boxes[2].text.find("mit der Maus markieren"), std::string::npos);
    EXPECT_EQ(sicht.felder[1].info.art, 'F');

    // Field 2 stands for definition 1; afterwards field 1 is selected.
    sicht.auswahl = 2;
    form.OnFeldLoeschen();
    ASSERT_EQ(sicht.entfernt.size(), 1U);
    EXPECT_EQ(sicht.entfernt[0], (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(sicht.auswahl, 0);  // a single definition is left

    // Changing the kind of the selected field: long name, alias not used.
    sicht.auswahl = 1;
    DialogWaehlt(form, 'R', CStundenfeldDlg::kLang, 0);
    form.OnFeldAendern();
    EXPECT_EQ(sicht.felder[1].info.art, 'R');
    EXPECT_NE(sicht.felder[1].info.flags & SEinstFeldInfo::kLang, 0);
    EXPECT_NE(sicht.felder[1].info.flags & SEinstFeldInfo::kOhneAlias, 0);
    EXPECT_EQ(sicht.Anzahl("DeriveCurFieldFont"), 1);
}

TEST_F(StufenFormTest, RefreshShowsPlanKindAlignmentAndTheFieldsKind)
{
    CStufenForm form;
    form.OnInitialUpdate();
    sicht.FeldDazu('L', 132);  // a single field the view centred
    sicht.SetSelectedIndex(1);
    sicht.SetCurFieldKind('L');
    sicht.NumberFields('L', false);
    sicht.planArt = 'L';
    form.Refresh();
    EXPECT_TRUE(form.Control<QRadioButton>(CStufenForm::kIdLehrerplan)->isChecked());
    EXPECT_FALSE(form.Control<QRadioButton>(CStufenForm::kIdKlassenplan)->isChecked());
    EXPECT_TRUE(form.Control<QRadioButton>(CStufenForm::kIdLinks)->isChecked());
    EXPECT_FALSE(form.Control<QRadioButton>(CStufenForm::kIdZentriert)->isChecked());
    EXPECT_EQ(form.Control<QGroupBox>(CStufenForm::kIdFeldart)->title(), "Feldart: Lehrer - Kurzname");
    EXPECT_EQ(form.Control<QLabel>(CStufenForm::kIdKopplung)->text(), "Nummer in Kopplung: 1");
    form.Control<QRadioButton>(CStufenForm::kIdRechts)->click();
    EXPECT_EQ(sicht.felder[1].info.ausrichtung, 256);
    form.Control<QRadioButton>(CStufenForm::kIdRaumplan)->click();
    EXPECT_EQ(sicht.planArt, 'R');
}

TEST_F(StufenFormTest, BeginAndEndTimesChangeTheEditedFormatAtOnce)
{
    CStufenForm form;
    form.OnInitialUpdate();
    auto* check = form.Control<QCheckBox>(CStufenForm::kIdBeginnEnde);
    EXPECT_FALSE(check->isChecked());
    check->click();
    EXPECT_TRUE(blatt.format.HatFlag(CStp::kBeginnEnde));
    EXPECT_TRUE(blatt.arbeitskopie.HatFlag(CStp::kBeginnEnde));
    EXPECT_EQ(sicht.Anzahl("RebuildCell"), 1);

    // Minute mode hides the check and keeps it on; the format is unchanged.
    TheMinutenEinstellungen().m_bMinutenModus = true;
    blatt.format.SetFlag(CStp::kBeginnEnde, false);
    CStufenForm minuten;
    minuten.OnInitialUpdate();
    EXPECT_TRUE(minuten.Control<QCheckBox>(CStufenForm::kIdBeginnEnde)->isHidden());
    EXPECT_TRUE(minuten.Control<QCheckBox>(CStufenForm::kIdBeginnEnde)->isChecked());
    EXPECT_FALSE(blatt.format.HatFlag(CStp::kBeginnEnde));
}

TEST(StufenFormFachTest, ASubjectFormatShowsOnlyTheSubjectPlan)
{
    einstfake::CSicht sicht{einstart::kStundenfeld};
    einstfake::CBlatt blatt{'F', 1, &sicht};
    CStufenForm form;
    form.OnInitialUpdate();
    EXPECT_EQ(form.Control<QRadioButton>(CStufenForm::kIdRaumplan)->text(), "Fachplan");
    EXPECT_FALSE(form.Control<QRadioButton>(CStufenForm::kIdKlassenplan)->isEnabled());
    EXPECT_FALSE(form.Control<QRadioButton>(CStufenForm::kIdLehrerplan)->isEnabled());
}

TEST(StundenfeldDlgTest, ThePlansOwnKindIsInParenthesesAndTheOtherIsTheDefault)
{
    CStp stp('K', 1);
    struct Fall {
        char plan;
        int standard;
        int eigene;
    };
    for (const Fall& fall : {Fall{'K', 10119, 10118}, Fall{'L', 10118, 10119}, Fall{'F', 10118, 10122}}) {
        CStundenfeldDlg dialog;
        dialog.m_pStp = &stp;
        dialog.m_cPlanArt = fall.plan;
        dialog.OnInitDialog();
        EXPECT_TRUE(dialog.Radio(fall.standard)->isChecked()) << fall.plan;
        EXPECT_TRUE(dialog.Radio(fall.eigene)->text().startsWith('(')) << fall.plan;
        EXPECT_EQ(dialog.windowTitle(), "Neues Feld");
        // Break supervision only in teacher plans, student count in teacher
        // and room plans.
        EXPECT_EQ(!dialog.Radio(10128)->isHidden(), fall.plan == 'L');
        EXPECT_EQ(!dialog.Radio(10129)->isHidden(), fall.plan == 'L');
    }
}

TEST(StundenfeldDlgTest, TimeRadiosFollowMinuteModeAndTheBeginEndOption)
{
    CStp stp('K', 1);
    {
        CStundenfeldDlg dialog;
        dialog.m_pStp = &stp;
        dialog.OnInitDialog();
        for (const int id : {10178, 10183, 10191}) EXPECT_TRUE(dialog.Radio(id)->isHidden()) << id;
    }
    stp.SetFlag(CStp::kBeginnEnde, true);
    {
        CStundenfeldDlg dialog;
        dialog.m_pStp = &stp;
        dialog.OnInitDialog();
        EXPECT_FALSE(dialog.Radio(10178)->isHidden());
        EXPECT_FALSE(dialog.Radio(10191)->isHidden());
        EXPECT_TRUE(dialog.Radio(10183)->isHidden());
    }
    TheMinutenEinstellungen().m_bMinutenModus = true;
    CStundenfeldDlg dialog;
    dialog.m_pStp = &stp;
    dialog.OnInitDialog();
    dialog.Radio(10183)->click();
    EXPECT_EQ(dialog.m_cArt, 'B');
    EXPECT_EQ(dialog.m_nFlags & (CStundenfeldDlg::kNurBeginn | CStundenfeldDlg::kBeginnDauer),
              CStundenfeldDlg::kBeginnDauer);
    dialog.Radio(10178)->click();
    EXPECT_EQ(dialog.m_nFlags & (CStundenfeldDlg::kNurBeginn | CStundenfeldDlg::kBeginnDauer),
              CStundenfeldDlg::kNurBeginn);
    dialog.Radio(10004)->click();
    dialog.Radio(10122)->click();
    EXPECT_EQ(dialog.m_cArt, 'F');
    EXPECT_NE(dialog.m_nFlags & CStundenfeldDlg::kLang, 0);
    TheMinutenEinstellungen().m_bMinutenModus = false;
}

}  // namespace
