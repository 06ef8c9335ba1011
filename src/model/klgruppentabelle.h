#pragma once
// CKlGruppenTabelle: the slot table that the classes of one class group
// share while the optimiser works: which slots the group uses, the
// per-part counters of a divided class ('1'..'9' marks) and, for a group of
// classes (letter marks), how many classes it has and how many slots only
// some of them use. The optimiser preparation builds the tables; the
// class-group list owns them.

#include <cstdint>
#include <memory>
#include <vector>

class CUnt;

class CKlGruppenTabelle {
public:
    // The count and target of one part of a divided class.
    struct Teil {
        std::uint16_t m_nAnzahl = 0;
        std::uint16_t m_nZiel = 0;
    };

    // The slot marks sized to the slots of the week + 1 and zeroed; no parts.
    CKlGruppenTabelle();

    std::vector<std::uint8_t> m_aStunden;  // slot marks, index = slot
    std::vector<Teil> m_aTeile;            // index = part digit
    std::uint16_t m_nGruppenGroesse = 0;   // classes of a letter group
    std::uint16_t m_nTeilweise = 0;        // slots used by some but not all of them
    // The placement difficulty's share of a letter group: the lesson it was
    // last worked out for, the classes of that lesson visited, the share.
    const CUnt* m_pGemerkt = nullptr;
    std::int16_t m_nBesuche = 0;
    std::int16_t m_nAnteil = 0;
};

// The settings object's list of every class-group slot table.
class CKlGruppenListe {
public:
    // Appends a table and returns it.
    CKlGruppenTabelle* Add(std::unique_ptr<CKlGruppenTabelle> tabelle);
    // Frees every table and empties the list.
    void DeleteAll() { m_apTabellen.clear(); }
    [[nodiscard]] int GetSize() const { return static_cast<int>(m_apTabellen.size()); }

private:
    std::vector<std::unique_ptr<CKlGruppenTabelle>> m_apTabellen;
};

// The program's class-group list (kept with the settings object).
CKlGruppenListe& TheKlGruppenListe();
