#include "views/tagesdruck.h"

#include "calendar/kalendertag.h"
#include "model/elementptrliste.h"
#include "model/schule.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruckwahl.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"

CTagesDruckKontext::CTagesDruckKontext() = default;
CTagesDruckKontext::~CTagesDruckKontext() = default;

CTagesDruckKontext& TheTagesDruckKontext() { return TheSchule().Teil<CTagesDruckKontext>(); }

std::unique_ptr<CMaskListe> TagesDruckVorbereiten(CTagesDruckKontext& kontext, CMask0* maske)
{
    CMask0* def = maske != nullptr ? maske : TheAnsichtenVerw().GetMask0(TheMaskDruckWerte().cVtrArt, masktyp::kVt);
    if (def == nullptr) return nullptr;
    kontext.pMaske = std::make_unique<CMaskeVtr>(*def);
    const CDatum tag = GetKalenderTag();
    kontext.pMaske->m_Von = tag;
    kontext.pMaske->m_Bis = tag;
    CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
    auswahl.m_apElemente.clear();
    auswahl.SetArt(def->m_cArt);
    auto liste = std::make_unique<CMaskListe>(def);
    liste->Layout().CopyFrom(def->m_Layout);
    liste->SetSchrift(&def->m_DruckSchrift);
    kontext.pListe = liste.get();
    return liste;
}
