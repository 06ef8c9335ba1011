#include "input/zeitwunschkopie.h"

#include <vector>

#include "base/periodenzahl.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/minuteneinstellungen.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "views/editsperre.h"

namespace {

// The descendants of the current period; empty with one period.
std::vector<CPeriode*> Tochterperioden()
{
    std::vector<CPeriode*> toechter;
    if (GetPeriodenZahl() <= 1) return toechter;
    const CPeriodenVerw& verw = ThePeriodenVerw();
    if (const CPeriode* aktuell = verw.GetPeriode(verw.m_nAktivIndex)) aktuell->GetTochterPerioden(toechter);
    return toechter;
}

void Abschliessen(int kopiert)
{
    if (kopiert == 0) return;
    MarkDokumentGeaendert();
    TheDaten().UpdateAllViews(kHintZeitwuensche);
}

}  // namespace

int ZwUnterCode() { return TheMinutenEinstellungen().m_bMinutenModus ? kZwUnterMinuten : kZwUnterWerte; }



int ZeitwuenscheInPeriodenKopieren(CElement& element)
{
    if (GetPeriodenZahl() <= 1) return 0;
    if (CheckEditLock(3, 0, kSperreVerarbeitung, 0) != 0) return 0;
    if (CDbTabUser::CheckEdit(&element, CDb::kAktionElement, ZwUnterCode(), 2) == 0) return 0;
    int kopiert = 0;
    const CTagesWerte* tage = element.GetTagesWerte();
    for (const CPeriode* periode : Tochterperioden()) {
        CElement* kopie = element.GetPeriodEl(periode->m_nIndex, 0);
        if (kopie == nullptr || kopie == &element) continue;
        kopie->m_Zeitwunsch.Copy(element.m_Zeitwunsch);
        if (CTagesWerte* ziel = kopie->GetTagesWerteZumAendern(); ziel != nullptr && tage != nullptr) ziel->Copy(*tage);
        ++kopiert;
    }
    Abschliessen(kopiert);
    return kopiert;
}

int ZeitwuenscheInPeriodenKopieren(CUnt& unt)
{
    if (GetPeriodenZahl() <= 1) return 0;
    if (CheckEditLock(3, 0, kSperreVerarbeitung, 0) != 0) return 0;
    if (CDbTabUser::CheckEdit(unt, CDb::kAktionUnt, ZwUnterCode(), 2) == 0) return 0;
    int kopiert = 0;
    for (const CPeriode* periode : Tochterperioden()) {
        CUnt* kopie = GetUntPer(unt.m_nNummer, periode->m_nIndex);
        if (kopie == nullptr || kopie == &unt) continue;
        kopie->m_Zeitwunsch.Copy(unt.m_Zeitwunsch);
        ++kopiert;
    }
    Abschliessen(kopiert);
    return kopiert;
}
