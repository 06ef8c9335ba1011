#include "optimiser/opttausch.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "model/kla.h"
#include "model/optsteuerung.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/suchmatrix.h"
#include "optimiser/fehlprotokoll.h"
#include "optimiser/optimierung.h"
#include "optimiser/raumoptimierung.h"

namespace {

constexpr int kTauschStufen = 3;
constexpr int kTauschKlaspStufe = 2;  // the class worst-hour sub-step
constexpr int kTauschVersuche = 8;    // swaps tried in a row for one group of classes

// The lessons of the slot's column: those of the group's classes at the
// slot. False when one of them must not move (fixed, or coupled beyond the
// group).
bool TauschSpalte(const CSpaltenBewertung& spalten, const CUnt& unt, int stunde, std::vector<CUnt*>& spalte)
{
    spalte.clear();
    bool beweglich = true;
    const auto nimm = [&](CUnt* u) {
        if (u == nullptr || std::find(spalte.begin(), spalte.end(), u) != spalte.end()) return;
        if ((u->m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) != 0 || !spalten.FitsGroup(*u, stunde)) beweglich = false;
        for (const CUntStd& std : u->m_aStd) {
            if (std.m_nStunde == stunde && (std.m_nFlags & CUntStd::kFixiert) != 0) beweglich = false;
        }
        spalte.push_back(u);
    };
    for (CKla* kla : unt.m_apKla) {
        if (kla == nullptr) continue;
        nimm(kla->m_aSlots.GetUnt(stunde));
        kla->m_aSlots.FuerWeitere(stunde, [&](const CUnt* u) { nimm(const_cast<CUnt*>(u)); });
    }
    return beweglich;
}

// The rating of the lesson's hour at the slot where it stands.
int TauschWert(CUnt& unt, int stunde)
{
    IBewertung* bewertung = GetBewertung();
    if (bewertung == nullptr) return 0;
    TheBewertung().m_nStunde = stunde;
    bewertung->SetUnt(unt, 1);
    return std::min(bewertung->Wert(stunde), CSetzListe::kKeinSlot);
}

struct CTauschZug {
    CUnt* m_pUnt;
    int m_nVon;
    int m_nNach;
};

void TauschZiehen(const std::vector<CTauschZug>& zuege, bool zurueck)
{
    for (const CTauschZug& zug : zuege) zug.m_pUnt->DeleteStd(zurueck ? zug.m_nNach : zug.m_nVon, CUnt::kBereichBleibt);
    for (const CTauschZug& zug : zuege) SetStunde(*zug.m_pUnt, zurueck ? zug.m_nVon : zug.m_nNach);
}

}  // namespace

int COptTausch::TryTausch(COptimierung& opt, CUnt& unt)
{
    CSpaltenBewertung& spalten = TheSpaltenBewertung();
    spalten.RateGroup(unt);
    CSuchMatrix suche;
    suche.m_bReset = true;
    suche.m_nGrenze = std::min(opt.m_nTauschGrenze * 8, CSetzListe::kUnmoeglich);
    if (suche.Search(spalten.Matrix()) == 0) return 0;
    const CSuchKandidat& kandidat = suche.Aktuell();
    if ((kandidat.m_nFlags & CSuchKandidat::kRaumWechsel) != 0 || kandidat.m_nGewinn <= 0) return 0;
    // The chain: start -> partner (-> third) -> start.
    std::vector<int> kette{kandidat.Stunde(CSuchKandidat::kStart), kandidat.Stunde(CSuchKandidat::kPartner)};
    if (kandidat.Stunde(CSuchKandidat::kDritter) != 0) kette.push_back(kandidat.Stunde(CSuchKandidat::kDritter));
    std::vector<CTauschZug> zuege;
    std::vector<CUnt*> spalte;
    for (std::size_t i = 0; i < kette.size(); ++i) {
        const int von = kette[i];
        const int nach = kette[(i + 1) % kette.size()];
        if (von <= 0 || nach <= 0 || von == nach) return 0;
        if (!TauschSpalte(spalten, unt, von, spalte)) return 0;
        for (CUnt* u : spalte) zuege.push_back({u, von, nach});
    }
    if (zuege.empty()) return 0;
    int vorher = 0;
    for (const CTauschZug& zug : zuege) vorher += TauschWert(*zug.m_pUnt, zug.m_nVon);
    TauschZiehen(zuege, false);
    int nachher = 0;
    bool vollstaendig = true;
    for (const CTauschZug& zug : zuege) {
        const bool da = std::any_of(zug.m_pUnt->m_aStd.begin(), zug.m_pUnt->m_aStd.end(),
                                    [&zug](const CUntStd& std) { return std.m_nStunde == zug.m_nNach; });
        vollstaendig = vollstaendig && da;
        nachher += TauschWert(*zug.m_pUnt, zug.m_nNach);
    }
    if (vollstaendig && nachher < vorher) {
        TheOptSteuerung().m_nAenderung |= 0x01;
        return 1;
    }
    TauschZiehen(zuege, true);
    return 0;
}

void COptTausch::RunStufe(COptimierung& opt, int code)
{
    if ((opt.m_nLaufFlags & COptimierung::kStop) != 0) return;
    const char art = code == kEinzel ? '1' : code == kDoppel ? 'D' : 'M';
    const std::uint8_t phase = COptimierung::GetPlanung();
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    std::vector<std::vector<CKla*>> gruppen;
    for (int stufe = 1; stufe <= kTauschStufen; ++stufe) {
        gruppen.clear();
        // The class worst-hour swaps run only with swaps across classes.
        if (stufe == kTauschKlaspStufe) {
            // Gap: the worst-hour ("Klasp") swaps of the class run here once
            // the swap store keeps its chains.
            continue;
        }
        for (CUnt* unt : TheUntListe().m_apPlanListe) {
            if ((opt.m_nLaufFlags & COptimierung::kStop) != 0) break;
            const std::size_t klassen = unt->m_apKla.size();
            if (klassen == 0 || (art == '1' && klassen != 1) || (art == 'M' && klassen < 2)) continue;
            if ((unt->m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) != 0) continue;
            if (std::none_of(unt->m_aStd.begin(), unt->m_aStd.end(), [](const CUntStd& s) { return s.IstPlatziert(); })) {
                continue;
            }
            // One walk per group of classes: the matrix of the group holds
            // every column; the group is tried until no swap is kept.
            std::vector<CKla*> gruppe = unt->m_apKla;
            std::sort(gruppe.begin(), gruppe.end());
            if (std::find(gruppen.begin(), gruppen.end(), gruppe) != gruppen.end()) continue;
            gruppen.push_back(std::move(gruppe));
            for (int versuch = 0; versuch < kTauschVersuche && (opt.m_nLaufFlags & COptimierung::kStop) == 0; ++versuch) {
                const int getauscht = TryTausch(opt, *unt);
                m_nTausche += getauscht;
                if (getauscht == 0) break;
            }
        }
    }
    COptimierung::SetPlanung(phase);
}

void COptTausch::RunStage(COptimierung& opt, int code)
{
    const auto laeuft = [&opt] { return (opt.m_nLaufFlags & COptimierung::kStop) == 0; };
    if ((code & kEinzel) != 0 && laeuft()) {
        opt.m_strStufe = LinguaText(16013, 6);
        RunStufe(opt, kEinzel);
    }
    if ((code & kKopplung) != 0 && laeuft()) {
        opt.m_strStufe = LinguaText(16013, 8);
        RunStufe(opt, kKopplung);
    }
    if ((code & kDoppel) != 0 && laeuft()) {
        opt.m_strStufe = LinguaText(16013, 7);
        RunStufe(opt, kDoppel);
    }
    if ((opt.m_nOptionen & COptimierung::kOptTageVerschieben) != 0) {
        if ((code & kTagVerschieben) != 0) opt.AdjustFreiTage(COptimierung::kFreiTageTausch);
        // Gap: bit 0x10 sets the teachers' costs of the day-request codes 2
        // and 3 to 0 once the weights keep their reference values.
    }
    if ((code & kNachsetzen) != 0 || !laeuft()) {
        NachsetzStufe(opt);
        opt.m_SetzListe.PlaceRemaining(opt);
        // The room stage: lessons that cannot stay where they are re-place
        // their impossible hours under strict evaluation.
        TheRaumOptimierung().ReplaceStage(opt);
    }
}
