// The mask's grid view on screen: typing into a cell stores the value into
// the element; the element column takes a name only on the new-entry row.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "model/aenderungsliste.h"
#include "model/element.h"
#include "model/elliste.h"
#include "substitution/tavero.h"
#include "support/fixture.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "base/schrift.h"
#include "base/ui/kleinedialoge.h"
#include "views/ui/grid.h"
#include "views/maskdruckwahl.h"
#include "report/bericht.h"
#include "report/berichtgeraet.h"
#include "support/druckbild.h"
#include "support/testflaeche.h"
#include "base/bild.h"
#include "base/seitenlayout.h"
#include "support/listenzeilen.h"
#include "support/ui/gittersicht.h"
#include "views/ui/serienaenderungdlg.h"
#include "substitution/substitutionbefehle.h"

namespace {

void GridTaste(QWidget* ziel, int taste, const QString& text = {})
{
    QKeyEvent runter(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &runter);
}

class GridViewTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        TheAnsichtenVerw().DeleteAll();
        TheAenderungsListe().Clear();
        testenv::Meldungen().Clear();
        TheDaten().ClearAktElemente();
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('K', masktyp::kSd));
        maske = def.CreateMaske();
        ASSERT_NE(maske, nullptr);
        sicht = std::make_unique<CGrid>(*maske);
        sicht->resize(800, 400);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sicht.reset();
        TheAnsichtenVerw().DeleteAll();
        TheAenderungsListe().Clear();
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    // Types the text into the cell (row, field id) and presses Enter.
    void Tippe(int zeile, int feldId, const char* text)
    {
        CVSFlexGrid& gitter = sicht->Gitter();
        const int spalte = gitter.GetColIndex(std::to_string(feldId));
        gitter.ZelleWaehlen(zeile, spalte);
        QApplication::processEvents();
        gitter.EditCell();
        auto* editor = qobject_cast<QLineEdit*>(gitter.Editor());
        ASSERT_NE(editor, nullptr);
        editor->clear();
        editor->setText(QString::fromUtf8(text));
        GridTaste(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    CHDoc doc;
    CMaske* maske = nullptr;
    std::unique_ptr<CGrid> sicht;
};

TEST_F(GridViewTest, TypingIntoACellStoresTheValue)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    ASSERT_EQ(gitter.GetRows(), 5);
    Tippe(2, 12009, "Musikklasse");
    EXPECT_EQ(m_Schule.k1b->m_strText, "Musikklasse");
    EXPECT_EQ(gitter.GetTextMatrix(2, gitter.GetColIndex("12009")), "Musikklasse");
    EXPECT_EQ(TheAenderungsListe().GetEintraege().size(), 1U);
    EXPECT_TRUE(doc.IsModified());
    // The element column opens no editor on a class's row.
    gitter.ZelleWaehlen(1, gitter.GetColIndex("12001"));
    gitter.EditCell();
    EXPECT_EQ(gitter.Editor(), nullptr);
    // A name typed into the new-entry row makes a class.
    Tippe(4, 12001, "3c");
    ASSERT_NE(TheDaten().FindElement("3c", "K", 0), nullptr);
    EXPECT_EQ(gitter.GetRows(), 6);
}

TEST_F(GridViewTest, DraggingTheCurrentCellHandsItToTheViewsManager)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    const int spalte = gitter.GetColIndex("12009");
    gitter.SetTextMatrix(1, spalte, "Text");
    gitter.ZelleWaehlen(1, spalte);
    QApplication::processEvents();
    int gezogen = 0;
    sicht->m_fnZiehen = [&gezogen] { ++gezogen; };
    TheAnsichtenVerw().m_nDragFeld = 0;
    // A press on another cell selects and drags nothing.
    gitter.SetMausZelle(2, spalte);
    sicht->OnZellZugDruck(1, 0, 10, 10);
    sicht->OnZellZugBewegung(1, 0, 40, 40);
    EXPECT_EQ(gezogen, 0);
    // On the current cell: no drag before the pointer moved more than 15 pixels.
    gitter.SetMausZelle(1, spalte);
    sicht->OnZellZugDruck(1, 0, 10, 10);
    sicht->OnZellZugBewegung(1, 0, 15, 20);
    EXPECT_EQ(gezogen, 0);
    sicht->OnZellZugBewegung(1, 0, 20, 20);
    EXPECT_EQ(gezogen, 1);
    EXPECT_EQ(TheAnsichtenVerw().m_nDragFeld, 12009);
    EXPECT_EQ(TheAnsichtenVerw().m_strDragText, "Text");
    EXPECT_FALSE(maske->GetSpalten()->m_bBeschaeftigt);
}

TEST_F(GridViewTest, AViewOutlivingItsMaskTouchesNothing)
{
    // A closed document's masks go before its frames.
    TheAnsichtenVerw().DeleteAll();
    EXPECT_EQ(sicht->GetMaske(), nullptr);
    sicht->RefillRows(0);
    sicht->OnCellEdited(1, 1);
    EXPECT_EQ(sicht->GetSpaltenFeld(0), nullptr);
    sicht.reset();
}

TEST_F(GridViewTest, TheSeriesChangeDialogChangesTheColumnInEveryRow)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    m_Schule.k2a->m_strText = "alt";
    sicht->RefillRows(0);
    gitter.ZelleWaehlen(1, gitter.GetColIndex("12009"));
    QApplication::processEvents();
    std::string angeboten;
    sicht->m_fnDialog = [&angeboten](QDialog& dialog) {
        auto& serie = static_cast<CSerienAenderungDlg&>(dialog);
        serie.show();
        angeboten = serie.Alt()->text().toStdString();
        serie.Alt()->setText("*");
        serie.Neu()->setText("Serie");
        serie.Ok()->click();
        return dialog.result();
    };
    sicht->OnSerienAenderung();
    EXPECT_EQ(angeboten, "");
    for (const CElement* kla : {static_cast<CElement*>(m_Schule.k1a), static_cast<CElement*>(m_Schule.k2a)}) {
        EXPECT_EQ(kla->m_strText, "Serie");
    }
    EXPECT_EQ(gitter.GetTextMatrix(3, gitter.GetColIndex("12009")), "Serie");
    // The row the change ran from carries the marker.
    EXPECT_EQ(gitter.GetTextMatrix(gitter.GetRow(), 0), "\u25B6");
    // The short name is never changed in series: the switchable message
    // 61360, no dialog.
    CNachfrageFake nachfrage;
    gitter.ZelleWaehlen(1, gitter.GetColIndex("12001"));
    bool gefragt = false;
    sicht->m_fnDialog = [&gefragt](QDialog&) {
        gefragt = true;
        return 0;
    };
    sicht->OnSerienAenderung();
    EXPECT_FALSE(gefragt);
    ASSERT_EQ(nachfrage.fragen.size(), 1U);
    EXPECT_NE(nachfrage.fragen[0].text.find("Kurzname"), std::string::npos);
    EXPECT_TRUE(nachfrage.fragen[0].dauerhaft);
}

TEST_F(GridViewTest, TheTimeRequestButtonsOfTheSeriesChangeCopyOrDeleteLeavingTheField)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    for (CKla* kla : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) {
        kla->m_strText = "bleibt";
        kla->m_Zeitwunsch.Allocate();
    }
    m_Schule.k1a->m_Zeitwunsch.Set(3, 2);
    m_Schule.k2a->m_Zeitwunsch.Set(5, 6);
    sicht->RefillRows(0);
    gitter.ZelleWaehlen(maske->FindZeile(m_Schule.k1a), gitter.GetColIndex("12009"));
    QApplication::processEvents();
    // "Ändern" of the time requests: the current class's requests go to every row.
    const auto knopf = [this](bool loeschen) {
        sicht->m_fnDialog = [loeschen](QDialog& dialog) {
            auto& serie = static_cast<CSerienAenderungDlg&>(dialog);
            serie.show();
            serie.Neu()->setText("anders");
            (loeschen ? serie.ZwLoeschen() : serie.ZwUebernehmen())->click();
            return dialog.result();
        };
        sicht->OnSerienAenderung();
    };
    knopf(false);
    for (const CKla* kla : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) {
        EXPECT_EQ(kla->m_Zeitwunsch.Get(3), 2) << kla->m_strName;
        EXPECT_EQ(kla->m_Zeitwunsch.Get(5), 0) << kla->m_strName;
        EXPECT_EQ(kla->m_strText, "bleibt");
    }
    // "Löschen": every row's requests go, the current one's too.
    knopf(true);
    for (const CKla* kla : {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}) {
        EXPECT_EQ(kla->m_Zeitwunsch.Get(3), 0) << kla->m_strName;
        EXPECT_EQ(kla->m_strText, "bleibt");
    }
    // Cancel changes nothing but still marks the row.
    m_Schule.k1b->m_Zeitwunsch.Set(4, 1);
    sicht->m_fnDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    sicht->OnSerienAenderung();
    EXPECT_EQ(m_Schule.k1b->m_Zeitwunsch.Get(4), 1);
    EXPECT_EQ(gitter.GetTextMatrix(gitter.GetRow(), 0), "\u25B6");
}

TEST_F(GridViewTest, RenamingThroughTheShortNameDialogRewritesTheRow)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    gitter.ZelleWaehlen(1, gitter.GetColIndex("12001"));
    QApplication::processEvents();
    sicht->m_fnDialog = [](QDialog& dialog) {
        auto& namen = static_cast<CKurznameDlg&>(dialog);
        namen.show();
        namen.Kurz()->setText("1x");
        namen.Lang()->setText("Klasse 1x");
        namen.Ok()->click();
        return dialog.result();
    };
    sicht->OnUmbenennen();
    EXPECT_EQ(m_Schule.k1a->m_strName, "1x");
    EXPECT_EQ(m_Schule.k1a->m_strLangname, "Klasse 1x");
    EXPECT_EQ(gitter.GetTextMatrix(1, gitter.GetColIndex("12001")), "1x");
}

TEST_F(GridViewTest, TheContextMenuSendsTheChosenMaskCommand)
{
    CMask0* def = maske->GetMask0();
    def->SetOptionBits(2, CMask0::kMenueEintrag, true);
    TheAnsichtenVerw().SetAktMaske(def);
    int gesendet = 0;
    sicht->m_fnBefehl = [&gesendet](int id) { gesendet = id; };
    QStringList texte;
    sicht->m_fnMenue = [&texte](QMenu& menue, const QPoint&) {
        int gewaehlt = 0;
        for (QAction* aktion : menue.actions()) {
            if (aktion->isSeparator()) continue;
            texte << aktion->text();
            if (aktion->data().toInt() >= 91) gewaehlt = aktion->data().toInt();
        }
        return gewaehlt;
    };
    sicht->Gitter().ZelleWaehlen(2, 1);
    sicht->OnContextMenu(QPoint(10, 10));
    EXPECT_EQ(gesendet, 91);
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Unterrichts-Ansichten")));
}

TEST_F(GridViewTest, InTheSubstitutionModeTheMenuIsTheSubstitutionPlanningsOne)
{
    TheTavero().m_bVtrModus = true;
    int gesendet = 0;
    sicht->m_fnBefehl = [&gesendet](int id) { gesendet = id; };
    struct Fall {
        bool light;
        QStringList texte;
        int trenner;
    };
    const Fall faelle[] = {
        {false,
         {"Kalender", "Vertretungen", "Absenzen", "Vertretungsplanungs-Dialog", "Veranstaltungen", "Pausenaufsichten",
          "Vertretungsansichten", "Einstellungen"},
         1},
        {true, {"Kalender", "Vertretungen", "Absenzen", QString::fromUtf8("Absenzgründe")}, 0},
    };
    for (const Fall& fall : faelle) {
        CProgModus::SetLightModus(fall.light);
        QStringList texte;
        int trenner = 0;
        sicht->m_fnMenue = [&](QMenu& menue, const QPoint&) {
            for (QAction* aktion : menue.actions()) {
                if (aktion->isSeparator()) {
                    ++trenner;
                    continue;
                }
                texte << aktion->text();
            }
            return befehl::kAbsenzen;
        };
        sicht->Gitter().ZelleWaehlen(2, 1);
        sicht->OnContextMenu(QPoint(10, 10));
        EXPECT_EQ(texte, fall.texte) << fall.light;
        EXPECT_EQ(trenner, fall.trenner) << fall.light;
        EXPECT_EQ(gesendet, befehl::kAbsenzen);
    }
    CProgModus::SetLightModus(false);
    TheTavero().m_bVtrModus = false;
}

TEST_F(GridViewTest, TheDocumentsHintsRefillTheRows)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    const int rows = gitter.GetRows();
    fixture::NeuesElement('K', "3a");
    // A hint the masks do not listen to leaves the rows.
    doc.UpdateAllViews(nullptr, 0x1000);
    EXPECT_EQ(gitter.GetRows(), rows);
    // Elements renamed or added (0x20): every mask refills.
    doc.UpdateAllViews(nullptr, 0x20);
    EXPECT_EQ(gitter.GetRows(), rows + 1);
    // Value columns (0x80) only matter to teacher masks showing them.
    EXPECT_FALSE(maske->HasWertSpalten());
}

TEST_F(GridViewTest, EveryMasterDataMaskShowsItsHeadingAndEveryElement)
{
    struct Fall {
        char art;
        const char* erster;
    };
    for (const Fall fall : {Fall{'K', "1a"}, Fall{'L', "Hugo"}, Fall{'R', "R101"}, Fall{'F', "DE"}}) {
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0(fall.art, masktyp::kSd));
        CMaske* eigene = def.CreateMaske();
        ASSERT_NE(eigene, nullptr);
        CGrid liste(*eigene);
        liste.resize(800, 400);
        liste.show();
        CVSFlexGrid& gitter = liste.Gitter();
        EXPECT_EQ(gittersicht::Fehler(gitter), "") << fall.art;
        EXPECT_EQ(gitter.GetTextMatrix(1, gitter.GetColIndex("12001")), fall.erster) << fall.art;
        liste.resize(500, 300);
        EXPECT_EQ(gittersicht::Fehler(gitter), "") << fall.art << " made smaller";
    }
}

TEST_F(GridViewTest, HeadingTipsDescribeTheColumnsField)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    const std::string tipp = sicht->KopfTipp(gitter.GetColIndex("12009"));
    EXPECT_FALSE(tipp.empty());
    EXPECT_NE(tipp, sicht->KopfTipp(gitter.GetColIndex("12001")));
    EXPECT_TRUE(sicht->KopfTipp(gitter.GetCols() + 3).empty());
}

TEST_F(GridViewTest, TheChosenFontGoesToTheDefinitionAndTheGrid)
{
    sicht->m_fnSchriftWahl = [](CSchrift& schrift) {
        schrift.m_sFaceName = "Courier New";
        schrift.m_nGroesse = 120;
        return true;
    };
    sicht->OnEinstellungen();
    EXPECT_EQ(maske->GetMask0()->m_GridSchrift.m_sFaceName, "Courier New");
    EXPECT_EQ(sicht->Gitter().GetFontName(), "Courier New");
    EXPECT_FLOAT_EQ(sicht->Gitter().GetFontSize(), 12.0F);
    // Cancelled: nothing changes.
    sicht->m_fnSchriftWahl = [](CSchrift&) { return false; };
    sicht->OnEinstellungen();
    EXPECT_EQ(sicht->Gitter().GetFontName(), "Courier New");
}

}  // namespace

namespace {

TEST_F(GridViewTest, TheFilterCommandKeepsTheRowsOfTheCurrentCellsValue)
{
    m_Schule.k1a->m_strText = "Musik";
    m_Schule.k2a->m_strText = "Musik";
    maske->m_bNeuAufbau = true;
    sicht->RefillRows(0);
    CVSFlexGrid& gitter = sicht->Gitter();
    const int spalte = gitter.GetColIndex("12009");
    gitter.ZelleWaehlen(1, spalte);
    QApplication::processEvents();
    sicht->OnFilter();
    EXPECT_EQ(gitter.GetRows(), 4);  // heading, 1a, 2a, new-entry row
    EXPECT_EQ(gitter.GetTextMatrix(2, gitter.GetColIndex("12001")), "2a");
    gitter.ZelleWaehlen(1, spalte);
    sicht->OnFilter();
    EXPECT_EQ(gitter.GetRows(), 5);
}

TEST_F(GridViewTest, PrintBuildsTheChosenRowsAndEveryFurtherJobBuildsThemAgain)
{
    int dialoge = 0;
    bool ok = true;
    SetMaskDruckDialog([&](CMaskDruckAnfrage& anfrage) {
        ++dialoge;
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = {m_Schule.k1b};
        anfrage.nListArt = 1;
        return ok;
    });
    std::vector<std::vector<std::string>> jobs;
    int vorschauen = 0;
    sicht->m_fnBerichtAusgabe = [&](CBericht& bericht, bool vorschau) {
        vorschauen += vorschau ? 1 : 0;
        EXPECT_EQ(maske->m_bDruckLaeuft, 1);
        // Two jobs on the report: the first takes the dialog's list, the
        // second (the print from the preview) builds it again.
        for (int job = 0; job < 2; ++job) {
            bericht.Erstellen();
            std::vector<std::string> zeilen;
            for (const std::string& zeile : ListenZeilen(bericht, 1))
                if (!zeile.empty()) zeilen.push_back(zeile);
            jobs.push_back(zeilen);
            bericht.Reset();
        }
    };
    EXPECT_TRUE(sicht->FilePrint());
    EXPECT_TRUE(sicht->FilePrintPreview());
    EXPECT_EQ(dialoge, 2);
    EXPECT_EQ(vorschauen, 1);
    ASSERT_EQ(jobs.size(), 4U);
    for (const auto& zeilen : jobs) EXPECT_EQ(zeilen, std::vector<std::string>{m_Schule.k1b->m_strName});
    EXPECT_EQ(maske->m_bDruckLaeuft, 0);

    // A cancelled pre-dialog prints nothing.
    ok = false;
    jobs.clear();
    EXPECT_FALSE(sicht->FilePrint());
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(maske->m_bDruckLaeuft, 0);
    SetMaskDruckDialog({});
}

// The background picture chosen in the print dialog (the print details'
// "Hintergrund") goes on every printed page at its place, in every job on
// the report; a view without a picture prints none.
TEST_F(GridViewTest, PrintDrawsTheBackgroundPictureChosenForTheView)
{
    CMask0& def = *maske->GetMask0();
    std::unique_ptr<CBild> gewaehlt = testenv::DruckBild("grid_druckbild");
    SetMaskDruckDialog([&](CMaskDruckAnfrage& anfrage) {
        TheAnsichtenVerw().m_ElementAuswahl.m_apElemente = {m_Schule.k1b};
        anfrage.nListArt = 1;
        if (gewaehlt) def.m_pBild = std::move(gewaehlt);
        return true;
    });
    std::vector<std::vector<CRect>> bilder;
    sicht->m_fnBerichtAusgabe = [&](CBericht& bericht, bool) {
        for (int job = 0; job < 2; ++job) {
            CTestFlaeche flaeche;
            const CGeraetMasse masse{254, 254, 1000, 1000, -1};
            CBerichtGeraet geraet(flaeche, masse);
            bericht.Erstellen();
            geraet.Vorbereiten(bericht);
            geraet.Beginnen(bericht);
            for (int seite = 1; seite <= geraet.SeitenZahl(bericht); ++seite) geraet.Seite(bericht, seite);
            geraet.Beenden(bericht);
            bilder.push_back(flaeche.bilder);
        }
    };
    EXPECT_TRUE(sicht->FilePrint());
    ASSERT_NE(def.m_pBild, nullptr);
    const CRect ziel = def.m_pBild->DruckZiel();
    ASSERT_EQ(bilder.size(), 2U);
    for (const std::vector<CRect>& seiten : bilder) {
        EXPECT_FALSE(seiten.empty());
        for (const CRect& bild : seiten) EXPECT_EQ(bild, ziel);
    }

    def.m_pBild.reset();
    bilder.clear();
    EXPECT_TRUE(sicht->FilePrint());
    EXPECT_EQ(bilder, (std::vector<std::vector<CRect>>{{}, {}}));
    SetMaskDruckDialog({});
}

}  // namespace
