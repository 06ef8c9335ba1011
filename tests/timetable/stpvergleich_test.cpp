// The timetable comparison with a second instance as the layout sees it:
// marks of changed cells and elements, switching the comparison on and
// off, comparing all timetables of a kind, and the partner's selection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/koppschule.h"
#include "support/schuljahrschule.h"
#include "support/testenv.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpvergleich.h"
#include "timetable/stpzelle.h"

namespace {

// A partner instance that records what it is told and, asked to compare
// an element, reports the positions given for that element's name.
class CTestPartner final : public IStpVergleich {
public:
    struct Aufruf {
        std::string art;
        int wert = 0;
        std::string name;
    };
    std::vector<Aufruf>* aufrufe = nullptr;
    CStpLayout* layout = nullptr;
    std::string geaendertName;
    std::vector<CStpLayout::Position> positionen;

    int Starten(int modus, CStpLayout& /*layout*/) override
    {
        aufrufe->push_back({"Starten", modus, {}});
        return 1;
    }
    int VergleicheElement(const std::string& name, int option) override
    {
        aufrufe->push_back({"Vergleiche", option, name});
        if (layout != nullptr && name == geaendertName) layout->MarkDifferences(positionen, CStpLayout::kVergleichStill);
        return 1;
    }
    int SendModus(int modus) override
    {
        aufrufe->push_back({"Modus", modus, {}});
        return 1;
    }
    int SetGridSize(int zeilen, int spalten) override
    {
        aufrufe->push_back({"Gitter", zeilen * 1000 + spalten, {}});
        return 1;
    }
    void SetPosition(int zeile, int spalte) override { aufrufe->push_back({"Position", zeile * 1000 + spalte, {}}); }
};

class StpVergleichTest : public SchuljahrSchulTest {
protected:
    void SetUp() override
    {
        SchuljahrSchulTest::SetUp();
        auto partner = std::make_unique<CTestPartner>();
        partner->aufrufe = &m_aAufrufe;
        m_pPartner = partner.get();
        SetStpVergleich(std::move(partner));
        m_Rahmen.fnNeuZeichnen = [this](bool) { ++m_nNeuZeichnen; };
        m_Rahmen.fnHauptfensterVorn = [this] { return m_bVorn; };
    }
    void TearDown() override
    {
        SetStpVergleich(nullptr);
        SchuljahrSchulTest::TearDown();
    }

    // The class timetable of the layout code, built and filled for class 1a,
    // the whole grid visible, linked to the test's frame form.
    std::unique_ptr<CStpLayout> Plan(CStp& stp)
    {
        auto layout = std::make_unique<CStpLayout>(stp);
        layout->Build(stp);
        layout->m_pElement = m_Schule.k1a;
        layout->Fill();
        layout->m_nZeilenProSeite = layout->m_nZeilenPassend = layout->m_nZeilenTeil = layout->m_nZeilen;
        layout->m_nSpaltenProSeite = layout->m_nSpaltenPassend = layout->m_nSpaltenTeil = layout->m_nSpalten;
        layout->m_pVergleichsRahmen = &m_Rahmen;
        m_pPartner->layout = layout.get();
        return layout;
    }
    [[nodiscard]] bool Aufgerufen(const std::string& art, int wert) const
    {
        for (const auto& a : m_aAufrufe) {
            if (a.art == art && a.wert == wert) return true;
        }
        return false;
    }

    std::vector<CTestPartner::Aufruf> m_aAufrufe;
    CTestPartner* m_pPartner = nullptr;
    CStpVergleichsRahmen m_Rahmen;
    int m_nNeuZeichnen = 0;
    bool m_bVorn = false;
};

TEST_F(StpVergleichTest, DifferencesMarkCellsAndCountEachTimetableOnce)
{
    CStp stp('K', 1);
    auto layout = Plan(stp);
    // Two cells of class 1a, one position outside the grid.
    layout->MarkDifferences({{1, 1}, {2, 3}, {99, 1}, {0, 2}}, 0);
    EXPECT_EQ(layout->GetGeaendertZahl(), 1);
    EXPECT_TRUE(m_Schule.k1a->m_bVergleichGeaendert);
    EXPECT_NE(layout->GetCell(2, 3)->m_nZustand & CStpZelle::kAenderung, 0);
    EXPECT_EQ(m_nNeuZeichnen, 1);
    // A new report replaces the cell marks; the element stays counted.
    layout->MarkDifferences({{3, 3}}, CStpLayout::kVergleichStill);
    EXPECT_EQ(layout->GetCell(2, 3)->m_nZustand & CStpZelle::kAenderung, 0);
    EXPECT_EQ(layout->GetGeaendertZahl(), 1);
    EXPECT_EQ(m_nNeuZeichnen, 1);
    layout->ClearElementMarks();
    EXPECT_EQ(layout->GetGeaendertZahl(), 0);
    EXPECT_FALSE(m_Schule.k1a->m_bVergleichGeaendert);

    // In an overview every row is its own timetable.
    CStp uebersicht('K', 20);
    auto alle = Plan(uebersicht);
    ASSERT_GE(alle->m_nZeilen, 2);
    alle->MarkDifferences({{1, 1}, {1, 2}, {2, 1}}, CStpLayout::kVergleichStill);
    EXPECT_EQ(alle->GetGeaendertZahl(), 2);
}

TEST_F(StpVergleichTest, SwitchingOnAndOffRestoresOptionD)
{
    CStp stp('K', 1);
    stp.SetFlag(CStp::kDoppelEinzeln, true);
    {
        auto layout = Plan(stp);
        layout->SetComparison(true);
        EXPECT_TRUE(stp.HatFlag(CStp::kVergleichsMarke));
        EXPECT_TRUE(Aufgerufen("Starten", CStpVergleich::kStarten));
        // A second wish of the same state does nothing.
        layout->SetComparison(true);
        EXPECT_EQ(m_aAufrufe.size(), 1U);
        stp.SetFlag(CStp::kDoppelEinzeln, false);
        layout->SetComparison(false);
        EXPECT_TRUE(stp.HatFlag(CStp::kDoppelEinzeln));
        EXPECT_TRUE(Aufgerufen("Starten", CStpVergleich::kBeenden));

        // A layout that goes while comparing ends the comparison.
        m_aAufrufe.clear();
        layout->SetComparison(true);
        stp.SetFlag(CStp::kDoppelEinzeln, false);
    }
    EXPECT_TRUE(Aufgerufen("Starten", CStpVergleich::kBeenden));
    EXPECT_TRUE(stp.HatFlag(CStp::kDoppelEinzeln));
    EXPECT_FALSE(stp.HatFlag(CStp::kVergleichsMarke));

    // Switched off from outside (the partner went), option "D" comes back
    // as well.
    auto layout = Plan(stp);
    layout->SetComparison(true);
    stp.SetFlag(CStp::kDoppelEinzeln, false);
    m_Rahmen.bVergleich = true;
    layout->ComparisonOff();
    EXPECT_FALSE(m_Rahmen.bVergleich);
    EXPECT_FALSE(stp.HatFlag(CStp::kVergleichsMarke));
    EXPECT_TRUE(stp.HatFlag(CStp::kDoppelEinzeln));
}

TEST_F(StpVergleichTest, CompareAllReportsTheCountOfChangedTimetables)
{
    CStp stp('K', 1);
    auto layout = Plan(stp);
    m_Rahmen.bDaten = true;
    m_Rahmen.bNurGeaenderte = true;
    layout->SetNurGeaenderte(true);
    int erstes = 0;
    m_Rahmen.fnErstesElement = [&erstes] { ++erstes; };

    // Without differences: count 0, filter off, the partner told mode 2.
    testenv::Meldungen().Clear();
    layout->CompareAll();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_TRUE(testenv::Meldungen().boxes[0].text.ends_with("Anzahl geänderte Stundenpläne: 0"));
    EXPECT_FALSE(layout->IsNurGeaenderte());
    EXPECT_FALSE(m_Rahmen.bNurGeaenderte);
    EXPECT_EQ(m_aAufrufe.back().art, "Modus");
    EXPECT_EQ(m_aAufrufe.back().wert, CStpVergleich::kModusAus);
    EXPECT_TRUE(layout->IsEigeneAuswahl());
    EXPECT_EQ(erstes, 1);

    // Every class is compared; one of them differs in two cells.
    m_aAufrufe.clear();
    layout->SetNurGeaenderte(true);
    m_pPartner->geaendertName = m_Schule.k1b->m_strName;
    m_pPartner->positionen = {{1, 1}, {2, 2}};
    testenv::Meldungen().Clear();
    layout->CompareAll();
    EXPECT_TRUE(testenv::Meldungen().boxes.at(0).text.ends_with("Anzahl geänderte Stundenpläne: 1"));
    EXPECT_TRUE(layout->IsNurGeaenderte());
    EXPECT_TRUE(m_Schule.k1b->m_bVergleichGeaendert);
    EXPECT_FALSE(m_Schule.k1a->m_bVergleichGeaendert);
    int verglichen = 0;
    for (const auto& a : m_aAufrufe) verglichen += a.art == "Vergleiche" ? 1 : 0;
    EXPECT_GE(verglichen, 3);

    // An overview then shows only the changed class.
    CStp uebersicht('K', 20);
    auto alle = Plan(uebersicht);
    alle->SetNurGeaenderte(true);
    alle->ResetToFirst(0);
    ASSERT_EQ(alle->Eintraege().size(), 1U);
    EXPECT_EQ(alle->Eintraege()[0].pElement, m_Schule.k1b);
    EXPECT_TRUE(Aufgerufen("Gitter", 1000 + alle->m_nSpalten));
    // Without comparison data the filter goes and every class returns.
    alle->SetComparisonData(false);
    EXPECT_FALSE(alle->IsNurGeaenderte());
    EXPECT_GE(alle->Eintraege().size(), 3U);
}

TEST_F(StpVergleichTest, PartnerSelectionMovesOnlyWhileThisProgramIsBehind)
{
    CStp stp('K', 1);
    auto layout = Plan(stp);
    m_Rahmen.bVergleich = true;
    layout->SetSelection(1, 1);
    m_bVorn = true;
    layout->ShowPartnerCell(3, 4);
    EXPECT_TRUE(layout->IsEigeneAuswahl());
    EXPECT_EQ(layout->m_nSelZeile, 1);
    EXPECT_EQ(layout->m_nSelSpalte, 1);

    m_bVorn = false;
    m_aAufrufe.clear();
    layout->ShowPartnerCell(3, 4);
    EXPECT_FALSE(layout->IsEigeneAuswahl());
    EXPECT_EQ(layout->m_nErsteZeile + layout->m_nSelZeile - 1, 3);
    EXPECT_EQ(layout->m_nErsteSpalte + layout->m_nSelSpalte - 1, 4);
    EXPECT_EQ(layout->m_pSelZelle, layout->GetCell(3, 4));
    // The comparison hears the new position.
    EXPECT_TRUE(Aufgerufen("Position", 3004));
    // A position outside the grid leaves the selection.
    layout->ShowPartnerCell(50, 1);
    EXPECT_EQ(layout->m_nErsteZeile + layout->m_nSelZeile - 1, 3);

    // A name from the partner is shown only when it names a class.
    EXPECT_EQ(ShowStpElementByName(layout.get(), m_Schule.k2a->m_strName), 1);
    EXPECT_EQ(layout->m_pElement, m_Schule.k2a);
    EXPECT_EQ(ShowStpElementByName(layout.get(), "nicht da"), 0);
    EXPECT_EQ(ShowStpElementByName(layout.get(), std::string(500, 'x')), 0);
    EXPECT_EQ(ShowStpElementByName(nullptr, m_Schule.k1a->m_strName), 0);
    EXPECT_EQ(layout->m_pElement, m_Schule.k2a);
}

}  // namespace
