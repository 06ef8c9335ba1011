#pragma once
// CZeilenSpeicher: the rows of the swap stages' score matrices kept from one
// matrix of a group of classes to the next. A row rates the lessons of its
// column (or a class's free slot) over the week from what it reads: the
// slots of the group's classes, the lesson's hours and rooms, the slots of
// its classes, teachers and rooms, its subject-day counters and the group's
// base row. Each of them carries a version that grows whenever its state is
// seen changed; a row is taken again only while everything it read has the
// version the row was rated with. The store is open for one walk of swap
// steps, or for the swap phase of a plan variant, which empties it where
// the day requests or their costs change, and forgets everything when it
// closes.

#include <memory>
#include <span>
#include <vector>

#include "optimiser/slotwert.h"

class CKla;

class CZeilenSpeicher {
public:
    CZeilenSpeicher();
    CZeilenSpeicher(CZeilenSpeicher&&) noexcept;
    CZeilenSpeicher& operator=(CZeilenSpeicher&&) noexcept;
    ~CZeilenSpeicher();

    // Opens the store empty; Schliessen empties and closes it.
    void Oeffnen();
    void Schliessen();
    [[nodiscard]] bool Offen() const { return m_bOffen; }
    // Forgets every kept row and stays open: what the rows read beside the
    // plan (day requests, their costs, the blocked cost) changed.
    void Leeren();

    // A matrix of the group begins: its kept rows stay only while the base
    // row and the current validity range are those they were rated with.
    void MatrixBeginnen(const std::vector<CKla*>& gruppe, const CSlotZeile& basis, const void* bereich);
    // The kept row of slot r when everything it read is unchanged (its total
    // in summe); null otherwise.
    [[nodiscard]] const CSlotZeile* Finden(int r, int& summe);
    // Something the rows read changed during the matrix (a lesson put back
    // took other rooms): what was seen is looked at afresh.
    void Vergessen();
    // The row of slot r as just rated, with its total.
    void Merken(int r, std::span<const CSlotWert> zeile, int summe);
    // Merken in two steps: what the row of slot r reads is noted (while
    // the row is being rated elsewhere: nothing may change the plan
    // between the two steps), then the row as rated is kept.
    void Vormerken(int r);
    void Eintragen(int r, std::span<const CSlotWert> zeile, int summe);

private:
    struct CDaten;
    std::unique_ptr<CDaten> m_p;
    bool m_bOffen = false;
};

// Opens the column evaluation's row store for the lifetime of the object
// and closes it after (it stays as it was when it was open already).
class CZeilenSpeicherOffen {
public:
    explicit CZeilenSpeicherOffen(CZeilenSpeicher& speicher);
    ~CZeilenSpeicherOffen();
    CZeilenSpeicherOffen(const CZeilenSpeicherOffen&) = delete;
    CZeilenSpeicherOffen& operator=(const CZeilenSpeicherOffen&) = delete;

private:
    CZeilenSpeicher& m_Speicher;
    bool m_bGeoeffnet = false;
};
