#include "optimiser/variantenfaeden.h"

#include <algorithm>

#include "model/schule.h"
#include "optimiser/optlauf.h"
#include "optimiser/rechenfaeden.h"

int MatrixFaedenFuerVariante(int plan, int anzahl, int faeden, int kerne)
{
    // The run reports its first plan as soon as variant 1 is done: the cores
    // the variant threads leave idle shorten the time to that first plan.
    // The others keep rating their rows in one thread each.
    if (plan != 1) return 1;
    const int laufend = std::max(1, std::min(faeden, anzahl));
    return 1 + std::max(0, kerne - laufend);
}

CVariantenNebeneinander::CVariantenNebeneinander(const COptimierung& opt, IOptBericht& bericht, int anzahl, int faeden)
    : m_Auftrag(opt)
{
    // The copies are made here, one after the other: making one reads the
    // current school.
    const auto n = static_cast<std::size_t>(std::max(anzahl, 0));
    m_apLaeufe.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto lauf = std::make_unique<COptLauf>();
        if (!lauf->Kopieren(TheSchule(), bericht)) {
            m_apLaeufe.clear();
            return;
        }
        m_apLaeufe.push_back(std::move(lauf));
    }
    const int kerne = RechenFaedenStandard();
    for (int plan = 1; plan <= anzahl; ++plan) {
        m_aMatrixFaeden.push_back(MatrixFaedenFuerVariante(plan, anzahl, faeden, kerne));
    }
    m_abFertig.assign(n, 0);
    const int laufend = std::max(1, std::min(faeden, anzahl));
    m_aThreads.reserve(static_cast<std::size_t>(laufend));
    for (int f = 0; f < laufend; ++f) m_aThreads.emplace_back([this] { Arbeiten(); });
}

CVariantenNebeneinander::~CVariantenNebeneinander()
{
    {
        const std::lock_guard sperre(m_mutex);
        m_bEnde = true;
    }
    for (std::jthread& faden : m_aThreads) faden.join();
}

void CVariantenNebeneinander::Arbeiten()
{
    for (;;) {
        std::size_t i = 0;
        {
            const std::lock_guard sperre(m_mutex);
            if (m_bEnde || m_nNaechste >= static_cast<int>(m_apLaeufe.size())) return;
            i = static_cast<std::size_t>(m_nNaechste++);
        }
        m_apLaeufe[i]->VarianteRechnen(m_Auftrag, static_cast<int>(i) + 1, m_aMatrixFaeden[i]);
        {
            const std::lock_guard sperre(m_mutex);
            m_abFertig[i] = 1;
        }
        m_fertig.notify_all();
    }
}

std::optional<CVarianteFertig> CVariantenNebeneinander::Warten(int plan)
{
    if (plan < 1 || plan > static_cast<int>(m_apLaeufe.size())) return std::nullopt;
    const auto i = static_cast<std::size_t>(plan - 1);
    {
        std::unique_lock sperre(m_mutex);
        m_fertig.wait(sperre, [this, i] { return m_abFertig[i] != 0; });
    }
    const COptLauf& lauf = *m_apLaeufe[i];
    return CVarianteFertig{lauf.VarianteZeile(), lauf.VariantePlan(), lauf.VariantePlatzierungen(), lauf.StufenZeiten()};
}
