// The clusters of the courses, the model's bands and the students the
// cluster optimisation works on, and the taking over of a placement.

#include "courses/kurscluster.h"

#include <algorithm>

#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "model/untgruppe.h"
#include "model/unt.h"

std::string KursClusterStamm(std::string_view fach)
{
    std::size_t ende = fach.size();
    while (ende > 0 && fach[ende - 1] >= '0' && fach[ende - 1] <= '9') --ende;
    return std::string(fach.substr(0, ende));
}

void CKursClusterDaten::Aufbauen()
{
    m_apCluster.clear();
    m_aBaender.clear();
    m_UntCluster.clear();
    m_UntKurs.clear();
    const std::vector<CKurs*> kurse = kursplanung::FillKurse(1);
    for (CKurs* kurs : kurse) {
        if (kurs == nullptr || kurs->m_pUnt == nullptr) continue;
        const std::string stamm = KursClusterStamm(kurs->GetFachName());
        const std::string klasse = kurs->m_apKla.empty() || kurs->m_apKla.front() == nullptr
                                       ? std::string()
                                       : kurs->m_apKla.front()->m_strName;
        const int stunden = kurs->m_pUnt->m_nStunden;
        auto it = std::find_if(m_apCluster.begin(), m_apCluster.end(), [&](const auto& c) {
            return c->m_strStamm == stamm && c->m_strKlasse == klasse && c->m_nStunden == stunden;
        });
        if (it == m_apCluster.end()) {
            auto neu = std::make_unique<CKursCluster>();
            neu->m_strStamm = stamm;
            neu->m_strKlasse = klasse;
            neu->m_nStunden = stunden;
            m_apCluster.push_back(std::move(neu));
            it = std::prev(m_apCluster.end());
        }
        (*it)->m_apKurse.push_back(kurs);
        m_UntCluster.emplace(kurs->m_pUnt, it->get());
        m_UntKurs.emplace(kurs->m_pUnt, kurs);
    }
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge == nullptr || folge->IsGeloescht() || folge->m_cArt != CUntFolg::kKursband) continue;
        CKursClusterBand band;
        band.m_strName = folge->m_strName;
        for (const CUnt* unt : folge->m_apUnterrichte) {
            for (CKurs* kurs : kurse) {
                if (kurs != nullptr && kurs->m_pUnt == unt) band.m_apKurse.push_back(kurs);
            }
        }
        m_aBaender.push_back(std::move(band));
    }
    m_apStudenten = kursplanung::FillStudenten();
}

std::string CKursClusterLoesungsBand::Nummern(const CKursCluster* cluster) const
{
    std::string text;
    for (const auto& [c, nummer] : m_aKurse) {
        if (c != cluster) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(nummer);
    }
    return text;
}

int KursClusterUebernehmen(const CKursClusterLoesung& loesung)
{
    int anzahl = 0;
    for (const CKursClusterLoesungsBand& band : loesung.m_aBaender) {
        // An empty name: "C" and the number of groups, made unique.
        CUntFolg* neu = NewUntGruppe(CUntFolg::kKursband, band.m_strName);
        neu->m_nGleichzeitig = 1;
        for (const auto& [cluster, nummer] : band.m_aKurse) {
            const auto i = static_cast<std::size_t>(nummer - 1);
            if (i < cluster->m_apKurse.size()) neu->AddUnt(cluster->m_apKurse[i]->m_pUnt);
        }
        neu->UpdateKlassen();
        ++anzahl;
    }
    if (anzahl > 0) MarkDokumentGeaendert();
    return anzahl;
}
