// The interchange record: kinds and their fields, field modes, merging
// fields into model values, options, copies, colours, and the lookups and
// the element import with its options and line kinds.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/datum.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/elliste.h"
#include "model/le.h"
#include "support/fixture.h"

namespace {

class ImExSatzTest : public SchulTest {
protected:
    // Teacher alias "HG" of Hugo, taken out again after the test.
    void SetUp() override
    {
        SchulTest::SetUp();
        auto alias = std::make_unique<CAlias>('L');
        alias->m_strName = "HG";
        alias->m_apElemente = {m_Schule.hugo};
        m_pAlias = AddAlias(std::move(alias));
    }
    void TearDown() override
    {
        CAliasIter iter('L', CAliasIter::kAllePerioden, CAliasIter::kMitGeloeschten);
        while (CAlias* a = iter.Next()) {
            if (a == m_pAlias) iter.Remove(a);
        }
        SchulTest::TearDown();
    }
    CAlias* m_pAlias = nullptr;
};

TEST_F(ImExSatzTest, KindsPresetFieldsAndLists)
{
    struct Fall {
        int art;
        int satzArt;
        int ganz;
        int felder;
        char liste;  // 0: none
    };
    const Fall faelle[] = {
        {40, 0, 0, -1, 0}, {0, 0, 0, -1, 0}, {3, 3, 3, 52, 'L'}, {0x1003, 3, 0x1003, 52, 'L'},
        {1, 1, 1, 40, 'R'}, {22, 22, 22, 30, 0}, {12, 12, 12, 20, 0}, {32, 32, 32, 20, 0}, {33, 0, 0, -1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        CImExSatz satz(f.art);
        EXPECT_EQ(satz.GetSatzArt(0), f.satzArt);
        EXPECT_EQ(satz.GetSatzArt(1), f.ganz);
        EXPECT_EQ(satz.GetFeldAnzahl(), f.felder);
        EXPECT_EQ(satz.GetElListe(), f.liste != 0 ? &Liste(f.liste) : nullptr);
        EXPECT_FALSE(satz.IsEnd());
    }
    CImExSatz satz(kImExRaum);
    satz.SetFeld(60, "x");
    EXPECT_EQ(satz.GetFeldAnzahl(), 61);
    EXPECT_EQ(satz.GetFeld(60), "x");
    EXPECT_EQ(satz.GetFeld(61), "");
}

TEST_F(ImExSatzTest, FieldsCarryTheirModeLetter)
{
    CImExSatz satz(kImExLehrer);
    struct Fall {
        int code;
        const char* roh;
        const char* feld;
        int art;
    };
    const Fall faelle[] = {
        {2, "Aabc", "abc", 2}, {0, "Rabc", "abc", 0}, {1, "Dabc", "abc", 1}, {4, "Nabc", "abc", 4},
        {8, "abc", "bc", 8}, {7, "Rabc", "abc", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        satz.SetFeld(3, "abc", f.code);
        EXPECT_EQ(satz.GetFeldRaw(3), f.roh);
        EXPECT_EQ(satz.GetFeld(3), f.feld);
        EXPECT_EQ(satz.GetFeldArt(3), f.art);
    }
    EXPECT_EQ(satz.GetFeldArt(4), 8);
    satz.SetFeldChar(5, 0);
    EXPECT_EQ(satz.GetFeldRaw(5), "R");
    char c = 'x';
    satz.GetFeldCh(5, c);
    EXPECT_EQ(c, ' ');
    satz.SetFeldInt(6, -42, 4);
    std::int16_t zahl = 0;
    EXPECT_EQ(satz.GetFeldInt(6, zahl), "-42");
    EXPECT_EQ(zahl, -42);
    CDatum datum;
    datum.FromDigits("20240805", 8, false);
    satz.SetFeldDatum(7, datum);
    EXPECT_EQ(satz.GetFeld(7), "20240805");

    satz.SetZeile(7, "  Hugo ", 2);
    int zeilenArt = -1;
    EXPECT_EQ(satz.GetZeile(zeilenArt), "Hugo");
    EXPECT_EQ(zeilenArt, 0);
    EXPECT_EQ(satz.GetFeldRaw(0), "A  Hugo ");
    satz.SetFeld(2, "SI");
    EXPECT_TRUE(satz.IsFlagI());
    satz.ClearFelder();
    EXPECT_EQ(satz.GetFeldRaw(3), "");
    EXPECT_EQ(satz.GetFeldAnzahl(), 52);
    EXPECT_FALSE(satz.IsFlagI());
}

TEST_F(ImExSatzTest, ApplyingFieldsMergesByLetterAndTakesOnlyNumbersThatFit)
{
    struct TextFall {
        const char* roh;
        const char* vorher;
        const char* nachher;
    };
    const TextFall texte[] = {
        {"", "ab", "ab"}, {"D", "ab", "ab"}, {"Dz", "ab", ""}, {"Nxy", "ab", "ab"}, {"Nxy", "", "xy"},
        {"Axy", "ab", "abxy"}, {"Rxy", "ab", "xy"}, {"R", "ab", "ab"},
    };
    for (const TextFall& f : texte) {
        std::string text = f.vorher;
        CImExSatz::ApplyFeld(f.roh, text);
        EXPECT_EQ(text, f.nachher) << f.roh << " on " << f.vorher;
    }

    // A number is taken when it fits the target times its multiplier;
    // otherwise the record is refused and the target keeps its value, never
    // a wrapped one.
    struct ZahlFall {
        const char* text;  // nullptr: the field is not given
        double faktor;
        int ergebnis[3];  // 32, 16 and 8 bits
        std::int32_t wert32;
        std::int16_t wert16;
        std::int8_t wert8;
    };
    const ZahlFall zahlen[] = {
        {"12", 1.0, {0, 0, 0}, 12, 12, 12},
        {" +12 ", 1.0, {0, 0, 0}, 12, 12, 12},
        {"1.001", 1000.0, {0, 0, -1}, 1001, 1001, 99},
        {"1.5", 100000.0, {0, -1, -1}, 150000, 99, 99},
        {"-2.7", 1.0, {0, 0, 0}, -2, -2, -2},
        {"300", 1.0, {0, 0, -1}, 300, 300, 99},
        {"70000", 1.0, {0, -1, -1}, 70000, 99, 99},
        {"1e300", 1.0, {-1, -1, -1}, 99, 99, 99},
        {"abc", 1.0, {-1, -1, -1}, 99, 99, 99},
        {"12abc", 1.0, {-1, -1, -1}, 99, 99, 99},
        {"", 1.0, {1, 1, 1}, 99, 99, 99},  // the letter alone: not given
        {"   ", 1.0, {1, 1, 1}, 99, 99, 99},  // blanks alone: not given
        {nullptr, 1.0, {1, 1, 1}, 99, 99, 99},
    };
    for (const ZahlFall& f : zahlen) {
        SCOPED_TRACE(f.text != nullptr ? f.text : "(none)");
        std::int32_t z32 = 99;
        std::int16_t z16 = 99;
        std::int8_t z8 = 99;
        const auto nehmen = [&](auto& ziel, const char* breite) {
            CImExSatz satz(kImExKlasse);
            if (f.text != nullptr) satz.SetFeld(4, f.text, CImExSatz::kFeldErsetzen);
            const int ergebnis = satz.FeldZahlNehmen(4, ziel, f.faktor);
            // A refusal names the field and its text.
            EXPECT_EQ(satz.GetAblehnung().empty(), ergebnis >= 0) << breite;
            if (ergebnis < 0) {
                EXPECT_NE(satz.GetAblehnung().find(std::string("Feld 4: '") + f.text + "'"), std::string::npos) << satz.GetAblehnung();
            }
            return ergebnis;
        };
        EXPECT_EQ(nehmen(z32, "32"), f.ergebnis[0]);
        EXPECT_EQ(nehmen(z16, "16"), f.ergebnis[1]);
        EXPECT_EQ(nehmen(z8, "8"), f.ergebnis[2]);
        EXPECT_EQ(z32, f.wert32);
        EXPECT_EQ(z16, f.wert16);
        EXPECT_EQ(z8, f.wert8);
    }
    // Unsigned targets refuse what is below zero.
    CImExSatz satz(kImExKlasse);
    satz.SetFeld(4, "-1", CImExSatz::kFeldErsetzen);
    std::uint8_t u8 = 7;
    EXPECT_EQ(satz.FeldZahlNehmen(4, u8), -1);
    EXPECT_EQ(u8, 7);
    EXPECT_NE(satz.GetAblehnung().find("'-1' liegt nicht zwischen 0 und 255"), std::string::npos) << satz.GetAblehnung();
}

TEST_F(ImExSatzTest, OptionsCopiesAndColours)
{
    CImExSatz satz(kImExKlasse);
    EXPECT_EQ(satz.AddOptions(0x20), 0);
    EXPECT_EQ(satz.AddOptions(0x8000), 0x20);
    EXPECT_TRUE(satz.HasOption(0x40 | 0x20));
    satz.RemoveOptions(0x20);
    EXPECT_FALSE(satz.HasOption(0x20));
    EXPECT_EQ(satz.SetSuchModus(3, 2), 2);
    EXPECT_EQ(satz.SetSuchModus(4, 5), 0);
    EXPECT_EQ(satz.GetSuchModus(3), 2);

    CImExSatz hilfe(kImExRaum, 0);
    hilfe.InheritOptions(satz);
    EXPECT_EQ(hilfe.GetOptions(), 0x8000);

    satz.SetZeile(0, "Neu1", 0);
    satz.SetFeld(5, "Lang");
    CElement* element = nullptr;
    ASSERT_EQ(satz.ImportElement(element, 0), 0);
    EXPECT_TRUE(satz.IsGeaendert());
    {
        CImExSatz kopie(0);
        satz.CopyTo(kopie);
        EXPECT_EQ(kopie.GetSatzArt(0), kImExKlasse);
        EXPECT_EQ(kopie.GetFeld(5), "Lang");
        EXPECT_EQ(kopie.GetSuchModus(3), 2);
        EXPECT_FALSE(kopie.IsGeaendert());
    }
    satz.CommitKind();
    EXPECT_FALSE(satz.IsGeaendert());

    EXPECT_EQ(CImExSatz::FarbeUmkehren(0x123456), 0x563412U);
    EXPECT_EQ(CImExSatz::FarbeUmkehren(CImExSatz::FarbeUmkehren(0xABCDEF)), 0xABCDEFU);
    EXPECT_EQ(CImExSatz::FarbeUmkehren(0), 0U);
}

TEST_F(ImExSatzTest, LookupsByNameForeignKeyAndAlias)
{
    m_Schule.hugo->m_strFremdschluessel = "L-7";

    CImExSatz satz(kImExLehrer);
    EXPECT_EQ(satz.FindElement("Hugo", 0), m_Schule.hugo);
    EXPECT_EQ(satz.FindElement(" L-7 ", 1), m_Schule.hugo);
    EXPECT_EQ(satz.FindElement("L-8", 1), nullptr);
    EXPECT_EQ(satz.FindElement("HG", 2), m_Schule.hugo);
    EXPECT_EQ(CImExSatz(kImExRaum).FindElement("HG", 2), nullptr);
    satz.SetZeile(1, "L-7", 0);
    EXPECT_EQ(satz.FindElement("", 0), m_Schule.hugo);
    EXPECT_EQ(CImExSatz(0).FindElement("Hugo", 0), nullptr);

    EXPECT_EQ(CImExSatz::FindUnterricht("", 0), nullptr);
    EXPECT_EQ(CImExSatz::FindUnterricht("-3", 0), nullptr);
    EXPECT_EQ(CImExSatz::FindUnterricht("HG", 2), nullptr);
}

TEST_F(ImExSatzTest, ElementImportByOptionsAndLineKinds)
{
    m_Schule.hugo->m_strFremdschluessel = "L-7";
    m_Schule.schmidt->m_strFremdschluessel = "L-8";
    struct Fall {
        const char* name;
        int optionen;
        int zeilenArt;
        const char* zeile;
        const char* feld0;
        bool schmidtGeloescht;
        int ergebnis;
        const char* element;  // short name of the result, null for none
    };
    const Fall faelle[] = {
        {"new name is created", 0, 0, "Neu", "Neu", false, 0, "Neu"},
        {"0x40 creates nothing", 0x40, 0, "Fehlt", "Fehlt", false, 1, nullptr},
        {"0x20 finds the normalised name", 0x20 | 0x40, 0, "hugo", "hugo", false, 0, "Hugo"},
        {"0x20 and 0x40 create nothing", 0x20 | 0x40, 0, "Unbekannt", "Unbekannt", false, 1, nullptr},
        {"0x20 creates the name as given", 0x20, 0, "Anders", "Anders", false, 0, "Anders"},
        {"foreign key wins over field 0", 0, 1, "L-7", "Maier", false, 0, "Hugo"},
        {"unknown key: field 0 created", 0, 1, "L-9", "Schulz", false, 0, "Schulz"},
        {"a deleted key lives again", 0, 1, "L-8", "X", true, 0, "Schmidt"},
        {"0x40 leaves it deleted", 0x40, 1, "L-8", "Schmidt", true, 1, nullptr},
        {"an alias names the element", 0x40, 2, "HG", "X", false, 0, "Hugo"},
        {"an unknown alias: field 0", 0x40, 2, "XY", "Maier", false, 0, "Maier"},
        {"empty field 0 is no record", 0, 0, "Neu", "", false, 1, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_Schule.schmidt->SetGeloescht(f.schmidtGeloescht);
        const int vorher = Liste('L').GetSize();
        CImExSatz satz(kImExLehrer);
        satz.AddOptions(f.optionen);
        satz.SetZeile(f.zeilenArt, f.zeile, 0);
        satz.SetFeld(0, f.feld0);
        CElement* element = reinterpret_cast<CElement*>(1);
        EXPECT_EQ(satz.ImportElement(element, 0), f.ergebnis);
        if (f.element == nullptr) {
            EXPECT_EQ(element, nullptr);
            EXPECT_EQ(Liste('L').GetSize(), vorher);
            continue;
        }
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->m_strName, f.element);
        EXPECT_FALSE(element->IsGeloescht());
        if (f.zeilenArt == 1) {
            EXPECT_EQ(element->m_strFremdschluessel, f.zeile);
        }
    }
}

}  // namespace
