#pragma once
// CPaDaten: the working model of the break supervision on top of the
// corridors' supervision entries (CGang). It keeps one candidate row per
// teacher (which slots the teacher supervises, and the last rating), the
// working supervision through which every change of an entry's teacher
// goes, the rating weights and the bounds of the optimisation. The window
// state it shares with the printing (current corridor and teacher, view
// letter, layout switch) lives in the break-supervision plan (CPaPlan).
//
// A break is numbered by the period that follows it: break b lies between
// period b - 1 and period b; break 1 comes before the first period and
// break periods + 1 after the last. The slot of break b is the slot of
// period b, for the break after the last period the slot of the last period
// (SlotVon: the time grid's slot, for lessons and time requests). The
// supervisions themselves (the candidate rows, the blocked breaks) tell the
// breaks apart by AufsichtSlot: the break after the last period has a slot
// of its own there, so that it never shares one with the break before the
// last period.
//
// Rating and optimisation are in pabewertung.cpp.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/schrift.h"
#include "model/gang.h"
#include "substitution/pazellen.h"

class CElement;
class CLe;
class CPaDaten;
class CPaPlan;

// The settings of the rating, in the order of the weighting dialog. Every
// weight runs from 0 (unimportant) to 9 (extremely important).
struct CPaGewichte {
    enum Index : int {
        kUnterricht,        // lesson before or after the break
        kGang,              // lesson before or after in a room of the corridor
        kNichtVorSperrung,  // the period after the break is not blocked
        kNichtVorErster,    // not before the teacher's first lesson (proposal list)
        kNichtNachSperrung, // the period before the break is not blocked
        kNichtNachLetzter,  // not after the teacher's last lesson (proposal list)
        kFolge,             // no supervisions one after the other
        kDoppelstunde,      // no supervision in a double-period break (kept, not rated)
        kMinuten,           // keep within the teacher's maximum minutes
        kProTag,            // per day (kept, not rated)
        kHohlVor,           // a free period before the supervision
        kHohlNach,          // a free period after the supervision
        kAnzahl
    };
    static constexpr std::uint16_t kStandard = 5;
    static constexpr std::uint16_t kHoechster = 9;

    CPaGewichte() { m_aGewicht.fill(kStandard); }
    // The label of a weight (the weighting dialog's and the proposals' text).
    [[nodiscard]] static std::string Text(Index index);
    [[nodiscard]] std::uint16_t Gewicht(Index index) const { return m_aGewicht[static_cast<std::size_t>(index)]; }
    void SetGewicht(Index index, int wert) { m_aGewicht[static_cast<std::size_t>(index)] = static_cast<std::uint16_t>(wert); }

    // The data file keeps the settings as thirteen digits of the
    // substitution settings: max per day, then the weights in their order.
    static constexpr std::size_t kZiffern = 1 + kAnzahl;
    void AusZiffern(const std::array<std::uint8_t, kZiffern>& ziffern);
    void InZiffern(std::array<std::uint8_t, kZiffern>& ziffern) const;

    std::uint16_t m_nMaxProTag = 1;  // supervisions per teacher and day; 0 = no limit
    std::array<std::uint16_t, kAnzahl> m_aGewicht{};
};

// The candidate row of one teacher.
struct CPaLehrer {
    // m_nFlags bits written by the rating.
    static constexpr std::uint8_t kUnterrichtVor = 0x01;
    static constexpr std::uint8_t kUnterrichtNach = 0x02;
    static constexpr std::uint8_t kGangVor = 0x04;
    static constexpr std::uint8_t kGangNach = 0x08;
    static constexpr std::uint8_t kVorErster = 0x10;
    static constexpr std::uint8_t kNachLetzter = 0x20;
    static constexpr std::uint8_t kAufsichtVor = 0x40;
    static constexpr std::uint8_t kAufsichtNach = 0x80;
    // m_nFlags2 bits.
    static constexpr std::uint8_t kSperrungNach = 0x01;  // the period after the break is blocked
    static constexpr std::uint8_t kSperrungVor = 0x02;   // the period before it is blocked
    static constexpr std::uint8_t kHohlVor = 0x04;
    static constexpr std::uint8_t kHohlNach = 0x08;

    [[nodiscard]] bool HatSlot(int slot) const;
    [[nodiscard]] int GetAnzahl() const { return static_cast<int>(m_aSlots.size()); }

    CLe* m_pLehrer = nullptr;              // not owned
    std::vector<std::uint16_t> m_aSlots;   // the slots the teacher supervises
    std::uint8_t m_nFlags = 0;
    std::uint8_t m_nFlags2 = 0;
    std::int32_t m_nWert = 0;              // the last score
};

// The working supervision: the entry an operation works on.
class CPaAufsicht {
public:
    static constexpr std::uint8_t kNeu = 0x01;       // being created
    static constexpr std::uint8_t kGeloescht = 0x02; // its entry was deleted

    explicit CPaAufsicht(CPaDaten& daten) : m_Daten(daten) {}

    // Takes the entry (index into the corridor's entries); none clears it.
    void Laden(CGang* gang, int index);
    void Leeren();
    // Assigns a teacher (null: none) to the loaded entry, keeping the
    // candidate rows right.
    void SetLehrer(CElement* lehrer);
    // Marks the loaded entry deleted and clears the working supervision.
    void Loeschen();

    // The loaded entry, or null.
    [[nodiscard]] CAufsichtEintrag* Eintrag() const;

    std::uint8_t m_nFlags = 0;
    CGang* m_pGang = nullptr;
    CLe* m_pLehrer = nullptr;
    int m_nIndex = -1;  // the entry in the corridor's list
    int m_nTag = 0;
    int m_nPause = 0;
    int m_nMinuten = 0;

private:
    CPaDaten& m_Daten;
};

class CPaDaten {
public:
    // Bewerte option: the teacher already assigned is rated.
    static constexpr int kZugeordnet = 0x01;
    // BewerteAlle option: a teacher scoring 0 is assigned at once.
    static constexpr int kPerfekteZuordnen = 0x01;
    // DurchlaufOffene option: the check run.
    static constexpr int kPruefen = 0x01;
    // An entry's flag: the optimisation found no teacher.
    static constexpr std::uint8_t kFehlgeschlagen = 0x04;
    // Not possible.
    static constexpr std::int32_t kUnmoeglich = 999999;
    // The corridor that holds temporary supervisions.
    static constexpr std::string_view kTemporaerGang = "-3";

    CPaDaten();
    CPaDaten(const CPaDaten&) = delete;
    CPaDaten& operator=(const CPaDaten&) = delete;
    ~CPaDaten();

    // ---- Candidate rows and links -------------------------------------------
    [[nodiscard]] CPaLehrer* FindZeile(const CElement* lehrer);
    void BuildLehrer();
    void DeleteLehrer();
    void Verknuepfen();
    // After a data file was read: rows, links and location codes anew.
    void NachLaden();
    // The window state and the settings back to their initial values, no rows.
    void Reset();
    [[nodiscard]] const std::vector<std::unique_ptr<CPaLehrer>>& Zeilen() const { return m_apZeilen; }

    // ---- Supervisions -------------------------------------------------------
    [[nodiscard]] int CountAufsichten(int tag, int pause) const;
    // Loads the corridor's first entry at day and break (with that teacher
    // when one is given); false and cleared when there is none.
    bool FindAufsicht(CGang* gang, const CElement* lehrer, int tag, int pause);
    bool FindLehrerAufsicht(const CElement* lehrer, int tag, int pause);
    // The current corridor's (corridor view) or teacher's (teacher view)
    // entry at the cell.
    bool LadeZelle(int tag, int pause);
    // Creates the entry of the current cell from the typed text.
    void NeueAufsicht(std::string_view text);
    // Blocks or unblocks the selected cells (day, break) for the current
    // teacher; the current cell decides the direction.
    void ToggleSperrung(const std::vector<std::pair<int, int>>& zellen);
    // Weekly planning: removes the teachers of all supervisions, of the
    // current corridor's or of the current teacher's after the question (a
    // teacher that is ignored or deleted goes too). Date planning works on
    // the current cell's supervision substitution.
    void LoeschenAlle();
    // Every corridor takes the location code of its rooms (message 20009 on
    // a conflict, the later code wins).
    void SetOrtKennzeichen();
    // The window opens: rows, current corridor and teacher, highest break.
    void Vorbereiten();
    // A new school year: every supervision loses its teacher.
    void AufsichtenAnpassen();

    // ---- Rating and optimisation (pabewertung.cpp) ----------------------------
    std::int32_t Bewerte(CPaLehrer& zeile, int option);
    // The teacher proposals' rating (levorschlag_pa.cpp): the rating, the
    // supervision's own teacher rated as assigned, plus the weights of a
    // break before the teacher's first or after the last lesson of the day;
    // at most kUnmoeglich.
    std::int32_t BewerteVorschlag(CPaLehrer& zeile, bool zugeordnet);
    void BewerteAlle(int option);
    CLe* BestenZuordnen();
    void Pruefen();
    int DurchlaufOffene(int option);
    // Command "Optimieren": the dialog (true on OK) and the progress display
    // are given by the caller; false when nothing ran.
    struct COptimierungsAnzeige {
        std::function<void(int)> fnStart;       // range 0 .. n
        std::function<void(int)> fnPosition;
        std::function<void()> fnEnde;
    };
    bool Optimieren(const std::function<bool(CPaDaten&)>& dialog, const COptimierungsAnzeige& anzeige = {});
    // The bounds dialog's OK: reads "von", "bis" and the shortest break.
    void SetOptimierungsGrenzen(int von, int bis, int kuerzeste);
    // The weighting dialog's "Übernahme": the settings are taken inside the
    // database action 18; false (nothing taken) when it is refused.
    bool GewichteUebernehmen(const CPaGewichte& gewichte);
    // The weighting dialog may open (right 238).
    [[nodiscard]] static bool GewichtungErlaubt();

    // ---- Helpers the window and the rating share ----------------------------
    // The slot of break `pause` on day `tag`; 0 when the grid has none.
    [[nodiscard]] static int SlotVon(int tag, int pause);
    // The supervision slot of the break: SlotVon, for the break after the
    // last period of the day that slot with kSlotNachLetzter added; 0 when the
    // grid has none.
    static constexpr int kSlotNachLetzter = 0x8000;
    [[nodiscard]] static int AufsichtSlot(int tag, int pause);
    // The time grid's slot of a supervision slot.
    [[nodiscard]] static int RasterSlot(int aufsichtSlot) { return aufsichtSlot & ~kSlotNachLetzter; }
    // The break-supervision window is open (its grid shows the plan).
    [[nodiscard]] bool FensterOffen() const;
    // While the window is open a fixed planning period takes no change:
    // message 16532.1 and true.
    [[nodiscard]] bool AenderungGesperrt() const;
    // The active planning period is fixed (several periods).
    [[nodiscard]] static bool IstPeriodeFixiert();
    // The corridors of the school (not deleted), in list order.
    [[nodiscard]] static std::vector<CGang*> Gaenge();
    [[nodiscard]] CPaPlan& Plan() const { return m_Plan; }
    // A room's corridor field names the corridor: both padded with blanks to
    // one length and compared with wildcards; an empty field names none.
    [[nodiscard]] static bool GangPasst(std::string_view gang, std::string_view feld);
    // The day number of weekday `tag` in the week of the planning date.
    [[nodiscard]] static int DatumVon(int tag);

    CPaAufsicht m_Aufsicht;
    CGang* m_pGangFilter = nullptr;  // the optimisation's corridor; null: all
    int m_nAktTag = 0;
    int m_nAktPause = 0;
    bool m_bMinuten = false;   // the corridor view shows minutes
    bool m_bLangname = false;  // the corridor view shows long names
    bool m_bDatum = false;     // date planning (substitution mode)
    int m_nMaxPause = 0;
    int m_nVonPause = 0;
    int m_nBisPause = 0;       // 0: no upper bound
    int m_nKuerzeste = 0;      // shortest break in minutes
    bool m_bPruefen = false;   // the optimisation is the check run
    CPaGewichte m_Gewichte;
    CPaFarben m_Farben;        // the window's cell colours
    // Set by the open teacher-proposal grid: refreshes it (the window calls
    // it on a cell change).
    std::function<void()> m_fnVorschlag;
    void VorschlagAktualisieren() const
    {
        if (m_fnVorschlag) m_fnVorschlag();
    }
    // Set up after every load: the font of the plan, the Austria mark
    // (school types 1 and 3) and the option byte, whose bit 3 the state
    // code "NRWE" sets.
    static constexpr std::uint8_t kOptionNRWE = 0x08;
    CSchrift m_Schrift;
    std::uint8_t m_nOesterreich = 0;
    std::uint8_t m_nOptionen = 0;

private:
    friend class CPaAufsicht;
    // The entries of the corridor that the walk shows (not deleted, with a
    // day, of the active planning period), by index.
    template <class Fn>
    static void FuerEintraege(CGang& gang, Fn&& fn);
    [[nodiscard]] static bool IstSichtbar(const CAufsichtEintrag& eintrag);
    // Date planning: the supervision substitution of the current cell is
    // removed (set up alone), marked without substitute, or made.
    void LoeschenDatum();
    [[nodiscard]] std::int32_t Strafe(CPaGewichte::Index index, int faktor) const;
    // The entry loses its teacher, also one that is ignored or deleted and
    // therefore never loaded.
    void LehrerEntfernen(CGang& gang, int index);

    CPaPlan& m_Plan;
    std::vector<std::unique_ptr<CPaLehrer>> m_apZeilen;
    bool m_bVerknuepfen = false;  // links being rebuilt: nothing is marked changed
    bool m_bSchuljahrWechsel = false;  // a new school year clears the supervisions
};

// The school's break-supervision model.
CPaDaten& ThePaDaten();

// Named entry points for the other subsystems: a new school year removes
// every supervision's teacher; the rooms' corridor texts give the corridors
// their location codes.
inline void PausenaufsichtenAnpassen() { ThePaDaten().AufsichtenAnpassen(); }
inline void PaRaumZuordnung() { ThePaDaten().SetOrtKennzeichen(); }

// Menu command "Pausenaufsicht": false (message 10130) when no corridor
// exists; otherwise the model is prepared for the window.
bool PausenaufsichtOeffnen();

template <class Fn>
void CPaDaten::FuerEintraege(CGang& gang, Fn&& fn)
{
    // By index: the walk of the corridor (StartAufsicht) may be used by the
    // callee, and an assignment may delete an entry but never moves one.
    const std::size_t anzahl = gang.m_aAufsichten.size();
    for (std::size_t i = 0; i < anzahl; ++i)
        if (IstSichtbar(gang.m_aAufsichten[i])) fn(static_cast<int>(i), gang.m_aAufsichten[i]);
}
