// The masks' print pre-dialog on screen: the list kinds of a teacher mask,
// the date controls and heading button by list kind, the month a new list
// kind starts with, OK writing the range and options, and the details;
// the catalogue's date choice and the break-supervision choice.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "calendar/kalendertag.h"
#include "document/hdoc.h"
#include "model/feld.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruckwahl.h"
#include "views/maske.h"
#include "grid/ui/griddruckdlg.h"
#include "views/ui/datumdruckdlg.h"
#include "views/ui/maskdruckdlg.h"
#include "views/ui/padruckdlg.h"
#include "report/liste.h"
#include "substitution/paplan.h"

namespace {

class MaskDruckDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240801, 20250731);
        SetKalenderTag(testenv::Datum(20241015));
        TheAnsichtenVerw().DeleteAll();
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.clear();
        def = &TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', masktyp::kSd));
        maske = def->CreateMaske();
        maske->m_pAktElement = m_Schule.maier;
    }
    void TearDown() override
    {
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.clear();
        TheAnsichtenVerw().DeleteAll();
        SetKalenderTag(CDatum());
        SchulTest::TearDown();
    }
    static void Waehle(CMaskDruckDlg& dlg, int art)
    {
        dlg.ListArtBox().setCurrentIndex(dlg.ListArtBox().findData(art));
        dlg.OnListart();
    }

    CHDoc doc;
    CMask0* def = nullptr;
    CMaske* maske = nullptr;
};

TEST_F(MaskDruckDlgTest, ListKindsChooseTheControlsAndOkWritesRangeAndOptions)
{
    CMaskDruckDlg dlg(false);
    dlg.m_pMaske = def;
    dlg.show();
    EXPECT_EQ(dlg.ListArtBox().count(), 10);
    EXPECT_EQ(dlg.ListArt(), maskdruckart::kDatenfelder);
    EXPECT_TRUE(dlg.VonEdit().isHidden());
    EXPECT_FALSE(dlg.UeberschriftKnopf().isEnabled());
    EXPECT_FALSE(dlg.DetailsKnopf().isEnabled());  // master data with "Datenfelder"
    EXPECT_TRUE(dlg.HtmlKnopf().isHidden());
    // The selection had another kind: every teacher is chosen.
    EXPECT_EQ(TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.size(), 3u);
    EXPECT_EQ(TheAnsichtenVerw().m_ElementAuswahl.GetArt(), 'L');
    EXPECT_TRUE(dlg.AuswahlGruppe().title().endsWith(QStringLiteral(": 3/3")));

    Waehle(dlg, maskdruckart::kMehrarbeit);
    EXPECT_FALSE(dlg.VonEdit().isHidden());
    EXPECT_FALSE(dlg.BisEdit().isHidden());
    EXPECT_TRUE(dlg.UeberschriftKnopf().isEnabled());
    EXPECT_EQ(dlg.VonEdit().date(), QDate(2024, 10, 1));  // the current month
    EXPECT_EQ(dlg.BisEdit().date(), QDate(2024, 11, 1));

    Waehle(dlg, maskdruckart::kLehrerteams);
    EXPECT_FALSE(dlg.AuswahlKnopf().isEnabled());
    EXPECT_TRUE(dlg.VonEdit().isHidden());

    Waehle(dlg, maskdruckart::kMehrarbeit);
    dlg.Optionen().bSeiteJeElement = true;
    def->SetOption('u', true);
    dlg.OkKnopf().click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(TheMaskDruckWerte().nVon, testenv::Datum(20241001).GetTag());
    EXPECT_EQ(TheMaskDruckWerte().nBis, testenv::Datum(20241101).GetTag());
    EXPECT_TRUE(def->HatOption('V'));
    EXPECT_FALSE(def->HatOption('u'));
}

TEST_F(MaskDruckDlgTest, DetailsOfAnAbsenceMaskHideWhatItDoesNotUse)
{
    CMask0& abs = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', masktyp::kAb));
    CMaskDruckDetails details = MaskDruckDetailsLesen(abs, {}, -1);
    CMaskDruckDetailsDlg dlg('L', details);
    dlg.show();
    EXPECT_TRUE(dlg.NurNeueBox().isHidden());
    EXPECT_TRUE(dlg.LangnamenBox().isHidden());
    EXPECT_FALSE(dlg.KopfBox().isHidden());
    dlg.SeiteBox().setChecked(true);
    dlg.accept();
    CMaskDruckOptionen optionen;
    MaskDruckDetailsOk(abs, details, optionen);
    EXPECT_TRUE(abs.HatOption('V'));
    EXPECT_TRUE(abs.HatOption('U'));
}

TEST_F(MaskDruckDlgTest, CatalogueDateChoiceStartsWithTheMonthOnlyForWeeklyValueTotals)
{
    CDatumDruckDlg wochen("Wochenwerte Summen");
    wochen.show();
    EXPECT_EQ(wochen.VonEdit().date(), QDate(2024, 10, 1));
    EXPECT_EQ(wochen.BisEdit().date(), QDate(2024, 11, 1));
    EXPECT_FALSE(wochen.DetailsKnopf().isHidden());
    wochen.BisEdit().setDate(QDate(2024, 9, 1));  // reversed: taken as it is
    wochen.OkKnopf().click();
    EXPECT_EQ(TheMaskDruckWerte().nVon, testenv::Datum(20241001).GetTag());
    EXPECT_EQ(TheMaskDruckWerte().nBis, testenv::Datum(20240901).GetTag());

    CDatumDruckDlg andere("Mehrarbeit");
    andere.show();
    EXPECT_EQ(andere.VonEdit().date(), QDate(2024, 8, 1));
    EXPECT_EQ(andere.BisEdit().date(), QDate(2025, 7, 31));
    EXPECT_TRUE(andere.DetailsKnopf().isHidden());
}

TEST_F(MaskDruckDlgTest, BreakSupervisionChoiceSelectsEveryElementOfTheCurrentKind)
{
    CPaDruckDlg dlg(m_Schule.hugo, nullptr);
    dlg.show();
    EXPECT_EQ(TheAnsichtenVerw().m_ElementAuswahl.GetArt(), 'L');
    EXPECT_EQ(TheAnsichtenVerw().m_ElementAuswahl.m_apElemente.size(), 3u);
    EXPECT_TRUE(dlg.AuswahlGruppe().title().endsWith(QStringLiteral(": 3")));
}

TEST_F(MaskDruckDlgTest, BreakSupervisionPrintTakesTheDialogsFontOnOkOnly)
{
    CPaPlan plan;
    plan.m_pAktElement = m_Schule.maier;
    plan.m_DruckSchrift.m_nGroesse = 100;
    int gezeigt = 0;
    int antwort = QDialog::Rejected;
    const PaDruckDialog dialog = PaDruckDialogFenster(plan, nullptr, [&](CPaDruckDlg& dlg) {
        ++gezeigt;
        dlg.show();  // the selection takes the plan's current element's kind
        EXPECT_EQ(dlg.m_Schrift.m_nGroesse, 100);
        dlg.m_Schrift.m_nGroesse = 120;
        return antwort;
    });
    EXPECT_EQ(PaDruckBefehl(plan, dialog), nullptr);
    EXPECT_EQ(plan.m_DruckSchrift.m_nGroesse, 100);
    EXPECT_EQ(plan.m_pAktElement, m_Schule.maier);
    EXPECT_FALSE(plan.m_bDruckt);

    antwort = QDialog::Accepted;
    CListe* liste = PaDruckBefehl(plan, dialog);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(plan.m_DruckSchrift.m_nGroesse, 120);
    EXPECT_EQ(plan.m_pAktElement, m_Schule.maier);
    EXPECT_EQ(liste->m_strTitel, "Pausenaufsichten");
    EXPECT_NE(plan.m_pLayout, nullptr);
}

TEST_F(MaskDruckDlgTest, GridPrintValuesOfferOnlyTheColumnWidthInTheDetails)
{
    GridDruckLayout werte;
    werte.nAnzahlSpalten = 9999;
    werte.nSpaltenBreite = 4;
    CMaskDruckDlg dlg(false);
    dlg.m_pMaske = def;
    dlg.m_pGridWerte = &werte;
    dlg.show();
    ASSERT_TRUE(dlg.DetailsKnopf().isEnabled());
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* details = qobject_cast<CGridDruckDetailsDlg*>(QApplication::activeModalWidget());
        if (details == nullptr) return;
        gesehen = true;
        EXPECT_TRUE(details->Anzahl()->isHidden());
        EXPECT_TRUE(details->Mehrzeilig()->isHidden());
        EXPECT_TRUE(details->Fixe()->isHidden());
        EXPECT_EQ(details->Breite()->text(), "4");
        details->Breite()->setText("12");
        details->accept();
    });
    dlg.DetailsKnopf().click();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(werte.nSpaltenBreite, 12);
    EXPECT_EQ(werte.nAnzahlSpalten, 9999);
}

}  // namespace
