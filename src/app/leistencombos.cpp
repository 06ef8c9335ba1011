#include "app/leistencombos.h"

#include <algorithm>

#include "base/datum.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "document/klausurmatrix_fenster.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/periodenverw.h"
#include "model/untdatenbank.h"
#include "model/vtreinstellungen.h"

namespace {

constexpr char kAbteilung = 'M';
// "Sie haben keine Berechtigung für die gewählte Periode."
constexpr int kKeinPeriodenRecht = -(10270 * 100 + 4);

CElListe* Abteilungen(const CDaten& daten) { return daten.GetListe(kAbteilung); }

}  // namespace

SComboInhalt PeriodenComboInhalt(const std::vector<std::unique_ptr<CPeriode>>& liste, int index, bool echteTage)
{
    SComboInhalt inhalt;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        inhalt.eintraege.push_back({PeriodenEintragText(*liste[i], echteTage), static_cast<int>(i)});
    }
    if (index >= 0 && index < static_cast<int>(inhalt.eintraege.size())) inhalt.auswahl = index;
    return inhalt;
}

SComboInhalt PeriodenComboInhalt(const CPeriodenVerw& verw, bool echteTage)
{
    return PeriodenComboInhalt(verw.m_apPerioden, verw.m_nAktivIndex, echteTage);
}

bool PeriodeErlaubt(int index)
{
    const CPeriode* periode = ThePeriodenVerw().GetPeriode(index);
    if (periode == nullptr || !IsUntDbModus() || GetUntDbDienst()->HatPeriodenRecht(periode->m_nDbNr) != 0) return true;
    ShowMeldung(kKeinPeriodenRecht);
    return false;
}

int PeriodeWaehlen(int index, int flag)
{
    static_cast<void>(flag);
    CPeriodenVerw& verw = ThePeriodenVerw();
    const CPeriode* periode = verw.GetPeriode(index);
    if (periode == nullptr) return 0;
    if (index == verw.m_nAktivIndex) return 1;
    if (!PeriodeErlaubt(index)) return 0;
    CDaten& daten = TheDaten();
    daten.RefreshViews(0);
    verw.SetAktivePeriode(index);
    // The exam matrix plans in one term only.
    if (verw.m_nAktivIndex == index) TheFensterKlausurMatrix().PeriodeGewechselt();
    daten.OpenStartWindows();
    // While the calendar is shown or substitutions are planned, the current
    // day moves to the period's first true day.
    CKalender& kalender = TheKalender();
    if (verw.m_nAktivIndex == index && (kalender.m_pGrid != nullptr || TheVtrEinstellungen().m_bVertretungsModus)) {
        const CDatum tag = EchterPeriodenTag(*periode, false);
        if (!tag.IsEmpty()) kalender.SetAktTag(tag.GetTag(), nullptr, true);
    }
    return verw.m_nAktivIndex == index ? 1 : 0;
}

bool AbteilungenDa(const CDaten& daten)
{
    const CElListe* liste = Abteilungen(daten);
    if (liste == nullptr) return false;
    for (int i = 0; i < liste->GetSize(); ++i) {
        if (const CElement* abt = liste->GetAt(i); abt != nullptr && !abt->IsGeloescht()) return true;
    }
    return false;
}

SComboInhalt AbteilungsComboInhalt(const CDaten& daten)
{
    SComboInhalt inhalt;
    inhalt.eintraege.push_back({LinguaText(6029, 2), -1});
    inhalt.auswahl = 0;
    const CElement* aktuell = GetAktAbteilung();
    const CElListe* liste = Abteilungen(daten);
    if (liste == nullptr) return inhalt;
    for (int i = 0; i < liste->GetSize(); ++i) {
        const CElement* abt = liste->GetAt(i);
        if (abt == nullptr || abt->IsGeloescht()) continue;
        if (aktuell != nullptr && aktuell->m_strName == abt->m_strName) {
            inhalt.auswahl = static_cast<int>(inhalt.eintraege.size());
        }
        inhalt.eintraege.push_back({abt->m_strName + " " + abt->m_strLangname, i});
    }
    return inhalt;
}

void AbteilungWaehlen(CDaten& daten, int index)
{
    const CElListe* liste = Abteilungen(daten);
    CElement* abt = liste != nullptr && index >= 0 && index < liste->GetSize() ? liste->GetAt(index) : nullptr;
    SetAktAbteilung(abt);
    // The department's windows and proposals start on it too.
    if (abt != nullptr) {
        daten.SetAktElement(abt);
        return;
    }
    // No current department: the entry of the kind leaves the list, the
    // others keep their order.
    const auto vorher = daten.GetAktElemente();
    daten.ClearAktElemente();
    for (CElement* element : vorher) {
        if (element != nullptr && element->m_cArt != kAbteilung) daten.PutAktElement(element);
    }
}
