// The walks over the lesson list: the program's stepwise lesson walk, the
// walks that apply an operation to every lesson, the neighbour search and
// the sorts of lesson and element arrays.

#include <algorithm>
#include <functional>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "model/element.h"
#include "model/periodenverw.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/detail/untinaktiv.h"

namespace {

bool KopieNimmt(const CUnt* kopie, bool ohneInaktive)
{
    return kopie != nullptr && !kopie->IsGeloescht() && !(ohneInaktive && IstUntInaktiv(*kopie));
}

bool PasstFilter(const CUnt& unt, int filter)
{
    if ((filter & CUntListe::kNachbarAktiv) != 0 && IstUntInaktiv(unt)) return false;
    if ((filter & CUntListe::kNachbarNichtGeloescht) != 0 && unt.IsGeloescht()) return false;
    if ((filter & CUntListe::kNachbarMitSchuelern) != 0 && (unt.m_pSchueler == nullptr || unt.m_pSchueler->m_apStudenten.empty())) {
        return false;
    }
    return true;
}

}  // namespace

CUnt* CUntListe::NaeUnt(int option, int* periode)
{
    if ((option & kNaeStart) != 0) {
        m_NaeUnt = CNaeUntWalk();
        m_NaeUnt.m_nTabellen = ThePeriodenVerw().m_apUntPerioden.size();
        m_NaeUnt.m_nUnterrichte = m_apUnterrichte.size();
        return nullptr;
    }
    if ((option & kNaeNaechster) == 0) {
        ShowMeldungText("NaeUnt falsche Option");
        return nullptr;
    }
    const bool ohneInaktive = (option & kNaeOhneInaktive) != 0;
    const bool mehrerePerioden = GetPeriodenZahl() > 1;
    if (mehrerePerioden) {
        const auto& tabellen = ThePeriodenVerw().m_apUntPerioden;
        const std::size_t ende = std::min(m_NaeUnt.m_nTabellen, tabellen.size());
        const int perioden = GetPeriodenZahl();
        while (m_NaeUnt.m_nTabelle < ende) {
            CUntPerioden& tabelle = *tabellen[m_NaeUnt.m_nTabelle];
            if ((option & kNaeNurPeriode) != 0) {
                // Only the caller's period of each table.
                ++m_NaeUnt.m_nTabelle;
                const int p = periode != nullptr ? *periode : 0;
                CUnt* kopie = tabelle.GetUnt(p);
                if (KopieNimmt(kopie, ohneInaktive)) return kopie;
                continue;
            }
            while (m_NaeUnt.m_nKopie < perioden) {
                const int p = m_NaeUnt.m_nKopie++;
                CUnt* kopie = tabelle.GetUnt(p);
                if (!KopieNimmt(kopie, ohneInaktive)) continue;
                if (periode != nullptr) *periode = p;
                return kopie;
            }
            m_NaeUnt.m_nKopie = 0;
            ++m_NaeUnt.m_nTabelle;
        }
    }
    const std::size_t ende = std::min(m_NaeUnt.m_nUnterrichte, m_apUnterrichte.size());
    while (m_NaeUnt.m_nUnt < ende) {
        CUnt* unt = m_apUnterrichte[m_NaeUnt.m_nUnt++].get();
        if (!KopieNimmt(unt, ohneInaktive)) continue;
        // With several periods the lessons with a table came with it.
        if (mehrerePerioden && unt->m_pPerioden != nullptr) continue;
        if (periode != nullptr) *periode = 0;
        return unt;
    }
    return nullptr;
}

int CUntListe::RestoreLe(int modus)
{
    int summe = 0;
    CUntIter iter(*this, 0);
    while (CUnt* unt = iter.Next()) summe += unt->RestoreLe(modus);
    return summe;
}

void CUntListe::SetzeRaeume()
{
    const CZeitbereich* aktuell = AktuellesSchuljahr().m_pAktuellerBereich;
    for (CUnt* unt : m_apPlanListe) {
        if (unt->m_pZeitbereich == aktuell) unt->SetzeAlleRaeume();
    }
}

CUnt* FindNaechsteUnt(CUnt* unt, int schritte, int filter)
{
    if (unt == nullptr) return nullptr;
    const CUntListe& liste = TheUntListe();
    const int anzahl = liste.GetCount();
    // Passes the lesson at index i; a deleted lesson passed becomes inactive.
    const auto nimmt = [&](int i) {
        CUnt* kandidat = liste.GetUnt(i);
        if (kandidat->IsGeloescht()) kandidat->m_nZustand2 |= CUnt::kZ2Inaktiv;
        return PasstFilter(*kandidat, filter);
    };
    if (schritte == 0 || schritte >= 999) {
        const bool vorn = schritte == 0;
        for (int n = 0; n < anzahl; ++n) {
            const int i = vorn ? n : anzahl - 1 - n;
            if (nimmt(i)) return liste.GetUnt(i);
        }
        return unt;
    }
    const int start = liste.IndexOf(unt);
    if (start < 0) return unt;
    const int richtung = schritte > 0 ? 1 : -1;
    int offen = schritte > 0 ? schritte : -schritte;
    CUnt* erreicht = unt;
    for (int i = start + richtung; i >= 0 && i < anzahl; i += richtung) {
        if (!nimmt(i)) continue;
        erreicht = liste.GetUnt(i);
        if (--offen == 0) break;
    }
    return erreicht;
}

void SortUntNachDbZaehler(std::vector<CUnt*>& unterrichte)
{
    // A stable sort gives the order of the neighbour swaps.
    std::stable_sort(unterrichte.begin(), unterrichte.end(),
                     [](const CUnt* a, const CUnt* b) { return a->m_nDbZaehler < b->m_nDbZaehler; });
}

void SortElementeArray(std::vector<CElement*>& elemente, int flag)
{
    if ((flag & 1) != 0) {
        std::stable_sort(elemente.begin(), elemente.end(),
                         [](const CElement* a, const CElement* b) { return a->m_strName < b->m_strName; });
    } else {
        std::stable_sort(elemente.begin(), elemente.end(), std::less<const CElement*>());
    }
}
