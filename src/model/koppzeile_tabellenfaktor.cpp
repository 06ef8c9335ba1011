// The value factor of a coupling line read from the built-in value-factor
// tables: a value code beginning with 'F' or 'L' names a row, the teacher's
// value group (or the school type) chooses the table and the teacher's
// value column the column.

#include <array>
#include <cctype>
#include <string>

#include "base/fixfeld.h"
#include "base/kennbuchstaben.h"
#include "model/daten.h"
#include "model/koppzeile.h"
#include "model/le.h"

namespace {

constexpr int kTabFaktorZeilen = 12;
constexpr int kTabFaktorSpalten = 10;
using TabFaktorTabelle = std::array<std::array<std::uint8_t, kTabFaktorSpalten>, kTabFaktorZeilen>;

// Percentages (100 = factor 1.0). Table 'R' has seven columns; the others
// ten.
constexpr TabFaktorTabelle kTabFaktorH = {{
    {100, 135, 135, 135, 135, 135, 135, 135, 135, 135},
    {100, 135, 135, 135, 135, 150, 150, 160, 160, 160},
    {100, 135, 135, 135, 135, 140, 140, 150, 150, 150},
    {100, 135, 135, 135, 135, 140, 140, 150, 150, 150},
    {100, 135, 135, 135, 135, 140, 140, 145, 145, 145},
    {100, 135, 135, 135, 135, 140, 140, 145, 145, 145},
    {100, 135, 135, 135, 135, 150, 150, 150, 150, 150},
    {100, 135, 135, 135, 135, 140, 140, 140, 140, 145},
    {100, 135, 135, 135, 135, 140, 140, 130, 130, 130},
    {100, 135, 135, 135, 135, 140, 140, 170, 190, 180},
    {100, 135, 135, 135, 135, 125, 125, 125, 125, 125},
    {100, 135, 135, 135, 135, 140, 140, 140, 140, 140},
}};

constexpr TabFaktorTabelle kTabFaktorI = {{
    {100, 130, 130, 130, 130, 130, 130, 180, 180, 180},
    {100, 150, 150, 160, 160, 160, 160, 180, 180, 180},
    {100, 150, 150, 150, 150, 150, 150, 170, 180, 180},
    {100, 150, 150, 150, 150, 150, 150, 170, 180, 180},
    {100, 145, 145, 145, 145, 145, 145, 170, 180, 180},
    {100, 140, 140, 145, 145, 145, 145, 170, 180, 180},
    {100, 140, 140, 140, 140, 140, 140, 170, 190, 190},
    {100, 140, 140, 140, 140, 140, 140, 170, 180, 180},
    {100, 140, 140, 140, 140, 140, 140, 150, 180, 180},
    {100, 140, 140, 140, 140, 140, 140, 170, 190, 180},
    {100, 125, 125, 125, 125, 125, 125, 125, 125, 125},
    {100, 140, 140, 140, 140, 140, 140, 140, 140, 140},
}};

constexpr TabFaktorTabelle kTabFaktorR = {{
    {100, 100, 100, 100, 100, 100, 100},
    {100, 150, 150, 160, 160, 160, 160},
    {100, 140, 140, 150, 150, 150, 150},
    {100, 140, 140, 150, 150, 150, 150},
    {100, 140, 140, 145, 145, 145, 145},
    {100, 140, 140, 145, 145, 145, 145},
    {100, 140, 140, 150, 150, 150, 150},
    {100, 140, 140, 145, 145, 145, 145},
    {100, 140, 140, 130, 130, 130, 130},
    {100, 140, 140, 130, 130, 130, 130},
    {100, 125, 125, 125, 125, 125, 125},
    {100, 140, 140, 140, 140, 140, 140},
}};

constexpr TabFaktorTabelle kTabFaktorY = {{
    {100, 100, 100, 100, 100, 100, 100, 180, 180, 180},
    {100, 160, 160, 170, 170, 170, 170, 180, 180, 180},
    {100, 145, 145, 150, 150, 160, 160, 160, 180, 180},
    {100, 145, 145, 150, 160, 160, 160, 160, 180, 180},
    {100, 140, 140, 140, 150, 150, 160, 160, 180, 180},
    {100, 140, 140, 145, 150, 150, 150, 160, 180, 180},
    {100, 140, 140, 140, 150, 150, 150, 170, 190, 190},
    {100, 130, 130, 130, 130, 150, 150, 170, 190, 190},
    {100, 130, 130, 140, 140, 140, 140, 150, 150, 150},
    {100, 140, 140, 140, 140, 140, 140, 170, 190, 190},
    {100, 125, 125, 125, 125, 125, 125, 125, 125, 125},
    {100, 125, 125, 125, 125, 125, 125, 125, 125, 125},
}};

constexpr int kTabFaktorMaxSpalte = 13;
constexpr std::int32_t kTabFaktorEins = 100000;

// The table letter of a two-character group text: its first character, or
// the second when the first is 'G'.
char TabFaktorBuchstabe(const std::string& gruppe)
{
    if (gruppe.size() < 2) return gruppe.empty() ? ' ' : gruppe[0];
    return gruppe[0] == 'G' ? gruppe[1] : gruppe[0];
}

}  // namespace

std::int32_t CKoppZeile::TabellenFaktor(const CLe* le) const
{
    const char art = m_szWert[0];
    if (art != 'F' && art != 'f' && art != 'L' && art != 'l') return m_nWertFaktor;

    std::string schulGruppe = "  ";
    const std::string& schulart = TheDaten().m_strSchulart;
    if (!schulart.empty()) schulGruppe = MakeUpperNational(schulart.substr(0, 2));
    char buchstabe = TabFaktorBuchstabe(schulGruppe);
    if (le != nullptr && le->m_WertTabelle.m_strGruppe.size() > 1) {
        const char kandidat = TabFaktorBuchstabe(le->m_WertTabelle.m_strGruppe.substr(0, 2));
        if (kandidat != ' ' && std::isdigit(static_cast<unsigned char>(kandidat)) == 0) buchstabe = kandidat;
    }

    int c = 0;
    if (le != nullptr && !le->m_WertTabelle.m_bAus && le->m_WertTabelle.m_nSpalte <= kTabFaktorMaxSpalte) {
        c = le->m_WertTabelle.m_nSpalte;
    }
    const TabFaktorTabelle* tabelle = nullptr;
    int d = 0;
    switch (buchstabe) {
    case 'H':
        tabelle = &kTabFaktorH;
        d = c <= 9 ? c : 0;
        break;
    case 'I':
        tabelle = &kTabFaktorI;
        d = c - 4;
        break;
    case 'Y':
        tabelle = &kTabFaktorY;
        d = c - 4;
        break;
    case 'R':
        tabelle = &kTabFaktorR;
        d = c <= 10 ? c - 4 : 0;
        break;
    default:
        return 0;
    }
    // Columns below 4 of the shifted tables hold no value: factor 1.0.
    if (d < 0) return kTabFaktorEins;

    int f = TextToInt(WertCodeZeichen(m_szWert));
    if (f < 0 || f >= kTabFaktorZeilen) f = 0;
    return (*tabelle)[static_cast<std::size_t>(f)][static_cast<std::size_t>(d)] * 1000;
}
