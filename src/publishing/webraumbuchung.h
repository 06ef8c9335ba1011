#pragma once
// CWebRaumBuchung: the web room booking of the published timetable, as the
// planning's room window asks it. The booking service itself is not built
// yet: the booking is not in use, so it supplies no list of free rooms and
// refuses nothing. WebRaumBuchungAnmelden registers it at start-up.

#include "planning/raumlehrerweb.h"

class CWebRaumBuchung final : public IWebRaumBuchung {
public:
    // Whether the school uses the web room booking.
    [[nodiscard]] bool InBenutzung() const { return false; }

    bool GetWebFreeRooms(const CDatum& von, const CDatum& bis, const CUnt& unt, int flag,
                         const std::vector<int>& stunden, std::vector<CRaum*>& raeume) override;
    int SetWebRoom(const CDatum& von, const CDatum& bis, const CUnt& unt, const CUntRaumZeile* zeile,
                   const std::vector<int>& stunden, const CRaum& raum, int flag) override;
};

// Registers the program's web room booking with the planning.
void WebRaumBuchungAnmelden();
