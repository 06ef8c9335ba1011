#include "courses/kurs_schwierigkeit.h"

#include <algorithm>
#include <vector>

#include "model/unt.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"
#include "optimiser/untschwierigkeit.h"

namespace {

struct CKostenKlasse {
    int grenze;   // slots whose cost is below it count
    int gewicht;
};

constexpr CKostenKlasse kKostenKlassen[] = {{30, 5}, {60, 10}, {100, 20}, {200, 40}, {800, 200}, {15000, 500}};

// The evaluation's cost of every slot for the lesson, rated as for placing
// one hour; the evaluation's settings are left as they were.
std::vector<int> SlotKosten(IBewertung& bewertung, CUnt& unt)
{
    const int n = TheZeitraster().GetStunden();
    CBewertungsZustand& zustand = TheBewertungsZustand();
    const CBewertungsZustand vorher = zustand;
    zustand.m_nGrenze = CBewertungsZustand::kOhneGrenze;
    zustand.m_cModus = 'M';
    zustand.m_nZaehler1 = 0;
    zustand.m_nZaehler2 = 1;
    bewertung.SetAktuelleStunde(0);
    bewertung.SetUnt(unt, 1);
    std::vector<int> kosten(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    for (int i = 1; i <= n; ++i) kosten[static_cast<std::size_t>(i)] = bewertung.Wert(i);
    zustand.m_nGrenze = vorher.m_nGrenze;
    zustand.m_cModus = vorher.m_cModus;
    zustand.m_nZaehler1 = vorher.m_nZaehler1;
    zustand.m_nZaehler2 = vorher.m_nZaehler2;
    return kosten;
}

}  // namespace

int FreiplatzTerm(std::span<const int> kosten, int blockLaenge, int wochenStunden)
{
    const int d = blockLaenge - wochenStunden - 1;
    int term = 0;
    for (const CKostenKlasse& klasse : kKostenKlassen) {
        const auto c = std::count_if(kosten.begin() + (kosten.empty() ? 0 : 1), kosten.end(),
                                     [&klasse](int wert) { return wert < klasse.grenze; });
        const int n = d + static_cast<int>(c);
        if (n >= 1) {
            term += klasse.gewicht / n;
        } else if (n == 0) {
            term += klasse.gewicht;
        } else {
            term += 8 * klasse.gewicht;
        }
    }
    return term;
}

int KursSlotAnteil(CUnt& unt)
{
    if (!unt.HasSchueler()) return 0;
    IBewertung* bewertung = GetBewertung();
    if (bewertung == nullptr) return 0;
    const std::vector<int> kosten = SlotKosten(*bewertung, unt);
    const int blockLaenge = std::max(1, unt.GetNaechsteBlockLaenge());
    return FreiplatzTerm(kosten, blockLaenge, unt.m_nStunden);
}

void KursSchwierigkeitAnmelden()
{
    CKursSchwierigkeit teile;
    teile.m_pSlot = &KursSlotAnteil;
    SetKursSchwierigkeit(teile);
}
