// The E-Stat data object: its 27 tables, sorted value lists, the table
// walk, the lookups, the class check, the groups and Reset; the lists it
// gives the statistics pages.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "input/lbefregeln.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdienste.h"
#include "interfaces/estat/estatsttfach.h"
#include "model/estatlisten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/sttfach.h"
#include "support/fixture.h"

namespace {

std::unique_ptr<CEStatWert> Wert(std::int64_t id, std::string text, std::int64_t bezug = 0, std::int64_t zusatz = 0,
                                 std::string code = {})
{
    auto wert = std::make_unique<CEStatWert>();
    wert->Id = id;
    wert->Text = std::move(text);
    wert->Bezug = bezug;
    wert->Zusatz = zusatz;
    wert->Code = std::move(code);
    return wert;
}

CEStatWerte& Tabelle(int flag) { return *GetEStatDaten().TabelleVonFlag(flag); }

// A chain of Bildungsgang 10, Basisstundentafel-Bildungsgang 20 (profile
// 9491), grade entry 30 (grade 7) and lesson categories 40 and 41.
void Kette()
{
    // Every table counts as loaded, so that no request reads a package.
    GetEStatDaten().m_nGeladen = kEStatAlleEinzeln | kEStatBsstBldg | kEStatBildungsgang | kEStatJgstufe |
                                 kEStatUkategorie | kEStatUfach;
    Tabelle(kEStatBildungsgang).push_back(Wert(10, "BG (1)", 0, 0, "31101"));
    Tabelle(kEStatBsstBldg).push_back(Wert(20, "Profil", 10, 9491));
    Tabelle(kEStatBsstBldg).push_back(Wert(21, "Anderes", 11, 9000));
    Tabelle(kEStatBsstBldg).push_back(Wert(22, "Zweites", 10, 9492));
    Tabelle(kEStatJgstufe).push_back(Wert(30, "", 20, 7));
    Tabelle(kEStatUkategorie).push_back(Wert(40, "1,2", 30));
    Tabelle(kEStatUkategorie).push_back(Wert(41, "3,4", 30));
}

std::vector<std::pair<std::int64_t, std::string>> Walk(int bezug)
{
    std::vector<std::pair<std::int64_t, std::string>> eintraege;
    std::string text;
    int id = 0;
    while (NextEStatEintrag(text, id, bezug) == 0) eintraege.emplace_back(id, text);
    return eintraege;
}

}  // namespace

class EStatDatenTest : public SchulTest {};

TEST_F(EStatDatenTest, TwentySevenTablesOneForEachFlagAndList64)
{
    std::set<int> indizes;
    for (int bit = 0; bit < 32; ++bit) {
        const int index = CEStatDaten::TabellenIndex(1 << bit);
        if (index >= 0) indizes.insert(index);
        EXPECT_EQ(index >= 0, bit <= 20 || (bit >= 24 && bit <= 28)) << bit;
    }
    indizes.insert(kEStatListe64);
    EXPECT_EQ(indizes.size(), 27u);
    EXPECT_EQ(*indizes.rbegin(), kEStatTabellen - 1);
    EXPECT_EQ(CEStatDaten::TabellenIndex(0x60000), -1);
    EXPECT_EQ(CEStatDaten::TabellenIndex(0), -1);
}

TEST_F(EStatDatenTest, ValueListsInsertByTextEqualTextsInFileOrder)
{
    CEStatWerte liste;
    EStatInsertSorted(liste, Wert(1, "Mitte"));
    EStatInsertSorted(liste, Wert(2, "Mitte"));
    EStatInsertSorted(liste, Wert(3, "Anfang"));
    EStatInsertSorted(liste, Wert(4, "Mitte"));
    EStatInsertSorted(liste, Wert(5, "Zuletzt"));
    EStatInsertSorted(liste, Wert(6, "M"));
    std::vector<std::int64_t> ids;
    for (const auto& w : liste) ids.push_back(w->Id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 6, 1, 2, 4, 5}));

    EXPECT_EQ(EStatFindById(liste, 4)->Text, "Mitte");
    EXPECT_EQ(EStatFindById(liste, 99), nullptr);
    liste.push_back(Wert(7, "x", 0, 0, "Äb"));
    EXPECT_EQ(EStatFindByCode(liste, "äB")->Id, 7);
    EXPECT_EQ(EStatFindByCode(liste, "a"), nullptr);
}

TEST_F(EStatDatenTest, LoadTabellenResultsAndTheWalk)
{
    Kette();
    CEStatDaten& daten = GetEStatDaten();
    EXPECT_EQ(LoadEStatTabellen(kEStatBsstBldg, kEStatAlleEinzeln), 0);
    // Only the entries of Bildungsgang 10, in table order.
    EXPECT_EQ(Walk(10), (std::vector<std::pair<std::int64_t, std::string>>{{20, "Profil"}, {22, "Zweites"}}));
    EXPECT_EQ(Walk(10), (std::vector<std::pair<std::int64_t, std::string>>{}));
    EXPECT_EQ(LoadEStatTabellen(kEStatBsstBldg, 0), 0);
    EXPECT_EQ(Walk(0).size(), 3u);

    // Combinations and the tables without a walk give 1 and no table.
    Tabelle(0x20000).push_back(Wert(1, "Reduktion"));
    Tabelle(0x200).push_back(Wert(1, "Fach"));
    for (const int flag : {0x60000, 0x1C000, 0x200, 0x2000, 0x20000, 0x40000}) {
        EXPECT_EQ(LoadEStatTabellen(flag, kEStatAlleEinzeln), 1) << flag;
        EXPECT_EQ(daten.AktuelleTabelle(), nullptr) << flag;
        EXPECT_TRUE(Walk(0).empty()) << flag;
    }
    // An empty single table is current all the same.
    EXPECT_EQ(LoadEStatTabellen(0x4000, 0), 1);

    // The walk hands out the low 32 bits of an id and takes the parent as 32 bits.
    Tabelle(0x8000).push_back(Wert(0x100000005LL, "gross", -1));
    Tabelle(0x8000).push_back(Wert(6, "anderer Bezug", 0xFFFFFFFFLL));
    EXPECT_EQ(LoadEStatTabellen(0x8000, 0), 0);
    EXPECT_EQ(Walk(-1), (std::vector<std::pair<std::int64_t, std::string>>{{5, "gross"}}));
}

TEST_F(EStatDatenTest, ClassCheckGivesItsFourFailuresAndTheCategories)
{
    Kette();
    CEStatDaten& daten = GetEStatDaten();
    struct Fall {
        int jahrgang;
        bool jahrgangLeer;
        const char* statistik;
        int ergebnis;
    };
    const Fall faelle[] = {
        {0, false, "DEBAWU  {1{20{", -1},
        {7, true, "DEBAWU  {1{20{", -1},
        {7, false, "DEBAWU  {1{{", -2},
        {8, false, "DEBAWU  {1{20{", -3},
        {7, false, "DEBAWU  {1{21{", -3},
        {7, false, "DEBAWU  {1{20{", 0},
    };
    CKla& kla = *m_Schule.k1a;
    for (const Fall& fall : faelle) {
        kla.m_nJahrgang = static_cast<std::uint8_t>(fall.jahrgang);
        kla.m_nKlaFlagsB = fall.jahrgangLeer ? CKla::kJahrgangLeer : 0;
        kla.m_strFremddaten = fall.statistik;
        CEStatIds ids;
        EXPECT_EQ(daten.GetKategorien(kla, ids), fall.ergebnis) << fall.statistik << " " << fall.jahrgang;
        if (fall.ergebnis == 0) {
            EXPECT_EQ(ids, (CEStatIds{40, 41}));
        }
    }
    Tabelle(kEStatUkategorie).clear();
    CEStatIds ids;
    EXPECT_EQ(daten.GetKategorien(kla, ids), -4);

    EXPECT_EQ(EStatKlassenFehlerText(-1, kla), "Bitte tragen Sie bei der Klasse 1a die Jahrgangsstufe ein.");
    EXPECT_EQ(EStatKlassenFehlerText(-2, kla),
              "Bitte tragen Sie bei der Klasse 1a eine(n) Basisstundentafel/Bildungsgang ein.");
    EXPECT_EQ(EStatKlassenFehlerText(-3, kla),
              "Es wurde kein passender Eintrag für die Jahrgangsstufe der Klasse 1a gefunden.");
    EXPECT_EQ(EStatKlassenFehlerText(-4, kla),
              "Es wurden keine passenden Unterrichtskategorien für die Klasse 1a gefunden.");
    EXPECT_EQ(EStatKlassenFehlerText(0, kla), "");
    EXPECT_EQ(EStatKlassenFehlerText(-5, kla), "");

    daten.m_aProfile = {9491, 9492};
    EXPECT_TRUE(daten.IsProfilKlasse(kla));
    kla.m_strFremddaten = "DEBAWU  {1{21{";
    EXPECT_FALSE(daten.IsProfilKlasse(kla));
}

TEST_F(EStatDatenTest, FindKlassenInAnyOrderAndResetKeepsTheSettings)
{
    CEStatDaten& daten = GetEStatDaten();
    daten.m_Gruppen.Add({m_Schule.k1a, m_Schule.k1b});
    daten.m_Gruppen.Add({m_Schule.k2a});
    EXPECT_EQ(daten.m_Gruppen.FindKlassen({m_Schule.k1b, m_Schule.k1a}), 0);
    EXPECT_EQ(daten.m_Gruppen.FindKlassen({m_Schule.k1a}), -1);
    EXPECT_EQ(daten.m_Gruppen.FindKlassen({m_Schule.k2a}), 1);
    EXPECT_EQ(daten.m_Gruppen.FindKlassen({m_Schule.k1a, m_Schule.k1a}), -1);

    Kette();
    daten.AddAusbildungsberuf(10, 101);
    daten.AddAusbildungsberuf(10, 104);
    EXPECT_EQ(*daten.GetAusbildungsberufe(10), (CEStatIds{101, 104}));
    EXPECT_EQ(daten.GetAusbildungsberufe(11), nullptr);
    daten.m_nGeladen |= kEStatWertelisten;
    daten.m_bStudentenGelesen = daten.m_bUntStudentenGelesen = 1;
    daten.m_strDienststelle = "04123";
    daten.m_aProfile = {9491};
    daten.m_bPaketMeldung = daten.m_bXmlMeldung = 1;
    EXPECT_EQ(LoadEStatTabellen(kEStatBsstBldg, 0), 0);

    daten.Reset();
    EXPECT_EQ(daten.m_nGeladen, 0);
    for (int i = 0; i < kEStatTabellen; ++i) EXPECT_TRUE(daten.Tabelle(i).empty()) << i;
    EXPECT_EQ(daten.m_Gruppen.GetSize(), 0);
    EXPECT_EQ(daten.m_bStudentenGelesen, 0);
    EXPECT_EQ(daten.m_bUntStudentenGelesen, 0);
    EXPECT_EQ(daten.GetAusbildungsberufe(10), nullptr);
    EXPECT_EQ(daten.AktuelleTabelle(), nullptr);
    EXPECT_EQ(daten.m_strDienststelle, "04123");
    EXPECT_EQ(daten.m_aProfile, (CEStatIds{9491}));
    EXPECT_EQ(daten.m_bPaketMeldung, 1);
    EXPECT_EQ(daten.m_bXmlMeldung, 1);
}

TEST_F(EStatDatenTest, FachIdTakesTheFirstMatchWithAKeyElseTheLastMatch)
{
    CFa& de = *m_Schule.de;
    CFa& ma = *m_Schule.ma;
    CFa& sp = *m_Schule.sp;
    de.m_strFachgruppe = ma.m_strFachgruppe = sp.m_strFachgruppe = "HF";
    sp.m_strFachgruppe = "NF";
    struct Fall {
        const char* zeile;
        char art;
        const char* deKey;
        const char* maKey;
        const CFa* fach;
        std::int64_t id;
    };
    const Fall faelle[] = {
        {"*", CSttFach::kFachZeile, "", "", &sp, 0},          // no key: the last match
        {"*", CSttFach::kFachZeile, "", "5000000000", &ma, 5000000000LL},
        {"*", CSttFach::kFachZeile, "11", "12", &de, 11},
        {"?A", CSttFach::kFachZeile, "11", "12", &ma, 12},
        {"HF", CSttFach::kGruppenZeile, "", "", &ma, 0},
        {"HF", CSttFach::kGruppenZeile, "", "12", &ma, 12},
        {"NF", CSttFach::kGruppenZeile, "11", "12", &sp, 0},
        {"MA", CSttFach::kFachZeile, "11", "12", &ma, 12},
        {"XX", CSttFach::kGruppenZeile, "11", "12", nullptr, 0},
    };
    for (const Fall& fall : faelle) {
        de.m_strFremdschluessel = fall.deKey;
        ma.m_strFremdschluessel = fall.maKey;
        CSttFach zeile;
        zeile.m_strFach = fall.zeile;
        zeile.m_cArt = fall.art;
        CFa* fach = &de;
        EXPECT_EQ(EStatFachId(zeile, fach), fall.id) << fall.zeile << fall.deKey << fall.maKey;
        EXPECT_EQ(fach, fall.fach) << fall.zeile << fall.deKey << fall.maKey;
    }
    // A deleted subject matches nothing.
    sp.m_nFlags2 |= CElement::kGeloescht;
    CSttFach zeile;
    zeile.m_strFach = "S*";
    CFa* fach = nullptr;
    EXPECT_EQ(EStatFachId(zeile, fach), 0);
    EXPECT_EQ(fach, nullptr);
}

TEST_F(EStatDatenTest, LehrerArtAndDateText)
{
    const std::pair<const char*, int> faelle[] = {
        {"", 0}, {"DEBAWU  {1{2{3{4{5{6{7{8{{", 0}, {"DEBAWU  {1{2{3{4{5{6{7{8{0{", 0},
        {"DEBAWU  {1{2{3{4{5{6{7{8{1312{", 2}, {"DEBAWU  {1{2{3{4{5{6{7{8{1313{", 2},
        {"DEBAWU  {1{2{3{4{5{6{7{8{12{", 1},
    };
    for (const auto& [text, art] : faelle) {
        m_Schule.hugo->m_strFremddaten = text;
        EXPECT_EQ(EStatLehrerArt(*m_Schule.hugo), art) << text;
    }
    CDatum datum;
    datum.Set(20070305, 1);
    EXPECT_EQ(EStatDatumText(datum), "20070305");
}

TEST_F(EStatDatenTest, PagesGetTheListsThroughTheRegisteredServices)
{
    EXPECT_TRUE(EStatListe(0x8000).empty());  // nothing registered yet
    EStatDiensteAnmelden();
    Kette();
    Tabelle(0x8000).push_back(Wert(6000000001LL, "Deutsch"));
    Tabelle(0x4000).push_back(Wert(6000000002LL, "Lehramt"));
    const std::vector<CEStatEintrag> faecher = EStatListe(0x8000);
    ASSERT_EQ(faecher.size(), 1u);
    EXPECT_EQ(faecher[0].id, static_cast<std::int32_t>(6000000001LL & 0xFFFFFFFF));
    const std::vector<CEStatEintrag> arten = LbefEStatListe(LbefListe::Art);
    ASSERT_EQ(arten.size(), 1u);
    EXPECT_EQ(arten[0].id, 6000000002LL);
    EXPECT_TRUE(LbefEStatListe(LbefListe::Pruefbezug).empty());
    const std::vector<CEStatEintrag> profile = EStatListe(kEStatBsstBldg, 10);
    ASSERT_EQ(profile.size(), 2u);
    EXPECT_EQ(profile[1].text, "Zweites");
    GetEStatDaten().AddAusbildungsberuf(10, 104);
    EXPECT_EQ(EStatBerufe(10), (std::vector<int>{104}));
    EXPECT_TRUE(EStatBerufe(11).empty());
}
