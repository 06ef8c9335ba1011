#pragma once
// COptimierung: the optimisation controller's state that the planning
// structures, the placement checker and the day scans read. The run phase
// is the planning state (COptSteuerung::m_nLaufZustand: 0 none, 1 a run is
// under way, 2 placing, 4 rating or moving placed lessons); the preparation
// state is the model's Get/SetPlanVorbereitung (0 invalid, 1 rebuild keeping
// the start placement, 2 prepared).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/gewichtwerte.h"
#include "optimiser/fehlprotokoll.h"
#include "optimiser/freitagrechner.h"
#include "optimiser/lehrerzuordnung.h"
#include "optimiser/optergebnisse.h"
#include "optimiser/pausenfenster.h"
#include "optimiser/opttausch.h"
#include "optimiser/setzliste.h"
#include "optimiser/stufenzeiten.h"

class CLe;
class CUnt;
class IOptBericht;
class IOptStatus;
struct CVarianteFertig;
struct COptEinstellungen;

class COptimierung {
public:
    static constexpr std::uint8_t kPlanungLauf = 1;
    static constexpr std::uint8_t kPlanungSetzen = 2;
    static constexpr std::uint8_t kPlanungTauschen = 4;

    // Run flags: bit 0 stops the run; pauses (now, after the plan, after the
    // series) are the status view's.
    static constexpr std::uint8_t kStop = 0x01;
    static constexpr std::uint8_t kPause = 0x02;
    static constexpr std::uint8_t kPauseNachPlan = 0x04;
    static constexpr std::uint8_t kPauseNachSerie = 0x08;

    // The large cost of a slot that must not be used, when the school
    // settings give none.
    static constexpr int kSperrKostenStandard = 20000;

    // Rebuild flags.
    static constexpr std::uint8_t kUmbauStart = 0x01;      // the variant takes the current placement as its start
    static constexpr std::uint8_t kUmbauTagesWunsch = 0x04;  // the day-request adjustment runs
    static constexpr std::uint8_t kUmbauAlles = 0x06;

    // Prepares the planning structures unless they are prepared; cheap when
    // they are.
    void Vorbereiten();
    // Rebuilds the structures: the elements' slot tables, the plannable
    // lessons and their kept placements, the sequence repairs.
    void BuildStructures();
    // The evaluation set up in the current context from the school's
    // settings: the weights, the teachers' last-morning maximum and the main
    // subjects' limit period; the evaluation registers itself. Part of
    // BuildStructures; a planning window sets up its own context with it.
    void BewertungEinrichten();
    // Once at the start of every plan variant: the structures are rebuilt,
    // the validity-range alternatives balanced (first plan of a series) or
    // their loads restored, and the placement checker reset.
    void PrepareVariant();
    // Forgets the start placement's helpers before a rebuild from scratch.
    void PrepareSwapStructures();
    // The school year's date ranges are recomputed with the first current.
    void ResetZeitbereich();
    // The element preparation of the planning structures: every timetable
    // element's slot table and day words are reset, every plannable lesson
    // keeps the placements that must survive (all of them while the plan is
    // conditionally fixed) and enters them again.
    void PrepareForPlanning(bool bedingtFixiert);
    // The class-group tables: the classes in list order form groups of the
    // same level (a new group at a different letter level or a lower level);
    // a digit level raises its part's target to the class's weekly periods,
    // a letter level counts the class in its group.
    static void BuildStufenGruppen();

    // The planning state (the run phase).
    [[nodiscard]] static std::uint8_t GetPlanung();
    static void SetPlanung(std::uint8_t zustand);

    std::uint8_t m_nLaufFlags = 0;     // kStop
    std::uint8_t m_bSlotBewertung = 0;  // the planning dialog rates the slots of a lesson
    std::uint8_t m_nSchlechtModus = 0;  // worst-hour mode 0, 1 or 2
    std::uint8_t m_nUmbau = 0;          // rebuild flags
    std::uint8_t m_nBeschaeftigt = 0;   // busy while the structures are rebuilt
    bool m_bRecalcAus = false;          // the recomputation is suspended (while a plan is copied)
    int m_nZeitbereiche = 0;            // date ranges of the school year
    bool m_bKollision = false;          // a placement found a collision
    bool m_bUnterdrueckt = false;       // collisions leave no shared-slot mark
    bool m_bGrenzeHalten = false;       // the evaluation's limit stays open after a best-slot placement
    CUnt* m_pGemerkt = nullptr;         // the lesson the swap store moves away later
    CUnt* m_pAktuell = nullptr;         // the lesson being placed
    CLe* m_pPlatzhalter = nullptr;      // the placeholder teacher "?"
    int m_nSperrKosten = kSperrKostenStandard;  // the evaluation's blocked-slot cost
    int m_nRechenFaeden = 1;  // threads of the swap stages' score matrix; 0: the machine's cores
    // Threads that compute the plan variants of strategy A side by side,
    // each on its own copy of the school (0: the machine's cores; 1: one
    // after the other). Only a run without status view whose report makes
    // copies of the school computes them side by side.
    int m_nVariantenFaeden = 0;
    // A plan variant computed beside others in a worker thread: it reports
    // to no window, list or message box, only the run that started it does.
    bool m_bNebenher = false;
    std::uint32_t m_nRecalc = 0;        // recalculation requests; bit 0 the lunch load
    std::string m_strParameter;         // the parameter row; letter 2 'V' ranks by slack A alone
    std::string m_strSpur;              // the trace row; letter 2 'S' skips the balancing
    int m_nPlanInSerie = 1;             // the plan's number within its series
    // The numeric weights of the goals and their derived values, from the
    // settings' weight text.
    CGewichtWerte m_Gewichte;

    // ---- The run (optlauf.cpp, optvariante.cpp) ---------------------------

    // One row of the level table.
    struct CStufenZeile {
        int m_nS;  // first pass size per 256 hours to place
        int m_nG;  // growth of the pass size in 256ths
        int m_nL;  // pass limit per 256 hours to place
        int m_nW;  // swap limit
        std::array<std::uint8_t, 12> m_aCodes;  // stage codes up to the first 0
    };
    [[nodiscard]] static const CStufenZeile& StufenZeile(int stufe);
    // Target, first pass size and pass limit of the pass loop for h hours
    // to place at the level (a partial run works towards its own target, a
    // share to place towards that share less the hours placed before).
    struct CPassGroessen {
        int m_nZiel;
        int m_nP;
        int m_nM;
    };
    [[nodiscard]] static CPassGroessen PassGroessen(int h, int stufe, int prozent, int vorverplant, bool teilLauf,
                                                     int teilZiel);

    // The whole run: the strategy's series of plan variants, the ten best
    // plans written as work files through the report's data-file writer,
    // the best plan left in the timetable. False when the run could not
    // start. The control dialog and the diagnosis before the run work on
    // the current school in the optimiser context current when the run
    // starts (optimiser/optkontext.h), whose controller this is. When the
    // report makes a copy of the school, the strategies work on the copy in
    // a context of their own (COptLauf, optimiser/optlauf.h) and the school
    // gets the chosen plan at the end; else they work on the school itself.
    bool Run(IOptBericht& bericht);
    bool PrepareRun();
    // The plannable lessons prepared and their open hours counted; false
    // when there is none.
    bool PlanListeVorbereiten();
    // The run's state at its start: flags, first series and plan, running.
    void LaufBeginnen();
    // The strategy's series of plan variants over the plannable lessons,
    // then the work files; true when the run was stopped, which keeps the
    // timetable the strategy left in `danach`.
    bool Strategien(CPlanAbbild& danach);
    // Plan variant `plan` of the first series alone, from the timetable as
    // the series' start plan; the variant's plan stays in the timetable and
    // its row in the results. A variant gives the same plan whether the
    // variants before it ran or not.
    void VarianteAllein(int plan);
    // The timetable after the work files: a stopped run's `danach`, else
    // the best plan.
    void PlanWaehlen(bool gestoppt, const CPlanAbbild& danach);
    // A run of its own takes what the control dialog, the settings and the
    // caller gave this controller (`auftrag`); the controller the run was
    // started on takes back the run's state and status view at its end.
    void AuftragUebernehmen(const COptimierung& auftrag);
    void LaufStandUebernehmen(const COptimierung& lauf);
    // Shows the optimised-plans window: the status view of a run, or the
    // stored best plans (nothing without a registered window).
    void Open();
    // While the run is paused the window keeps working and the run waits.
    void WartenWennPausiert();
    // The run's values from the stored settings (strategy normalised, the
    // counts limited).
    void SettingsUebernehmen(const COptEinstellungen& einstellungen);
    // "Lehrer nur gewünschte freie Tage" and "Raumkapazität
    // berücksichtigen" as the evaluation takes them: the stored settings,
    // off while a Light-mode run holds its fixed values.
    [[nodiscard]] bool NurFreieTage() const;
    [[nodiscard]] bool RaumKapazitaet() const;
    // The saved placements laid out, the timetable as start and best plan.
    void ErgebnisseAnlegen();
    // A series' rows emptied, no best plan yet.
    void SerieBeginnen();
    void StrategieA();
    // The threads strategy A computes its plan variants with (1: one after
    // the other in this run).
    [[nodiscard]] int VariantenFaeden() const;
    // A variant computed beside the run as the run's own: its plan into the
    // timetable, its row, then what the end of a variant enters.
    void VarianteUebernehmen(const CVarianteFertig& fertig);
    // The current row among the series' rows and the best plan.
    void VarianteEintragen();
    // The series' best plan of a series of A from scratch gets the
    // compaction's rounds for teachers' gaps once more, with chains of three
    // runs (too dear for every variant), and takes its place among the best
    // plans where its row is no worse.
    void BestenNachbessern();
    // Strategy B: a first series as strategy A's, then series that start
    // from the best plan of the run so far and let a share of its lessons
    // go (SerienNachbessern). Strategy D's steps and a partial run repeat
    // series from scratch and with conditional fixing while they find a
    // better plan (SerienBisKeinGewinn).
    void StrategieB();
    // Series of variants from the best plan so far (m_bNachbessern) while
    // one finds a better plan, NachbesserVarianten in all: as many as a
    // series of A, so one series (a second, from its best plan, gained
    // nothing on the German Gymnasium). Such a variant has no swap stages and compacts
    // the whole plan only where its repairs left a block split (else only
    // the lessons let go), so that strategy B takes less than twice A's
    // time. The timetable holds the best plan of the run at the end.
    static constexpr int NachbesserVarianten(int plaeneJeSerie) { return plaeneJeSerie; }
    void SerienNachbessern();
    void SerienBisKeinGewinn(char aehnlichkeit);
    void StrategieC();
    void StrategieD();
    // A run's first whole plan comes late: every strategy's first variant
    // runs all its swap stages before its plan is rated, and strategies C
    // and D place a growing share of the hours, series by series, and come
    // to a whole plan only in their last series. So the start plan of the
    // first series (with every strategy), and while that gave no whole plan
    // the best plan of each series of C and D that ended with open hours,
    // is completed beside the run on a copy of the school: its placements
    // kept, all open hours placed by the placement passes and the repairs,
    // no swap stage. The first such plan without
    // open hours and hard faults is kept (a run stopped with open hours
    // gives it) and reported; then no more is completed. The run itself
    // goes on unchanged; nothing happens when the report makes no copy or
    // the run places only a share of the hours.
    void ZwischenplanRechnen();
    // In the copy's context: the completion of the timetable as plan 1 of
    // the current series.
    void VarianteVervollstaendigen();
    // A run stopped with open hours takes the kept whole plan.
    void ZwischenplanWaehlen();
    bool m_bZwischenplanSuchen = false;  // while the strategies run, unless they place a share
    bool m_bNurVervollstaendigen = false;  // the variant completes a plan (no swap stages)
    std::optional<CPlanAbbild> m_Zwischenplan;  // the first whole plan completed beside the run
    COptErgebnis m_ZwischenZeile;
    void Finish();
    void ResetRunState();
    void RunVariant();
    void ComputePassSizes();
    void PlacePasses();
    void SwapStages();
    // Instead of the swap stages, when the variant only completes a plan:
    // the open hours take the slots other lessons can leave or push them
    // out, without the smoothing stage.
    void OffeneSetzen();
    void EndVariant();
    // Takes the movable hours of about one lesson in four out of the
    // timetable (drawn by the series and the variant's number); only
    // lessons the repairs may move again, none of a course band or
    // sequence, none placed by hand or fixed. The lessons let go.
    std::vector<CUnt*> LektionenLoesen();
    // What a plan of strategy B's later series must not have more of than
    // the best plan of its first series, else the variant's start plan
    // stays: open hours, double periods and blocks standing split, hours
    // on a collision or a blocked slot, the classes' gaps (as the result
    // row counts them), the teachers' gaps and the days with a subject of
    // a class twice; the classes' gaps from the current row (the whole
    // timetable rated just before).
    [[nodiscard]] std::array<int, 6> PlanKennzahlen();
    [[nodiscard]] bool NachbesserungBehalten();
    std::array<int, 6> m_aNachbesserGrenze{};  // those of the first series' best plan
    // Copies placement store `von` into store `nach` (0 the timetable, 1
    // the start plan, 2 the best plan of the series).
    void CopyPlacement(int von, int nach);
    void UpdateProgress(int bewerten);
    // Rates the whole timetable into the current result row (flags 1: the
    // variant's end). A progress step (flags 0) does so only where its row
    // is shown (FortschrittZeileGefragt) or a strict evaluation notes its
    // reasons; else the row stays as last rated and the step leaves the
    // evaluation and the classes' slot flags as the whole rating leaves them.
    void WriteStatus(int flags);
    // A status view shows the progress rows, or the run's report asks for
    // them.
    [[nodiscard]] bool FortschrittZeileGefragt() const;
    // Writes the stored plans as "WORK<n>.kvn"; the number written.
    int WriteWorkFiles();
    [[nodiscard]] bool Gestoppt() const { return (m_nLaufFlags & kStop) != 0; }
    // Single-step mode (test letter 12 'S'): the pass after which the pass
    // loop stops (test text positions 18 to 22; 0 none).
    [[nodiscard]] int StoppDurchgang() const;

    // The day-request adjustment (CFreiTagRechner modes); the structures
    // use mode 13, the swap stages mode 1.
    static constexpr int kFreiTageAufbau = 13;
    static constexpr int kFreiTageTausch = 1;
    void AdjustFreiTage(int modus) { m_FreiTag.Adjust(modus); }
    // Option word bit 0: the teachers' day requests may move during the swaps.
    static constexpr std::uint32_t kOptTageVerschieben = 0x01;

    IOptBericht* m_pBericht = nullptr;  // the run's report, while it runs
    IOptStatus* m_pStatus = nullptr;    // the status view, while it exists
    int m_nLetzteSekunde = 0;           // the last second shown in its status line
    char m_cStrategie = 'A';
    int m_nStufe = 9;                   // "Optimierungsschritte je Plan", 0..9
    int m_nPlaeneJeSerie = 3;
    int m_nProzent = 0;                 // percent of the class hours to place; 0 all
    char m_cAehnlichkeit = '1';         // similarity to the previous plan, '0'..'4'
    int m_nErhoehung = 10;              // increase step of strategies C and D
    bool m_bBedingtFix = false;         // "Plan bedingt fixieren"
    // Strategy B after its first series: each variant starts from the best
    // plan of the run so far and lets a share of its lessons go (see
    // LektionenLoesen), which the placement passes and the repairs place
    // again and the compaction compacts; no swap stage.
    bool m_bNachbessern = false;
    // The CPU seconds of the run's stages (for the bench), with those of
    // the variants computed on copies.
    COptStufenZeiten m_StufenZeiten;
    // The days on which the classes' and teachers' break windows stay free
    // (chosen by PrepareForPlanning).
    CPausenFenster m_Pausen;
    bool m_bTeilLauf = false;           // a partial run of the planning dialog
    bool m_bFesteWerte = false;         // the run holds Light mode's fixed values
    bool m_bDialogZeigen = true;        // the control dialog before a run (not for period runs)
    bool m_bDiagnoseZuerst = true;      // the automatic diagnosis before a run (optvorpruefung.h)
    int m_nTeilZiel = 0;                // its target of hours
    int m_nVorverplant = 0;             // hours a partial run must not count
    int m_nSerie = 1;
    int m_nMinimum = COptErgebnis::kLeer;
    int m_nDurchgang = 0;               // pass or stage counter
    int m_nZuVerplanen = 0;             // hours to place
    int m_nVerplantInVariante = 0;
    int m_nZiel = 0;                    // pass target
    int m_nPassGroesse = 0;             // P
    int m_nPassGrenze = 0;              // M
    int m_nVorherP = 0;
    int m_nGlaettung = 0;
    int m_nTauschGrenze = 0;
    // The swap stages' settings: the swap variant value m, the second pass
    // value v (both select the weight of a lesson's second swap attempt)
    // and the swap-strength letter (the tries of an attempt).
    int m_nTauschVariante = 0;
    int m_nZweitWert = 0;
    char m_cTauschStaerke = '0';
    int m_nWiederholen = 0;             // repeat passes: 1 asked, 2 done
    int m_nNichtVerplant = 0;
    int m_nLaufStatus = 0;              // 1 running, 2 ended, 6 a stored plan loaded
    int m_nBesterPlan = 0;              // best plan number of the series
    std::uint32_t m_nOptionBits = 3;
    std::uint32_t m_nLetzteAnzeige = 0;  // time of the last view refresh (ms)
    std::string m_strStufe;             // name of the running swap stage
    COptErgebnisse m_Ergebnisse;
    CSetzListe m_SetzListe;
    CFehlProtokoll m_Fehler;
    COptTausch m_Tausch;
    CFreiTagRechner m_FreiTag;
    CLehrerZuordnung m_Zuordnung;
    // The gain scale of the teacher assignment: 100 x the share of the
    // hours to place that the variant has not placed yet.
    [[nodiscard]] int ZuordnungsSkala() const;

    // Turns the settings' weight text into the numeric weights above (when
    // the structures are built and when the weighting is applied).
    void ApplyWeights();

    // Switches the evaluation reads.
    static constexpr std::uint32_t kOptKlassenTausch = 0x02;  // option word: swaps across classes
    bool m_bStreng = false;            // strict: a forbidden request is impossible, reasons are recorded
    bool m_bEntfernen = false;         // the re-placement stage removes lessons
    bool m_bEinzelBewertung = false;   // one lesson is evaluated by itself
    bool m_bPruefModus = false;        // check mode of the student test
    bool m_bManuell = false;           // a manual step
    bool m_bSetzLaeufe = false;        // the placement passes of a plan variant run
    bool m_bAussenHalbtag = false;     // "Aussenstellen halbtageweise": sites by half-days
    std::uint32_t m_nOptionen = 0;     // option word
    int m_nBlockLaenge = 1;            // block length of the lesson being placed
    int m_nLetzteMorgenMax = 0;        // teachers' lessons wanted at most in the last morning period
    int m_nGrenzStunde = 0;            // main subjects: the limit period of the day (0: none)
    // The test text: letters 38, 39 and 40 'B' select the other class,
    // teacher and room rule sets.
    std::string m_strTest;
    // Per slot the lesson that was allowed to share a teacher's slot.
    std::vector<CUnt*> m_apTeilung;

    // The rule-set letter of the test text at a position (blank beyond it).
    [[nodiscard]] char TestZeichen(std::size_t position) const
    {
        return position < m_strTest.size() ? m_strTest[position] : ' ';
    }
};

// The controller of the current optimiser context (optimiser/optkontext.h).
COptimierung& TheOptimierung();

class CRaum;

// The weight of a room in the evaluation: from its importance code (0, 2,
// 2, 4, 50 for codes up to 4; 20000 for code 4 with a room exponent of 4 or
// more), doubled once per step of the room exponent, at most 20000.
[[nodiscard]] int RaumGewicht(const CRaum& raum);

// The students of each room row of the lesson: those of the coupling lines
// in the row (the last such line wins), else the lesson's student list,
// else, for one room row and one class, the class's students.
void CalcRaumSchueler(CUnt& unt);
