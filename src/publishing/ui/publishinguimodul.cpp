#include "publishing/ui/publishinguimodul.h"

#include "publishing/ui/webexport_seite.h"

void CPublishingUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    WebFortschrittAnmelden();
}
