#pragma once
// CUntElemente: a lesson as one element sees it. The caller sets the
// element (and, when it wants, a day, a period and the element's
// substitution state), lets a lesson fill the collection, and reads the
// coupling lines in which the element takes part as entries, and their
// classes, teachers, subjects and rooms as merged lists and texts. The same
// collection answers which colours the lesson shows. Timetable cells, list
// lines and substitution views use it for every lesson they draw or list.

#include <cstdint>
#include <string>
#include <vector>

class CElement;
class CFa;
class CKla;
class CLe;
class CRaum;
class CUnt;
class CUntElemente;
class CVtrZustand;
struct CUntStd;

// One coupling line of the lesson as the collection sees it.
class CUntElementeEintrag {
public:
    // m_nZustand bits.
    static constexpr std::uint8_t kPasst = 0x01;  // the line matches the element

    // BuildKlassenText options.
    static constexpr int kKlOhneAlias = 0x01;  // no alias name for the classes
    static constexpr int kKlGruppiert = 0x02;  // the classes sorted and grouped ("5abc")
    // GetText options.
    static constexpr int kTxtOhneKlammerRaum = 0x01;  // no second room in parentheses
    static constexpr int kTxtAlias = 0x02;            // element texts with the alias flags 2 and 4
    static constexpr int kTxtAliasNur2 = 0x04;        // with kTxtAlias: flag 2 alone

    // The class text: the classes substitution planning gives to the line
    // (all the line's classes outside substitution planning), then the
    // line's other classes in parentheses.
    void BuildKlassenText(int optionen);
    // The display text: teacher, subject and rooms, each followed by
    // substitution planning's change, joined by ", ".
    [[nodiscard]] std::string GetText(int optionen) const;

    std::string m_strText;          // the coupling line's text
    std::vector<CKla*> m_apKla;     // the classes the line names, in its order
    std::string m_strKlassen;       // see BuildKlassenText
    std::uint8_t m_nZustand = 0;
    std::int16_t m_nSchueler1 = 0;  // the line's student counts
    std::int16_t m_nSchueler2 = 0;
    std::int32_t m_nZeile = -1;     // the line's index in the lesson (from 0)
    CUntElemente* m_pElemente = nullptr;  // the owning collection
    CFa* m_pFa = nullptr;
    CLe* m_pLe = nullptr;
    CRaum* m_pPlatzRaum = nullptr;   // the placement's room at the line's room row
    CRaum* m_pGeplRaum = nullptr;    // the planned room of the line's room row
    CRaum* m_pZeilenRaum = nullptr;  // the same
};

class CUntElemente {
public:
    // m_nZustand bits.
    static constexpr std::uint8_t kBeteiligt = 0x01;   // the element takes part
    static constexpr std::uint8_t kVertretung = 0x02;  // substitution planning changes the lesson for it
    // m_nOptionen bits.
    static constexpr std::uint8_t kMitVertretung = 0x01;  // MarkVertretung runs

    CUntElemente() = default;
    // The entries point back to their collection.
    CUntElemente(const CUntElemente&) = delete;
    CUntElemente& operator=(const CUntElemente&) = delete;

    // Empties the results (keeping the inputs and the further classes) and,
    // for a lesson, marks the element as taking part and lets the lesson
    // fill the collection (CUnt::FillElemente); then MarkVertretung.
    void Fill(CUnt* unt, int optionen);
    // Lets substitution planning's changes of the day and period clear or
    // set the state bits.
    void MarkVertretung();
    // The lesson's colour pair: its own, its lesson group's, or the first of
    // the subjects, classes, teachers and planned rooms with colours of their
    // own. 1 when one was found.
    int GetFarben();
    // The elements substitution planning gives to the matching lines.
    int GetVertretungsElemente(const CVtrZustand& zustand, std::vector<CElement*>& liste) const;

    // Results.
    std::vector<CUntElementeEintrag> m_aEintraege;
    std::string m_strKlassen;          // the classes' text
    std::string m_strKlassenSortiert;  // the text of an alias that names exactly the classes
    std::vector<CKla*> m_apKla;
    std::vector<CLe*> m_apLe;
    std::vector<CFa*> m_apFa;
    std::vector<CRaum*> m_apPlatzRaeume;
    std::vector<CRaum*> m_apGeplRaeume;
    std::vector<CRaum*> m_apZeilenRaeume;
    // Input: further classes under which a class looks for itself.
    std::vector<CKla*> m_apWeitereKlassen;
    std::uint8_t m_nZustand = 0;
    std::uint8_t m_nFarbeGefunden = 0;
    CUnt* m_pUnt = nullptr;             // the lesson last filled in
    const CUntStd* m_pStd = nullptr;    // its placement at the slot, or null
    // Inputs.
    CElement* m_pElement = nullptr;          // the element from whose side the lesson is seen
    const CVtrZustand* m_pVtrZustand = nullptr;  // its substitution state on the day; may be null
    std::int32_t m_nTag = 0;                 // day number; 0 = none
    std::uint8_t m_nOptionen = 0;
    std::uint16_t m_nPeriode = 0;            // period of the day
    std::uint16_t m_nStunde = 0;             // the slot of the day's weekday and the period
    std::uint32_t m_nVordergrund = 0;        // results of GetFarben
    std::uint32_t m_nHintergrund = 0;
    std::uint8_t m_nDbTag = 0;               // database mode: the placement key of the slot
    std::uint16_t m_nDbBeginn = 0;
};
