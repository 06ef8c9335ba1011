// The filter language of mask fields: parsing, the tests by value kind and
// the joining of several fields' conditions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/element.h"
#include "model/feld.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/filterbedingung.h"

namespace {

TEST(FilterBedingungTest, ParseGivesJoinComparisonValueAndUpperBound)
{
    struct Fall {
        const char* text;
        bool bindestrich;
        int verknuepfung;
        int modus;
        const char* wert;
        const char* bis;
    };
    using F = CFilterBedingung;
    const std::vector<Fall> faelle = {
        {"Ma*", false, F::kUnd, F::kGleich, "Ma*", ""},
        {"!3a", false, F::kUnd, F::kUngleich, "3a", ""},
        {">= 20", true, F::kUnd, F::kGroesserGleich, "20", ""},
        {"!< 5", true, F::kUnd, F::kGroesserGleich, "5", ""},
        {"|| 1.9. - 30.9.", true, F::kOder, F::kInnerhalb, "1.9.", "30.9."},
        {"1-4", true, F::kUnd, F::kInnerhalb, "1", "4"},
        {"-4", true, F::kUnd, F::kGleich, "-4", ""},
        {"-2-5", true, F::kUnd, F::kGleich, "-2-5", ""},  // a leading sign is never a range
        {"<>5", false, F::kUnd, F::kKleiner, ">5", ""},
        {"=", false, F::kUnd, F::kGleich, "", ""},
        {"!", false, F::kUnd, F::kUngleich, "", ""},
        {"!=3a", false, F::kUnd, F::kUngleich, "3a", ""},
        {"!<= 5", false, F::kUnd, F::kGroesser, "5", ""},
        {"!>= 5", false, F::kUnd, F::kKleiner, "5", ""},
        {"!> 5", false, F::kUnd, F::kKleinerGleich, "5", ""},
        {"| a", false, F::kOder, F::kGleich, "a", ""},
        {"&& a || b", false, F::kUnd, F::kGleich, "a || b", ""},  // only the start is parsed
        {"!a - c", false, F::kUnd, F::kAusserhalb, "a", "c"},
        {"1-4", false, F::kUnd, F::kGleich, "1-4", ""},  // without dash mode "-" is no separator
        {"> 1 - 3", false, F::kUnd, F::kInnerhalb, "1", "3"},  // a range overrides an operator
    };
    for (const auto& fall : faelle) {
        CFilterBedingung bedingung;
        bedingung.SetBindestrich(fall.bindestrich);
        std::string text = fall.text;
        EXPECT_EQ(bedingung.Parse(text), 1) << fall.text;
        EXPECT_EQ(bedingung.m_nVerknuepfung, fall.verknuepfung) << fall.text;
        EXPECT_EQ(bedingung.m_nModus, fall.modus) << fall.text;
        EXPECT_EQ(text, fall.wert) << fall.text;
        EXPECT_EQ(bedingung.m_strBis, fall.bis) << fall.text;
    }
    CFilterBedingung leer;
    leer.m_strBis = "alt";
    std::string text;
    EXPECT_EQ(leer.Parse(text), 0);
    EXPECT_EQ(leer.m_nVerknuepfung, CFilterBedingung::kKeine);
    EXPECT_TRUE(leer.m_strBis.empty());
}

class FilterPruefeTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::SetSchuljahr(20230901, 20240731); }
    void TearDown() override { testenv::SetSchuljahr(0, 0); }
};

TEST_F(FilterPruefeTest, EveryValueKindTestsItsOwnWay)
{
    struct Fall {
        int art;
        const char* filter;
        const char* feld;
        int ergebnis;
    };
    const std::vector<Fall> faelle = {
        // texts: wildcard patterns, orderings, ranges
        {CFeld::kText, "M*", "Maier", 1},
        {CFeld::kText, "M*", "Huber", 0},
        {CFeld::kText, "!M*", "Huber", 1},
        {CFeld::kText, "!M*", "Maier", 0},
        {CFeld::kText, "1?", "1b", 1},
        {CFeld::kText, "> M", "Nagel", 1},
        {CFeld::kText, "> M", "M", 0},
        {CFeld::kText, "<= b", "B", 1},  // case counts: upper case sorts first
        {CFeld::kText, "b - d", "c", 1},
        {CFeld::kText, "b - d", "d", 1},
        {CFeld::kText, "b - d", "da", 0},
        {CFeld::kText, "!b - d", "a", 1},
        // empty and filled
        {CFeld::kText, "\"\"", "", 1},
        {CFeld::kText, "\"\"", "x", 0},
        {CFeld::kText, "!\"\"", "x", 1},
        {CFeld::kText, "*", "x", 1},
        {CFeld::kText, "*", "", 0},
        {CFeld::kText, "!*", "", 1},
        {CFeld::kZahl, "*", "3", 1},
        // check boxes
        {CFeld::kCheck, "0", " ", 1},
        {CFeld::kCheck, "0", "x", 0},
        {CFeld::kCheck, "x", "x", 1},
        {CFeld::kCheck, "1", "x", 1},
        {CFeld::kCheck, "1", " ", 0},
        {CFeld::kCheck, "!0", "x", 1},
        {CFeld::kCheck, "!0", " ", 0},
        {CFeld::kCheck, "*", "x", 1},  // a star is no fill test on check boxes
        {CFeld::kCheck, "*", " ", 0},
        // numbers: ranges in dash mode, signs, decimal separators
        {CFeld::kZahl, "3 - 5", "3", 1},
        {CFeld::kZahl, "3-5", "5", 1},
        {CFeld::kZahl, "3-5", "6", 0},
        {CFeld::kZahl, "3-5", "2", 0},
        {CFeld::kZahl, "!3-5", "6", 1},
        {CFeld::kZahl, "!3-5", "4", 0},
        {CFeld::kZahl, "-2", "-2", 1},
        {CFeld::kZahl, "-2", "2", 0},
        {CFeld::kZahl, "> 10", "9", 0},
        {CFeld::kZahl, "> 10", "11", 1},
        {CFeld::kDezimal, "1,50", "1.5", 1},
        {CFeld::kDezimal, "< 1.5", "1,49", 1},
        {CFeld::kDezimal, "0.5 - 1,5", "1", 1},
        {CFeld::kDezimal, "-0.5 - 0.5", "-0,25", 0},  // a leading sign: no range, equal to -0.5
        {CFeld::kDezimal, "2", "2.01", 0},
        // dates: completed from the school year, compared by day
        {CFeld::kDatum, ">= 1.10.", "5.10.", 1},
        {CFeld::kDatum, ">= 1.10.", "30.9.", 0},
        {CFeld::kDatum, ">= 1.10.", "5.1.", 1},  // January lies in the following year
        {CFeld::kDatum, "1.9.-30.9.", "15.09.2023", 1},
        {CFeld::kDatum, "1.9.-30.9.", "1.10.2023", 0},
        {CFeld::kPersonDatum, "< 1.1.2000", "31.12.1999", 1},
        // times
        {CFeld::kStunden, "> 8.00", "8.15", 1},
        {CFeld::kStunden, "> 8.00", "7.59", 0},
        {CFeld::kStunden, "8:00 - 9:30", "9.30", 1},
    };
    for (const auto& fall : faelle) {
        CFilterBedingung bedingung;
        EXPECT_EQ(bedingung.Pruefe(fall.filter, fall.art, fall.feld), fall.ergebnis)
            << "kind " << fall.art << " filter '" << fall.filter << "' field '" << fall.feld << "'";
    }
}

TEST(FilterBedingungTest, ConditionsJoinInFieldOrderWithoutPrecedence)
{
    // (first OR second) AND third; fields without a filter text stay out.
    const auto liste = [](const char* a, const char* b, const char* c, const std::vector<std::string>& filter) {
        const std::vector<std::string> werte = {a, b, c};
        int ergebnis = 1;
        for (std::size_t i = 0; i < filter.size(); ++i) {
            CFilterBedingung bedingung;
            bedingung.Pruefe(filter[i], CFeld::kText, werte[i]);
            ergebnis = bedingung.Verknuepfe(ergebnis);
        }
        return ergebnis;
    };
    EXPECT_EQ(liste("1a", "2b", "y", {"1a", "|| 1b", ""}), 1);
    EXPECT_EQ(liste("2a", "1b", "y", {"1a", "|| 1b", ""}), 1);
    EXPECT_EQ(liste("2a", "2b", "y", {"1a", "|| 1b", ""}), 0);
    EXPECT_EQ(liste("2a", "1b", "y", {"1a", "|| 1b", "x"}), 0);
    EXPECT_EQ(liste("2a", "1b", "x", {"1a", "|| 1b", "x"}), 1);
    // An OR after a failed AND still lets the row pass.
    EXPECT_EQ(liste("2a", "2b", "x", {"1a", "2b", "|| x"}), 1);
}

TEST(FilterBedingungTest, ListsContainEveryItemOfTheQuery)
{
    EXPECT_TRUE(ListeEnthaelt("a,b,c", "c,a"));
    EXPECT_TRUE(ListeEnthaelt("a, b", "b"));
    EXPECT_FALSE(ListeEnthaelt("a,b", "a,d"));
    EXPECT_FALSE(ListeEnthaelt("ab", "a"));
    EXPECT_TRUE(ListeEnthaelt("", ""));
    EXPECT_FALSE(ListeEnthaelt("", "a"));
}

class FilterElementeTest : public SchulTest {};

TEST_F(FilterElementeTest, CollectsTheElementsWhoseNamesRelateToTheValue)
{
    m_Schule.k1b->m_nFlags2 |= CElement::kGeloescht;
    const auto namen = [](const char* filter) {
        CFilterBedingung bedingung;
        std::string wert = filter;
        bedingung.Parse(wert);
        std::vector<CElement*> elemente;
        bedingung.SammleElemente(elemente, 'K', wert);
        std::string text;
        for (const CElement* element : elemente) text += element->m_strName + " ";
        return text;
    };
    EXPECT_EQ(namen("1a"), "1a ");
    EXPECT_EQ(namen("!1a"), "2a ");  // deleted classes are passed over
    EXPECT_EQ(namen(">= 1b"), "2a ");
    EXPECT_EQ(namen("1a - 1z"), "1a ");
}

}  // namespace
