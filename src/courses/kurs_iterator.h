#pragma once
// CKursIterator: a walk over the courses of the current period (the global
// course list, made sure of first) or of an explicit period (its own list,
// built for the walk), giving the courses that pass the filter flags of
// kursbestand.h in list order. A rebuild of the walked list during the
// walk (another walk of an explicit period rebuilds that list) ends it: its
// courses are gone.

#include <cstddef>
#include <cstdint>

#include "courses/kursbestand.h"

class CKla;

class CKursIterator {
public:
    // Period -1 is the current period; so is every period of a school
    // with fewer than two periods.
    CKursIterator(int flags, const CKla* klasse, int jahrgang, int periode);

    // Starts the walk: `anzahl` (when given) receives the list's size.
    CKurs* First(int* anzahl = nullptr);
    // The next course passing the filter; null at the end.
    CKurs* Next();

    [[nodiscard]] int GetPeriode() const { return m_nPeriode; }

private:
    // The generation of the list the walk reads.
    [[nodiscard]] std::uint32_t Generation(const CKursBestand& bestand) const;

    int m_nFlags;
    const CKla* m_pKlasse;
    int m_nJahrgang;
    int m_nPeriode;
    std::size_t m_nPosition = 0;
    const KursListe* m_pListe = nullptr;
    std::uint32_t m_nGeneration = 0;  // of the walked list when the walk started
};
