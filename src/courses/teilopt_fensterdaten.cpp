#include "courses/teilopt_fensterdaten.h"

#include <algorithm>

#include "document/teilopt_fenster.h"
#include "model/kurs.h"

bool TeilOptFensterVorbereiten(CFensterTeilOpt& fenster)
{
    for (CKurs* kurs : fenster.m_apKurse) {
        if (kurs == nullptr || !kurs->m_TeilOpt) continue;
        kurs->m_TeilOpt->m_aLoesungsBaender.fill(0);
        kurs->m_TeilOpt->m_nGruppe = -1;
    }
    fenster.m_nLoesungsZaehler = 0;
    CTeilOptStudent* letzte = nullptr;
    for (CTeilOptStudent& zeile : fenster.m_aStudenten) {
        zeile.m_aMuster.clear();
        zeile.m_nRing = 0;
        zeile.m_nMusterBehalten = 0;
        zeile.m_nErzeugt = 0;
        zeile.m_nGetestet = 0;
        zeile.m_nFlags = static_cast<std::uint8_t>(zeile.m_nFlags & ~CTeilOptStudent::kLetzte);
        if ((zeile.m_nFlags & CTeilOptStudent::kDoppelt) == 0) letzte = &zeile;
    }
    if (letzte == nullptr) return false;
    letzte->m_nFlags |= CTeilOptStudent::kLetzte;
    fenster.LoesungenLeeren();
    // The search grows each row's ring of patterns as it stores them; the
    // rows' patterns are emptied above.
    fenster.m_bFertig = false;
    fenster.m_bUebernommen = false;
    return true;
}

bool TeilOptHatBaender(const CFensterTeilOpt& fenster)
{
    return std::any_of(fenster.m_apKurse.begin(), fenster.m_apKurse.end(),
                       [](const CKurs* kurs) { return kurs != nullptr && kurs->m_TeilOpt && kurs->m_TeilOpt->m_nBand != 0; });
}
