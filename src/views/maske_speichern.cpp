// The runtime mask's part of storing an edit: checking and storing the
// field, the change marks and the change record.

#include <string>
#include <utility>

#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/untdatenbank.h"
#include "views/ansichtenverw.h"
#include "views/feldzuruecknehmen.h"
#include "views/maske.h"
#include "views/maskspalten.h"
#include "grid/gridkern.h"

int CMaske::OnFeldEdit(CFeld& feld)
{
    // A stored value marks the rows for a refill at the next activation
    // (OnFeldGeaendert); the row itself is written back at once, so that the
    // cell shows the value as stored.
    if (feld.CheckChange(3) != 0 && feld.CheckEingabe() != 0) {
        feld.StoreEdit(m_pAktElement);
        CAnsichtenVerw& verw = TheAnsichtenVerw();
        verw.m_bPeriodenFrage = true;
        verw.m_bIgnoreFrage = true;
    }
    if (m_pSpalten == nullptr || m_pGrid == nullptr) return 0;
    if (ZeilenElement(m_pGrid->GetRow()) == nullptr) {
        m_pSpalten->m_nZeile = m_pGrid->GetRow();
        m_pSpalten->ClearZeile();
        return 0;
    }
    m_pSpalten->m_nZeile = m_pGrid->GetRow();
    m_pSpalten->WriteZeile(0);
    return 1;
}

int CMaske::StoreFormFeld(CFeld& feld, std::string text)
{
    CElement* element = m_pAktElement;
    if (element == nullptr) return 0;
    LoadFeldWerte(element, 0);
    feld.m_strNeu = std::move(text);
    int gespeichert = 0;
    if (feld.CheckChange(3) != 0 && feld.CheckEingabe() != 0) gespeichert = feld.StoreEdit(element);
    WriteZeile();
    LoadFeldWerte(element, 0);
    return gespeichert;
}

void CMaske::OnFeldGeaendert(CFeld& feld)
{
    MarkDokumentGeaendert();
    CElement* element = m_pAktElement;
    if (element == nullptr) return;
    m_bNeuFuellen = true;
    ElementGeaendertMarkieren(*element, feld.m_nAenderung);
    if (!TheAnsichtenVerw().m_bAenderungenAus) TheAenderungsListe().AddElementFeld(*element, feld);
}
