#pragma once
// CKursOptimierung: the student-to-course engine. It works on copies of the
// students and their choices, keeps its own values per course (indexed like
// its course list) and the collision matrix of course pairs, assigns every
// student's choices to parallel courses with an integer cost, spreads the
// students evenly and writes the assignments back into the model.
// Preparation and write-back touch the model and belong on the interface
// thread; the passes between them read only the engine's copies and the
// courses' band slots.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/band_kursband.h"

class CFa;
class CKurs;
class CKursPlanung;
class CStudent;
class CUnt;
class CWal;

// The settings a run reads at its start.
struct CKursOptEinstellungen {
    int m_nArt = 0;                  // 0 complement the bands, 1 equal hours, 2 similar courses, 3 large bands
    bool m_bKollisionErlaubt = false;  // students may get two courses of one band
    int m_nMaxGesamtStunden = 0;      // cap of the sum of band hours; 0 = 999
    int m_nMaxBandStunden = 0;        // cap of one band's hours; 0 = 999
    bool m_bFesteErgaenzen = false;   // fixed bands are filled up
    bool m_bPeriodenRein = false;     // courses without a common period never share a band
    bool m_bBaenderJeJahrgang = false;  // only the selected grade's bands
    int m_nSchritte = 1;              // 1..9
    int m_nGleich = 0;                // w_even: even distribution over parallel courses
    int m_nMin = 0;                   // w_min: keep the minimum size
    int m_nMax = 0;                   // w_max: keep the maximum size
    int m_nWunsch = 0;                // w_wish: the students' priorities
    int m_nMarke = 0;                 // w_tag: the students' tag letters
    int m_nJahrgang = 0;              // 0 = all students

    // The values kept with the data file ("AA53") and the selected grade.
    static CKursOptEinstellungen Aus(const CKursPlanung& planung);
};

// The band progress sent with code 2.
struct CKursOptFortschritt {
    int m_nBandStunden = 0;          // total band hours
    int m_nStundenMalStudenten = 0;  // over finalised bands: hours x students
    int m_nOffeneKursStunden = 0;    // course hours not yet banded
};

// Where the engine reports to. The interface side hands the calls over to
// its own thread; `Fertig` stands for the two queued 0x8006 posts (course
// data refresh, then the views with hint 0xC0000).
class IKursOptMelder {
public:
    virtual ~IKursOptMelder() = default;
    virtual void Schritt(int nummer) = 0;                       // code 1
    virtual void Baender(const CKursOptFortschritt& block) = 0;  // code 2
    virtual void Zeile(const std::string& text) = 0;            // code 4
    virtual void Fertig() = 0;
};

// The engine's values of one course of its list.
struct CKursOptKurs {
    static constexpr std::uint8_t kImFestenBand = 0x40;   // in a loaded or fixed band
    static constexpr std::uint8_t kMitAlternativen = 0x80;  // named in a choice of several entries

    CKurs* m_pKurs = nullptr;  // not owned
    int m_nStunden = 0;        // weekly hours of the course lesson
    int m_nNochZuPlatzieren = 0;  // hours not yet covered by finalised bands
    int m_nOffen = 0;          // open hours during band building
    int m_nMinimum = 0;
    int m_nMaximum = 999;
    int m_nZugeordnet = 0;     // students assigned
    int m_nBedarf = 0;         // expected demand
    int m_nBedarfSumme = 0;    // sum of 100 / entries over the naming choices
    int m_nNennungen = 0;      // choices naming it
    int m_nEintragSumme = 0;   // their entries summed
    int m_nSuffix = 0;         // trailing digits of the subject
    std::uint8_t m_nFlags = 0;
    int m_nGleichKonflikte = 0;    // equal-hour conflicts of choices without alternatives
    int m_nUngleichKonflikte = 0;  // different-hour ones
    bool m_bGewaehlt = false;
    bool m_bVersucht = false;
    bool m_bKandidat = false;
    bool m_bImBand = false;
    bool m_bAbgelehnt = false;  // refused by the band being improved
    int m_nKonfliktGrad = 0;
    int m_nKollLast = 0;        // capped at 200
    std::array<std::int16_t, 128> m_aMarken{};  // assigned students per tag character
};

// One entry of a choice copy.
struct CKursOptEintrag {
    CFa* m_pFa = nullptr;   // not owned
    CUnt* m_pUnt = nullptr;  // not owned
    int m_nPrioritaet = 1;
    int m_nKurs = -1;        // index in the engine's course list
};

// A copy of one choice.
struct CKursOptWahl {
    std::vector<CKursOptEintrag> m_aEintraege;
    CWal* m_pModell = nullptr;  // not owned
    int m_nKurs = -1;           // current course (index), -1 none
    int m_nEintrag = -1;        // current entry
    int m_nVorherEintrag = -1;  // previous entry
    int m_nVorherKurs = -1;     // previous course
    int m_nIdeal = -1;          // entry of the ideal combination
    bool m_bBeweglich = false;  // may still move in the even distribution
    bool m_bVerbunden = false;  // taken by the ideal search
    [[nodiscard]] int Anzahl() const { return static_cast<int>(m_aEintraege.size()); }
};

// A copy of one student.
struct CKursOptStudent {
    std::string m_strName;
    char m_cMarke = 0;          // tag letter
    CStudent* m_pModell = nullptr;  // not owned
    int m_nGewicht = 1;
    int m_nStundenSumme = 0;
    int m_nSortierung = 0;
    bool m_bIdeal = false;      // an ideal combination exists
    bool m_bBewertet = false;   // evaluated once
    std::vector<CKursOptWahl> m_aWahlen;
};

class CKursOptimierung {
public:
    // The run's state; the running flag is set and the cancel flag cleared.
    CKursOptimierung(CKursPlanung& planung, const CKursOptEinstellungen& einstellungen, IKursOptMelder* melder);
    ~CKursOptimierung();
    CKursOptimierung(const CKursOptimierung&) = delete;
    CKursOptimierung& operator=(const CKursOptimierung&) = delete;

    // The whole run. False when the preparation failed or a cancel came
    // before the finishing (nothing written back then).
    bool Run();
    // The run in three parts: the first and the last read and change the
    // model and belong on the interface thread; the middle one works on
    // the engine's copies and the courses' band slots only, so it may run
    // on a worker while the model is left alone.
    bool Vorbereitung();  // Phases 1 to 4; false: nothing to do
    bool Rechnen();       // Phases 5 to 7; false: cancelled before the finishing
    void Schreiben();     // band writing and Phase 8

    // ---- the phases (each usable alone) ----
    // Phase 1: course list, student copies, matrix. False: nothing to do.
    bool Vorbereiten();
    // Phases 2 and 3: band conditions, period-pure separation.
    void Trennen();
    // The step loop: seeding, then the student evaluations with band
    // passes between them.
    void Schritte();
    // Phase 6 for all students.
    void BewerteAlle();
    void BewerteStudent(CKursOptStudent& student);
    // The ideal-combination search with an optional course and band in
    // question; true when it succeeded (with a course: and picked it is
    // told by `gewaehlt`).
    bool SucheIdeal(CKursOptStudent& student, int kurs = -1, const CKursBand* band = nullptr,
                    bool* gewaehlt = nullptr);
    // Phase 8: even distribution and write-back.
    void Verteilen();
    void Zurueckschreiben();

    // ---- state read by the band former and the tests ----
    [[nodiscard]] const std::vector<CKursOptKurs>& Kurse() const { return m_aKurse; }
    [[nodiscard]] std::vector<CKursOptKurs>& Kurse() { return m_aKurse; }
    [[nodiscard]] const std::vector<std::unique_ptr<CKursOptStudent>>& Studenten() const { return m_apStudenten; }
    [[nodiscard]] CKursKollMatrix& Matrix() { return *m_pMatrix; }
    [[nodiscard]] const CKursOptEinstellungen& Einstellungen() const { return m_Einst; }
    [[nodiscard]] const CKursOptFortschritt& Fortschritt() const { return m_Fortschritt; }
    // The index of the course in the list; -1 when it takes no part.
    [[nodiscard]] int IndexOf(const CKurs* kurs) const;
    [[nodiscard]] bool Abgebrochen() const;
    // The weights of the current step (i x weight / steps).
    void SetzeGewichte(int schritt);
    // Pair cost of the courses for the student evaluation.
    [[nodiscard]] int PaarKosten(int c, int d);
    // Before the entries of a choice are rated: its course is released and
    // the running best and the counters are reset.
    void StarteWahl(CKursOptStudent& student, CKursOptWahl& wahl);
    // Cost of the choice's entry for the student.
    int EintragKosten(CKursOptStudent& student, CKursOptWahl& wahl, int eintrag);

    // ---- the band forming (kursopt_baender*.cpp) ----
    // Phase 4: the model's bands and the lessons of several lines.
    void LadeBaender();
    // Phase 5's first part: new bands of kinds 1 to 3.
    void Saeen();
    // Grows `anzahl` bands of `stunden` hours from the start course (-1:
    // the first free one).
    void Wachsen(int anzahl, int stunden, int start);
    // Between the steps: re-tests, dissolves and opens bands.
    void BandDurchlauf();
    // Phase 7: every course gets its hours banded.
    void Abschliessen();
    // Writes the working bands into the model as bands.
    void SchreibeBaender();
    void Nachzaehlen();
    void Aufloesen(CKursBand& band);
    void Aufraeumen();
    // May the course join the band?
    bool BandTest(int kurs, CKursBand& band);
    // Re-tests the band with the tolerance; true when it held.
    bool NeuTest(CKursBand& band);
    void Anpassen(CKursBand& band, bool nurKandidaten);
    // Opens a band from the courses with open hours; null when none.
    CKursBand* OeffneBand();
    void Festschreiben(CKursBand& band);
    // The finishing's improvement of a band (finalised on success) and the
    // repair after a failed one.
    bool Verbessern(CKursBand& band);
    // The improvement's second half: another open band that beats the
    // band becomes the one finalised; null when none does.
    CKursBand* MischPartner(const CKursBand& band);
    void Reparieren(CKursBand& band);
    // The last part of the finishing without collisions: every course
    // left gets its hours banded.
    void EinzelBaender();
    // Re-tests with falling tolerances and evaluates the students.
    void NeuBewerten();
    // With student collisions allowed: the bands within the hour budget,
    // merged window by window of tolerances.
    void Mischen();
    // One merge pass: open bands offer their courses to their neighbours;
    // the number of courses moved.
    int MischDurchlauf(int toleranz, bool ohneAlternativen, int grenze, int schnitt);
    [[nodiscard]] bool BrauchtStunden() const;
    [[nodiscard]] const CKursBandListe& Baender() const { return m_aBaender; }
    [[nodiscard]] const CKursBandListe& Verworfen() const { return m_aVerworfen; }
    [[nodiscard]] int Budget() const { return m_nBudget; }

    // State of the band forming that the evaluation reads.
    int m_nToleranz = 0;
    bool m_bEndphase = false;
    bool m_bSpaetphase = false;
    bool m_bBaenderGebildet = false;
    // Improvement tries of the student evaluation made in this run.
    int m_nVerbesserungsVersuche = 0;

private:
    void Melde(const std::string& zeile);
    void Zuordnen(CKursOptStudent& student, CKursOptWahl& wahl, int eintrag);
    void Loesen(CKursOptStudent& student, CKursOptWahl& wahl);
    int Durchlaeufe(CKursOptStudent& student);
    // Preparation helpers (kursopt_vorbereitung.cpp).
    bool KopiereWahl(CKursOptStudent& student, CWal& wal, bool nurKursBeiAlternativen);
    void KopiereStudenten(const std::vector<CStudent*>& studenten);
    // Whether an entry of the choice names a course with the chosen flag.
    [[nodiscard]] bool NenntGewaehltenKurs(const CWal& wal) const;
    // The number of courses of the list that some student's choice names.
    [[nodiscard]] int VonAllenGewaehlt(const std::vector<CStudent*>& studenten) const;
    bool EntferneUngewaehlte();
    void BaueMatrix();
    void ZaehleStudent(CKursOptStudent& student);
    void TrennePaar(int a, int b, int wert);
    [[nodiscard]] std::vector<const CKursBand*> OffeneBaender(int kurs, bool nullErlaubt) const;
    [[nodiscard]] const CKursBand* ErstesOffenesBand(int kurs) const;

    // Band helpers.
    void KursInBand(int kurs, CKursBand& band, bool slot0);
    void KursAusBand(int kurs, CKursBand& band);
    void NormalisiereSlots(int kurs);
    void BandStunden(CKursBand& band);
    [[nodiscard]] bool HatSlot0(int kurs) const;
    [[nodiscard]] int Kursindex(const CKurs* kurs) const { return IndexOf(kurs); }
    int BedarfsWert(int kurs, const CKursBand& band);
    // Up to two more courses join the fixed band.
    void Ergaenzen(CKursBand& band);
    void Platziere(int kurs, std::vector<CKursBand*>& baender, std::vector<std::vector<int>>& tabelle, int stunden);
    int WaehleNaechsten(int letzter, int stunden, int baender);
    void Sende();
    // The improvement's three passes of courses that join the band.
    void KurseHinzufuegen(CKursBand& band);
    // A follow-up band of the hours for the courses; not finalised.
    CKursBand& Folgeband(int stunden, const std::vector<int>& kurse);

    CKursBandListe m_aBaender;
    CKursBandListe m_aVerworfen;
    int m_nBudget = 0;
    int m_nBenutzt = 0;
    int m_nFertigStunden = 0;
    int m_nFertigBaender = 0;
    int m_nOffeneBaender = 0;
    bool m_bLaden = false;
    bool m_bMischen = false;
    CKursBand* m_pAktuell = nullptr;
    int m_nPflicht = 0;       // required band students
    int m_nZiel = 0;          // their target
    int m_nLetzteKurse = -1;  // course count of the last improved band
    bool m_bNeuBegonnen = false;  // the last improvement started its one-course band afresh
    // Lessons of loaded model bands that are no course of the run; the
    // written band keeps them.
    std::unordered_set<const CUnt*> m_aRestUnt;
    // The band conditions with a limit of two or more, as course indexes.
    struct CBedingung {
        int m_nLimit = 0;
        std::vector<int> m_aKurse;
    };
    std::vector<CBedingung> m_aBedingungen;

    CKursPlanung& m_Planung;
    CKursOptEinstellungen m_Einst;
    IKursOptMelder* m_pMelder;  // not owned; may be null
    std::vector<CKursOptKurs> m_aKurse;
    std::uint32_t m_nKursGeneration = 0;  // of the course list the courses were taken from
    std::unordered_map<const CKurs*, int> m_aIndex;
    std::vector<std::unique_ptr<CKursOptStudent>> m_apStudenten;
    std::unique_ptr<CKursKollMatrix> m_pMatrix;
    CKursOptFortschritt m_Fortschritt;
    int m_nArt = 0;
    int m_nGroessteStunden = 0;
    int m_nStudentenStunden = 0;
    int m_nGeaendert = 0;
    // Scaled weights of the step.
    int m_wGleich = 0, m_wMin = 0, m_wMax = 0, m_wWunsch = 0, m_wMarke = 0;
    // Per evaluation.
    int m_nSumme = 0;
    bool m_bKollisionGesehen = false;
    int m_nGroessteZuordnung = 0;
    int m_nFertigeBewertungen = 0;
    int m_nIdealBonus = 0;
    int m_nBandStrafe = 0;
    std::vector<const CKursBand*> m_apStudentBaender;
};

// A working band's finalised flag (its hours are booked) and fixed bit.
inline bool KursOptIstFertig(const CKursBand& band) { return band.m_aArbeit[2] != 0; }
inline bool KursOptIstFest(const CKursBand& band) { return (band.m_nFlags1 & CUntFolg::kFixiert) != 0; }

// "%d", "%s", "%1!d!" and "%2" of the text filled in order with the values.
std::string KursOptText(int nummer, int zeile, const std::vector<std::string>& werte);
