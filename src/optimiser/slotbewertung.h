#pragma once
// CBewertung: how good would each slot of the week be for one lesson? It
// keeps one score per slot for the current lesson (the rating row), lets the
// lesson's own rules (its time requests, its other hours, its student list)
// and the passes of every element of the lesson (classes and students,
// teachers, rooms) add penalties and bonuses slot by slot, and leaves the
// scores and their sum for the caller. One object serves the whole program;
// it registers itself as the placing helpers' evaluation.
//
// The element passes walk the slots 1 .. N with positions that advance one
// record per slot; the pass state below is overwritten by every pass.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "optimiser/bewertung.h"
#include "optimiser/slotwert.h"

class CKla;
class CKlaLe;
class CLe;
class CRaum;
class CStpEl;
class CUnt;
struct CFreiWeg;
struct CGewichtWerte;
struct CStpElSlot;
struct CUntRaumZeile;
struct CZrStunde;
class COptKontext;
class COptimierung;
class CZeitraster;
class ITotalDiagHaken;

COptimierung& TheOptimierung();

class CBewertung final : public IBewertung {
public:
    // SetUnt options.
    static constexpr int kLeeren = 0x01;     // clear the rows first
    static constexpr int kNurEigene = 0x02;  // every slot but the own slot is impossible
    static constexpr int kNurLehrer = 0x04;  // only the own-hours rule and the teacher passes
    static constexpr int kFokus = 0x10;      // only the focus element's passes

    // Reason codes of AddCost.
    static constexpr int kGrundElement = 1;
    static constexpr int kGrundRaum = 3;
    static constexpr int kGrundFachGrenze = 4;
    static constexpr int kGrundZeitwunsch = 9;

    // An entry of the swap candidate table.
    struct CTauschKandidat {
        CUnt* m_pUnt = nullptr;
        std::int16_t m_nWechsel = 0;  // how often another lesson was recorded
        std::int16_t m_nRang = 0;     // the planning grid's slot ranking
    };

    CBewertung();
    ~CBewertung() override;
    CBewertung(const CBewertung&) = delete;
    CBewertung& operator=(const CBewertung&) = delete;

    // ---- The evaluation of a lesson ------------------------------------

    // Rates the lesson at every slot (options above).
    void SetUnt(CUnt& unt, int optionen) override;
    [[nodiscard]] int Wert(int stunde) const override;
    void SetAktuelleStunde(int stunde) override { m_nStunde = stunde; }

    // Adds cost to the running score; true when the score became 20000.
    // The re-placement stage's removal records the reason in the lesson.
    bool AddCost(int stunde, int kosten, int grund);
    // The lesson's time requests and its week-position preference.
    void RateZeitwuensche(CUnt& unt);
    // Closes the slots of the lesson's other hours.
    void BlockOwnStunden();
    // The student-list test of a slot; true when the slot may be shared.
    bool SchuelerKollision(int stunde, CStpEl& element);

    // The rows are sized for the time grid (N + 1 records each).
    void Dimensionieren();
    [[nodiscard]] int Stunden() const { return m_nN; }
    [[nodiscard]] CSlotZeile& Zeile() { return m_aS; }
    [[nodiscard]] const CSlotZeile& Zeile() const { return m_aS; }
    // Half-hour rows 1 (first half), 2 (second half), 3 (whole slot).
    [[nodiscard]] const CSlotZeile& HalbZeile(int n) const { return m_aHalb[static_cast<std::size_t>(n - 1)]; }
    [[nodiscard]] CSlotWert& HalbZelle(int n, int stunde)
    {
        return m_aHalb[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(stunde)];
    }
    [[nodiscard]] int Summe() const { return m_nSumme; }
    void SetSumme(int summe) { m_nSumme = summe; }
    // The numeric weight of a position of the weight text, and its level
    // (0 to 5) as recovered from the weight.
    [[nodiscard]] int Gewicht(int p) const { return W(p); }
    [[nodiscard]] int GewichtStufe(int p) const;
    // The running score of the slot the rules are looking at.
    [[nodiscard]] int Laufwert() const { return m_nWert; }
    void SetLaufwert(int wert) { m_nWert = wert; }
    // Registers the object as the placing helpers' evaluation and takes the
    // weights of the controller.
    void Anmelden();
    // The data are emptied: no current lesson, no slot, empty rows and
    // swap table.
    void Zuruecksetzen();
    // The working weights follow the controller's numeric weights.
    void GewichteUebernehmen(const CGewichtWerte& werte);

    // ---- Class and student pass ----------------------------------------

    void KlassenDurchlauf(CKla& element);
    // The other class and teacher rule sets (test text letters 38 and 39
    // 'B'): the same walks with their own sequence-group, group and
    // single-hour rules.
    void KlassenDurchlaufAlt(CKla& element);
    void LehrerDurchlaufAlt(CLe& element);
    void FolgeGruppenRegel();
    void GruppenRegelAlt();
    void EinzelstundeRegelAlt();
    void KlassenElementDurchlauf(CKla& element);
    void DurchlaufInit(char art);
    void KlassenGewichte(int a);
    void SchuelerAnteil();
    void NaechsteStunde(char art);
    // NaechsteStunde in two halves: the slot with its records and the day's
    // values, then the neighbours' records and lessons. A walk that reads
    // no neighbour takes the second half only at the last slot, so that the
    // walk ends with the records of a whole step.
    inline void NaechsteStundeKern(char art);
    void NaechsteStundeNachbarn();
    // The first slot of a half-day: no neighbour before it, the day's values.
    void HalbtagBeginn(char art);
    // The walk's records for NaechsteStunde (m_pWegSlots ...).
    void WegMerken();
    void Tageswuensche(char art);
    [[nodiscard]] int TageswunschKosten(int code, int anzahl, char art) const;
    void ZaehlerVorschau();
    void WochenfolgeRegel();
    void KlassenRegeln();
    void KlassenKollision();
    void SperrRegel();
    void RandRegel();
    void RandfachRegel();
    void HauptfachRegel();
    void FachfolgeRegel(char eigen, char nachbar, const CStpElSlot* eintrag, const CUnt* nachbarUnt);
    void HalbstundenRegel();
    void HalbstundenPruefung();
    [[nodiscard]] int HalbSeiteFrei(int seite) const;
    void MerkeTauschKandidat(CUnt* unt, int stunde);
    int Schlussregeln();
    void OrtHalbtag();
    void OrtRegel();
    void OrtNachbar(char eigen, const CStpElSlot* eintrag, char nachbar, bool pause, int seite);
    void StundenwunschRegel();
    void MittagRegel();
    void TageszahlRegel();
    void LeerTagRegel();
    void EinzelstundeRegel();
    void StufenRegel();
    void KlassenHohlRegel();
    // Rates the class's slots as free slots without a current lesson, for
    // the moves of a column (options kLeeren and kNurEigene as SetUnt).
    void RateFree(CKla& element, int optionen);
    // The same with the class's walk kept in `weg`: a walk kept for this
    // class is read instead of walking the week, any other is replaced by
    // this class's walk (null: nothing kept). `basis`: the row holds these
    // scores when the walk begins (the column's base row; null: unknown).
    void RateFree(CKla& element, int optionen, CFreiWeg* weg, const CSlotZeile* basis);

    // ---- Teacher pass ---------------------------------------------------

    void Durchlauf(CLe& element);
    void ElementDurchlauf(CLe& element);
    void LehrerGewichte(int a);
    void LehrerRegeln();
    bool BelegtRegel();
    void LehrerHohlRegel();
    // Results: 4 undecided, 1 sharing allowed, 2 forbidden.
    int PartnerPruefung(CUnt& partner);

    // ---- Room pass ------------------------------------------------------

    void RaumDurchlauf(CUnt& unt);
    void RaumElementDurchlauf(CUnt& unt);
    void RaumStunden();
    void RaumZeileInit();
    void RaumSuche();
    void RaumWahl();
    void RaumKandidat();
    void RaumKandidatVoll();
    void RaumHalbKandidat();
    void RaumWunsch(CRaum& raum);
    // The cost of a room held by another lesson at the slot in worst-hour
    // mode 1: the tolerated-sharing check decides (undecided: the cost;
    // forbidden: the row cost; allowed: the cost plus the check's change).
    int RaumTeilungsKosten(CRaum& raum, int stunde, int kosten, int zeilenKosten);

    // ---- A worker's evaluation -----------------------------------------

    // Makes this the evaluation of a worker thread of the run whose
    // evaluation is `lauf`: its weights, settings and row sizes; the rooms
    // it reserves go to a list of its own instead of the rooms' slots, and it
    // shows no status.
    void ArbeiterVon(const CBewertung& lauf);
    // The worker's reservations are given up.
    void EigeneReservierungenLeeren() { m_aReserviert.clear(); }
    // The run's own evaluation rates beside its workers, which read the
    // plan's rooms: meanwhile the rooms it reserves go to its own list (the
    // plan's rooms must hold no reservation when this begins); `NebenEnde`
    // reserves them in the rooms' slots, as rating alone would have.
    void NebenArbeitern();
    void NebenEnde();

    // ---- State the callers set -----------------------------------------

    CUnt* m_pUnt = nullptr;        // the current lesson
    int m_nStunde = 0;             // the current slot c: where the lesson's hour stands while it moves
    CStpEl* m_pFokus = nullptr;    // option kFokus: only this element's passes run
    bool m_bLehrerAus = false;     // the total diagnosis switched the teacher passes off
    bool m_bGruppenLauf = false;   // a group evaluation runs: the rooms keep their reservations
    int m_nKollisionsKosten = 4000;  // the teachers' collision cost while placing
    // The teachers' day-request costs of codes 2 and 3 (the swap stages
    // may set them to 0).
    int m_nLeTagKosten2 = 0;
    int m_nLeTagKosten3 = 0;
    std::vector<CTauschKandidat> m_aTausch;  // index = slot
    int m_nTauschLetzte = 0;
    std::int64_t m_nAufrufe = 0;   // room passes run

private:
    // The working weights of one element pass.
    struct CArbeitsGewichte {
        int m_nFreiSchnitt = 0;
        int m_nGKenn = 0;
        int m_nLetzteWahl = 0;
        int m_nLetzteRand = 0;
        int m_nRandWahl = 0;
        int m_nRandRand = 0;
        int m_nStarkBonus = 0;
        int m_nHohl = 0;
        int m_nTageszahl = 0;
        int m_nTageszahlSkaliert = 0;
        int m_nBonus = 0;
        int m_nTagBonus = 0;
        int m_nTagBonusStark = 0;
        int m_nMittagBonus = 0;
        int m_nMittag = 0;
        int m_nEinzel = 0;
        int m_nEinzelWunsch = 0;
        int m_nTagSperre = 0;
        int m_nTagWeich = 0;
        int m_nFolge = 0;
        int m_nFolgeViertel = 0;
        int m_nWunschKosten = 0;
        int m_nOrt = 0;
        int m_nOrtSchritt = 0;
        int m_nDoppelHohl = 0;
        int m_nBlock = 0;
        int m_nRast = 0;
        int m_nKollision = 0;
        int m_nOhneUnt = 0;  // without a current lesson: the cost of a free slot elsewhere
        bool m_bNachbarBelegt = false;
    };
    // The best and the candidate rooms of a room row.
    struct CRaumWahl {
        std::array<CRaum*, 4> m_apRaum{};  // whole slot, rows 1, 2, 3
        std::array<int, 4> m_aKosten{slotwert::kUnmoeglich, slotwert::kUnmoeglich, slotwert::kUnmoeglich,
                                     slotwert::kUnmoeglich};
        std::uint8_t m_nFlags = 0;
        CRaum* m_pTauschRaum = nullptr;  // the candidate's swap-chain room
        void Leeren() { *this = CRaumWahl(); }
    };

    [[nodiscard]] CSlotWert& Zelle(int stunde) { return m_aS[static_cast<std::size_t>(stunde)]; }
    // The small helpers of every rule (slotbewertung_helfer.h).
    [[nodiscard]] inline CStpElSlot* Eintrag(int stunde) const;
    [[nodiscard]] inline CUnt* UntAn(const CStpElSlot* eintrag) const;
    [[nodiscard]] inline bool Setzen() const;
    [[nodiscard]] inline bool HatUnt(const CStpElSlot* eintrag) const;
    [[nodiscard]] int W(int p) const { return m_aW[static_cast<std::size_t>(p)]; }
    inline void Melden(int grund, int wert, int flags) const;
    void Speichern(int wert);
    void LehrerTagesKosten();
    void ElementSchleife(bool lehrer);
    [[nodiscard]] inline bool GleicherHalbtag(int a, int b) const;
    [[nodiscard]] inline bool GleicherTag(int a, int b) const;
    // The walk's current slot lies in the half-day or day of slot c: what
    // GleicherHalbtag(m_nS, m_nStunde) and GleicherTag(m_nS, m_nStunde)
    // give, read from the walk's time-grid records (NaechsteStunde,
    // DurchlaufInit).
    [[nodiscard]] inline bool HalbtagWieC() const;
    [[nodiscard]] inline bool TagWieC() const;
    [[nodiscard]] inline const CZrStunde* Zr(int stunde) const;
    // The element's day is rated as one span, not by half-days.
    [[nodiscard]] bool GanzerTag() const;

    // The parts of the current optimiser context and school that every rule
    // asks for: found once when an evaluation starts (SetUnt, RateFree) and
    // kept until it ends; outside one they are asked for each time.
    class CTeileAuswahl {
    public:
        explicit CTeileAuswahl(CBewertung& bewertung);
        CTeileAuswahl(const CTeileAuswahl&) = delete;
        CTeileAuswahl& operator=(const CTeileAuswahl&) = delete;
        ~CTeileAuswahl();

    private:
        CBewertung& m_bewertung;
        ITotalDiagHaken* const* m_ppHaken;
        COptimierung* m_pOpt;
        CBewertungsZustand* m_pZustand;
        const std::uint8_t* m_pLaufZustand;
        const CZeitraster* m_pRaster;
    };
    [[nodiscard]] COptimierung& Opt() const { return m_pOpt != nullptr ? *m_pOpt : TheOptimierung(); }
    [[nodiscard]] CBewertungsZustand& Zustand() const
    {
        return m_pZustand != nullptr ? *m_pZustand : TheBewertungsZustand();
    }
    // The run's planning phase (COptimierung::GetPlanung).
    [[nodiscard]] std::uint8_t Planung() const
    {
        return m_pLaufZustand != nullptr ? *m_pLaufZustand : PlanungDesLaufs();
    }
    [[nodiscard]] const CZeitraster& Raster() const { return m_pRaster != nullptr ? *m_pRaster : RasterDerSchule(); }
    [[nodiscard]] static std::uint8_t PlanungDesLaufs();
    [[nodiscard]] static const CZeitraster& RasterDerSchule();
    // The registered diagnosis while it records (TotalDiagAufzeichnung).
    [[nodiscard]] ITotalDiagHaken* Aufzeichnung() const;
    void MeldenAnHaken(int grund, int wert, int flags) const;

    ITotalDiagHaken* const* m_ppHaken = nullptr;  // the context's diagnosis slot
    COptimierung* m_pOpt = nullptr;
    CBewertungsZustand* m_pZustand = nullptr;
    const std::uint8_t* m_pLaufZustand = nullptr;
    const CZeitraster* m_pRaster = nullptr;

    // Rows and results.
    int m_nN = 0;
    CSlotZeile m_aS;
    std::array<CSlotZeile, 3> m_aHalb;
    int m_nSumme = 0;
    int m_nWert = 0;  // the running score
    std::array<int, 38> m_aW{};
    int m_nSperrKosten = slotwert::kUnmoeglich;  // the blocked cost X
    int m_nGewichtStufe15 = 0;  // the level character of weight position 15

    // Element-pass state.
    CStpEl* m_pElement = nullptr;
    CKlaLe* m_pKlaLe = nullptr;
    char m_cArt = 0;
    int m_nS = 0;
    const CZrStunde* m_pZr = nullptr;
    CStpElSlot* m_pRec = nullptr;
    CUnt* m_pSUnt = nullptr;
    const CZrStunde* m_pZrC = nullptr;
    CStpElSlot* m_pRecC = nullptr;
    CStpElSlot* m_pVorRec = nullptr;
    CUnt* m_pVorUnt = nullptr;
    CStpElSlot* m_pNachRec = nullptr;
    CUnt* m_pNachUnt = nullptr;
    // The walk's records as NaechsteStunde reads them, found when the walk
    // starts (DurchlaufInit): the element's slot records and the time grid's
    // slot records with their counts.
    const CStpEl* m_pWegElement = nullptr;
    CStpElSlot* m_pWegSlots = nullptr;
    std::size_t m_nWegSlots = 0;
    const CZrStunde* m_pWegZr = nullptr;
    int m_nWegZr = 0;
    int m_nTag = 0;
    std::uint32_t m_nTagWort = 0;
    int m_nWunsch = 0;
    int m_nCodeTag = 0;
    int m_nCodeHalb = 0;
    int m_nCodeKomb = 0;
    int m_nD = 0;
    int m_nH = 0;
    int m_nAd = 0;
    int m_nBd = 0;
    int m_nAh = 0;
    int m_nBh = 0;
    int m_nHalbKosten = 0;
    int m_nLeerBonus = 0;
    // The empty-day rule's count of the class's hours per weekday and of its
    // days with at most one hour, found once per walk (-1: not yet).
    std::vector<int> m_aTagStunden;
    int m_nDuenneTage = -1;
    bool m_bOffen = false;
    bool m_bErsteGesehen = false;
    bool m_bZweiteGesehen = false;
    bool m_bDritteGesehen = false;
    int m_nStufenByte = 0;
    int m_nAnteil = 50;
    bool m_bEinzelNachbar = false;
    CArbeitsGewichte m_G;
    std::unique_ptr<CUnt> m_pLeerUnt;  // the empty lesson: stands for a missing one
    CUnt* m_pLeer = nullptr;           // m_pLeerUnt
    bool m_bAlt = false;      // the other rule set runs

    // A worker's evaluation and its room reservations.
    bool m_bArbeiter = false;
    struct CReservierung {
        const CStpElSlot* m_pSlot = nullptr;
        CRaum* m_pRaum = nullptr;
        int m_nStunde = 0;
    };
    std::vector<CReservierung> m_aReserviert;
    // The room's slot is reserved for the rest of the evaluation.
    [[nodiscard]] bool Reserviert(const CStpElSlot& slot) const;
    void Reservieren(CRaum& raum, int stunde);

    // Room-pass state.
    int m_nRaumGrenze = slotwert::kUnmoeglich;
    const CUntRaumZeile* m_pZeile = nullptr;
    CRaum* m_pErsterRaum = nullptr;
    CRaum* m_pKandidat = nullptr;
    CStpElSlot* m_pKandRec = nullptr;
    int m_nDistanz = 0;
    int m_nDistanzZaehler = 0;
    int m_nZeilenKosten = 0;
    int m_nKapazitaet = 0;
    int m_nEinheit = 0;
    CRaumWahl m_Beste;
    CRaumWahl m_Kand;
    bool m_bTauschKette = false;
};

// The evaluation of the current optimiser context (optimiser/optkontext.h).
CBewertung& TheBewertung();

// Clears the reservation marks of every room the evaluation reserved.
void RaumReservierungenLoeschen();
// Reserves the room at the slot for the rest of the evaluation.
void RaumReservieren(CRaum& raum, int stunde);
// The other lesson moves together with the lesson: every class of it is a
// class of the lesson.
[[nodiscard]] bool UntKlassenGedeckt(const CUnt& andere, const CUnt& unt);
