#pragma once
// CKursStudKern: the course/student window's three lists without the
// screen. It works on the grid cores of the course list, the detail pane
// and the student list: loading and writing the rows, colouring them,
// choosing a course or student (and what that shows in the other list and
// the detail pane), the marks, the minimum and maximum of a course, the
// column layouts with their moves and toggles, copying and finding. What
// the window around it does (the active child, telling the other views,
// the missing-class message) comes through IKursStudUmgebung.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CElement;
class CFensterKursStud;
class CGridKern;
class CKla;
class CKurs;
class CStudent;
class CUnt;

class IKursStudUmgebung {
public:
    virtual ~IKursStudUmgebung() = default;
    // The window's frame is the main window's active child.
    [[nodiscard]] virtual bool IstAktivesKind() const { return false; }
    // The current lesson changed (hint 1), the current element (hint 4):
    // every other view of the document is told.
    virtual void Veroeffentlichen(std::uint32_t hint) { (void)hint; }
    // The switchable warning about a student without a class.
    virtual void OhneKlasseMelden(const std::string& text) { (void)text; }
    // The labels of a list changed (0 courses, 1 detail, 2 students).
    virtual void LabelsGeaendert(int liste) { (void)liste; }
    // The program's current course window becomes this frame.
    virtual void AlsKursFensterSetzen() {}
};

namespace kursstud {

// Logical columns of the course list.
enum KursSpalte : int {
    kKKlasse = 0, kKMarkiert, kKUnt, kKFach, kKTnr, kKStudt, kKMin, kKMax, kKWst, kKLehrer, kKWahlen, kKBand, kKSpalten
};
// Logical columns of the student list.
enum StudentSpalte : int {
    kSKlasse = 0, kSMarkiert, kSName, kSFamilienname, kSVorname, kSWst, kSKurse, kSGeschlecht, kSSpalten
};
// Both lists' "Markiert" column.
inline constexpr int kMarkiertSpalte = kKMarkiert;
static_assert(static_cast<int>(kKMarkiert) == static_cast<int>(kSMarkiert));
// Columns of the detail pane: showing a course's students, a student's courses.
enum DetailStudentSpalte : int { kDStudent = 0, kDKlasse, kDAlternativ, kDFamilienname, kDStudentSpalten };
enum DetailKursSpalte : int { kDUnt = 0, kDFach, kDKAlternativ, kDStatistik, kDLehrer, kDKursSpalten };

// Colours (0x00BBGGRR) of the lists.
inline constexpr std::uint32_t kAktuellHintergrund = 0xff0000;
// Widths in twips.
inline constexpr int kVersteckt = 16;         // narrower columns count as hidden
inline constexpr int kStandardBreite = 500;
inline constexpr int kMarkiertBreite = 280;
inline constexpr int kEingeblendetBreite = 100;
// Column menu commands.
inline constexpr int kSpaltenBefehl = 34080;
// Message when a minimum or maximum is not a number from 0 to 99.
inline constexpr int kMeldungSchuelerzahl = 40250;

// One list's columns: heading and column-menu texts.
struct CSpaltenText {
    int menueNr;
    int menueZeile;
    int kopfNr;     // 0: the heading is the menu text
    int kopfZeile;
};
[[nodiscard]] std::string SpaltenMenueText(const CSpaltenText& text);
[[nodiscard]] std::string SpaltenKopfText(const CSpaltenText& text);
extern const std::array<CSpaltenText, kKSpalten> kKursSpaltenTexte;
extern const std::array<CSpaltenText, kSSpalten> kStudentSpaltenTexte;
extern const std::array<CSpaltenText, kDStudentSpalten> kDetailStudentTexte;
extern const std::array<CSpaltenText, kDKursSpalten> kDetailKursTexte;

// A minimum or maximum as typed: digits only (empty is 0), 0 to 99.
[[nodiscard]] std::optional<int> PruefeSchuelerzahl(std::string_view text);
// Stores the value as the minimum (kKMin) or maximum (kKMax) of the
// course lesson's student list, clears its "not given" flag, queues the
// lesson for the database and marks the document modified. False when
// the lesson has no student list.
bool SetKursGrenze(CKurs& kurs, int spalte, int wert);

// The texts of the course and student cells (the "Markiert" column is a
// check box and has none).
[[nodiscard]] std::string KursZelle(const CKurs& kurs, int spalte);
[[nodiscard]] std::string StudentZelle(const CStudent& student, int spalte);
// The columns written only while they are shown.
[[nodiscard]] bool IstKursSpalteTeuer(int spalte);
[[nodiscard]] bool IstStudentSpalteTeuer(int spalte);

// The students of the list in their order (Loading the student list):
// flag 1 every student with a class, 2 those of the class, 8 those of the
// grade (all for grade 0). A student with attribute 0x20 is skipped, one
// named "." among two or more is deleted with its choices, one without a
// class is reported through `ohneKlasse` and left out.
std::vector<CStudent*> LadeStudenten(int flags, const CKla* klasse, int jahrgang, IKursStudUmgebung* ohneKlasse);

// The copy text of a grid: grid columns 0 .. anzahl-1 wider than 15 twips
// except `markiert`, the heading row, then the selected rows; cells end in
// a tab except those of the last column.
[[nodiscard]] std::string KopierText(const CGridKern& grid, int anzahl, int markiert);

// Searches the rows from `ab` (row 0 when past the last) for the text in
// the column (part of the cell, case as asked); when nothing is found and
// the search did not start at row 0, once more from row 0. -1: not found.
[[nodiscard]] int SucheZeile(const CGridKern& grid, std::string_view text, int spalte, int ab, bool gross);

// The lists' grid settings: the columns and rows, one heading row, no
// fixed column, one alignment, list-box multi-row selection.
void GridEinrichten(CGridKern& grid, int spalten, int zeilen);

// The order entries of a column moved by the user.
void SpalteVerschieben(std::span<int> reihenfolge, int spalte, int position);

}  // namespace kursstud

// A row of the student list.
struct CStudentZeile {
    CStudent* pStudent = nullptr;
    std::uint32_t nFlags = 0;  // bit 0: takes part in the current course
};

class CKursStudKern {
public:
    // A grid for each list; the course and student grids are set up and
    // their layouts loaded from "KURSSULER".
    CKursStudKern(CFensterKursStud& fenster, CGridKern& kurse, CGridKern& detail, CGridKern& studenten);
    // The layouts are saved.
    ~CKursStudKern();
    CKursStudKern(const CKursStudKern&) = delete;
    CKursStudKern& operator=(const CKursStudKern&) = delete;

    void SetUmgebung(IKursStudUmgebung* umgebung) { m_pUmgebung = umgebung; }

    // First display: the grids are set up, the courses and students loaded
    // and written; the first load takes every student with a class when no
    // class is selected.
    void ErsteAnzeige();

    // ---- course list ----
    void LoadKurse();
    void FillKursGrid();
    bool FillKursRow(int zeile);
    void ComputeStudentMarks(const CStudent* student);
    void ColourKursRows(bool ohneTeilnahme);
    void ColourKursRow(int zeile, bool ohneTeilnahme);
    void SelectKurs(int zeile, bool veroeffentlichen);
    void OnReloadKurse();
    [[nodiscard]] const std::vector<CKurs*>& Kurse() const { return m_apKurse; }
    [[nodiscard]] const std::vector<std::uint8_t>& Marken() const { return m_aMarken; }
    [[nodiscard]] CKurs* AktKurs() const { return m_pAktKurs; }
    [[nodiscard]] int AktKursZeile() const { return m_nAktKursZeile; }
    [[nodiscard]] int MarkierteKurse() const { return m_nMarkierteKurse; }

    // ---- student list ----
    void LoadStudenten(int flags);
    void ReloadStudenten();
    void FillStudentGrid();
    void ColourStudentRows();
    void ColourStudentRow(int zeile, int flag);
    void SelectStudent(int zeile, bool veroeffentlichen);
    [[nodiscard]] const std::vector<CStudentZeile>& Studenten() const { return m_aStudenten; }
    [[nodiscard]] CStudent* AktStudent() const;
    [[nodiscard]] int AktStudentZeile() const { return m_nAktStudentZeile; }
    [[nodiscard]] int MarkierteStudenten() const { return m_nMarkierteStudenten; }

    // Both lists reload; the remembered rows are chosen again, the active
    // list's last.
    void Reload();

    // ---- detail pane ----
    void ShowKurs();
    void ShowStudent();
    void SelectDetailRow(int zeile);
    void SaveDetailWidths();
    [[nodiscard]] bool IsDetailStudenten() const { return m_bDetailStudenten; }
    [[nodiscard]] bool IsDetailKurse() const { return m_bDetailKurse; }
    bool m_bDetailZiehen = false;  // a drag from the detail pane is running

    // ---- labels ----
    [[nodiscard]] std::string KursLabel1() const;
    [[nodiscard]] std::string KursLabel2() const;
    [[nodiscard]] std::string StudentLabel1() const;
    [[nodiscard]] std::string StudentLabel2() const;
    [[nodiscard]] const std::string& DetailLabel1() const { return m_strDetail1; }
    [[nodiscard]] const std::string& DetailLabel2() const { return m_strDetail2; }

    // ---- edits (liste 0 courses, 2 students) ----
    // BeforeEdit: only "Markiert", "min Anz." and "max Anz." (courses).
    [[nodiscard]] bool DarfBearbeiten(int liste, int spalte) const;
    // The user may change the student of the student list's row.
    [[nodiscard]] bool DarfStudentAendern(int zeile) const;
    // ValidateEdit: the rights, and for minimum and maximum the range
    // (message 40250 when outside). True when the edit is taken.
    bool PruefeBearbeitung(int liste, int zeile, int spalte, std::string_view text);
    // AfterEdit: the mark or the number is stored.
    void NachBearbeitung(int liste, int zeile, int spalte);

    // ---- columns (liste 0, 1, 2) ----
    [[nodiscard]] int SpaltenZahl(int liste) const;
    [[nodiscard]] int GridSpalte(int liste, int logisch) const;
    [[nodiscard]] bool IsSpalteSichtbar(int liste, int logisch) const;
    [[nodiscard]] std::vector<std::string> SpaltenMenue(int liste) const;
    void SpalteVerschoben(int liste, int spalte, int position);
    // Column menu command 34080 + logical column.
    void SpalteUmschalten(int liste, int logisch);
    // Copies the grid widths into the layout.
    void BreitenUebernehmen(int liste);
    void LayoutsSpeichern();

    // ---- copy ----
    [[nodiscard]] std::string CopyKursList() const;
    [[nodiscard]] std::string CopyStudentList() const;
    [[nodiscard]] std::string CopyWahlen() const;

    // Ctrl+A: every data row of the grid selected.
    static void AlleZeilenWaehlen(CGridKern& grid);

    [[nodiscard]] CGridKern& Grid(int liste) const;

private:
    // The assignment edits keep the row records, the mark counts and the
    // detail pane in step.
    friend class CKursZuordnung;
    struct CLayout;
    void RichteListeEin(CGridKern& grid, int liste);
    void WriteStudentRow(int zeile);
    void DetailVorbereiten(int spalten, int zeilen, int liste);
    [[nodiscard]] CLayout& Layout(int liste) const;
    void MarkeUebernehmen(int liste, int zeile);

    CFensterKursStud& m_rFenster;
    CGridKern& m_rKurse;
    CGridKern& m_rDetail;
    CGridKern& m_rStudenten;
    IKursStudUmgebung* m_pUmgebung = nullptr;
    std::unique_ptr<CLayout> m_pKursLayout;
    std::unique_ptr<CLayout> m_pStudentLayout;
    std::unique_ptr<CLayout> m_pDetailStudentLayout;
    std::unique_ptr<CLayout> m_pDetailKursLayout;

    std::vector<CKurs*> m_apKurse;
    std::vector<std::uint8_t> m_aMarken;
    CKurs* m_pAktKurs = nullptr;
    int m_nAktKursZeile = -1;
    int m_nMarkierteKurse = 0;
    bool m_bLaden = false;

    std::vector<CStudentZeile> m_aStudenten;
    int m_nAktStudent = -1;  // index of the current row record
    int m_nAktStudentZeile = 0;
    int m_nMarkierteStudenten = 0;

    bool m_bDetailStudenten = false;
    bool m_bDetailKurse = false;
    std::string m_strDetail1;
    std::string m_strDetail2;
};
