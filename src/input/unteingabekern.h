#pragma once
// CUnteingabeKern: the rules of the window of fixed lessons without the
// screen. In input mode it lists the fixed one-day lessons (number, date,
// weekday, first and last period, first teacher and subject), takes typed
// values into them and makes a new lesson from the empty last row; in
// display mode it lists every lesson with a fixed element or placement,
// one column per kind of fixing, and an emptied cell releases the fixing.
// The mode is the window descriptor's.
//
// Every path that changes a lesson asks the edit guard and the lesson's
// right first.

#include <functional>
#include <string>
#include <vector>

class CSpaltenGridBasis;
class CUnt;

class CUnteingabeKern {
public:
    // The fields (the grid base's field indexes).
    enum Feld : int {
        kMarker = 0,
        kNr = 1,
        kDatum = 2,
        kTag = 3,
        kVon = 4,
        kBis = 5,
        kLehrer = 6,
        kFach = 7,
        kKlassen = 8,
        kUntFix = 9,
        kGruppeFix = 10,
        kKlasseFix = 11,
        kLehrerFix = 12,
        kRaumFix = 13,
        kStammRaumFix = 14,
        kFachFix = 15,
        kStundeFix = 16,
        kFelder = 17,
    };
    // The hint all views get after an edit, and after a release.
    static constexpr unsigned kHinweisEdit = 0x4081;
    static constexpr unsigned kHinweisFreigabe = 0x2020;

    explicit CUnteingabeKern(CSpaltenGridBasis& grid);

    // Display mode: the descriptor's flag.
    [[nodiscard]] static bool IstAnzeige();
    // The fields, headings, offered and locked fields for the mode.
    void InitFields();
    // The locks and check-box columns once the grid exists.
    void SpaltenEinrichten();
    // Rebuilds every row; returns the share text of display mode.
    void Fuellen();
    // "33% des Unterrichts ist fixiert" (display mode); empty otherwise.
    [[nodiscard]] const std::string& GetAnteilText() const { return m_strAnteil; }

    [[nodiscard]] const std::vector<CUnt*>& Zeilen() const { return m_apZeilen; }
    // The lesson of a grid row; null for the headings and the empty last row.
    [[nodiscard]] CUnt* ZeilenUnt(int zeile) const;
    [[nodiscard]] int Spalte(int feld) const;

    // Editing the periods of the empty last row is refused.
    [[nodiscard]] bool DarfBearbeiten(int zeile, int spalte) const;
    // The typed text of a cell; false (after the message) when refused.
    [[nodiscard]] bool Pruefen(int zeile, int spalte, const std::string& text) const;
    // The committed text of a cell (also after Delete, paste and cut) goes
    // into the lesson of every selected row.
    void AfterEdit(int zeile, int spalte);
    // Input mode: deletes the record's lesson after the question; display
    // mode: releases the fixing of the current cell. False when declined.
    bool DeleteRow(int satz);
    // An element dropped on a cell: teachers on the teacher column,
    // subjects on the subject column; on the empty last row one new lesson
    // per element.
    void Ablegen(int zeile, int spalte, const std::vector<class CElement*>& elemente);

    // Tells the other views (hint, lesson); the view sets it.
    std::function<void(unsigned hint, CUnt* unt)> m_Hinweis;

private:
    [[nodiscard]] bool DarfAendern(CUnt& unt) const;
    [[nodiscard]] static bool Gewaehlt(const CUnt& unt);
    void ZeileSchreiben(int zeile, CUnt& unt);
    CUnt* NeuerUnt(class CElement* element);
    void SetField(int zeile, int spalte, CUnt& unt, const std::string& text);
    void ClearField(int zeile, int spalte, CUnt& unt);
    void Platzieren(int zeile, CUnt& unt, int von, int bis);
    void ReleaseFixing();
    void Melden(unsigned hint, CUnt* unt) const;

    CSpaltenGridBasis& m_rGrid;
    std::vector<CUnt*> m_apZeilen;
    std::string m_strAnteil;
    bool m_bDirty = false;
};
