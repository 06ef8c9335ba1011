#pragma once
// CMinutStp: the minute timetable object of a school (TheMinutStp, a part
// of the current school). It carries the minute-mode switch, the minute
// time grid's settings and the working state of the operations that enter a
// lesson's minute placement (a day, a start and a length) into the slot
// tables of its classes, teachers, rooms and students, take it out again and
// choose rooms for it. In the minute
// timetable the slots of a day are places, not times: an element's minute
// placements of a day fill the day's slots from the first on, ordered by
// start, without holes.

#include <cstdint>
#include <map>
#include <string>

#include "model/detail/untsatzspalten.h"
#include "model/minutendienste.h"
#include "model/untstd.h"

class CElement;
class CKoppZeile;
class CRaum;
class CStpEl;
class CUnt;

// A minute placement's start (minute of the day) and length in minutes;
// the placements count both in five-minute steps.
[[nodiscard]] inline int MinutStdBeginn(const CUntStd& std) { return untsatz::SchritteZuMinuten(std.m_nBeginn); }
[[nodiscard]] inline int MinutStdLaenge(const CUntStd& std) { return std.m_nLaenge * untsatz::kMinutenProSchritt; }

// A school day of the minute timetable: its minutes (start and the minute
// after its end, 0 and 0 without the day) and its slots (first 0 and last
// -1 when it has none).
struct CMinutTag {
    int nBeginn = 0;
    int nEnde = 0;
    int nErsterSlot = 0;
    int nLetzterSlot = -1;

    // [von, von + laenge) lies within the day's minutes.
    [[nodiscard]] bool Umfasst(int von, int laenge) const { return von >= nBeginn && von + laenge <= nEnde; }
};

class CMinutStp : public IMinutenDienste {
public:
    // Placement flags beyond the model's (fixed 0x01, half 0x02, entered 0x04).
    static constexpr std::uint8_t kKollision = 0x08;
    static constexpr std::uint8_t kUmgestellt = 0x10;
    // Most room candidates FindRaum scores.
    static constexpr int kMaxRaumKandidaten = 40;

    // The program works with the minute timetable (the switch the data file
    // keeps with its minute values; setting it also sets the model's
    // IsMinutenStundenplan).
    [[nodiscard]] static bool IstMinutenModus();
    static void SetMinutenModus(bool minuten);

    // ---- settings ----
    // The six values of the minute time grid live with the data file's
    // record (CMinutenEinstellungen); these read them.
    [[nodiscard]] static int StdLaenge();
    [[nodiscard]] static int Wegezeit();
    [[nodiscard]] static int KlaPause();
    [[nodiscard]] static int KlaPauseMax();
    [[nodiscard]] static int LePause();
    [[nodiscard]] static int RaumPause();

    int m_nUmstellArt = 0;       // 0 none, 1 by the periods' times (A), 2 by subject lengths and pauses (B)
    bool m_bUmstellen = false;   // a conversion runs: no rooms are searched
    bool m_bGeaendert = false;   // minute mode is or was on (set by the dialog and the readers)
    bool m_bDoppelEinzeln = false;  // the conversion treats consecutive periods as separate lessons
    // Room capacities count when rooms are chosen (the room optimisation's switch).
    bool m_bKapazitaeten = false;

    // ---- working state ----
    CUnt* m_pUnt = nullptr;
    CUntStd* m_pStd = nullptr;
    CStpEl* m_pElement = nullptr;
    // The conversion's: the period placement being converted, the current
    // slot of the week (0: every slot), its day and period, the block
    // length in periods.
    CUntStd* m_pPeriodenStd = nullptr;
    int m_nAktStunde = 0;
    int m_nAktTag = 0;
    int m_nAktPeriode = 0;
    int m_nBlock = 0;
    bool m_bLetzterBlock = false;  // the block holds the lesson's last period
    // Per class the last slot a conversion by pauses filled.
    std::map<const CStpEl*, int> m_aLetzteStunde;

    // ---- set-up and conversion ----
    // Command "Minuten-Stundenplan": refreshes the views, runs InitMinutStp,
    // shows the dialog of the switch and applies its answer
    // (DialogBeendet).
    void OpenDialog();
    // The steps after the switch dialog closed: OK takes the check box's
    // value, Cancel restores `vorher`; a changed mode invalidates the
    // planning structures; every lesson loses the minute placements that
    // leave their day; the title and the start windows are renewed.
    void DialogBeendet(bool ok, bool minutenModus, bool vorher);
    // Substitution planning works in periods: before it begins the minute
    // mode is switched off (the planning structures are prepared again).
    void MinutenModusAus();
    // Display modes told to the windows (IFensterDienste::AnzeigeModusGewechselt).
    static constexpr int kAnzeigeNormal = 2;
    static constexpr int kAnzeigeMinuten = 4;
    static constexpr int kAnzeigeVertretung = 8;
    // The windows learn the display mode after the minute mode changed.
    static void AnzeigeModusMelden();
    // Converts the period timetable into minute placements by the chosen
    // kind (m_nUmstellArt 1 or 2) and switches minute mode on.
    void Convert();
    // Defaults of the settings, the days' minutes, the elements' and the
    // lessons' minute values.
    void InitMinutStp() override;
    void ResetLessons();
    void ElementMinuten(CElement& element);
    // The element's blocked spans from its time requests of code 1 and from
    // its per-day rules of code 1.
    void BuildSpannen(CElement& element);
    void BuildTagesSpannen(CElement& element);
    // One conversion pass over the plannable lessons (slot 0: all slots).
    void ConvertLessons(int stunde);
    // The periods of the lesson that follow the placement `index` in the
    // directly following slots of its day, itself included.
    [[nodiscard]] int BlockLaenge(const CUnt& unt, std::size_t index) const;
    void ConvertByTimes();
    void ConvertByPauses();
    // The earliest start from `beginn` on that the elements' placements of
    // the current day leave (classes: also their pauses and last slot).
    [[nodiscard]] int EarliestStart(int beginn, bool klassen);
    // A minute placement of the current lesson on the current day, unless
    // it leaves the day.
    void NewPlacement(int beginn, int laenge);
    // The minutes of the lesson's minute placements that have a day.
    [[nodiscard]] static int VerplanteMinuten(const CUnt& unt);

    // Appends a placement to the current lesson's minute list and stores it.
    CUntStd* NewMinutStd(int tag, int beginn, int laenge, int flags);
    // Enters the current placement everywhere (flag 1: the coupling lines'
    // rooms; flag 2: the current validity range stays).
    void StoreCurrent(int flags);
    // Enters the placement into the slot tables of the lesson's elements.
    int EnterMinutStd(CUnt& unt, CUntStd& std);
    // Enters the current placement into the current element: 1 done, 0 not.
    int EnterInElement(int flags);
    void EnterAllMinutStd(CUnt& unt);
    void AssignRooms(int flags);
    // The best free room for the room row of the current placement.
    [[nodiscard]] CRaum* FindRaum(int raumZeile, int schueler) const;
    void RemoveMinutStd(CUnt& unt, CUntStd& std);
    // Takes the current placement out and deletes it (flag 1: the current
    // validity range stays).
    void DeleteMinutStd(int flags);
    void RemoveAllStored(CUnt& unt);
    void RemoveFromElement();
    // Re-decides which lesson holds the current element's entry at `stunde`
    // (flag 1: another lesson than the current one, flag 2: the current one).
    void UpdateSlotEntry(int stunde, int flags);
    void SortMinutStd();
    // The text of an amount of whole and half periods (minutes in minute mode).
    [[nodiscard]] std::string FormatStunden(int ganze, int halbe) const;

    // ---- IMinutenDienste ----
    void Eintragen(CUnt& unt) override { EnterAllMinutStd(unt); }
    void Austragen(CUnt& unt) override { RemoveAllStored(unt); }
    void SetFix(CStpEl& element, const CUntStd& std, bool fixiert) override;
    [[nodiscard]] bool IstFrei(const CStpEl& element, int tag, int beginn, int laenge) const override;
    [[nodiscard]] bool RaumPruefen(const CUnt& unt, const CRaum& raum, const CUntStd& std) const override;
    void WerteWiederherstellen() override {}

    // The minutes and the slots of a day of the school's time grid.
    [[nodiscard]] static CMinutTag GetTag(int tag);

    // The start and end minute of a slot of the week, clamped into its
    // day's minutes (the day's start at its first slot, its end at its last).
    [[nodiscard]] static int SlotBeginn(int stunde);
    [[nodiscard]] static int SlotEnde(int stunde);

private:
    int EnterInArray(CElement* element, bool raum, CRaum** raumFeld);
};

// The program's minute timetable object; the planning's services register
// it as the model's minute services (PlanungDiensteAnmelden).
CMinutStp& TheMinutStp();
