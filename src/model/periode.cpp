// The period record: copying and the descendants through the mother links.

#include "model/periode.h"

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "model/periodenverw.h"

void CPeriode::CopyFrom(const CPeriode& other)
{
    const std::string mutterName = std::move(m_strMutterName);
    *this = other;
    m_strMutterName = mutterName;
}

int CPeriode::GetTochterPerioden(std::vector<CPeriode*>& result) const
{
    result.clear();
    for (const auto& periode : ThePeriodenVerw().m_apPerioden) {
        if (periode.get() != this && PeriodeStammtVon(periode.get(), this)) result.push_back(periode.get());
    }
    return static_cast<int>(result.size());
}

namespace {

// Calls `besuchen` for every day of the school year from `von` to `bis`
// whose day-table entry gives it to the period, in day order, until it
// returns false.
template <class F>
void PeriodenTage(const CPeriode& periode, int von, int bis, F&& besuchen)
{
    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    von = std::max(von, schuljahr.m_Beginn.GetTag());
    bis = std::min(bis, schuljahr.m_Ende.GetTag());
    for (int tag = von; tag <= bis; ++tag) {
        const CSjTag* eintrag = schuljahr.GetTagRecord(tag);
        if (eintrag == nullptr || eintrag->m_nPeriode != periode.m_nIndex) continue;
        if (!besuchen(tag, *eintrag)) return;
    }
}

}  // namespace

int CPeriode::GetErsterTag() const
{
    int erster = 0;
    PeriodenTage(*this, m_Von.GetTag(), m_Bis.GetTag(), [&](int tag, const CSjTag&) {
        erster = tag;
        return false;
    });
    return erster != 0 ? erster : m_Von.GetTag();
}

int CPeriode::GetLetzterTag() const
{
    int letzter = 0;
    PeriodenTage(*this, m_Von.GetTag(), m_Bis.GetTag(), [&](int tag, const CSjTag&) {
        letzter = tag;
        return true;
    });
    return letzter != 0 ? letzter : m_Von.GetTag();
}

int CPeriode::GetSchultage() const
{
    int anzahl = 0;
    PeriodenTage(*this, m_Von.GetTag(), m_Bis.GetTag(), [&](int, const CSjTag& eintrag) {
        if (eintrag.m_nSchultagBit != 0) ++anzahl;
        return true;
    });
    return anzahl;
}

bool CPeriode::HatTag(int von, int bis) const
{
    bool gefunden = false;
    PeriodenTage(*this, von, bis, [&](int, const CSjTag&) {
        gefunden = true;
        return false;
    });
    return gefunden;
}

bool PeriodeStammtVon(const CPeriode* periode, const CPeriode* vorfahr)
{
    if (periode == nullptr || vorfahr == nullptr) return false;
    const auto& liste = ThePeriodenVerw().m_apPerioden;
    CPeriode* erste = liste.empty() ? nullptr : liste.front().get();
    std::vector<const CPeriode*> besucht;
    for (const CPeriode* p = periode; p != nullptr; p = p->m_pMutter) {
        if (p == vorfahr) return true;
        if (std::find(besucht.begin(), besucht.end(), p) != besucht.end()) {
            // The mother links form a loop: cut it here. Hanging the period
            // under the first period would close the loop again when that
            // period lies on it (or is this period itself).
            const bool ersteImKreis = erste == nullptr || std::find(besucht.begin(), besucht.end(), erste) != besucht.end();
            for (const auto& schnitt : liste) {
                if (schnitt.get() == p) schnitt->m_pMutter = ersteImKreis ? nullptr : erste;
            }
            if (ersteImKreis) return false;
            besucht.clear();
            p = erste;
            if (p == vorfahr) return true;
        }
        besucht.push_back(p);
    }
    return false;
}
