#pragma once
// CMaskSpalten: the column list of a mask: its visible fields in grid-column
// order, bound to the grid control of the mask's grid view. It sets up the
// columns, writes the fields of one element into one grid row, writes the
// empty new-entry row and takes a cell the user edited back into its field.

#include <string>
#include <vector>

class CFeld;
class CGridKern;
class CMaske;

// The heading text of a field: line 2 of a text number, or the line a
// packed negative number names.
std::string SpaltenKopfText(int ueberschrift);

class CMaskSpalten {
public:
    CMaskSpalten(CMaske& maske, CGridKern& grid);
    CMaskSpalten(const CMaskSpalten&) = delete;
    CMaskSpalten& operator=(const CMaskSpalten&) = delete;

    // The visible offered fields of the mask in column order, numbered 1, 2, ...
    void Build();
    // The field of the grid column; null when none.
    [[nodiscard]] CFeld* FindBySpalte(int spalte) const;
    [[nodiscard]] int GetAnzahl() const { return static_cast<int>(m_aSpalten.size()); }
    [[nodiscard]] const std::vector<CFeld*>& GetSpalten() const { return m_aSpalten; }
    // A field added for a print only, and taken out again.
    void Anhaengen(CFeld* feld) { m_aSpalten.push_back(feld); }
    void Entfernen(const CFeld* feld) { std::erase(m_aSpalten, feld); }
    // Cols = the number of fields, headings, widths, keys and data types.
    void SetupSpalten();
    void SetupKoepfe();
    // Number columns right-aligned.
    void FormatSpalten(int flags);
    // Writes the fields into row m_nZeile.
    void WriteZeile(int flags);
    // Empties row m_nZeile and its fields.
    void ClearZeile();
    // A cell edited in the grid goes back into its field and is stored.
    void OnAfterEdit(int zeile, int spalte);
    // The fields of the current element as one tab-separated line.
    [[nodiscard]] std::string ZeileAlsText() const;

    int m_nZeile = 0;
    bool m_bBeschaeftigt = true;

private:
    CMaske& m_Maske;
    CGridKern& m_Grid;
    std::vector<CFeld*> m_aSpalten;  // not owned
};
