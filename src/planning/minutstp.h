#pragma once
// CMinutStp: the minute timetable object. It carries the program-wide
// minute-mode switch, the minute time grid's settings and the working state
// of the operations that enter a lesson's minute placement (a day, a start
// and a length) into the slot tables of its classes, teachers, rooms and
// students, take it out again and choose rooms for it. In the minute
// timetable the slots of a day are places, not times: an element's minute
// placements of a day fill the day's slots from the first on, ordered by
// start, without holes.

#include <cstdint>
#include <string>

#include "model/minutendienste.h"

class CElement;
class CKoppZeile;
class CRaum;
class CStpEl;
class CUnt;
struct CUntStd;

class CMinutStp : public IMinutenDienste {
public:
    // Placement flags beyond the model's (fixed 0x01, half 0x02, entered 0x04).
    static constexpr std::uint8_t kKollision = 0x08;
    static constexpr std::uint8_t kUmgestellt = 0x10;
    // Most room candidates FindRaum scores.
    static constexpr int kMaxRaumKandidaten = 40;

    // The program works with the minute timetable (the switch the data file
    // keeps with its minute values).
    [[nodiscard]] static bool IstMinutenModus();
    static void SetMinutenModus(bool minuten);

    // ---- settings ----
    int m_nUmstellArt = 0;      // 0 none, 1 by the periods' times, 2 by subject lengths and pauses
    int m_nStdLaenge = 0;       // minutes of one lesson, 0..60
    int m_nWegezeit = 0;        // minutes to a dislocated room, 0..24
    std::int16_t m_nKlaPause = 0;
    std::int16_t m_nKlaPauseMax = 0;
    std::int16_t m_nLePause = 0;
    std::int16_t m_nRaumPause = 0;
    bool m_bUmstellen = false;   // a conversion runs: no rooms are searched
    bool m_bGeaendert = false;
    bool m_bDoppelEinzeln = false;
    // Room capacities count when rooms are chosen (the room optimisation's switch).
    bool m_bKapazitaeten = false;

    // ---- working state ----
    CUnt* m_pUnt = nullptr;
    CUntStd* m_pStd = nullptr;
    CStpEl* m_pElement = nullptr;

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

private:
    int EnterInArray(CElement* element, bool raum, CRaum** raumFeld);
};

// The program's minute timetable object; the planning's services register
// it as the model's minute services (PlanungDiensteAnmelden).
CMinutStp& TheMinutStp();
