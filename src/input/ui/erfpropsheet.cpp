#include "input/ui/erfpropsheet.h"

#include "input/ui/erfseite.h"
#include "input/ui/propkl.h"
#include "input/ui/propklstp.h"
#include "input/ui/prople.h"
#include "input/ui/proplestp.h"

CErfPropSheet::CErfPropSheet(CMaske& maske, const CErfUmfeld& umfeld, QWidget* parent)
    : QTabWidget(parent), m_aWahl(ErfSeitenWahl(umfeld))
{
    for (const ErfSeite seite : m_aWahl) {
        CErfSeite* neu = nullptr;
        switch (seite) {
        case ErfSeite::PropKl: neu = new CPropKl(&maske, umfeld, this); break;
        case ErfSeite::PropKlStp: neu = new CPropKlStp(&maske, umfeld, this); break;
        case ErfSeite::PropLe: neu = new CPropLe(&maske, umfeld, this); break;
        case ErfSeite::PropLeStp: neu = new CPropLeStp(&maske, umfeld, this); break;
        // Gap: the pages of subjects, rooms, students, groups, lessons, the
        // minute timetable, teaching qualifications, statistics, values and
        // substitution take their slots here when they are built.
        default: break;
        }
        if (neu == nullptr) continue;
        m_aSeiten.push_back(neu);
        addTab(neu, neu->windowTitle());
    }
}

void CErfPropSheet::UpdatePages(int speichern)
{
    for (CErfSeite* seite : m_aSeiten) speichern != 0 ? seite->Speichern() : seite->Laden();
}

void CErfPropSheet::SetNeuLaden(const std::function<void()>& neuLaden)
{
    for (CErfSeite* seite : m_aSeiten) seite->m_fnNeuLaden = neuLaden;
}
