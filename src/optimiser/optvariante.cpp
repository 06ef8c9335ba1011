// One plan variant: the placement passes, the swap stages, the evaluation
// of the whole timetable into a result row and the placement stores.

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

#include "model/fensterdienste.h"
#include "model/kla.h"
#include "model/hohlstunden.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/planungszustand.h"
#include "model/stpelslotarray.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"
#include "optimiser/blockteilung.h"
#include "optimiser/elstunde.h"
#include "optimiser/optbericht.h"
#include "optimiser/optimierung.h"
#include "optimiser/verdraengen.h"
#include "optimiser/verdraengregeln.h"
#include "optimiser/auswerfen.h"
#include "optimiser/optstatus.h"
#include "optimiser/reparatur.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/stpliste.h"
#include "optimiser/stufenzeiten.h"
#include "optimiser/zeilenspeicher.h"

namespace {

constexpr int kVarMaxDurchgaenge = 999;
constexpr int kVarKernzeitWunsch = 6;
constexpr int kGeteiltKosten = 50000;  // in a variant's total: a double period or block standing split,
constexpr int kZweimalKosten = 8;     // a subject of a class twice on a day

// The running penalty sum of the evaluation of the whole timetable.
struct CVarStrafe {
    int m_nRest = 0;       // R
    int m_nUeberlauf = 0;  // C
    int m_nEinheit = 25;   // U

    void Add(int c)
    {
        if (c < 0) c = 0;
        if (c > 1000) c = 1000;
        m_nRest = std::min(m_nRest + c, 100000);
        Normieren();
    }
    void Normieren()
    {
        while (m_nRest > m_nEinheit) {
            ++m_nUeberlauf;
            m_nRest -= m_nEinheit;
            if (m_nUeberlauf >= 10000 && m_nUeberlauf % 5000 == 0) {
                m_nEinheit *= 2;
                break;
            }
        }
    }
};

// While it lives, the plan list's lessons other than the given ones stand
// as fixed, so that the repairs and the compaction move only those; the
// flags come back as they were.
class CNurBewegen {
public:
    explicit CNurBewegen(const std::vector<CUnt*>& bewegen)
    {
        for (CUnt* unt : TheUntListe().m_apPlanListe) {
            if (unt == nullptr || (unt->m_nFlags & CUnt::kFixiert) != 0) continue;
            if (std::find(bewegen.begin(), bewegen.end(), unt) != bewegen.end()) continue;
            unt->m_nFlags |= CUnt::kFixiert;
            m_apFest.push_back(unt);
        }
    }
    ~CNurBewegen()
    {
        for (CUnt* unt : m_apFest) unt->m_nFlags &= ~CUnt::kFixiert;
    }
    CNurBewegen(const CNurBewegen&) = delete;
    CNurBewegen& operator=(const CNurBewegen&) = delete;

private:
    std::vector<CUnt*> m_apFest;
};

}  // namespace

void COptimierung::RunVariant()
{
    m_nGlaettung = 0;
    SetPlanung(kPlanungLauf);
    m_nWiederholen = 0;
    if (m_pStatus != nullptr) m_pStatus->UpdateCounters();
    m_nNichtVerplant = 0;
    m_SetzListe.NeueVariante();
    m_Tausch.m_nKlaspZaehler = 0;
    m_Fehler.Reset(CFehlProtokoll::kNeu);
    // The variant starts from the start plan; without conditional fixing
    // only the fixed hours stay.
    CopyPlacement(1, 0);
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        unt->m_nFlags &= ~CUnt::kFlagA;
        // The time check marks what this variant lets share a slot, also on
        // the hours that stay.
        for (CUntStd& std : unt->m_aStd) std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kMarkeK);
        if (m_bBedingtFix || (unt->m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) != 0) continue;
        for (std::size_t k = unt->m_aStd.size(); k > 0; --k) {
            const CUntStd& std = unt->m_aStd[k - 1];
            if (std.IstPlatziert() && (std.m_nFlags & CUntStd::kFixiert) == 0) {
                unt->DeleteStd(std.m_nStunde, CUnt::kBereichBleibt);
            }
        }
    }
    // A variant of strategy B's later series lets a share of the lessons
    // of the best plan go; a plan it leaves less complete, or worse than
    // the first series' best on a count of the plan check, goes back.
    std::vector<CUnt*> geloest;
    if (m_bNachbessern) geloest = LektionenLoesen();
    PrepareVariant();
    PlacePasses();
    if (!Gestoppt()) {
        UpdateProgress(0);
        if (TestZeichen(12) != 'S' && !m_bNachbessern) {
            if (m_bNurVervollstaendigen) {
                const COptStufenUhr uhr(m_StufenZeiten, COptStufenZeiten::kTauschen);
                OffeneSetzen();
            } else {
                SwapStages();
            }
            if (Gestoppt()) return;
            if (m_nWiederholen == 1) {
                m_nWiederholen = 2;
                PlacePasses();
            }
        }
        // No hour stays on a collision or a blocked slot; the hours taken
        // off them and those still open are placed by chains of moves. A
        // variant from the best plan compacts the whole plan only where
        // the repairs left a double period or block split (making it whole
        // moves the hours of other lessons); else only the lessons let go
        // move, the plan around them being compacted already.
        {
            const COptStufenUhr uhr(m_StufenZeiten, COptStufenZeiten::kReparatur);
            PlanReparieren(*this, !m_bNachbessern);
            if (m_bNachbessern) {
                const CNurBewegen nur(geloest);
                PlanReparieren(*this);
            }
        }
        if (m_bNachbessern && !Gestoppt()) {
            const COptStufenUhr uhr(m_StufenZeiten, COptStufenZeiten::kBewertung);
            UpdateProgress(1);
            if (!NachbesserungBehalten()) {
                CopyPlacement(1, 0);
                RecalcStpLists(kStpLast);
                UpdateProgress(1);
            }
            VarianteEintragen();
        } else {
            EndVariant();
        }
    }
    if ((m_nLaufFlags & kPauseNachPlan) != 0 && m_pStatus != nullptr) {
        m_nLaufFlags &= static_cast<std::uint8_t>(~kPause);
        m_pStatus->OnStopNow();
        WartenWennPausiert();
    }
    m_nLaufFlags &= static_cast<std::uint8_t>(~kPauseNachPlan);
}

std::vector<CUnt*> COptimierung::LektionenLoesen()
{
    std::vector<CUnt*> geloest;
    constexpr int kNachbesserAnteil = 25;  // percent of the lessons let go
    const CVerdraengRegeln regeln;
    std::mt19937 zufall(0x7a110000U + static_cast<std::uint32_t>(m_nSerie * 64 + m_nPlanInSerie));
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        // One draw for each lesson, so that the choice does not depend on
        // which lessons may go.
        const bool loesen = static_cast<int>(zufall() % 100) < kNachbesserAnteil;
        if (!loesen || !regeln.Beweglich(*unt)) continue;
        geloest.push_back(unt);
        for (std::size_t k = unt->m_aStd.size(); k > 0; --k) {
            const CUntStd& std = unt->m_aStd[k - 1];
            if (std.IstPlatziert() && CVerdraengRegeln::StundeBeweglich(*unt, std.m_nStunde)) {
                unt->DeleteStd(std.m_nStunde, CUnt::kBereichBleibt);
            }
        }
    }
    return geloest;
}

bool COptimierung::NachbesserungBehalten()
{
    const std::array<int, 6> kennzahlen = PlanKennzahlen();
    return std::equal(kennzahlen.begin(), kennzahlen.end(), m_aNachbesserGrenze.begin(), std::less_equal<>());
}

std::array<int, 6> COptimierung::PlanKennzahlen()
{
    int offen = 0;
    for (const CUnt* unt : TheUntListe().m_apPlanListe) offen += unt->m_nOffen;
    return {offen,
            GeteilteBloecke(),
            FalschPlatzierteStunden(),
            m_Ergebnisse.m_Aktuell.m_nHohlstunden,
            LehrerHohlstunden(),
            FachZweimalImPlan(*this)};
}

int COptimierung::StoppDurchgang() const
{
    // Text positions 18 to 22: a fixed-column number.
    constexpr std::size_t kVarStoppPos = 18;
    constexpr std::size_t kVarStoppLaenge = 5;
    if (m_strTest.size() <= kVarStoppPos) return 0;
    int zahl = 0;
    for (const char c : m_strTest.substr(kVarStoppPos, kVarStoppLaenge)) {
        if (c >= '0' && c <= '9') zahl = zahl * 10 + (c - '0');
    }
    return zahl;
}

COptimierung::CPassGroessen COptimierung::PassGroessen(int h, int stufe, int prozent, int vorverplant, bool teilLauf,
                                                    int teilZiel)
{
    const CStufenZeile& zeile = StufenZeile(stufe);
    CPassGroessen g{};
    if (teilLauf) {
        g.m_nZiel = teilZiel;
        g.m_nP = teilZiel / 100 + 1;
    } else if (prozent != 0) {
        g.m_nZiel = std::max(0, prozent * h / 100 - vorverplant);
        g.m_nP = (g.m_nZiel * zeile.m_nS + 256) / 256;
    } else {
        g.m_nZiel = 30000;
        g.m_nP = (h * zeile.m_nS + 256) / 256;
    }
    g.m_nM = ((zeile.m_nL * h) / 256 + 1) / 2 + 1;
    return g;
}

void COptimierung::ComputePassSizes()
{
    RecalcStpLists(kStpLast);
    m_nDurchgang = 0;
    int h = 0;
    for (const CUnt* unt : TheUntListe().m_apPlanListe) h += unt->m_nOffen;
    m_nZuVerplanen = h;
    const CPassGroessen g = PassGroessen(h, m_nStufe, m_nProzent, m_nVorverplant, m_bTeilLauf, m_nTeilZiel);
    m_nZiel = g.m_nZiel;
    m_nPassGroesse = g.m_nP;
    m_nPassGrenze = g.m_nM;
}

void COptimierung::PlacePasses()
{
    const COptStufenUhr uhr(m_StufenZeiten, COptStufenZeiten::kSetzen);
    SetPlanung(kPlanungSetzen);
    ComputePassSizes();
    m_nVerplantInVariante = 0;
    if (m_bTeilLauf && m_nTeilZiel == 0) return;
    const CStufenZeile& zeile = StufenZeile(m_nStufe);
    for (m_nDurchgang = 1; m_nDurchgang < kVarMaxDurchgaenge; ++m_nDurchgang) {
        int n = m_nPassGroesse;
        if (n > m_nPlanInSerie && m_nPlanInSerie > 1 && n > 3) n -= 2;
        n = std::min(n, m_nPassGrenze);
        const int k = m_SetzListe.PlaceLessons(*this, n);
        if (k == 0) return;
        m_nVerplantInVariante += k;
        if (m_nVerplantInVariante >= m_nZiel || Gestoppt()) return;
        int q = (zeile.m_nG * m_nPassGroesse) / 256 + 1;
        if (q > m_nPassGroesse && m_nPlanInSerie > 1) {
            if (q - m_nPassGroesse > m_nPlanInSerie) {
                q -= m_nPlanInSerie;
            } else if (q - m_nPassGroesse > 1) {
                --q;
            }
        }
        if (m_nPassGroesse <= 500) m_nPassGroesse = q;
        const int vorher = m_nGlaettung;
        m_nGlaettung = (m_nGlaettung + 1) % 5;
        if (vorher != 0 && m_nPassGroesse > m_nVorherP) m_nPassGroesse = m_nVorherP + (m_nPassGroesse - m_nVorherP) / 2;
        m_nVorherP = m_nPassGroesse;
        if (m_nDurchgang % 4 == 0) UpdateProgress(0);
        if (Gestoppt()) return;
        if (TestZeichen(12) == 'S' && StoppDurchgang() != 0 && StoppDurchgang() == m_nDurchgang) return;
    }
}

void COptimierung::SwapStages()
{
    const COptStufenUhr uhr(m_StufenZeiten, COptStufenZeiten::kTauschen);
    SetPlanung(kPlanungTauschen);
    m_nDurchgang = 0;
    const CStufenZeile& zeile = StufenZeile(m_nStufe);
    m_nTauschGrenze = zeile.m_nW;
    // The class-pair pre-pass, twice, on plans meant to differ.
    if (m_cAehnlichkeit >= '3' && (m_nOptionBits & 0x01) != 0) {
        m_Tausch.KlaspVorlauf(*this, 1);
        m_Tausch.KlaspVorlauf(*this, 1);
    }
    m_Tausch.m_nSchalter1 = 0;
    m_Tausch.m_nSchalter2 = 1;
    // The score matrices' rows are kept from one walk of swap steps to the
    // next while nothing they read beside the plan changes (the stages
    // empty the store where it does).
    std::optional<CZeilenSpeicherOffen> zeilen(std::in_place, TheSpaltenBewertung().Zeilen());
    m_Tausch.RunStage(*this, 0x20);
    if (m_nPlanInSerie % 2 == 0 && m_nPlanInSerie > 2) m_Tausch.m_nSchalter1 = 1;
    m_Tausch.RunStage(*this, 0xC0);
    m_Tausch.m_nSchalter1 = 0;
    for (m_nDurchgang = 1; m_nDurchgang <= static_cast<int>(zeile.m_aCodes.size()); ++m_nDurchgang) {
        const int code = zeile.m_aCodes[static_cast<std::size_t>(m_nDurchgang - 1)];
        if (code == 0) break;
        if (m_nTauschGrenze < 2000) m_nTauschGrenze = m_nTauschGrenze * 27 / 16;
        UpdateProgress(0);
        m_Tausch.RunStage(*this, code);
        if (Gestoppt()) break;
    }
    zeilen.reset();
    // Hours still open take a slot other lessons can leave.
    if (!Gestoppt()) OffeneVerdraengen(*this);
    // Hours even those chains left open push the lessons in their way out;
    // when that placed any, the stage row's last swap stage smooths the
    // plan once more.
    if (!Gestoppt() && OffeneAuswerfen(*this) > 0 && !Gestoppt()) {
        const auto ende = std::find(zeile.m_aCodes.begin(), zeile.m_aCodes.end(), 0);
        if (ende != zeile.m_aCodes.begin()) m_Tausch.RunStage(*this, *std::prev(ende));
    }
    TheBewertungsZustand().m_cModus = ' ';
    RecalcStpLists(kStpLast);
}

void COptimierung::OffeneSetzen()
{
    SetPlanung(kPlanungTauschen);
    m_nDurchgang = 0;
    if (!Gestoppt()) OffeneVerdraengen(*this);
    if (!Gestoppt()) OffeneAuswerfen(*this);
    TheBewertungsZustand().m_cModus = ' ';
    RecalcStpLists(kStpLast);
}

void COptimierung::EndVariant()
{
    const COptStufenUhr uhr(m_StufenZeiten, COptStufenZeiten::kBewertung);
    UpdateProgress(1);
    VarianteEintragen();
}

void COptimierung::VarianteEintragen()
{
    COptErgebnisse& erg = m_Ergebnisse;
    if (erg.m_Aktuell.m_nBewertung < m_nMinimum) {
        m_nMinimum = erg.m_Aktuell.m_nBewertung;
        erg.m_nMinimumVariante = m_nPlanInSerie - 1;
    }
    if (erg.m_Aktuell.m_nBewertung < erg.m_Best.m_nBewertung) {
        erg.m_Best = erg.m_Aktuell;
        CopyPlacement(0, 2);
        m_nBesterPlan = m_nPlanInSerie;
    }
    const int zeile = std::clamp(m_nPlanInSerie - 1, 0, COptErgebnisse::kVarianten - 1);
    erg.m_aVarianten[static_cast<std::size_t>(zeile)] = erg.m_Aktuell;
    if (m_pBericht != nullptr) m_pBericht->VarianteFertig(m_nSerie, m_nPlanInSerie, erg.m_Aktuell);
    if (m_pStatus != nullptr) m_pStatus->ShowResultRows();
}

void COptimierung::CopyPlacement(int von, int nach)
{
    COptErgebnisse& erg = m_Ergebnisse;
    const auto speicher = [&erg](int n) -> CPlanAbbild& { return n == 1 ? erg.m_StartPlan : erg.m_BestPlan; };
    if (von == nach) return;
    if (von == 0) {
        erg.TakeFrom(speicher(nach));
    } else if (nach == 0) {
        erg.ApplyTo(speicher(von));
    } else {
        speicher(nach) = speicher(von);
    }
}

void COptimierung::UpdateProgress(int bewerten)
{
    using namespace std::chrono;
    const auto jetzt = static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    if (m_nLetzteAnzeige > jetzt) m_nLetzteAnzeige = jetzt - 2001;
    std::uint32_t intervall = m_cStrategie == 'A' ? 2000 : m_cStrategie == 'B' ? 6000 : 20000;
    const int laeufe = m_nSerie * m_nPlaeneJeSerie;
    if (laeufe > 100) intervall *= 5;
    if (laeufe > 500) intervall *= 5;
    IFensterDienste* fenster = m_bNebenher ? nullptr : GetFensterDienste();
    if (jetzt - m_nLetzteAnzeige > intervall) {
        m_nLetzteAnzeige = jetzt;
        if (fenster != nullptr) fenster->UpdateAllViews(0x2000);
    }
    if (fenster != nullptr && TestZeichen(16) != 'X') fenster->PumpMessages();
    WartenWennPausiert();
    WriteStatus(bewerten);
    if (m_pBericht != nullptr) m_pBericht->Fortschritt(m_Ergebnisse.m_Aktuell);
    if (m_pStatus != nullptr) m_pStatus->UpdateCounters();
}

void COptimierung::WartenWennPausiert()
{
    // Only the status view continues a paused run.
    IFensterDienste* fenster = GetFensterDienste();
    while (m_pStatus != nullptr && fenster != nullptr && (m_nLaufFlags & kPause) != 0 && !Gestoppt()) {
        fenster->PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool COptimierung::FortschrittZeileGefragt() const
{
    return m_pStatus != nullptr || (m_pBericht != nullptr && m_pBericht->FortschrittZeilen());
}

void COptimierung::WriteStatus(int flags)
{
    const std::uint8_t phase = GetPlanung();
    CBewertungsZustand& zustand = TheBewertungsZustand();
    const char modus = zustand.m_cModus;
    SetPlanung(kPlanungTauschen);
    zustand.m_cModus = 'M';
    // A progress step whose row nobody shows rates only the last placed
    // hour: the evaluation keeps the state of its last rating (the lesson,
    // its rows, its room reservations), which the next placements and swaps
    // start from; the hours before leave nothing behind, unless a strict
    // evaluation notes its reasons in the lessons.
    const bool zeile = flags != 0 || FortschrittZeileGefragt() || m_bStreng || m_bEntfernen;
    CVarStrafe strafe;
    int nichtVerplant = 0;
    IBewertung* bewertung = GetBewertung();
    CBewertung& slotBewertung = TheBewertung();
    const int gemerkt = slotBewertung.m_nStunde;
    CUnt* letzte = nullptr;
    int letzteStunde = 0;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        const int offen = unt->m_nOffen;
        // Every open hour counts, also of a lesson no pass has tried yet:
        // a plan of a share of the hours must not rate better than a whole
        // one.
        if (offen > 0) {
            nichtVerplant += offen;
            strafe.m_nRest += 1000 * offen;
            strafe.Normieren();
        }
        if ((unt->m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) != 0 || bewertung == nullptr) continue;
        // Only the entries of the weekly periods can be placed.
        const std::size_t eintraege = std::min<std::size_t>(unt->m_nStunden, unt->m_aStd.size());
        for (std::size_t i = 0; i < eintraege; ++i) {
            const CUntStd& std = unt->m_aStd[i];
            if (!std.IstPlatziert() || (std.m_nFlags & CUntStd::kFixiert) != 0) continue;
            if (!zeile) {
                letzte = unt;
                letzteStunde = std.m_nStunde;
                continue;
            }
            slotBewertung.m_nStunde = std.m_nStunde;
            bewertung->SetUnt(*unt, 1);
            const int c = bewertung->Wert(std.m_nStunde);
            if (c > CSetzListe::kUnmoeglich) ++nichtVerplant;
            strafe.Add(c);
        }
    }
    if (letzte != nullptr) {
        slotBewertung.m_nStunde = letzteStunde;
        bewertung->SetUnt(*letzte, 1);
        (void)bewertung->Wert(letzteStunde);
    }
    slotBewertung.m_nStunde = gemerkt;
    // A class's inner slots are known once its slot flags follow the
    // placements made since they were last recomputed; the placements
    // read them.
    CElListe* klassen = TheDaten().GetListe('K');
    if (klassen != nullptr) RecalcStp(*klassen, 0);
    if (!zeile) {
        zustand.m_cModus = modus;
        SetPlanung(phase);
        return;
    }
    // The classes: gaps and hours outside the core time.
    int hohl = 0;
    int kernzeit = 0;
    const int slots = TheZeitraster().GetStunden();
    if (klassen != nullptr) {
        // The list of kind 'K' holds classes only.
        for (const auto& element : klassen->Elemente()) {
            const auto* kla = static_cast<const CKla*>(element.get());
            for (int s = 1; s <= slots; ++s) {
                const CStpElSlot* slot = kla->m_aSlots.GetSlot(s);
                if (slot == nullptr || slot->m_pUnt != nullptr) continue;
                if ((slot->m_nZustand & (elstunde::kFixiert | elstunde::kGeschlossen)) != 0) continue;
                if ((slot->m_nZustand & elstunde::kInnen) != 0) ++hohl;
                if (kla->m_Zeitwunsch.Get(s) == kVarKernzeitWunsch) ++kernzeit;
            }
        }
    }
    m_nNichtVerplant = nichtVerplant;
    // A double period or block split into single hours leaves the plan
    // incomplete: it costs more than an hour not placed, and more than the
    // gaps a plan saves by it, so that a plan with every block whole rates
    // best.
    const int geteilt = GeteilteBloecke();
    int total = strafe.m_nUeberlauf + 100 * nichtVerplant + kGeteiltKosten * geteilt + 20 * (hohl + kernzeit);
    if (nichtVerplant + geteilt > 0) total += 100;
    // A subject of a class twice on a day apart, counted as the plan check
    // counts it, so that of plans alike the one with the subjects spread
    // over the week rates best.
    total += kZweimalKosten * FachZweimalImPlan(*this);
    // Below the mark of an empty row, however many blocks stand split.
    total = std::min(total, COptErgebnis::kLeer - 1);
    m_Ergebnisse.m_Aktuell = {total, hohl, kernzeit, nichtVerplant};
    zustand.m_cModus = modus;
    SetPlanung(phase);
}
