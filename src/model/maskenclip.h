#pragma once
// CMaskenClip: the one clipboard of the data masks. Through it a mask copies
// and pastes time requests with per-day values, an element with the lesson
// or element that goes with it, a byte list, or a list of rows or elements
// between rows. The pointers are not owned.

#include <cstdint>
#include <vector>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"

class CElement;

class CMaskenClip {
public:
    // Both pointers null, time requests cleared (one value per slot of the
    // week, all 0), day values cleared, pointer list emptied; the byte list
    // stays.
    void Clear();
    void SetElement(CElement* element) { m_pElement = element; }
    void SetPaar(CElement* element, void* zweiter)
    {
        m_pElement = element;
        m_pZweiter = zweiter;
    }
    [[nodiscard]] CElement* GetElement() const { return m_pElement; }
    [[nodiscard]] void* GetZweiter() const { return m_pZweiter; }

    // Copies the time requests, and the day values when given, into the clip.
    void CopyZeitwuensche(const CZeitwunschArray& zeitwuensche, const CTagesWerte* tageswerte);
    // Copies the clip's time requests into the target, and its day values
    // into the target record when one is given.
    void PasteZeitwuensche(CZeitwunschArray& ziel, CTagesWerte* tagesZiel) const;

    // The byte list: a copy of a non-empty list replaces it; it is pasted
    // only when it is not empty.
    void ClearBytes() { m_aBytes.clear(); }
    void CopyBytes(const std::vector<std::uint8_t>& bytes);
    void PasteBytes(std::vector<std::uint8_t>& ziel) const;
    [[nodiscard]] bool HasBytes() const { return !m_aBytes.empty(); }

    // The pointer list.
    void ClearListe() { m_apListe.clear(); }
    void AddListe(void* zeiger) { m_apListe.push_back(zeiger); }
    [[nodiscard]] int GetAnzahl() const { return static_cast<int>(m_apListe.size()); }
    // The pointer at the index; null at or beyond the end (and below 0).
    [[nodiscard]] void* GetAt(int index) const;

private:
    CElement* m_pElement = nullptr;
    void* m_pZweiter = nullptr;  // the lesson or element that goes with the element
    CZeitwunschArray m_Zeitwuensche;
    CTagesWerte m_TagesWerte;
    std::vector<std::uint8_t> m_aBytes;
    std::vector<void*> m_apListe;  // rows or elements
};

// The program's one mask clipboard.
CMaskenClip& TheMaskenClip();
