#pragma once
// The web room booking as the room window asks it: which rooms are free for
// a lesson at some periods between two dates, and booking or releasing a
// room there. The publishing folder registers its service at start-up;
// without one the booking is not in use: no list of free rooms is supplied
// and nothing is refused.

#include <vector>

class CDatum;
class CRaum;
class CUnt;
struct CUntRaumZeile;

class IWebRaumBuchung {
public:
    virtual ~IWebRaumBuchung() = default;
    // Fills `raeume` with the rooms free at the school slots between the two
    // dates; false when no list was supplied.
    virtual bool GetWebFreeRooms(const CDatum& von, const CDatum& bis, const CUnt& unt, int flag,
                                 const std::vector<int>& stunden, std::vector<CRaum*>& raeume) = 0;
    // Books (flag 1) or releases (flag 0) the room for the lesson's room row
    // at the school slots between the two dates; 1 when the service refused.
    virtual int SetWebRoom(const CDatum& von, const CDatum& bis, const CUnt& unt, const CUntRaumZeile* zeile,
                           const std::vector<int>& stunden, const CRaum& raum, int flag) = 0;
};

// Registers the service (null: none); returns the one registered before.
IWebRaumBuchung* SetWebRaumBuchung(IWebRaumBuchung* buchung);

// The registered service's answers; without one false and 0.
bool GetWebFreeRooms(const CDatum& von, const CDatum& bis, const CUnt& unt, int flag, const std::vector<int>& stunden,
                     std::vector<CRaum*>& raeume);
int SetWebRoom(const CDatum& von, const CDatum& bis, const CUnt& unt, const CUntRaumZeile* zeile,
               const std::vector<int>& stunden, const CRaum& raum, int flag);
