// Two schools in one process: the demo school, opened as the program opens
// a file, and a generated school. Each is optimised, planned by hand in a
// planning window and diagnosed while the other stays as it was: its data
// file's bytes, its timetable and its diagnosis.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "document/dokumentkopie.h"
#include "app/optimierungsbefehl.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "model/element.h"
#include "model/opteinstellungen.h"
#include "model/optimiererdienste.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/diagfenster.h"
#include "planning/pdlg.h"
#include "planning/totaldiag.h"
#include "schulgenerator/schulgenerator.h"
#include "support/stundenplanabbild.h"
#include "support/testenv.h"

namespace {

namespace fs = std::filesystem;

std::time_t FesteUhr() { return 1'700'000'000; }

// A run of the school without a document: no work files.
class OhneArbeitsdateien final : public IOptBericht {
public:
    bool SpeichereArbeitsdatei(const fs::path& /*pfad*/) override { return false; }
};

using Stundenplan = stundenplan::Abbild;

Stundenplan PlanDerSchule() { return stundenplan::AbbildDerSchule(); }

int OffeneStunden()
{
    int offen = 0;
    for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->CountOffeneStd();
    return offen;
}

// What the current school's diagnosis windows show: the check list's cells
// and the total diagnosis's points and unplaced periods.
struct Bild {
    std::vector<std::array<std::string, 4>> liste;
    int punkte = 0;
    int offen = 0;
    bool operator==(const Bild&) const = default;
};

// The diagnosis of the current school: what its windows show, and every
// check line's count.
struct Diagnose {
    Bild bild;
    std::vector<std::string> zaehler;
    bool operator==(const Diagnose&) const = default;
};

void PrintTo(const Bild& b, std::ostream* os)
{
    *os << "points " << b.punkte << ", unplaced " << b.offen << ", list";
    for (const auto& zeile : b.liste) *os << " [" << zeile[1] << "|" << zeile[2] << "]";
}

void PrintTo(const Diagnose& d, std::ostream* os)
{
    PrintTo(d.bild, os);
    *os << ", counts";
    for (const std::string& z : d.zaehler) *os << " [" << z << "]";
}

// What the windows show now; nothing is computed.
Bild Gezeigt()
{
    return {TheDiagFenster().m_Liste.aZellen, TheTotalDiag().m_nPunkte, TheTotalDiag().m_nOffen};
}

Diagnose Diagnostiziere()
{
    Diagnose d;
    CDiagFenster& fenster = TheDiagFenster();
    // As the diagnosis window opens: its week fitted and made current.
    fenster.FitWeek();
    fenster.ApplyWeek();
    fenster.FillCheckList(true);
    for (std::size_t i = 0; i < fenster.m_aZeilen.size(); ++i) {
        if (!fenster.SelectLine(static_cast<int>(i))) break;
        d.zaehler.push_back(fenster.CountText());
    }
    CTotalDiag& total = TheTotalDiag();
    total.m_cArt = 'K';
    total.Recompute();
    d.bild = Gezeigt();
    return d;
}

void Einstellen()
{
    COptEinstellungen& e = TheOptEinstellungen();
    e.m_cStrategie = 'A';
    e.m_nPlaeneJeSerie = 2;
    e.m_nSchritteJePlan = 1;
    TheOptimierung().m_bDiagnoseZuerst = false;
}

// A planning window takes out the first placed period of a lesson and
// places it back at its slot; returns the lesson and its slot.
struct HandPlanung {
    CPDlgFenster fenster{"Pd", 'P'};
    CPDlg grid{fenster};

    std::pair<CUnt*, int> Entplane()
    {
        for (CUnt* unt : TheUntListe().m_apPlanListe) {
            if (unt->m_aStd.empty() || !unt->m_aStd.front().IstPlatziert()) continue;
            const int slot = unt->m_aStd.front().m_nStunde;
            grid.SetUnt(unt, 0);
            if (!Waehle(slot)) continue;
            grid.DeleteSelection();
            return {unt, slot};
        }
        return {nullptr, 0};
    }
    void Platziere(int slot)
    {
        EXPECT_TRUE(Waehle(slot));
        grid.PlaceSelection();
    }
    // The lesson's first row at the slot becomes the current cell and the
    // selection.
    bool Waehle(int slot)
    {
        constexpr int zeile = CPDlg::kErsteDatenZeile + 1;
        if (!grid.GotoCell(zeile, slot + 1, 0)) return false;
        grid.SetSteuerAuswahl(zeile, slot + 1, zeile, slot + 1);
        return true;
    }
};

class ZweiSchulenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pVorher = OptimiererAnmelden();
        SetDatenDateiUhr(&FesteUhr);
        m_Ordner = testenv::FreshDir("zweischulen");
        fs::copy_file(testenv::DemoDatei(), m_Ordner / "demo.kvn");
        m_pDemo = std::make_unique<CHDoc>();
        ASSERT_TRUE(m_pDemo->OnOpenDocument(m_Ordner / "demo.kvn"));
        m_pDemoSchule = &TheSchule();

        const CSchulAuswahl auswahl(m_Generiert);
        CSchulGenerator(5, {.klassen = 4, .lehrer = 9, .faecher = 10, .raeume = 6, .unterrichte = 70,
                            .platzierteUnterrichte = 0})
            .Erzeuge();
    }
    void TearDown() override
    {
        {
            const CSchulAuswahl auswahl(m_Generiert);
            TheTotalDiag().Close();
        }
        if (m_pDemo) {
            TheTotalDiag().Close();
            m_pDemo->OnCloseDocument();
        }
        m_pDemo.reset();
        SetDatenDateiUhr(nullptr);
        SetOptimiererDienste(m_pVorher);
        testenv::Meldungen().Clear();
    }

    // The demo school's data file as a store writes it.
    std::string DemoBytes()
    {
        EXPECT_EQ(&TheSchule(), m_pDemoSchule);
        const fs::path kopie = m_Ordner / "kopie.kvn";
        EXPECT_TRUE(DokumentKopieSchreiben(*m_pDemo, kopie));
        std::ifstream datei(kopie, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    }

    IOptimiererDienste* m_pVorher = nullptr;
    fs::path m_Ordner;
    std::unique_ptr<CHDoc> m_pDemo;
    CSchule* m_pDemoSchule = nullptr;
    CSchule m_Generiert;
};

TEST_F(ZweiSchulenTest, EachSchoolIsOptimisedPlannedAndDiagnosedWithoutTouchingTheOther)
{
    // The demo school, diagnosed as it was opened.
    const Diagnose demoDiagnose = Diagnostiziere();
    ASSERT_FALSE(demoDiagnose.zaehler.empty());
    const std::string demoBytes = DemoBytes();
    const Stundenplan demoPlan = PlanDerSchule();
    ASSERT_FALSE(demoPlan.empty());

    // The generated school: optimised, one period taken out and put back by
    // hand, diagnosed after each step; its planning window stays open.
    Stundenplan generiertPlan;
    Diagnose generiertDiagnose;
    auto generiertFenster = std::make_unique<HandPlanung>();
    {
        const CSchulAuswahl auswahl(m_Generiert);
        Einstellen();
        OhneArbeitsdateien bericht;
        ASSERT_TRUE(TheOptimierung().Run(bericht));
        generiertPlan = PlanDerSchule();
        const int offen = OffeneStunden();
        const auto [unt, slot] = generiertFenster->Entplane();
        ASSERT_NE(unt, nullptr);
        EXPECT_EQ(OffeneStunden(), offen + 1);
        EXPECT_EQ(Diagnostiziere().bild.offen, offen + 1);
        generiertFenster->Platziere(slot);
        EXPECT_EQ(OffeneStunden(), offen);
        EXPECT_EQ(PlanDerSchule(), generiertPlan);
        generiertDiagnose = Diagnostiziere();
        EXPECT_EQ(generiertDiagnose.bild.offen, offen);
    }

    // The demo school is as it was, and so is what its diagnosis shows.
    EXPECT_EQ(&TheSchule(), m_pDemoSchule);
    EXPECT_EQ(Gezeigt(), demoDiagnose.bild);
    EXPECT_TRUE(DemoBytes() == demoBytes);
    EXPECT_EQ(PlanDerSchule(), demoPlan);
    EXPECT_EQ(Diagnostiziere(), demoDiagnose);

    // Now the demo school: optimised as the menu does, planned by hand and
    // diagnosed.
    Einstellen();
    ASSERT_TRUE(OptimierungStarten(*m_pDemo));
    const int offen = OffeneStunden();
    HandPlanung demoFenster;
    const auto [unt, slot] = demoFenster.Entplane();
    ASSERT_NE(unt, nullptr);
    EXPECT_EQ(OffeneStunden(), offen + 1);
    const Diagnose nachher = Diagnostiziere();
    EXPECT_EQ(nachher.bild.offen, offen + 1);
    EXPECT_FALSE(DemoBytes() == demoBytes);

    // The generated school and its window are as they were.
    {
        const CSchulAuswahl auswahl(m_Generiert);
        EXPECT_EQ(Gezeigt(), generiertDiagnose.bild);
        EXPECT_EQ(PlanDerSchule(), generiertPlan);
        EXPECT_EQ(Diagnostiziere(), generiertDiagnose);
        generiertFenster.reset();
    }
    EXPECT_EQ(Gezeigt(), nachher.bild);
    demoFenster.Platziere(slot);
    EXPECT_EQ(OffeneStunden(), offen);
}

}  // namespace
