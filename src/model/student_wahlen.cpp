// The student's choice lists: adding, walking, finding, deleting, marks,
// order and the choice text.

#include <algorithm>
#include <string>

#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

bool MehrerePerioden() { return GetPeriodenZahl() > 1; }

}  // namespace

std::vector<std::shared_ptr<CWal>>::iterator CStudent::Finde(std::vector<std::shared_ptr<CWal>>& liste, const CWal* wal)
{
    return std::find_if(liste.begin(), liste.end(), [wal](const std::shared_ptr<CWal>& w) { return w.get() == wal; });
}

std::shared_ptr<CWal> CStudent::Herausnehmen(const CWal* wal)
{
    std::shared_ptr<CWal> gehalten;
    for (auto* liste : {&m_apWahlen, &m_apWahlenPerioden}) {
        const auto stelle = Finde(*liste, wal);
        if (stelle == liste->end()) continue;
        gehalten = *stelle;
        liste->erase(stelle);
    }
    return gehalten;
}

CWal* CStudent::AddWahl(int position)
{
    auto wal = std::make_shared<CWal>();
    if (position >= 0 && static_cast<std::size_t>(position) < m_apWahlen.size()) {
        m_apWahlen.insert(m_apWahlen.begin() + position, wal);
    } else {
        m_apWahlen.push_back(wal);
    }
    if (MehrerePerioden()) {
        m_apWahlenPerioden.push_back(wal);
        wal->m_nPeriode = AktuellePeriode();
    }
    return wal.get();
}

CWal* CStudent::NextWahl(CWahlIter& iter, int flags) const
{
    if ((flags & kWahlStart) != 0) {
        const bool perioden = (flags & kWahlPerioden) != 0 && !m_apWahlenPerioden.empty();
        iter.m_pListe = perioden ? &m_apWahlenPerioden : &m_apWahlen;
        iter.m_nPosition = 0;
    }
    iter.m_pWal = nullptr;
    iter.m_nEintraege = 0;
    iter.m_nEintrag = 0;
    if (iter.m_pListe == nullptr || iter.m_nPosition >= iter.m_pListe->size()) return nullptr;
    iter.m_pWal = (*iter.m_pListe)[iter.m_nPosition++].get();
    iter.m_nEintraege = static_cast<int>(iter.m_pWal->m_aEintraege.size());
    return iter.m_pWal;
}

CWalEintrag* CStudent::NextWahlEintrag(CWahlIter& iter)
{
    if (iter.m_pWal == nullptr || iter.m_nEintrag >= iter.m_pWal->m_aEintraege.size()) return nullptr;
    return &iter.m_pWal->m_aEintraege[iter.m_nEintrag++];
}

CWal* CStudent::FindWahlNr(int schluessel, int periode) const
{
    if (MehrerePerioden() && !m_apWahlenPerioden.empty()) {
        for (const auto& wal : m_apWahlenPerioden) {
            if (wal->m_nSchluessel == schluessel && wal->m_nPeriode == periode) return wal.get();
        }
        return nullptr;
    }
    for (const auto& wal : m_apWahlen) {
        if (wal->m_nSchluessel == schluessel) return wal.get();
    }
    return nullptr;
}

CWal* CStudent::FindOrCreateWahl(int schluessel, int satzPeriode)
{
    const bool perioden = MehrerePerioden();
    const int periode = perioden ? std::max(satzPeriode - 1, 0) : 0;
    if (CWal* wal = FindWahlNr(schluessel, periode)) return wal;
    CWal* wal = AddWahl(-1);
    wal->m_nSchluessel = schluessel;
    wal->m_nPeriode = periode;
    // A choice of another period stays in the all-periods list only.
    if (perioden && periode != AktuellePeriode()) m_apWahlen.erase(Finde(m_apWahlen, wal));
    return wal;
}

std::vector<std::shared_ptr<CWal>>& CStudent::GetWahlListe() { return MehrerePerioden() ? m_apWahlenPerioden : m_apWahlen; }

void CStudent::ClearWahlSeen()
{
    for (const auto* liste : {&m_apWahlen, &m_apWahlenPerioden}) {
        for (const auto& wal : *liste) wal->m_bGelesen = false;
    }
}

int CStudent::EntferneUngeleseneWahlen(std::vector<std::shared_ptr<CWal>>& entfernt)
{
    const std::vector<std::shared_ptr<CWal>> liste = GetWahlListe();
    int anzahl = 0;
    for (auto stelle = liste.rbegin(); stelle != liste.rend(); ++stelle) {
        CWal& wal = **stelle;
        if (wal.m_bGelesen) continue;
        DetachKurs(wal, *this);
        entfernt.push_back(Herausnehmen(&wal));
        ++anzahl;
    }
    return anzahl;
}

void CStudent::DeleteWahl(CWal* wal)
{
    if (wal == nullptr) return;
    const std::shared_ptr<CWal> gehalten = Herausnehmen(wal);
    AusKursListe(wal->m_pKurs);
}

void CStudent::ClearWahlen(int flags, const CGru* gruppe)
{
    if ((flags & kWahlenAlle) != 0) {
        if ((flags & kWahlenKurseLassen) == 0) {
            for (const auto* liste : {&m_apWahlen, &m_apWahlenPerioden}) {
                for (const auto& wal : *liste) AusKursListe(wal->m_pKurs);
            }
        }
        m_apWahlen.clear();
        m_apWahlenPerioden.clear();
        return;
    }
    const std::vector<std::shared_ptr<CWal>> wahlen = m_apWahlen;
    for (const auto& wal : wahlen) {
        if ((flags & kWahlenGruppe) != 0) {
            const CUnt* kurs = wal->m_pKurs;
            if (kurs == nullptr && !wal->m_aEintraege.empty()) kurs = wal->m_aEintraege.front().m_pKurs;
            // A choice with neither a course nor an alternative's lesson goes too.
            if (kurs != nullptr && kurs->m_pGru != gruppe) continue;
        }
        DeleteWahl(wal.get());
    }
}

void CStudent::LoescheMarkierung()
{
    for (const auto* liste : {&m_apWahlen, &m_apWahlenPerioden}) {
        for (const auto& wal : *liste) wal->m_nFlags = static_cast<std::uint8_t>(wal->m_nFlags & ~CWal::kMarke);
    }
}

std::string CStudent::WahlText(const CUnt* kurs, const CFa* fach, int flags, int ziffer)
{
    std::string text = ElementName(fach);
    if ((flags & 1) == 0) text += " (" + std::to_string(kurs != nullptr ? kurs->m_nNummer : 0) + ")";
    if ((flags & 2) != 0) {
        text += ',';
        text += static_cast<char>('0' + ((ziffer % 10) + 10) % 10);
    }
    return text;
}

void CStudent::SortiereWahlEintraege(const std::vector<std::shared_ptr<CWal>>& wahlen)
{
    const auto nachFach = [](const CWalEintrag& a, const CWalEintrag& b) { return ElementName(a.m_pFa) < ElementName(b.m_pFa); };
    for (const auto& wal : wahlen) std::stable_sort(wal->m_aEintraege.begin(), wal->m_aEintraege.end(), nachFach);
}

int CStudent::NummeriereWahlen(const std::vector<std::shared_ptr<CWal>>& wahlen)
{
    int nummer = 0;
    for (const auto& wal : wahlen) wal->m_nNummer = ++nummer;
    return nummer;
}

void CStudent::SortiereNachNummer(std::vector<std::shared_ptr<CWal>>& wahlen)
{
    std::stable_sort(wahlen.begin(), wahlen.end(),
                     [](const std::shared_ptr<CWal>& a, const std::shared_ptr<CWal>& b) { return a->m_nNummer < b->m_nNummer; });
}

int KursEintraege(const CWal& wal, const CUnt* kurs, const CFa* fach, std::vector<const CWalEintrag*>* treffer)
{
    if (treffer != nullptr) treffer->clear();
    int anzahl = 0;
    for (const CWalEintrag& eintrag : wal.m_aEintraege) {
        if (eintrag.m_pKurs != kurs || (fach != nullptr && eintrag.m_pFa != fach)) continue;
        ++anzahl;
        if (treffer != nullptr) treffer->push_back(&eintrag);
    }
    return anzahl;
}

void RemoveEintraege(std::vector<CWalEintrag>& eintraege, int index, int anzahl)
{
    if (index < 0 || anzahl <= 0 || static_cast<std::size_t>(index) >= eintraege.size()) return;
    const std::size_t ende = std::min(eintraege.size(), static_cast<std::size_t>(index) + static_cast<std::size_t>(anzahl));
    eintraege.erase(eintraege.begin() + index, eintraege.begin() + static_cast<std::ptrdiff_t>(ende));
}
