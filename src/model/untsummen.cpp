#include "model/untsummen.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "model/element.h"
#include "model/elementschluessel.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/minuteneinstellungen.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstdliste.h"

bool CElementSchluessel::operator==(const CElementSchluessel& other) const
{
    return m_cArt == other.m_cArt &&
           std::ranges::equal(m_strName, other.m_strName, [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

std::vector<CUnt*> UntListeAusNummern(const std::vector<int>& nummern)
{
    std::vector<CUnt*> ergebnis;
    CUntListe* liste = GetUntListe();
    if (liste == nullptr) return ergebnis;
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        if (std::find(nummern.begin(), nummern.begin() + static_cast<std::ptrdiff_t>(i), nummern[i]) !=
            nummern.begin() + static_cast<std::ptrdiff_t>(i)) {
            continue;
        }
        if (CUnt* unt = liste->FindByNr(nummern[i], 0)) ergebnis.push_back(unt);
    }
    return ergebnis;
}

int UntStundenSumme(const std::vector<int>& nummern)
{
    std::vector<CElementSchluessel> gesehen;
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;
    int summe = 0;
    for (CUnt* unt : UntListeAusNummern(nummern)) {
        bool parallel = false;
        for (std::size_t j = 0; j < unt->m_apKla.size() && j < unt->m_aKlaZeichen.size(); ++j) {
            const char gruppe = static_cast<char>(unt->m_aKlaZeichen[j]);
            if (gruppe == ' ' || gruppe == 0) continue;
            CElementSchluessel schluessel{ElementText(unt->m_apKla[j], false, 0), gruppe};
            if (std::ranges::find(gesehen, schluessel) != gesehen.end()) {
                parallel = true;
            } else {
                gesehen.push_back(std::move(schluessel));
            }
        }
        if (parallel) continue;
        if (minuten) {
            summe += unt->m_pMinStd != nullptr ? unt->m_pMinStd->m_nMinuten : 0;
        } else {
            summe += unt->GetStunden10();
        }
    }
    return summe;
}

int UntWertFuerPaar(CUnt* unt, const CElement* a, const CElement* b, bool gewichtet)
{
    if (unt == nullptr || a == nullptr || b == nullptr) return 0;
    int summe = 0;
    for (std::size_t i = 0; i < unt->m_aKoppZeilen.size(); ++i) {
        const CKoppZeile& zeile = unt->m_aKoppZeilen[i];
        if (!zeile.HatElement(*unt, a) || !zeile.HatElement(*unt, b)) continue;
        int optionen = gewichtet ? CUnt::kWertWoche : 0;
        if (a->m_cArt == 'K' || b->m_cArt == 'K') optionen |= CUnt::kWertJeKlasse;
        summe += CUnt::KoppZeileWert(unt, a, static_cast<int>(i), optionen);
    }
    return summe;
}
