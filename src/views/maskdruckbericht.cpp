#include "views/maskdruckbericht.h"

#include <utility>

#include "views/mask0.h"
#include "views/maske.h"

CUebernahmeBericht::CUebernahmeBericht(const CSeitenLayout* layout, const CSchrift* schrift, Quelle quelle)
    : CBericht(layout, schrift), m_fnQuelle(std::move(quelle))
{
}

void CUebernahmeBericht::Aufbauen()
{
    CListe* quelle = m_fnQuelle ? m_fnQuelle(m_bGenommen) : nullptr;
    m_bGenommen = true;
    if (quelle != nullptr) ListeUebernehmen(*this, *quelle);
}

std::unique_ptr<CUebernahmeBericht> MaskDruckBericht(CMaske& maske)
{
    const CMask0* def = maske.GetMask0();
    auto bericht = std::make_unique<CUebernahmeBericht>(
        def != nullptr ? &def->m_Layout : nullptr, def != nullptr ? &def->m_DruckSchrift : nullptr,
        [pMaske = &maske, lebt = maske.Lebenszeichen()](bool neu) -> CListe* {
            if (lebt.expired()) return nullptr;
            if (neu || pMaske->GetDruckListe() == nullptr) {
                pMaske->CreateListe();
                pMaske->Drucken(pMaske->m_nDruckArt, 0);
            }
            return pMaske->GetDruckListe();
        });
    // The background picture chosen for the view (print details dialog).
    if (def != nullptr) bericht->SetHintergrund(def->m_pBild.get());
    return bericht;
}

void ListeUebernehmen(CListe& ziel, CListe& quelle)
{
    if (&ziel == &quelle) return;
    ziel.Reset();
    ziel.m_teile = std::move(quelle.m_teile);
    ziel.m_zeilen = std::move(quelle.m_zeilen);
    quelle.m_teile.clear();
    quelle.m_zeilen.clear();
    ziel.m_pLetzteZeile = std::exchange(quelle.m_pLetzteZeile, nullptr);
    ziel.m_nZeilenZaehler = quelle.m_nZeilenZaehler;
    ziel.m_strTitel = quelle.m_strTitel;
    ziel.m_nFlags = quelle.m_nFlags;
    ziel.m_nFixSpalten = quelle.m_nFixSpalten;
    ziel.m_nAufSeitenbreite = quelle.m_nAufSeitenbreite;
    CListeAktuell& aktuell = ListeAktuell();
    if (aktuell.pListe == &quelle) aktuell.pListe = &ziel;
}
