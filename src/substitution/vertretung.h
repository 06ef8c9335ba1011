#pragma once
// CVertretung: one substitution record of a day and period: a lesson with
// its planned teacher, subject, classes and room and what replaces them, or
// a cancellation, a release, a special duty, a break supervision or a
// stand-by duty. The substitution manager owns the records.

#include <cstdint>
#include <string>
#include <vector>

#include "base/datum.h"
#include "model/element0.h"

class CElement;

class CVertretung : public CElement0 {
public:
    // First flag byte.
    static constexpr std::uint8_t kEntfall = 0x01;        // cancelled
    static constexpr std::uint8_t kBetreuung = 0x02;      // supervision
    static constexpr std::uint8_t kSondereinsatz = 0x04;  // special duty
    static constexpr std::uint8_t kRaumVtr = 0x08;        // room substitution
    static constexpr std::uint8_t kBereitschaft = 0x10;   // stand-by duty
    static constexpr std::uint8_t kFreisetzung = 0x20;    // release
    static constexpr std::uint8_t kPlus = 0x40;           // extra ("+" for the substitute)
    static constexpr std::uint8_t kVertretung = 0x80;     // counted as substitution
    // Second flag byte.
    static constexpr std::uint8_t kGeaendert = 0x01;
    static constexpr std::uint8_t kEntfernt = 0x02;       // belongs to no lesson any more
    static constexpr std::uint8_t kTeilKopie = 0x04;      // split copy
    static constexpr std::uint8_t kWeiss = 0x08;          // white background once
    static constexpr std::uint8_t kNeu = 0x10;
    static constexpr std::uint8_t kNichtDrucken = 0x20;
    static constexpr std::uint8_t kNachricht = 0x40;

    // Database change kind of substitutions.
    static constexpr int kDbAktion = 17;
    // SetEntfall modes: cancelled by the user, converted on a lesson-free day.
    static constexpr int kEntfallTagFrei = 0;
    static constexpr int kEntfallBenutzer = 16;

    [[nodiscard]] bool Hat(std::uint8_t bit) const { return (m_nFlags & bit) != 0; }
    [[nodiscard]] bool Hat2(std::uint8_t bit) const { return (m_nFlags2 & bit) != 0; }
    void Setze(std::uint8_t bit, bool an);
    void Setze2(std::uint8_t bit, bool an);
    [[nodiscard]] bool IstEntfall() const { return Hat(kEntfall); }
    [[nodiscard]] bool IstFreisetzung() const { return Hat(kFreisetzung); }
    // The removal mark: listed only while the selection pane asks for such
    // records.
    [[nodiscard]] bool IsGeloescht() const { return Hat2(kEntfernt); }
    // A room substitution: its flag, or a substitution room other than the
    // planned room.
    [[nodiscard]] bool IstRaumVertretung() const;

    // True on a day outside the time grid's days, a period outside its
    // periods per day, and a day or period the calendar keeps free.
    [[nodiscard]] bool IstTagFrei() const;
    // Whether the record may be cancelled: not a release and not a break
    // supervision.
    [[nodiscard]] bool KannEntfallen() const;
    // Turns the record into a cancellation: no substitute, no room
    // substitution; changed.
    void SetEntfall(int modus);
    // Whether the record counts for the substitution accounts (`entfall`:
    // asked for a cancellation or a release).
    [[nodiscard]] bool IstGezaehlt(bool entfall) const;
    // The kind code 1-15 (0 for a plain substitution without kind).
    [[nodiscard]] int GetArt() const;
    // The kind as text; "?" when there is none.
    [[nodiscard]] std::string GetArtText() const;

    // The sort value for a field: the day number for the date (999999 when
    // no day is set), the period, the number; -1 for other fields.
    [[nodiscard]] int GetSortWert(int feldId) const;

    // The setters return whether the value changed; a change marks the
    // record changed.
    bool SetVertreter(CElement* lehrer);
    bool SetFach(CElement* fach);
    bool SetRaum(CElement* raum, int modus);
    bool SetKlassen(std::vector<CElement*> klassen);
    // Every value of the other record (the short name too).
    void CopyFrom(const CVertretung& andere);
    // Adds the absence's number once.
    void AddAbsenz(int nummer);

    std::int32_t m_nNummer = 0;
    CDatum m_Tag;
    int m_nStunde = 0;
    std::int32_t m_nUntNr = 0;
    // Planned (substituted) lesson.
    CElement* m_pLehrer = nullptr;
    CElement* m_pFach = nullptr;
    std::vector<CElement*> m_apKlassen;
    CElement* m_pRaum = nullptr;
    // What replaces it.
    CElement* m_pVertreter = nullptr;
    CElement* m_pVtrFach = nullptr;
    std::vector<CElement*> m_apVtrKlassen;
    CElement* m_pVtrRaum = nullptr;
    CElement* m_pGang = nullptr;                 // break supervision: the corridor
    CVertretung* m_pWeitere = nullptr;           // further record of the manager
    std::vector<std::uint16_t> m_aAbsenzen;      // numbers of the absences that affect it
    std::vector<CElement*> m_apVerweise;         // linked entries (a release: its lessons)
    int m_nVerweisZahl = 0;                      // stored count of the linked entries
    CElement* m_pAnzeigeLehrer = nullptr;        // the teacher the mask shows
    std::string m_strText;
    std::string m_strText2;
    int m_nKopplung = 0;
    char m_cStatistik = ' ';
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nFlags2 = 0;
};
