// The two panes of the year-period planning window on real widgets: typing
// into the lesson table, the row commands, the number of periods and the
// element table's sums and its selection that filters the lesson table; the
// menus, tips and column widths, the current lesson and element following
// the current rows both ways, and the print.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "calendar/fensterperfin.h"
#include "calendar/perfintabelle.h"
#include "calendar/ui/perfinansicht.h"
#include "calendar/ui/perfineinstellungdlg.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "grid/gridcodes.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/elementptrliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/fixture.h"
#include "support/ui/gittertippen.h"
#include "support/untlisteschule.h"

namespace {

class PerFinAnsichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        PerFinDiensteAnmelden();
        ThePerFin(0).Reset();
        ThePerFin(0).m_cArt = 'L';
        untlisteschule::Neu(1, {m_Schule.k1a}, {m_Schule.hugo}).m_nStunden = 3;
        untlisteschule::Neu(2, {m_Schule.k1a}, {m_Schule.hugo}).m_nStunden = 2;
        untlisteschule::Neu(3, {m_Schule.k1b}, {m_Schule.maier}).m_nStunden = 2;
        Oeffnen();
    }

    // The two panes side by side in a new window, as the frame makes them.
    void Oeffnen()
    {
        m_pRahmen.reset();
        m_pRahmen = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(m_pRahmen.get());
        layout->addWidget(PerFinPane("CPerFinLDlg", 0).release());
        layout->addWidget(PerFinPane("CPerFinRDlg", 0).release());
        PerFinPanesVerbinden(*m_pRahmen);
        m_pLinks = m_pRahmen->findChild<CPerFinLDlg*>();
        m_pRechts = m_pRahmen->findChild<CPerFinRDlg*>();
    }
    void TearDown() override
    {
        m_pRahmen.reset();
        ThePerFin(0).Reset();
        SchulTest::TearDown();
    }
    [[nodiscard]] CPerFinZeile& Zeile(int i) const { return *ThePerFin(0).Zeilen()[static_cast<std::size_t>(i)]; }
    // The element table's row of the element.
    [[nodiscard]] int ElementZeile(const CElement* element) const
    {
        const auto& elemente = ThePerFin(0).Elemente();
        for (std::size_t i = 0; i < elemente.size(); ++i) {
            if (elemente[i]->m_pElement == element) return CPerFinRDlg::kErsteZeile + static_cast<int>(i);
        }
        return -1;
    }
    void Markieren(int z1, int s1, int z2, int s2) const
    {
        CVSFlexGridEx& g = m_pLinks->Grid();
        g.SetRow(z1);
        g.SetCol(s1);
        g.SetRowSel(z2);
        g.SetColSel(s2);
    }

    std::unique_ptr<QWidget> m_pRahmen;
    CPerFinLDlg* m_pLinks = nullptr;
    CPerFinRDlg* m_pRechts = nullptr;
};

}  // namespace

TEST_F(PerFinAnsichtTest, TablesShowTheRowsAndElementsWithGermanHeadings)
{
    ASSERT_NE(m_pLinks, nullptr);
    ASSERT_NE(m_pRechts, nullptr);
    CVSFlexGridEx& g = m_pLinks->Grid();
    EXPECT_EQ(g.GetRows(), 5);
    EXPECT_EQ(g.GetCols(), 16);
    EXPECT_EQ(g.GetTextMatrix(1, 0), "Unt.");
    EXPECT_EQ(g.GetTextMatrix(1, 6), "Gesamt");
    EXPECT_EQ(g.GetTextMatrix(0, 10), "Wochenstunden");
    EXPECT_EQ(g.GetTextMatrix(2, 0), "1");
    EXPECT_EQ(g.GetTextMatrix(2, 2), m_Schule.k1a->m_strName);
    EXPECT_EQ(m_pLinks->Perioden()->text(), "6");
    EXPECT_EQ(m_pRechts->Knopf()->text().toStdString(), "Perioden bilden");
    EXPECT_EQ(m_pRechts->Art()->GetArt(), 'L');
    EXPECT_EQ(m_pRechts->Grid().GetTextMatrix(1, 3), "Ideal");
}

TEST_F(PerFinAnsichtTest, TypingGoesToTheRowAndTheElementSums)
{
    CVSFlexGridEx& g = m_pLinks->Grid();
    ASSERT_TRUE(gittertippen::Tippen(g, 2, CPerFinTabelle::kSpalteGesamt, "*"));
    EXPECT_EQ(Zeile(0).m_nGesamt, 18);
    EXPECT_EQ(g.GetTextMatrix(2, CPerFinTabelle::kSpalteGesamt), "18");
    ASSERT_TRUE(gittertippen::Tippen(g, 2, CPerFinTabelle::kSpalteGrenzen, "4,2"));
    EXPECT_EQ(g.GetTextMatrix(2, CPerFinTabelle::kSpalteGrenzen), "2,4");

    ASSERT_TRUE(gittertippen::Tippen(g, 3, CPerFinTabelle::kSpalteGesamt, "?"));
    EXPECT_EQ(Zeile(1).m_nGesamt, 2);
    // One text to a marked block of two rows and two periods.
    Markieren(2, 10, 3, 11);
    m_pLinks->TextAnwenden("2");
    EXPECT_EQ(Zeile(0).GetStunden(1), 2);
    EXPECT_EQ(Zeile(1).GetStunden(0), 2);
    EXPECT_EQ(g.GetTextMatrix(3, 11), "");  // cut to the total of 2
    EXPECT_EQ(g.GetTextMatrix(3, 10), "2");

    CVSFlexGridEx& r = m_pRechts->Grid();
    const int hugo = ElementZeile(m_Schule.hugo);
    ASSERT_GE(hugo, 2);
    EXPECT_EQ(r.GetTextMatrix(hugo, 1), "20");
    EXPECT_EQ(r.GetTextMatrix(hugo, 4), "4");
    EXPECT_EQ(r.GetTextMatrix(hugo, 5), "2");

    // A blocked entry opens no editor.
    Zeile(2).m_aEintraege[0].m_nFlags = CPerFinEintrag::kGesperrt;
    EXPECT_FALSE(gittertippen::Tippen(g, 4, 10, "5"));
    EXPECT_EQ(Zeile(2).GetStunden(0), 0);
}

TEST_F(PerFinAnsichtTest, CommandsAndNumberOfPeriods)
{
    CVSFlexGridEx& g = m_pLinks->Grid();
    Markieren(4, 6, 4, 6);
    ASSERT_TRUE(m_pLinks->BefehlAusfuehren(CPerFinLDlg::kAusPlanung));
    EXPECT_EQ(g.GetTextMatrix(4, CPerFinTabelle::kSpalteGesamt), "*");
    EXPECT_EQ(g.GetTextMatrix(4, 12), "2");
    EXPECT_EQ(Zeile(2).m_nGesamt, 12);
    // Consecutive lessons carry their picture in column 0, and lose it again.
    const auto bild = [&g] { return g.GetCell(grid::Zelle::Bild, 4, 0, 4, 0).AlsBild().nId; };
    ASSERT_TRUE(m_pLinks->BefehlAusfuehren(CPerFinLDlg::kAufeinander));
    EXPECT_EQ(bild(), CPerFinLDlg::kAufeinanderBild);
    ASSERT_TRUE(m_pLinks->BefehlAusfuehren(CPerFinLDlg::kAufeinander));
    EXPECT_EQ(bild(), 0);

    struct Fall {
        const char* text;
        int perioden;
    };
    for (const Fall fall : {Fall{"99", 52}, Fall{"1", 2}, Fall{"4", 4}}) {
        m_pLinks->Perioden()->setText(fall.text);
        emit m_pLinks->Perioden()->editingFinished();
        EXPECT_EQ(ThePerFin(0).m_nPerioden, fall.perioden) << fall.text;
        EXPECT_EQ(g.GetCols(), fall.perioden + 10);
        EXPECT_EQ(m_pRechts->Grid().GetCols(), fall.perioden + 4);
        EXPECT_EQ(m_pLinks->Perioden()->text().toStdString(), std::to_string(fall.perioden));
    }
}

TEST_F(PerFinAnsichtTest, SelectedElementsLimitTheLessonTable)
{
    ThePerFin(0).m_nAnzeigeModus = 1;
    m_pLinks->Auswahl()->setChecked(true);
    CVSFlexGridEx& r = m_pRechts->Grid();
    const int maier = ElementZeile(m_Schule.maier);
    ASSERT_GE(maier, 2);
    r.ZelleWaehlen(maier, 0);
    CVSFlexGridEx& g = m_pLinks->Grid();
    EXPECT_TRUE(g.GetRowHidden(2));
    EXPECT_TRUE(g.GetRowHidden(3));
    EXPECT_FALSE(g.GetRowHidden(4));
    m_pLinks->Auswahl()->setChecked(false);
    EXPECT_FALSE(m_pLinks->Auswahl()->isChecked());
    EXPECT_EQ(Zeile(0).m_nFilter, 0);
    EXPECT_EQ(Zeile(0).m_nSelektiert, 0);
    EXPECT_FALSE(g.GetRowHidden(2));
}

TEST_F(PerFinAnsichtTest, TeacherFilterCountsHiddenRowsInTheHeading)
{
    std::vector<CElement*> angeboten;
    m_pLinks->SetElementWahl([&](CElementPtrListe& auswahl, const std::vector<CElement*>& angebot) {
        angeboten = angebot;
        auswahl.m_apElemente = {m_Schule.maier};
        return true;
    });
    ASSERT_EQ(m_pLinks->BefehlFrei(CPerFinLDlg::kFilterErster + 2), std::optional<bool>(true));
    ASSERT_TRUE(m_pLinks->BefehlAusfuehren(CPerFinLDlg::kFilterErster + 2));  // teachers
    EXPECT_EQ(angeboten, (std::vector<CElement*>{m_Schule.hugo, m_Schule.maier}));
    CVSFlexGridEx& g = m_pLinks->Grid();
    EXPECT_EQ(g.GetTextMatrix(0, CPerFinTabelle::kSpalteLe), "2");
    EXPECT_TRUE(g.GetRowHidden(2));
    EXPECT_TRUE(g.GetRowHidden(3));
    EXPECT_FALSE(g.GetRowHidden(4));

    // The right view's kind is teachers too; cancel changes nothing.
    m_pLinks->SetElementWahl([](CElementPtrListe&, const std::vector<CElement*>&) { return false; });
    m_pLinks->BefehlAusfuehren(CPerFinLDlg::kFilterRechts);
    EXPECT_TRUE(g.GetRowHidden(2));

    m_pLinks->BefehlAusfuehren(CPerFinLDlg::kFilterLoeschen);
    EXPECT_EQ(g.GetTextMatrix(0, CPerFinTabelle::kSpalteLe), "");
    EXPECT_FALSE(g.GetRowHidden(2));
}

TEST_F(PerFinAnsichtTest, SettingsDialogStoresTheDisplayModeAndForcesIgnoringWithoutStudents)
{
    CFensterPerFin& fenster = ThePerFin(0);
    fenster.m_nKurswahlenIgnorieren = 0;
    CPerFinEinstellungDlg dlg(fenster);
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Einstellungen");
    EXPECT_TRUE(dlg.Modus(0)->isChecked());
    EXPECT_FALSE(dlg.Ignorieren()->isEnabled());  // the school has no students
    EXPECT_TRUE(dlg.Ignorieren()->isChecked());
    dlg.Modus(2)->setChecked(true);
    dlg.Baender()->setChecked(true);
    dlg.accept();
    EXPECT_EQ(fenster.m_nAnzeigeModus, 2);
    EXPECT_EQ(fenster.m_nKurswahlenIgnorieren, 1);
    EXPECT_EQ(fenster.m_nBaender, 1);

    CPerFinEinstellungDlg abbruch(fenster);
    abbruch.Modus(0)->setChecked(true);
    abbruch.reject();
    EXPECT_EQ(fenster.m_nAnzeigeModus, 2);
}

TEST_F(PerFinAnsichtTest, HiddenInfoColumnStaysHiddenInTheNextWindow)
{
    const std::unique_ptr<CHApp> app = AnsichtenApp("perfinspalten");
    m_pLinks->Grid().SetColHidden(CPerFinTabelle::kSpalteRaum, true);
    m_pLinks->Grid().SetColWidth(CPerFinTabelle::kSpalteLe, 900);
    Oeffnen();
    EXPECT_TRUE(m_pLinks->Grid().GetColHidden(CPerFinTabelle::kSpalteRaum));
    EXPECT_EQ(m_pLinks->Grid().GetColWidth(CPerFinTabelle::kSpalteLe), 900);
    EXPECT_TRUE(m_pLinks->Grid().GetColHidden(CPerFinTabelle::kSpalteStudenten));  // no students
    EXPECT_NE(CIniDatei(app->AnsichtDatei()).GetString("PerFin", "ColWidthsL", ""), "");
    m_pRahmen.reset();
}

namespace {

// The texts, checks and commands of a menu as it would be shown.
struct PerFinMenueBild {
    std::vector<std::string> texte;
    std::vector<int> befehle;
    std::vector<bool> haken;
    std::vector<bool> frei;
};

// A view of the document that notes the hints it gets.
class PerFinHintZeuge final : public IHDocAnsicht {
public:
    void OnUpdate(IHDocAnsicht*, std::uint32_t hint, void*) override { hints.push_back(hint); }
    std::vector<std::uint32_t> hints;
};

}  // namespace

TEST_F(PerFinAnsichtTest, ContextMenusChooseColumnsAndRunTheRowCommands)
{
    PerFinMenueBild bild;
    int antwort = 0;
    m_pLinks->SetMenueZeigen([&](QMenu& menue, const QPoint&) {
        bild = {};
        for (const QAction* eintrag : menue.actions()) {
            if (eintrag->isSeparator()) continue;
            bild.texte.push_back(eintrag->text().toStdString());
            bild.befehle.push_back(eintrag->data().toInt());
            bild.haken.push_back(eintrag->isChecked());
            bild.frei.push_back(eintrag->isEnabled());
        }
        return antwort;
    });
    CVSFlexGridEx& g = m_pLinks->Grid();
    // Heading row 1: the column chooser; the room column goes and comes back.
    antwort = 31061;
    m_pLinks->KontextMenue(1, 3, {});
    ASSERT_EQ(bild.befehle.size(), 10U);
    EXPECT_EQ(bild.texte[4], "Raum");
    EXPECT_TRUE(bild.haken[4]);
    EXPECT_FALSE(bild.haken[5]);  // no students: the column starts hidden
    EXPECT_TRUE(g.GetColHidden(CPerFinTabelle::kSpalteRaum));
    m_pLinks->KontextMenue(1, 3, {});
    EXPECT_FALSE(bild.haken[4]);
    EXPECT_FALSE(g.GetColHidden(CPerFinTabelle::kSpalteRaum));

    // A period cell of a data row: the row commands; blocking the marked range.
    Markieren(2, 10, 3, 11);
    antwort = CPerFinLDlg::kSperren;
    m_pLinks->KontextMenue(2, 10, {});
    EXPECT_EQ(bild.texte.front(), "Perioden fixieren");
    EXPECT_EQ(bild.befehle.back(), 31110);  // the filters end it, no students
    EXPECT_TRUE(Zeile(0).m_aEintraege[0].IstGesperrt());
    EXPECT_TRUE(Zeile(1).m_aEintraege[1].IstGesperrt());
    EXPECT_EQ(g.GetTextMatrix(2, 10), "-");

    // An info cell left of the totals: only the filters.
    antwort = 0;
    m_pLinks->KontextMenue(2, 3, {});
    EXPECT_EQ(bild.befehle.front(), CPerFinLDlg::kFilterLoeschen);
    EXPECT_EQ(bild.befehle.size(), 5U);
}

TEST_F(PerFinAnsichtTest, PeriodCellsShowThePeriodsNameWhileTipsAreOn)
{
    CVSFlexGridEx& g = m_pLinks->Grid();
    ASSERT_EQ(g.GetCols(), 16);
    EXPECT_EQ(m_pLinks->TippText(1, 12), "3");
    EXPECT_EQ(m_pLinks->TippText(3, 15), "6");
    EXPECT_EQ(m_pLinks->TippText(0, 12), "");  // heading row 0
    EXPECT_EQ(m_pLinks->TippText(3, 9), "");   // an info column
    EXPECT_EQ(m_pLinks->TippText(3, 16), "");  // beyond the last period
    EXPECT_EQ(m_pRechts->TippText(2, 4), "1");
    EXPECT_EQ(m_pRechts->TippText(2, 3), "");
    TheDaten().m_nToolTips = 0;
    EXPECT_EQ(m_pLinks->TippText(1, 12), "");
    TheDaten().m_nToolTips = 1;
}

TEST_F(PerFinAnsichtTest, NarrowedColumnsHideOrKeepTheirLeastWidth)
{
    CVSFlexGridEx& g = m_pLinks->Grid();
    const auto breite = [&g](int spalte, int twips) {
        g.SetColWidth(spalte, twips);
        emit g.nachGroesse(-1, spalte);
    };
    breite(CPerFinTabelle::kSpalteLe, 10);
    EXPECT_TRUE(g.GetColHidden(CPerFinTabelle::kSpalteLe));
    breite(12, 5);
    EXPECT_FALSE(g.GetColHidden(12));
    EXPECT_EQ(g.GetColWidth(12), CPerFinLDlg::kMindestBreite);
    breite(CPerFinTabelle::kSpalteLe + 1, CPerFinLDlg::kMindestBreite);  // the valid extreme stays
    EXPECT_FALSE(g.GetColHidden(CPerFinTabelle::kSpalteLe + 1));
    // The first period column gives its width to every period column.
    breite(10, 700);
    for (int s = 10; s < g.GetCols(); ++s) EXPECT_EQ(g.GetColWidth(s), 700) << s;
}

TEST_F(PerFinAnsichtTest, CurrentLessonAndElementFollowTheRowsBothWays)
{
    CDaten& daten = TheDaten();
    CHDoc doc;
    PerFinHintZeuge zeuge;
    doc.AddView(&zeuge);
    std::vector<std::uint32_t> layout;
    m_pLinks->SetDokument(&doc);
    m_pRechts->SetDokument(&doc);
    m_pLinks->SetLayoutHinweis([&layout](std::uint32_t hint) { layout.push_back(hint); });

    // From the document to the tables.
    CUnt* dritte = Zeile(2).m_pUnt;
    ASSERT_NE(dritte, nullptr);
    daten.m_pAktUnt = dritte;
    doc.UpdateAllViews(nullptr, CPerFinPane::kHintLektion);
    EXPECT_EQ(m_pLinks->Grid().GetRow(), 4);
    EXPECT_EQ(layout, std::vector<std::uint32_t>{CPerFinPane::kHintLektion});
    daten.SetAktElement(m_Schule.maier);
    doc.UpdateAllViews(nullptr, CPerFinPane::kHintElement);
    EXPECT_EQ(m_pRechts->Grid().GetRow(), ElementZeile(m_Schule.maier));

    // Outside the active planning window the rows lead nowhere.
    zeuge.hints.clear();
    m_pLinks->Grid().ZelleWaehlen(2, CPerFinTabelle::kSpalteGesamt);
    EXPECT_EQ(daten.m_pAktUnt, dritte);
    EXPECT_TRUE(zeuge.hints.empty());

    // In the active window the current row makes its lesson and element
    // current and tells the other views.
    QMdiArea bereich;
    QMdiSubWindow* rahmen = bereich.addSubWindow(m_pRahmen.release());
    bereich.show();
    bereich.setActiveSubWindow(rahmen);
    QApplication::processEvents();
    ASSERT_EQ(bereich.activeSubWindow(), rahmen);
    zeuge.hints.clear();
    m_pLinks->Grid().ZelleWaehlen(3, CPerFinTabelle::kSpalteGesamt);
    EXPECT_EQ(daten.m_pAktUnt, Zeile(1).m_pUnt);
    m_pRechts->Grid().ZelleWaehlen(ElementZeile(m_Schule.hugo), 0);
    EXPECT_EQ(daten.GetAktElement('L'), m_Schule.hugo);
    EXPECT_EQ(zeuge.hints, (std::vector<std::uint32_t>{CPerFinPane::kHintLektion, CPerFinPane::kHintElement}));
    m_pLinks->Aktiviert();
    EXPECT_EQ(daten.m_nHilfeKontext, 0x20436);
    m_pRechts->Aktiviert();
    EXPECT_EQ(daten.m_nHilfeKontext, 0x20437);

    m_pLinks->SetDokument(nullptr);
    m_pRechts->SetDokument(nullptr);
    doc.RemoveView(&zeuge);
    bereich.removeSubWindow(rahmen);
    m_pRahmen.reset(rahmen);
}

TEST_F(PerFinAnsichtTest, BothTablesPrintUnderTheWindowsName)
{
    std::vector<std::string> gedruckt;
    const auto drucken = [&gedruckt](CVSFlexGridEx&, const std::string& dokument) { gedruckt.push_back(dokument); };
    m_pLinks->SetGridDrucken(drucken);
    m_pRechts->SetGridDrucken(drucken);
    EXPECT_EQ(m_pLinks->BefehlFrei(CPerFinPane::kDrucken), std::optional<bool>(true));
    EXPECT_TRUE(m_pLinks->BefehlAusfuehren(CPerFinPane::kDrucken));
    EXPECT_TRUE(m_pRechts->BefehlAusfuehren(CPerFinPane::kDrucken));
    EXPECT_EQ(gedruckt, (std::vector<std::string>{"Jahres - Perioden - Planung", "Jahres - Perioden - Planung"}));
    // The print goes to the element table while it holds the focus.
    EXPECT_EQ(PerFinDruckPane(*m_pRahmen), static_cast<IBefehlsZiel*>(m_pLinks));
}
