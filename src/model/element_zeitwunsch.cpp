#include "model/element.h"
#include "model/untzeitwunschfrage.h"

int CElement::CheckZeitwunsch(int stunde, int meldungNr, IPlanFenster* fenster, int anzahl) const
{
    for (int i = 0; i < anzahl; ++i) {
        if (GetZeitwunschBasis(stunde + i) != CZeitwunschArray::kGesperrt) continue;
        if (UntZeitwunschFrage(meldungNr, ElementText(this, false, kTextMitArt), stunde, fenster) == 1) return 1;
    }
    return 0;
}
