// The printing of a mask: the pre-dialog, the dispatch by list kind and
// the field list.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/element.h"
#include "model/elementptrliste.h"
#include "model/feld.h"
#include "model/gru.h"
#include "report/liste.h"
#include "views/ansichtenverw.h"
#include "views/druckspalten.h"
#include "views/mask0.h"
#include "views/maskdruck.h"
#include "views/maskdruckarten.h"
#include "views/maskdruckwahl.h"
#include "views/maske.h"
#include "views/maske_zeitraum.h"

void CMaske::SetDruckListe(std::unique_ptr<CListe> liste) { m_pDruckListe = std::move(liste); }

void CMaske::CreateListe()
{
    auto liste = std::make_unique<CListe>();
    liste->Beginn(1);
    if (CMask0* def = GetMask0()) {
        liste->m_pLayout = &def->m_Layout;
        liste->m_pSchrift = &def->m_DruckSchrift;
        liste->m_strTitel = def->m_strName;
    }
    m_pDruckListe = std::move(liste);
}

bool CMaske::DruVordialog()
{
    CElement* vorherElement = m_pAktElement;
    const int vorherBis = m_nDruckBis;
    m_bDruckLaeuft = 1;
    if (m_bDirektDruck != 0) {
        CreateListe();
        Drucken(m_nDruckArt, 0);
        return true;
    }
    CMaskDruckAnfrage anfrage;
    anfrage.pMaske = GetMask0();
    if (m_pDruckAuswahl && !m_pDruckAuswahl->m_apElemente.empty()) anfrage.pVorgabe = m_pDruckAuswahl.get();
    if (!MaskDruckDialogZeigen(anfrage)) {
        m_nDruckBis = vorherBis;
        m_pAktElement = vorherElement;
        m_bDruckLaeuft = 0;
        return false;
    }
    m_pDruckAuswahl = std::make_unique<CElementPtrListe>(TheAnsichtenVerw().m_ElementAuswahl);
    m_nDruckVon = anfrage.nVon;
    m_pAktElement = vorherElement;
    m_nDruckBis = anfrage.nBis;
    m_nDruckArt = anfrage.nListArt;
    // Each printout fills a list of its own.
    CreateListe();
    Drucken(m_nDruckArt, 0);
    if (vorherBis != 0) m_nDruckBis = vorherBis;
    return true;
}

std::vector<CElement*> CMaske::DruckZeilen() const
{
    const CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
    std::vector<CElement*> zeilen;
    for (CElement* element : m_aZeilen)
        if (element != nullptr && auswahl.Contains(element)) zeilen.push_back(element);
    return zeilen;
}

void CMaske::Drucken(int art, int argument)
{
    (void)argument;
    if (!m_pDruckListe) CreateListe();
    if (!m_pDruck) m_pDruck = std::make_unique<CMaskDruck>(this);
    m_pDruck->SetListe(m_pDruckListe.get());
    m_pDruck->m_nListArt = art;
    m_pDruck->m_nZeitwunsch = 0;
    CElement* vorher = m_pAktElement;
    if (!MaskDruckArtBauen(*this, art)) DruckeFeldListe();
    m_pAktElement = vorher;
}

void CMaske::DruckeFeldListe()
{
    CMask0* def = GetMask0();
    if (def == nullptr || !m_pDruckListe) return;
    const std::vector<CElement*> zeilen = DruckZeilen();
    CMaskDruckFortschritt fortschritt(static_cast<int>(zeilen.size()));
    // Group masks print the week letters and one line per interruption.
    const bool gruppen = GetArt() == 'G';
    std::unique_ptr<CDruckSpalten> spalten;
    if (gruppen) spalten = std::make_unique<CDruckSpalten>('G', m_aFelder, this);
    m_pDruck->SpaltenAnlegen();
    for (CElement* element : zeilen) {
        fortschritt.Schritt(element->m_strName);
        if (!gruppen) {
            def->DruckeZeile(element, 0);
            continue;
        }
        def->SetFeldWerte(element, 0);
        const auto* gru = dynamic_cast<const CGru*>(element);
        CFeld& woche = spalten->GetFeld(0);
        CFeld& von = spalten->GetFeld(1);
        CFeld& bis = spalten->GetFeld(2);
        woche.m_strNeu = gru != nullptr ? WochenTypBuchstaben(gru->m_nWochentypen) : std::string();
        if (gru == nullptr || gru->m_aUnterbrechungen.empty()) {
            von.m_strNeu.clear();
            bis.m_strNeu.clear();
            def->DruckeZeile(nullptr, 0);
            continue;
        }
        for (const auto& teil : gru->m_aUnterbrechungen) {
            von.m_strNeu = CMaskeZeitraum::DatumText(teil.m_Von);
            bis.m_strNeu = CMaskeZeitraum::DatumText(teil.m_Bis);
            def->DruckeZeile(nullptr, 0);
        }
    }
    m_pDruck->SummenZeile();
}
