// The time-request rules without a window: combining requests, the day
// requests and the period values they cover, the day counts, the fix-up of
// undetermined requests and the checks of the counts.

#include <gtest/gtest.h>

#include "input/zeitwunschregeln.h"
#include "input/zeitwunschzellen.h"

namespace {

// Five days of six periods, 1-4 the morning and 5-6 the afternoon; Friday
// has only the four morning periods.
CZwRaster Woche(int tage = 5)
{
    CZwRaster raster;
    raster.tage = tage;
    raster.perioden = 6;
    raster.nachmittagDefiniert = true;
    raster.stunden.emplace_back();
    raster.tagListe.resize(static_cast<std::size_t>(tage) + 1);
    for (int tag = 1; tag <= tage; ++tag) {
        const int perioden = tag == 5 ? 4 : 6;
        for (int p = 1; p <= perioden; ++p) raster.stunden.push_back({tag, p, p <= 4, p > 4});
        raster.tagListe[static_cast<std::size_t>(tag)] = {true, perioden > 4};
    }
    return raster;
}

CZeitwunschArray Werte(const CZwRaster& raster, std::initializer_list<std::pair<int, int>> codes)
{
    CZeitwunschArray werte;
    werte.m_aWerte.assign(static_cast<std::size_t>(raster.GetSlots()) + 1, 0);
    for (const auto& [slot, code] : codes) ZwSetCode(werte, slot, static_cast<std::uint8_t>(code), raster.GetSlots());
    return werte;
}

}  // namespace

TEST(ZeitwunschRegeln, TheLowerNonZeroCodeWins)
{
    struct Fall {
        int a, b, ergebnis;
    };
    // -3 beats -2 beats -1 beats +1 beats +2 beats +3; 0 never wins.
    for (const Fall f : {Fall{0, 0, 0}, Fall{0, 5, 5}, Fall{5, 0, 5}, Fall{1, 2, 1}, Fall{3, 4, 3}, Fall{6, 4, 4},
                         Fall{2, 1, 1}, Fall{4, 4, 4}}) {
        EXPECT_EQ(ZwKombiniere(static_cast<std::uint8_t>(f.a), static_cast<std::uint8_t>(f.b)), f.ergebnis)
            << f.a << " " << f.b;
    }
    const CZwRaster raster = Woche();
    const CZeitwunschArray leer;
    EXPECT_EQ(ZwKombiniere(leer, leer, raster.GetSlots()).GetSize(), 0);
    const CZeitwunschArray kombi = ZwKombiniere(Werte(raster, {{1, 6}, {2, 3}}), Werte(raster, {{1, 2}, {3, 5}}),
                                                raster.GetSlots());
    EXPECT_EQ(kombi.Get(1), 2);
    EXPECT_EQ(kombi.Get(2), 3);
    EXPECT_EQ(kombi.Get(3), 5);
    // Day requests combine field by field.
    CTagesWerte a;
    CTagesWerte b;
    ZwSetTagCode(a, 2, 'T', 3);
    ZwSetTagCode(b, 2, 'T', 1);
    ZwSetTagCode(b, 3, 'V', 5);
    ZwKombiniereTage(a, b, raster.tage);
    EXPECT_EQ(ZwTagCode(a, 2, 'T'), 1);
    EXPECT_EQ(ZwTagCode(a, 3, 'V'), 5);
    EXPECT_EQ(TagesCode(a.m_Tag[3], CTagesWerte::kVormittag), 5);  // the copy in force follows
}

TEST(ZeitwunschRegeln, DayRequestsCoverWeakerPeriodValues)
{
    const CZwRaster raster = Woche();
    CTagesWerte tage;
    ZwSetTagCode(tage, 1, 'T', 3);  // Monday -1
    ZwSetTagCode(tage, 2, 'N', 2);  // Tuesday afternoon -2
    // Monday: -1 under -1 and +2 under -1 go, -3 stays; Tuesday: -1 in the
    // afternoon goes, -1 in the morning stays.
    CZeitwunschArray werte = Werte(raster, {{1, 3}, {2, 5}, {3, 1}, {7, 3}, {11, 3}});
    ZwClearUeberdeckte(werte, tage, raster);
    EXPECT_EQ(werte.Get(1), 0);
    EXPECT_EQ(werte.Get(2), 0);
    EXPECT_EQ(werte.Get(3), 1);
    EXPECT_EQ(werte.Get(7), 3);
    EXPECT_EQ(werte.Get(11), 0);

    // The grid shows the covered cells in the day request's weight without
    // a number; the stronger -3 keeps its number; Friday's missing
    // afternoon periods are grey.
    CZwZellen zellen(raster, true);
    zellen.Fuellen(raster, &werte, &tage);
    EXPECT_EQ(zellen.Zelle(1, 1).gewicht, -1);
    EXPECT_EQ(zellen.Zelle(1, 1).text, "");
    EXPECT_EQ(zellen.Zelle(1, 3).text, "-3");
    EXPECT_EQ(zellen.Zelle(1, 7).text, "-1");
    EXPECT_EQ(zellen.Zelle(2, 5).gewicht, -2);
    EXPECT_EQ(zellen.Zelle(2, 1).gewicht, -1);
    EXPECT_TRUE(zellen.Zelle(5, 5).grau);
    EXPECT_FALSE(zellen.Zelle(5, 4).grau);
}

TEST(ZeitwunschRegeln, CellsStoreBackAndSkipGreyCells)
{
    const CZwRaster raster = Woche();
    CZwZellen zellen(raster, true);
    zellen.Fuellen(raster, nullptr, nullptr);
    EXPECT_EQ(zellen.Malen(4, 3, 5, 6, -2), 6);  // Friday 5 and 6 are grey
    zellen.SetWert(3, 8, 3);                      // Wednesday morning +3
    zellen.Zelle(1, 1).text = "abc";              // text without digits stores nothing
    CZeitwunschArray werte;
    CTagesWerte tage;
    EXPECT_FALSE(zellen.Speichern(raster, werte, &tage));
    EXPECT_EQ(werte.Get(raster.Slot(4, 3)), 2);
    EXPECT_EQ(werte.Get(raster.Slot(5, 4)), 2);
    EXPECT_EQ(werte.Get(raster.Slot(1, 1)), 0);
    EXPECT_EQ(ZwTagCode(tage, 3, 'V'), 6);
    EXPECT_EQ(TagesCode(tage.m_Tag[3], CTagesWerte::kVormittag), 6);

    // An afternoon request without an afternoon in the time grid is stored
    // and reported.
    CZwRaster ohne = raster;
    ohne.nachmittagDefiniert = false;
    zellen.SetWert(2, 9, -1);
    EXPECT_TRUE(zellen.Speichern(ohne, werte, &tage));
    EXPECT_EQ(ZwTagCode(tage, 2, 'N'), 3);
}

TEST(ZeitwunschRegeln, TypedValues)
{
    struct Fall {
        const char* text;
        bool unterricht;
        int ablehnung;
    };
    for (const Fall f : {Fall{"3", true, 10065}, Fall{"+3", true, 10065}, Fall{"-3", true, 0}, Fall{"+3", false, 0},
                         Fall{"4", false, 61220}, Fall{"-4", true, 61220}, Fall{"x", false, 0}}) {
        EXPECT_EQ(ZwPruefeEingabe(f.text, f.unterricht), f.ablehnung) << f.text;
    }
    EXPECT_EQ(ZwZellCode("+2"), 5);
    EXPECT_EQ(ZwZellCode("-3"), 1);
    EXPECT_EQ(ZwZellCode("abc"), 0);
}

TEST(ZeitwunschRegeln, DayCounts)
{
    const CZwRaster raster = Woche();
    CTagesWerte tage;
    ZwSetTagCode(tage, 1, 'T', 2);  // Monday whole day
    ZwSetTagCode(tage, 2, 'V', 3);  // Tuesday morning and afternoon
    ZwSetTagCode(tage, 2, 'N', 3);
    ZwSetTagCode(tage, 3, 'N', 5);  // Wednesday afternoon positive
    SZwTagesZaehlung z = ZwZaehleTage(tage, raster, 0);
    EXPECT_EQ(z.rt, 1);
    EXPECT_EQ(z.rv, 1);
    EXPECT_EQ(z.ra, 1);
    EXPECT_EQ(z.m, 5);
    EXPECT_EQ(z.a, 4);
    z = ZwZaehleTage(tage, raster, 1);  // positive codes count too
    EXPECT_EQ(z.ra, 2);
    z = ZwZaehleTage(tage, raster, 3);  // afternoons only without a morning request
    EXPECT_EQ(z.ra, 1);
}

TEST(ZeitwunschRegeln, UndeterminedDaysBecomeDeterminedWhenEveryDayIsNeeded)
{
    const CZwRaster raster = Woche();
    CTagesWerte tage;
    ZwSetTagCode(tage, 1, 'T', 1);  // Monday -3
    ZwSetTagCode(tage, 3, 'V', 3);  // Wednesday morning -1
    ZwSetTagCode(tage, 2, 'T', 6);  // Tuesday +3: a positive day is overwritten
    ASSERT_TRUE(ZwSetUnbestimmt(tage, 3, 'T', 1));  // one -1 day
    ASSERT_TRUE(ZwSetUnbestimmt(tage, 2, 'T', 2));  // two -2 days
    EXPECT_TRUE(ZwCheckUnbestimmte(tage, raster));
    // -1 first on the first day without a negative request, then -2 twice.
    EXPECT_EQ(ZwTagCode(tage, 2, 'T'), 3);
    EXPECT_EQ(ZwTagCode(tage, 4, 'T'), 2);
    EXPECT_EQ(ZwTagCode(tage, 5, 'T'), 2);
    EXPECT_EQ(ZwTagCode(tage, 3, 'T'), 0);
    EXPECT_EQ(ZwUnbestimmt(tage, 2, 'T'), 2);  // the counts stay

    // Fewer requests than days: nothing changes.
    CTagesWerte wenige;
    ASSERT_TRUE(ZwSetUnbestimmt(wenige, 3, 'T', 2));
    EXPECT_FALSE(ZwCheckUnbestimmte(wenige, raster));
    EXPECT_EQ(ZwTagCode(wenige, 1, 'T'), 0);

    // Mornings: every free morning is needed.
    CTagesWerte vormittage;
    for (int tag = 1; tag <= 3; ++tag) ZwSetTagCode(vormittage, tag, 'V', 2);
    ASSERT_TRUE(ZwSetUnbestimmt(vormittage, 3, 'V', 2));
    EXPECT_TRUE(ZwCheckUnbestimmte(vormittage, raster));
    EXPECT_EQ(ZwTagCode(vormittage, 4, 'V'), 3);
    EXPECT_EQ(ZwTagCode(vormittage, 5, 'V'), 3);
}

TEST(ZeitwunschRegeln, CountsAreCheckedAgainstFreeDaysAndTheTimeGrid)
{
    const CZwRaster raster = Woche();
    CTagesWerte tage;
    ZwSetTagCode(tage, 1, 'T', 3);
    ZwSetTagCode(tage, 2, 'V', 3);
    ASSERT_TRUE(ZwSetUnbestimmt(tage, 2, 'T', 1));
    SZwAblehnung ablehnung;
    // Mornings: 5 - 1 whole day - 1 morning = 3 free; 1 day count uses one.
    EXPECT_TRUE(ZwCheckFreieTage(tage, raster, 'V', 2, ablehnung));
    EXPECT_FALSE(ZwCheckFreieTage(tage, raster, 'V', 3, ablehnung));
    EXPECT_EQ(ablehnung.text, 61675);
    EXPECT_EQ(ablehnung.wert1, 4);
    EXPECT_EQ(ablehnung.wert2, 3);
    // Afternoons: 4 - 1 = 3 free.
    EXPECT_FALSE(ZwCheckFreieTage(tage, raster, 'N', 3, ablehnung));
    EXPECT_EQ(ablehnung.text, 61676);
    // Days: 5 - 1 - 1 = 3 free.
    EXPECT_TRUE(ZwCheckFreieTage(tage, raster, 'T', 2, ablehnung));
    EXPECT_FALSE(ZwCheckFreieTage(tage, raster, 'T', 3, ablehnung));
    EXPECT_EQ(ablehnung.text, 61677);
    // Half days: 5 + 4 - 2 - 1 = 6 free.
    EXPECT_TRUE(ZwCheckFreieTage(tage, raster, 'H', 5, ablehnung));
    EXPECT_FALSE(ZwCheckFreieTage(tage, raster, 'H', 6, ablehnung));
    EXPECT_EQ(ablehnung.text, 61678);

    struct Fall {
        char art;
        int wert;
        bool ok;
        int text;
    };
    for (const Fall f : {Fall{'V', 5, true, 0}, Fall{'V', 6, false, 61671}, Fall{'N', 5, false, 61672},
                         Fall{'H', 7, true, 0}, Fall{'T', 6, false, 61674}, Fall{'B', 6, false, 61679},
                         Fall{'T', -1, false, 61674}}) {
        SZwAblehnung a;
        EXPECT_EQ(ZwCheckMaximum(raster, f.art, f.wert, a), f.ok) << f.art << f.wert;
        EXPECT_EQ(a.text, f.text) << f.art << f.wert;
    }
    // A time grid of more than seven days: a count keeps three bits, so 8
    // is refused rather than stored as 0.
    const CZwRaster lang = Woche(9);
    SZwAblehnung a;
    EXPECT_FALSE(ZwCheckMaximum(lang, 'T', 8, a));
    EXPECT_EQ(a.wert2, 7);
    CTagesWerte werte;
    EXPECT_FALSE(ZwSetUnbestimmt(werte, 1, 'T', 8));
    EXPECT_TRUE(ZwSetUnbestimmt(werte, 1, 'T', 7));
    EXPECT_EQ(ZwUnbestimmt(werte, 1, 'T'), 7);
}
