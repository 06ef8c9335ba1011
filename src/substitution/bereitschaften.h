#pragma once
// CBereitschaften: the planning model of the stand-by duties. The school
// keeps a stand-by duty as a one-period lesson of a stand-by subject (flag
// letter b) with one teacher; the model reads those lessons into a table of
// entries per weekday and period, lets the stand-by window add, remove and
// staff entries, assigns teachers automatically, and writes the entries
// back into lessons. Beside the entries it keeps one availability row per
// teacher: one character per slot of the time grid.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CFa;
class CLe;
class CUnt;

// One stand-by duty.
struct CBerEintrag {
    static constexpr std::uint8_t kGeaendert = 0x01;   // to be written back
    static constexpr std::uint8_t kGeloescht = 0x02;   // skipped by every count and lookup
    static constexpr std::uint8_t kKeinLehrer = 0x08;  // the automatic assignment found nobody

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags & kGeloescht) != 0; }

    std::uint8_t m_nFlags = 0;
    CLe* m_pLehrer = nullptr;  // not owned; null: open
    CUnt* m_pUnt = nullptr;    // the lesson that holds the duty; null until written
    int m_nTag = 0;            // weekday of the time grid
    int m_nStunde = 0;         // period of the day
};

// The availability of one teacher, one character per slot (index 0 unused):
// ' ' not classified, '-' blocked by a time request, 'X' a placed lesson,
// 'x' '*' '&' occupied by the day string, '0'..'9' free with the distance
// to the next lesson of the half day, 'B' already on stand-by there.
struct CBerLehrerZeile {
    CLe* m_pLehrer = nullptr;  // not owned
    int m_nAnzahl = 0;         // duties given by the running assignment
    int m_nWert = 0;           // score of the current assignment step
    int m_nAnzahl2 = 0;        // secondary count of that step
    std::string m_strZeichen;

    [[nodiscard]] char Zeichen(int slot) const
    {
        return slot > 0 && slot < static_cast<int>(m_strZeichen.size()) ? m_strZeichen[static_cast<std::size_t>(slot)] : ' ';
    }
};

class CBereitschaften {
public:
    // The answer to a yes/no question (text number); true for yes.
    using FrageFn = std::function<bool(int text)>;

    CBereitschaften() = default;
    CBereitschaften(const CBereitschaften&) = delete;
    CBereitschaften& operator=(const CBereitschaften&) = delete;
    ~CBereitschaften();

    // The window opens: rows, the first stand-by subject, the entries and
    // the row characters; count mode and transposed off.
    void Build();
    // Discards the entries and reads them again from the lessons of the
    // stand-by subject (rows unchanged).
    void LoadFromUnterricht();
    // Load again and redraw; unsaved changes are lost.
    void Reload();
    // A new subject: the entries are written back first, then loaded anew.
    void SetFach(CFa* fach);
    [[nodiscard]] CFa* GetFach() const { return m_pFach; }

    CBerEintrag& AddEintrag(int tag, int stunde, CLe* lehrer);
    // At the current day and period: a positive delta appends entries
    // without teacher, a negative one deletes from the last entry backwards.
    void ChangeAnzahl(int delta);
    [[nodiscard]] int CountEintraege(int tag, int stunde) const;
    // Entry n (from 0; negative counts as 0) of the cell, or null.
    [[nodiscard]] CBerEintrag* GetEintrag(int tag, int stunde, int n);
    // The first entry of the cell with that teacher (null matches none).
    [[nodiscard]] CBerEintrag* FindEintrag(const CLe* lehrer, int tag, int stunde);
    // Entries of the teacher on the weekday (tag > 0) or the whole week.
    [[nodiscard]] int CountLehrerEintraege(const CLe* lehrer, int tag) const;
    [[nodiscard]] CBerLehrerZeile* FindZeile(const CLe* lehrer);
    [[nodiscard]] int GetMaxAnzahl() const;
    // Asks text 26157.1; yes removes the teacher of every entry.
    void ClearAllLehrer(const FrageFn& frage);
    // The automatic assignment of teachers to open entries.
    void Optimieren();
    // A score of the assignment at which a teacher is out.
    static constexpr int kBerUnmoeglich = 1000;
    // The teacher proposals of a cell: per row (in row order) the score an
    // assignment step gives the row's teacher for a duty at the cell, with
    // the duties the teacher holds in the week counted; kBerUnmoeglich or
    // more when the teacher cannot take it. Brings the rows up to date.
    [[nodiscard]] std::vector<int> Bewertungen(int tag, int stunde);
    // Writes the entries into lessons (right and action 243); returns the
    // number of changes, -1 when refused or there was nothing to write.
    int Uebernehmen();
    // ---- The grid's cells (bereitschaften_zellen.cpp) ----
    // A cell (day, period) of the grid: count mode shows the number of
    // entries, otherwise the teacher of entry n - 1, "???" for an entry
    // without teacher, blank for none.
    [[nodiscard]] std::string ZellenText(int tag, int stunde);
    // The day and period of a grid cell (normal: columns are days, rows
    // periods; transposed the other way round); a coordinate of 0 or less
    // keeps the old value.
    void ZelleAdresse(int zeile, int spalte, int& tag, int& stunde) const;
    // The grid's current cell moved: current day, period and entry.
    void ZelleGewaehlt(int zeile, int spalte);
    // After a cell change: the settings object's current slot becomes the
    // cell's, its current element the current entry's teacher (when it has
    // one); the views are told (hint 0x2002).
    void ZelleMelden() const;
    // Text typed into the current cell; `zellen` are the (day, period)
    // cells of the selection. Count mode: every cell ends with that many
    // entries. Otherwise a teacher's short name staffs the current entry
    // (or a new one), any other text clears its teacher.
    void Eingabe(const std::string& text, const std::vector<std::pair<int, int>>& zellen);
    // The spin moved n by `delta`: n stays within 1 .. the largest cell.
    int SpinN(int delta);
    // Entry n - 1 of every selected cell loses its teacher.
    void LoescheLehrer(const std::vector<std::pair<int, int>>& zellen);

    // The window closes: entries and rows gone, n back to 1.
    void Reset();
    // Clears the 'B' marks, fills the day strings, sets 'B' anew.
    void RefreshZeilen();

    [[nodiscard]] const std::vector<std::unique_ptr<CBerEintrag>>& Eintraege() const { return m_apEintraege; }
    [[nodiscard]] const std::vector<std::unique_ptr<CBerLehrerZeile>>& Zeilen() const { return m_apZeilen; }

    // Window state.
    CBerEintrag* m_pAktEintrag = nullptr;
    int m_nAktTag = 1;
    int m_nAktStunde = 1;
    int m_nN = 1;
    bool m_bAnzahlModus = false;
    bool m_bQuer = false;
    bool m_bGeaendert = false;
    bool m_bUebernahmeErzwungen = false;
    // Set by the open window: redraws the grid with entry index m (0: n - 1).
    std::function<void(int m)> m_fnNeuZeichnen;
    // Set by the open teacher-proposal grid: refreshes it (the window calls
    // it on a cell change and after every redraw).
    std::function<void()> m_fnVorschlag;
    void VorschlagAktualisieren() const
    {
        if (m_fnVorschlag) m_fnVorschlag();
    }

private:
    void BuildZeilen();
    void FillTagesZeichen();
    void SetBMarken();
    void BerechneBeste();
    // Rows up to date, best character and open duties per slot; with
    // `platzhalterEntfernen` the duties of placeholder teachers lose them.
    void SlotsVorbereiten(bool platzhalterEntfernen);
    // The score of one assignment step for the row at slot a with k duties.
    int SchrittWert(CBerLehrerZeile& zeile, int a, int k) const;
    [[nodiscard]] bool IstKandidat(int slot, char c) const;
    [[nodiscard]] int SlotVon(const CBerEintrag& eintrag) const;
    void NeuZeichnen();

    CFa* m_pFach = nullptr;
    std::vector<std::unique_ptr<CBerEintrag>> m_apEintraege;
    std::vector<std::unique_ptr<CBerLehrerZeile>> m_apZeilen;
    std::string m_aBeste;          // per slot: the best availability character
    std::vector<int> m_aOffen;     // per slot: entries without teacher
    std::vector<int> m_aKandidaten;
};

// The school's stand-by model.
CBereitschaften& TheBereitschaften();

// True when any subject carries the flag letter d (stand-by counts as
// teaching).
[[nodiscard]] bool HatDeputatsFach();
