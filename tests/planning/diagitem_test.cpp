// The findings of a list window: equality, the base columns' texts, the
// column order kept in the settings and the stored window rectangle.
#include <gtest/gtest.h>

#include <memory>

#include "model/kla.h"
#include "model/unt.h"
#include "planning/diagitem.h"

namespace {

class CDiagItemTest : public CDiagItem {
public:
    using CDiagItem::CDiagItem;
    [[nodiscard]] std::string GetKindText() const override { return "Art " + std::to_string(m_nArt); }
};

TEST(DiagItemList, AddUniqueRefusesAnEntryEqualInAllFiveFields)
{
    CUnt unt;
    CKla kla;
    CDiagItemList liste;
    EXPECT_EQ(liste.AddUnique(std::make_unique<CDiagItem>(1, 2, &unt, &kla, nullptr)), 0);
    EXPECT_EQ(liste.AddUnique(std::make_unique<CDiagItem>(1, 2, &unt, &kla, nullptr)), -1);
    EXPECT_EQ(liste.size(), 1U);
    // each field on its own makes an entry different
    EXPECT_EQ(liste.AddUnique(std::make_unique<CDiagItem>(2, 2, &unt, &kla, nullptr)), 1);
    EXPECT_EQ(liste.AddUnique(std::make_unique<CDiagItem>(1, 3, &unt, &kla, nullptr)), 2);
    EXPECT_EQ(liste.AddUnique(std::make_unique<CDiagItem>(1, 2, nullptr, &kla, nullptr)), 3);
    EXPECT_EQ(liste.AddUnique(std::make_unique<CDiagItem>(1, 2, &unt, nullptr, nullptr)), 4);
    EXPECT_EQ(liste.AddUnique(std::make_unique<CDiagItem>(1, 2, &unt, &kla, &kla)), 5);
    EXPECT_EQ(liste.AddUnique(nullptr), -1);
}

TEST(DiagItemList, TheNumberOfARowLeadsToItsEntryOrToNone)
{
    CDiagItemList liste;
    liste.Add(std::make_unique<CDiagItem>(1, 0));
    liste.Add(std::make_unique<CDiagItem>(2, 0));
    ASSERT_NE(liste.EintragZuNummer("2"), nullptr);
    EXPECT_EQ(liste.EintragZuNummer("2")->m_nArt, 2);
    for (const char* text : {"0", "", "3", "-1", "1x", " 1", "99999999999999999999"}) {
        EXPECT_EQ(liste.EintragZuNummer(text), nullptr) << '"' << text << '"';
    }
}

TEST(DiagItem, BaseColumnsShowNumberTextsLessonAndShortName)
{
    CUnt unt;
    unt.m_nNummer = 17;
    CKla kla;
    kla.m_strName = "5a";
    const CDiagItemTest eintrag(3, -4, &unt, &kla);
    const auto texte = DiagZeilenTexte(eintrag, 7);
    EXPECT_EQ(texte[0], "7");
    EXPECT_EQ(texte[1], "Art 3");
    EXPECT_EQ(texte[2], "-4");
    EXPECT_EQ(texte[3], "17");
    EXPECT_EQ(texte[4], "5a");
    const auto leer = DiagZeilenTexte(CDiagItem(0, 0), 1);
    EXPECT_EQ(leer[3], "");
    EXPECT_EQ(leer[4], "");
    EXPECT_EQ(DiagUeberschriften()[4], "Element");
    EXPECT_EQ(DiagStatusText(0), "Fehleranzahl: 0");
}

TEST(DiagSpaltenOrdnung, ReadsValidCharactersAndRefusesOrdersThatCollide)
{
    struct Fall {
        const char* text;
        int spalten;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"", 5, "0123456789:;<=>?@ABC"},
        {"40123", 5, "4012356789:;<=>?@ABC"},
        {"4x123", 5, "0123456789:;<=>?@ABC"},   // 'x' keeps column 1 at 1: two columns in grid column 1
        {"00000", 5, "0123456789:;<=>?@ABC"},   // collisions
        {"01239", 5, "0123456789:;<=>?@ABC"},   // grid column beyond the five
        {"C", 1, "0123456789:;<=>?@ABC"},        // 'C' (19) beyond a one-column grid
        {"CBA@?>=<;:9876543210", 20, "CBA@?>=<;:9876543210"},
        {"D", 20, "0123456789:;<=>?@ABC"},       // 'D' is outside the range: default
    };
    for (const Fall& fall : faelle) {
        CDiagSpaltenOrdnung ordnung;
        ordnung.Lesen(fall.text, fall.spalten);
        EXPECT_EQ(ordnung.Text(), fall.ergebnis) << fall.text;
    }
}

TEST(DiagSpaltenOrdnung, AMovedColumnShiftsTheColumnsBetween)
{
    CDiagSpaltenOrdnung ordnung;
    ordnung.Verschieben(4, 1);  // the element column to the second place
    EXPECT_EQ(ordnung.Text().substr(0, 5), "02341");
    EXPECT_EQ(ordnung.Spalte(4), 1);
    EXPECT_EQ(ordnung.Logisch(1), 4);
    ordnung.Verschieben(1, 4);
    EXPECT_EQ(ordnung.Text().substr(0, 5), "01234");
    ordnung.Verschieben(0, 0);
    EXPECT_EQ(ordnung.Text().substr(0, 5), "01234");
}

TEST(DiagFensterRechteck, StoredRectangleOrTheDefault)
{
    EXPECT_EQ(DiagFensterRechteck("10,20,310,420"), (CRect{10, 20, 310, 420}));
    EXPECT_EQ(DiagFensterRechteck("10,20"), (CRect{10, 20, 400, 600}));
    for (const char* text : {"", "100,100,100,300", "100,300,200,200", "0,0,99999,100", "-40000,0,10,10"}) {
        EXPECT_EQ(DiagFensterRechteck(text), (CRect{50, 50, 400, 600})) << text;
    }
}

}  // namespace
