#pragma once
// CMask0: the stored definition of one configurable grid list over one kind
// of school data: which fields appear as columns, in which order and width,
// sorted by which fields, how the list prints and where its window sits.
// It is saved with the school's data ("0T", "ST", "St", "DR", two "Ft" and
// one "Fd" per written field) and owned by the views manager. While its
// window is open it holds one runtime mask.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "document/fenster.h"
#include "model/feld.h"

class CAsciZeilen;
class CBild;
class CElListe;
class CListe;
class CMaske;
class CVertretung;
namespace maskfeldsaetze {
struct CFeldDef;
}

// The two-letter type codes of masks and views.
namespace masktyp {
inline constexpr std::uint16_t kSd = FensterTyp("Sd");  // master data
inline constexpr std::uint16_t kUn = FensterTyp("Un");  // lessons
inline constexpr std::uint16_t kVt = FensterTyp("Vt");  // substitutions
inline constexpr std::uint16_t kAb = FensterTyp("Ab");  // absences
inline constexpr std::uint16_t kWv = FensterTyp("Wv");  // events
inline constexpr std::uint16_t kLR = FensterTyp("LR");  // reductions
inline constexpr std::uint16_t kZw = FensterTyp("Zw");  // time requests
inline constexpr std::uint16_t kVr = FensterTyp("Vr");  // substitution time grid
inline constexpr std::uint16_t kUf = FensterTyp("Uf");  // lesson sequences
inline constexpr std::uint16_t kMa = FensterTyp("Ma");  // overview of master-data views
inline constexpr std::uint16_t kMu = FensterTyp("Mu");  // overview of lesson views
inline constexpr std::uint16_t kMs = FensterTyp("Ms");  // overview of timetable views
inline constexpr std::uint16_t kMv = FensterTyp("Mv");  // substitution-planning overview
inline constexpr std::uint16_t kUM = FensterTyp("UM");  // lesson matrix
inline constexpr std::uint16_t kPa = FensterTyp("Pa");  // break supervision
inline constexpr std::uint16_t kBe = FensterTyp("Be");  // stand-by duties
inline constexpr std::uint16_t kTT = FensterTyp("TT");
inline constexpr std::uint16_t kZr = FensterTyp("Zr");  // time grid
inline constexpr std::uint16_t kKa = FensterTyp("Ka");  // calendar
inline constexpr std::uint16_t kAl = FensterTyp("Al");  // aliases
inline constexpr std::uint16_t kVp = FensterTyp("Vp");  // substitution planning dialog
inline constexpr std::uint16_t kVv = FensterTyp("Vv");  // substitution proposals
inline constexpr std::uint16_t kLv = FensterTyp("Lv");  // teacher proposals
inline constexpr std::uint16_t kPv = FensterTyp("Pv");  // teacher proposals
}  // namespace masktyp

// The one-character code of a type code in mask and view records, and back;
// 0 when the window-type table does not know it.
char BuchstabeFromTypCode(std::uint16_t typ);
std::uint16_t TypCodeFromBuchstabe(char buchstabe);

// The flag letter of a heading text: the one character between "(" and ")"
// when exactly one stands between them, else "?".
char GetKennzeichenBuchstabe(std::string_view text);

class CMask0 : public CFenster {
public:
    // Roles of the field position slots.
    enum Rolle : int {
        kRolleText,
        kRolleStatistik,
        kRolleBeschreibung,
        kRolleMarkiert,
        kRolleRaum,
        kRolleVon,
        kRolleBis,
        kRolleFaktor,
        kRolleMittag,
        kRolleStdTag,
        kRolleGruppe0,  // the sixteen group week fields follow
        kRollen = kRolleGruppe0 + 16,
    };
    // A slot of a field the definition does not have.
    static constexpr int kFehlt = -1;

    // Option bytes (index 0 is option byte 1).
    static constexpr int kOptionBytes = 6;
    // Bits of option byte 1.
    static constexpr std::uint8_t kAbfrage = 0x01;        // 'A': all elements of the kind
    static constexpr std::uint8_t kStandard = 0x10;       // default mask in the current mode
    static constexpr std::uint8_t kStandardMinuten = 0x20;
    static constexpr std::uint8_t kStandardVertretung = 0x40;
    static constexpr std::uint8_t kStandardNormal = 0x80;
    // Bits of option byte 2.
    static constexpr std::uint8_t kMenueEintrag = 0x20;   // 'i'
    static constexpr std::uint8_t kSchriftGelesen = 0x10; // the first font record was read
    static constexpr std::uint8_t kHtmlAusgabe = 0x40;    // transient

    CMask0(char art, std::uint16_t typ);
    ~CMask0() override;
    CMask0(const CMask0&) = delete;
    CMask0& operator=(const CMask0&) = delete;

    // ---- Fields ----------------------------------------------------------
    // Adds a field and returns its position in the field list.
    int AddFeld(int feldId, int wertArt, int textNummer, int textZeile, int modusKlasse);
    // Builds the default field list when the list is empty; `gezeigt`: the
    // offered fields start as shown columns (1) or hidden (0).
    void SetDefaultFelder(int gezeigt);
    // The visible fields of a newly made default mask for variant 0, 1, 2.
    void SetVariante(int variante);
    // Which fields are offered in the current planning mode and country.
    void FilterFelder();
    // Takes the field settings of another definition with the same fields.
    void CopyFelder(const CMask0& andere);
    void DeleteFelder();
    // The first field with the id; null when none.
    [[nodiscard]] CFeld* FindFeldById(int feldId) const;
    // The position of the first field with the id; kFehlt when none.
    [[nodiscard]] int PositionVon(int feldId) const;
    [[nodiscard]] int GetFeldZahl() const { return static_cast<int>(m_apFelder.size()); }
    [[nodiscard]] CFeld* GetFeld(int position) const;
    [[nodiscard]] const std::vector<std::unique_ptr<CFeld>>& GetFelder() const { return m_apFelder; }
    // The position of the field of the role; kFehlt when the mask has none.
    [[nodiscard]] int GetSlot(int rolle) const { return m_aSlots[static_cast<std::size_t>(rolle)]; }
    // The field of the role, or null.
    [[nodiscard]] CFeld* GetSlotFeld(int rolle) const;
    // The lesson field set (kept by position under the field id).
    int InitUntFelder();

    // ---- Field values -----------------------------------------------------
    // Fills the fields (the open runtime mask's, else the definition's) from
    // a master-data element and copies each edited text into the stored
    // text.
    void SetFeldWerte(CElement* element, int force);
    // The fields the values go to.
    [[nodiscard]] const std::vector<std::unique_ptr<CFeld>>& GetWertFelder() const;
    // The field at the position of the definition's field with the id in
    // the fields the values go to; null when the definition has none.
    [[nodiscard]] CFeld* WertFeld(int feldId) const;
    CElement* m_pLetztesElement = nullptr;  // the element filled last
    // The kinds' own parts, called by SetFeldWerte only: the plain
    // attributes of the field tables, then each kind's references, factor,
    // alias and lists.
    void SetArtFeldWerte(CElement& element);
    void SetFachWerte(CElement& element);
    void SetGruppenWerte(CElement& element);
    void SetKlassenWerte(CElement& element);
    void SetLehrerWerte(CElement& element);
    void SetRaumWerte(CElement& element);
    void SetStudentWerte(CElement& element);
    // Empties the stored and edited texts of every field.
    void ClearFeldWerte();
    // Each field's edited text becomes its stored text (the row's sort keys).
    void BuildSortSchluessel();
    // The value columns of subjects, classes and teachers (weekly hours,
    // values, the teacher's difference to the target).
    void SetSummenWerte(CElement& element);
    // The flag letters (18206) of the set flags, in the kind's order.
    void SetKennzeichenWerte(CElement& element);
    // Appends the flag letter of the heading text to the field's edited
    // text, after a "," when the text is not empty.
    static void AddKennzeichen(CFeld& feld, std::string_view text);
    // The same on a plain text, only when the letter is not in it yet.
    static void AddKennzeichenOnce(std::string& ziel, std::string_view text);

    // ---- Options -----------------------------------------------------------
    [[nodiscard]] bool HatOption(char buchstabe) const;
    void SetOption(char buchstabe, bool an);
    [[nodiscard]] std::uint8_t GetOptionByte(int byte) const { return m_aOptionen[static_cast<std::size_t>(byte - 1)]; }
    void SetOptionBits(int byte, std::uint8_t bits, bool an);
    // Appends the option letters ('L' dropped first when none of 'x', 'y',
    // 'z' is set).
    void GetOptionBuchstaben(std::string& text);
    // Sets every option from its letter, then 'x', 'y', 'z' for 'L' alone.
    void SetOptionBuchstaben(std::string_view text);

    // ---- Kind, title, defaults -------------------------------------------
    [[nodiscard]] char GetArt(int flags = 0);
    // The print pre-dialog's sort order: the column of the kind ('K'
    // classes 12358, 'L' substitute teacher 12355, 'l' absent teacher
    // 12361) becomes the first sort key and is shown, the other keys move
    // down by one. Nothing while an Info output writes its pages.
    void SetDruckSortierung(char art);
    // The substitution field that names an element of the kind: 'L' the
    // substitute teacher (12355), 'l' the replaced teacher (12361), 'K' the
    // classes (12358); 0 for any other kind.
    [[nodiscard]] static int VtrArtFeld(char art);
    // The sort keys saved by SetDruckSortierung back in place.
    void ResetDruckSortierung();
    [[nodiscard]] std::string GetTitel(int flags) const;
    void SetStandardFlag(int an);
    // Makes this the default mask of its kind and type: every other mask of
    // them loses the default flags of the current mode. Returns 1.
    int SetStandard();
    // The standard mask in the current planning mode.
    [[nodiscard]] bool IstStandard() const { return (GetOptionByte(1) & kStandard) != 0; }
    // 1 when option '1' is set, else 2 for option '2', else 0.
    [[nodiscard]] int GetDruckVariante() const;
    // Makes the field of the kind the first sort key of a substitution mask.
    int SetSortArt(char art);
    void SetLightFelder();
    [[nodiscard]] std::uint16_t GetTyp() const { return m_nTyp; }

    // ---- Reading and writing ----------------------------------------------
    void AfterRead() override;
    void BeforeWrite() override;
    // The records of the definition; nothing for type 0.
    void WriteRecords(CAsciZeilen& zeilen);
    void WriteKopfRecord(CAsciZeilen& zeilen);
    void WriteStatusRecord(CAsciZeilen& zeilen);
    void WriteFensterRecord(CAsciZeilen& zeilen) const;
    void ReadKopfRecord(std::string_view line);
    void ReadStatusRecord(std::string_view line);
    void ReadFensterRecord(std::string_view line);
    // An "Ft" line: the first after the header goes to the grid font, every
    // later one to the print font.
    void ReadSchriftRecord(std::string_view line);
    // An "Fd" line: the field of its key reads it; unknown keys are dropped.
    void ReadFeldRecord(std::string_view line);

    // Makes the mask current and opens its window.
    void Open(int argument) override;

    // ---- Runtime mask ------------------------------------------------------
    [[nodiscard]] CMaske* GetMaske() const { return m_pMaske.get(); }
    void SetMaske(std::unique_ptr<CMaske> maske);
    // Puts `maske` in place of the runtime mask and gives the one before
    // back (an export lends the definition a mask of its own).
    std::unique_ptr<CMaske> TauscheMaske(std::unique_ptr<CMaske> maske);
    // The runtime mask of the open window, made on the first call; null
    // while no document is open.
    CMaske* CreateMaske();
    // Copies the definition's fields into the open runtime mask (the fixed
    // columns kept in front) and refills its grid.
    void UpdateMaske();
    // The window closed: the runtime mask goes; the definition keeps its
    // fields (their layout is saved with the data).
    void CloseMaske();


    // ---- Printing as a list -------------------------------------------------
    // The fields printed, in grid-column order: shown, offered, with the
    // print flag, neither of mode class 8 nor the row-move column, and not
    // of the normal timetable alone in the minute mode. The main field id
    // (sort number 1) is taken on the way.
    void SammleDruckFelder();
    // Neighbours swapped while a right one has the smaller grid column.
    void SortiereDruckFelder();
    // Print fields, their column cells and the two heading rows (the three
    // part ids must be set); column totals start at 0.
    void BaueSpaltenKoepfe();
    // Teachers, classes and rooms get their short (200 %) and long name
    // (150 %) as heading items when the list is empty.
    void InitKopfElemente();
    // One heading cell per heading item (at most kKopfZellen) in the band.
    void NeueKopfZellen(int band);
    void SetKopfTexte(const CElement* element);
    // The heading items' texts, each followed by two blanks.
    [[nodiscard]] std::string KopfText(const CElement* element) const;
    // The text of a heading item for the element (empty for another kind).
    [[nodiscard]] static std::string KopfItemText(int item, const CElement* element);
    // The parts of the list (paper or HTML layout), then the column headings.
    void BaueListenTeile(CListe& liste);
    // One line of the print fields' edited texts: the element's values are
    // loaded first (a reduction, kind 'C', is filled by its caller);
    // numbers right-aligned and counted into the column totals.
    void DruckeZeile(CElement* element, std::uint32_t flags);
    // One line of the texts the runtime mask loaded for its current record
    // (absences, events): no alignment, no totals.
    void DruckeSatzZeile(std::uint32_t flags);
    // The text alone in the first printed column.
    void DruckeTextZeile(std::string_view text, std::uint32_t flags);
    // One line of the substitution list: the substitution's texts (loaded
    // by the definition's substitution mask) with the list's rules for the
    // kind, the substitute, the subject and the "from"/"to" dates; without
    // a substitution the element's heading text (or "-----") alone.
    void DruckeVertretungZeile(CVertretung* vtr, const CElement* element, std::uint32_t flags);
    // The list the print writes into (not owned).
    void SetDruckListe(CListe* liste) { m_pDruckListe = liste; }
    [[nodiscard]] CListe* GetDruckListe() const { return m_pDruckListe; }
    [[nodiscard]] const std::vector<CFeld*>& GetDruckFelder() const { return m_apDruckFelder; }
    [[nodiscard]] const std::vector<int>& GetSpaltenZellen() const { return m_aSpaltenZellen; }
    [[nodiscard]] const std::vector<int>& GetKopfZellen() const { return m_aKopfZellen; }
    static constexpr std::size_t kKopfZellen = 6;
    static constexpr int kMarkierFeld = 18207;  // the grid's row-move column
    int m_nHauptFeld = 0;       // main field id of the last print
    int m_nKopfTeil1 = 0;       // first heading band
    int m_nKopfTeil2 = 0;       // second heading band
    int m_nZeilenTeil = 0;      // band of the data lines
    int m_nElementKopfTeil = 0; // element heading band (paper layout)
    int m_nElementKopf200 = 0;  // its two cells
    int m_nElementKopf150 = 0;
    std::int16_t m_nSpaltenBreite = 3;  // column width of the weekly overviews
    // ---- Day list (views/tagesliste.cpp) ----------------------------------
    // Prints the day list of this substitution mask for the calendar's
    // current day straight to the printer; `first` 1 for the first mask of
    // a run (the printer dialog shows), 0 for the others (the same printer).
    // 1 printed, 0 cancelled or no print view; the open runtime mask stays.
    int TagesListe(int first);

    std::string m_strLangName;
    CSeitenLayout m_Layout;
    CSchrift m_GridSchrift;
    CSchrift m_DruckSchrift;
    std::string m_strText4;  // text 4 of "0T"
    std::array<std::string, 3> m_aTexte;  // the texts of "St" fields 2 to 4
    // Heading items of printing: item id and font size in percent.
    std::vector<std::pair<int, int>> m_aKopfItems;
    char m_cMaskArt = ' ';  // kind of element listed in the rows
    std::int16_t m_nLehrplan1 = 0;
    std::int16_t m_nLehrplan2 = 0;
    std::int16_t m_nKlassenZahl = 10;
    std::int32_t m_nDruckF = 0;  // print option 'f'
    std::int32_t m_nDruckL = 0;  // print option 'l'
    std::int32_t m_nDruckB = 0;  // print option 'b'
    std::int32_t m_nHauptSortFeld = 0;
    std::int32_t m_nMenueBefehl = 0;  // command that opens the mask; 0 none
    CElement* m_pStartElement = nullptr;
    CElListe* m_pListe = nullptr;
    std::unique_ptr<CBild> m_pBild;
    // "Fd" lines of a mask whose type has no field set here yet: kept as
    // read and written back, so that a load and a store lose nothing.
    std::vector<std::string> m_aFeldZeilenRoh;
    std::int32_t m_nSpaltenKopf = 0;  // caption orientation of printing
    std::int32_t m_nErsteKopfSpalte = 0;

private:
    void SetzeSlot(int rolle, int position) { m_aSlots[static_cast<std::size_t>(rolle)] = static_cast<std::int16_t>(position); }
    void ResetSlots() { m_aSlots.fill(kFehlt); }
    void SetDefaultGeometrie();
    // The default sets of master data by kind letter.
    void AddStammdatenFelder();
    void AddSatz(std::span<const maskfeldsaetze::CFeldDef> satz);
    void AddGemeinsameFelder(int anzahl);
    void AddNamenFelder();
    // The default sets of absences, events and reductions.
    void AddPeriodenFelder();
    // The substitution set: every field in column order with its heading;
    // element fields carry the kind of the element they name.
    void AddVtrFelder();
    void SetGezeigtNachArt(int gezeigt);
    void ShowFeld(int feldId, bool an);

    std::vector<std::unique_ptr<CFeld>> m_apFelder;
    // The sort keys of the columns while the print pre-dialog's order is set.
    std::vector<std::int16_t> m_aDruckSortierung;
    bool m_bDruckSortierung = false;
    std::array<std::int16_t, kRollen> m_aSlots{};
    std::array<std::uint8_t, kOptionBytes> m_aOptionen{};
    std::unique_ptr<CMaske> m_pMaske;
    // Printing: the list, the print fields, their cells, the heading cells.
    CListe* m_pDruckListe = nullptr;
    std::vector<CFeld*> m_apDruckFelder;
    std::vector<int> m_aSpaltenZellen;
    std::vector<int> m_aKopfZellen;
};
