#pragma once
// CMaskDruck: the print list builder a runtime mask makes at its first
// printout and keeps until it goes. It lays out the field list and writes
// its totals line, prints the grids of a teacher's property pages one
// block per element, and writes the heading and the rows of the day
// requests and of the undetermined additional day requests.
//
// CZeitraumDruckTeile: the parts of one printout of an absences or a
// reductions mask.

#include <cstdint>
#include <string>
#include <vector>

#include "values/monatskonto.h"

class CElement;
class CGridKern;
class CStatusLeiste;
class CListe;
class CMask0;
class CMaske;

class CMaskDruck {
public:
    static constexpr std::size_t kSpaltenZellen = 300;
    // Line formats of the tables.
    static constexpr std::uint32_t kZeileTabelle = 0xFE000005;
    static constexpr std::uint32_t kZeileBlock = 0xFE000015;
    static constexpr std::uint32_t kZeileBlockSeite = 0xFE000017;
    // Fields of the substitution counters.
    static constexpr int kFeldVertretungen = 12560;
    static constexpr int kFeldEntfaelle = 12561;
    static constexpr int kFeldZaehler = 12562;

    explicit CMaskDruck(CMaske* maske) : m_pMaske(maske) {}
    virtual ~CMaskDruck();
    CMaskDruck(const CMaskDruck&) = delete;
    CMaskDruck& operator=(const CMaskDruck&) = delete;

    // ---- The field list -----------------------------------------------------
    // Two heading rows and the line band of part 1 in the definition, the
    // fixed columns and the caption orientation for list kind 1, then the
    // columns of the print fields.
    void SpaltenAnlegen();
    // The column totals as one line (from column 2 with option 'F' and more
    // than two columns); nothing without a summable column or grid.
    void SummenZeile();

    // ---- Monthly accounts -----------------------------------------------------
    // One computed account per element of the views manager's selection for
    // the month of `tag` (a day number); the month and the account flag.
    void MonatsKonten(int tag);
    CMonatsKonten m_apKonten;

    // ---- Grids of property pages ------------------------------------------------
    // The heading (element name 200 % bold, page name 150 %) and one column
    // per grid column; `erweitert`: the columns after the first right-aligned.
    void SeitenTeile(const CGridKern& grid, bool erweitert);
    // The block of the element: its name and the page's name, then every
    // row of the grid (fixed rows too) as one line.
    void SeiteDrucken(const CElement& element, const CGridKern& grid);

    // ---- Day requests (list kind 3) -----------------------------------------------
    void TageswunschKopf();
    // The row of the element; classes and teachers with day data only.
    void TageswunschZeile(const CElement& element, std::uint32_t flags);
    // ---- Undetermined additional day requests (list kind 6) ----------------------
    void ZusatzwunschKopf();
    // The name and the counts of the three free-day words (-3, -2, -1).
    void ZusatzwunschZeile(const std::string& name, const std::uint32_t* frei);

    // The printout's list (not owned) and list kind.
    void SetListe(CListe* liste) { m_pListe = liste; }
    [[nodiscard]] CListe* GetListe() const { return m_pListe; }
    int m_nListArt = 1;
    int m_nZeitwunsch = 0;  // 1 for list kinds 2, 3 and 6
    int m_nMonat = 0;
    int m_nKontenFlag = 0;
    int m_nKopfTeil = 0;
    int m_nTitelZelle = 0;
    int m_nTitelZelle2 = 0;
    int m_nTabellenTeil = 0;
    [[nodiscard]] const std::vector<int>& GetSpaltenZellen() const { return m_aSpaltenZellen; }

private:
    [[nodiscard]] CMask0* Definition() const;
    // A new column of the table: its cells in the two heading rows and the
    // table band, by index.
    void NeueZelle(std::size_t index, int zelle);
    // Two heading rows and the table band of part 1 and the "Name" column.
    int NameSpalteAnlegen(int& kopf1, int& kopf2);

    CMaske* m_pMaske = nullptr;
    CListe* m_pListe = nullptr;
    std::vector<int> m_aSpaltenZellen = std::vector<int>(kSpaltenZellen, 0);
    int m_nKopf1 = 0;
    int m_nKopf2 = 0;
};

// The progress display "Druck" of a printout in the status bar, one step
// per element, hidden when it ends.
class CMaskDruckFortschritt {
public:
    explicit CMaskDruckFortschritt(int schritte);
    ~CMaskDruckFortschritt();
    CMaskDruckFortschritt(const CMaskDruckFortschritt&) = delete;
    CMaskDruckFortschritt& operator=(const CMaskDruckFortschritt&) = delete;
    void Schritt(const std::string& name);

private:
    CStatusLeiste* m_pLeiste;
    int m_nPosition = 0;
};

// The parts of an absences or reductions printout: the title (200 % bold),
// on paper the element heading (150 % bold), the column heading and line
// bands of the definition, then the columns.
class CZeitraumDruckTeile {
public:
    explicit CZeitraumDruckTeile(CMaske& maske) : m_Maske(maske) {}
    void Anlegen(CListe& liste);

    CMaske& m_Maske;
    int m_nElementKopfTeil = 0;
    int m_nElementKopfZelle = 0;
    int m_nTitelZelle = 0;
};
