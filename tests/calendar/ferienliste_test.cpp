// The holiday list of the holidays window over a plain grid: rows from the
// pane's holidays, values taken over from boxes and cells, the new holiday,
// deleting, and rows keeping their holiday across a heading sort.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "calendar/ferienliste.h"
#include "grid/gridkern.h"
#include "model/ferien.h"
#include "support/testenv.h"

namespace {

class FerienQuelle final : public IFerienListeQuelle {
public:
    std::vector<const CFerien*> FerienSammeln() const override
    {
        std::vector<const CFerien*> alle;
        for (const auto& f : m_Ferien) alle.push_back(f.get());
        std::stable_sort(alle.begin(), alle.end(),
                         [](const CFerien* a, const CFerien* b) { return a->m_Von.GetTag() < b->m_Von.GetTag(); });
        return alle;
    }
    CFerien* FerienBearbeiten(const CFerien* ferien) override { return const_cast<CFerien*>(ferien); }
    void FerienEntfernen(const CFerien* ferien) override
    {
        std::erase_if(m_Ferien, [ferien](const auto& f) { return f.get() == ferien; });
    }
    void FerienAnhaengen(std::unique_ptr<CFerien> ferien) override { m_Ferien.push_back(std::move(ferien)); }
    void FerienGeaendert() override { ++m_nGemeldet; }

    CFerien& Neu(const char* name, int vonYmd, int bisYmd, int woche = 0)
    {
        auto f = std::make_unique<CFerien>();
        f->m_strName = name;
        f->m_Von.Set(vonYmd, 1);
        f->m_Bis.Set(bisYmd, 1);
        f->m_nWocheNach = static_cast<std::uint8_t>(woche);
        m_Ferien.push_back(std::move(f));
        return *m_Ferien.back();
    }

    std::vector<std::unique_ptr<CFerien>> m_Ferien;
    int m_nGemeldet = 0;
};

class FerienListeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::Meldungen().Clear();
        testenv::SetSchuljahr(20260831, 20270630, 2);
    }
    void TearDown() override { testenv::SetSchuljahr(0, 0); }

    std::string Zeile(int z) const
    {
        std::string text;
        for (int s = 0; s < CFerienListe::kSpalten; ++s) text += m_Grid.GetTextMatrix(z, s) + "|";
        return text;
    }

    CGridKern m_Grid;
    FerienQuelle m_Quelle;
    CFerienListe m_Liste{m_Grid, m_Quelle};
};

TEST_F(FerienListeTest, RowsShowHolidaysInFirstDayOrderWithEmptyLastRow)
{
    m_Quelle.Neu("Wei", 20261221, 20270105, 2);
    m_Quelle.Neu("Her", 20261026, 20261030);
    m_Quelle.Neu("Alt", 20261101, 20261101).SetGeloescht(true);
    m_Liste.Einrichten();
    ASSERT_EQ(m_Grid.GetRows(), 4);
    EXPECT_EQ(m_Grid.GetTextMatrix(0, 0), "Name");
    EXPECT_EQ(m_Grid.GetColWidth(1), 2000);
    EXPECT_EQ(Zeile(1), "Her||26.10.|30.10.||");
    EXPECT_EQ(Zeile(2), "Wei||21.12.|5.1.|B|");
    EXPECT_EQ(Zeile(3), "|||||");
    EXPECT_EQ(m_Quelle.m_Ferien.size(), 2U);  // the deleted one was dropped
    EXPECT_EQ(m_Liste.m_strKurzname, "Her");
    EXPECT_EQ(m_Liste.Zeile(), 1);
}

TEST_F(FerienListeTest, NewHolidayJoinsOnlyWithBothDates)
{
    m_Liste.Einrichten();
    ASSERT_EQ(m_Grid.GetRows(), 2);
    m_Grid.SetRow(1);
    m_Liste.ZeileLaden();
    m_Liste.FeldUebernehmen(CFerienListe::kKurzname, "Neu");
    ASSERT_NE(m_Liste.Neu(), nullptr);
    EXPECT_TRUE(m_Quelle.m_Ferien.empty());
    m_Liste.FeldUebernehmen(CFerienListe::kVon, "2.11.2026");
    EXPECT_TRUE(m_Quelle.m_Ferien.empty());
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 2), "2.11.");
    m_Liste.FeldUebernehmen(CFerienListe::kBis, "6.11.2026");
    ASSERT_EQ(m_Quelle.m_Ferien.size(), 1U);
    EXPECT_EQ(m_Liste.Neu(), nullptr);
    EXPECT_EQ(m_Quelle.m_Ferien[0]->m_strName, "Neu");
    EXPECT_EQ(Zeile(1), "Neu||2.11.|6.11.||");
    EXPECT_EQ(Zeile(2), "|||||");
}

TEST_F(FerienListeTest, WeekLetterUpperCasedAndCapped)
{
    CFerien& f = m_Quelle.Neu("Her", 20261026, 20261030);
    m_Liste.Einrichten();
    m_Liste.FeldUebernehmen(CFerienListe::kWoche, "b");
    EXPECT_EQ(f.m_nWocheNach, 2);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 4), "B");
    m_Liste.FeldUebernehmen(CFerienListe::kWoche, "z");
    EXPECT_EQ(f.m_nWocheNach, 2);  // two week types
    m_Liste.FeldUebernehmen(CFerienListe::kWoche, "7");
    EXPECT_EQ(f.m_nWocheNach, 0);
    EXPECT_EQ(CFerienListe::WocheAusText("b", 1), 1);
    EXPECT_EQ(CFerienListe::WocheAusText("b", 0), 1);
    EXPECT_EQ(CFerienListe::WocheAusText("", 4), 0);
}

TEST_F(FerienListeTest, EveryBoxCountsAsChangeEmptiedCellKeepsValue)
{
    CFerien& f = m_Quelle.Neu("Her", 20261026, 20261030);
    m_Liste.Einrichten();
    m_Liste.FeldUebernehmen(CFerienListe::kKurzname, "Her");
    EXPECT_FALSE(m_Liste.Geaendert());
    m_Liste.FeldUebernehmen(CFerienListe::kLangname, "Herbstferien");
    EXPECT_TRUE(m_Liste.Geaendert());
    EXPECT_EQ(f.m_strLangname, "Herbstferien");
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 1), "Herbstferien");

    m_Grid.SetTextMatrix(1, 0, "");
    m_Liste.ZelleBearbeitet(1, 0);
    EXPECT_EQ(f.m_strName, "Her");
    m_Grid.SetTextMatrix(1, 3, "31.10.2026");
    m_Liste.ZelleBearbeitet(1, 3);
    EXPECT_EQ(f.m_Bis.GetYmd(), 20261031);
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 3), "31.10.");
}

TEST_F(FerienListeTest, UnparsedDateClearsDayAndCellKeepsText)
{
    CFerien& f = m_Quelle.Neu("Her", 20261026, 20261030);
    m_Liste.Einrichten();
    m_Liste.FeldUebernehmen(CFerienListe::kVon, "xx");
    EXPECT_TRUE(f.m_Von.IsEmpty());
    EXPECT_EQ(m_Grid.GetTextMatrix(1, 2), "xx");
}

TEST_F(FerienListeTest, RowsKeepTheirHolidayAcrossHeadingSort)
{
    CFerien& her = m_Quelle.Neu("Her", 20261026, 20261030);
    CFerien& wei = m_Quelle.Neu("Wei", 20261221, 20270105);
    m_Liste.Einrichten();
    ASSERT_TRUE(m_Grid.KopfKlick(0));
    m_Grid.KopfKlick(0);  // descending: the empty row came first
    m_Liste.Sortiert();
    EXPECT_EQ(Zeile(1), "Wei||21.12.|5.1.||");
    EXPECT_EQ(Zeile(3), "|||||");

    m_Grid.SetRow(1);
    m_Liste.ZeileLaden();
    m_Liste.FeldUebernehmen(CFerienListe::kLangname, "Weihnachten");
    EXPECT_EQ(wei.m_strLangname, "Weihnachten");
    EXPECT_TRUE(her.m_strLangname.empty());

    m_Liste.Loeschen();
    ASSERT_EQ(m_Quelle.m_Ferien.size(), 1U);
    EXPECT_EQ(m_Quelle.m_Ferien[0].get(), &her);
}

TEST_F(FerienListeTest, DeleteOnNewRowClearsHalfEnteredHoliday)
{
    m_Quelle.Neu("Her", 20261026, 20261030);
    m_Liste.Einrichten();
    m_Grid.SetRow(2);
    m_Liste.ZeileLaden();
    m_Liste.Loeschen();  // no new holiday: nothing
    EXPECT_EQ(m_Quelle.m_nGemeldet, 0);
    m_Liste.FeldUebernehmen(CFerienListe::kKurzname, "Neu");
    m_Liste.FeldUebernehmen(CFerienListe::kVon, "2.11.2026");
    m_Liste.Loeschen();
    ASSERT_NE(m_Liste.Neu(), nullptr);
    EXPECT_TRUE(m_Liste.Neu()->m_strName.empty());
    EXPECT_TRUE(m_Liste.Neu()->m_Von.IsEmpty());
    EXPECT_EQ(m_Quelle.m_Ferien.size(), 1U);
    EXPECT_EQ(Zeile(2), "|||||");
}

}  // namespace
