#pragma once
// CVertretung: one substitution record of a day and period: a lesson with
// its planned teacher, subject, classes and room and what replaces them, or
// a cancellation, a release, a special duty, a break supervision or a
// stand-by duty. The substitution manager owns the records.

#include <cstdint>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "base/datum.h"
#include "model/element0.h"

class CAbsenz;
class CAsciZeilen;
class CElement;

class CVertretung : public CElement0 {
public:
    // A flag: the byte that holds it and its bit. The record keeps five
    // flag bytes: the first three are the stored flag bytes that the
    // calendar, the import and the statistics read; the fourth holds the
    // kind of the record, the fifth the marks of the substitution planning.
    struct Bit {
        std::uint8_t m_nByte;
        std::uint8_t m_nMaske;
    };
    // First flag byte.
    static constexpr Bit kFest{0, 0x01};               // fixed by the planner
    static constexpr Bit kVertreterKonflikt{0, 0x02};  // the substitute has a conflict
    static constexpr Bit kRaumBehalten{0, 0x04};       // the room is kept
    static constexpr Bit kFreistehend{0, 0x08};        // belongs to no lesson
    static constexpr Bit kZeitraumGebunden{0, 0x10};   // made for an absence range
    static constexpr Bit kKlassenEntfall{0, 0x20};     // the classes' lesson is cancelled
    // Occupations of the substitute that do not block him: taken on
    // alongside (the statistics count them apart), and a record that needs
    // no substitute (never open, never taken over).
    static constexpr Bit kNebenbei{0, 0x40};
    static constexpr Bit kOhneBedarf{0, 0x80};
    // Second flag byte.
    static constexpr Bit kErsterDerGruppe{1, 0x01};    // first record of its group
    static constexpr Bit kErhalten{1, 0x02};           // received by the element
    static constexpr Bit kEntfernt{1, 0x04};           // deleted: belongs to no lesson any more
    static constexpr Bit kUnbestaetigt{1, 0x08};
    static constexpr Bit kLehrerAbsenz{1, 0x80};       // caused by a teacher's absence
    // Third flag byte.
    static constexpr Bit kRaumDoppelt{2, 0x10};        // the room may be used twice
    static constexpr Bit kRaumBuchung{2, 0x20};        // a room booking
    // Kind byte.
    static constexpr Bit kBetreuung{3, 0x01};          // supervision
    static constexpr Bit kSondereinsatz{3, 0x02};      // special duty
    static constexpr Bit kRaumVtr{3, 0x04};            // room substitution
    static constexpr Bit kBereitschaft{3, 0x08};       // stand-by duty
    static constexpr Bit kFreisetzung{3, 0x10};        // release
    static constexpr Bit kPlus{3, 0x20};               // extra ("+" for the substitute)
    static constexpr Bit kVertretung{3, 0x40};         // counted as substitution
    static constexpr Bit kEntfall{3, 0x80};            // cancelled
    // Marks byte.
    static constexpr Bit kGeaendert{4, 0x01};
    static constexpr Bit kTeilKopie{4, 0x02};          // split copy
    static constexpr Bit kWeiss{4, 0x04};              // white background once
    static constexpr Bit kNeu{4, 0x08};
    static constexpr Bit kNichtDrucken{4, 0x10};
    static constexpr Bit kNachricht{4, 0x20};
    static constexpr Bit kImportiert{4, 0x40};         // read by the import with diagnosis
    // The marks that live only while the program runs; not stored.
    static constexpr std::uint8_t kMarkenFluechtig = 0x01 | 0x04;

    // m_nVerlegung: how the record takes part in a move or swap of
    // lessons; the value is its kind code.
    static constexpr std::uint8_t kVerlegt = 1;       // the lesson's new day and period
    static constexpr std::uint8_t kVerlegtVon = 2;    // the day and period it left
    static constexpr std::uint8_t kTausch = 3;        // swapped with another lesson
    static constexpr std::uint8_t kLehrerTausch = 12;  // teachers swapped
    // Kind codes without a flag of their own.
    static constexpr int kArtUnterrichtsfrei = 11;
    static constexpr int kArtKlausur = 13;
    static constexpr int kArtBereitschaft = 15;

    // Database change kind of substitutions.
    static constexpr int kDbAktion = 17;
    // SetEntfall modes: cancelled by the user, converted on a lesson-free day.
    static constexpr int kEntfallTagFrei = 0;
    static constexpr int kEntfallBenutzer = 16;

    [[nodiscard]] bool Hat(Bit bit) const { return (Byte(bit.m_nByte) & bit.m_nMaske) != 0; }
    void Setze(Bit bit, bool an);
    // Sets the bits given, clears none.
    template <typename... B>
    void SetzeAlle(B... bits)
    {
        (Setze(bits, true), ...);
    }
    // The flag byte 0-4.
    [[nodiscard]] std::uint8_t Byte(int index) const;
    std::uint8_t& Byte(int index);
    [[nodiscard]] bool IstEntfall() const { return Hat(kEntfall); }
    [[nodiscard]] bool IstFreisetzung() const { return Hat(kFreisetzung); }
    // The removal mark: listed only while the selection pane asks for such
    // records.
    [[nodiscard]] bool IsGeloescht() const { return Hat(kEntfernt); }
    // A room substitution: its flag, or a substitution room other than the
    // planned room.
    [[nodiscard]] bool IstRaumVertretung() const;
    // The department filter: true unless a current department is set and
    // none of the record's classes, teachers and rooms (planned or
    // substituting) belongs to it.
    [[nodiscard]] bool IstInAktAbt() const;

    // True on a day outside the time grid's days, a period outside its
    // periods per day, and a day or period the calendar keeps free.
    [[nodiscard]] bool IstTagFrei() const;
    // The absence that caused the substitution: an absence of the lesson's
    // teacher that covers its day and period, else one of a class of the
    // lesson; null when there is none.
    [[nodiscard]] CAbsenz* GetAbsenz(int option = 0) const;
    // How many classes of the lesson (m_apKlassen) are absent at the
    // substitution's day and period.
    [[nodiscard]] int AbwesendeKlassen() const;
    // Still waits for a substitute teacher: takes place (not cancelled,
    // released or a class cancellation), needs one, is not fixed and has
    // none yet.
    [[nodiscard]] bool IstLehrerOffen() const;
    // Whether the record may be cancelled: not a release and not a break
    // supervision.
    [[nodiscard]] bool KannEntfallen() const;
    // Turns the record into a cancellation: no substitute, no room
    // substitution; changed.
    void SetEntfall(int modus);
    // Whether the record counts for the substitution accounts (`entfall`:
    // asked for a cancellation or a release).
    [[nodiscard]] bool IstGezaehlt(bool entfall) const;
    // The kind code 1-15 (0 for a plain substitution without kind): the
    // cancellation, release, break supervision, special duty, supervision,
    // stand-by duty, exam and move kinds come first, then a split copy, a
    // record on a lesson-free day, a room substitution, a new record.
    [[nodiscard]] int GetArt() const;
    // The kind as text; "?" when there is none.
    [[nodiscard]] std::string GetArtText() const;

    // The day and period of the record's move as text (the short date, " / "
    // and the period's label): with `nach` where a lesson moved away from the
    // record's slot went, else where a lesson moved to the record's slot
    // came from. Empty without such a move.
    [[nodiscard]] std::string VerlegungsText(bool nach) const;

    // The sort value for a field: the day number for the date (999999 when
    // no day is set), the period, the number; -1 for other fields.
    [[nodiscard]] int GetSortWert(int feldId) const;

    // The setters return whether the value changed; a change marks the
    // record changed.
    bool SetVertreter(CElement* lehrer);
    // The substitute is free at the record's day and period: not absent and
    // kept busy by nothing but the record itself and its own lesson (uses
    // taken on alongside or without need do not count). True for none.
    [[nodiscard]] bool CheckVertreter(CElement* vertreter) const;
    // An exam substitution's substitute conflict that no longer applies is
    // cleared: the substitute's one lesson there is the one the absence
    // range of the slot was made for, or a single-line stand-by lesson that
    // leaves him with fewer than two uses.
    void CheckVertreterKonflikt();
    bool SetFach(CElement* fach);
    bool SetRaum(CElement* raum, int modus);
    bool SetKlassen(std::vector<CElement*> klassen);
    // Every value of the other record (the short name too).
    void CopyFrom(const CVertretung& andere);
    // The record constructor of an "0V" line: the new record becomes the
    // manager's current substitution, which takes the "Va" and "Vk" lines
    // that follow.
    static std::unique_ptr<CVertretung> FromRecord(std::string_view line);
    void ReadUnterSatz(std::string_view line);
    // After the file was read: the numbers of absences no longer held are
    // dropped.
    void AfterRead();
    // A record worth keeping: not deleted, with a day and period and
    // something it stands for.
    [[nodiscard]] bool IsValid() const;
    // More than one absence affects it.
    [[nodiscard]] bool IsDoubleAbsenz() const;
    // "0V" with "Va" and "Vk"; nothing for a deleted or unnumbered record.
    void WriteRecord(CAsciZeilen& zeilen) const;
    // Adds the absence's number once.
    void AddAbsenz(int nummer);
    // After a load: joins the day entry of each of its absences on its day
    // (once, when its period lies in the entry's periods).
    void LinkAbsenzTage();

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
    std::uint8_t m_nFlags3 = 0;
    std::uint8_t m_nArt = 0;
    std::uint8_t m_nMarken = 0;
    std::uint8_t m_nVerlegung = 0;  // kVerlegt, kVerlegtVon, kTausch, kLehrerTausch or 0
    std::int32_t m_nKlausurNr = 0;  // the exam it belongs to; 0: none
};
