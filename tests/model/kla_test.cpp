#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/fixture.h"
#include "model/elementdatei.h"
#include "model/abt.h"
#include "model/klgruppentabelle.h"
#include "model/lesezustand.h"
#include "model/sttafel.h"
#include "model/student.h"
#include "model/unt.h"
#include "satzzeile.h"
#include "support/testenv.h"

namespace {

using satzzeile::Spalten;

constexpr int kBeginn = 20240902;
constexpr int kEnde = 20250731;

// The small school on a school year, so that class dates have their
// defaults.
class KlaTest : public SchulTest {
protected:
    void SetUp() override
    {
        testenv::SetSchuljahr(kBeginn, kEnde);
        SchulTest::SetUp();
    }
    void TearDown() override
    {
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
};

using testenv::Datum;

TEST_F(KlaTest, ResetGivesTheDefaultsWithTheirNotGivenFlags)
{
    const CKla kla;
    EXPECT_EQ(kla.m_cArt, 'K');
    EXPECT_EQ(kla.m_nKlaFlagsA, 0xFC);
    EXPECT_EQ(kla.m_nKlaFlagsB, 0x07);
    EXPECT_EQ(kla.m_nKlaFlagsC, 0);
    EXPECT_EQ(kla.m_nHfFolgeMax, 99);
    EXPECT_EQ(kla.m_nHfTagMax, 99);
    EXPECT_EQ(kla.m_nHfZeitMax, 1440);
    EXPECT_EQ(kla.m_nPausenMax, 0);  // a blank "KL" field reads 1440 instead
    EXPECT_EQ(kla.m_DatumVon.GetYmd(), kBeginn);
    EXPECT_EQ(kla.m_DatumBis.GetYmd(), kEnde);
    EXPECT_TRUE(kla.m_aZeitrasterFlags.empty());
}

// ---- Records ------------------------------------------------------------------

TEST_F(KlaTest, ReadKlaKLReadsTheColumnsAndTheirNotGivenFlags)
{
    CKla& k = *m_Schule.k1a;
    ReadKlaKL(k, Spalten("KL", {{2, " 12"}, {5, "  3"}, {8, " 2"}, {10, " 4"}, {12, "B"}, {13, "11"}, {31, " 130"},
                                {35, "0045"}}));
    EXPECT_EQ(k.m_nMaennlich, 12);
    EXPECT_EQ(k.m_nWeiblich, 3);
    EXPECT_EQ(k.m_nHfFolgeMax, 2);
    EXPECT_EQ(k.m_nHfTagMax, 4);
    EXPECT_EQ(k.m_cKlGruppe, 'B');
    EXPECT_EQ(k.m_nJahrgang, 11);
    EXPECT_EQ(k.m_nHfZeitMax, 90);
    EXPECT_EQ(k.m_nPausenMax, 45);
    // The dates keep their flags; every field of the record was given.
    EXPECT_EQ(k.m_nKlaFlagsA, CKla::kBisLeer | CKla::kVonLeer);
    EXPECT_EQ(k.m_nKlaFlagsB, 0);

    // A blank (or missing) field gives its default and sets its flag.
    ReadKlaKL(k, Spalten("KL", {{5, "  7"}}));
    EXPECT_EQ(k.m_nMaennlich, 0);
    EXPECT_EQ(k.m_nWeiblich, 7);
    EXPECT_EQ(k.m_nHfFolgeMax, 99);
    EXPECT_EQ(k.m_nHfTagMax, 99);
    EXPECT_EQ(k.m_cKlGruppe, ' ');
    EXPECT_EQ(k.m_nJahrgang, 0);
    EXPECT_EQ(k.m_nHfZeitMax, 1440);
    EXPECT_EQ(k.m_nPausenMax, 1440);
    EXPECT_EQ(k.m_nKlaFlagsA,
              CKla::kBisLeer | CKla::kVonLeer | CKla::kHfFolgeLeer | CKla::kHfTagLeer | CKla::kMaennlichLeer);
    EXPECT_EQ(k.m_nKlaFlagsB, CKla::kJahrgangLeer | CKla::kHfZeitLeer | CKla::kPausenLeer);
}

TEST_F(KlaTest, ReadKlaKlReadsTextsAndDates)
{
    CKla& k = *m_Schule.k1a;
    ReadKlaKl(k, "Kl ,ST-1,0a,20241001,20250630,Maier,\"1a,1b\",Nordschule");
    EXPECT_EQ(k.m_strStTafelName, "ST-1");
    EXPECT_EQ(k.m_strVorjahrName, "0a");
    EXPECT_EQ(k.m_DatumVon.GetYmd(), 20241001);
    EXPECT_EQ(k.m_DatumBis.GetYmd(), 20250630);
    EXPECT_EQ(k.m_strKlassenlehrer, "Maier");
    EXPECT_EQ(k.m_strHauptklasse, "1a,1b");
    EXPECT_EQ(k.m_strStammschule, "Nordschule");
    EXPECT_EQ(k.m_nKlaFlagsA & (CKla::kVonLeer | CKla::kBisLeer), 0);

    // Blank dates are the school year's, not given.
    ReadKlaKl(k, "Kl ,ST-1");
    EXPECT_EQ(k.m_DatumVon.GetYmd(), kBeginn);
    EXPECT_EQ(k.m_DatumBis.GetYmd(), kEnde);
    EXPECT_EQ(k.m_nKlaFlagsA & (CKla::kVonLeer | CKla::kBisLeer), CKla::kVonLeer | CKla::kBisLeer);
    EXPECT_EQ(k.m_strKlassenlehrer, "");
}

TEST_F(KlaTest, ReadFromItsMainRecordAClassBecomesTheCurrentClass)
{
    const auto kla = fixture::AusSatz<CKla>('K', "00K   ,5c,Klasse 5c,,,,,,,,,PK");
    EXPECT_EQ(kla->m_strName, "5c");
    EXPECT_EQ(kla->m_nKlaFlagsA & (CKla::kHohlstunden | CKla::kTeilzeit), CKla::kHohlstunden);
    EXPECT_EQ(kla->m_nKlaFlagsC, CKla::kFlagK);
    EXPECT_EQ(TheLeseZustand().m_pKla, kla.get());
    EXPECT_EQ(TheLeseZustand().m_pListe, &Liste('K'));
}

// ---- Morning flags ----------------------------------------------------------------

// The test grid: 5 days of 6 periods, the last 2 in the afternoon, so slots
// 1-4 of each day are morning slots.
TEST_F(KlaTest, ZeitrasterFlagsFollowTheGridUntilTheClassHasItsOwn)
{
    CKla& k = *m_Schule.k1a;
    EXPECT_EQ(CKla::GetZeitrasterFlag(nullptr, 5), 1);
    EXPECT_EQ(CKla::GetZeitrasterFlag(&k, 1), 1);
    EXPECT_EQ(CKla::GetZeitrasterFlag(&k, 5), 0);

    // Slots outside the week change nothing.
    CKla::SetZeitrasterFlag(&k, 0, 1);
    CKla::SetZeitrasterFlag(&k, 31, 1);
    CKla::SetZeitrasterFlag(nullptr, 3, 1);
    EXPECT_TRUE(k.m_aZeitrasterFlags.empty());

    // The first own flag takes every other slot's flag from the grid.
    CKla::SetZeitrasterFlag(&k, 5, 1);
    ASSERT_EQ(k.m_aZeitrasterFlags.size(), 31U);
    EXPECT_EQ(k.m_aZeitrasterFlags[0], 0);
    EXPECT_EQ(CKla::GetZeitrasterFlag(&k, 5), 1);
    EXPECT_EQ(CKla::GetZeitrasterFlag(&k, 4), 1);
    EXPECT_EQ(CKla::GetZeitrasterFlag(&k, 6), 0);
    CKla::SetZeitrasterFlag(&k, 4, 0);
    EXPECT_EQ(CKla::GetZeitrasterFlag(&k, 4), 0);
}

TEST_F(KlaTest, ReadKlaZVSetsEverySlotTheZerosToo)
{
    struct Fall {
        const char* zeile;
        std::string erwartet;  // flags of slots 1 .. 12
    };
    const Fall faelle[] = {
        // The writer's record for a class with no flag at all.
        {"ZV,0", "000000000000"},
        // Morning slots of the grid that the record gives as '0' are clear.
        {"ZV,000011111100", "000011111100"},
        {"ZV", "000000000000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        CKla kla;
        ReadKlaZV(kla, f.zeile);
        ASSERT_EQ(kla.m_aZeitrasterFlags.size(), 31U);
        std::string flags;
        for (int stunde = 1; stunde <= 12; ++stunde) flags += CKla::GetZeitrasterFlag(&kla, stunde) != 0 ? '1' : '0';
        EXPECT_EQ(flags, f.erwartet);
    }
}

// ---- Copy and comparison ----------------------------------------------------------

void FuelleKlasse(CKla& k, CAbt* abt, CStTafel* sttafel)
{
    k.m_strVorjahrName = "0a";
    k.m_strStTafelName = "ST";
    k.m_strHauptklasse = "1a,1b";
    k.m_strKlassenlehrer = "Hugo";
    k.m_strAbtName = "Nord";
    k.m_strStammschule = "Nordschule";
    k.m_DatumVon = Datum(20241001);
    k.m_nKlaFlagsA = CKla::kHohlstunden | CKla::kMaennlichLeer;
    k.m_nKlaFlagsC = CKla::kFlagK;
    k.m_nHfFolgeMax = 3;
    k.m_cKlGruppe = '1';
    k.m_nJahrgang = 5;
    k.m_nMaennlich = 12;
    k.m_nWeiblich = 14;
    k.m_nPausenMax = 30;
    k.m_pAbt = abt;
    k.m_pStTafel = sttafel;
    CKla::SetZeitrasterFlag(&k, 5, 1);
}

TEST_F(KlaTest, CopyFromCopiesTheClassButNotItsSubjectCounters)
{
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "Nord"));
    auto* sttafel = static_cast<CStTafel*>(fixture::NeuesElement('S', "ST"));
    CKla& k = *m_Schule.k1a;
    FuelleKlasse(k, abt, sttafel);
    k.m_apFachTagZaehler.push_back(nullptr);

    const CKla kopie(k);
    EXPECT_TRUE(kopie.IsEqual(k));
    EXPECT_TRUE(kopie.m_apFachTagZaehler.empty());
    EXPECT_EQ(kopie.m_strStTafelName, "ST");
    EXPECT_EQ(kopie.m_strAbtName, "Nord");
    EXPECT_EQ(kopie.m_pStTafel, sttafel);
    EXPECT_EQ(kopie.m_pAbt, abt);
    EXPECT_EQ(kopie.m_nKlaFlagsC, CKla::kFlagK);
    EXPECT_EQ(kopie.m_aZeitrasterFlags, k.m_aZeitrasterFlags);

    // Onto itself nothing changes (nothing is cleared first).
    k.CopyFrom(k, 0);
    EXPECT_TRUE(k.IsEqual(kopie));
    EXPECT_EQ(k.m_apFachTagZaehler.size(), 1U);
}

TEST_F(KlaTest, IsEqualComparesWhatTheClassIs)
{
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "Nord"));
    auto* sttafel = static_cast<CStTafel*>(fixture::NeuesElement('S', "ST"));
    struct Fall {
        const char* was;
        std::function<void(CKla&)> aendern;
        bool gleich;
    };
    const Fall faelle[] = {
        {"K letter", [](CKla& k) { k.m_nKlaFlagsC = 0; }, true},
        {"not-given flag", [](CKla& k) { k.m_nKlaFlagsA &= ~CKla::kMaennlichLeer; }, true},
        {"curriculum name", [](CKla& k) { k.m_strStTafelName = "X"; }, true},
        {"department name", [](CKla& k) { k.m_strAbtName = "X"; }, true},
        {"planning counter", [](CKla& k) { k.m_aPlanZaehler[1] = 4; }, true},
        {"P letter", [](CKla& k) { k.m_nKlaFlagsA &= ~CKla::kHohlstunden; }, false},
        {"F letter", [](CKla& k) { k.m_nKlaFlagsA |= CKla::kTeilzeit; }, false},
        {"date to", [](CKla& k) { k.m_DatumBis = Datum(20250601); }, false},
        {"class teacher", [](CKla& k) { k.m_strKlassenlehrer = "Maier"; }, false},
        {"department", [](CKla& k) { k.m_pAbt = nullptr; }, false},
        {"curriculum", [](CKla& k) { k.m_pStTafel = nullptr; }, false},
        {"group mark", [](CKla& k) { k.m_cKlGruppe = '2'; }, false},
        {"female students", [](CKla& k) { k.m_nWeiblich = 15; }, false},
        {"break time", [](CKla& k) { k.m_nPausenMax = 31; }, false},
        {"morning flags", [](CKla& k) { CKla::SetZeitrasterFlag(&k, 6, 1); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CKla a;
        FuelleKlasse(a, abt, sttafel);
        CKla b(a);
        f.aendern(b);
        EXPECT_EQ(a.IsEqual(b), f.gleich);
        EXPECT_EQ(b.IsEqual(a), f.gleich);
        // Two deleted classes are equal whatever they hold.
        a.SetGeloescht(true);
        b.SetGeloescht(true);
        EXPECT_TRUE(a.IsEqual(b));
    }
}

// ---- Links and lookups -------------------------------------------------------------

TEST_F(KlaTest, ResolveRefsFindsDepartmentAndCurriculumByName)
{
    auto* alt = static_cast<CAbt*>(fixture::NeuesElement('M', "Nord"));
    CKla& k = *m_Schule.k1a;
    k.m_strAbtName = "Nord";
    k.m_pAbt = alt;
    k.ResolveRefs();
    EXPECT_EQ(k.m_pAbt, alt);

    // The department was deleted and made again: the class follows its name.
    alt->SetGeloescht(true);
    auto* neu = static_cast<CAbt*>(fixture::NeuesElement('M', "Nord"));
    k.ResolveRefs();
    EXPECT_EQ(k.m_pAbt, neu);

    // A curriculum that is not there yet is made.
    const int stundentafeln = Liste('S').GetSize();
    k.m_strStTafelName = "ST9";
    k.ResolveRefs();
    ASSERT_NE(k.m_pStTafel, nullptr);
    EXPECT_EQ(k.m_pStTafel->m_strName, "ST9");
    EXPECT_EQ(Liste('S').GetSize(), stundentafeln + 1);

    // An unknown department is reported and leaves no link.
    testenv::Meldungen().Clear();
    k.m_strAbtName = "Sued";
    neu->SetGeloescht(true);
    k.ResolveRefs();
    EXPECT_EQ(k.m_pAbt, nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(KlaTest, DepartmentMembershipAndLookups)
{
    auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "Nord"));
    auto* sttafel = static_cast<CStTafel*>(fixture::NeuesElement('S', "ST"));
    CKla& k = *m_Schule.k1a;
    EXPECT_TRUE(k.IsInAbt(nullptr));
    EXPECT_FALSE(k.IsInAbt(abt));
    k.m_pAbt = abt;
    EXPECT_TRUE(k.IsInAbt(abt));

    EXPECT_EQ(CKla::GetStTafelNr(nullptr), 0);
    EXPECT_EQ(CKla::GetStTafelNr(&k), 0);
    sttafel->m_nNummer = 41;
    k.m_pStTafel = sttafel;
    EXPECT_EQ(CKla::GetStTafelNr(&k), 41);

    EXPECT_EQ(k.GetKlassenlehrer(), nullptr);
    EXPECT_EQ(k.GetKlassenlehrerNr(), 0);
    k.m_strKlassenlehrer = "Maier";
    m_Schule.maier->m_nNummer = 7;
    EXPECT_EQ(k.GetKlassenlehrer(), m_Schule.maier);
    EXPECT_EQ(k.GetKlassenlehrerNr(), 7);
    k.m_strKlassenlehrer = "Niemand";
    EXPECT_EQ(k.GetKlassenlehrer(), nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(KlaTest, GetSchuelerZahlCountsTheClassesStudents)
{
    CKla& k = *m_Schule.k1a;
    k.m_nMaennlich = 10;
    k.m_nWeiblich = 12;
    const auto student = [&](const char* name) { return static_cast<CStudent*>(fixture::NeuesElement('T', name)); };
    student("Anna")->m_pKlasse = &k;
    student("Ben")->m_apKlassen = {m_Schule.k1b, &k};
    student("Cem")->m_pKlasse = m_Schule.k1b;
    CStudent* weg = student("Dora");
    weg->m_pKlasse = &k;
    weg->SetGeloescht(true);
    const CKla::SchuelerZahl zahl = k.GetSchuelerZahl();
    EXPECT_EQ(zahl.m_nEingetragen, 22);
    EXPECT_EQ(zahl.m_nGezaehlt, 2);
}

TEST_F(KlaTest, GetHauptklasseEintrag)
{
    struct Fall {
        const char* feld;
        const char* name;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"", "1a", ""},       {"1a,1b", "1b", "1b"}, {"1a,1b", "1c", ""}, {"1a,1b", "", ""},
        {"1a", "", "1a"},     {"1a", "1a", "1a"},    {"1a", "1b", ""},    {"1a,,1b", "1b", "1b"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " / " + f.name);
        CKla kla;
        kla.m_strHauptklasse = f.feld;
        EXPECT_EQ(kla.GetHauptklasseEintrag(f.name), f.erwartet);
    }
}

// ---- Class-group slot table -------------------------------------------------------

TEST_F(KlaTest, LetterGroupCountsItsClassesPerSlot)
{
    CKlGruppenTabelle tabelle;
    tabelle.m_nGruppenGroesse = 2;
    CKla& a = *m_Schule.k1a;
    CKla& b = *m_Schule.k1b;
    for (CKla* k : {&a, &b}) {
        k->m_cKlGruppe = 'A';
        k->m_pGruppenTabelle = &tabelle;
    }
    ASSERT_EQ(tabelle.m_aStunden.size(), 31U);
    EXPECT_EQ(a.BelegeGruppenStunde(3), 1);
    EXPECT_EQ(tabelle.m_nTeilweise, 1);
    EXPECT_EQ(b.BelegeGruppenStunde(3), 2);
    EXPECT_EQ(tabelle.m_nTeilweise, 0);
    // Without a table, outside the table or without a group: nothing.
    EXPECT_EQ(m_Schule.k2a->BelegeGruppenStunde(3), 0);
    EXPECT_EQ(a.BelegeGruppenStunde(31), 0);
}

TEST_F(KlaTest, DividedClassPartsClaimSlotsAndRaiseTheirTargets)
{
    CKlGruppenTabelle tabelle;
    tabelle.m_aTeile.resize(3);  // parts 1 and 2
    tabelle.m_aTeile[1].m_nZiel = 1;
    tabelle.m_aTeile[2].m_nZiel = 1;
    CKla& teil1 = *m_Schule.k1a;
    CKla& teil2 = *m_Schule.k1b;
    teil1.m_cKlGruppe = '1';
    teil2.m_cKlGruppe = '2';
    teil1.m_pGruppenTabelle = &tabelle;
    teil2.m_pGruppenTabelle = &tabelle;

    EXPECT_EQ(teil1.BelegeGruppenStunde(1), 1);
    EXPECT_EQ(tabelle.m_aTeile[1].m_nAnzahl, 1);
    EXPECT_EQ(tabelle.m_aTeile[1].m_nZiel, 1);  // part 2 has not reached its target
    EXPECT_EQ(teil2.BelegeGruppenStunde(2), 2);
    EXPECT_EQ(tabelle.m_aTeile[2].m_nAnzahl, 1);
    EXPECT_EQ(tabelle.m_aTeile[1].m_nZiel, 2);
    EXPECT_EQ(tabelle.m_aTeile[2].m_nZiel, 2);
    // A slot already claimed keeps its part.
    EXPECT_EQ(teil2.BelegeGruppenStunde(1), 1);

    // A class sharing the table still holds a lesson at the slot: it stays.
    CUnt unt;
    teil2.m_aSlots[1].m_pUnt = &unt;
    teil1.GibGruppenStundeFrei(1);
    EXPECT_EQ(tabelle.m_aStunden[1], 1);
    teil2.m_aSlots[1].m_pUnt = nullptr;
    teil1.GibGruppenStundeFrei(1);
    EXPECT_EQ(tabelle.m_aStunden[1], 0);
    EXPECT_EQ(tabelle.m_aStunden[2], 2);
    for (const CKlGruppenTabelle::Teil& teil : tabelle.m_aTeile) {
        EXPECT_EQ(teil.m_nAnzahl, 0);
        EXPECT_EQ(teil.m_nZiel, 0);
    }
}

TEST_F(KlaTest, KlGruppenListeFreesItsTables)
{
    CKlGruppenListe& liste = TheKlGruppenListe();
    liste.Add(std::make_unique<CKlGruppenTabelle>());
    liste.Add(std::make_unique<CKlGruppenTabelle>());
    EXPECT_EQ(liste.GetSize(), 2);
    liste.DeleteAll();
    EXPECT_EQ(liste.GetSize(), 0);
}

}  // namespace
