#include "calendar/schwerpunktgruppen.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "base/meldung.h"
#include "calendar/perfinschwerpunkt.h"
#include "model/elliste.h"
#include "model/gru.h"

namespace {

constexpr int kMeldungOhneZeitraum = 71182;

// The target group takes over the new group's data; it keeps its numbers.
void GruppeUebernehmen(CGru& ziel, const CGru& neu)
{
    const auto nummer = ziel.m_nNummer;
    const auto nummer2 = ziel.m_nNummer2;
    ziel.CopyFrom(neu, 0);
    ziel.m_nNummer = nummer;
    ziel.m_nNummer2 = nummer2;
    ziel.SetGeloescht(false);
}

CGru* GruppeAnhaengen(const CGru& neu, CElListe& gruppen)
{
    std::unique_ptr<CElement> element = CElListe::NewElement('G');
    auto* gru = static_cast<CGru*>(element.get());
    if (gru == nullptr) return nullptr;
    gru->CopyFrom(neu, 0);
    gruppen.Add(std::move(element));
    return gru;
}

}  // namespace

void SchwerpunktGruppeFuellen(CGru& gru, const std::vector<CKalBereich>& bereiche)
{
    gru.m_strName.clear();
    gru.m_nDatumFlags = 0;
    gru.m_aUnterbrechungen.clear();
    if (bereiche.empty()) return;
    gru.m_Von = bereiche.front().m_Von;
    gru.m_Bis = bereiche.back().m_Bis;
    for (std::size_t i = 1; i < bereiche.size(); ++i) {
        const int von = bereiche[i - 1].m_Bis.GetTag() + 1;
        const int bis = bereiche[i].m_Von.GetTag() - 1;
        if (von <= bis) gru.m_aUnterbrechungen.push_back({CDatum::FromTag(von), CDatum::FromTag(bis)});
    }
}

bool SchwerpunktGruppenBilden(CPerFinSchwerpunkt& schwerpunkt, const CSchuljKalenderBereiche& kalender,
                              CElListe& gruppen)
{
    std::vector<CKalBereich> bereiche;
    kalender.BereicheAusFokusTagen(bereiche);
    const int n = schwerpunkt.m_nZeitraeume;
    for (int i = n - 1; i >= 0; --i) {
        if (std::none_of(bereiche.begin(), bereiche.end(), [i](const CKalBereich& b) { return b.m_nWert == i; })) {
            ShowMeldung(kMeldungOhneZeitraum);
            return false;
        }
    }
    schwerpunkt.KuerzeZeitraeume();
    for (int c = -1; c < n; ++c) {
        std::vector<CKalBereich> eigene;
        std::copy_if(bereiche.begin(), bereiche.end(), std::back_inserter(eigene),
                     [c](const CKalBereich& b) { return b.m_nWert == c; });
        if (eigene.empty()) {
            if (c == -1 && schwerpunkt.m_pGruppe != nullptr) {
                schwerpunkt.m_pGruppe->SetGeloescht(true);
                schwerpunkt.m_pGruppe = nullptr;
            }
            continue;
        }
        CGru neu;
        SchwerpunktGruppeFuellen(neu, eigene);
        CGru*& ziel = c == -1 ? schwerpunkt.m_pGruppe : [&]() -> CGru*& {
            if (schwerpunkt.m_apZeitraeume.size() <= static_cast<std::size_t>(c)) {
                schwerpunkt.m_apZeitraeume.resize(static_cast<std::size_t>(c) + 1, nullptr);
            }
            return schwerpunkt.m_apZeitraeume[static_cast<std::size_t>(c)];
        }();
        if (ziel != nullptr) {
            GruppeUebernehmen(*ziel, neu);
        } else {
            ziel = GruppeAnhaengen(neu, gruppen);
        }
    }
    return true;
}

std::string SchwerpunktGruppenName(const std::string& basis, int k, int position)
{
    const char buchstabe = position < 0 ? 'N' : static_cast<char>('A' + position);
    return basis + (k > 0 ? std::to_string(k) : std::string()) + '_' + buchstabe;
}

int SchwerpunktGruppenBenennen(CPerFinSchwerpunkt& schwerpunkt, CElListe& gruppen)
{
    const std::string basis = schwerpunkt.GetAnzeigeName();
    const int n = schwerpunkt.m_nZeitraeume;
    int k = 0;
    const auto belegt = [&](int kandidat) {
        for (int position = -1; position < n; ++position) {
            if (gruppen.FindByName(SchwerpunktGruppenName(basis, kandidat, position), CElListe::kNameStill) != nullptr) {
                return true;
            }
        }
        return false;
    };
    while (belegt(k) && k < 10000) ++k;
    if (schwerpunkt.m_pGruppe != nullptr && !schwerpunkt.m_pGruppe->IsGeloescht()) {
        schwerpunkt.m_pGruppe->m_strName = SchwerpunktGruppenName(basis, k, -1);
    }
    for (std::size_t i = 0; i < schwerpunkt.m_apZeitraeume.size(); ++i) {
        CGru* gru = schwerpunkt.m_apZeitraeume[i];
        if (gru != nullptr && !gru->IsGeloescht()) gru->m_strName = SchwerpunktGruppenName(basis, k, static_cast<int>(i));
    }
    return k;
}
