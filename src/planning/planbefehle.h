#pragma once
// The planning commands of a planning grid: placing and removing one hour
// with its checks and questions, deleting and fixing at the current cell,
// the history with its Ctrl groups and undo, and the list of unplaced
// lessons. The views forward their commands here; every rule lives here.

#include <memory>
#include <string>
#include <vector>

#include "base/nachfrage.h"

class CElement;
class CUnt;
class CUntFolg;
class IPDlgRaster;
class IPlanFenster;
struct CPDlgBefehlsLage;
struct CPlanHistEintrag;
struct CUntStd;

// The answers of the half-period question.
inline constexpr int kHalbAbbruch = 1;
inline constexpr int kHalbGanz = 2;
inline constexpr int kHalbErste = 4;
inline constexpr int kHalbZweite = 8;

class CPDlgBefehle {
public:
    // PlanUnt and CheckPlanUnt flags.
    static constexpr int kFragen = 0x001;          // the checks ask; without it they displace
    static constexpr int kKlaKollision = 0x002;    // class and student collisions allowed
    static constexpr int kHalb40 = 0x004;          // the half marked 0x40
    static constexpr int kHalb20 = 0x008;          // the half marked 0x20
    static constexpr int kOhneFrage = 0x020;       // refuse where a question would be asked
    static constexpr int kSchulStunde = 0x100;     // the slot is a school slot number
    static constexpr int kLeKollision = 0x200;     // teacher collisions allowed
    static constexpr int kRaeumeNeu = 0x400;       // re-assign the rooms
    // DeleteAtCell flags.
    static constexpr int kLoeschenEinfach = 0x1;
    static constexpr int kLoeschenAktuell = 0x2;   // the removed lesson becomes current
    static constexpr int kLoeschenWeiter = 0x4;    // step to the next slot
    // PlanSelectedUnt modes.
    static constexpr int kModusKollision = 0x1;
    static constexpr int kModusLeKollision = 0x2;
    static constexpr int kModusRaeume = 0x4;
    // Update hint of a planning change.
    static constexpr unsigned kHintPlanung = 0x2000;

    // The question asked before a lesson is placed (a whole or a half
    // period); answers kHalbAbbruch .. kHalbZweite.
    using HalbFrage = int (*)(CUnt& unt, int schulStunde, int bloecke);

    explicit CPDlgBefehle(IPDlgRaster& raster);
    CPDlgBefehle(const CPDlgBefehle&) = delete;
    CPDlgBefehle& operator=(const CPDlgBefehle&) = delete;

    // Runs a popup or toolbar command of the planning window; false for a
    // command that opens a window of its own (swap proposals, local
    // optimisation, room and teacher window, settings, time requests,
    // refresh of the instance link, swap-chain mark), which the view handles.
    bool Ausfuehren(int befehl, bool umschalt = false);
    // What the command states depend on, read from the grid.
    [[nodiscard]] CPDlgBefehlsLage Lage() const;

    // Places one hour of the lesson at the slot.
    void PlanUnt(CUnt& unt, int stunde, int flags);
    // Removes the placed hour at the slot (flag 1: a school slot).
    void EntplanUnt(CUnt& unt, int stunde, int beginn, int flags);
    // Places the current lesson at the current slot.
    void PlanSelectedUnt(int modus);
    // 1 pass, 0 refused.
    int CheckPlanUnt(CUnt& unt, int flags);
    int CheckElement(CUnt& unt, CElement& element, int schulStunde, int flags);
    int CheckKlassengruppe(CUnt& unt, int schulStunde, int flags);
    // Removes every lesson that occupies the element at the current slot.
    void EntplanElement(CElement& element);
    void DeleteAtCell(int flags);
    void DeleteRowStd();
    void ToggleFix();
    // 1 for a lesson fixed with X (or through an element); with `zeigen`
    // the message is shown.
    int CheckXFixiert(const CUnt& unt, bool zeigen);
    // Removes every lesson of the band from the own slot.
    void EntplanBand(CUntFolg& band, int stunde);

    // History.
    void MarkHistGruppe(CPlanHistEintrag& eintrag);
    // Undoes the newest entry (and its partner); returns the undone
    // entry's lesson and school slot.
    bool UndoPlanHist();
    // The refresh after the history changed.
    void RefreshAfterHist();

    // The list of unplaced lessons.
    void BuildNvpListe();
    void MarkNvpListe(int flags);

    // Dropping on the list of unplaced lessons: a drag of placed hours (each
    // run as long as the lesson is placed there) or of a lesson (every
    // placement, each tried once). Returns the hours removed.
    [[nodiscard]] static bool CanDrop();
    int EntplanDropped();
    int EntplanLauf(CUnt& unt, int stunde, int anzahl, int tag, int beginn);
    int EntplanAlle(CUnt& unt);

    // Row commands.
    // All classes, teachers and rooms (the row's kind first; with `nurErste`
    // only that kind), hidden elements left out.
    void ShowAllElements(bool nurErste);
    // The teachers of the row's class (or the classes of its teacher).
    void ShowTeachersOfClass();
    // The row's room becomes its alternative room.
    void ShowAusweichraum();
    [[nodiscard]] static std::vector<CElement*> AlleElemente(char zeilenArt, bool nurErste);
    [[nodiscard]] static std::vector<CElement*> PartnerElemente(CElement& element, int schulStunde);
    void ToggleCutRows();
    void MakeCurrentUnt();
    void ShowSecondUnt();

    // In-cell entry: the typed text (x, &, &&, a number).
    void EndCellEntry(const std::string& alt, const std::string& neu);

    [[nodiscard]] IPDlgRaster& GetRaster() const { return m_Raster; }

    bool m_bBehalten = false;    // keep the current lesson
    bool m_bNeuMarkieren = false;  // the unplaced list must be marked again
    int m_nNvpSumme = 0;         // open whole hours of the list (the form view shows it)
    // The optimiser's partial placement is on (only lessons with letter 'a'
    // are planned): the list then holds only lessons removed by hand.
    bool m_bTeilVerplanung = false;
    HalbFrage m_pHalbFrage;  // the half-period question (null: a whole period)
    IPlanFenster* m_pFenster = nullptr;  // raised after a placement question

private:
    void PlaceOrStop(CUnt& unt, int flags);
    int CheckElemente(CUnt& unt, int schulStunde, int flags, bool nurLehrer);
    bool AskEntplanFixiert(const CUnt& unt, const CUntStd& std);
    void UndoHistEntry(const CPlanHistEintrag& eintrag);
    void EnterHour(CUnt& unt, int schulStunde, int flags);

    IPDlgRaster& m_Raster;
    bool m_bGruppeOffen = false;
    CNachfrageObj m_FixFrage;
};

// The placement flags of CUnt's entry for the PlanUnt flags.
[[nodiscard]] int PlanUntStdFlags(int flags);
// The half-period answer as PlanUnt flags (0 for a whole period, -1 to stop).
[[nodiscard]] int HalbAntwortFlags(int antwort);
