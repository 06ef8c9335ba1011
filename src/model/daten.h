#pragma once
// CDaten: the program-wide settings object that ties the model together. It
// owns the element lists, which it finds by kind letter, the lesson
// sequences, the lesson planning records and the working objects other
// subsystems keep here; it keeps the six current elements, the working mode,
// the school's identification, the editing options of the program profile,
// the help context and the per-document working values. ClearData empties
// it when a document is closed. The window side (refreshing, closing and
// reopening the document's windows) goes through the shell's services
// (model/fensterdienste.h).

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"
#include "model/alias.h"
#include "model/elliste.h"
#include "model/schule.h"
#include "model/fachtagzaehler.h"
#include "model/untfolg.h"
#include "model/untplansatz.h"

class CStundenUmnummerung;
class CUnt;
class CWal;
class CStp;
class CStpLayout;

// A working object that another subsystem keeps in one of the settings
// object's lists (timetable windows, overview lists, planning dialog
// records ...). The settings object owns and clears them; their content
// belongs to the subsystem that fills them.
class CDatenObjekt {
public:
    virtual ~CDatenObjekt() = default;
    // A changed time grid was taken over: the slot numbers the object keeps
    // move to the new week's numbering.
    virtual void ZeitrasterUmnummerieren(const CStundenUmnummerung& tabelle) { (void)tabelle; }
    // The school year moved: the object's date ranges follow it.
    virtual void SchuljahrGewechselt() {}
    // The calendar changed: the object's date ranges are counted again.
    virtual void KalenderNeuGezaehlt() {}
};

class CDaten {
public:
    // The data version from which the data file has its current layout.
    static constexpr std::int32_t kAktuellesFormat = 99;

    // The number of current elements.
    static constexpr std::size_t kAktElemente = 6;

    // FindElement flags.
    static constexpr int kFindMeldung = 0x01;     // report when nothing is found (message 2)
    static constexpr int kFindExakt = 0x02;       // exact comparison only
    static constexpr int kFindGeloeschte = 0x04;  // deleted elements count too

    // Working mode bits (GetModus).
    static constexpr std::uint8_t kModusDatei = 0x01;
    static constexpr std::uint8_t kModusDatenbank = 0x02;
    static constexpr std::uint8_t kModusVertretung = 0x10;

    // Hints of the update of all views.
    static constexpr int kHintUnterricht = 0x2000;         // lessons changed
    static constexpr int kHintUndo = 0x2020;               // after an undo of the change list
    static constexpr int kHintFensterSchliessen = 0x8000;  // before all windows are closed
    // The private update message and its lParam values.
    static constexpr std::uint32_t kUpdateNachricht = 0x8006;
    static constexpr std::uint32_t kUpdateFensterZu = 0x40;
    static constexpr std::uint32_t kUpdateAlleGeschlossen = 0x2000000;
    // The private message that makes the element window show a kind
    // (wParam the kind letter, 0 the kind it showed last).
    static constexpr std::uint32_t kArtZeigenNachricht = 0x800C;

    // RefreshViews flags.
    static constexpr int kRefreshHint = 0x01;       // the views get hint 0x8000 first
    static constexpr int kRefreshMeldung = 0x02;    // message 0x8006 with lParam 0x40
    // CloseAllWindows flags.
    static constexpr int kSchliessenMeldung = 0x04;  // message 0x8006 with lParam 0x40 first
    static constexpr int kSchliessenPlanung = 0x08;  // the planning structures must be prepared again

    // The help context of no window.
    static constexpr std::int32_t kHilfeStart = 0x1000A;

    // Creates the element lists in their fixed order: M, F, H, G, K, L, R,
    // S, U (the lesson list, CUntListe), =, T, W, I, E, C, and sets the
    // initial values of the options.
    CDaten();
    ~CDaten();
    CDaten(const CDaten&) = delete;
    CDaten& operator=(const CDaten&) = delete;

    // ---- Lists and elements (daten.cpp) ----------------------------------

    // The list of the kind letter, or null. `index` receives the list's
    // position, or the number of lists when there is none.
    [[nodiscard]] CElListe* GetListe(char art, int* index = nullptr) const;
    // Every list in its order: the order of every walk over all lists.
    [[nodiscard]] const std::vector<std::unique_ptr<CElListe>>& GetListen() const { return m_apListen; }
    // Lets every list resolve the names its elements read (CElListe::ResolveRefs).
    void ResolveAllRefs();
    // The element of the short name among the lists of the kind letters
    // (the first letter is not searched twice; letters without a list are
    // ignored): first compared byte for byte, then (unless kFindExakt) in
    // national upper case. Several candidates of one pass: the user is told
    // and asked for each in turn. Null for none (message 2 with
    // kFindMeldung).
    CElement* FindElement(std::string_view name, std::string_view arten, int flags);
    // The timetable counters of the class, teacher and room elements.
    void UpdateStpElWerte();
    // The teachers lose the attribute letters 'Q' and '6' when the school
    // type (GetSchulart) is 1.
    void StripLeAttribute();

    // ---- Current elements (daten_aktelemente.cpp) ------------------------

    // Makes the element the current one of its kind, first in the list:
    // the first entry is replaced when it is empty or of the same kind; a
    // later entry of the kind swaps places with the first; otherwise the
    // entries move down (the sixth is dropped). Null does nothing.
    void SetAktElement(CElement* element);
    // The current element of the kind, searched from the first entry up to
    // the first empty one; null when none.
    [[nodiscard]] CElement* GetAktElement(char art) const;
    // Stores the element in the entry of its kind or the first empty entry,
    // without changing the order; a full list without the kind stays.
    // Returns 0.
    int PutAktElement(CElement* element);
    // True when one of the six entries (an empty one as null) is in the array.
    template <class T>
    [[nodiscard]] bool HatAktElementIn(std::span<T* const> elemente) const;
    // Repairs the list after the timetable display changed it: an entry of a
    // kind met before becomes the first class, teacher or room of a kind not
    // met yet ("Internal Error 0005" when that list is empty).
    void PruefeAktElemente();
    // The six entries, most recent first; empty entries are null.
    [[nodiscard]] const std::array<CElement*, kAktElemente>& GetAktElemente() const { return m_apAktElemente; }
    // Every entry becomes empty.
    void ClearAktElemente() { m_apAktElemente.fill(nullptr); }

    // ---- Working mode (daten_modus.cpp) ----------------------------------

    // The mode byte anew: 2 with a database connection, 0x11 in
    // substitution planning, else 1. When the database or substitution bit
    // differs from a previous mode other than 0, the shell switches its mode
    // bars and screen sets (its result is returned); otherwise 0.
    int SetModus(int argument);
    [[nodiscard]] std::uint8_t GetModus() const { return m_nModus; }
    // 'M' in database mode, 'V' in substitution planning, else 'U'.
    [[nodiscard]] char GetModusZeichen() const;
    // True when the letter belongs to the current mode ('U' and blank for
    // the plain mode).
    [[nodiscard]] bool IstModusZeichen(char zeichen) const;

    // ---- School identification (daten_schule.cpp) ------------------------

    // 0 unless the country code is "AT"; then the school type, trimmed and
    // in upper case: "HS" 2, "BS" 3, "FHS" 0, any other 1.
    [[nodiscard]] int GetSchulart() const;
    // The country code (base/land.h); an empty one becomes "DE" first when
    // the language of the texts is German.
    const std::string& GetLandCode();
    // Sets the country code (handed to the base services).
    void SetLandCode(std::string_view land);

    // ---- Profile options and windows (daten_fenster.cpp) -----------------

    // Reads the editing options from the program profile. Returns 0.
    int ReadProfileSettings();
    // Sets the main window's title when the document has none, reopens the
    // timetable windows active at the save, and shows the element window
    // when the view store's "ElementWin"/"Visible" is above 0.
    void OpenStartWindows();
    // Closes every document window after a bulk change (kRefreshHint,
    // kRefreshMeldung); the windows-closing flag is held meanwhile.
    void RefreshViews(int flags);
    // Closes every MDI child window (kSchliessenMeldung, kSchliessenPlanung);
    // a child that does not close ends the loop.
    void CloseAllWindows(int flags);
    // The private message 0x8006 with the lParam to every window.
    void BroadcastUpdateMsg(std::uint32_t lParam);
    // Every view of the document gets the hint (kHintUnterricht ...).
    void UpdateAllViews(int hint);
    // Clears the open flag of every window descriptor.
    void AlleFensterZu();
    // Reopens the timetable windows active when the data file was saved.
    void AktiveStpOeffnen();
    // Creates the standard timetable formats the format list lacks and
    // repairs the existing ones (declared here, defined with the timetable
    // display).
    void CreateStdFormate();

    // ---- Planning structures (elliste_belegung.cpp) ----------------------
    // The optimisation recomputes the slot flags of the classes, teachers
    // and students it marked (flag bit 1: all of them); 0 while none is
    // registered.
    int RecalcStpLists(int flags);

    // ---- Clearing (daten_leeren.cpp) -------------------------------------

    // Empties all data of the document: working values, working objects,
    // periods, lessons, elements, sequences, current objects, planning
    // records; the lesson list is then marked for recalculation.
    void ClearData();
    // Deletes the lesson planning records and the subject-day counters and
    // empties the classes' and lessons' lists of them.
    void DeletePlanRecords();
    // Clears every planning record's counters and zeroes its two tables
    // (sized by the grid's slots + 1 and days + 1). Returns the number of
    // records.
    int ResetPlanRecords();
    // Delete the planning dialog's working records A (B).
    void DeletePDlgListe1();
    void DeletePDlgListe2();

    // ---- Fields ----------------------------------------------------------

    // The department the planning is restricted to; null for none. The
    // planning list keeps the lessons of other departments as they are.
    CElement* m_pEinschraenkung = nullptr;

    // Lesson sequences (untfolgliste.cpp). Recomputes every sequence after
    // lesson changes: its lessons and marks, the slots where a band stands
    // as a whole, and, while the optimisation runs, the fixing of bands.
    void UpdateGleichzeitig();
    // Flag 1: a sequence whose lessons carry letter B only partly loses it
    // on all its lessons.
    void NormalizeBandFlags(int flags);
    // The lesson sequences; owned.
    std::vector<std::unique_ptr<CUntFolg>> m_apUntFolgen;

    // The data version of the file read (99 and above: the current format).
    std::int32_t m_nDatenVersion = 0;
    // The data revision of the model, and the one the loaded data carried:
    // they differ when the data were converted while loading.
    std::int32_t m_nDatenRevision = 0;
    std::int32_t m_nDatenRevisionGelesen = 0;

    // Values the data-file header keeps for the settings object.
    // The header's layout number ("AA01" columns 30-31, the header
    // sub-version); m_nKopfVersionGelesen keeps the number the file had.
    std::int32_t m_nKopfVersion = 0;
    std::int32_t m_nKopfVersionGelesen = 0;
    std::string m_strAbteilung;      // the department whose file was read; empty for the whole school
    std::string m_strElementBezug;   // short name of an element the settings refer to ("AA01" field 4)
    bool m_bKopfSchalter = false;    // a switch kept in "AA02" column 51

    // The school type ("HS", "BS", "FHS" ...) and the school number.
    std::string m_strSchulart;
    std::string m_strSchulNummer;
    // The Danish value mode: switched on when the school data apply the
    // country "DK"; the values page then shows tenths and yearly targets.
    bool m_bDaenischeWerte = false;

    // The program's current lesson; may be null.
    CUnt* m_pAktUnt = nullptr;
    // The program's current timetable format (an entry of m_apStpFenster);
    // may be null.
    CDatenObjekt* m_pAktStp = nullptr;
    // The format sheet: the format being edited and the layout of the
    // window that opened it (null when none; not owned). Set by the
    // timetable window, read by the sheet and its settings window.
    CStp* m_pEinstStp = nullptr;
    CStpLayout* m_pEinstLayout = nullptr;
    // Timetable navigation and drag: the current slot (0 none) and minute,
    // and the two lists of proposed moves (the drag's, substitution
    // planning's); the drag-and-drop switch is m_bStpZiehen.
    int m_nAktStunde = 0;
    int m_nAktMinute = 0;

    // Working objects of other subsystems; owned (ClearData deletes them).
    std::vector<std::unique_ptr<CDatenObjekt>> m_apStpFenster;     // timetable windows and formats (window list 1)
    std::vector<std::unique_ptr<CDatenObjekt>> m_apFolgenHilfen;   // auxiliary records of the lesson sequences
    std::vector<std::unique_ptr<CDatenObjekt>> m_apPDlgListe1;     // planning dialog records A
    std::vector<std::unique_ptr<CDatenObjekt>> m_apPDlgListe2;     // planning dialog records B
    std::vector<std::unique_ptr<CDatenObjekt>> m_apUebersicht1;    // overview timetable forms
    std::vector<std::unique_ptr<CDatenObjekt>> m_apUebersicht2;
    std::vector<std::unique_ptr<CDatenObjekt>> m_apPeriodenDaten;  // calendar and period objects
    std::vector<std::unique_ptr<CDatenObjekt>> m_apWerte;          // substitution and value objects
    // The lesson planning records, one per lesson unit; owned.
    std::vector<std::unique_ptr<CUntPlanSatz>> m_apPlanSaetze;

    // Profile options (ReadProfileSettings).
    std::int32_t m_nAutoComplete = 1;       // "EditSettings"/"AutoComplete"
    std::int32_t m_nUpdateDatum = 0;        // "STP"/"UpdateDatum"
    std::int32_t m_nPeriodenStart = 0;      // "STP"/"PeriodenStart"
    std::int32_t m_bEditCell = 0;           // "EditSettings"/"EditCell"
    std::int32_t m_bDoppelklick = 0;        // "EditSettings"/"Doppelklick"
    std::int32_t m_bElroUpdate = 0;         // "EditSettings"/"elro_update"
    std::int32_t m_nToolTips = 1;           // "EditSettings"/"ToolTips"
    std::int32_t m_bShowForeignCols = 0;    // "EditSettings"/"ShowForeignCols"
    std::int32_t m_bSortIgnoreCase = 0;     // "EditSettings"/"SortIgnoreCase"
    std::int32_t m_bStammdatComboBoxes = 0;  // "EditSettings"/"StammdatComboBoxes"
    std::int32_t m_bCloseFlagFile = 0;      // "Settings"/"CloseFlagFile"
    std::int32_t m_bWebQuery = 0;           // "database"/"webquery"
    std::int32_t m_nSulzUpdaten = 0;        // "EditSettings"/"SulzUpdaten" (read where it is used)

    // Per-document working values (ClearData zeroes them).
    std::int32_t m_nHtmlFooter = 3;         // "HTML"/"Footer"
    std::int32_t m_nHtmlSimpleNav = 1;      // "HTML"/"SimpleNav"
    std::int32_t m_bDynamicLoupe = 1;       // "EditSettings"/"DynamicLoupe"
    std::int32_t m_bAutosizeLoupe = 0;      // "EditSettings"/"AutosizeLoupe"
    std::int32_t m_nHilfeKontext = kHilfeStart;  // help id of the active window or dialog
    std::int32_t m_nAnsichtsCode = 0;       // the code of the active view (the report catalogue: 0x21001)
    std::int32_t m_bKontextHilfe = 0;       // the context-help command is active
    std::int32_t m_bHilfeUnterdruecken = 0;  // the next help request is not answered
    std::int32_t m_bFensterSchliessen = 0;  // RefreshViews is closing the windows
    std::int32_t m_bNeuesDokument = 1;      // set by the new-document defaults and the set-up wizard

    // Timetables: lessons may be moved by drag and drop (the timetable page
    // of the miscellaneous settings switches it).
    bool m_bStpZiehen = true;

private:
    // Zeroes the per-document working values.
    void ArbeitsWerteLeeren();

    std::vector<std::unique_ptr<CElListe>> m_apListen;
    // Position + 1 in m_apListen of the first list of each kind (0: none).
    std::array<std::uint8_t, 256> m_aListeNachArt{};
    std::array<CElement*, kAktElemente> m_apAktElemente{};
    std::uint8_t m_nModus = 0;

public:
    // ---- aliases ----
    // The aliases; owned. Removed from the array only by AliasesBereinigen,
    // CAliasIter::Remove and the period maintenance.
    std::vector<std::unique_ptr<CAlias>> m_apAliases;
    // ---- end aliases ----

    // Course choices the database took out of their students (a row read
    // back no longer brings them); owned until the course planning deletes
    // them.
    std::vector<std::shared_ptr<CWal>> m_apEntfernteWahlen;

public:
    // ---- checks ----
    // Every subject-day counter; owned. Classes and lessons point to theirs.
    std::vector<std::unique_ptr<CFachTagZaehler>> m_apFachTagZaehler;
    // Takes the counter over and returns it.
    CFachTagZaehler* AddFachTagZaehler(std::unique_ptr<CFachTagZaehler> zaehler);
    // Deletes every subject-day counter and empties the classes' and
    // lessons' lists of them.
    void DeleteFachTagZaehler();
    // ---- end checks ----

public:
    // ---- recalculation ----
    // At the end of an edit: the lesson list's, then every element list's
    // UpdateIfChanged, in the order of the lists.
    void UpdateChangedLists();
    // After lessons changed from outside the lists' change bits: document
    // modified, validity ranges, planning reset, views (hint 0x2000), and
    // the lesson-group list's bit 3 cleared.
    void AfterLessonChange();
    // ---- end recalculation ----

public:
    // ---- school year and time grid ----
    // Moves the whole model to the school year from `beginn` to `ende`:
    // nothing when both days are unchanged; otherwise the calendar is
    // rebuilt, every stored date is carried over (elements, lessons,
    // periods, holidays) with the year shift, and the ranges are recounted.
    // Flag 1: no closing and reopening of windows.
    void SetSchuljahr(const CDatum& beginn, const CDatum& ende, int flags);
    // After holidays or calendar settings changed: the calendar and every
    // range are rebuilt and the windows reopened.
    void KalenderGeaendert();
    // Flag 1 saves the active time grid as the saved grid (before editing
    // starts). Without flag 1 the edited grid, which then stands in the
    // active grid's place, is taken over: the active grid is rebuilt from it
    // and every per-slot value of the model moves to the slot of the same
    // label (TheStundenUmnummerung).
    void ApplyZeitraster(int flags);
    // 1 while a time-grid change is being taken over.
    bool m_bZeitrasterWechsel = false;
    // ---- end school year and time grid ----

public:
    // ---- header settings ----
    // Numbers, a switch and a text the data-file header keeps for the
    // settings object ("AA53" fields 5 to 9, "AA61").
    std::int32_t m_nKopfZahl5 = 0;
    std::int32_t m_nKopfZahl6 = 10;
    std::int32_t m_nKopfZahl7 = 1;
    std::int32_t m_nKopfZahl8 = 13;
    // The last running number given to a coupling line that had none; 0
    // until the first is given, which starts above the highest in use.
    std::int32_t m_nKoppZeilenNummer = 0;
    int NaechsteKoppZeilenNummer();
    bool m_bKopfSchalter9 = false;
    std::string m_strKopfText;
    // ---- end header settings ----

public:
    // ---- set-up wizard ----
    // 1 while the wizard shows its end dialog on finishing; the dialog's
    // check box clears it for the rest of the program run.
    std::int32_t m_nAssistentEnde = 1;
    // ---- end set-up wizard ----

public:
    // ---- print names ----
    // Field numbers of the print-field catalogue that name students and
    // teachers in printed lists (see model/druckname.h).
    std::int32_t m_nStudentDruckname = 10;
    std::int32_t m_nLehrerDruckname = 1;
    // ---- end print names ----

public:
    // ---- new document ----
    // Fills the empty model of a new document (daten_neu.cpp): the print
    // header's page flag, the calendar, the default elements, substitution
    // planning off, the default morning marks, the school year from the
    // first day of the week of 1 August of this year to the fifth day of
    // the week of 30 June of the next, the default time grid; sets
    // m_bNeuesDokument. The document adds its own steps around it.
    void NewDocDefaults();
    // Removes the placeholders "." of the lists of classes, teachers, rooms,
    // subjects, corridors, curricula, departments and lesson groups, then
    // gives each of these lists that is empty one placeholder (short name
    // ".", default flag set), and the lesson list its default lesson.
    void CreateDefaultElements();
    // The default grid: 6 days of 10 periods, 4 of them in the afternoon,
    // the lunch break between periods 6 and 7.
    void SetDefaultZeitraster();
    // Rewrites the shipped test school into the language of the texts
    // (standardnamen.h): flag 1 the references between elements, 0 the
    // elements' names and texts, the lessons' texts and the holidays.
    // Nothing for a file that carries the header flag.
    void TranslateTestSchool(int flags);
    // ---- end new document ----
};

template <class T>
bool CDaten::HatAktElementIn(std::span<T* const> elemente) const
{
    for (const CElement* akt : m_apAktElemente) {
        for (const T* element : elemente) {
            if (static_cast<const CElement*>(element) == akt) return true;
        }
    }
    return false;
}

// The settings object of the current school (model/schule.h).
// (Defined here: the readers and writers ask for it for every record.)
inline CDaten& TheDaten() { return TheSchule().Daten(); }
