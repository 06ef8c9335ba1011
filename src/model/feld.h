#pragma once
// CFeld: one field of a mask and the value holder of one input control.
// It names an attribute of a record by its catalogue id, says how its value
// is typed (the value kind), how its column looks (heading, width, colours,
// grid column, sort number) and holds the value of the current row twice:
// as filled from the record (the prior text) and as edited. The change
// list keeps a field's two texts, and an undo stores a field with the two
// texts exchanged.
//
// The field catalogue ties every field id to the key under which the data
// file and the database store the field.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class CAsciZeilen;
class CElement;
class CMask0;
class CMaske;
class CUnt;

class CFeld {
public:
    // Display flags.
    static constexpr std::uint8_t kAktiv = 0x01;         // offered in the mask
    static constexpr std::uint8_t kGezeigt = 0x02;       // shown as a column
    static constexpr std::uint8_t kNeuSchreiben = 0x04;  // a check normalised the text: write the cell again
    static constexpr std::uint8_t kLangname = 0x08;      // element references show the long name
    static constexpr std::uint8_t kElementFarben = 0x10; // the cell takes the element's colours
    static constexpr std::uint8_t kAnzeige20 = 0x20;     // kept and copied only
    static constexpr std::uint8_t kSortSpalte = 0x40;    // copied into the row's sort record
    static constexpr std::uint8_t kSumme = 0x80;         // the column is totalled
    // Change flags.
    static constexpr std::uint8_t kDrucken = 0x01;
    static constexpr std::uint8_t kFett = 0x02;
    static constexpr std::uint8_t kNameRelevant = 0x04;
    static constexpr std::uint8_t kPlanRelevant = 0x08;
    static constexpr std::uint8_t kFaktorGruppe = 0x10;
    static constexpr std::uint8_t kDatumGruppe = 0x20;
    static constexpr std::uint8_t kUmbruch = 0x40;
    // Value kinds.
    static constexpr int kText = 0;
    static constexpr int kCheck = 1;
    static constexpr int kZahl = 2;
    static constexpr int kDezimal = 3;
    static constexpr int kElement = 4;
    static constexpr int kLangText = 5;
    static constexpr int kDatum = 6;
    static constexpr int kStunden = 7;
    static constexpr int kPersonDatum = 8;
    // Colours.
    static constexpr std::uint32_t kSchwarz = 0x000000;
    static constexpr std::uint32_t kWeiss = 0xFFFFFF;
    static constexpr std::uint32_t kNurLesenFarbe = 14474460;  // light grey of read-only cells
    // The pseudo field of an element's deleted mark.
    static constexpr std::int32_t kGeloeschtFeld = -1;

    CFeld() { Reset(0); }
    // A field whose heading is the text number, or line `zeile` of it.
    CFeld(int textNummer, int zeile) { Reset(zeile == 0 ? textNummer : -(textNummer * 100 + zeile)); }
    // A value record: the field id with the prior and the edited text.
    CFeld(std::int32_t id, std::string alt, std::string neu)
    {
        Reset(0);
        m_nId = id;
        m_strAlt = std::move(alt);
        m_strNeu = std::move(neu);
    }

    // Every member from the flags on to its start (owner and id included),
    // the heading set, all texts emptied, display flags 0x03, change flags
    // 0x01, reference kind blank.
    void Reset(std::int32_t ueberschrift);
    // Takes everything of the source but its two texts, its total and the
    // rewrite flag; a source whose options hold 0x08 is hidden first.
    void CopyFrom(CFeld& quelle);
    // The width the value kind gives (550 for the short name, 1500 for the
    // long name).
    void SetStandardBreite();
    // The kind letter of the elements the field id names; blank for none
    // (`eigeneArt`, the mask's own kind, for the absent element of an
    // absence).
    [[nodiscard]] char GetRefArt(char eigeneArt = ' ') const;
    // True for the lesson fields kept per coupling line.
    [[nodiscard]] bool IsZeilenFeld() const;
    // A totalled column adds the edited text: numbers by value, any other
    // kind 1 for a text (a check box only when it does not begin blank).
    void AddSumme();

    [[nodiscard]] bool IsGezeigt() const { return (m_nAnzeige & kGezeigt) != 0; }
    [[nodiscard]] bool IsAktiv() const { return (m_nAnzeige & kAktiv) != 0; }
    void SetAnzeige(std::uint8_t bits, bool an);
    void SetAenderung(std::uint8_t bits, bool an);

    // ---- Checking and storing an edit --------------------------------------
    // These belong to the masks and are defined with them (the views
    // library); the model itself never calls them.
    // 1 when the edited text differs from the stored one and the edit guard
    // (flags, 0 means 3) allows it; a refusal restores the stored text.
    int CheckChange(int flags);
    // 1 when the edited text may be stored (possibly normalised).
    int CheckEingabe();
    // 1 when the text names an element of the kind (found or created) or is
    // empty; the text takes the element's spelling.
    int CheckElementName(char art);
    // A comma list of classes (of departments): every name found or
    // created, a class description standing for all its classes; the text
    // becomes the list with each name followed by ",". 1 when at least one
    // name is left, else the stored text comes back and 0.
    int CheckKlassenListe() { return CheckNamensListe('K', true); }
    int CheckAbteilungsListe() { return CheckNamensListe('M', false); }
    int CheckNamensListe(char art, bool beschreibungen);
    // Checks the permissions and stores the edited text into the element
    // (and its copies in the following periods); 1 when stored.
    int StoreEdit(CElement* element);
    // A check-box field of a form or page clicked: the text turns from "x"
    // to blank or back and is stored through StoreEdit (edit guard, rights,
    // database queue, change marks); the mask's row of the element is
    // written again. 0 when refused: the field then holds the stored text.
    int ToggleCheck(CElement* element);
    // Writes the value into the element; 1 when written.
    int StoreInElement(CElement& element, CMaske* maske);
    // The kinds' own writers: 1 when the field is one of the kind's and was
    // written (the caller queues the element for the database).
    int StoreInArtTabelle(CElement& element);
    int StoreInFach(CElement& element);
    int StoreInGruppe(CElement& element);
    int StoreInKlasse(CElement& element);
    int StoreInLehrer(CElement& element);
    int StoreInRaum(CElement& element);
    int StoreInStudent(CElement& element);
    // Lesson fields: the field's rule stores the edited text into the
    // lesson (option 1: through a buffer of its own even in a lesson mask);
    // 0 for a field without rule or a failed lookup.
    int StoreInUnt(CUnt& unt, int optionen);
    // The same into the lesson's copies in the following periods that are
    // not fixed; true when one was stored.
    bool StoreInFolgeperioden(CUnt& unt);
    // The letter list (12816): the old letter (first character of the old
    // text, blank for none or "*") is replaced in place by the new one, or
    // the new one appended; old "*" with an empty new text empties the list.
    void ReplaceKennzeichen(std::string_view alt, std::string_view neu);

    // ---- The field catalogue ----------------------------------------------
    // The key of the field's id; "+++++" for an id not in the catalogue.
    [[nodiscard]] std::string GetSchluessel() const { return std::string(SchluesselVon(m_nId)); }
    [[nodiscard]] static std::string_view SchluesselVon(std::int32_t id);

    // ---- The "Fd" record ----------------------------------------------------
    // Appends the option letters: 'D' print flag clear, 'f' bold, 'F' sort
    // column, 'L' long names, 'S' totalled, 'Z' wrapped.
    void GetOptionBuchstaben(std::string& text) const;
    void SetOptionBuchstaben(std::string_view text);
    // Shown, except for the keys that are never shown.
    void SetGezeigt(std::string_view schluessel);
    void WriteRecord(CAsciZeilen& zeilen) const;
    void ReadRecord(std::string_view line);

    std::int32_t m_nId = 0;
    std::string m_strAlt;  // prior text: the value as filled from the record
    std::string m_strNeu;  // edited text
    std::string m_strExtra1;  // free text of callers that use the field as a value holder
    std::string m_strExtra2;  // print heading, line 1
    std::string m_strExtra3;  // print heading, line 2
    std::uint8_t m_nAnzeige = kAktiv | kGezeigt;
    std::uint8_t m_nAenderung = kDrucken;
    CMask0* m_pOwner = nullptr;  // not owned
    std::int32_t m_nUeberschrift = 0;  // text number, or -(number * 100 + line)
    std::int32_t m_nSumme = 0;
    std::uint32_t m_nTextFarbe = kSchwarz;
    std::uint32_t m_nHintergrund = kWeiss;
    std::int16_t m_nSpalte = 0;  // grid column + 1; 0 = no column
    std::int16_t m_nArt = kText;
    std::int16_t m_nBreite = 0;
    std::int16_t m_nDruckBreite = 0;
    std::int16_t m_nSortNr = 0;
    // Grouping level of printing: 1 or 2; 0 none. Gap: no rule gives it a
    // column of the "Fd" record, so it is kept in memory only.
    std::int16_t m_nGruppe = 0;
    std::uint8_t m_nOptionen = 0;  // mode class given when the field was added
    char m_cRefArt = ' ';
    bool m_bNurLesen = false;  // the cell is grey and an edit is refused
};

// The field id of a catalogue key; 0 when the key is unknown.
std::int32_t FindFeldSchluessel(std::string_view schluessel);
