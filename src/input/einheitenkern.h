#pragma once
// CEinheitenKern: the rules of the lesson-units grid without the screen.
// One row per lesson unit (a lesson sequence with its properties): name,
// lesson numbers, subjects, teachers and classes are shown, weekly periods,
// double periods and block sizes are edited; the same text goes into every
// editable cell of the selection.

#include "input/einheiten.h"

class CSpaltenGridBasis;

class CEinheitenKern {
public:
    enum Feld : int {
        kBand = 0,
        kNr = 1,
        kFaecher = 2,
        kLehrer = 3,
        kKlassen = 4,
        kWst = 5,
        kDoppel = 6,
        kBlock = 7,
        kVerplant = 8,
        kFelder = 9,
    };

    explicit CEinheitenKern(CSpaltenGridBasis& grid);

    void InitFields();
    // The read-only fields locked once the grid exists.
    void SpaltenEinrichten();
    void Fuellen();
    // The unit of a grid row; null for the headings and the empty last row.
    [[nodiscard]] CEinheit* ZeilenEinheit(int zeile) const;
    [[nodiscard]] CUnt* ZeilenUnt(int zeile) const;
    // The text goes into every editable cell of the selection.
    void AfterEdit(int zeile, int spalte, const std::string& text);
    [[nodiscard]] int Spalte(int feld) const;
    [[nodiscard]] char GetSpaltenArt(int spalte) const;
    [[nodiscard]] int GetArtSpalte(char art) const;

    [[nodiscard]] CEinheitenListe& Liste() { return m_Liste; }

private:
    void ZeileSchreiben(int zeile, const CEinheit& einheit);

    CSpaltenGridBasis& m_rGrid;
    CEinheitenListe m_Liste;
};
