#pragma once
// CWerteInPerioden: the contents of the values-per-period window without
// the screen. For the shown class, teacher, room (field tables of the
// master data) or lesson (lesson value rows of one coupling line) it builds
// one row per field and one column per period: the texts of the object's
// copy for that period, grey where the period has no copy, the sums and the
// filter "Nur Unterschiede". An edit changes only the object of one period:
// a period whose element copy is shared with other periods gets its own
// copy, the others keep the old value. Every edit passes the database edit
// check and is queued for the database.

#include <string>
#include <vector>

#include "input/werteinperioden.h"

class CElement;
class CUnt;

class CWerteInPerioden {
public:
    // The size of the kind's field table (with the unused entry 0): K 48,
    // L 72, R 22, U 77; 0 for other kinds.
    [[nodiscard]] static int ZeilenZahl(char art);
    // The number of period columns: the periods of the school year, at
    // least 1.
    [[nodiscard]] static int PeriodenSpalten();
    // The heading of a period column: the period's short name, empty for a
    // deleted period, "Schuljahr" without periods.
    [[nodiscard]] static std::string PeriodenTitel(int periode);
    // The kind of element a field refers to ('=' descriptions); a blank for
    // other fields.
    [[nodiscard]] static char FeldArt(char art, int feld);
    // The first field of the shown kind that takes a dropped element of the
    // kind (the row the element window's choice goes to); -1 for none.
    [[nodiscard]] static int AblageFeld(char art, char gezogen);
    // The field takes a dropped element of the kind (a lesson's room and
    // home room both take a room).
    [[nodiscard]] static bool NimmtAblage(char art, int feld, char gezogen);

    // The element's copy for the period (the element itself with one
    // period); null when there is none or it is deleted.
    [[nodiscard]] static CElement* PeriodenElement(CElement* element, int periode);
    // The lesson of the same number in the period; null when none or deleted.
    [[nodiscard]] static CUnt* PeriodenUnt(const CUnt* unt, int periode);

    // The rows of the shown object (fields 1 onward); with the filter on,
    // equal rows are hidden.
    void Fuellen();
    // The rows of every given element one block after another (printing of
    // K, L, R).
    void FuellenAlle(const std::vector<CElement*>& elemente);

    // The object of the period may be edited (database edit check).
    [[nodiscard]] bool DarfAendern(int periode) const;
    // Sets a field of the period's object to the text; false when there is
    // no object for the period or the edit check refuses. The rows are not
    // rebuilt.
    bool FeldSetzen(int feld, int periode, const std::string& text);

    char m_cArt = 'L';
    CElement* m_pElement = nullptr;
    CUnt* m_pUnt = nullptr;
    int m_nKopplungszeile = 0;
    bool m_bNurUnterschiede = false;
    std::vector<SWertePeriodenZeile> m_aZeilen;

private:
    void ElementZeilen(CElement* element);
    void UntZeilen();
    void Abschliessen();
};
