#pragma once
// CRaum: a room (kind letter 'R'), a timetable element that lessons are
// placed into. A room has two corridors for break supervision, a
// department, a dislocation mark (the building or site it is in), a room
// weight (how strongly a lesson must stay in its room), a capacity and an
// alternative room: the element's room link. Following the alternative
// rooms from room to room gives the room's alternative chain
// (CAusweichIter), which the room assignment walks when the wanted room is
// taken.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/stpel.h"

class CAbt;
class CElListe;
class CUnt;
class CVertretung;

class CRaum : public CStpEl {
public:
    // m_nRaumFlags bits.
    static constexpr std::uint8_t kKapazitaetLeer = 0x01;  // capacity not given
    static constexpr std::uint8_t kGewichtLeer = 0x02;     // room weight not given
    static constexpr std::uint8_t kSlotMarke = 0x04;       // temporary slot mark of the optimiser
    static constexpr std::uint8_t kKettenglied = 0x08;     // optimiser: an intermediate link passing its load on

    // GleicheKetteAus options.
    static constexpr int kKetteSpiel = 0x01;         // move free capacity from the end room
    static constexpr int kKetteGewicht = 0x02;       // move difficulty to the end room
    static constexpr int kKetteKopie = 0x04;         // an intermediate link takes the end room's difficulty

    static constexpr std::uint8_t kStandardGewicht = 2;
    static constexpr std::uint8_t kRaumZwang = 4;  // the highest room weight: room compulsory
    static constexpr std::int16_t kMaxKapazitaet = 999;
    // The longest alternative chain any walk follows.
    static constexpr int kMaxKette = 40;

    // The timetable element constructor, empty texts, Reset.
    CRaum();
    // A copy of the room (CopyFrom with flags 0).
    CRaum(const CRaum& quelle);
    CRaum& operator=(const CRaum&) = delete;
    // CopyFrom the source with flags 0, then the room itself.
    CRaum& AssignCopy(const CElement& quelle);

    // ---- Virtual operations ---------------------------------------------

    // The timetable element comparison; two deleted rooms are equal;
    // otherwise corridors, department link, dislocation mark, room weight
    // and capacity must be equal.
    [[nodiscard]] bool IsEqual(const CElement& other) const override;
    // Unless flag 1 ClearData first; the timetable element's copy, the
    // texts and the room's own fields.
    void CopyFrom(const CElement& source, int flags) override;
    // A dislocation mark at or below the blank becomes the blank.
    void Normalize() override;
    // True when no department is given or it is the room's department.
    [[nodiscard]] bool IsInAbt(const CAbt* abt) const override;
    // The alternative room (with the automatic warning when its dislocation
    // differs), the description and the department.
    void ResolveRefs() override;
    // The own fields' defaults: weight 2 and capacity not given, blank
    // dislocation, no department; kind letter 'R'.
    void Reset() override;
    // The department of the "SP" record: the name, and the department when
    // one was looked up.
    void SetSPAbteilung(std::string_view name, CAbt* abt) override;

    // ---- The alternative chain and the slots ----------------------------

    // The alternative room (the room link), or null.
    [[nodiscard]] CRaum* GetAusweichraum() const;
    // True when `raum` is `kette` or lies on the alternative chain of
    // `kette`; at most 40 links are followed, and the walk stops when it
    // comes back to `kette` or to its first alternative.
    static bool IsInAusweichKette(const CRaum* raum, const CRaum* kette);
    // ZuordnungsDialog flag: only an open window is refreshed.
    static constexpr int kNurOffen = 0x02;
    // Opens the room window for a work lesson of the substitution entry (or
    // refreshes it when open): a copy of the lesson without its elements (an
    // empty lesson without one), one room row with the planned and wanted
    // room and one placement at the day and period. With kNurOffen nothing
    // happens unless the window is open. The entry's lesson and period come
    // as arguments, since the model does not read substitution entries.
    static void ZuordnungsDialog(CVertretung* vertretung, const CUnt* unt, CRaum* planRaum, CRaum* wunschRaum, int tag,
                                 int periode, int flags);
    // Balances the room with the end of its chain of alternative rooms (the
    // chain follows rooms that are intermediate links with an alternative
    // room of their own; options above). Returns the difficulty moved with
    // option 2, else the number of links walked (40 when the walk gave up);
    // nothing is balanced when the chain leads back to the room or gives up.
    int GleicheKetteAus(int optionen);
    // For every room of the list with the temporary slot mark: clears the
    // mark and the room mark (state bit 20) of every slot.
    static void ClearSlotMarks(const CElListe& raeume);
    // Frees the room's slot: the lesson held there loses the room in its
    // placement at the slot (GibRaumFrei); the slot record's lesson and its
    // state bits 3 and 4 are cleared.
    void GibStundeFrei(int stunde);

    // ---- Fields, in their stored order ----------------------------------

    std::string m_strGang1;    // corridor of break supervision
    std::string m_strGang2;    // second corridor
    std::string m_strAbtName;  // short name of the department, as read
    // From here to the department link the fields are reset and copied
    // together.
    char m_cDisloz = ' ';                      // dislocation mark: '1'-'4' or 'A'-'F', blank for none
    std::uint8_t m_nGewicht = kStandardGewicht;  // 0 unimportant .. 4 room compulsory
    std::uint8_t m_nRaumFlags = kKapazitaetLeer | kGewichtLeer;
    std::int16_t m_nKapazitaet = 0;  // students, 0..999
    CAbt* m_pAbt = nullptr;          // not owned
    // The database id of the alternative room while a database load links
    // it (the room link is set from it once all rooms are read).
    std::int32_t m_nAusweichNr = 0;

private:
    void ResetRaumFelder();

public:
    // ---- class, teacher and student records ----
    [[nodiscard]] const CAbt* GetSPAbteilung() const override { return m_pAbt; }
    // ---- end class, teacher and student records ----
};
