#include "planning/ccckette.h"

#include <algorithm>

#include "base/zeitbereich.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untiter.h"
#include "model/untliste.h"
#include "model/untschueler.h"

namespace {

template <class T>
int CccSortiertGemeinsam(const std::vector<T>& a, const std::vector<T>& b)
{
    int anzahl = 0;
    auto ia = a.begin();
    auto ib = b.begin();
    while (ia != a.end() && ib != b.end()) {
        if (*ia < *ib) {
            ++ia;
        } else if (*ib < *ia) {
            ++ib;
        } else {
            ++anzahl;
            ++ia;
            ++ib;
        }
    }
    return anzahl;
}

template <class T>
bool CccSortiertEnthaelt(const std::vector<T>& liste, const T& wert)
{
    return std::binary_search(liste.begin(), liste.end(), wert);
}

CCccUnt CccUntAufnehmen(const CUnt& unt, int position)
{
    CCccUnt aufnahme;
    aufnahme.unt = &unt;
    aufnahme.position = position;
    aufnahme.nummer = unt.m_nNummer;
    aufnahme.stunden = unt.m_nStunden;
    aufnahme.klassenZahl = static_cast<int>(unt.m_apKla.size());
    aufnahme.lehrerZahl = static_cast<int>(unt.m_apLe.size());
    for (const CKla* kla : unt.m_apKla) {
        if (kla != nullptr) aufnahme.klassen.push_back(kla);
    }
    for (const CLe* le : unt.m_apLe) {
        if (le != nullptr && !IsLePlatzhalter(le)) aufnahme.lehrer.push_back(le);
    }
    std::sort(aufnahme.klassen.begin(), aufnahme.klassen.end());
    aufnahme.klassen.erase(std::unique(aufnahme.klassen.begin(), aufnahme.klassen.end()), aufnahme.klassen.end());
    std::sort(aufnahme.lehrer.begin(), aufnahme.lehrer.end());
    aufnahme.lehrer.erase(std::unique(aufnahme.lehrer.begin(), aufnahme.lehrer.end()), aufnahme.lehrer.end());
    if (const CZeitbereich* bereich = unt.m_pZeitbereich) {
        aufnahme.bereich = bereich;
        aufnahme.von = bereich->m_Von.GetTag();
        aufnahme.bis = bereich->m_Bis.GetTag();
        aufnahme.wochentypen = bereich->m_nWochentypen;
        aufnahme.tage = bereich->m_Schultage;
    }
    if (unt.m_pSchueler) {
        aufnahme.hatSchueler = true;
        aufnahme.schueler.assign(unt.m_pSchueler->m_apStudenten.begin(), unt.m_pSchueler->m_apStudenten.end());
        std::sort(aufnahme.schueler.begin(), aufnahme.schueler.end());
    }
    return aufnahme;
}

}  // namespace

std::shared_ptr<const CCccSchnappschuss> CccSchnappschussNehmen()
{
    auto schnappschuss = std::make_shared<CCccSchnappschuss>();
    schnappschuss->tageWorte = std::clamp(TageBitWorte(), 0, kTageBitWorte);
    CUntIter iter(TheUntListe(), CUntIter::kOhneInaktive);
    int position = 0;
    while (const CUnt* unt = iter.Next()) schnappschuss->unterrichte.push_back(CccUntAufnehmen(*unt, position++));
    return schnappschuss;
}

bool CccBereicheUeberlappen(const CCccUnt& a, const CCccUnt& b, int tageWorte)
{
    if (a.bereich == nullptr || b.bereich == nullptr || a.bereich == b.bereich) return true;
    if (b.von > a.bis || b.bis < a.von) return false;
    if ((a.wochentypen & b.wochentypen) == 0) return false;
    for (int i = 0; i < tageWorte; ++i) {
        const auto wort = static_cast<std::size_t>(i);
        if ((a.tage[wort] & b.tage[wort]) != 0) return true;
    }
    return false;
}

int CccGemeinsameElemente(const CCccUnt& a, const CCccUnt& b)
{
    return CccSortiertGemeinsam(a.klassen, b.klassen) + CccSortiertGemeinsam(a.lehrer, b.lehrer);
}

void CCccKette::Reset()
{
    m_aGlieder.clear();
    m_nSelStunden = 0;
    m_nAlleStunden = 0;
    m_nSelAnzahl = 0;
    m_nAktivLaenge = 0;
}

void CCccKette::Add(const CCccUnt& unt)
{
    CCccGlied glied;
    glied.unt = &unt;
    m_aGlieder.push_back(glied);
    m_nAlleStunden += unt.stunden;
}

bool CCccKette::CanAdd(const CCccUnt& unt, int flags)
{
    m_nAktivLaenge = std::min(Laenge(), kCccMaxGlieder);
    if ((flags & kMitErstem) != 0 && (m_aGlieder.empty() || !m_aGlieder.front().SharedElements(unt))) return false;
    return std::none_of(m_aGlieder.begin(), m_aGlieder.end(), [&unt](const CCccGlied& g) { return g.unt == &unt; });
}

void CCccKette::BuildConflicts()
{
    m_nAktivLaenge = std::min(Laenge(), kCccMaxGlieder);
    const int worte = m_pQuelle ? m_pQuelle->tageWorte : kTageBitWorte;
    for (int i = 0; i < m_nAktivLaenge; ++i) {
        CCccGlied& gi = m_aGlieder[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < m_nAktivLaenge; ++j) {
            CCccGlied& gj = m_aGlieder[static_cast<std::size_t>(j)];
            int wert = CccGemeinsameElemente(*gi.unt, *gj.unt);
            if (wert != 0 && !CccBereicheUeberlappen(*gi.unt, *gj.unt, worte)) wert = 0;
            if (wert != 0 && gi.unt->hatSchueler && gj.unt->hatSchueler &&
                CccSortiertGemeinsam(gi.unt->schueler, gj.unt->schueler) == 0) {
                wert = 0;
            }
            const auto byte = static_cast<std::uint8_t>(std::min(wert, 255));
            gi.konflikte[static_cast<std::size_t>(j)] = byte;
            gj.konflikte[static_cast<std::size_t>(i)] = byte;
        }
    }
}

bool CCccKette::ConflictsWithSelected(int i) const
{
    const CCccGlied& glied = m_aGlieder[static_cast<std::size_t>(i)];
    const int grenze = std::min(Laenge(), kCccMaxGlieder);
    for (int j = 0; j < grenze; ++j) {
        if (j != i && m_aGlieder[static_cast<std::size_t>(j)].selektiert && glied.konflikte[static_cast<std::size_t>(j)] == 0) {
            return false;
        }
    }
    return true;
}

void CCccKette::Select(int i)
{
    CCccGlied& glied = m_aGlieder[static_cast<std::size_t>(i)];
    if (glied.selektiert) return;
    glied.selektiert = true;
    m_nSelStunden += glied.unt->stunden;
    ++m_nSelAnzahl;
}

void CCccKette::Deselect(int i)
{
    CCccGlied& glied = m_aGlieder[static_cast<std::size_t>(i)];
    if (!glied.selektiert) return;
    glied.selektiert = false;
    m_nSelStunden -= glied.unt->stunden;
    --m_nSelAnzahl;
}

void CCccKette::DeselectAll()
{
    for (CCccGlied& glied : m_aGlieder) glied.selektiert = false;
    m_nSelStunden = 0;
    m_nSelAnzahl = 0;
}

bool CCccKette::HasCommonElement() const
{
    auto erster = std::find_if(m_aGlieder.begin(), m_aGlieder.end(), [](const CCccGlied& g) { return g.selektiert; });
    if (erster == m_aGlieder.end()) return false;
    // Placeholders are never in the teacher lists of the snapshot.
    std::vector<const CElement*> kandidaten = erster->unt->klassen;
    kandidaten.insert(kandidaten.end(), erster->unt->lehrer.begin(), erster->unt->lehrer.end());
    for (auto it = std::next(erster); it != m_aGlieder.end() && !kandidaten.empty(); ++it) {
        if (!it->selektiert) continue;
        const CCccUnt& unt = *it->unt;
        std::erase_if(kandidaten, [&unt](const CElement* e) {
            return !CccSortiertEnthaelt(unt.klassen, e) && !CccSortiertEnthaelt(unt.lehrer, e);
        });
    }
    return !kandidaten.empty();
}

void CCccKette::Compact()
{
    std::erase_if(m_aGlieder, [](const CCccGlied& g) { return !g.selektiert; });
    std::stable_sort(m_aGlieder.begin(), m_aGlieder.end(),
                     [](const CCccGlied& a, const CCccGlied& b) { return a.unt->position < b.unt->position; });
    m_nAktivLaenge = std::min(Laenge(), kCccMaxGlieder);
    m_nSelAnzahl = Laenge();
}

bool CCccKette::IsSubsetOf(const CCccKette& andere) const
{
    auto ib = andere.m_aGlieder.begin();
    for (const CCccGlied& glied : m_aGlieder) {
        while (ib != andere.m_aGlieder.end() && ib->unt->position < glied.unt->position) ++ib;
        if (ib == andere.m_aGlieder.end() || ib->unt->position != glied.unt->position) return false;
        ++ib;
    }
    return true;
}

const CElement* CCccKette::CriticalTeacher(int i) const
{
    const CCccUnt& unt = *Glied(i).unt;
    const CElement* bester = nullptr;
    int besteSumme = 0;
    for (const CElement* lehrer : unt.lehrer) {
        int summe = 0;
        for (int k = 0; k < Laenge(); ++k) {
            if (k == i) continue;
            const CCccUnt& andere = *Glied(k).unt;
            if (CccSortiertGemeinsam(unt.klassen, andere.klassen) != 0) continue;
            const bool andererLehrer = std::any_of(unt.lehrer.begin(), unt.lehrer.end(), [&](const CElement* e) {
                return e != lehrer && CccSortiertEnthaelt(andere.lehrer, e);
            });
            if (!andererLehrer) summe += andere.stunden;
        }
        if (summe > besteSumme) {
            besteSumme = summe;
            bester = lehrer;
        }
    }
    return bester;
}

int CCccKette::MaxClasses() const
{
    int anzahl = 0;
    for (const CCccGlied& g : m_aGlieder) anzahl = std::max(anzahl, g.unt->klassenZahl);
    return anzahl;
}

int CCccKette::MaxTeachers() const
{
    int anzahl = 0;
    for (const CCccGlied& g : m_aGlieder) anzahl = std::max(anzahl, g.unt->lehrerZahl);
    return anzahl;
}
