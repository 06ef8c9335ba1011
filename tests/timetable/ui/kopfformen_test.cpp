// The control forms of the weekday, period, short-name, week and week-hour
// headings.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "einstformfake.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "support/testenv.h"
#include "timetable/stpzeichenoptionen.h"
#include "timetable/ui/einstformen.h"
#include "timetable/ui/kopfformen.h"
#include "timetable/ui/uebwochform.h"

namespace {

class KopfFormTest : public ::testing::Test {
protected:
    void TearDown() override { TheMinutenEinstellungen().m_bMinutenModus = false; }
};

TEST_F(KopfFormTest, PeriodHeadingKindsGoIntoTheWorkingCopyWithTheirItemChoice)
{
    einstfake::CSicht sicht{einstart::kPeriode};
    einstfake::CBlatt blatt{'K', 1, &sicht};
    blatt.arbeitskopie.m_nKopfArt = 0;
    CUebSForm01 form;
    form.OnInitialUpdate();
    auto* combo = form.Control<QComboBox>(CUebSForm01::kIdArt);
    ASSERT_EQ(combo->count(), 4);
    // A kind of 0 opens with the first entry.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->itemText(3), "Stundenbezeichnung");

    struct Fall {
        int eintrag;
        int wert;
        std::array<int, 3> wahl;  // override, editable, selected
    };
    for (const Fall& fall : {Fall{3, 4, {1, 1, 0}}, Fall{1, 2, {2, 1, 0}}, Fall{2, 3, {0, 3, 1}}, Fall{0, 1, {1, 1, 0}}}) {
        combo->setCurrentIndex(fall.eintrag);
        emit combo->activated(fall.eintrag);
        EXPECT_EQ(blatt.arbeitskopie.m_nKopfArt, fall.wert);
        EXPECT_EQ((std::array<int, 3>{sicht.override, sicht.editierbarAnzahl, sicht.auswahl}), fall.wahl) << fall.wert;
    }
    // A new form shows the kind of the working copy.
    CUebSForm01 wieder;
    wieder.OnInitialUpdate();
    EXPECT_EQ(wieder.Control<QComboBox>(CUebSForm01::kIdArt)->currentIndex(), 0);
    blatt.arbeitskopie.m_nKopfArt = 3;
    wieder.FillArtCombo();
    EXPECT_EQ(wieder.Control<QComboBox>(CUebSForm01::kIdArt)->currentIndex(), 2);
}

TEST_F(KopfFormTest, PeriodTimeLinesAreLimitedToOneToThree)
{
    einstfake::CSicht sicht{einstart::kPeriode};
    einstfake::CBlatt blatt{'K', 1, &sicht};
    CUebSForm01 form;
    form.OnInitialUpdate();
    auto* zeilen = form.Control<QLineEdit>(CUebSForm01::kIdZeilen);
    for (const auto& [text, wert] : {std::pair{"7", 3}, std::pair{"0", 1}, std::pair{"2", 2}, std::pair{"x", 1}}) {
        zeilen->setText(text);
        emit zeilen->textEdited(text);
        EXPECT_EQ(sicht.zeilen, wert) << text;
        EXPECT_EQ(zeilen->text(), text);
    }
    form.Control<QRadioButton>(CUebSForm01::kIdBeginnEnde)->click();
    EXPECT_TRUE(sicht.beginnEnde);
    form.Control<QRadioButton>(CUebSForm01::kIdNurBeginn)->click();
    EXPECT_FALSE(sicht.beginnEnde);
    EXPECT_EQ(sicht.editierbarAnzahl, 1);
    EXPECT_TRUE(form.Control<QRadioButton>(CUebSForm01::kIdNurBeginn)->isChecked());
}

TEST_F(KopfFormTest, InMinuteModeThePeriodHeadingShowsTheBeginTimeAlone)
{
    TheMinutenEinstellungen().m_bMinutenModus = true;
    einstfake::CSicht sicht{einstart::kPeriode};
    einstfake::CBlatt blatt{'K', 1, &sicht};
    sicht.beginnEnde = true;
    sicht.zeilen = 3;
    CUebSForm01 form;
    form.OnInitialUpdate();
    EXPECT_TRUE(form.Control<QWidget>(CUebSForm01::kIdZeitGruppe)->isHidden());
    EXPECT_TRUE(form.Control<QWidget>(CUebSForm01::kIdZeilen)->isHidden());
    EXPECT_EQ(sicht.override, 2);
    EXPECT_FALSE(sicht.beginnEnde);
    EXPECT_EQ(sicht.zeilen, 1);
}

TEST_F(KopfFormTest, WeekdayFormWritesDayAndDateAndHidesItInTheWeekOverview)
{
    einstfake::CSicht sicht{einstart::kWochentag};
    {
        einstfake::CBlatt blatt{'K', 1, &sicht};
        CUebwForm01 form;
        form.OnInitialUpdate();
        EXPECT_EQ(form.Control<QLineEdit>(CUebwForm01::kIdStellen)->text(), "2");
        auto* tagDatum = form.Control<QCheckBox>(CUebwForm01::kIdTagDatum);
        EXPECT_FALSE(tagDatum->isHidden());
        tagDatum->click();
        EXPECT_TRUE(blatt.arbeitskopie.HatFlag(stpopt::kTagMitDatum));
        EXPECT_FALSE(blatt.format.HatFlag(stpopt::kTagMitDatum));
        auto* stellen = form.Control<QLineEdit>(CUebwForm01::kIdStellen);
        stellen->setText("12");
        emit stellen->textEdited("12");
        EXPECT_EQ(sicht.tagStellen, 12);
        // Not a number: the library's message, the value stays.
        testenv::Meldungen().Clear();
        stellen->setText("a");
        emit stellen->textEdited("a");
        EXPECT_EQ(sicht.tagStellen, 12);
        EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
        // The percent edit takes three characters at most.
        EXPECT_EQ(form.Control<QLineEdit>(CEinstFormBasis::kIdProzent)->maxLength(), 3);
    }
    einstfake::CBlatt woche{'K', 11, &sicht};
    CUebwForm01 form;
    form.OnInitialUpdate();
    EXPECT_TRUE(form.Control<QCheckBox>(CUebwForm01::kIdTagDatum)->isHidden());
}

TEST_F(KopfFormTest, ShortNameFormChoosesItemsAndCentresNames)
{
    einstfake::CSicht sicht{einstart::kKurzname};
    einstfake::CBlatt blatt{'K', 20, &sicht};
    sicht.FeldDazu('K');
    CUebNamForm form;
    form.OnInitialUpdate();
    form.Control<QRadioButton>(CUebNamForm::kIdBeide)->click();
    EXPECT_EQ((std::array<int, 3>{sicht.override, sicht.editierbarAnzahl, sicht.auswahl}), (std::array<int, 3>{0, 3, 1}));
    form.Control<QRadioButton>(CUebNamForm::kIdNurName)->click();
    EXPECT_EQ((std::array<int, 3>{sicht.override, sicht.editierbarAnzahl, sicht.auswahl}), (std::array<int, 3>{2, 1, 0}));
    EXPECT_TRUE(form.Control<QRadioButton>(CUebNamForm::kIdNurName)->isChecked());
    EXPECT_FALSE(form.Control<QRadioButton>(CUebNamForm::kIdBeide)->isChecked());
    form.Control<QRadioButton>(CUebNamForm::kIdZentriert)->click();
    EXPECT_TRUE(sicht.zentriert);
    ASSERT_FALSE(sicht.stile.empty());
    EXPECT_EQ(sicht.stile.back().second, 8);
    EXPECT_TRUE(form.Control<QRadioButton>(CUebNamForm::kIdZentriert)->isChecked());
    EXPECT_FALSE(form.Control<QRadioButton>(CUebNamForm::kIdLinks)->isChecked());
}

TEST_F(KopfFormTest, WeekHeadingSwitchesBetweenSchoolWeekCalendarWeekAndDate)
{
    einstfake::CSicht sicht{einstart::kWoche};
    einstfake::CBlatt blatt{'K', 11, &sicht};
    CUebWochForm form;
    form.SetSicht(&sicht);  // the view links itself
    form.OnInitialUpdate();
    EXPECT_TRUE(form.Control<QWidget>(CUebWochForm::kIdStundenGruppe)->isHidden());
    EXPECT_TRUE(form.Control<QCheckBox>(CUebWochForm::kIdTagDatum)->isHidden());
    EXPECT_EQ(form.Control<QCheckBox>(CUebWochForm::kIdTextZeile)->text(), "Zeile mit Text: WOCHE");
    form.Refresh();
    EXPECT_TRUE(form.Control<QRadioButton>(CUebWochForm::kIdSchulwoche)->isChecked());
    form.Control<QRadioButton>(CUebWochForm::kIdDatum)->click();
    EXPECT_TRUE(sicht.datum);
    EXPECT_EQ(sicht.muster, "30.10.");
    EXPECT_TRUE(form.Control<QRadioButton>(CUebWochForm::kIdDatum)->isChecked());
    form.Control<QRadioButton>(CUebWochForm::kIdKalenderwoche)->click();
    EXPECT_FALSE(sicht.datum);
    EXPECT_TRUE(sicht.kalenderwoche);
    EXPECT_EQ(sicht.muster, "24");
    EXPECT_FALSE(form.Control<QRadioButton>(CUebWochForm::kIdDatum)->isChecked());
    form.Control<QRadioButton>(CUebWochForm::kIdSchulwoche)->click();
    EXPECT_FALSE(sicht.kalenderwoche);
    form.Control<QCheckBox>(CUebWochForm::kIdTextZeile)->click();
    EXPECT_TRUE(sicht.textZeile);
    EXPECT_EQ(sicht.editierbarAnzahl, 2);
    form.OnActivateView();
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 131095);
}

TEST_F(KopfFormTest, WeekHourKindsAreExclusiveOptionsOfTheWorkingCopy)
{
    einstfake::CSicht sicht{einstart::kWochenstunde};
    einstfake::CBlatt blatt{'K', 20, &sicht};
    CUebWochForm form;
    form.SetSicht(&sicht);
    form.OnInitialUpdate();
    EXPECT_TRUE(form.Control<QWidget>(CUebWochForm::kIdWochenGruppe)->isHidden());
    EXPECT_EQ(form.Control<QCheckBox>(CUebWochForm::kIdTextZeile)->text(), "Zeile mit Text: MONTAG");
    const auto optionen = [&blatt] {
        const CStp& stp = blatt.arbeitskopie;
        return std::array<bool, 3>{stp.HatFlag(stpopt::kStundeMitBeginn), stp.HatFlag(stpopt::kStundeMitZeiten),
                                   stp.HatFlag(stpopt::kStundeAlsBeginn)};
    };
    form.Control<QRadioButton>(CUebWochForm::kIdMitBeginn)->click();
    EXPECT_EQ(optionen(), (std::array<bool, 3>{true, false, false}));
    form.Control<QRadioButton>(CUebWochForm::kIdBeginnEnde)->click();
    EXPECT_EQ(optionen(), (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(form.Control<QRadioButton>(CUebWochForm::kIdBeginnEnde)->isChecked());
    EXPECT_FALSE(form.Control<QRadioButton>(CUebWochForm::kIdMitBeginn)->isChecked());
    form.Control<QRadioButton>(CUebWochForm::kIdWochenstunde)->click();
    EXPECT_EQ(optionen(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(sicht.Anzahl("BuildWeekHourHeading"), 3);
    form.OnActivateView();
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 131094);

    // In the minute timetable the column heading keeps its text line.
    TheMinutenEinstellungen().m_bMinutenModus = true;
    sicht.textZeile = true;
    form.Refresh();
    form.Control<QCheckBox>(CUebWochForm::kIdTextZeile)->click();
    EXPECT_TRUE(sicht.textZeile);
    EXPECT_TRUE(form.Control<QCheckBox>(CUebWochForm::kIdTextZeile)->isChecked());
}

TEST_F(KopfFormTest, AWeekHourRowHeadingHasNoTextLine)
{
    einstfake::CSicht sicht{einstart::kWochenstunde};
    sicht.zeilenKopf = true;
    einstfake::CBlatt blatt{'K', 30, &sicht};
    CUebWochForm form;
    // Before the view links itself the form sets no help topic.
    TheDaten().m_nHilfeKontext = 7;
    form.OnActivateView();
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 7);
    form.SetSicht(&sicht);
    form.OnInitialUpdate();
    EXPECT_TRUE(form.Control<QCheckBox>(CUebWochForm::kIdTextZeile)->isHidden());
}

TEST_F(KopfFormTest, EachEditorKindGetsItsFormInItsSheetSlot)
{
    einstfake::CSicht sicht{einstart::kWoche};
    einstfake::CBlatt blatt{'K', 1, &sicht};
    struct Fall {
        int art;
        const char* vorlage;
        int slot;
    };
    for (const Fall& fall : {Fall{1, "1006", einstform::kUebw}, Fall{2, "1007", einstform::kUebS},
                             Fall{4, "1027", einstform::kUebWoch}, Fall{8, "1027", einstform::kUebWoch},
                             Fall{16, "1028", einstform::kUebNam}, Fall{32, "1029", einstform::kStufen},
                             Fall{64, "1032", einstform::kEinzelUeb}}) {
        const std::unique_ptr<CEinstFormBasis> form = NeueEinstForm(fall.art);
        ASSERT_NE(form, nullptr) << fall.art;
        EXPECT_EQ(form->objectName(), fall.vorlage);
        EXPECT_EQ(blatt.formen.at(static_cast<std::size_t>(fall.slot)), form.get());
    }
    EXPECT_EQ(NeueEinstForm(3), nullptr);
}

}  // namespace
