#include "input/ui/erfpropsheet.h"

#include "input/ui/erfseite.h"
#include "input/ui/propestat.h"
#include "input/ui/propfa.h"
#include "input/ui/propklastatistik.h"
#include "input/ui/propfastp.h"
#include "input/ui/propfavtr.h"
#include "input/ui/propgru.h"
#include "input/ui/propminut.h"
#include "input/ui/propkl.h"
#include "input/ui/propklstp.h"
#include "input/ui/prople.h"
#include "input/ui/proplbef.h"
#include "input/ui/proplestp.h"
#include "input/ui/proplepa.h"
#include "input/ui/proplevtr.h"
#include "input/ui/propra.h"
#include "input/ui/propstudent.h"
#include "input/ui/propunt.h"
#include "input/ui/propuntkz.h"
#include "input/ui/propuntstatistik.h"
#include "input/ui/propuntstp.h"

CErfPropSheet::CErfPropSheet(CMaske& maske, const CErfUmfeld& umfeld, QWidget* parent)
    : QTabWidget(parent), m_aWahl(ErfSeitenWahl(umfeld))
{
    for (const ErfSeite seite : m_aWahl) {
        CErfSeite* neu = nullptr;
        switch (seite) {
        case ErfSeite::PropFa: neu = new CPropFa(&maske, umfeld, this); break;
        case ErfSeite::PropFaStp: neu = new CPropFaStp(&maske, umfeld, this); break;
        case ErfSeite::PropFaVtr: neu = new CPropFaVtr(&maske, this); break;
        case ErfSeite::PropFaMinut: neu = new CPropFaMinut(&maske, this); break;
        case ErfSeite::PropKlMinut: neu = new CPropKlMinut(&maske, this); break;
        case ErfSeite::PropLeMinut: neu = new CPropLeMinut(&maske, this); break;
        case ErfSeite::PropRaMinut: neu = new CPropRaMinut(&maske, this); break;
        case ErfSeite::PropUMinut: neu = new CPropUMinut(&maske, this); break;
        case ErfSeite::PropKl: neu = new CPropKl(&maske, umfeld, this); break;
        case ErfSeite::PropKlStp: neu = new CPropKlStp(&maske, umfeld, this); break;
        case ErfSeite::PropLe: neu = new CPropLe(&maske, umfeld, this); break;
        case ErfSeite::PropLeStp: neu = new CPropLeStp(&maske, umfeld, this); break;
        case ErfSeite::PropLePA: neu = new CPropLePA(&maske, this); break;
        case ErfSeite::PropLeVtr: neu = new CPropLeVtr(&maske, this); break;
        case ErfSeite::PropLbef: neu = new CPropLbef(&maske, umfeld, this); break;
        case ErfSeite::PropUnt: neu = new CPropUnt(&maske, umfeld, this); break;
        case ErfSeite::PropUntStp: neu = new CPropUntStp(&maske, umfeld, this); break;
        case ErfSeite::PropUntKz: neu = new CPropUntKz(&maske, umfeld, this); break;
        case ErfSeite::PropUntStatistik: neu = new CPropUntStatistik(&maske, umfeld, this); break;
        case ErfSeite::PropRa: neu = new CPropRa(&maske, this); break;
        case ErfSeite::PropGru: neu = new CPropGru(&maske, this); break;
        case ErfSeite::PropStudent: neu = new CPropStudent(&maske, this); break;
        case ErfSeite::PropEstat: neu = new CPropEstat(&maske, this); break;
        case ErfSeite::PropEstatLe: neu = new CPropEstatLe(&maske, this); break;
        case ErfSeite::PropEstatFa: neu = new CPropEstatFa(&maske, this); break;
        case ErfSeite::PropEstatSt: neu = new CPropEstatSt(&maske, this); break;
        case ErfSeite::PropBrandenburg: neu = new CPropBrandenburg(&maske, this); break;
        case ErfSeite::PropKlaStatistik: neu = new CPropKlaStatistik(&maske, this); break;
        // Gap: no rule describes the values and workload pages (only their
        // names and kinds are known), so they get no tab.
        default: break;
        }
        if (neu == nullptr) continue;
        m_aSeiten.push_back(neu);
        m_aSeitenArt.push_back(seite);
        addTab(neu, neu->windowTitle());
    }
}

int CErfPropSheet::AktListArt() const
{
    const auto* aktiv = currentWidget();
    for (std::size_t i = 0; i < m_aSeiten.size(); ++i) {
        if (m_aSeiten[i] == aktiv) return ErfSeiteListArt(m_aSeitenArt[i]);
    }
    return 0;
}

void CErfPropSheet::UpdatePages(int speichern)
{
    for (CErfSeite* seite : m_aSeiten) speichern != 0 ? seite->Speichern() : seite->Laden();
}

void CErfPropSheet::SetNeuLaden(const std::function<void()>& neuLaden)
{
    for (CErfSeite* seite : m_aSeiten) seite->m_fnNeuLaden = neuLaden;
}

bool CErfPropSheet::OnLehrerVorschlag()
{
    auto* seite = findChild<CPropUnt*>();
    if (seite == nullptr) return false;
    seite->OnLehrerVorschlag();
    return true;
}
