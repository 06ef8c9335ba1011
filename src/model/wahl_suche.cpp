// Finding a student's choices: by course, lesson or band, by equal
// alternatives; removing a choice; the course a class and subject name; and
// dropping choices that only repeat earlier ones.

#include <algorithm>
#include <string>
#include <utility>

#include "base/periodenzahl.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/kursdaten.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"

namespace {

using WahlListe = std::vector<std::shared_ptr<CWal>>;

// A lesson counted by its number: -1 for a missing lesson.
std::int32_t VergleichsNummer(const CUnt* unt) { return unt != nullptr ? unt->m_nNummer : -1; }

bool HatFach(const CUnt& unt, const CFa* fach) { return std::find(unt.m_apFa.begin(), unt.m_apFa.end(), fach) != unt.m_apFa.end(); }

}  // namespace

CWal* CStudent::FindWahl(const CUnt* unt, const CFa* fach, int periode) const
{
    const bool allePerioden = periode >= 0 && GetPeriodenZahl() > 1 && !m_apWahlenPerioden.empty();
    for (const auto& wal : allePerioden ? m_apWahlenPerioden : m_apWahlen) {
        if (periode >= 0 && wal->m_nPeriode != periode) continue;
        if (wal->m_pKurs == unt && wal->m_pFa == fach) return wal.get();
    }
    return nullptr;
}

CWal* CStudent::FindKursWahl(const CKurs& kurs, int periode) const { return FindWahl(kurs.m_pUnt, kurs.m_pFa, periode); }

int CStudent::IndexOfWahl(const CWal* wal) const
{
    const auto stelle = std::find_if(m_apWahlen.begin(), m_apWahlen.end(), [wal](const auto& w) { return w.get() == wal; });
    return stelle != m_apWahlen.end() ? static_cast<int>(stelle - m_apWahlen.begin()) : -1;
}

bool CStudent::HatOffeneWahl() const
{
    return std::any_of(m_apWahlen.begin(), m_apWahlen.end(), [](const auto& wal) { return wal->m_pKurs == nullptr; });
}

CWal* CStudent::FindWahlInBand(const CUntFolg& folge) const
{
    for (const auto& wal : m_apWahlen) {
        if (wal->m_pKurs == nullptr) continue;
        const auto& unterrichte = folge.m_apUnterrichte;
        if (std::find(unterrichte.begin(), unterrichte.end(), wal->m_pKurs) != unterrichte.end()) return wal.get();
    }
    return nullptr;
}

bool CStudent::IsGleicheWahl(const CWal& a, const CWal& b)
{
    if (a.m_aEintraege.empty() || a.m_aEintraege.size() != b.m_aEintraege.size()) return false;
    return std::all_of(a.m_aEintraege.begin(), a.m_aEintraege.end(), [&b](const CWalEintrag& eintrag) {
        return std::any_of(b.m_aEintraege.begin(), b.m_aEintraege.end(), [&eintrag](const CWalEintrag& partner) {
            return partner.m_pFa == eintrag.m_pFa && partner.m_nFlags == eintrag.m_nFlags &&
                   VergleichsNummer(partner.m_pKurs) == VergleichsNummer(eintrag.m_pKurs);
        });
    });
}

CWal* CStudent::FindGleicheWahl(const CWal& wal) const
{
    for (const auto& eigene : m_apWahlen) {
        if (IsGleicheWahl(wal, *eigene)) return eigene.get();
    }
    return nullptr;
}

bool CStudent::RemoveWahl(CWal* wal)
{
    if (wal == nullptr || IndexOfWahl(wal) < 0) return false;
    if (wal->m_pKurs != nullptr) KursDatenVeraltet();
    DeleteWahl(wal);
    return true;
}

CUnt* CStudent::FindKursUnterricht(const CFa* fach, CUnt* alt) const
{
    if (m_pKlasse == nullptr || fach == nullptr) return alt;
    const std::string text = m_pKlasse->m_strName + ",," + fach->m_strName;
    // Only a course lesson serves: a lesson without student list found by
    // its class and subject is the class's own lesson.
    CUnt* unt = TheUntListe().FindByText(text, nullptr, CUntListe::kMitSchuelern);
    return unt != nullptr ? unt : alt;
}

int CStudent::RemoveDoppelteWahlen()
{
    std::vector<std::pair<const CUnt*, const CFa*>> paare;
    const WahlListe wahlen = m_apWahlen;
    int geloescht = 0;
    for (const auto& wal : wahlen) {
        bool nurWiederholt = true;
        for (CWalEintrag& eintrag : wal->m_aEintraege) {
            if (eintrag.m_pFa == nullptr && eintrag.m_pKurs != nullptr) {
                const CUnt& unt = *eintrag.m_pKurs;
                if (wal->m_pFa != nullptr && HatFach(unt, wal->m_pFa)) {
                    eintrag.m_pFa = wal->m_pFa;
                } else if (!unt.m_apFa.empty()) {
                    eintrag.m_pFa = unt.m_apFa.front();
                }
            }
            const std::pair<const CUnt*, const CFa*> paar{eintrag.m_pKurs, eintrag.m_pFa};
            if (std::find(paare.begin(), paare.end(), paar) == paare.end()) {
                nurWiederholt = false;
                paare.push_back(paar);
            }
        }
        if (nurWiederholt) {
            RemoveWahl(wal.get());
            ++geloescht;
        }
    }
    return geloescht;
}
