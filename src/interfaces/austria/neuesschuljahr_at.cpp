#include "interfaces/austria/neuesschuljahr_at.h"

#include "interfaces/austria/atberichte.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"

int KlassenKennzeichnenAT() { return AlteUnterrichtsgruppenLoeschen(); }

int LehrerDatumLoeschenAT()
{
    CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return 0;
    int anzahl = 0;
    for (const auto& element : lehrer->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr) continue;
        le->m_Austritt.Clear();
        le->m_nLeFlagsC |= CLe::kAustrittLeer;
        le->MarkChanged(0);
        ++anzahl;
    }
    return anzahl;
}
