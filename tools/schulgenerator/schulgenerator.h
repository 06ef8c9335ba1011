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

#include <cstdint>
#include <random>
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
};

class CSchulGenerator {
public:
    static constexpr int kTage = 5;
    static constexpr int kPerioden = 8;
    static constexpr int kNachmittag = 2;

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
    // One block of `laenge` periods in a row on a morning of a day not yet
    // taken; false when the lesson cannot be placed.
    bool PlatziereBlock(CUnt& unt, int laenge, std::vector<bool>& tagBelegt);

    // A number from 0 to n - 1.
    int Zufall(int n);
    // The teacher with the fewest periods among three drawn, not `ausser`.
    CLe* WaehleLehrer(const CLe* ausser);
    // The teacher of the subject with the fewest periods, not `ausser`;
    // null when no other teaches it.
    CLe* WaehleFachLehrer(const CFa* fa, const CLe* ausser) const;
    // Gives the line of `stunden` periods to the teacher of the subject
    // with the fewest periods (not `ausser`) when that has fewer after it
    // than `le` before; true when it moved.
    bool Ausgleichen(CLe*& le, const CFa* fa, const CLe* ausser, int stunden);
    // Every element of the lesson is free at the slot and none blocks it.
    [[nodiscard]] bool IstFrei(const CUnt& unt, int slot) const;
    void Belege(const CUnt& unt, int slot);

    SchulGroesse m_Groesse;
    std::mt19937 m_Zufall;
    std::vector<CRaum*> m_apRaum;
    std::vector<CFa*> m_apFa;
    std::vector<int> m_aFachStunden;  // weekly periods per subject
    std::vector<CKla*> m_apKla;
    std::vector<CLe*> m_apLe;
    std::vector<int> m_aLehrerStunden;  // weekly periods given to each teacher so far
    std::vector<std::vector<const CFa*>> m_aLehrerFaecher;  // the subjects of each teacher (curriculum)
    int m_nParallel = 1;                // classes per grade
    int m_nPlatz = 0;                   // the next class and subject of the lesson walk
    // Occupied slots by element, for the placements.
    std::vector<std::vector<bool>> m_aBelegtKla;
    std::vector<std::vector<bool>> m_aBelegtLe;
    std::vector<std::vector<bool>> m_aBelegtRaum;
};
