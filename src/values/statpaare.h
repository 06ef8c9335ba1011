#pragma once
// The pairs of 64-bit numbers in field 11 of an element's statistics text
// (a teacher's teaching-qualification kinds: the first number and the
// kind's key), written "first:second" and joined by "~".
//
// The statistics text of an element is its further data of external
// systems (CElement::m_strFremddaten), the text the "00" record keeps.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CElement;

struct CStatPaar {
    std::int64_t erstes = 0;
    std::int64_t zweites = 0;
    bool operator==(const CStatPaar&) const = default;
};
using CStatPaarListe = std::vector<CStatPaar>;

// The field holding the pairs.
inline constexpr int kStatPaareFeld = 11;

// The pairs of a field text; a part without ':' gives a second number 0.
CStatPaarListe StatPaareAusText(std::string_view feld);
std::string StatPaareText(const CStatPaarListe& liste);

// Reads field 11 of the element's statistics text into the list; returns
// the number of pairs.
int ReadStatPaare(const CElement& element, CStatPaarListe& liste);
// Writes the pairs into field 11 of the element's statistics text.
void WriteStatPaare(CElement& element, const CStatPaarListe& liste);
