#pragma once
// CPeriodenVerw: the period manager, one program-wide object. So far it
// holds the lessons' side of the periods of the school year: the period
// tables of the lessons and the operations that create, dissolve, edit
// and swap them. The period list, the active period and the dialogs join
// it with the calendar work; the element groups are reached through
// PeriodenGruppen (elperioden.h) and the number of periods through the
// base services (GetPeriodenZahl).

#include <cstdint>
#include <memory>
#include <vector>

#include "model/untperioden.h"

class CPeriodenVerw {
public:
    // EditPeriod flags.
    static constexpr int kPeriodeLoeschen = 0x01;
    static constexpr int kPeriodeEinfuegen = 0x02;

    // The second period was introduced: every lesson that has no table
    // yet refers to the current period's element copies and gets a table
    // of one entry per period, the lesson itself for period 0 and a copy
    // of it for every further period. The document is marked modified.
    void CreateTables();
    // Back to one period: every table's period-0 copy stays in the lesson
    // list as the lesson, the other copies are destroyed and the tables
    // freed. The document is marked modified.
    void DissolveTables();
    // Flag 1 deletes period `index` from every table (its copy destroyed,
    // the later ones moving down); flag 2 inserts at `index` a copy of each
    // table's copy of period `quelle` (the period whose data the new period
    // takes; the caller reads it from its period list). The copies' period
    // indexes are renewed; the document is marked modified.
    void EditPeriod(int index, int flags, int quelle);
    // Swaps periods a and b in every table.
    void SwapPeriods(int a, int b);
    // Starting with n: while two or more tables have n as their second key,
    // n becomes 1 when it was -1, else n + 1. Returns n.
    [[nodiscard]] int NextFreeZweitNr(int n) const;
    // Clears the change mark of every table.
    void ClearTabellenMarken();

    // The table that holds the lesson; null when none.
    [[nodiscard]] CUntPerioden* FindTabelle(const CUnt* unt) const;

    // The lessons' period tables, owned.
    std::vector<std::unique_ptr<CUntPerioden>> m_apUntPerioden;
    // The period whose data the lesson list holds; -1 after the tables
    // changed shape, so that the next switch loads again.
    int m_nPeriodenMarke = -1;
    // The period mode (0 or 1: a table link is dropped when the tables are
    // dissolved).
    int m_nPeriodenModus = 0;

public:
    // ---- aliases ----
    // Every alias of the period gets its elements replaced by their copies
    // for the period; an element without copy leaves the set, and an alias
    // whose set becomes empty is marked deleted.
    void AliasInPeriode(int periode);
    // A period was inserted (option 2: the aliases of its mother period are
    // copied for it) or deleted (option 1: its aliases go, later ones move
    // down by one).
    void AliasPeriodeNeuLoeschen(int index, int optionen);
    // Every alias of period a gets b and vice versa.
    void AliasPeriodenTauschen(int a, int b);
    // ---- end aliases ----
};

CPeriodenVerw& ThePeriodenVerw();
