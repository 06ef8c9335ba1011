#pragma once
// CUFolgKern: the rules of the lesson sequences window without the screen.
// It shows the sequences of one kind ('1' weekly sequence, '2' simultaneous
// lessons, '3' fixed subject sequence) as grid rows, one column per lesson
// position, and creates, names, fills, empties, orders and deletes them.
// Form, grid and lesson list of the window share one object of it: the
// current sequence and the current lesson live here.
//
// Every change asks the user's right first (item 249 for simultaneous
// lessons, 232 otherwise), marks the document modified and queues the
// sequence for the database.

#include <string>
#include <string_view>
#include <vector>

class CUnt;
class CUntFolg;

class CUFolgKern {
public:
    // Display modes of the lesson columns.
    static constexpr int kAnzeigeNummer = 18170;
    static constexpr int kAnzeigeFach = 18171;
    static constexpr int kAnzeigeBeides = 18172;
    // Right items.
    static constexpr int kRechtFolge = 232;
    static constexpr int kRechtGleichzeitig = 249;
    // Lesson state bits this window sets: the further sequence flags of
    // state byte 4 (beside the head flag).
    static constexpr unsigned kZ4FolgeWeitere = 0x60;

    explicit CUFolgKern(char art = '3');

    // The kind shown; changing it clears the current lesson, rebuilds the
    // rows and recomputes the right item.
    [[nodiscard]] char GetArt() const { return m_cArt; }
    void SetArt(char art);
    // The kind of a kind list text ("Wochenfolge" '1', "Gleichzeitiger
    // Unterricht" '2', anything else '3') and the texts in list order.
    [[nodiscard]] static char ArtVonText(std::string_view text);
    [[nodiscard]] static std::vector<std::string> ArtTexte();
    [[nodiscard]] static std::string ArtText(char art);
    [[nodiscard]] int GetRecht() const { return m_cArt == '2' ? kRechtGleichzeitig : kRechtFolge; }
    // The user may change sequences of the kind (buttons and name field).
    [[nodiscard]] bool DarfAendern() const;

    // ---- rows ----
    // The shown sequences: every sequence of the kind that is not deleted,
    // in the order of the settings object's list. Row r shows entry r - 1.
    void Rebuild();
    [[nodiscard]] const std::vector<CUntFolg*>& Folgen() const { return m_apFolgen; }
    [[nodiscard]] CUntFolg* ZeilenFolge(int zeile) const;
    [[nodiscard]] int ZeileVon(const CUntFolg* folge) const;
    [[nodiscard]] int ErsteUntSpalte() const { return m_cArt == '1' ? 1 : 2; }
    // Header row, the sequences and a spare row; name column, the hours or
    // block column for kinds '2' and '3', at least five lesson columns and
    // a spare one.
    [[nodiscard]] int ZeilenZahl() const { return static_cast<int>(m_apFolgen.size()) + 2; }
    [[nodiscard]] int SpaltenZahl() const;
    [[nodiscard]] std::string KopfText(int spalte) const;
    [[nodiscard]] std::string ZellText(int zeile, int spalte) const;
    // Column 1 of a fixed subject sequence shows the sum of the hours and
    // cannot be edited.
    [[nodiscard]] bool IstSummenZelle(int spalte) const { return m_cArt == '3' && spalte == 1; }
    [[nodiscard]] std::string UntText(const CUnt& unt) const;
    // The lesson in the cell; null outside the lesson columns.
    [[nodiscard]] CUnt* ZellUnt(int zeile, int spalte) const;
    [[nodiscard]] int SpalteVon(const CUnt* unt) const;

    // ---- names ----
    // Any sequence of any kind, deleted ones too, has the name.
    [[nodiscard]] static bool UFolgNameExists(std::string_view name);
    // "G1", "G2", ... the first free one; after "G999" that one.
    [[nodiscard]] static std::string UFolgNeuerName();
    // A new sequence of the kind at the end of the list; null when refused.
    CUntFolg* NeueUFolg();
    // Renames the current sequence. A name of digits only (also an empty
    // one) becomes a new "G" name with message 61300; a name some sequence
    // has is refused with message 61301. False when refused.
    bool Umbenennen(std::string name);

    // ---- lessons ----
    // "Dazu": the lesson of the number joins the current sequence under the
    // kind rules. False when nothing was added.
    bool Dazu(int nummer);
    // The kind rules for the lesson and the current sequence; a refusal
    // leaves the sequence as it was.
    bool CheckAddUnt(CUnt& unt);
    // "Wegnehmen": the current lesson leaves the current sequence.
    bool Wegnehmen();
    // The Delete key in the grid: when the current sequence may be edited,
    // its current lesson leaves it; the hours of a simultaneous sequence
    // follow and are checked when they changed. False when nothing left.
    bool EntfTaste();
    // "Löschen": the current sequence gets its deleted flag; its lessons
    // lose their sequence flags.
    bool Loeschen();
    // A typed cell of row `zeile`; `vorher` is the text the cell had when
    // its edit began. False when the edit was refused (the cell goes back).
    bool ZelleGeaendert(int zeile, int spalte, const std::string& text, const std::string& vorher);

    // ---- hours of simultaneous lessons ----
    // An empty sequence gets 0; otherwise the hours come down to the least
    // weekly hours of its lessons.
    void UpdateStunden();
    // Message 61498 for each other simultaneous sequence holding the lesson
    // whose hours and the current one's exceed its weekly hours. False when
    // one was found.
    bool CheckStunden(const CUnt& unt);
    void CheckAlleStunden();

    // ---- order ----
    // Moves the shown sequence from row position to position (from 0) and
    // the settings object's list with it.
    void VerschiebeFolge(int von, int nach);
    // Sorts the shown sequences by name.
    void SortiereFolgen(bool aufsteigend);
    // Moves a lesson of the current sequence.
    void VerschiebeUnt(int von, int nach);
    void SortiereUnt(bool aufsteigend);

    // Tab-separated text of the shown sequences: a header line and one line
    // per sequence.
    [[nodiscard]] std::string KopiereUFolgen() const;

    // Selects a cell: a sequence row makes its sequence current, the spare
    // row creates one (false when refused); a lesson column makes its lesson
    // current.
    bool SelectCell(int zeile, int spalte);

    CUntFolg* m_pFolge = nullptr;  // current sequence
    CUnt* m_pUnt = nullptr;        // current lesson
    int m_nAnzeige = kAnzeigeNummer;

private:
    [[nodiscard]] bool Sperre() const;
    void Aufnehmen(CUnt& unt);
    void Geaendert() const;
    void SyncDatenOrder();
    bool WegnehmenMitStunden();

    char m_cArt;
    std::vector<CUntFolg*> m_apFolgen;
};
