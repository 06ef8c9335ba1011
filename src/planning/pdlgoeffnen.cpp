#include "planning/pdlgoeffnen.h"

#include <algorithm>

#include "base/meldung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/optimierung.h"
#include "planning/planningbefehle.h"

namespace {

CUnt* PDlgErsteNichtIgnorierte()
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht() && (unt->m_nFlags & CUnt::kIgnoriert) == 0) return unt.get();
    }
    return nullptr;
}

}  // namespace

int PlanungsArtFuerBefehl(int befehl)
{
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;
    switch (befehl) {
    case befehl::kPlanungsdialog:
    case befehl::kVtrPlanungsdialog: return minuten ? CPDlgFenster::kMinutenDialog : CPDlgFenster::kPlanungsDialog;
    case befehl::kPlanungsStp: return minuten ? 0 : CPDlgFenster::kPlanungsStp;
    default: return 0;
    }
}

bool PDlgPrepare(CPDlgFenster& fenster)
{
    constexpr int kKeinUnterricht = 10025;
    constexpr int kKeinElement = 10;
    constexpr int kUnterrichtText = 6024;
    if (PDlgErsteNichtIgnorierte() == nullptr) {
        ShowMeldung(kKeinUnterricht);
        return false;
    }
    for (const char art : {'K', 'L', 'R'}) {
        const CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr || liste->GetSize() == 0) {
            ShowMeldung(liste != nullptr ? liste->m_nTextNr : 0, {}, kKeinElement);
            return false;
        }
    }
    if (COptimierung::GetPlanung() == 0) TheOptimierung().Vorbereiten();
    CUnt* erste = PDlgErsteNichtIgnorierte();
    if (erste == nullptr) {
        ShowMeldung(kUnterrichtText, {}, kKeinElement);
        return false;
    }
    const CUnt* aktuell = TheDaten().m_pAktUnt;
    if (!fenster.m_Einstellungen.bUntHalten && aktuell != nullptr && aktuell->m_nNummer != erste->m_nNummer) {
        fenster.m_nNummer = aktuell->m_nNummer;
    }
    fenster.SetLesson(fenster.m_nNummer);
    return true;
}
