// Planung/Optimierung on the demo school. The work files of the best plans
// are copies: the document keeps its file, title and last file, so the
// total diagnosis rates the optimised timetable, with the unplaced hours
// the planning diagnosis counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/optimierungsbefehl.h"
#include "base/pfade.h"
#include "base/zahltext.h"
#include "document/hdoc.h"
#include "model/opteinstellungen.h"
#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/diagfenster.h"
#include "planning/totaldiag.h"
#include "support/datenschule.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// The count text of the planning diagnosis's line "Nicht verplant".
std::string NichtVerplantText()
{
    CDiagFenster& d = TheDiagFenster();
    d.FillCheckList(true);
    for (std::size_t i = 0; i < d.m_aZeilen.size(); ++i) {
        if (d.m_aZeilen[i].nPruefung != 1) continue;
        if (!d.SelectLine(static_cast<int>(i))) break;
        return d.CountText();
    }
    return {};
}

class OptimierungsBefehlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Ordner = testenv::FreshDir("optimierungsbefehl");
        m_Datei = m_Ordner / "demo.kvn";
        fs::copy_file(testenv::DemoDatei(), m_Datei);
        datenschule::Leeren();
        m_pVorher = OptimiererAnmelden();
        ASSERT_TRUE(m_Doc.OnOpenDocument(m_Datei));
        m_Doc.UpdateTitel();  // as the main window does after opening
        COptEinstellungen& e = TheOptEinstellungen();
        e.m_cStrategie = 'A';
        e.m_nPlaeneJeSerie = 2;
        e.m_nSchritteJePlan = 1;
        TheOptimierung().m_bDiagnoseZuerst = false;
    }
    void TearDown() override
    {
        TheTotalDiag().Close();
        TheDiagFenster().Reset();
        TheBewertung().Zuruecksetzen();
        m_Doc.OnCloseDocument();
        COptimierung::SetPlanung(0);
        SetPlanVorbereitung(0);
        TheOptimierung().m_nLaufFlags = 0;
        TheOptimierung().m_bDiagnoseZuerst = true;
        SetOptimiererDienste(m_pVorher);
        datenschule::Leeren();
        testenv::Meldungen().Clear();
    }

    fs::path m_Ordner;
    fs::path m_Datei;
    CHDoc m_Doc;
    IOptimiererDienste* m_pVorher = nullptr;
};

TEST_F(OptimierungsBefehlTest, TheTotalDiagnosisRatesTheOptimisedTimetable)
{
    ASSERT_TRUE(m_Doc.IsTitelGesetzt());
    const std::string titel = m_Doc.GetTitle();
    fs::remove(KonfigOrdner() / "WORK0.kvn");
    ASSERT_TRUE(OptimierungStarten(m_Doc));
    // Without a folder for work files set, they go to the user's program
    // folder, not beside the school's file.
    EXPECT_TRUE(fs::exists(KonfigOrdner() / "WORK0.kvn"));
    EXPECT_FALSE(fs::exists(m_Ordner / "WORK0.kvn"));

    // The work files left the document as it was.
    EXPECT_TRUE(m_Doc.IsTitelGesetzt());
    EXPECT_EQ(m_Doc.GetPathName(), m_Datei);
    EXPECT_EQ(CHDoc::GetLetzteDatei(), m_Datei);
    EXPECT_EQ(GetAccessPath(), m_Datei);

    // One placed hour taken out again: the timetable has unplaced hours
    // however much the run placed.
    CUnt* herausgenommen = nullptr;
    int stunde = 0;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (!unt->m_aStd.empty() && unt->m_aStd.front().IstPlatziert()) {
            herausgenommen = unt;
            stunde = unt->m_aStd.front().m_nStunde;
            break;
        }
    }
    ASSERT_NE(herausgenommen, nullptr);
    ASSERT_EQ(herausgenommen->DeleteStd(stunde, 0), 1);
    int offen = 0;
    for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->CountOffeneStd();
    ASSERT_GT(offen, 0);

    TheDiagFenster().FitWeek();
    CTotalDiag& d = TheTotalDiag();
    d.m_cArt = 'K';
    d.Recompute();
    EXPECT_EQ(d.m_nOffen, offen);
    EXPECT_EQ(HalvesText(d.m_nOffen, 0), NichtVerplantText());
    EXPECT_GT(d.m_nPunkte, 1000 * offen);  // the placed lessons' points beyond the unplaced hours
    EXPECT_FALSE(d.Eintraege().empty());

    // The title names the data file, not a work file.
    m_Doc.UpdateTitel();
    EXPECT_EQ(m_Doc.GetTitle(), titel);
}

}  // namespace
