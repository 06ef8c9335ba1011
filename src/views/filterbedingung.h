#pragma once
// CFilterBedingung: one parsed row-filter condition of a mask field. A
// field's filter text ("Ma*", "!3a", ">= 20", "|| 1.9. - 30.9.", ...) is
// parsed into how the condition joins the running result (AND, OR), its
// comparison (equal, not equal, ordering, inside or outside a range) and the
// bare value with an upper bound; the tests then compare a field's text with
// the value by the field's value kind. The masks keep one condition per field
// for each row and join the results in field order without precedence.

#include <string>
#include <string_view>
#include <vector>

class CElement;

class CFilterBedingung {
public:
    // Joins.
    static constexpr int kKeine = 0;  // the field has no filter text
    static constexpr int kUnd = 1;
    static constexpr int kOder = 2;
    // Comparisons.
    static constexpr int kGleich = 0;
    static constexpr int kUngleich = 1;
    static constexpr int kGroesser = 2;
    static constexpr int kGroesserGleich = 3;
    static constexpr int kKleiner = 4;
    static constexpr int kKleinerGleich = 5;
    static constexpr int kInnerhalb = 6;   // both bounds included
    static constexpr int kAusserhalb = 7;

    // Dash mode: the range separator is "-" instead of " - ", and a "-" at
    // the very beginning is a sign. Set before parsing for number, decimal,
    // date and time fields.
    void SetBindestrich(bool an) { m_bBindestrich = an ? 1 : 0; }
    // Reads the operators at the start of the text; the text keeps the bare
    // value, the upper bound of a range goes to m_strBis. 0 for an empty
    // text (only the upper bound is emptied), else 1.
    int Parse(std::string& text);

    [[nodiscard]] int IstNicht() const { return m_nModus == kUngleich ? 1 : 0; }
    [[nodiscard]] int IstVergleich() const { return m_nModus >= kGroesser && m_nModus <= kAusserhalb ? 1 : 0; }

    // The tests set and return m_bErgebnis.
    // The value of two double quotes: the field is empty (not empty with
    // the negation).
    int TestLeer(std::string_view feld);
    // The value "*": the field is not empty (empty with the negation).
    int TestGefuellt(std::string_view feld);
    // Check boxes ("x" when checked): a value beginning with '0' passes
    // unchecked fields, any other checked ones; the negation swaps them.
    int TestHaken(std::string_view feld, char erstes);
    // Byte-wise order for the orderings and ranges; equal and not equal
    // leave the result as it is (the callers match wildcards then).
    int VergleicheText(std::string_view feld, std::string_view wert);
    // Numbers with or without decimals ("." or "," separate, "-" signs).
    int VergleicheDezimal(std::string_view feld, std::string_view wert);
    // Dates completed from the school year, compared by day number.
    int VergleicheDatum(std::string_view feld, std::string_view wert);
    // Times of day or durations, compared in minutes.
    int VergleicheZeit(std::string_view feld, std::string_view wert);
    // The comparison of a with b (and the upper bound c for ranges).
    int VergleicheZahl(long long a, long long b, long long c);
    // Appends every element of the kind that is not deleted and whose short
    // name relates to the value as the comparison says.
    void SammleElemente(std::vector<CElement*>& elemente, char art, std::string_view wert) const;
    // The running result joined with this condition's result.
    [[nodiscard]] int Verknuepfe(int laufend) const;

    // The common test of every row filter: the filter text is parsed (dash
    // mode for number, decimal, date and time fields) and the field's text
    // tested by the value and the value kind; two double quotes test for
    // empty, "*" for filled (not on check boxes), other texts are compared or
    // matched as wildcard patterns. Returns the result; an empty filter text
    // leaves the condition out of the join.
    int Pruefe(std::string filterText, int wertArt, std::string_view feld);

    int m_nVerknuepfung = kKeine;
    int m_nModus = kGleich;
    int m_bNicht = 0;
    int m_bErgebnis = 1;
    std::string m_strBis;
    int m_bBindestrich = 0;
};

// True when every comma-separated item of `eintraege` is an item of the
// comma-separated `liste` (items compared without surrounding blanks; an
// empty item list is contained in every list).
bool ListeEnthaelt(std::string_view liste, std::string_view eintraege);
