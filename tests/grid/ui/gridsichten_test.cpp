#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/zeichenfenster.h"
#include "grid/ui/einstellungnamedlg.h"
#include "grid/ui/farbtabdlg.h"
#include "grid/ui/griddruck.h"
#include "grid/ui/griddruckdlg.h"
#include "grid/ui/gridbh.h"
#include "grid/ui/grideinstellungendlg.h"
#include "grid/ui/spaltenauswahldlg.h"
#include "grid/ui/spaltengrid.h"
#include "grid/ui/vsflexgridex.h"
#include "grid/ui/zeilengrid.h"
#include "report/bericht.h"
#include "report/ui/prtdetaildlg.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/prozessausgabe.h"
#include "support/testenv.h"

namespace {

// Teachers with three fields: a marker, the short name and the subject.
class LehrerGrid final : public CSpaltenGrid {
public:
    void InitFields() override
    {
        m_strAbschnitt = "LEHRERGRID";
        SetColCount(4);
        m_nErsteZeile = 1;
        m_nErsteSpalte = 1;
        m_bMarker = 1;
        m_nErsteMenueId = 35275;
        m_strTitel = "Lehrerliste";
        m_aKopf[1] = 6021;
        m_aKopf[2] = 6023;
        m_aKopf[3] = 6024;
    }
    void Fuellen(int anzahl)
    {
        SetRecordCount(anzahl);
        for (int i = 0; i < anzahl; ++i) {
            Grid().SetTextMatrix(1 + i, 1, "Le" + std::to_string(i + 1));
            Grid().SetTextMatrix(1 + i, 2, "Fach" + std::to_string(i + 1));
            Grid().SetTextMatrix(1 + i, 3, std::to_string(20 + i));
        }
    }
    void OnCellChanged(int, int) override {}
    [[nodiscard]] char GetColumnKind(int) const override { return ' '; }
    bool DeleteRecord(int) override { return false; }
    void AssignElements(int, int) override {}
    [[nodiscard]] int GetKindColumn(char) const override { return -1; }
};

// Periods as rows and values per class in columns.
class WerteGrid final : public CZeilenGrid {
public:
    void InitFields() override
    {
        m_strAbschnitt = "WERTEGRID";
        m_strName = "Werte";
        m_strTitel = "Werte je Periode";
        m_nSpaltenFelder = 3;
        m_nZeilenFelder = 4;
        m_nErsteZeile = 1;
        m_nErsteSpalte = 1;
    }
    void OnCellChanged(int, int) override {}
    [[nodiscard]] char GetRowKind(int) const override { return ' '; }
    void AssignElements(int, int) override {}
    [[nodiscard]] int GetKindRow(char) const override { return -1; }
};

// Answers the next modal dialog with `schritt` once it shows.
template <class Dialog, class F>
void WennOffen(F schritt)
{
    QTimer::singleShot(0, [schritt] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) schritt(*dialog);
    });
}

class GridSichtenTest : public AnsichtsTest {
protected:
    void SetUp() override
    {
        AnsichtsTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
    }
    [[nodiscard]] std::string Lesen(const std::string& abschnitt, const std::string& key) const
    {
        return Ansichten().GetString(abschnitt, key, "<fehlt>");
    }
    QTemporaryDir m_Ordner;
};

TEST_F(GridSichtenTest, AColumnGridPrintsItsRecordsBlockByBlockToPdf)
{
    const QString datei = m_Ordner.filePath(QStringLiteral("lehrer.pdf"));
    {
        LehrerGrid ansicht;
        ansicht.resize(400, 300);
        ansicht.OnInitialUpdate();
        ansicht.Fuellen(40);
        GridDruckLayout layout = ansicht.DruckLayoutVorbereiten();
        layout.nAnzahlSpalten = 1;  // one data column per block after the name
        layout.nSpaltenBreite = 12;  // characters; 0 would cut to the screen width
        ansicht.SetPdfDatei(datei);
        ansicht.BerichtAnlegen(layout, nullptr, nullptr, false)->SetDirekt(1);
        ansicht.BerichtDrucken(false);
    }
    const std::string text = ProzessAusgabe("pdftotext -layout '" + datei.toStdString() + "' - 2>/dev/null");
    EXPECT_NE(text.find("Lehrerliste"), std::string::npos);
    EXPECT_NE(text.find("Le40"), std::string::npos);
    EXPECT_NE(text.find("Fach17"), std::string::npos);
    EXPECT_NE(text.find("59"), std::string::npos);  // the third block
    EXPECT_NE(text.find(LinguaText(6023, 1)), std::string::npos);
    const std::string info = ProzessAusgabe("pdfinfo '" + datei.toStdString() + "' 2>/dev/null");
    const auto pos = info.find("Pages:");
    ASSERT_NE(pos, std::string::npos);
    EXPECT_GE(std::stoi(info.substr(pos + 6)), 3);
    EXPECT_EQ(Lesen("LEHRERGRID", "ActualSetting"), "Default");  // closing kept the setting
}

TEST_F(GridSichtenTest, ARowGridPrintsToPdfAndKeepsItsLayoutUnderItsName)
{
    const QString datei = m_Ordner.filePath(QStringLiteral("werte.pdf"));
    {
        WerteGrid ansicht;
        ansicht.OnInitialUpdate();
        ansicht.LoadRowSettings();
        ansicht.Grid().SetRows(4);
        for (int z = 1; z < 4; ++z)
            for (int c = 0; c < 3; ++c) ansicht.Grid().SetTextMatrix(z, c, "W" + std::to_string(z) + std::to_string(c));
        ansicht.AttachRowData();
        ansicht.Grid().SetColWidth(2, 2000);
        ansicht.OnAfterUserResize(0, 2);
        ansicht.SetPdfDatei(datei);
        ansicht.BerichtAnlegen(ansicht.DruckLayoutVorbereiten(), nullptr, nullptr, false)->SetDirekt(1);
        ansicht.BerichtDrucken(false);
    }
    const std::string text = ProzessAusgabe("pdftotext '" + datei.toStdString() + "' - 2>/dev/null");
    EXPECT_NE(text.find("Werte je Periode"), std::string::npos);
    EXPECT_NE(text.find("W32"), std::string::npos);
    EXPECT_EQ(Lesen("WERTEGRID", "ColWidthsWerte"), "1000,1000,2000,");
    EXPECT_NE(Lesen("WERTEGRID", "RowOrderWerte"), "<fehlt>");
}

TEST_F(GridSichtenTest, TheSettingsDialogSavesUnderNewNamesAndProtectsTheDefaults)
{
    LehrerGrid ansicht;
    ansicht.OnInitialUpdate();
    CGridEinstellungenDlg dialog;
    dialog.SetOwner(ansicht, "LEHRERGRID", ansicht.Speicher().m_nAnzahl, ansicht.Speicher().m_strAktName);
    dialog.show();
    EXPECT_EQ(dialog.KnopfIds(), CGridEinstellungenDlg::RessourceKnoepfe());
    ASSERT_EQ(dialog.Grid().GetRows(), 1);

    for (const char* name : {"Kurz", "Lang"}) {
        WennOffen<CEinstellungNameDlg>([name](CEinstellungNameDlg& d) {
            d.Auswahl()->setEditText(QString::fromLatin1(name));
            d.accept();
        });
        dialog.OnSaveAs();
    }
    EXPECT_EQ(Lesen("LEHRERGRID", "Setting2"), "Kurz");
    EXPECT_EQ(Lesen("LEHRERGRID", "Setting3"), "Lang");
    EXPECT_EQ(dialog.Grid().GetRows(), 3);

    // "kurz" is the setting "Kurz": saved into it, no new entry.
    testenv::Meldungen().antwort = IDYES;
    WennOffen<CEinstellungNameDlg>([](CEinstellungNameDlg& d) {
        d.Auswahl()->setEditText(QStringLiteral("kurz"));
        d.accept();
    });
    dialog.OnSaveAs();
    EXPECT_EQ(dialog.Grid().GetRows(), 3);
    EXPECT_EQ(ansicht.Speicher().m_strAktName, "Kurz");

    testenv::Meldungen().Clear();
    dialog.OnRowChange(0);
    dialog.OnDelete();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find(LinguaText(61505, 1)), std::string::npos);
    EXPECT_EQ(Lesen("LEHRERGRID", "AnzSettings"), "3");

    dialog.OnRowChange(2);  // the last one: the one before becomes current
    dialog.OnDelete();
    EXPECT_EQ(Lesen("LEHRERGRID", "AnzSettings"), "2");
    EXPECT_EQ(Lesen("LEHRERGRID", "ActualSetting"), "Kurz");
    EXPECT_EQ(dialog.Grid().GetRows(), 2);

    dialog.reject();  // Escape stores no rectangle
    EXPECT_EQ(Lesen("SIZE_EINSTDLG", "WIN_LEFT"), "<fehlt>");
}

TEST_F(GridSichtenTest, TheSettingsDialogAppliesTheChosenSettingOnOkAndStoresItsPlace)
{
    Ansichten().WriteString("BAR_EINSTELL", "ORDER_IDS", "35304,0,32068,");
    LehrerGrid ansicht;
    ansicht.OnInitialUpdate();
    ansicht.SaveSettingAs("Zweite");
    ansicht.SelectSetting(1, "Default");
    CGridEinstellungenDlg dialog;
    dialog.SetOwner(ansicht, "LEHRERGRID", ansicht.Speicher().m_nAnzahl, ansicht.Speicher().m_strAktName);
    dialog.show();
    EXPECT_EQ(dialog.KnopfIds(), (std::vector<int>{35304, 0, 32068}));
    dialog.Grid().Select(1, 0);
    dialog.OnShow();
    EXPECT_EQ(ansicht.Speicher().m_strAktName, "Zweite");
    EXPECT_NE(Lesen("SIZE_EINSTDLG", "WIN_LEFT"), "<fehlt>");
}

TEST_F(GridSichtenTest, TheNameDialogRefusesCharactersAndAsksBeforeOverwriting)
{
    CEinstellungNameDlg dialog({"Zeta", "Alpha"}, "Zeta");
    EXPECT_EQ(dialog.Auswahl()->itemText(0), "Alpha");
    EXPECT_EQ(dialog.Auswahl()->currentText(), "Zeta");
    dialog.Auswahl()->setEditText(QStringLiteral("Mein Name"));
    EXPECT_EQ(dialog.Auswahl()->currentText(), "MeinName");
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1u);
    dialog.Auswahl()->setEditText(QStringLiteral("Über_1-ä"));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1u);

    testenv::Meldungen().antwort = IDNO;
    dialog.Auswahl()->setEditText(QStringLiteral("ALPHA"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetName(), "");
}

TEST_F(GridSichtenTest, TheColumnChooserTogglesFormatsAndHandsThemOver)
{
    std::array<int, 3> koepfe{6021, 6023, 6024};
    std::array<CSchrift, 3> formate{};
    formate[1].m_nGewicht = 700;
    std::array<int, 3> gezeigt{1, 1, 0};
    std::array<int, 3> angeboten{1, 0, 1};
    std::vector<int> uebernommen;
    CSpaltenAuswahlDlg dialog;
    dialog.SetColumns(koepfe.data(), formate.data(), gezeigt.data(), angeboten.data(), 0, 2,
                      [&](const std::vector<CSchrift>&, const std::vector<int>& g) { uebernommen = g; });
    dialog.show();
    EXPECT_TRUE(dialog.Grid().GetRowHidden(1));
    EXPECT_FALSE(dialog.Abbrechen()->isEnabled());
    dialog.Grid().SetIsSelected(0, true);
    dialog.Grid().SetIsSelected(1, true);
    dialog.Befehl(CSpaltenAuswahlDlg::kIdFett);  // mixed: all bold
    EXPECT_TRUE(dialog.Formate()[0].IsBold());
    EXPECT_TRUE(dialog.Formate()[1].IsBold());
    dialog.Befehl(CSpaltenAuswahlDlg::kIdFett);
    EXPECT_FALSE(dialog.Formate()[0].IsBold());
    dialog.Befehl(CSpaltenAuswahlDlg::kIdRechts);
    dialog.Befehl(CSpaltenAuswahlDlg::kIdRechts);  // all right already: left again
    EXPECT_EQ(dialog.Formate()[0].m_nAusrichtung, CSchrift::kLinks);
    EXPECT_TRUE(dialog.Abbrechen()->isEnabled());
    dialog.Uebernahme();
    EXPECT_FALSE(dialog.Abbrechen()->isEnabled());
    EXPECT_EQ(uebernommen, (std::vector<int>{1, 1, 0}));
    bool abbrechen = false;
    dialog.Grid().Select(0, 1);
    EXPECT_FALSE(dialog.Grid().BearbeitungBeginnen());  // headings cannot be typed into
    (void)abbrechen;
    dialog.resize(300, 120);
    EXPECT_GE(dialog.height(), CSpaltenAuswahlDlg::kMindestHoehe);
}

TEST_F(GridSichtenTest, TheColourTablesShowTheirButtonsAndWriteOnDestruction)
{
    {
        CZwFarbDlg zeitwunsch;
        zeitwunsch.show();
        EXPECT_FALSE(zeitwunsch.Knopf(3)->isVisible());
        EXPECT_TRUE(zeitwunsch.Knopf(6)->isVisible());
        EXPECT_FALSE(zeitwunsch.Knopf(7)->isVisible());
        zeitwunsch.OnVoreinstellungen();
        zeitwunsch.reject();
    }
    EXPECT_EQ(Lesen("FarbenDerZeitwuensche", "Color0"), std::to_string(0x2E2EFF));
    CKalFarbDlg kalender;
    kalender.show();
    EXPECT_TRUE(kalender.Knopf(19)->isVisible());
}

TEST_F(GridSichtenTest, TheDetailsShowOnlyTheColumnWidthForGridViewsAndClampOnOk)
{
    GridDruckLayout layout;
    layout.nDruckBreite = 2000;
    layout.nCharSizeX = 20;
    CGridDruckDetailsDlg details(layout, 0, 0, 0);
    details.show();
    EXPECT_FALSE(details.Anzahl()->isVisible());
    EXPECT_FALSE(details.Mehrzeilig()->isVisible());
    EXPECT_TRUE(details.Breite()->isVisible());
    EXPECT_EQ(details.GetMaxSpalten(), 6);
    details.Breite()->setText(QStringLiteral("-4"));
    details.accept();
    EXPECT_EQ(layout.nSpaltenBreite, 0);
    EXPECT_EQ(layout.nAnzahlSpalten, 6);

    GridDruckLayout null;
    CGridDruckDetailsDlg ohneMass(null, 1, 0, 1);  // a font that measured nothing
    ohneMass.show();
    EXPECT_EQ(ohneMass.GetMaxSpalten(), 0);

    CGridDruckDlg kalender('S');
    kalender.show();
    EXPECT_EQ(kalender.Listenart()->count(), 3);
    kalender.Listenart()->setCurrentIndex(1);
    EXPECT_FALSE(kalender.Details()->isEnabled());
    CGridDruckDlg andere('M');
    andere.HideAuswahl2();
    andere.show();
    EXPECT_FALSE(andere.Listenart()->isVisible());
    EXPECT_FALSE(andere.Auswahl2()->isVisible());
}

TEST_F(GridSichtenTest, TheCaptionDialogOpensOutOfRangeValuesAsZero)
{
    const int werte[2] = {7, 2};
    CPrtDetailDlg dialog(werte, 0);
    EXPECT_TRUE(dialog.Knopf(0)->isChecked());
    EXPECT_FALSE(dialog.Wiederholen()->isChecked());
    EXPECT_FALSE(dialog.Hintergrund()->isEnabled());
    dialog.Knopf(2)->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.GetAusrichtung(), 2);
    EXPECT_EQ(dialog.GetWiederholen(), 0);
}

TEST_F(GridSichtenTest, AGridPrintsAsShownUnderItsDocumentName)
{
    const QString datei = m_Ordner.filePath(QStringLiteral("grid.pdf"));
    CVSFlexGridEx grid;
    grid.SetRows(4);
    grid.SetCols(3);
    for (int z = 0; z < 4; ++z)
        for (int c = 0; c < 3; ++c) grid.SetTextMatrix(z, c, "Z" + std::to_string(z) + "S" + std::to_string(c));
    grid.SetRowHidden(2, true);
    GridDrucken(grid, "Kursliste", false, 1, 1440, 1440, datei);
    const std::string text = ProzessAusgabe("pdftotext '" + datei.toStdString() + "' - 2>/dev/null");
    EXPECT_NE(text.find("Kursliste"), std::string::npos);
    EXPECT_NE(text.find("Z0S2"), std::string::npos);
    EXPECT_NE(text.find("Z3S1"), std::string::npos);
    EXPECT_EQ(text.find("Z2S1"), std::string::npos);  // hidden rows are not printed
}

// A pane that counts the cell changes it hears.
class ZaehlPane final : public CGridBh {
public:
    void InitGrid() override { Grid().InitGrid(nullptr, nullptr, 1, 1, 6, 0); }
    void OnCellChanged() override { ++zellwechsel; }
    int zellwechsel = 0;
};

TEST_F(GridSichtenTest, TheGridPaneRoutesTheGridsCellChanges)
{
    ZaehlPane pane;
    pane.resize(300, 200);
    pane.OnInitialUpdate();
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(pane.Grid().GetTextMatrix(0, 0), LinguaText(6023, 2));
    pane.Grid().SetRows(4);
    pane.Grid().ZelleWaehlen(2, 1);
    EXPECT_EQ(pane.zellwechsel, 1);
    EXPECT_EQ(pane.Grid().m_nLetzteZeile, 2);
}

}  // namespace
