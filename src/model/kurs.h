#pragma once
// CKurs: a course of the course planning: a lesson with a student list and
// one of its subjects. IKursPlanungDienste is what the year-period planning
// asks of the course planning: the course lookup by lesson and subject, all
// courses and all students. The course planning lives in a higher layer and
// registers itself; until then the least true answer is given: every lesson
// with a student list (not deleted) is a course of each of its subjects.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/band_teilopt.h"

class CFa;
class CKursBand;
class CKla;
class CLe;
class CStudent;
class CUnt;

class CKurs {
public:
    // m_nFlags bits.
    static constexpr std::uint8_t kImKurs = 0x01;        // a choice is assigned to the course's lesson
    static constexpr std::uint8_t kMoeglich = 0x02;      // a choice offers the course's lesson
    static constexpr std::uint8_t kImFach = 0x04;        // ... assigned to the course itself
    static constexpr std::uint8_t kFachMoeglich = 0x08;  // ... offers the course itself
    static constexpr std::uint8_t kMarkiert = 0x10;      // marked (with kImBand: added from a band)
    static constexpr std::uint8_t kInListe = 0x20;       // in the second list (MarkKurseInListe)
    static constexpr std::uint8_t kImBand = 0x40;        // fixed in a band
    static constexpr std::uint8_t kTeilbereich = 0x80;   // in the band planning's selection, no choice's only course
    // m_nFlags2 bits.
    static constexpr std::uint8_t kReserve = 0x01;       // a reserve course of a choice

    CKurs() = default;
    CKurs(CUnt* unt, CFa* fach) : m_pUnt(unt), m_pFa(fach) {}

    // The number of parallel groups: 1 without a maximum group size, else
    // the students divided into groups of at most that size.
    [[nodiscard]] int GetAnzahlGruppen() const;
    // No class, or one of the course's classes.
    [[nodiscard]] bool HatKlasse(const CKla* klasse) const;
    // Grade 0 or less, or one of the course's classes has the grade.
    [[nodiscard]] bool HatJahrgang(int jahrgang) const;
    // The classes are not all of the first class's grade (false: no class).
    [[nodiscard]] bool HatMehrereJahrgaenge() const;
    // Short names of the subject and the teacher; empty without one.
    [[nodiscard]] std::string GetFachName() const;
    [[nodiscard]] std::string GetLehrerName() const;
    // The number formed by the subject name's trailing digits (0: none).
    [[nodiscard]] int GetFachNummer() const;
    // Both subject names, cut before their trailing digits, are equal.
    [[nodiscard]] bool IsGleichesFach(const CKurs* anderer) const;
    [[nodiscard]] bool IsFachStamm(std::string_view text) const;
    // CountWahlen flags.
    static constexpr int kWahlAlternativen = 0x01;  // count a choice's possible courses
    static constexpr int kWahlGewicht = 0x02;       // times the student's weight
    static constexpr int kWahlZugeordnet = 0x04;    // only choices assigned to the course's lesson
    // The choices of the students (not deleted) for the course: each counts
    // 1 or, by the flags, its possible courses and the student's weight
    // (kurs_wahlen.cpp).
    [[nodiscard]] int CountWahlen(int flags) const;
    // The students of the course lesson's list of the class (null: any) and
    // grade (0: any) with a choice of the period for the course: appended
    // to `alle`, their number returned; those whose choice text holds one
    // of `zeichen` (any for an empty set) are appended to `passende` and
    // counted in `anzahl`.
    int CollectStudenten(int periode, const CKla* klasse, int jahrgang, std::string_view zeichen, int& anzahl,
                         std::vector<CStudent*>& alle, std::vector<CStudent*>& passende) const;
    // The students of the lesson's list whose choice for the lesson and
    // subject names exactly this lesson and subject; 0 without a list.
    [[nodiscard]] int CountZugeordnete() const;

    // ---- band slots (band_kursslots.cpp) ----
    // The slot holding the band; -1 when absent.
    [[nodiscard]] int IndexOfBand(const CKursBand* band) const;
    // Puts the band (or an empty slot for null) into the first empty slot
    // and books the course's hours and students on the band.
    void SetBand(CKursBand* band);
    // Empties the band's slot and gives the band's hours back.
    void RemoveBand(CKursBand* band);
    // Empty slots move to the end and go (never the first); a course with
    // hours left whose first slot holds a band gets an empty slot in front.
    void NormalizeBandSlots();
    // The first band not deleted and not passed over; else the first slot.
    [[nodiscard]] CKursBand* GetErstesBand() const;
    // ---- end band slots ----

    // The class characters: empty when all are blank, the one character
    // when all are equal, else all joined by ", ".
    [[nodiscard]] std::string GetKlassenZeichen() const;

    std::vector<CKla*> m_apKla;               // the coupling line's classes; not owned
    std::string m_strName;                    // display text of the classes
    std::vector<std::uint8_t> m_aKlaZeichen;  // the lesson's character per class (blank: none)
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nFlags2 = 0;               // bit 0x01: a reserve course of a choice
    CUnt* m_pUnt = nullptr;  // the course's lesson; not owned
    CFa* m_pFa = nullptr;    // its subject; not owned
    CLe* m_pLe = nullptr;    // the line's teacher or null; not owned
    int m_nZeile = 0;        // index of the coupling line in the lesson
    // Working fields of the optimisations.
    int m_nSchueler = 0;     // number of students
    int m_nMaxGruppe = 0;    // largest group; 0 = no limit
    int m_nMarke = 0;        // working mark
    std::uint8_t m_nOffen = 0;  // weekly periods not yet planned in bands
    int m_nMinimum = 0;      // students at least (from the lesson's student list)
    int m_nMaximum = 999;    // students at most
    int m_nBedarf = 0;       // expected students
    std::vector<CKursBand*> m_apBandSlots;     // the bands it is placed in; empty slots null
    std::optional<CTeilOptKurs> m_TeilOpt;     // the band planning's record, made on demand
};

// The number formed by the text's trailing digits (0 when none).
[[nodiscard]] int EndNummer(std::string_view text);
// An empty set, or the text holds one of the set's characters.
[[nodiscard]] bool MatchZeichen(std::string_view zeichen, std::string_view text);

class IKursPlanungDienste {
public:
    virtual ~IKursPlanungDienste() = default;
    // Rebuilds the course lookup when the lesson list changed.
    virtual void Aktualisieren() = 0;
    // The course of the lesson and subject; null when none.
    [[nodiscard]] virtual CKurs* FindKurs(const CUnt* unt, const CFa* fach) = 0;
    // The courses (flag 1: all courses).
    [[nodiscard]] virtual std::vector<CKurs*> FillKurse(int flags) = 0;
    // The courses of a walk of the period (-1: the current one) that pass
    // the filter flags with the class and grade, in list order.
    [[nodiscard]] virtual std::vector<CKurs*> WalkKurse(int flags, const CKla* klasse, int jahrgang, int periode) = 0;
    // The document closes: every course goes.
    virtual void Leeren() {}
};

// Registers the course planning (null: none); returns the one before.
IKursPlanungDienste* SetKursPlanungDienste(IKursPlanungDienste* dienste);

// The registered course planning's answers, or the least true ones.
namespace kursplanung {

void Aktualisieren();
// The document closes: the courses built from its lessons go.
void Leeren();
CKurs* FindKurs(const CUnt* unt, const CFa* fach);
std::vector<CKurs*> FillKurse(int flags);
// The courses of a walk (filter flags, class, grade, period; -1 the
// current one); without a course planning every course.
std::vector<CKurs*> WalkKurse(int flags, const CKla* klasse, int jahrgang, int periode);
// The students that are not deleted, in list order.
std::vector<CStudent*> FillStudenten();

}  // namespace kursplanung
