// The focus-period calendar driven through its buttons and grid: the slices
// loaded from their groups, days marked for a slice, and the take-over into
// named lesson groups.

#include <gtest/gtest.h>

#include <memory>

#include <QEvent>
#include <QPushButton>

#include "calendar/perfinschwerpunkt.h"
#include "calendar/ui/schuljkalender_schwerp.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gru.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/gittermaus.h"

namespace {

class SchuljKalenderSchwerpTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(20260907, 20270604);
        // Slice A: two weeks in September with a gap of one day.
        m_pA = static_cast<CGru*>(fixture::NeuesElement('G', "Alt_A"));
        m_pA->m_Von = testenv::Datum(20260914);
        m_pA->m_Bis = testenv::Datum(20260925);
        m_pA->m_nDatumFlags = 0;
        m_pA->m_aUnterbrechungen.push_back({testenv::Datum(20260916), testenv::Datum(20260916)});
        m_Sp.m_apZeitraeume = {m_pA};
        m_pView = std::make_unique<CSchuljKalenderSchwerp>();
        m_pView->resize(1200, 700);
        m_pView->SetSchwerpunkt(&m_Sp);
        m_pView->OnInitialUpdate(nullptr, nullptr);
    }
    void TearDown() override
    {
        m_pView.reset();
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    [[nodiscard]] int Index(int ymd) const { return m_pView->Kalender().FokusIndex(testenv::Datum(ymd)); }
    QPushButton* Knopf(int id) const { return static_cast<QPushButton*>(m_pView->Steuerelement(id)); }
    void Ziehen(int vonYmd, int bisYmd)
    {
        CVSFlexGridEx& g = m_pView->Grid();
        const auto zelle = [this](int ymd) {
            const CDatum d = testenv::Datum(ymd);
            return std::pair{m_pView->ZeileVonDatum(d), CSchuljKalender::SpalteVonDatum(d)};
        };
        const auto [z1, s1] = zelle(vonYmd);
        const auto [z2, s2] = zelle(bisYmd);
        gittermaus::Maus(g, QEvent::MouseButtonPress, z1, s1);
        gittermaus::Maus(g, QEvent::MouseMove, z2, s2);
        gittermaus::Maus(g, QEvent::MouseButtonRelease, z2, s2);
    }

    CPerFinSchwerpunkt m_Sp{1, 2};
    CGru* m_pA = nullptr;
    std::unique_ptr<CSchuljKalenderSchwerp> m_pView;
};

TEST_F(SchuljKalenderSchwerpTest, TheSlicesDaysAreLoadedAndOneButtonPerSliceIsShown)
{
    EXPECT_EQ(Index(20260914), 0);
    EXPECT_EQ(Index(20260916), -1) << "the interruption stays outside";
    EXPECT_EQ(Index(20260925), 0);
    EXPECT_EQ(Index(20260928), -1);
    EXPECT_FALSE(Knopf(CSchuljKalender::kIdFokusKnopf)->isHidden());
    EXPECT_FALSE(Knopf(CSchuljKalender::kIdFokusKnopf + 1)->isHidden());
    EXPECT_TRUE(Knopf(CSchuljKalender::kIdFokusKnopf + 2)->isHidden());
    EXPECT_TRUE(Knopf(CSchuljKalender::kIdInvertieren)->isHidden());
    EXPECT_TRUE(Knopf(CSchuljKalender::kIdWochenAnzeige)->isHidden());
    EXPECT_EQ(Knopf(CSchuljKalender::kIdUebernahme)->text(), QStringLiteral("Übernahme"));
    EXPECT_EQ(Knopf(CSchuljKalender::kIdOk)->text(), QStringLiteral("Ok"));
}

TEST_F(SchuljKalenderSchwerpTest, TakingOverFormsAndNamesTheGroupsAndARefusalChangesNothing)
{
    const int gruppen = TheDaten().GetListe('G')->GetSize();
    Knopf(CSchuljKalender::kIdUebernahme)->click();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U) << "slice B has no day";
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Nicht allen Schwerpunkten wurde ein Zeitraum zugeordnet!");
    EXPECT_EQ(TheDaten().GetListe('G')->GetSize(), gruppen);
    EXPECT_EQ(m_pA->m_strName, "Alt_A");

    m_pView->BefehlAusfuehren(CSchuljKalender::kIdFokusKnopf + 1);
    Ziehen(20261012, 20261023);
    EXPECT_EQ(Index(20261014), 1);
    Knopf(CSchuljKalender::kIdUebernahme)->click();
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    ASSERT_NE(m_Sp.m_pGruppe, nullptr);
    ASSERT_EQ(m_Sp.m_apZeitraeume.size(), 2U);
    EXPECT_EQ(m_Sp.m_apZeitraeume[0], m_pA) << "an existing slice group is kept";
    EXPECT_EQ(m_pA->m_strName, "SP1_A");
    EXPECT_EQ(m_pA->m_aUnterbrechungen.size(), 1U);
    EXPECT_EQ(m_Sp.m_apZeitraeume[1]->m_strName, "SP1_B");
    EXPECT_LE(m_Sp.m_apZeitraeume[1]->m_Von.GetTag(), testenv::Datum(20261012).GetTag());
    EXPECT_EQ(m_Sp.m_pGruppe->m_strName, "SP1_N");
    EXPECT_EQ(TheDaten().GetListe('G')->GetSize(), gruppen + 2);
}

TEST_F(SchuljKalenderSchwerpTest, OkMarksTheDocumentModifiedEvenAfterARefusal)
{
    CHDoc doc;
    m_pView->SetDokument(&doc);
    doc.SetModifiedFlag(false);
    Knopf(CSchuljKalender::kIdOk)->click();
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_TRUE(doc.IsModified());
    m_pView->SetDokument(nullptr);
}

}  // namespace
