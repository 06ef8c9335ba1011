#pragma once
// CFerienListe: the holiday list of the holidays window, without its
// widgets. It fills a grid with the calendar pane's holidays (both lists
// merged by first day) and an empty last row for a new holiday, takes
// values over from the edit boxes and from edited cells, deletes holidays
// and keeps the empty row last after a heading sort. Each filled row holds
// its holiday in the row data, so that a row keeps the holiday it shows
// when the grid is sorted.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDatum;
class CFerien;
class CGridKern;

// What the list needs of the calendar pane that owns the working copies.
class IFerienListeQuelle {
public:
    virtual ~IFerienListeQuelle() = default;
    // Both lists, sorted by first day.
    [[nodiscard]] virtual std::vector<const CFerien*> FerienSammeln() const = 0;
    // The working copy behind a collected holiday, to edit it.
    [[nodiscard]] virtual CFerien* FerienBearbeiten(const CFerien* ferien) = 0;
    virtual void FerienEntfernen(const CFerien* ferien) = 0;
    // A new holiday joins the holidays (list A).
    virtual void FerienAnhaengen(std::unique_ptr<CFerien> ferien) = 0;
    // The document is modified and the views are told (hint 0x100000).
    virtual void FerienGeaendert() = 0;
};

class CFerienListe {
public:
    static constexpr int kSpalten = 5;
    enum Spalte { kKurzname = 0, kLangname = 1, kVon = 2, kBis = 3, kWoche = 4 };

    CFerienListe(CGridKern& grid, IFerienListeQuelle& quelle);
    ~CFerienListe();
    CFerienListe(const CFerienListe&) = delete;
    CFerienListe& operator=(const CFerienListe&) = delete;

    // Headings, widths and sorting by heading clicks, then the rows and the
    // first holiday's values in the texts; the current cell is row 1.
    void Einrichten();
    // The rows from the pane's holidays; deleted ones are removed first.
    void ListeFuellen();
    // The current row's cells into the five texts.
    void ZeileLaden();

    // An edit box of column `spalte` was left with `text`: taken over into
    // the holiday and written into the cell.
    void FeldUebernehmen(int spalte, std::string_view text);
    // A cell was edited in the grid: an emptied cell changes nothing.
    void ZelleBearbeitet(int zeile, int spalte);
    // "Löschen": deletes the current row's holiday, or clears the new one.
    void Loeschen();
    // After a heading sort: the empty row goes last.
    void Sortiert();
    // The pane changed the holidays (hint 0x100000 from the pane).
    void PaneGeaendert();
    // The pane copied the program's holidays again: rows refilled.
    void NeuKopiert() { ListeFuellen(); }

    // The text a week type shows ('A' for 1, "" for 0).
    [[nodiscard]] static std::string WochenText(int wocheNach);
    // The text a date shows: "day.month." or "" without a date.
    [[nodiscard]] static std::string DatumText(const CDatum& datum);
    // The week type of a typed text, capped at `wochenTypen` (at least 1);
    // 0 for an empty text or one that starts with no letter.
    [[nodiscard]] static int WocheAusText(std::string_view text, int wochenTypen);

    // The holiday shown in a row; null for the new row.
    [[nodiscard]] const CFerien* FerienInZeile(int zeile) const;
    [[nodiscard]] const CFerien* Neu() const { return m_pNeu.get(); }
    [[nodiscard]] bool Geaendert() const { return m_bGeaendert; }
    [[nodiscard]] int Zeile() const { return m_nZeile; }

    std::string m_strKurzname;
    std::string m_strLangname;
    std::string m_strVon;
    std::string m_strBis;
    std::string m_strWoche;

private:
    void ZeileFuellen(int zeile, const CFerien& ferien);
    void ZelleUebernehmen(int zeile, int spalte);
    std::string& Text(int spalte);
    [[nodiscard]] bool Erlaubt(const CFerien* ferien) const;

    CGridKern& m_Grid;
    IFerienListeQuelle& m_Quelle;
    std::unique_ptr<CFerien> m_pNeu;
    bool m_bGeaendert = false;
    int m_nZeile = 1;
    int m_nSpalte = 0;
};
