// The lesson comparison on screen: command 32088 of a lesson mask's grid
// view asks for the period and the marking in the comparison dialog, the
// rows come in pairs with the differences coloured, the dialog keeps its
// choices, and the second 32088 ends the comparison.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "base/happ.h"
#include "base/ui/zeichenfenster.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/gridwert.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "grid/ui/untvgldlg.h"
#include "grid/ui/vsflexgrid.h"
#include "support/fixture.h"
#include "support/listenzeilen.h"
#include "support/testenv.h"
#include "support/untmaskenzustand.h"
#include "support/vglperiodenschule.h"
#include "views/maskdruckwahl.h"
#include "views/maskeunt.h"
#include "views/untvglbericht.h"
#include "views/ui/grid.h"

namespace {

std::string ZellText(const CListeZeile& zeile, int zelle)
{
    const CListeZellText* text = zeile.Text(zelle);
    return text != nullptr ? text->strText : std::string();
}

class UntVergleichSichtTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        UntMaskenZustandLeeren();
        CPlattformAngaben plattform;
        plattform.konfigOrdner = testenv::FreshDir("untvergleich");
        plattform.tempOrdner = plattform.konfigOrdner;
        app = std::make_unique<CHApp>(plattform);
        app->SetupSettingsStores(std::nullopt);
        perioden = std::make_unique<CVglPeriodenSchule>(m_Schule);
        maske = UntMaskeAnlegen(*m_Schule.k1a, false);
        ASSERT_NE(maske, nullptr);
        sicht = std::make_unique<CGrid>(*maske);
        sicht->resize(900, 400);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sicht.reset();
        UntMaskenZustandLeeren();
        perioden.reset();
        app.reset();
        SchulTest::TearDown();
    }

    std::unique_ptr<CHApp> app;
    CHDoc doc;
    std::unique_ptr<CVglPeriodenSchule> perioden;
    CMaskeUnt* maske = nullptr;
    std::unique_ptr<CGrid> sicht;
};

TEST_F(UntVergleichSichtTest, TheDialogStartsTheComparisonAndTheSecondCommandEndsIt)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    ASSERT_EQ(gitter.GetRows(), 5);  // heading, lessons 1, 2, 5, the empty row
    // The periods read as in the toolbar's period box.
    CPeriode& zweite = *ThePeriodenVerw().GetPeriode(1);
    zweite.m_strLangName = "Zweites Halbjahr";
    zweite.m_Von = testenv::Datum(20250203);
    zweite.m_Bis = testenv::Datum(20250731);
    int angeboten = -1;
    sicht->m_fnDialog = [&angeboten](QDialog& dialog) {
        auto& vgl = static_cast<CUntVglDlg&>(dialog);
        vgl.show();
        angeboten = vgl.Perioden()->count();
        EXPECT_EQ(vgl.Perioden()->currentText().toStdString(), "Zweites Halbjahr (3.2.-31.7.)");
        EXPECT_EQ(vgl.m_nFarbeA, CUntVglDlg::kFarbeAVorgabe);
        vgl.m_Farbwahl = [](std::uint32_t) { return std::optional<std::uint32_t>(0x00FF00); };
        vgl.KnopfA()->click();
        vgl.Fett()->setChecked(true);
        vgl.NurZeilen()->setChecked(true);
        vgl.Ok()->click();
        return dialog.result();
    };
    sicht->OnUnterrichtsVergleich();
    EXPECT_EQ(angeboten, 1);  // every period but the current one
    ASSERT_TRUE(maske->IsVergleich());
    EXPECT_EQ(maske->m_nVglPeriode, 1);
    EXPECT_EQ(gitter.GetEditable(), 0);
    // Lesson 1 and its copy differ in the room: the copy's cell is marked
    // in the other period's colour, the lesson's in the chosen one.
    const int raum = gitter.GetColIndex("12890");
    int zeile = -1;
    for (int z = 1; z < gitter.GetRows() && zeile < 0; ++z) {
        if (gitter.GetRowData(z).AlsZeiger() == perioden->u1) zeile = z;
    }
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(gitter.GetTextMatrix(zeile + 1, raum), "R102");
    EXPECT_EQ(gitter.GetCell(grid::Zelle::Vordergrund, zeile, raum, zeile, raum).AlsInt(), 0x00FF00);
    EXPECT_EQ(gitter.GetCell(grid::Zelle::Vordergrund, zeile + 1, raum, zeile + 1, raum).AlsInt(),
              static_cast<int>(CUntVglDlg::kFarbeBVorgabe));
    EXPECT_TRUE(gitter.GetCell(grid::Zelle::Fett, zeile, raum, zeile, raum).AlsBool());
    // Lesson 2 equals its copy: with only differing rows both are hidden.
    int gleich = -1;
    for (int z = 1; z < gitter.GetRows() && gleich < 0; ++z) {
        if (gitter.GetRowData(z).AlsZeiger() == perioden->u2) gleich = z;
    }
    ASSERT_GT(gleich, 0);
    EXPECT_TRUE(gitter.GetRowHidden(gleich));
    EXPECT_TRUE(gitter.GetRowHidden(gleich + 1));

    // The dialog keeps the confirmed choices.
    EXPECT_EQ(app->GetSettingString("LessonComparison", "PeriodeA", "", 1), std::to_string(0x00FF00));
    EXPECT_EQ(app->GetSettingString("LessonComparison", "Bold", "", 1), "1");
    EXPECT_EQ(app->GetSettingString("LessonComparison", "onlydifflessons", "", 1), "1");
    {
        CUntVglDlg wieder(true);
        EXPECT_EQ(wieder.m_nFarbeA, 0x00FF00U);
        EXPECT_TRUE(wieder.Fett()->isChecked());
        EXPECT_FALSE(wieder.NurFelder()->isChecked());
        // Cancel keeps the background choice, not the check boxes.
        wieder.Hintergrund()->setChecked(true);
        wieder.NurFelder()->setChecked(true);
        wieder.reject();
    }
    EXPECT_EQ(app->GetSettingString("LessonComparison", "Background", "", 1), "1");
    EXPECT_EQ(app->GetSettingString("LessonComparison", "onlydiff", "", 1), "0");

    sicht->OnUnterrichtsVergleich();
    EXPECT_FALSE(maske->IsVergleich());
    EXPECT_EQ(gitter.GetRows(), 5);
    EXPECT_EQ(gitter.GetEditable(), 2);
    EXPECT_FALSE(gitter.GetRowHidden(gleich));
}

TEST_F(UntVergleichSichtTest, TheComparisonPrintsTheGridInBlocksUnderItsTitle)
{
    CVSFlexGrid& gitter = sicht->Gitter();
    sicht->m_fnDialog = [](QDialog& dialog) {
        auto& vgl = static_cast<CUntVglDlg&>(dialog);
        vgl.Fett()->setChecked(true);
        vgl.Ok()->click();
        return dialog.result();
    };
    sicht->OnUnterrichtsVergleich();
    ASSERT_TRUE(maske->IsVergleich());
    app->WriteSettingInt("LessonComparisonPrint", "SpaltenBreite", 7, 1);
    app->WriteSettingInt("LessonComparisonPrint", "SpaltenAnzahl", 3, 1);
    int angeboten = -1;
    int breite = -1;
    SetMaskDruckDialog([&](CMaskDruckAnfrage& anfrage) {
        // Only the column width is offered; the count is always "as many
        // as fit", whatever was stored.
        if (anfrage.pGridWerte == nullptr) return false;
        angeboten = anfrage.pGridWerte->nAnzahlSpalten;
        breite = anfrage.pGridWerte->nSpaltenBreite;
        return true;
    });
    std::string titel;
    std::vector<std::vector<std::string>> jobs;
    sicht->m_fnBerichtAusgabe = [&](CBericht& bericht, bool) {
        if (const auto* vgl = dynamic_cast<const CUntVglBericht*>(maske->GetDruckListe())) titel = vgl->Titel();
        // A second job (the print from the preview) builds it again.
        for (int job = 0; job < 2; ++job) {
            bericht.Erstellen();
            jobs.push_back(ListenZeilen(bericht, 3));
            bericht.Reset();
        }
    };
    EXPECT_TRUE(sicht->FilePrint());
    ASSERT_EQ(jobs.size(), 2U);
    EXPECT_EQ(jobs[0], jobs[1]);
    const std::vector<std::string>& zeilen = jobs[0];
    SetMaskDruckDialog({});
    EXPECT_EQ(angeboten, 9999);
    EXPECT_EQ(breite, 7);
    EXPECT_EQ(app->GetSettingInt("LessonComparisonPrint", "SpaltenAnzahl", 0, 1), 9999);
    EXPECT_EQ(app->GetSettingInt("LessonComparisonPrint", "SpaltenBreite", 0, 1), 7);
    const std::string klasse = m_Schule.k1a->m_strLangname.empty() ? m_Schule.k1a->m_strName : m_Schule.k1a->m_strLangname;
    EXPECT_EQ(titel, klasse + " / Unterrichtsvergleich: P1 - P2");
    // One line per visible grid row under the heading, each with the two
    // leading columns first.
    std::vector<std::string> erwartet;
    for (int r = 1; r < gitter.GetRows(); ++r) {
        if (gitter.GetRowHidden(r)) continue;
        int c = 2;
        while (gitter.GetColHidden(c)) ++c;
        erwartet.push_back(gitter.GetTextMatrix(r, 0) + "|" + gitter.GetTextMatrix(r, 1) + "|" + gitter.GetTextMatrix(r, c));
    }
    EXPECT_EQ(zeilen, erwartet);

    // Three data columns a block: the later blocks start a page and carry
    // data columns only; the differing room cell is bold.
    maske->m_nVglDruckAnzahl = 3;
    maske->UntVglDruck();
    const CListe* liste = maske->GetDruckListe();
    ASSERT_NE(liste, nullptr);
    std::vector<int> daten;
    for (int c = 2; c < gitter.GetCols(); ++c)
        if (!gitter.GetColHidden(c)) daten.push_back(c);
    const std::size_t n = erwartet.size();
    const std::size_t bloecke = (daten.size() + 2) / 3;
    ASSERT_GT(bloecke, 1U);
    ASSERT_EQ(liste->m_zeilen.size(), n * bloecke);
    const int raum = gitter.GetColIndex("12890");
    const auto raumPos = static_cast<std::size_t>(std::find(daten.begin(), daten.end(), raum) - daten.begin());
    ASSERT_LT(raumPos, daten.size());
    int zeileU1 = 0;
    for (int r = 1; r < gitter.GetRows(); ++r)
        if (!gitter.GetRowHidden(r)) {
            if (gitter.GetRowData(r).AlsZeiger() == perioden->u1) break;
            ++zeileU1;
        }
    for (std::size_t b = 0; b < bloecke; ++b) {
        SCOPED_TRACE(b);
        const CListeZeile& erste = *liste->m_zeilen[b * n];
        EXPECT_EQ((erste.nFlags & liste::kZeileUmbruchVor) != 0, b > 0);
        EXPECT_EQ(ZellText(erste, b == 0 ? 2 : 0), gitter.GetTextMatrix(1, daten[b * 3]));
    }
    const CListeZeile& u1 = *liste->m_zeilen[(raumPos / 3) * n + static_cast<std::size_t>(zeileU1)];
    const CListeZellText* raumText = u1.Text((raumPos / 3 == 0 ? 2 : 0) + static_cast<int>(raumPos % 3));
    ASSERT_NE(raumText, nullptr);
    EXPECT_EQ(raumText->strText, "R101");
    EXPECT_NE(raumText->nFlags & liste::kTextFett, 0);

    // With the fixed columns on every page the later blocks lead with them.
    maske->m_nVglDruckFixe = 1;
    maske->UntVglDruck();
    liste = maske->GetDruckListe();
    ASSERT_EQ(liste->m_zeilen.size(), n * bloecke);
    EXPECT_EQ(ZellText(*liste->m_zeilen[n], 0), gitter.GetTextMatrix(1, 0));
    EXPECT_EQ(ZellText(*liste->m_zeilen[n], 2), gitter.GetTextMatrix(1, daten[3]));

    // Colours only with "usecolorsonprint": the differing cell in this
    // period's colour; lesson 2 equals its copy and prints uncoloured.
    int zeileU2 = 0;
    for (int r = 1; r < gitter.GetRows(); ++r)
        if (!gitter.GetRowHidden(r)) {
            if (gitter.GetRowData(r).AlsZeiger() == perioden->u2) break;
            ++zeileU2;
        }
    const auto farbe = [&](int zeile, int zelle) {
        maske->UntVglDruck();
        const CListeZellText* t = maske->GetDruckListe()->m_zeilen[static_cast<std::size_t>(zeile)]->Text(zelle);
        return t != nullptr && (t->nFlags2 & liste::kText2Farbe) != 0 ? static_cast<int>(t->nTextFarbe) : -1;
    };
    maske->m_nVglDruckAnzahl = 9999;
    const int raumZelle = 2 + static_cast<int>(raumPos);
    EXPECT_EQ(farbe(zeileU1, raumZelle), -1);
    app->WriteSettingString("LessonComparison", "usecolorsonprint", "1", 1);
    EXPECT_EQ(farbe(zeileU1, raumZelle), static_cast<int>(CUntVglDlg::kFarbeAVorgabe));
    EXPECT_EQ(farbe(zeileU2, raumZelle), -1);
    EXPECT_EQ(farbe(zeileU2, 0), -1);

    // A check-box column prints "X" for a checked cell and nothing else.
    int gridU1 = 0;
    for (int r = 1; r < gitter.GetRows() && gridU1 == 0; ++r)
        if (gitter.GetRowData(r).AlsZeiger() == perioden->u1) gridU1 = r;
    ASSERT_FALSE(gitter.GetRowHidden(gridU1 + 1));
    const int haken = daten.back();
    gitter.SetColDataType(haken, 11);
    gitter.SetCell(grid::Zelle::Haken, gridU1, haken, gridU1, haken, CGridWert(1));
    gitter.SetCell(grid::Zelle::Haken, gridU1 + 1, haken, gridU1 + 1, haken, CGridWert(0));
    maske->UntVglDruck();
    const int hakenZelle = 2 + static_cast<int>(daten.size()) - 1;
    EXPECT_EQ(ZellText(*maske->GetDruckListe()->m_zeilen[static_cast<std::size_t>(zeileU1)], hakenZelle), "X");
    EXPECT_EQ(ZellText(*maske->GetDruckListe()->m_zeilen[static_cast<std::size_t>(zeileU1) + 1], hakenZelle), "");
}

}  // namespace
