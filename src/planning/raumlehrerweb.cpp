#include "planning/raumlehrerweb.h"

#include <utility>

#include "base/programm.h"

namespace {

IWebRaumBuchung*& WebRaumBuchungRegister()
{
    return TheDienste().Platz<IWebRaumBuchung>();
}

}  // namespace

IWebRaumBuchung* SetWebRaumBuchung(IWebRaumBuchung* buchung)
{
    return std::exchange(WebRaumBuchungRegister(), buchung);
}

bool GetWebFreeRooms(const CDatum& von, const CDatum& bis, const CUnt& unt, int flag, const std::vector<int>& stunden,
                     std::vector<CRaum*>& raeume)
{
    IWebRaumBuchung* buchung = WebRaumBuchungRegister();
    return buchung != nullptr && buchung->GetWebFreeRooms(von, bis, unt, flag, stunden, raeume);
}

int SetWebRoom(const CDatum& von, const CDatum& bis, const CUnt& unt, const CUntRaumZeile* zeile,
               const std::vector<int>& stunden, const CRaum& raum, int flag)
{
    IWebRaumBuchung* buchung = WebRaumBuchungRegister();
    return buchung != nullptr ? buchung->SetWebRoom(von, bis, unt, zeile, stunden, raum, flag) : 0;
}
