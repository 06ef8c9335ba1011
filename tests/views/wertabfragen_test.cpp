// The value services of teachers: the limits of unpaid substitutions, the
// monthly extra work, lesson values by class text and the smoothing lists.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/land.h"
#include "base/taginfo.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/schuljahrhilfen.h"
#include "model/unt.h"
#include "model/vertretungszaehler.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "values/leglaettung.h"
#include "views/klassenwert.h"
#include "views/vertretungsgrenzen.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;
using testenv::Datum;

// Substitution counts by (element, counter kind), each on one day.
class ZaehlerFake : public CVertretungsZaehler {
public:
    struct Eintrag {
        const CElement* element;
        int tag;
        int art;
        int anzahl;
    };
    int Zaehle(const CElement& element, int vonTag, int bisTag, int art) const override
    {
        int summe = 0;
        for (const Eintrag& e : m_aEintraege) {
            if (e.element == &element && e.tag >= vonTag && e.tag <= bisTag && (art == kAlle || e.art == art)) {
                summe += e.anzahl;
            }
        }
        return summe;
    }
    std::vector<Eintrag> m_aEintraege;
};

class WertAbfragenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        SetVertretungsZaehler(&m_Zaehler);
    }
    void TearDown() override
    {
        SetVertretungsZaehler(nullptr);
        SetLandKz("DE");
        TheLeGlaettungen().clear();
        TheDaten().m_strSchulNummer.clear();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
    // Hugo teaches DE in class `kla` for `stunden` periods from `von` to `bis`.
    CUnt& Unterricht(int nummer, CKla* kla, int stunden, int von = 20250901, int bis = 20260630)
    {
        CUnt& unt = NeuerUnt(nummer, {Zeile{m_Schule.de, {kla}, m_Schule.hugo}}, stunden);
        unt.m_VonDatum = Datum(von);
        unt.m_BisDatum = Datum(bis);
        unt.CalcWertFaktor();
        return unt;
    }
    static int Tag(int ymd) { return Datum(ymd).GetTag(); }

    ZaehlerFake m_Zaehler;
};

TEST_F(WertAbfragenTest, UnpaidSubstitutionMaximumFollowsTheWeeklyValue)
{
    CLe& hugo = *m_Schule.hugo;
    Unterricht(1, m_Schule.k1a, 12);
    ASSERT_EQ(hugo.GetWochenWert(4), 1200000);

    struct Fall {
        const char* land;
        const char* status;
        int soll;
        int erwartet;
    };
    const Fall faelle[] = {
        {"DE", "", 12000, 10},    // the value reaches the target
        {"DE", "", 11500, 10},
        {"DE", "", 20000, 6},     // 12 / 2
        {"AT", "K1", 20000, 5},   // 12 * 10 / 22
        {"AT", "", 20000, 6},     // no employment code
        {"DE", "K1", 20000, 6},   // the code counts in Austria only
    };
    for (const Fall& fall : faelle) {
        SetLandKz(fall.land);
        hugo.m_strStatus = fall.status;
        hugo.m_nWochenSoll = fall.soll;
        EXPECT_EQ(MaxUnbezahlteVertretungen(hugo), fall.erwartet) << fall.land << fall.status << fall.soll;
    }
}

TEST_F(WertAbfragenTest, UnpaidSubstitutionMaximumOfFractionalWeeklyValues)
{
    CLe& hugo = *m_Schule.hugo;
    CUnt& unt = Unterricht(1, m_Schule.k1a, 10);
    struct Fall {
        const char* status;
        int faktor;  // value of a period in 1/100000; ten periods
        int soll;
        int erwartet;
    };
    const Fall faelle[] = {
        {"", 125000, 12500, 10},  // 12.5 against 12.5
        {"", 125001, 12500, 10},  // the first value over
        {"", 124999, 12500, 6},   // 12.49999 / 2
        {"", 139999, 20000, 6},   // 13.9999 / 2
        {"K1", 132000, 20000, 6}, // 13.2 * 10 / 22
        {"K1", 131999, 20000, 5},
    };
    SetLandKz("AT");
    for (const Fall& fall : faelle) {
        unt.m_nWertFaktor = fall.faktor;
        hugo.m_strStatus = fall.status;
        hugo.m_nWochenSoll = fall.soll;
        EXPECT_EQ(MaxUnbezahlteVertretungen(hugo), fall.erwartet) << fall.status << fall.faktor;
    }
}

TEST_F(WertAbfragenTest, SubstitutionsCountUpToAndIncludingTheDay)
{
    const CLe& hugo = *m_Schule.hugo;
    m_Zaehler.m_aEintraege = {{&hugo, Tag(20250910), 1, 2}, {&hugo, Tag(20251001), 2, 1},
                              {m_Schule.maier, Tag(20250910), 1, 5}};
    EXPECT_EQ(ZaehleVertretungenBis(hugo, Tag(20250909)), 0);
    EXPECT_EQ(ZaehleVertretungenBis(hugo, Tag(20250910)), 2);
    EXPECT_EQ(ZaehleVertretungenBis(hugo, Tag(20251001)), 3);
    SetVertretungsZaehler(nullptr);
    EXPECT_EQ(ZaehleVertretungenBis(hugo, Tag(20251001)), 0);
}

TEST_F(WertAbfragenTest, MonthlyExtraWorkAndItsMark)
{
    CLe& hugo = *m_Schule.hugo;
    const int oktober = MonthStartDay(10);
    ASSERT_EQ(oktober, Tag(20251001));
    struct Fall {
        const char* status;
        int art1;
        int art2;
        int anzahl;
        char marke;
    };
    const Fall faelle[] = {
        {"v", 3, 0, 0, ' '},     // below 4 nothing counts
        {"v", 5, 2, 3, 'v'},
        {"v", 5, 1, 4, ' '},
        {"v", 4, 4, 0, ' '},
        {"", 3, 0, 3, ' '},
        {"x", 2, 5, 0, ' '},     // never below 0
    };
    for (const Fall& fall : faelle) {
        hugo.m_strStatus = fall.status;
        // The counts of October, and some in the days around it that must not count.
        m_Zaehler.m_aEintraege = {{&hugo, oktober, 1, fall.art1},
                                  {&hugo, Tag(20251031), 2, fall.art2},
                                  {&hugo, Tag(20250930), 1, 7},
                                  {&hugo, Tag(20251101), 1, 7}};
        int anzahl = -1;
        char marke = '?';
        hugo.MehrarbeitImMonat(10, anzahl, marke);
        EXPECT_EQ(anzahl, fall.anzahl) << fall.status << fall.art1 << fall.art2;
        EXPECT_EQ(marke, fall.marke) << fall.status << fall.art1 << fall.art2;
    }
}

TEST_F(WertAbfragenTest, ClassValuesGroupByHomeSchoolAndSpan)
{
    CLe& hugo = *m_Schule.hugo;
    TheDaten().m_strSchulNummer = "4711";
    m_Schule.k1a->m_strStammschule = "0815";
    m_Schule.k1b->m_strStammschule = "0815";
    m_Schule.k2a->m_strStammschule = "4711";  // the school's own number
    Unterricht(1, m_Schule.k1a, 2);
    Unterricht(2, m_Schule.k1b, 3);                         // same text and span: summed
    Unterricht(3, m_Schule.k1a, 1, 20250901, 20251220);     // another span
    Unterricht(4, m_Schule.k2a, 4);                         // own school: left out
    Unterricht(5, m_Schule.k1a, 0);                         // no value: left out
    Unterricht(6, m_Schule.k1a, 5, 20260201, 20260630);     // after the span

    EXPECT_EQ(hugo.KlassenText(*TheUntListe().FindByNr(1, 0)), "0815");
    EXPECT_EQ(hugo.KlassenText(*TheUntListe().FindByNr(4, 0)), "");

    std::vector<CKlassenWert> werte;
    hugo.KlassenWerte(Tag(20251001), Tag(20260131), werte);
    ASSERT_EQ(werte.size(), 2U);
    EXPECT_EQ(std::tie(werte[0].m_strText, werte[0].m_nVonTag, werte[0].m_nBisTag),
              std::make_tuple(std::string("0815"), Tag(20251001), Tag(20260131)));
    EXPECT_EQ(werte[0].m_nWert, CUnt::WertFuerElement(TheUntListe().FindByNr(1, 0), &hugo, nullptr, 0) +
                                    CUnt::WertFuerElement(TheUntListe().FindByNr(2, 0), &hugo, nullptr, 0));
    EXPECT_GT(werte[0].m_nWert, 0);
    EXPECT_EQ(werte[0].m_pFa, m_Schule.de);
    EXPECT_EQ(std::tie(werte[1].m_nVonTag, werte[1].m_nBisTag), std::make_tuple(Tag(20251001), Tag(20251220)));
}

TEST_F(WertAbfragenTest, SmoothingListsOnlyWhenTheyHoldValues)
{
    const CLe& hugo = *m_Schule.hugo;
    EXPECT_EQ(hugo.GlaettungsListe2(), nullptr);
    EXPECT_TRUE(TheLeGlaettungen().empty());  // looking does not create a record
    CLeGlaettung* glaettung = FindLeGlaettung("Hugo", 0);
    ASSERT_NE(glaettung, nullptr);
    EXPECT_EQ(FindLeGlaettung("Hugo", kGlaettungNurSuchen), glaettung);
    glaettung->m_aWerte1 = {1, 2};
    EXPECT_EQ(hugo.GlaettungsListe2(), nullptr);  // empty
    glaettung->m_aWerte2 = {3};
    ASSERT_NE(hugo.GlaettungsListe2(), nullptr);
    EXPECT_EQ(*hugo.GlaettungsListe2(), std::vector<std::int32_t>{3});

    SetLandKz("DE");
    EXPECT_EQ(hugo.GlaettungsListe1(), nullptr);  // outside Austria never
    SetLandKz("AT");
    ASSERT_NE(hugo.GlaettungsListe1(), nullptr);
    EXPECT_EQ(*hugo.GlaettungsListe1(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(m_Schule.maier->GlaettungsListe1(), nullptr);
}

}  // namespace
