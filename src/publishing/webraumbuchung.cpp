#include "publishing/webraumbuchung.h"

#include "base/programm.h"

bool CWebRaumBuchung::GetWebFreeRooms(const CDatum& /*von*/, const CDatum& /*bis*/, const CUnt& /*unt*/, int /*flag*/,
                                      const std::vector<int>& /*stunden*/, std::vector<CRaum*>& /*raeume*/)
{
    // Gap: the booking service's query of the free rooms comes with the web
    // room booking.
    return false;
}

int CWebRaumBuchung::SetWebRoom(const CDatum& /*von*/, const CDatum& /*bis*/, const CUnt& /*unt*/,
                                const CUntRaumZeile* /*zeile*/, const std::vector<int>& /*stunden*/,
                                const CRaum& /*raum*/, int /*flag*/)
{
    // Gap: booking and releasing at the service come with the web room
    // booking; until then nothing is refused.
    return 0;
}

void WebRaumBuchungAnmelden()
{
    SetWebRaumBuchung(&TheDienste().Objekt<CWebRaumBuchung>());
}
