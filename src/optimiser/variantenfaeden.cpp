#include "optimiser/variantenfaeden.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "model/schule.h"
#include "optimiser/optlauf.h"

std::vector<CVarianteFertig> VariantenNebeneinander(const COptimierung& opt, IOptBericht& bericht, int anzahl,
                                                    int faeden)
{
    // The copies are made here, one after the other: making one reads the
    // current school.
    std::vector<std::unique_ptr<COptLauf>> laeufe;
    laeufe.reserve(static_cast<std::size_t>(std::max(anzahl, 0)));
    for (int i = 0; i < anzahl; ++i) {
        auto lauf = std::make_unique<COptLauf>();
        if (!lauf->Kopieren(TheSchule(), bericht)) return {};
        laeufe.push_back(std::move(lauf));
    }
    std::atomic<int> naechste{0};
    const auto arbeiten = [&laeufe, &naechste, &opt, anzahl] {
        for (int i = naechste++; i < anzahl; i = naechste++) {
            laeufe[static_cast<std::size_t>(i)]->VarianteRechnen(opt, i + 1);
        }
    };
    {
        std::vector<std::jthread> helfer;
        for (int f = 1; f < std::min(faeden, anzahl); ++f) helfer.emplace_back(arbeiten);
        arbeiten();
    }
    std::vector<CVarianteFertig> fertig;
    fertig.reserve(laeufe.size());
    for (const auto& lauf : laeufe) {
        fertig.push_back({lauf->VarianteZeile(), lauf->VariantePlan(), lauf->VariantePlatzierungen()});
    }
    return fertig;
}
