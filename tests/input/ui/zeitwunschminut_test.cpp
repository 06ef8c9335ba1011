// The minute time-request window driven like a user: cells selected and
// blocked or erased, a span changed in the span dialog; read back from the
// element's spans.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "base/elementbefehle.h"
#include "base/texttabelle.h"
#include "grid/ui/vsflexgridex.h"
#include "input/ui/zeitwminutdialoge.h"
#include "input/ui/zeitwunschminut.h"
#include "model/dokumentaenderung.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/zeitraster.h"
#include "model/zeitspannen.h"
#include "model/zrtagdef.h"
#include "support/datenbankrecorder.h"
#include "report/bericht.h"
#include "support/fixture.h"
#include "support/prozessausgabe.h"
#include "support/testenv.h"

namespace {

int g_nMinutGeaendert = 0;

class ZeitwunschMinutFenster : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        g_nMinutGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn([] { ++g_nMinutGeaendert; });
        // Every day from 8:00 to 16:00.
        CZeitraster& raster = TheZeitraster();
        for (int tag = 1; tag <= raster.GetTage(); ++tag) {
            raster.m_aTage[static_cast<std::size_t>(tag)].m_aBereich[CZrTagDef::kTagBeginn] = 8 * 60;
            raster.m_aTage[static_cast<std::size_t>(tag)].m_aBereich[CZrTagDef::kTagEnde] = 16 * 60;
        }
        sicht = std::make_unique<CZeitwunschMinut>('K');
        sicht->resize(900, 400);
        sicht->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sicht.reset();
        SetDokumentGeaendertFn(m_pVorher);
        testenv::Meldungen().Clear();
        SchulTest::TearDown();
    }
    // Cells of a day from one time to another (minutes of the day).
    void Waehle(int tag, int von, int bis)
    {
        const CMinutSpalten& s = sicht->Spalten();
        CVSFlexGrid& grid = sicht->GetGrid();
        grid.SetRow(tag);
        grid.SetCol(s.ersteSpalte + (von - s.ersteMinute) / s.schritt);
        grid.SetRowSel(tag);
        grid.SetColSel(s.ersteSpalte + (bis - s.ersteMinute) / s.schritt - 1);
        emit grid.nachZellwechsel(0, 0, tag, grid.GetCol());
    }
    [[nodiscard]] std::vector<CZeitSpanne> Spannen() const
    {
        const CElement* element = sicht->Element();
        return element != nullptr && element->m_pZeitSpannen ? element->m_pZeitSpannen->m_aSpannen
                                                              : std::vector<CZeitSpanne>{};
    }

    std::unique_ptr<CZeitwunschMinut> sicht;
    DokumentGeaendertFn m_pVorher = nullptr;
};

}  // namespace

TEST_F(ZeitwunschMinutFenster, BlockingAndErasingAreQueuedAndMarkTheDocumentModified)
{
    DatenbankRecorder db;
    ASSERT_EQ(sicht->Element(), m_Schule.k1a);
    EXPECT_EQ(sicht->Spalten().ersteMinute, 8 * 60);
    EXPECT_EQ(sicht->GetGrid().GetTextMatrix(0, 1), "8.00");
    Waehle(2, 9 * 60, 11 * 60);
    sicht->OnSperren();  // switching block mode on applies the selection
    EXPECT_TRUE(sicht->SperrModus());
    ASSERT_EQ(Spannen().size(), 1U);
    EXPECT_EQ(Spannen()[0], CZeitSpanne::VonBis(2, 9 * 60, 11 * 60));
    EXPECT_EQ(g_nMinutGeaendert, 1);
    EXPECT_EQ(sicht->GetGrid().GetCell(grid::Zelle::Hintergrund, 2, 5, 2, 5).AlsInt(),
              static_cast<std::int32_t>(CZeitwunschMinut::kSperrFarbe));

    // Erase mode over part of the span splits it.
    Waehle(2, 9 * 60 + 30, 10 * 60);
    sicht->OnLoeschen();
    EXPECT_FALSE(sicht->SperrModus());
    ASSERT_EQ(Spannen().size(), 2U);
    EXPECT_EQ(Spannen()[1], CZeitSpanne::VonBis(2, 10 * 60, 11 * 60));

    // Without the right nothing changes, in either mode.
    db.darf = 0;
    Waehle(3, 8 * 60, 9 * 60);
    sicht->AuswahlAnwenden();
    sicht->OnSperren();
    EXPECT_EQ(Spannen().size(), 2U);
    EXPECT_TRUE(sicht->LoeschModus());

    // A span changed through its cell goes through the map again.
    db.darf = 1;
    const int spalte = sicht->Spalten().ersteSpalte + (10 * 60 - 8 * 60) / sicht->Spalten().schritt;
    EXPECT_TRUE(sicht->SpanneSetzen(2, spalte, 10 * 60 + 3, 12 * 60));
    EXPECT_EQ(Spannen()[1], CZeitSpanne::VonBis(2, 10 * 60, 12 * 60));
}

TEST_F(ZeitwunschMinutFenster, TheKindBoxChoosesTheElements)
{
    sicht->ArtWaehlen('L');
    EXPECT_EQ(sicht->Element(), m_Schule.hugo);
    EXPECT_EQ(sicht->ElementCombo().count(), 3);
    sicht->BefehlAusfuehren(befehl::kLetztesElement);
    EXPECT_EQ(sicht->Element(), m_Schule.schmidt);
}

TEST(ZeitwunschMinutDialog, TheSpinsStopAtTheDaysLimits)
{
    CSperrAendernDlg dialog(9 * 60, 10 * 60, 8 * 60, 16 * 60);
    for (int i = 0; i < 600; ++i) dialog.SpinDauer(1);
    EXPECT_EQ(dialog.Ende(), 16 * 60);
    dialog.BeginnEdit().setText("7.00");
    dialog.TexteUebernehmen();
    EXPECT_EQ(dialog.Beginn(), 9 * 60);  // before the day: kept
    dialog.SpinDauer(-600);
    for (int i = 0; i < 600; ++i) dialog.SpinBeginn(-1);
    EXPECT_EQ(dialog.Beginn(), 8 * 60);
}

TEST_F(ZeitwunschMinutFenster, PlaceholderTeachersAreLeftOutAndAnotherKindsCurrentElementSwitchesTheKind)
{
    m_Schule.hugo->m_nLeFlagsA |= CLe::kPlatzhalter;
    sicht->ArtWaehlen('L');
    EXPECT_EQ(sicht->ElementCombo().count(), 2);
    EXPECT_EQ(sicht->ElementCombo().findText("Hugo"), -1);
    m_Schule.hugo->m_nLeFlagsA &= static_cast<std::uint8_t>(~CLe::kPlatzhalter);

    // Another view makes a room current: the window shows the rooms.
    TheDaten().SetAktElement(m_Schule.r102);
    sicht->OnUpdate(nullptr, 4, nullptr);
    EXPECT_EQ(sicht->Art(), 'R');
    EXPECT_EQ(sicht->Element(), m_Schule.r102);
    EXPECT_EQ(sicht->ArtCombo().currentText().toStdString(), LinguaText(1054, 2));
    // A lesson's subject of the same kind follows within the kind.
    TheDaten().SetAktElement(m_Schule.turnhalle);
    sicht->OnUpdate(nullptr, 4, nullptr);
    EXPECT_EQ(sicht->Element(), m_Schule.turnhalle);
}

TEST_F(ZeitwunschMinutFenster, TheGridPrintsItsDays)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("sperrungen.pdf"));
    Waehle(2, 9 * 60, 11 * 60);
    sicht->OnSperren();
    // One selected cell prints every day.
    Waehle(1, 8 * 60, 8 * 60 + sicht->Spalten().schritt);
    sicht->SetPdfDatei(datei);
    GridDruckLayout layout = sicht->DruckLayoutVorbereiten();
    sicht->BerichtAnlegen(layout, nullptr, nullptr, false)->SetDirekt(1);
    sicht->BerichtDrucken(false);
    const std::string text = ProzessAusgabe("pdftotext -layout '" + datei.toStdString() + "' - 2>/dev/null");
    EXPECT_NE(text.find(LinguaText(61591, 1)), std::string::npos);
    for (int tag = 1; tag <= TheZeitraster().GetTage(); ++tag) {
        const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
        ASSERT_NE(def, nullptr);
        EXPECT_NE(text.find(def->m_strName), std::string::npos) << text;
    }
}
