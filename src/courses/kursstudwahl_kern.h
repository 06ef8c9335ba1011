#pragma once
// CKSWKern: the course-student choice window without the screen. For the
// course chosen in its combo it lists the students that are assigned to it
// (or, with "Alternative Kurse", every student whose choice line offers it)
// with class, the line's text and the line's alternatives in subject order,
// coloured by collision and assignment. It moves a student to another
// alternative (with undo), fixes lines and sets the lines' texts; every
// change is queued for the database.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CFensterKursStudWahl;
class CGridKern;
class CKla;
class CKurs;
class CStudent;
class CUnt;
class CWal;
struct CWalEintrag;

namespace kursstudwahl {

// Grid columns: the alternatives start at the course column.
enum Spalte : int { kStudent = 0, kKlasse = 1, kText = 2, kKurs = 3 };
inline constexpr int kLeitSpalten = 4;
inline constexpr int kStandardBreite = 500;

// ZuordnenAlternative modes.
inline constexpr int kZuordnen = 1;
inline constexpr int kLoesen = 2;
inline constexpr int kUmschalten = 3;

// Colours (0x00BBGGRR) of the alternative cells.
inline constexpr std::uint32_t kFarbeZugeordnet = 0xffffc8;  // D 200,255,255
inline constexpr std::uint32_t kFarbeKollision = 0x8080ff;   // E 255,128,128
inline constexpr std::uint32_t kFarbeUebergangen = 0xc0c0c0;  // C 192,192,192 (text)
inline constexpr std::uint32_t kFarbeNormal = 0xffffff;
inline constexpr std::uint32_t kFarbeText = 0x000000;

// The hint of views after an assignment change.
inline constexpr std::uint32_t kHintZuordnung = 0x80000;

// The courses the combo offers: those of the class when one is given, else
// those of the grade (all for grade 0), in subject order.
[[nodiscard]] std::vector<CKurs*> KurseFuerAuswahl(const CKla* klasse, int jahrgang);

// One row: the student, the line shown and its alternatives in the order of
// their subjects in the subject list.
struct CKswZeile {
    CStudent* pStudent = nullptr;
    CWal* pWal = nullptr;
    std::vector<std::size_t> aAlternativen;  // indexes into the line's alternatives
};

// The rows of the course: with `mitWahlen` every student (not deleted)
// whose line offers the course, else the course's assigned students with
// the line assigned to it. Students without such a line give no row.
[[nodiscard]] std::vector<CKswZeile> ZeilenFuerKurs(const CKurs& kurs, bool mitWahlen);

// An alternative cell: the subject's short name ("*" appended when it is
// the line's fixed assigned course) and its colours.
struct CKswZelle {
    std::string text;
    std::uint32_t hintergrund = kFarbeNormal;
    std::uint32_t vordergrund = kFarbeText;
};
[[nodiscard]] CKswZelle AlternativZelle(const CStudent& student, const CWal& wal, const CWalEintrag& eintrag);

// Label 16670: "%d" assigned students, with the alternatives "%d (%d)"
// with the rows shown.
[[nodiscard]] std::string AnzahlText(const CKurs& kurs, bool mitWahlen, int zeilen);

// The element commands' navigation over `anzahl` entries from the
// current index (-1: none): the new index, -1 without entries.
[[nodiscard]] int NavigationsIndex(int befehl, int aktuell, int anzahl);

}  // namespace kursstudwahl

class CKSWKern {
public:
    CKSWKern(CFensterKursStudWahl& fenster, CGridKern& grid);

    // The combo's courses for the descriptor's class or grade; the first one
    // becomes the current course (none when the list is empty).
    void FillKurse();
    [[nodiscard]] const std::vector<CKurs*>& Kurse() const { return m_apKurse; }
    // The course at the index becomes current and is shown.
    void SelectKurs(int index);
    [[nodiscard]] int KursIndex() const { return m_nKursIndex; }
    [[nodiscard]] CKurs* AktKurs() const;

    // "Alternative Kurse".
    void SetMitWahlen(bool an);
    [[nodiscard]] bool MitWahlen() const { return m_bMitWahlen; }

    // The grid: heading row, four leading columns, then the alternatives.
    void EinrichtenGrid(std::span<const int> breiten);
    void FillGrid();
    [[nodiscard]] const std::vector<kursstudwahl::CKswZeile>& Zeilen() const { return m_aZeilen; }

    // The row of a grid row (-1: none) and the alternative of a cell (null).
    [[nodiscard]] const kursstudwahl::CKswZeile* ZeileAn(int gridZeile) const;
    [[nodiscard]] CWalEintrag* AlternativeAn(int gridZeile, int spalte) const;

    // The labels of the current course.
    [[nodiscard]] std::string UntNummerText() const;
    [[nodiscard]] std::string LehrerText() const;
    [[nodiscard]] std::string KlassenText() const;
    [[nodiscard]] std::string AnzahlText() const;
    [[nodiscard]] std::string BandText() const;

    // Assign (1), release (2) or toggle (3) the alternative of the cell for
    // the row's student; a release needs a line of two alternatives or more.
    // True when something changed; then the grid is refilled.
    bool ZuordnenAlternative(int gridZeile, int spalte, int modus);
    // Every given row's line for the current course toggles its fixed flag
    // when it has an assigned course or is fixed. The number changed.
    int Fixieren(std::span<const int> gridZeilen);
    // The text of the given rows' lines; the grid cells follow.
    int SetText(std::span<const int> gridZeilen, const std::string& text);
    // Selects the course of the lesson and its first subject when the combo
    // has it; true when it did.
    bool ZeigeUnterricht(const CUnt* unt);

private:
    void SchreibeZeile(int gridZeile, const kursstudwahl::CKswZeile& zeile);

    CFensterKursStudWahl& m_rFenster;
    CGridKern& m_rGrid;
    std::vector<CKurs*> m_apKurse;
    int m_nKursIndex = -1;
    bool m_bMitWahlen = false;
    std::vector<kursstudwahl::CKswZeile> m_aZeilen;
};
