#include "publishing/publishingmodul.h"

#include "publishing/webraumbuchung.h"

void CPublishingModul::Anmelden(CDienstRegister& /*dienste*/)
{
    WebRaumBuchungAnmelden();
}
