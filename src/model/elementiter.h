#pragma once
// CElementIter: the standard walk over the elements of one kind, or over
// one period's copies of the classes, teachers or rooms, with the fixed
// rules for placeholder ("."), ignored and deleted elements, and the name
// search that the auto-completion of grid cells uses. A plain value object,
// usually a local; it does not own what it walks.

#include <string_view>

#include "model/elperioden.h"

class CElement;
class CElListe;

class CElementIter {
public:
    // Flags.
    static constexpr int kOhneIgnorierte = 0x01;       // skip elements ignored in the timetable
    static constexpr int kGeloeschte = 0x02;           // include deleted elements (not with kPeriodeDerKopie)
    static constexpr int kPeriodeDerKopie = 0x04;      // walk the list, judge deleted ones by their copy in the period
    static constexpr int kExakt = 0x08;                // FindText: exact name only
    static constexpr int kAlleGeloeschten = 0x10;      // include deleted elements unconditionally
    static constexpr int kExaktOhneFall = 0x20;        // with kExakt: fall back to a case-insensitive exact match

    // Stores the three values; nothing is bound until Init or ErstesEl.
    CElementIter(char art, int periode, int flags) : m_cArt(art), m_nFlags(flags), m_nPeriode(periode) {}

    // Stores the values and binds the iterator to the kind's list or to the
    // period table of classes, teachers or rooms.
    void Init(char art, int periode, int flags);

    // Rewinds; `anzahl` receives the number of entries to be walked (list
    // entries or period rows). The first element, or null.
    CElement* ErstesEl(int* anzahl = nullptr);
    // The next element, or null at the end.
    CElement* NaeEl();
    // The element whose short name best matches the text (trimmed on both
    // sides): with kExakt the first exact match (kExaktOhneFall: else the
    // last case-insensitive one); without it an exact match, else the last
    // case-sensitive prefix match, else the first case-insensitive one.
    // Null for an empty text or no match.
    CElement* FindText(std::string_view text);

    [[nodiscard]] char GetArt() const { return m_cArt; }
    [[nodiscard]] int GetPeriode() const { return m_nPeriode; }

private:
    [[nodiscard]] int AnzahlEintraege() const;
    // The entry at the position, null when it is to be skipped at once.
    [[nodiscard]] CElement* Eintrag(int position) const;
    [[nodiscard]] bool Qualifiziert(CElement& element) const;

    char m_cArt = 0;
    int m_nFlags = 0;
    int m_nPosition = 0;
    CElListe* m_pListe = nullptr;                   // not owned
    const CElPeriodenGruppen* m_pPerioden = nullptr;  // not owned
    int m_nPeriode = -1;
    bool m_bGebunden = false;
};
