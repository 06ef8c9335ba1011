// A teacher's substitution account over its counting periods.

#include <gtest/gtest.h>

#include <tuple>

#include "base/schuljahrbasis.h"
#include "model/vertretungszaehler.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "values/levtrkonto.h"

namespace {

using testenv::Datum;

// Remembers the range and kind it was asked for and answers 5.
class BereichZaehler : public CVertretungsZaehler {
public:
    int Zaehle(const CElement& /*element*/, int vonTag, int bisTag, int art) const override
    {
        m_nVon = vonTag;
        m_nBis = bisTag;
        m_nArt = art;
        return 5;
    }
    mutable int m_nVon = 0;
    mutable int m_nBis = 0;
    mutable int m_nArt = 0;
};

class LeVtrKontoTest : public SchulTest {
protected:
    void TearDown() override
    {
        SetVertretungsZaehler(nullptr);
        SchulTest::TearDown();
    }
    static int Tag(int ymd) { return Datum(ymd).GetTag(); }
};

TEST_F(LeVtrKontoTest, CountingPeriodsAroundTheReferenceDay)
{
    struct Fall {
        int zeitraum;
        int bezug;
        int von;
        int bis;
    };
    // 2025-01-15 is a Wednesday; February 2024 has 29 days.
    const Fall faelle[] = {
        {kKontoTag, 20250115, 20250115, 20250115},
        {kKontoWoche, 20250115, 20250113, 20250119},
        {kKontoWoche, 20250113, 20250113, 20250119},
        {kKontoMonat, 20250115, 20250101, 20250131},
        {kKontoMonat, 20240201, 20240201, 20240229},
        {kKontoMonat, 20241231, 20241201, 20241231},
    };
    for (const Fall& fall : faelle) {
        int von = 0;
        int bis = 0;
        KontoZeitraum(fall.zeitraum, Tag(fall.bezug), von, bis);
        EXPECT_EQ(std::tie(von, bis), std::make_tuple(Tag(fall.von), Tag(fall.bis)))
            << fall.zeitraum << " " << fall.bezug;
    }
    int von = 0;
    int bis = 0;
    KontoZeitraum(kKontoSchuljahr, Tag(20250115), von, bis);
    EXPECT_EQ(von, AktuellesSchuljahr().GetBeginn().GetTag());
    EXPECT_EQ(bis, AktuellesSchuljahr().GetEnde().GetTag());
}

TEST_F(LeVtrKontoTest, MonthlyCounterCountsTheWholeMonth)
{
    EXPECT_EQ(m_Schule.hugo->MonatsZaehler(1, kKontoMonat, Tag(20250101)), 0);  // no counter registered
    BereichZaehler zaehler;
    SetVertretungsZaehler(&zaehler);
    EXPECT_EQ(m_Schule.hugo->MonatsZaehler(CLeVtrKonto::kEntfall, kKontoMonat, Tag(20250201)), 5);
    EXPECT_EQ(std::tie(zaehler.m_nVon, zaehler.m_nBis, zaehler.m_nArt),
              std::make_tuple(Tag(20250201), Tag(20250228), CLeVtrKonto::kEntfall));
}

}  // namespace
