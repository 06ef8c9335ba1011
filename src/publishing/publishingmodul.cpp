#include "publishing/publishingmodul.h"

#include "document/befehle.h"
#include "publishing/publishingbefehle.h"
#include "publishing/webraumbuchung.h"

void CPublishingModul::Anmelden(CDienstRegister& dienste)
{
    BefehleAnmelden(dienste, PublishingBefehle());
    WebRaumBuchungAnmelden();
}
