#pragma once
// CElement: the base of every piece of a school's master data (classes,
// teachers, rooms, subjects, corridors, lesson groups, departments,
// curricula, students, descriptions, holidays, absence reasons, reductions
// and reduction reasons). It holds the fields all kinds share, the flag
// bits, the links to a room and a description, the value factor and the
// colours, and the virtual operations the kind classes override. Its
// records in the data file: model/elementdatei.h.
//
// Kind letters and classes (the factory is CElListe::NewElement):
//   '=' CBeschreibung  'C' CAnrechnung  'E' CAnrechnungsGrund  'F' CFa
//   'G' CGru  'H' CGang  'I' CFerien  'K' CKla  'L' CLe  'M' CAbt
//   'R' CRaum  'S' CStTafel  'T' CStudent  'W' CAbsenzGrund
//   'U' names lessons where a kind letter may also stand for them (CUnt is
//   no element).
// An element is owned by the list of its kind; deleting only marks it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"
#include "model/element0.h"
#include "model/zeitspannen.h"

class CAbt;
class CBeschreibung;
class CElListe;
class CRaum;

class CElement : public CElement0 {
public:
    // Flag byte 1.
    static constexpr std::uint8_t kEigeneFarben = 0x01;
    static constexpr std::uint8_t kFixiert = 0x02;       // X: fixed in the timetable
    static constexpr std::uint8_t kIgnoriert = 0x04;     // I: ignored in the timetable
    static constexpr std::uint8_t kNichtDrucken = 0x08;  // N: not printed
    static constexpr std::uint8_t kMarkiert = 0x10;      // m: marked for printing
    static constexpr std::uint8_t kGeaendert = 0x20;     // changed, document modified
    static constexpr std::uint8_t kGeaendertIntern = 0x40;
    static constexpr std::uint8_t kTemporaer = 0x80;
    static constexpr std::uint8_t kMarkenBits = kGeaendert | kGeaendertIntern | kTemporaer;
    // Flag byte 2.
    static constexpr std::uint8_t kGeloescht = 0x01;
    static constexpr std::uint8_t kInaktiv = 0x02;  // not counted by CElListe::CountAktive
    // 0x04: a placeholder element (kPlatzhalterFlag, model/standardelemente.h).

    static constexpr std::int32_t kFaktorEins = 100000;
    static constexpr std::size_t kFaktorTextLaenge = 9;

    // All texts empty, no time requests, then the common fields' Reset.
    CElement();
    ~CElement() override;

    // ---- Virtual operations ---------------------------------------------

    // Equal short names and equal data; two deleted elements are equal. The
    // temporary flag bits, room and description names and the numbers are
    // not compared.
    [[nodiscard]] virtual bool IsEqual(const CElement& other) const;
    // Copies the source's data, its numbers included (a copy is the same
    // database row). Flag 1: no ClearData first.
    virtual void CopyFrom(const CElement& source, int flags);
    // Classes and lesson groups make their dates follow the school year.
    virtual void AdjustDates() {}
    // Subjects and rooms complete their limits.
    virtual void Normalize() {}
    // Clears the time requests, the description link and the time spans.
    virtual void ClearData();
    // Department membership; false unless a kind says otherwise.
    [[nodiscard]] virtual bool IsInAbt(const CAbt* abt) const;
    // The element's copy for a period; the element itself unless it keeps
    // per-period copies.
    virtual CElement* GetPeriodEl(int periode, int flags);
    [[nodiscard]] virtual int GetPeriodNr() const { return 0; }
    // May the element be edited under the current department: 1.
    virtual int CheckAktAbt(int flags) const;
    // Resolves the room and description names read from the file.
    virtual void ResolveRefs();
    // The common fields' defaults; each kind class resets only its own
    // fields and sets its kind letter.
    virtual void Reset();
    // Appends X, I, N, m for flag bits 1 to 4.
    virtual void WriteFlagLetters(std::string& text) const;
    // Sets flag bits 1 to 4 exactly when their letters are in the text;
    // rooms never get bit 2.
    virtual void ReadFlagLetters(std::string_view text);
    // Moves the time requests to the slots of a changed time grid; filled
    // with the time-grid change.
    virtual void RemapZeitraster();
    // Clears the temporary bits 5 to 7 of flag byte 1.
    virtual void ClearMarks();
    // True when the element has time requests.
    [[nodiscard]] virtual bool HasZeitwuensche() const;
    // After the home room (m_pRaum) of a subject, class, teacher or room
    // changed from `alt`: every lesson not deleted that holds the element
    // takes the new home room in place of the old one (ReplaceStammraum
    // with the options).
    void UpdateStammraum(const CRaum* alt, int optionen);

    // The per-weekday rules of a class, teacher or student; null for the
    // other kinds.
    [[nodiscard]] virtual const CTagesWerte* GetTagesWerte() const { return nullptr; }
    [[nodiscard]] virtual CTagesWerte* GetTagesWerteZumAendern() { return nullptr; }

    // ---- Other operations -----------------------------------------------

    [[nodiscard]] bool IsGeloescht() const { return (m_nFlags2 & kGeloescht) != 0; }
    [[nodiscard]] bool IsIgnoriert() const { return (m_nFlags1 & kIgnoriert) != 0; }
    // Sets or clears the deleted mark (bit 0 of flag byte 2) and nothing
    // else.
    void SetGeloescht(bool geloescht);

    // The element number; an element of a period group without a number of
    // its own takes (and keeps) the group's.
    int GetNummer();
    // Sets bit 6 of flag byte 1; unless flag 1, also bit 5 (and the document
    // is marked modified by the document layer).
    void MarkChanged(int flags);

    // The time request at slot `position` (1 .. P); for kinds 'K', 'L' and
    // 'T' combined with the per-weekday rules. 0 for position 0 and beyond
    // the slots.
    [[nodiscard]] std::uint8_t GetZeitwunsch(int position) const;
    // The time request at period `periode` of the weekday of day `tag`.
    [[nodiscard]] std::uint8_t GetZeitwunschAmTag(int tag, int periode) const;
    // The time request at a slot, for classes and teachers with their
    // per-weekday rules merged in (mode 0).
    [[nodiscard]] std::uint8_t GetZeitwunschBasis(int position) const;
    // Exactly one entry per slot of the week plus entry 0, and every slot 1.
    [[nodiscard]] bool IsAllesGesperrt() const;
    // Takes the time requests (and between classes and teachers the
    // per-weekday rules) of the source; null clears them.
    void AlleZeitwuensche(const CElement* quelle);

    // ---- Fields, in their stored order ----------------------------------

    std::string m_strLangname;
    // Kinds F, K, L, R: the short name of the linked room as read from the
    // data file (subject room, home room, alternative room).
    std::string m_strRaumName;
    std::string m_strText;
    CZeitwunschArray m_Zeitwunsch;
    std::string m_strBeschreibungName;  // as read; resolved into m_pBeschreibung
    std::string m_strFremdschluessel;   // external key of the interfaces
    std::string m_strFremddaten;        // further data of external systems
    // Attribute letters: the first is the statistics code, the second the
    // second statistics code; only bytes above the blank.
    std::vector<std::uint8_t> m_aMerkmale;
    std::uint8_t m_nFlags1 = 0;
    std::uint8_t m_nFlags2 = 0;
    // The Info output's flags of the element: kInfoSeiteGeschrieben when its
    // substitution page was named during an export.
    std::uint8_t m_nInfoFlags = 0;
    static constexpr std::uint8_t kInfoSeiteGeschrieben = 0x04;
    CElement* m_pRaum = nullptr;                 // not owned
    CBeschreibung* m_pBeschreibung = nullptr;    // not owned
    std::unique_ptr<CZeitSpannen> m_pZeitSpannen;  // may be null
    std::int32_t m_nFaktor = kFaktorEins;        // value factor, 1/100000 units
    std::int32_t m_nNummer = 0;                  // database id; 0 = none
    std::int32_t m_nNummer2 = 0;                 // second database key
    std::uint32_t m_nVordergrund = 0;            // RGB
    std::uint32_t m_nHintergrund = 0;            // RGB
    char m_cArt = 0;                             // kind letter
    std::array<char, kFaktorTextLaenge> m_szFaktor{};  // blank-padded, no terminator

protected:
    // Zeroes the block of common fields from flag byte 1 to the factor text
    // (flags, links, time spans, factor, numbers, colours, kind letter).
    void ClearFlagsBisFaktorText();
    // ResolveRefs in its steps, for the kinds that add to it: the room link
    // (true when a room was looked up and found) and the description link.
    bool ResolveRaumLink();
    void ResolveBeschreibungLink();

public:
    // ---- create and delete ----
    // Delete, LoeseUnterrichte, RaumInUnterrichte and FrageIgnorieren flags.
    static constexpr int kLoeschenStill = 0x01;   // no questions, no refusal of the last element or "?" (the import)
    static constexpr int kFrageIgnorieren = 0x01;  // FrageIgnorieren: ask message 43
    static constexpr int kRaumZuordnung = 0x04;   // RaumInUnterrichte: through the lesson input's room assignment

    // Marks the element deleted after its lessons and the links to it were
    // dealt with. -1: refused with a message or cancelled by the user; 0:
    // deleted, or refused by the rights check or by substitution planning
    // (the element then stays).
    int Delete(int flags);
    // Removes the element from every lesson that contains it (with the
    // questions of deletion); 1 done, 0 refused or cancelled.
    int LoeseUnterrichte(int flags);
    // Every element of every list forgets its link to this element.
    void LoeseVerweise();
    // This element forgets its own link to the removed element.
    void LoeseVerweisAuf(const CElement& entfernt);
    // Subjects, classes, teachers and rooms: every lesson holding the
    // element takes the element's room.
    void RaumInUnterrichte(int flags);
    // The confirmation a mask asks before setting the ignored flag: true
    // without kFrageIgnorieren, else only when the user answers Yes.
    [[nodiscard]] bool FrageIgnorieren(int flags) const;
    // ---- end create and delete ----

public:
    // ---- values ----
    // CalcFaktor flag: the factor text is first brought to its stored form
    // and every lesson holding the element recomputes its factor.
    static constexpr int kFaktorAusEingabe = 0x01;
    // The value factor from the factor text.
    void CalcFaktor(int flags);
    // ---- end values ----

public:
    // ---- checks ----
    // For each of the `anzahl` slots from `stunde` whose time request
    // (GetZeitwunschBasis) is 1, the placement question (UntZeitwunschFrage)
    // with the element's display text and the first slot; 1 as soon as one
    // answers 1, else 0.
    int CheckZeitwunsch(int stunde, int meldungNr, class IPlanFenster* fenster, int anzahl) const;
    // ---- end checks ----
public:
    // ---- test school ----
    // Rewrites the element into the language of the texts from its
    // test-school entry (standardnamen.h). Flag 1: only the names of other
    // elements its record holds (TranslateTestRefs); otherwise the short
    // name, the long name and the kind's further fields.
    void TranslateTestData(int flags);
    // Rooms: both corridor names; teachers: the subject of each
    // qualification; curricula: the subject of each line.
    void TranslateTestRefs();
    // ---- end test school ----
};

// ---- Helpers that take a null element as no element ----------------------

// The short name; empty for no element.
std::string ElementName(const CElement* element);
// The long name; empty for no element.
std::string ElementLangname(const CElement* element);
// ElementText flags.
inline constexpr int kTextMitArt = 0x01;        // kind text and ": " in front
inline constexpr int kTextKurzUndLang = 0x08;   // short name, " - ", long name
inline constexpr int kTextAliasStundenplan = 0x02;  // the name of an alias that replaces it in the timetable
inline constexpr int kTextAliasBehoerde = 0x04;     // the name of an alias for evaluations for the authorities
// The display text: the short name, or with `langname` the long name (the
// short name when it is empty); flag 8 short and long name, flags 2 and 4
// the name of the element's alias of that use when it has one, flag 1 the
// kind's text in front.
std::string ElementText(const CElement* element, bool langname, int flags);
// Replaces the attribute letters by the bytes of the text above the blank.
void SetElementMerkmale(CElement* element, std::string_view text);
// The attribute letters above the blank as a text.
std::string GetMerkmaleText(const std::vector<std::uint8_t>& merkmale);
// The element's attribute letters hold one of the letters ("Xx": X or x);
// false for no element.
[[nodiscard]] bool HatElementMerkmal(const CElement* element, std::string_view buchstaben);
// The 9-character factor text, trimmed.
std::string GetFaktorText(const CElement* element);
// The factor as grids show it: a subject's F- or L-code by its first three
// characters, every other factor as a value with 3 decimals.
std::string GetFaktorAnzeige(const CElement* element);
// Short name and "(i)" when the element is ignored; empty for no element.
std::string GetNameMitI(const CElement* element);
// Both null, or the same kind letter and equal short names.
bool IsSameElement(const CElement* a, const CElement* b);
// A subject whose short name begins with "ERZ" in national upper case.
bool IsErzFach(const CElement* element);
// The element number of the element's room (the room's period group's
// number when the room has none); 0 without element or room.
int GetRaumNummer(const CElement* element);
