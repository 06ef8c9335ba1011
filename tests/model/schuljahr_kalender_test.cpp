#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/datum.h"
#include "base/wochentag.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/schuljahr.h"
#include "support/testenv.h"

namespace {

using testenv::Datum;

int Tag(int ymd) { return Datum(ymd).GetTag(); }

class SchuljahrKalenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWochentagOffset(1);
        testenv::SetZeitraster(5, 6);
        testenv::SetSchuljahr(20240902, 20250711);
    }
    void TearDown() override
    {
        TheFerienListe().DeleteAll();
        testenv::SetZeitraster(0, 0);
        testenv::SetSchuljahr(20240902, 20250711);
        testenv::Meldungen().Clear();
    }

    static CFerien* NeueFerien(const std::string& name, int vonYmd, int bisYmd, int wocheNach = 0, bool f = false)
    {
        auto ferien = std::make_unique<CFerien>();
        ferien->m_strName = name;
        ferien->m_Von = Datum(vonYmd);
        ferien->m_Bis = Datum(bisYmd);
        ferien->m_nWocheNach = static_cast<std::uint8_t>(wocheNach);
        ferien->m_nFlagF = f ? 1 : 0;
        return static_cast<CFerien*>(TheFerienListe().Add(std::move(ferien)));
    }

    static const CSjTag& Satz(int ymd)
    {
        const CSjTag* satz = TheSchuljahr().GetTagRecord(Tag(ymd));
        EXPECT_NE(satz, nullptr) << ymd;
        static const CSjTag leer;
        return satz != nullptr ? *satz : leer;
    }
};

TEST_F(SchuljahrKalenderTest, WeeksAndWeekTypesFromTheStart)
{
    CSchuljahr& sj = TheSchuljahr();
    sj.m_nWochenTypen = 2;
    sj.BuildKalender();
    EXPECT_NE(sj.m_nStatus & CSchuljahrBasis::kKalenderGebaut, 0);
    EXPECT_EQ(sj.m_aKalender.size(), static_cast<std::size_t>(Tag(20250711) - Tag(20240902) + 2));
    struct Fall {
        int ymd, schulwoche, kw, typ;
    };
    for (const Fall& fall : {Fall{20240902, 1, 36, 1}, Fall{20240908, 1, 36, 1}, Fall{20240909, 2, 37, 2},
                             Fall{20240916, 3, 38, 1}, Fall{20250106, 19, 2, 1}}) {
        const CSjTag& satz = Satz(fall.ymd);
        EXPECT_EQ(satz.m_nSchulwoche, fall.schulwoche) << fall.ymd;
        EXPECT_EQ(satz.m_nKW, fall.kw) << fall.ymd;
        EXPECT_EQ(satz.m_nWochenTyp, fall.typ) << fall.ymd;
        EXPECT_EQ(satz.m_nWochenTypBit, 0x8000 >> (fall.typ - 1)) << fall.ymd;
    }
    EXPECT_EQ(Satz(20250106).m_nJahr, 2025);
    // Saturday and Sunday lie beyond the five school days of the grid.
    EXPECT_EQ(Satz(20240907).m_nFlags, 0x05);
    EXPECT_EQ(Satz(20240907).m_nSchultagBit, 0U);
    EXPECT_EQ(Satz(20240906).m_nFlags, 0x00);

    for (const int typen : {0, 1}) {
        sj.m_nWochenTypen = static_cast<std::uint16_t>(typen);
        sj.BuildKalender();
        EXPECT_EQ(Satz(20240909).m_nWochenTyp, 1) << typen;
        EXPECT_EQ(Satz(20240916).m_nWochenTyp, 1) << typen;
    }
}

TEST_F(SchuljahrKalenderTest, HolidaysAreFreeAndRestartTheWeekTypes)
{
    CSchuljahr& sj = TheSchuljahr();
    sj.m_nWochenTypen = 2;
    // Monday to Wednesday of school week 9 (an A week); teaching resumes
    // with an A week.
    NeueFerien("Herbst", 20241028, 20241030, 1);
    NeueFerien("Frei", 20241225, 20241225, 0, true);
    NeueFerien(".", 20241104, 20241104);
    CFerien* geloescht = NeueFerien("Weg", 20241105, 20241105);
    geloescht->SetGeloescht(true);
    sj.BuildKalender();

    EXPECT_EQ(Satz(20241028).m_nFlags, 0x06);
    EXPECT_EQ(Satz(20241028).m_nWochenTyp, 1);
    EXPECT_EQ(Satz(20241225).m_nFlags, 0x0E);
    // The rest of the week after the holiday carries the last type, the
    // next week starts with type 1 (it would be type 2 without the holiday).
    EXPECT_EQ(Satz(20241030).m_nWochenTyp, 2);
    EXPECT_EQ(Satz(20241031).m_nWochenTyp, 2);
    EXPECT_EQ(Satz(20241104).m_nWochenTyp, 1);
    EXPECT_EQ(Satz(20241111).m_nWochenTyp, 2);
    // Holidays named "." and deleted ones do not count.
    EXPECT_EQ(Satz(20241104).m_nFlags, 0x00);
    EXPECT_EQ(Satz(20241105).m_nFlags, 0x00);

    EXPECT_EQ(sj.GetFerien(Tag(20241029))->m_strName, "Herbst");
    EXPECT_EQ(sj.GetFerien(Tag(20241031)), nullptr);
    EXPECT_EQ(sj.GetFerien(Tag(20241104)), nullptr);
    EXPECT_EQ(sj.GetFerien(Tag(20200101)), nullptr);
}

TEST_F(SchuljahrKalenderTest, SchoolDayBitsFillWordsOf32Days)
{
    testenv::SetSchuljahr(20240902, 20241025);  // 8 weeks, 40 school days
    CSchuljahr& sj = TheSchuljahr();
    sj.BuildKalender();
    EXPECT_EQ(Satz(20240902).m_nSchultagBit, 0x80000000U);
    EXPECT_EQ(Satz(20240903).m_nSchultagBit, 0x40000000U);
    // The 32nd school day ends word 0, the 33rd opens word 1.
    EXPECT_EQ(Satz(20241015).m_nSchultagBit, 1U);
    EXPECT_EQ(Satz(20241015).m_nWortIndex, 0);
    EXPECT_EQ(Satz(20241016).m_nSchultagBit, 0x80000000U);
    EXPECT_EQ(Satz(20241016).m_nWortIndex, 1);
    EXPECT_EQ(sj.m_nSchultagWorte, 2);
    EXPECT_EQ(sj.m_Bereich.m_nSchultage, 40);
}

TEST_F(SchuljahrKalenderTest, AnEndNotAfterTheStartBecomesStartPlus300Days)
{
    CSchuljahr& sj = TheSchuljahr();
    sj.m_Ende = sj.m_Beginn;
    sj.BuildKalender();
    EXPECT_EQ(sj.m_Ende.GetTag(), Tag(20240902) + 300);
    EXPECT_EQ(sj.m_aKalender.size(), 302U);
}

TEST_F(SchuljahrKalenderTest, CalendarWeekOfASchoolWeek)
{
    const CSchuljahr& sj = TheSchuljahr();
    int kw = -1;
    int jahr = -1;
    sj.GetKWVonSchulwoche(1, kw, jahr);
    EXPECT_EQ(kw, 36);
    EXPECT_EQ(jahr, 2024);
    sj.GetKWVonSchulwoche(19, kw, jahr);
    EXPECT_EQ(kw, 2);
    EXPECT_EQ(jahr, 2025);
    sj.GetKWVonSchulwoche(60, kw, jahr);
    EXPECT_EQ(kw, 0);
    EXPECT_EQ(jahr, 0);
}

TEST_F(SchuljahrKalenderTest, RebuildRecountsTheRangesAndClearFreesThem)
{
    CSchuljahr& sj = TheSchuljahr();
    auto bereich = std::make_unique<CZeitbereich>();
    bereich->m_Von = Datum(20240902);
    bereich->m_Bis = Datum(20240913);
    CZeitbereich* gezaehlt = bereich.get();
    sj.m_apZeitbereiche.push_back(std::move(bereich));
    NeueFerien("Frei", 20240910, 20240910);
    sj.Rebuild();
    EXPECT_EQ(gezaehlt->m_nSchultage, 9);

    sj.Clear();
    EXPECT_TRUE(sj.m_apZeitbereiche.empty());
    EXPECT_TRUE(sj.m_aKalender.empty());
    EXPECT_EQ(sj.m_nStatus & CSchuljahrBasis::kKalenderGebaut, 0);
}

class DatumsAuswahl final : public IDatumsAuswahl {
public:
    void SetBereich(const CDatum& v, const CDatum& b) override
    {
        von = v.GetYmd();
        bis = b.GetYmd();
    }
    int von = 0;
    int bis = 0;
};

TEST_F(SchuljahrKalenderTest, ADatePickerIsLimitedToTheSchoolYear)
{
    testenv::SetSchuljahr(20240904, 20250711);
    DatumsAuswahl auswahl;
    TheSchuljahr().SetCtrlBereich(auswahl, 1);
    EXPECT_EQ(auswahl.von, 20240904);
    EXPECT_EQ(auswahl.bis, 20250711);
    TheSchuljahr().SetCtrlBereich(auswahl, 3);
    EXPECT_EQ(auswahl.von, 20240902);
}

}  // namespace
