// What the states of the planning popup and toolbar commands depend on,
// read from the window's planning grid.

#include "base/progmodus.h"
#include "document/hdoc.h"
#include "model/element.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "planning/minutstp.h"
#include "planning/pdlgraster.h"
#include "planning/planbefehle.h"
#include "planning/planbefehlstatus.h"

CPDlgBefehlsLage CPDlgBefehle::Lage() const
{
    CPDlgBefehlsLage lage;
    lage.bMinuten = CMinutStp::IstMinutenModus();
    lage.bLight = CProgModus::IsLightModus();
    const CHDoc* doc = CHDoc::GetAktuell();
    lage.bAendern = doc == nullptr || doc->CanModify(0);
    lage.nFensterBits = m_Raster.GetFensterBits();
    lage.bDialog = (lage.nFensterBits & IPDlgRaster::kFensterDialog) != 0;
    CUnt* unt = m_Raster.GetFirstUnt();
    CPDlgZellInfo zelle;
    lage.bZelle = m_Raster.GetAktZelle(zelle);
    const CUnt* zellUnt = lage.bZelle ? zelle.GetErsteUnt() : nullptr;
    lage.bZelleUnt = zellUnt != nullptr;
    const CUnt* klassenUnt = zellUnt != nullptr ? zellUnt : unt;
    lage.bZelleUntKlassen = klassenUnt != nullptr && !klassenUnt->m_apKla.empty();
    if (zellUnt != nullptr) {
        std::vector<CRaum*> geplant;
        std::vector<CRaum*> wunsch;
        zellUnt->GetRaeume(geplant, wunsch, 0);
        lage.bZelleUntRaeume = !geplant.empty() || !wunsch.empty();
    }
    lage.bMehrfach = m_Raster.HatMehrfachAuswahl();
    lage.bBandDa = m_Raster.GetAktBand() != nullptr;
    lage.bNichtsOffen = unt == nullptr || unt->CountOffeneStd() <= 0;
    if (const CElement* element = m_Raster.GetZeilenElement()) {
        lage.cZeilenArt = element->m_cArt;
        if (const auto* raum = dynamic_cast<const CRaum*>(element)) lage.bAusweichraum = raum->GetAusweichraum() != nullptr;
    }
    lage.bUntLehrer = unt != nullptr && !unt->m_apLe.empty();
    lage.bBehalten = m_bBehalten;
    return lage;
}
