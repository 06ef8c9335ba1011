#pragma once
// CSchulGenerator: builds a whole school in the program's model from a seed
// and the sizes asked for, through the model's own functions as an input
// would: a time grid of 5 days with 8 periods (the last 2 in the
// afternoon), a school year with holidays, subjects with their specialist
// rooms, classes with their home rooms, teachers, lessons of one or more
// coupling lines (several teachers and classes in one lesson), time
// requests of teachers, classes and lessons, and a few placements that
// collide with nothing and respect every blocked slot. The same seed and
// sizes build the same school.

#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

class CFa;
class CKla;
class CLe;
class CRaum;
class CUnt;

struct SchulGroesse {
    int klassen = 0;
    int lehrer = 0;
    int faecher = 0;
    int raeume = 0;
    int unterrichte = 0;
    int platzierteUnterrichte = 0;  // lessons whose periods the generator places
    // The lessons of the curriculum instead of `unterrichte` lessons of the
    // subject walk; every class then has its own room, and the rooms beyond
    // the classes' are specialist rooms.
    bool stundentafel = false;
    // Course planning: `kurse` course lessons (with a student list) for the
    // classes of the last grade and `studenten` students in those classes,
    // each with choices assigned to some of the courses.
    int kurse = 0;
    int studenten = 0;
    // With the curriculum: the students of an upper school of grades 11 and
    // 12 (none: no upper school). Each grade is a class with the course
    // bands of the curriculum, two sports courses outside them, a course
    // room for each course of a band and a second sports hall; each student
    // chooses one course of every band and a sports course.
    std::array<int, 2> oberstufe{};
};

// A holiday of the school year from `von` to `bis` (YYYYMMDD); a public
// holiday carries the flag F.
void FerienAnlegen(std::string_view name, std::string_view lang, std::string_view von, std::string_view bis,
                   bool feiertag = false);

class CSchulGenerator {
public:
    static constexpr int kTage = 5;
    static constexpr int kPerioden = 8;
    static constexpr int kNachmittag = 2;
    // The upper school draws its numbers from the seed plus this.
    static constexpr std::uint32_t kOberstufenSaat = 3;

    CSchulGenerator(std::uint32_t seed, const SchulGroesse& groesse);

    // Builds the school into the model, whose element and lesson lists must
    // be empty; the country becomes "DE".
    void Erzeuge();

private:
    void BaueZeitraster();
    void BaueSchuljahr();
    void BaueRaeume();
    void BaueFaecher();
    void BaueKlassen();
    void BaueLehrer();
    void BaueUnterricht(int i);
    void Platziere(CUnt& unt);

    // A lesson of one line: subject, class and teacher.
    CUnt& NeuerUnterricht(CFa* fa, CKla* kla, CLe* le, int stunden);
    // A second line for the partner class and the second teacher: the
    // subject beside it in the partner's class room, or with no subject
    // the same subject in the same room.
    void Koppeln(CUnt& unt, CKla* partner, CLe* zweiter, CFa* zweitesFach);
    // The lesson's own time requests, then its periods and values.
    void Abschliessen(CUnt& unt);
    void AddLehrerStunden(const CLe* le, int stunden);

    // The courses and the students with their choices (wahl_schulgenerator.cpp).
    void BaueKurse();

    // The curriculum (schulgenerator_stundentafel.cpp).
    void BaueStundentafel();

    // The upper school (schulgenerator_oberstufe.cpp): its classes, its
    // course and sports rooms, and, once the course lessons exist, the bands
    // and the students with their choices.
    void BaueOberstufenKlassen();
    void BaueOberstufenRaeume();
    // The course lesson takes its course room and a student list.
    void KursAnlegen(CUnt& unt, int jahrgang, int band, int kurs);
    void BaueOberstufe();
    // Every course of the band is free at the slot.
    [[nodiscard]] bool IstBandFrei(const std::vector<CUnt*>& kurse, int slot) const;
    // The band's periods, each on another day, fixed.
    void PlatziereBand(const std::vector<CUnt*>& kurse, int stunden);
    [[nodiscard]] bool HatOberstufe() const { return m_Groesse.oberstufe[0] > 0 || m_Groesse.oberstufe[1] > 0; }
    // One block of `laenge` periods in a row on a morning of a day not yet
    // taken; false when the lesson cannot be placed.
    bool PlatziereBlock(CUnt& unt, int laenge, std::vector<bool>& tagBelegt);

    // A number from 0 to n - 1.
    int Zufall(int n);
    // The same from the upper school's own numbers.
    int OberZufall(int n);
    // The teacher with the fewest periods among three drawn, not `ausser`.
    CLe* WaehleLehrer(const CLe* ausser);
    // The teacher of the subject with the fewest periods, none of `ausser`,
    // among the upper school's teachers or the others; null when no other
    // teaches it.
    CLe* WaehleFachLehrer(const CFa* fa, const std::vector<const CLe*>& ausser, bool oberstufe) const;
    // Teacher i teaches in the upper school only (the others below it).
    [[nodiscard]] bool IstOberstufenLehrer(std::size_t lehrer) const;
    // Gives the line of `stunden` periods to the teacher of the subject
    // with the fewest periods (none of `ausser`) when that has fewer after
    // it than `le` before; true when it moved.
    bool Ausgleichen(CLe*& le, const CFa* fa, const std::vector<const CLe*>& ausser, int stunden);
    // Every element of the lesson is free at the slot and none blocks it.
    [[nodiscard]] bool IstFrei(const CUnt& unt, int slot) const;
    void Belege(const CUnt& unt, int slot);

    SchulGroesse m_Groesse;
    std::mt19937 m_Zufall;
    std::mt19937 m_OberZufall;
    std::vector<CRaum*> m_apRaum;
    std::vector<CFa*> m_apFa;
    std::vector<int> m_aFachStunden;  // weekly periods per subject
    std::vector<CKla*> m_apKla;  // the lower school's classes, then those of the upper school
    std::vector<CLe*> m_apLe;
    std::vector<int> m_aLehrerStunden;  // weekly periods given to each teacher so far
    std::vector<std::vector<const CFa*>> m_aLehrerFaecher;  // the subjects of each teacher (curriculum)
    int m_nParallel = 1;                // classes per grade
    // The upper school: its two classes, course rooms (four per grade) and
    // sports hall, and the course lessons of each grade by band and course,
    // the sports courses last.
    std::vector<CKla*> m_apOberKla;
    std::vector<CRaum*> m_apKursRaum;
    CRaum* m_pSporthalle = nullptr;
    std::array<std::vector<std::vector<CUnt*>>, 2> m_aKurse;
    int m_nPlatz = 0;                   // the next class and subject of the lesson walk
    // Occupied slots by element, for the placements.
    std::vector<std::vector<bool>> m_aBelegtKla;
    std::vector<std::vector<bool>> m_aBelegtLe;
    std::vector<std::vector<bool>> m_aBelegtRaum;
};
