#pragma once
// Column descriptors of a recordset class: name, kind, member, presence
// flag and the length a copy keeps. One table of them per class gives its
// field-exchange order, and the class's comparison, copy and column count
// walk the same table, so the four never disagree.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "base/utf8.h"

#include "database/feldaustausch.h"

template <class K>
struct CDbSpalte {
    using Feld = std::variant<std::int32_t K::*, std::uint8_t K::*, bool K::*, std::string K::*>;

    const char* name;
    DbArt art;
    Feld feld;
    bool K::*vorhanden = nullptr;  // null: always bound
    std::size_t schnitt = 0;       // a copy keeps this many characters (0: all)
};

namespace dbspalten {

template <class K>
bool Gebunden(const K& satz, const CDbSpalte<K>& spalte)
{
    return spalte.vorhanden == nullptr || satz.*(spalte.vorhanden);
}

// The field exchange of the columns bound in `satz`.
template <class K>
void Austauschen(CFeldAustausch& fx, K& satz, std::span<const CDbSpalte<K>> spalten)
{
    for (const auto& spalte : spalten) {
        if (!Gebunden(satz, spalte)) continue;
        std::visit([&](auto glied) { fx.Feld(spalte.name, spalte.art, &(satz.*glied)); }, spalte.feld);
    }
}

// Whether every column bound in `a` holds the same value in `b`.
template <class K>
bool Gleich(const K& a, const K& b, std::span<const CDbSpalte<K>> spalten)
{
    for (const auto& spalte : spalten) {
        if (!Gebunden(a, spalte)) continue;
        const bool gleich = std::visit([&](auto glied) { return a.*glied == b.*glied; }, spalte.feld);
        if (!gleich) return false;
    }
    return true;
}

// Copies the columns bound in `ziel`; a text with a cut keeps its first
// characters (never a split letter).
template <class K>
void Kopieren(K& ziel, const K& quelle, std::span<const CDbSpalte<K>> spalten)
{
    for (const auto& spalte : spalten) {
        if (!Gebunden(ziel, spalte)) continue;
        std::visit(
            [&](auto glied) {
                if constexpr (std::is_same_v<decltype(glied), std::string K::*>) {
                    ziel.*glied = spalte.schnitt > 0 ? std::string(Utf8Anfang(quelle.*glied, spalte.schnitt)) : quelle.*glied;
                } else {
                    ziel.*glied = quelle.*glied;
                }
            },
            spalte.feld);
    }
}

// Clears every column (numbers 0, texts empty); answers how many are bound.
template <class K>
int Leeren(K& satz, std::span<const CDbSpalte<K>> spalten)
{
    int anzahl = 0;
    for (const auto& spalte : spalten) {
        std::visit([&](auto glied) { satz.*glied = {}; }, spalte.feld);
        if (Gebunden(satz, spalte)) ++anzahl;
    }
    return anzahl;
}

}  // namespace dbspalten
