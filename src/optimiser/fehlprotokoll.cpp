#include "optimiser/fehlprotokoll.h"

#include <algorithm>

#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/blockteilung.h"
#include "optimiser/optimierung.h"
#include "optimiser/slotbewertung.h"

namespace {

constexpr int kFehlSchlecht = 15000;
constexpr int kFehlGrenze = 2000;

bool FehlBleibt(const CUnt& unt, const CUntStd& std)
{
    return (std.m_nFlags & (CUntStd::kFixiert | CUntStd::kHalbePlatzierung)) != 0 ||
           (unt.m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) != 0;
}

}  // namespace

int CFehlListe::Durchschnitt()
{
    if (m_nDurchschnitt == 0 && !m_aEintraege.empty()) {
        long long summe = 0;
        for (const CFehlEintrag& e : m_aEintraege) summe += e.m_nNummer;
        m_nDurchschnitt = static_cast<int>(summe / static_cast<long long>(m_aEintraege.size()));
    }
    return m_nDurchschnitt;
}

void CFehlProtokoll::Reset(int modus)
{
    m_nZaehler = 0;
    if ((modus & (kLoeschen | kNeu)) != 0) m_Listen.clear();
}

void CFehlProtokoll::Add(CUnt& unt, int blockLaenge, int wert, int schwierigkeit, int gewicht)
{
    ++m_nZaehler;
    CFehlListe& liste = m_Listen[&unt];
    liste.m_aEintraege.push_back({&unt, blockLaenge, wert, schwierigkeit, gewicht, m_nZaehler});
    liste.m_nDurchschnitt = 0;
}

std::vector<CUnt*> CFehlProtokoll::SortedLessons(const std::vector<CUnt*>& unterrichte)
{
    std::vector<std::pair<CUnt*, int>> sortiert;
    for (CUnt* unt : unterrichte) {
        const auto it = m_Listen.find(unt);
        if (it == m_Listen.end()) continue;
        sortiert.emplace_back(unt, it->second.Durchschnitt());
    }
    std::stable_sort(sortiert.begin(), sortiert.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<CUnt*> ergebnis;
    ergebnis.reserve(sortiert.size());
    for (const auto& [unt, schnitt] : sortiert) ergebnis.push_back(unt);
    return ergebnis;
}

void EntferneSchlechte(CUnt& unt)
{
    unt.m_nFlags &= ~CUnt::kFlagA;
    // The hours of a double period or block standing whole stay: taking
    // one out would split it.
    std::vector<int> ganz;
    for (const CBlockZuordnung::CBlock& block : BloeckeZuordnen(unt).aGanz) {
        for (int k = 0; k < block.nLaenge; ++k) ganz.push_back(block.nStart + k);
    }
    IBewertung* bewertung = GetBewertung();
    const std::size_t eintraege = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    for (std::size_t k = eintraege; k > 0; --k) {
        const CUntStd& std = unt.m_aStd[k - 1];
        if (!std.IstPlatziert()) {
            unt.m_nFlags |= CUnt::kFlagA;
            continue;
        }
        if (FehlBleibt(unt, std) || bewertung == nullptr) continue;
        const int stunde = std.m_nStunde;
        if (std::find(ganz.begin(), ganz.end(), stunde) != ganz.end()) continue;
        TheBewertung().m_nStunde = stunde;
        bewertung->SetUnt(unt, 1);
        if (bewertung->Wert(stunde) >= kFehlSchlecht && unt.DeleteStd(stunde, CUnt::kBereichBleibt) != 0) {
            unt.m_nFlags |= CUnt::kFlagA;
        }
    }
}

bool SetzeBeste(COptimierung& opt, CUnt& unt, int n)
{
    IBewertung* bewertung = GetBewertung();
    if (bewertung == nullptr) return false;
    CBewertungsZustand& zustand = TheBewertungsZustand();
    const char modus = zustand.m_cModus;
    zustand.m_cModus = n == 2 ? 'D' : 'M';
    zustand.m_nZaehler2 = n;
    opt.m_nBlockLaenge = n;
    TheBewertung().m_nStunde = 0;
    bewertung->SetUnt(unt, 1);
    if (n == 2) bewertung->DoppelVorbereiten(unt);
    const CZeitraster& raster = TheZeitraster();
    const int slots = raster.GetStunden();
    int beste = 0;
    int besterWert = kFehlGrenze;
    for (int s = 1; s + n - 1 <= slots; ++s) {
        const int wert = BlockWert(*bewertung, s, n, kFehlGrenze);
        if (wert < besterWert) {
            besterWert = wert;
            beste = s;
        }
    }
    opt.m_nBlockLaenge = 1;
    zustand.m_cModus = modus;
    if (beste == 0) return false;
    for (int k = 0; k < n; ++k) SetStunde(unt, beste + k);
    return true;
}

void NachsetzStufe(COptimierung& opt)
{
    if ((opt.m_nLaufFlags & COptimierung::kStop) != 0 && opt.TestZeichen(11) == 'K') return;
    if (opt.m_Fehler.Leer()) return;
    const std::vector<CUnt*> sortiert = opt.m_Fehler.SortedLessons(TheUntListe().m_apPlanListe);
    if (sortiert.empty()) return;
    CBewertungsZustand& zustand = TheBewertungsZustand();
    const char modus = zustand.m_cModus;
    const int sperrKosten = opt.m_nSperrKosten;
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    zustand.m_cModus = 'M';
    opt.m_bEntfernen = true;
    for (CUnt* unt : sortiert) EntferneSchlechte(*unt);
    opt.m_bEntfernen = false;
    zustand.m_cModus = modus;
    COptimierung::SetPlanung(COptimierung::kPlanungSetzen);
    opt.m_nSperrKosten = COptimierung::kSperrKostenStandard;
    for (auto it = sortiert.rbegin(); it != sortiert.rend(); ++it) {
        CUnt& unt = **it;
        const int verzichtet = opt.m_SetzListe.Verzichtet(unt);
        const auto offen = [&unt, verzichtet] { return static_cast<int>(unt.m_nOffen) - verzichtet; };
        if ((unt.m_nFlags & CUnt::kFlagA) == 0 || unt.m_apKla.empty() || offen() <= 0) continue;
        // The double periods and blocks asked for go whole; the hours of
        // one that finds no place stay open.
        int vorbehalten = 0;
        for (const int laenge : BloeckeZuordnen(unt).aOhne) {
            if (offen() - vorbehalten >= laenge && !SetzeBeste(opt, unt, laenge)) vorbehalten += laenge;
        }
        while (offen() > vorbehalten && SetzeBeste(opt, unt, 1)) {
        }
        if (unt.m_nOffen == 0) unt.m_nFlags &= ~CUnt::kFlagA;
    }
    opt.m_nSperrKosten = sperrKosten;
    COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
    zustand.m_cModus = modus;
}
