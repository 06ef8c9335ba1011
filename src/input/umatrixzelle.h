#pragma once
// The pieces of the lesson matrix model: one cell (the lessons that join a
// row element and a column element, with their sums and texts), the cell
// table indexed by primary and secondary line, one row or column header
// entry, and a class group (the classes of one curriculum or department).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CAbt;
class CKla;
class CStTafel;

struct CUMatrixZelle {
    // Every counter 0, the texts and the three lists empty.
    void Reset() { *this = CUMatrixZelle(); }
    // Sorts the lesson numbers ascending, moving the element and hours
    // texts along.
    void SortUnt();
    [[nodiscard]] bool ContainsUnr(int nummer) const;
    // The cell as the comparison with a second instance sends it: every
    // field followed by "#" (umatrix_vergleich.cpp).
    [[nodiscard]] std::string GetText() const;
    // Empties the cell, then fills it from such a text; an empty text fills
    // nothing. False (the cell left empty) for a text that does not hold a
    // whole cell.
    bool SetText(std::string_view text);

    int m_nStunden = 0;       // weekly hours in tenths (minute mode: minutes)
    std::int32_t m_nWert = 0;  // value sum for the cell's two elements, 1/100000 units
    int m_nTextAnz = 0;        // entries of m_ElTexte counted for display
    int m_nTeile = 0;          // parts joined into m_strText
    // Parts "quantity/element name", separated by tabs; "-/name" for a
    // further element of the same lesson.
    std::string m_strText;
    // Per lesson, in the same order: the first element of the cell kind
    // ("" when none), the lesson number and its hours text "12 / 3".
    std::vector<std::string> m_ElTexte;
    std::vector<std::int32_t> m_Unr;
    std::vector<std::string> m_StdTexte;
};

// The cell table: one row per primary line, one cell per secondary line.
class CUMatrixZellen {
public:
    // Existing cells stay, new ones are empty.
    void Resize(int primaer, int sekundaer);
    void Clear() { m_aZeilen.clear(); }
    [[nodiscard]] bool Hat(int primaer, int sekundaer) const;
    // Only for positions inside the table (Hat).
    [[nodiscard]] CUMatrixZelle& Zelle(int primaer, int sekundaer);
    [[nodiscard]] const CUMatrixZelle& Zelle(int primaer, int sekundaer) const;
    [[nodiscard]] std::vector<CUMatrixZelle>& Zeile(int primaer) { return m_aZeilen.at(static_cast<std::size_t>(primaer)); }
    [[nodiscard]] int GetZeilen() const { return static_cast<int>(m_aZeilen.size()); }

private:
    std::vector<std::vector<CUMatrixZelle>> m_aZeilen;
};

// Where a header line comes from while two matrices are compared.
enum UMatrixQuelle : int {
    kUMatrixNurHier = 1,
    kUMatrixNurPartner = 2,
    kUMatrixBeide = 3,
};

struct CUMatrixKopf {
    std::string m_strName;     // short name of the element or group
    char m_cArt = ' ';         // the element's kind, 'S' curriculum group, 'A' department group
    int m_nIndex = 0;          // data index of the line
    int m_nVglIndex = -1;      // data index in the partner; -1 when none
    int m_nQuelle = kUMatrixNurHier;
    int m_nGridZeile = -1;     // grid line of the own line
    int m_nVglGridZeile = -1;  // grid line of the partner line
    std::string m_strSumme;
    std::string m_strVglSumme;
};
using CUMatrixKopfListe = std::vector<CUMatrixKopf>;

struct CUMatrixGruppe {
    std::string m_strName;
    char m_cArt = ' ';  // 'S' curriculum group, 'A' department group
    CStTafel* m_pStundentafel = nullptr;
    CAbt* m_pAbteilung = nullptr;
    std::vector<CKla*> m_Klassen;  // not owned, in class-list order
};
