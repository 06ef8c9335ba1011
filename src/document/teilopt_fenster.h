#pragma once
// CFensterTeilOpt: the descriptor of the window of the partial band
// optimisation ("To", record letter 'T') and at the same time the holder of
// its sub-area: the selected courses of one grade, the working bands, the
// student rows with their choices in the sub-area, the band-condition
// groups, the course-pair table and the run's settings and counters.
// The course planning fills and prepares it (courses/teilopt_*.cpp); the
// records of each course live with the course (CTeilOptKurs).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/fenster_statisch.h"
#include "model/band_kursband.h"

class CKurs;
class CLe;
class CStudent;
class CWal;
class ITeilOptAnzeige;
struct CWalEintrag;

// The message collection the preparation reports to (the planning's list
// of automatic messages in the program).
class ITeilOptMeldungen {
public:
    virtual ~ITeilOptMeldungen() = default;
    // Empties the collection under the heading's text number.
    virtual void Clear(int ueberschrift) = 0;
    virtual void Add(std::string_view text, int flags) = 0;
    // Shows what was collected (mode 1: OK and "Abbrechen"); 1 OK, 2 cancelled.
    virtual int Show(int modus) = 0;
};

// One choice of a student row: the alternatives that name selected courses.
struct CTeilOptWahl {
    // m_nFlags bits.
    static constexpr std::uint8_t kAussenVerplant = 0x01;  // names an outside course without open periods
    static constexpr std::uint8_t kAussenOffen = 0x02;     // names an outside course with open periods
    static constexpr std::uint8_t kFest = 0x04;            // one alternative, nothing outside
    static constexpr std::uint8_t kOhneBand = 0x08;        // none of its alternatives is in a band
    static constexpr std::uint8_t kAndereWochen = 0x20;    // an alternative has a partner in other weeks

    [[nodiscard]] int Anzahl() const { return static_cast<int>(m_apKurse.size()); }

    std::vector<CWalEintrag*> m_apAlternativen;  // entries of the choice; not owned
    std::vector<CKurs*> m_apKurse;               // each alternative's course; not owned
    std::uint8_t m_nFlags = 0;
    CKurs* m_pKurs = nullptr;         // the current course
    CKurs* m_pKursVorher = nullptr;   // the course before the current pass
    CWal* m_pWal = nullptr;           // the student's choice; not owned
    CKurs* m_pVersuch = nullptr;      // the alternative tried
    CKurs* m_pBester = nullptr;       // the best alternative
    std::int32_t m_nAnzahl = 0;       // popularity after preparation
    std::int32_t m_nKosten = 0;       // cost of its current alternative
    std::int32_t m_nPosition = -1;    // alternative being tried
    std::int32_t m_nFehler = 0;       // failures
};

// One student with choices in the sub-area.
struct CTeilOptStudent {
    // m_nFlags bits.
    static constexpr std::uint8_t kDoppelt = 0x01;       // the same choices as an earlier row
    static constexpr std::uint8_t kOhneBand = 0x02;      // none of the row's alternatives is in a band
    static constexpr std::uint8_t kLetzte = 0x04;        // last row to be processed
    static constexpr std::uint8_t kAndereWochen = 0x08;  // a choice has a partner in other weeks
    static constexpr std::uint8_t kZuViele = 0x10;       // more courses in the sub-area than bands

    CTeilOptStudent() = default;
    CTeilOptStudent(const CTeilOptStudent&) = default;
    CTeilOptStudent& operator=(const CTeilOptStudent&) = default;
    CTeilOptStudent(CTeilOptStudent&&) = default;
    CTeilOptStudent& operator=(CTeilOptStudent&&) = default;
    virtual ~CTeilOptStudent() = default;

    CStudent* m_pStudent = nullptr;  // not owned
    std::vector<CTeilOptWahl> m_aWahlen;
    std::vector<CTeilOptWahl> m_aBeiseite;           // choices the run leaves out for now
    std::vector<std::vector<std::uint32_t>> m_aMuster;  // band patterns tried, a ring of at most 40
    // Last row only: per ring entry and band number 0..n the first course
    // found in that band when the pattern was stored (null: none).
    std::vector<std::vector<CKurs*>> m_aMusterKurse;
    std::uint8_t m_nFlags = 0;
    std::int32_t m_nRing = 0;
    std::int32_t m_nMusterBehalten = 0;
    std::int32_t m_nGleiche = 0;          // identical later rows it stands for
    std::int32_t m_nAndereWochen = 0;     // choices with a partner in other weeks
    std::int32_t m_nVolleWahlen = 0;      // choices without an outside course with open periods
    std::int32_t m_nUeberschuss = 0;      // courses over bands
    std::int32_t m_nSchwierigkeit = 0;    // the sort key
    std::int32_t m_nWahlPosition = 0;
    std::int32_t m_nErzeugt = 0;
    std::int32_t m_nGetestet = 0;
};

// The selected courses of an active band condition.
struct CTeilOptBandBed {
    std::vector<CKurs*> m_apKurse;  // not owned
    std::int16_t m_nMaxKurse = 0;   // per band, 0 = no limit
};

// A collision of the current bands.
struct CTeilOptKollision {
    // m_nArt bits.
    static constexpr std::uint8_t kLehrer = 0x01;
    static constexpr std::uint8_t kStudent = 0x02;
    static constexpr std::uint8_t kBandBed = 0x08;

    std::string m_strText;
    std::uint8_t m_nArt = 0;
    CKursBand* m_pBand = nullptr;        // not owned
    const CLe* m_pLehrer = nullptr;      // not owned
    CKurs* m_pKurs = nullptr;            // first course; not owned
    CKurs* m_pKurs2 = nullptr;           // second course; not owned
    CTeilOptStudent* m_pZeile = nullptr; // not owned
    std::vector<CKurs*> m_apKurse;       // the courses of a coupling condition; not owned
};

// A stored band solution; the courses keep its bands (CTeilOptKurs).
struct CTeilOptLoesung {
    int m_nKollisionen = 0;
    int m_nUnterMinimum = 0;
    int m_nUeberMaximum = 0;
    int m_nWert = 0;       // the score, lower is better
    int m_nNummer = 0;     // 0 = empty slot
};

// Per band number: the current student's courses placed there.
struct CTeilOptBandZaehler {
    int m_nAnzahl = 0;
    std::vector<CTeilOptWahl*> m_apWahlen;  // the first three; not owned
    int m_nAnzahlGesichert = 0;
    std::vector<CTeilOptWahl*> m_apWahlenGesichert;
};

// The working state of one student assignment (reset at every call).
struct STeilOptZuordnung {
    std::vector<CTeilOptWahl> m_aWahlen;           // the current row's working choices
    std::vector<CTeilOptBandZaehler> m_aZaehler;   // per band number 0..n
    int m_nSumme = 0;
    int m_nBesteSumme = 20000;
    int m_nSchlechteste = 0;
    int m_nSchlechtesteErfasst = 19999;
    int m_nToleranz = 12;
    int m_nBasisToleranz = 12;
    int m_nObergrenze = 0;
    int m_nBewertungen = 0;
    int m_nDurchgaenge = 5;
    int m_nDurchgang = 5;
    int m_nGeaendert = 0;
    bool m_bGefunden = false;
};

// Courses whose bands the search's patterns record together: the courses
// of one choice's alternatives, or a course on its own.
struct CTeilOptKursGruppe {
    std::vector<CKurs*> m_apKurse;  // not owned
    std::uint32_t m_nBaender = 0;   // the bands of its courses, band k as bit k-1
};

// The working state of a run's band search.
struct STeilOptSuche {
    std::vector<CTeilOptKursGruppe> m_aGruppen;
    std::int64_t m_nKombinationen = 0;
    int m_nSchritte = 0;          // step counter against the jump-over limit
    int m_nJOStart = 250;         // start value of the jump-over limit
    int m_nJOUntergrenze = 0;     // its lower bound
    int m_nZeile = 0;             // current row
    int m_nNeustart = 0;          // first row of the current search
    int m_nNachNeustart = 0;      // the row after it
    int m_nLetzte = -1;           // the last row to be processed
    int m_nTiefsteSuche = -1;     // deepest row of the current search
    int m_nJOVerschiebungen = 0;  // jump-overs that moved the row after the restart row
    int m_nPlatziert = 0;         // courses with a band
    int m_nBeiseite = 0;          // choices set aside by the run
    int m_nBandWechsel = 0;       // band changes of courses so far
    bool m_bZeileGeaendert = false;  // the row being solved moved a course
    std::vector<std::vector<CKurs*>> m_aBeiseiteListe;  // alternative sets set aside for the blocking row
    int m_nBlockBeiseite = -1;    // blocking row at the last setting-aside
    int m_nTiefsteBeiseite = -1;  // deepest row at the last setting-aside
    bool m_bMeldungenBegonnen = false;
    int m_nTeilLoesungen = 0;     // partial solutions that passed
    int m_nTeilBlockZeile = -1;   // blocking row at the last stored partial solution
    std::int64_t m_nHaltenBis = 0;   // the matrix is not redrawn before this time
    std::int64_t m_nStart = -1;      // start of the run (-1 before the first display)
    std::int64_t m_nLetzteAnzeige = 0;
    std::int64_t m_nLetztesPumpen = 0;
    int m_nAufrufe = 0;
    int m_nAnzeigen = 0;
};

// Score of a band solution from its statistics (lower is better).
struct STeilOptBewertung {
    int quadratUeberschuss = 0;
    int groessterMangel = 0;
    int unterMinimum = 0;
    int ueberMaximum = 0;
    int groessterUeberschuss = 0;
    int kollisionen = 0;
    int ohneBand = 0;  // alternative entries whose course has no band
};
[[nodiscard]] int TeilOptWert(const STeilOptBewertung& b, int maxProzent, int minProzent, int kollProzent);

class CFensterTeilOpt : public CStatischesFenster {
public:
    static constexpr int kMaxBaender = 32;  // band sets are 32-bit words

    CFensterTeilOpt();
    ~CFensterTeilOpt() override;

    // A document closes: every pointer into its data goes.
    void Grundstellung() override;
    // The bands, the pair table, the student rows and the groups go; the
    // messages-given flag and the number of bands taken over are cleared.
    void Freigeben();

    // ---- preparation (courses/teilopt_*.cpp) ----
    // The candidate courses of the grade reconciled with the model's
    // bands; false when none has periods left (10112 unless silent).
    bool FillKursListe();
    // Builds the sub-area from the selection; the button of the closing
    // message list (2 = cancelled).
    int Prepare(ITeilOptMeldungen& meldungen);
    void FillPaarTabelle();
    void BuildStudenten(ITeilOptMeldungen& meldungen);
    bool BuildStudent(CStudent& student, CTeilOptStudent& zeile, ITeilOptMeldungen& meldungen);
    void BuildBandBedGruppen();
    [[nodiscard]] bool CheckBandBed(const CKursBand& band, const CKurs& kurs) const;
    void MarkFesteWahlen();
    void SortStudenten();
    // The course is among the selected ones.
    [[nodiscard]] bool IstGewaehlt(const CKurs* kurs) const;
    // ---- end preparation ----

    // ---- student assignment (courses/teilopt_zuordnung.cpp) ----
    // Gives every student row's choices one alternative course (passes:
    // every caller passes 5) and brings the course sizes and the
    // statistics up to date.
    void AssignStudenten(int durchgaenge);
    // Costs one placement, adds it to the running total and stores it in
    // the choice; a null course stays without one at cost 10.
    void KostenZuordnung(CTeilOptWahl& wahl, CKurs* kurs);
    void KollisionenSuchen();
    void StudentKollisionen(CTeilOptStudent& zeile);
    void AddKollision(CTeilOptKollision kollision);
    [[nodiscard]] std::string KollisionText(const CTeilOptKollision& kollision) const;
    // Slot 9 takes the current bands with the given figures; the store is
    // sorted (filled slots first, ascending score, stable).
    void LoesungSpeichern(const CTeilOptLoesung& loesung);
    void LoesungenSortieren();
    void LoesungenLeeren();
    // Scores the current bands, stores them in slot 9 and sorts the store;
    // flag 1 marks a partial solution of the search.
    void Evaluate(int flags);
    // Makes slot 0..9 of the store current: every course takes that slot's
    // band, the students are assigned again and the matrix is redrawn.
    // Refused while a run goes on (the search holds the bands).
    void ShowLoesung(int slot);
    // ---- end student assignment ----

    // ---- band search and run (courses/teilopt_suche.cpp, teilopt_lauf.cpp) ----
    // The window that shows the run (null: none, the run is silent).
    void SetAnzeige(ITeilOptAnzeige* anzeige) { m_pAnzeige = anzeige; }
    [[nodiscard]] ITeilOptAnzeige* GetAnzeige() const { return m_pAnzeige; }
    // A whole run: mode 0 standard, 1 extended. Refused while one runs.
    void Run(int modus);
    // Abort (the best solutions so far are shown) and skip combinations;
    // both act at the search's next check.
    void Abbrechen();
    void Ueberspringen();
    // The window's clock in milliseconds (the steady clock without one).
    [[nodiscard]] std::int64_t Millisekunden() const;
    // The progress display, on every 200th call or at once when forced.
    void Progress(bool sofort);
    // Starts a run; false when the planner cancelled question 10519.
    bool StartRun();
    void BuildKursGruppen();
    // One search over the rows from the restart row.
    void SearchLoop();
    // The row fits the current bands.
    [[nodiscard]] bool fits(const CTeilOptStudent& zeile) const;
    // The fit of the course in the band for the current choice of the row:
    // strict (0 fits, 1 not) or penalised (the sum of the penalties).
    [[nodiscard]] int PasstInBand(CKurs& kurs, int band, const CTeilOptWahl* wahl, const CTeilOptStudent* zeile,
                                  bool streng);
    // The current row's band pattern repeats a stored pattern of the row.
    [[nodiscard]] bool MusterWiederholt(const CTeilOptStudent& zeile) const;
    void MusterSpeichern(CTeilOptStudent& zeile);
    // Puts the course into the band (0: out of every band).
    void KursInBand(CKurs& kurs, int band);
    // Puts every alternative course without a band where it fits best;
    // returns the alternative entries whose course still has no band.
    int PlaceRemaining(std::vector<CKurs*>& platziert);
    // ---- end band search and run ----

    std::vector<CKurs*> m_apKurse;  // the selected courses; not owned
    CKursBandListe m_apBaender;
    std::vector<CTeilOptStudent> m_aStudenten;
    std::vector<CTeilOptBandBed> m_aBandBed;
    std::vector<CTeilOptKollision> m_aKollisionen;
    std::vector<CTeilOptLoesung> m_aLoesungen;
    std::vector<std::string> m_astrUebernahme;  // names of the bands taken over
    std::vector<CStudent*> m_apJahrgangStudenten;  // not owned
    bool m_bAlleFest = false;
    bool m_bMeldungen = false;       // the preparation reported conflicts
    bool m_bJahrgangGemeldet = false;
    bool m_bNeuZuordnen = false;     // students are assigned afresh
    bool m_bFestOderGesperrt = false;
    bool m_bAbbruch = false;
    bool m_bUeberspringen = false;
    bool m_bUeberspringenJO = false;
    bool m_bLaeuft = false;
    bool m_bFertig = false;
    bool m_bErweitertFertig = false;
    int m_nModus = 0;
    bool m_bGeaendert = false;
    bool m_bUebernommen = false;     // the bands were taken into the model
    bool m_bWiederOffen = false;     // reopened after a take-over: 10112 stays silent
    bool m_bFensterOffen = false;    // the window of the run is open (its frame keeps this)
    int m_nBaender = 3;
    int m_nMaxKollisionen = 5;
    int m_nUebernommeneBaender = 0;
    int m_nAktBand = 0;
    int m_nKollGewichtProzent = 0;
    int m_nMinGewichtProzent = 0;
    int m_nMaxGewichtProzent = 0;
    int m_nKollGewicht = 80;
    int m_nZeilenPosition = 0;
    int m_nJOGrenze = 0;
    int m_nJOAnzahl = 0;
    int m_nTiefsteZeile = 0;
    int m_nBlockZeile = 0;
    int m_nMaxAlternativen = 0;
    int m_nKurseJeBand = 20;
    int m_nOptZahl = 3;
    int m_nJahrgang = 0;
    int m_nJahrgangsMeldungen = 0;   // 10113 shown; never reset while the program runs
    std::unique_ptr<CKursKollMatrix> m_pPaare;
    int m_nQuadratUeberschuss = 0;
    int m_nUnterMinimum = 0;
    int m_nUeberMaximum = 0;
    int m_nGroessterUeberschuss = 0;
    int m_nGroessterMangel = 0;
    int m_nLoesungsZaehler = 0;     // solutions scored since the window was made
    int m_nBesterWert = 20000;      // best score so far
    int m_nWiederholungen = 0;      // solutions in a row with the best score
    int m_nSaubereLoesungen = 0;    // solutions without collision and within the limits
    int m_nLoesungenSeitJO = 0;     // solutions since the last jump-over
    STeilOptZuordnung m_Zuordnung;
    STeilOptSuche m_Suche;

private:
    void LoesungHerstellen(int slot);

    ITeilOptAnzeige* m_pAnzeige = nullptr;  // not owned
};

// The program's descriptor of the partial band optimisation.
CFensterTeilOpt& TheTeilOptFenster();
