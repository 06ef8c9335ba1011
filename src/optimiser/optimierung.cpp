#include "optimiser/optimierung.h"

#include <algorithm>
#include <string>

#include "base/listdialogzeile.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "model/perfindienste.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/opteinstellungen.h"
#include "model/optsteuerung.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "optimiser/optkontext.h"
#include "optimiser/optstatus.h"
#include "optimiser/raumersetzen.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/stpliste.h"
#include "optimiser/uzeitpruefer.h"
#include "optimiser/zeitbereichlast.h"

namespace {

constexpr int kKeinUnterricht = 10025;
constexpr int kMehrereFolgen = 10155;
constexpr int kTeilweiseFixiert = 10156;
constexpr int kFlagsStruktur = 0x09;

int OptAnzahl(char art)
{
    const CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr ? liste->GetSize() : 0;
}

std::string OptUntText(const CUnt& unt) { return unt.GetNrText(1); }

}  // namespace

void COptimierung::ApplyWeights() { TheOptEinstellungen().ApplyGewichtung(m_Gewichte); }

COptimierung& TheOptimierung() { return TheOptKontext().Teil<COptimierung>(); }

std::uint8_t COptimierung::GetPlanung() { return TheOptSteuerung().m_nLaufZustand; }

void COptimierung::SetPlanung(std::uint8_t zustand) { TheOptSteuerung().m_nLaufZustand = zustand; }

void COptimierung::Vorbereiten()
{
    m_nSperrKosten = TheOptEinstellungen().m_nSperrKosten;
    CUntListe& unterrichte = TheUntListe();
    if (unterrichte.GetCount() == 0) return;
    if (GetPlanVorbereitung() == 0) KursDatenAktualisieren();
    // The planning rows of the period system resolve their lessons.
    PerFinLinkUnt();
    if (GetPlanVorbereitung() == 2) return;
    const std::uint8_t beschaeftigt = m_nBeschaeftigt;
    m_nBeschaeftigt = 1;
    ResetZeitbereich();
    if (GetPlanVorbereitung() == 0) PrepareSwapStructures();
    BuildStructures();
    m_nBeschaeftigt = beschaeftigt;
    SetPlanVorbereitung(2);
}

void COptimierung::PrepareVariant()
{
    KursDatenAktualisieren();
    ResetZeitbereich();
    // The variant's header line, in the status view's words.
    if (!m_bNebenher) {
        ListDialogAddLine("");
        ListDialogAddLine("**********     " + OptStrategieText(*this) + " - " + OptSerienText(*this) + " - " +
                          OptPlanText(*this) + ":     **********");
    }
    if ((m_nUmbau & kUmbauStart) != 0) {
        PrepareSwapStructures();
    }
    // Otherwise the run copies the start placement into the timetable
    // before it prepares a variant (COptimierung::RunVariant).
    BuildStructures();
    m_Fehler.Reset(CFehlProtokoll::kNeu);
    // Gap: no rule: the teacher-team data of a series' first plan need the controller's team mode, which the run does not have.
    if (m_strSpur.size() < 2 || m_strSpur[1] != 'S') {
        CZeitbereichLast& last = TheZeitbereichLast();
        if (m_nPlanInSerie == 1) {
            last.Reset(CZeitbereichLast::kAufbauen);
            last.Balance();
            last.Save();
        } else {
            last.Restore();
        }
    }
    TheUzeitPruefer().Reset();
    const COptEinstellungen& einstellungen = TheOptEinstellungen();
    CLehrerZuordnung::CSchalter schalter;
    schalter.m_bKeine = einstellungen.m_bLehrerZuordnung;
    schalter.m_bGleichesFach = einstellungen.m_bKeinFachfremderTausch;
    schalter.m_bGleicheStunden = einstellungen.m_bTauschGleichstuendig;
    schalter.m_bGleicherJahrgang = einstellungen.m_bTauschJahrgang;
    m_Zuordnung.Prepare(schalter);
    TheNachsetzDienste().m_pOffeneLehrer = [](const CUnt& unt) { return TheOptimierung().m_Zuordnung.OffeneLehrer(unt); };
}

int COptimierung::ZuordnungsSkala() const
{
    if (m_nZuVerplanen <= 0) return 100;
    const long long offen = std::max(0, m_nZuVerplanen - m_nVerplantInVariante);
    return static_cast<int>(100LL * offen / m_nZuVerplanen);
}

void COptimierung::PrepareSwapStructures()
{
    m_pPlatzhalter = nullptr;
    TheDaten().DeletePlanRecords();
    CUntListe& liste = TheUntListe();
    liste.ResetPlanMarks();
    // The current placement becomes the start placement while the stores
    // still fit the lessons (after a run, a loaded plan); otherwise the next
    // run lays them out and copies it itself (ErgebnisseAnlegen).
    if (m_Ergebnisse.AngelegtFuer(liste.m_apPlanListe)) CopyPlacement(0, 1);
}

void COptimierung::ResetZeitbereich()
{
    CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    schuljahr.m_pAktuellerBereich = nullptr;
    schuljahr.UpdateZeitraeume();
    if (!schuljahr.m_apZeitbereiche.empty()) schuljahr.m_apZeitbereiche.front()->MakeCurrent(1);
    m_nZeitbereiche = schuljahr.UpdateZeitraeume();
}

void COptimierung::BewertungEinrichten()
{
    ApplyWeights();
    // The settings name the last-morning maximum of the teachers and the
    // main subjects' limit period.
    m_nLetzteMorgenMax = TheOptEinstellungen().m_nMaxLetzteVormittag;
    m_nGrenzStunde = TheOptEinstellungen().m_nGrenzstunde;
    TheBewertung().Anmelden();
}

void COptimierung::BuildStructures()
{
    CUntListe& unterrichte = TheUntListe();
    if (unterrichte.m_apPlanListe.empty()) {
        if (OptAnzahl('K') >= 2 || OptAnzahl('L') >= 2) {
            std::string text;
            if (GetPeriodenZahl() > 1) {
                const CPeriodenVerw& verwaltung = ThePeriodenVerw();
                text = LinguaText(6018, 1) + ": " + verwaltung.GetPeriodenName(verwaltung.m_nAktivIndex, 0);
            }
            AutoMeldungIdText(kKeinUnterricht, text, kFlagsStruktur);
        }
        m_nLaufFlags |= kStop;
        return;
    }
    PrepareForPlanning(true);
    RecalcStpLists(kStpAlle | kStpLast);
    BewertungEinrichten();
    // Gap: no rule: no rule names the day-request values ElementVorbereitung computes, so none are.
    // The day requests: conflicting soft requests move to free days, on the
    // even and then the odd elements.
    if ((m_nUmbau & kUmbauTagesWunsch) != 0) {
        AdjustFreiTage(kFreiTageAufbau);
        AdjustFreiTage(kFreiTageAufbau);
    }
    // The placeholder teacher is the school's own (VorbereitungElement);
    // none is added to the teacher list, which is saved with the data file.
    m_nUmbau = 0;
    // Gap: no rule: the model's occupancy counters carry no limit bytes to clamp.

    // A lesson of an old-format sequence stands in no other sequence.
    CUntFolgIter alte(CUntFolg::kAltFolge);
    while (CUntFolg* folge = alte.Next(0)) {
        for (CUnt* unt : folge->m_apUnterrichte) {
            if (unt == nullptr) continue;
            CUntFolgIter alle('0');
            while (CUntFolg* andere = alle.Next(0)) {
                if (andere == folge || std::find(andere->m_apUnterrichte.begin(), andere->m_apUnterrichte.end(), unt) ==
                                           andere->m_apUnterrichte.end()) {
                    continue;
                }
                std::erase(andere->m_apUnterrichte, unt);
                AutoMeldungIdText(kMehrereFolgen,
                                  OptUntText(*unt) + " - " + folge->GetText(0) + ", " + andere->GetText(0),
                                  kFlagsStruktur);
            }
            unt->m_pFolge = folge;
        }
    }

    if (GetPlanung() == 0) return;
    // A sequence fixed only in part loses every placement and fixing.
    CUntFolgIter teilweise(CUntFolg::kAltFolge);
    while (CUntFolg* folge = teilweise.Next(CUntFolgIter::kOhneEinzelne)) {
        const auto offen = [](const CUnt* unt) {
            return unt != nullptr && (unt->m_nFlags & CUnt::kIgnoriert) == 0 && unt->m_nStunden > 0 &&
                   unt->m_nOffen > 0;
        };
        if (std::none_of(folge->m_apUnterrichte.begin(), folge->m_apUnterrichte.end(), offen)) continue;
        for (CUnt* unt : folge->m_apUnterrichte) {
            if (unt == nullptr || unt->m_nStunden == 0 || unt->m_aStd.empty()) continue;
            // Each placed entry is removed once; a refused removal ends the walk.
            const std::size_t eintraege = std::min<std::size_t>(unt->m_nStunden, unt->m_aStd.size());
            for (std::size_t n = 0; n < eintraege && unt->m_aStd[0].IstPlatziert(); ++n) {
                CUntStd& erste = unt->m_aStd[0];
                erste.m_nFlags &= static_cast<std::uint8_t>(~(CUntStd::kFixiert | CUntStd::kHalbePlatzierung));
                if (unt->DeleteStd(erste.m_nStunde, CUnt::kBereichBleibt) == 0) break;
                // One message per removed hour: the pair of number and text
                // may repeat, so it is not reported as a pair.
                AutoMeldungIdTexts(kTeilweiseFixiert, OptUntText(*unt) + " - " + folge->GetText(0), {}, kFlagsStruktur);
            }
        }
    }
}
