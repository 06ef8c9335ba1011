#pragma once
// CUntDruck: the print list builder of a lesson mask's lists. It owns the
// column cells of the list it fills (the mask's list) and the heading
// cells of its column headings. Two list kinds: the lesson list of the
// mask (per element a block heading, one line per lesson sub-row in the
// mask's printed columns, subtotals when a grouping column changes, the
// sum line, a teacher's reductions and the balance line), and the value
// list of the Luxembourg value lines (list kind "kv-Tov").
//
// A cell is only ever written when this object created it: a column that
// is not printed keeps cell id 0 and is passed over.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CElement;
class CFeld;
class CLe;
class CListe;
class CMaske;
class CUnt;
class CWertZeileLU;

// The print options of a lesson list (the mask definition's print
// settings, set by the print dialog).
struct CUntDruckOptionen {
    bool seiteJeElement = false;    // a page break before each element's block
    bool spaltenWeglassen = false;  // columns 12113 and 12140 left out (more than two columns)
    bool eineListe = false;         // one list instead of per-element blocks
    bool eigeneZeilen = false;      // a teacher's own coupling lines stay out of the sums
    bool bilanz = false;            // the balance line after the sums
    bool anrechnungen = false;      // a teacher's reductions after the sums
};

class CUntDruck {
public:
    static constexpr int kSpaltenZellen = 300;
    // Line flags of the value lines.
    static constexpr std::uint32_t kZeileWert = 0xFE000040;
    static constexpr std::uint32_t kZeileNeueSeite = 0xFE000012;
    static constexpr std::uint32_t kZeileErste = 0xFE000010;
    // Line flags of the lesson list.
    static constexpr std::uint32_t kZeileLeeren = 0xFE000001;
    static constexpr std::uint32_t kZeileUntEnde = 0x040;
    static constexpr std::uint32_t kZeileHalten = 0x100;
    static constexpr std::uint32_t kZeileZwischensumme = 0xFE00002D;
    static constexpr std::uint32_t kZeileSumme = 0xFE000025;
    // Field ids with a role in the lesson list.
    static constexpr int kFeldStunden = 12112;
    static constexpr int kFeldNummer = 12113;
    static constexpr int kFeldKlLe = 12140;
    static constexpr int kFeldWert = 12903;
    // Row options of Zeile.
    static constexpr int kOhneWert = 1;    // column 12903 printed empty
    static constexpr int kOhneSumme = 2;   // the line stays out of the sums

    CUntDruck(CListe& liste, CMaske* maske, int argument);

    // ---- The lesson list ---------------------------------------------------
    // The parts of the list from part `teil` on: the block heading, the two
    // column heading rows and the detail line over the mask's printed
    // columns, then the sum part (teil + 1), the reductions title
    // (teil + 2) and the reductions columns (teil + 3).
    void Setup(int teil);
    // The block heading of the element: its short and its long name (an
    // Austrian teacher also first name, status and personnel number).
    void ElementKopf(const CElement& element);
    // One line of the mask's current texts (row options kOhneWert,
    // kOhneSumme) with the keep count; the running sums grow.
    void Zeile(std::uint32_t flags, int zeilenOption, int halten);
    // A subtotal ("Summe" in the first column) or the closing sum line; the
    // running sums are printed and set to 0. Written only when the list has
    // a sum column.
    void Summenzeile(bool zwischensumme);
    // A grouping column whose text changed since the previous line writes a
    // subtotal line first (level 2 before level 1).
    void Gruppenwechsel();
    // The teacher's reductions: a title, a heading line and one line per
    // reduction; nothing when the school has no reduction at all.
    void Anrechnungen(const CLe& lehrer);
    // The balance line of the element: a class's weekly periods, a
    // teacher's actual value against the target (`ist` -1: computed).
    void Bilanz(CElement& element, int ist);
    // The mask's current texts become the previous texts and are emptied.
    void TexteWeiter();

    [[nodiscard]] CUntDruckOptionen& Optionen() { return m_Optionen; }
    [[nodiscard]] bool NurEigeneZeilen() const { return m_bNurEigene; }
    void SetNurEigeneZeilen(bool an) { m_bNurEigene = an; }
    // The current lesson whose weekly periods the sums of 12112 take.
    void SetUnt(const CUnt* unt) { m_pUnt = unt; }
    // The value the line adds to the column's sum (kind and field id as
    // the lesson list counts them).
    [[nodiscard]] static int ZeilenWert(const CFeld& feld, const CUnt* unt);
    [[nodiscard]] bool HatSummenSpalte() const;
    // The detail cell of the field at its mask position; 0 when not printed.
    [[nodiscard]] int DetailZelle(std::size_t position) const;

    // ---- The value list ----------------------------------------------------
    // The value list: the heading part with a 200 % bold and a 150 % cell,
    // the column headings and lines of part 1 with nine columns, and the
    // total block of part 2 with five cells.
    void WertListeAnlegen();
    // A data cell at the index and its heading cell with line 2 of the text.
    void NeueWertSpalte(int index, int textNr);
    // The nine columns of the line, then one list line with the flags.
    void WertZeileDrucken(const CWertZeileLU& zeile, std::uint32_t flags);
    // The total line: the sum of the values with three decimals.
    void SummenZeile(int summe);

    [[nodiscard]] CMaske* GetMaske() const { return m_pMaske; }
    [[nodiscard]] int GetArgument() const { return m_nArgument; }

private:
    // The mask's field at the position, or null.
    [[nodiscard]] CFeld* Feld(std::size_t position) const;
    // Grows the cell tables to hold the position.
    void Platz(std::size_t position);
    void Text(int zelle, const std::string& text);
    // Columns 12113 and 12140 are left out of this print.
    [[nodiscard]] bool SpalteWeggelassen(const CFeld& feld) const;

    CListe& m_Liste;
    CMaske* m_pMaske = nullptr;
    int m_nArgument = 0;
    CUntDruckOptionen m_Optionen;
    bool m_bNurEigene = false;
    const CUnt* m_pUnt = nullptr;
    int m_nKopfTeil = 0;    // the element heading (column group)
    int m_nSpaltenKopf = 0; // the column headings (row 2)
    int m_nSpaltenKopf1 = 0; // the column headings (row 1)
    int m_nZeilenTeil = 0;  // the lines
    int m_nSummenTeil = 0;  // the sum block
    int m_nAnrTitel = 0;    // the reductions title
    int m_nAnrTeil = 0;     // the reductions columns
    int m_nAnrTitelZelle = 0;
    std::array<int, 2> m_aKopfZellen{};
    std::array<int, 5> m_aSummenZellen{};
    std::array<int, 5> m_aAnrZellen{};
    // By the field's position in the mask (the value list: by column).
    std::vector<int> m_aSpalten = std::vector<int>(kSpaltenZellen, 0);
    std::vector<int> m_aKopfSpalten = std::vector<int>(kSpaltenZellen, 0);
    std::vector<int> m_aKopf1Spalten = std::vector<int>(kSpaltenZellen, 0);
    std::vector<std::string> m_aVorTexte = std::vector<std::string>(kSpaltenZellen);
    std::vector<int> m_aGruppenSumme1 = std::vector<int>(kSpaltenZellen, 0);
    std::vector<int> m_aGruppenSumme2 = std::vector<int>(kSpaltenZellen, 0);
    std::vector<std::size_t> m_aDruckFelder;  // mask positions of the printed columns, in column order
};
