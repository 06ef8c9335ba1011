#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "base/progmodus.h"
#include "base/schrift.h"
#include "base/ui/bilddlg.h"
#include "model/elementptrliste.h"
#include "report/ui/seiteneinrichtung.h"
#include "support/fixture.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/ui/druckdetailsdlg.h"
#include "timetable/ui/stpdruckdlg.h"
#include "timetable/ui/stpdruckauswahldlg.h"
#include "timetable/ui/stpelementauswahldlg.h"

namespace {

// Answers the next modal dialog of the type with `schritt`; counts it.
template <class Dialog, class F>
void SddWennOffen(int& gesehen, F schritt)
{
    QTimer::singleShot(0, [&gesehen, schritt] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            ++gesehen;
            schritt(*dialog);
        }
    });
}

class StpDruckDlgTest : public SchulTest {
protected:
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        SchulTest::TearDown();
    }
    // The dialog as the timetable view sets it up.
    void Einrichten(CStpDruckDlg& dlg, int htmlAngeboten = 0)
    {
        dlg.m_pStp = &m_Stp;
        dlg.m_pSeitenLayout = &m_Stp.m_SeitenLayout;
        dlg.m_pLayout = &m_Layout;
        dlg.m_pAuswahlDlg = &m_Auswahl;
        dlg.m_nHtmlAngeboten = htmlAngeboten;
        m_Auswahl.SetLayout(&m_Layout);
    }

    CStp m_Stp{'K', 10};
    CStpLayout m_Layout{m_Stp};
    CElementPtrListe m_Liste{'K'};
    CStpElementAuswahlDlg m_Auswahl{m_Liste, 0};
};

TEST_F(StpDruckDlgTest, OpensWithTextsSummaryAndHtmlButtonOnlyWhenOffered)
{
    CStpDruckDlg ohne;
    Einrichten(ohne);
    ohne.show();
    EXPECT_EQ(ohne.windowTitle(), "Druckauswahl");
    EXPECT_TRUE(ohne.Knopf(CStpDruckDlg::kIdHtml)->isHidden());
    EXPECT_EQ(ohne.Trennlinie()->text(), "Trennstrich Vorm. / Nachm.");
    EXPECT_EQ(ohne.Knopf(CStpDruckDlg::kIdRaender)->text(), "Seite Einrichten");
    // Every class is chosen when nothing was chosen before.
    EXPECT_EQ(m_Liste.m_apElemente.size(), 3U);
    EXPECT_TRUE(ohne.ElementGruppe()->title().endsWith(": 3/3")) << ohne.ElementGruppe()->title().toStdString();

    CStpDruckDlg mit;
    Einrichten(mit, CStpDruckDlg::kHtmlKnopf);
    mit.m_bTrennlinie = 1;
    mit.show();
    QPushButton* html = mit.Knopf(CStpDruckDlg::kIdHtml);
    ASSERT_FALSE(html->isHidden());
    EXPECT_EQ(html->text(), "HTML-Ausg.");
    EXPECT_TRUE(mit.Trennlinie()->isChecked());
    mit.Trennlinie()->setChecked(false);
    html->click();
    EXPECT_EQ(mit.result(), QDialog::Accepted);
    EXPECT_EQ(mit.m_nHtmlGewaehlt, 1);
    EXPECT_EQ(mit.m_bTrennlinie, 0);

    CStpDruckDlg druck;
    Einrichten(druck, CStpDruckDlg::kHtmlKnopf);
    druck.show();
    druck.Trennlinie()->setChecked(true);
    druck.Knopf(CStpDruckDlg::kIdOk)->click();
    EXPECT_EQ(druck.result(), QDialog::Accepted);
    EXPECT_EQ(druck.m_nHtmlGewaehlt, 0);
    EXPECT_EQ(druck.m_bTrennlinie, 1);
}

TEST_F(StpDruckDlgTest, ChoosingElementsKeepsTheTickedSeparator)
{
    CStpDruckDlg dlg;
    Einrichten(dlg);
    dlg.show();
    dlg.Trennlinie()->setChecked(true);
    int gesehen = 0;
    SddWennOffen<CStpElementAuswahlDlg>(gesehen, [](CStpElementAuswahlDlg& d) { d.reject(); });
    dlg.Knopf(CStpDruckDlg::kIdAuswahl)->click();
    EXPECT_EQ(gesehen, 1);
    EXPECT_TRUE(dlg.Trennlinie()->isChecked());
    EXPECT_TRUE(dlg.ElementGruppe()->title().endsWith(": 3/3")) << dlg.ElementGruppe()->title().toStdString();
}

TEST_F(StpDruckDlgTest, LightModeHidesSeparatorAndBackgroundAndIsLower)
{
    CStpDruckDlg voll;
    Einrichten(voll);
    voll.show();
    CProgModus::SetLightModus(true);
    CStpDruckDlg light;
    Einrichten(light);
    light.show();
    EXPECT_TRUE(light.Trennlinie()->isHidden());
    EXPECT_TRUE(light.Knopf(CStpDruckDlg::kIdHintergrund)->isHidden());
    EXPECT_FALSE(voll.Knopf(CStpDruckDlg::kIdHintergrund)->isHidden());
    EXPECT_LT(light.height(), voll.height());
    // The buttons below the left-out row move up.
    EXPECT_LT(light.Knopf(CStpDruckDlg::kIdRaender)->y(), voll.Knopf(CStpDruckDlg::kIdRaender)->y());
    EXPECT_LT(light.Knopf(CStpDruckDlg::kIdOk)->y(), voll.Knopf(CStpDruckDlg::kIdOk)->y());
    EXPECT_EQ(light.Knopf(CStpDruckDlg::kIdDetails)->y(), voll.Knopf(CStpDruckDlg::kIdDetails)->y());
}

TEST_F(StpDruckDlgTest, ComparedOverviewClosesTheChoiceButton)
{
    m_Stp.SetFlag(CStp::kVergleichsMarke, true);
    for (const int format : {20, 11}) {
        m_Stp.m_nFormat = format;
        CStpDruckDlg dlg;
        Einrichten(dlg);
        dlg.show();
        EXPECT_EQ(dlg.Knopf(CStpDruckDlg::kIdAuswahl)->isEnabled(), format == 11) << format;
    }
}

TEST_F(StpDruckDlgTest, MarginsKeepThePageWidthRestrictionOnlyForListFormats)
{
    m_Stp.m_nFormat = 1;
    m_Stp.SetFlag(CStp::kSeitenbreite, true);
    CStpDruckDlg einzel;
    Einrichten(einzel);
    einzel.show();
    int gesehen = 0;
    SddWennOffen<CSeiteEinrichtenDlg>(gesehen, [](CSeiteEinrichtenDlg& d) {
        EXPECT_FALSE(d.Seitenbreite()->isEnabled());
        EXPECT_FALSE(d.Seitenbreite()->isChecked());
        d.accept();
    });
    einzel.Knopf(CStpDruckDlg::kIdRaender)->click();
    EXPECT_EQ(gesehen, 1);
    EXPECT_FALSE(m_Stp.HatFlag(CStp::kSeitenbreite));

    // A list format offers the option preset; a cancelled set-up keeps it.
    m_Stp.m_nFormat = 91;
    m_Stp.SetFlag(CStp::kSeitenbreite, true);
    CStpDruckDlg liste;
    Einrichten(liste);
    liste.show();
    SddWennOffen<CSeiteEinrichtenDlg>(gesehen, [](CSeiteEinrichtenDlg& d) {
        EXPECT_TRUE(d.Seitenbreite()->isEnabled());
        EXPECT_TRUE(d.Seitenbreite()->isChecked());
        d.Seitenbreite()->setChecked(false);
        d.reject();
    });
    liste.Knopf(CStpDruckDlg::kIdRaender)->click();
    EXPECT_EQ(gesehen, 2);
    EXPECT_TRUE(m_Stp.HatFlag(CStp::kSeitenbreite));
    SddWennOffen<CSeiteEinrichtenDlg>(gesehen, [](CSeiteEinrichtenDlg& d) {
        d.Seitenbreite()->setChecked(false);
        d.accept();
    });
    liste.Knopf(CStpDruckDlg::kIdRaender)->click();
    EXPECT_FALSE(m_Stp.HatFlag(CStp::kSeitenbreite));
}

TEST_F(StpDruckDlgTest, DetailsOpenTheDialogOfTheFormatAndReportItsAnswer)
{
    CStpDruckDlg dlg;
    Einrichten(dlg);
    dlg.show();
    int gesehen = 0;
    m_Stp.m_nFormat = 50;
    SddWennOffen<QDialog>(gesehen, [](QDialog& d) { d.accept(); });
    EXPECT_EQ(dlg.OnDetails(), 0);
    QApplication::processEvents();
    EXPECT_EQ(gesehen, 0);

    m_Stp.m_nFormat = 10;
    SddWennOffen<CDruckDetailsDlg>(gesehen, [](CDruckDetailsDlg& d) { d.accept(); });
    EXPECT_EQ(dlg.OnDetails(), 1);
    SddWennOffen<CDruckDetailsDlg>(gesehen, [](CDruckDetailsDlg& d) { d.reject(); });
    EXPECT_EQ(dlg.OnDetails(), 0);
    EXPECT_EQ(gesehen, 2);
}

TEST_F(StpDruckDlgTest, BackgroundPictureIsTakenOnlyOnOk)
{
    CStpDruckDlg dlg;
    Einrichten(dlg);
    dlg.show();
    int gesehen = 0;
    SddWennOffen<CBildDlg>(gesehen, [](CBildDlg& d) {
        d.Datei()->setText("hinten.bmp");
        d.reject();
    });
    dlg.Knopf(CStpDruckDlg::kIdHintergrund)->click();
    EXPECT_EQ(m_Stp.GetBild(), nullptr);
    SddWennOffen<CBildDlg>(gesehen, [](CBildDlg& d) {
        d.Datei()->setText("hinten.bmp");
        d.LoadBild();
        d.accept();
    });
    dlg.Knopf(CStpDruckDlg::kIdHintergrund)->click();
    EXPECT_EQ(gesehen, 2);
    ASSERT_NE(m_Stp.GetBild(), nullptr);
    EXPECT_EQ(m_Stp.GetBild()->GetName(), "hinten.bmp");
}

}  // namespace

namespace {

TEST_F(StpDruckDlgTest, CatalogueVariantOffersTheFormatsFontAndHidesTheSeparator)
{
    CStpDruckAuswahlDlg dlg;
    Einrichten(dlg);
    dlg.show();
    EXPECT_TRUE(dlg.Trennlinie()->isHidden());
    EXPECT_EQ(dlg.Knopf(CStpDruckAuswahlDlg::kIdSchrift)->text(), "Schrift");
    EXPECT_EQ(dlg.Knopf(CStpDruckAuswahlDlg::kIdBereich)->text(), "Bereich");
    SetSchriftDialog([](const CSchrift&) -> std::optional<SchriftWahl> { return SchriftWahl{"Gewaehlt", 0, 143}; });
    dlg.Knopf(CStpDruckAuswahlDlg::kIdSchrift)->click();
    SetSchriftDialog({});
    EXPECT_EQ(m_Stp.m_aSchriften[CStp::kBasisSchrift].m_sFaceName, "Gewaehlt");
    EXPECT_EQ(m_Stp.m_aSchriften[CStp::kBasisSchrift].m_nGroesse, 140);
    dlg.Knopf(CStpDruckDlg::kIdAbbrechen)->click();
}

}  // namespace
