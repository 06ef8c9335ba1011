#include "calendar/kalenderbereiche.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/meldung.h"
#include "base/winstil.h"
#include "model/element0.h"

namespace {

constexpr int kMeldEndpunktAusserhalb = 61110;
constexpr int kMeldFerienAmRand = 61111;
constexpr int kFrageUeberschreiben = 61115;
constexpr int kMeldKeineKopie = 61120;
constexpr int kMeldGanzesJahr = 61765;
constexpr int kTextKurzname = -100101;

CDatum TagDatum(int tag) { return CDatum::FromTag(tag); }

CKalBereich BereichVon(int von, int bis, const CElement0* element, int wert)
{
    return CKalBereich{TagDatum(von), TagDatum(bis), element, wert};
}

}  // namespace

void CSchuljKalenderBereiche::SetBereich(const CDatum& von, const CDatum& bis)
{
    m_AnsichtVon = von;
    m_AnsichtBis = bis;
    const int tage = std::max(0, bis.GetTag() - von.GetTag() + 1);
    m_aFokusTage.assign(static_cast<std::size_t>(tage), -1);
}

void CSchuljKalenderBereiche::Laden(const CDatum& von, const CDatum& bis, std::vector<CKalBereich> bereiche)
{
    m_Von = von;
    m_Bis = bis;
    m_aBereiche = std::move(bereiche);
    Sortieren();
    BereicheNormalisieren();
}

void CSchuljKalenderBereiche::Einsortieren(const CKalBereich& bereich)
{
    const auto pos = std::find_if(m_aBereiche.begin(), m_aBereiche.end(), [&bereich](const CKalBereich& b) {
        return b.m_Von.GetTag() > bereich.m_Von.GetTag();
    });
    m_aBereiche.insert(pos, bereich);
}

void CSchuljKalenderBereiche::UnterbrechungEinfuegen(const CDatum& vonDatum, const CDatum& bisDatum,
                                                     const CElement0* element)
{
    const int von = vonDatum.GetTag();
    const int bis = bisDatum.GetTag();
    if (!m_bFokusModus) {
        for (const CKalBereich& b : m_aBereiche) {
            if (b.m_Von.GetTag() <= von && bis <= b.m_Bis.GetTag()) {
                UnterbrechungKuerzen(vonDatum, bisDatum);
                return;
            }
        }
    }
    // Ranges lying wholly inside the new one give way to it.
    std::vector<CKalBereich> rest;
    for (const CKalBereich& b : m_aBereiche) {
        if (b.m_Von.GetTag() >= von && b.m_Bis.GetTag() <= bis) {
            if (element == nullptr) element = b.m_pElement;
        } else {
            rest.push_back(b);
        }
    }
    m_aBereiche = std::move(rest);
    const int wert = m_bFokusModus ? m_nFokusIndex : 0;

    if (m_bFokusModus) {
        UnterbrechungKuerzen(vonDatum, bisDatum);
        Einsortieren(BereichVon(von, bis, element, wert));
        return;
    }
    // The range that `von` falls into or directly follows, and the one that
    // `bis` falls into or directly precedes.
    int vorn = -1;
    int hinten = -1;
    for (int i = 0; i < AnzahlBereiche(); ++i) {
        const CKalBereich& b = m_aBereiche[static_cast<std::size_t>(i)];
        if (vorn < 0 && b.m_Von.GetTag() <= von && von <= b.m_Bis.GetTag() + 1) vorn = i;
        if (hinten < 0 && b.m_Von.GetTag() - 1 <= bis && bis <= b.m_Bis.GetTag()) hinten = i;
    }
    if (vorn < 0 && hinten < 0) {
        Einsortieren(BereichVon(von, bis, element, wert));
        return;
    }
    const int ziel = vorn >= 0 ? vorn : hinten;
    CKalBereich& b = m_aBereiche[static_cast<std::size_t>(ziel)];
    const int neuVon = std::min(von, b.m_Von.GetTag());
    int neuBis = std::max(bis, b.m_Bis.GetTag());
    if (vorn >= 0 && hinten >= 0 && hinten != vorn)
        neuBis = std::max(neuBis, m_aBereiche[static_cast<std::size_t>(hinten)].m_Bis.GetTag());
    b.m_Von = TagDatum(neuVon);
    b.m_Bis = TagDatum(neuBis);
    if (b.m_pElement == nullptr) b.m_pElement = element;
    if (vorn >= 0 && hinten >= 0 && hinten != vorn) m_aBereiche.erase(m_aBereiche.begin() + hinten);
}

void CSchuljKalenderBereiche::UnterbrechungKuerzen(const CDatum& vonDatum, const CDatum& bisDatum)
{
    const int von = vonDatum.GetTag();
    const int bis = bisDatum.GetTag();
    std::vector<CKalBereich> neu;
    neu.reserve(m_aBereiche.size() + 1);
    for (const CKalBereich& b : m_aBereiche) {
        const int bVon = b.m_Von.GetTag();
        const int bBis = b.m_Bis.GetTag();
        if (bBis < von || bVon > bis) {
            neu.push_back(b);
            continue;
        }
        if (bVon < von) neu.push_back(BereichVon(bVon, von - 1, b.m_pElement, b.m_nWert));
        if (bBis > bis) neu.push_back(BereichVon(bis + 1, bBis, b.m_pElement, b.m_nWert));
    }
    m_aBereiche = std::move(neu);
}

void CSchuljKalenderBereiche::PeriodeVerkuerzen(const CDatum& d1, const CDatum& d2)
{
    const int von = d1.GetTag();
    const int bis = d2.GetTag();
    // A period keeps at least one day: marking all of it removes nothing.
    if (von <= m_Von.GetTag() && bis >= m_Bis.GetTag()) return;
    if (von <= m_Von.GetTag()) {
        const int erster = bis + 1;
        m_Von = TagDatum(erster);
        std::erase_if(m_aBereiche, [erster](const CKalBereich& b) { return b.m_Von.GetTag() <= erster; });
    } else if (bis >= m_Bis.GetTag()) {
        const int letzter = von - 1;
        m_Bis = TagDatum(letzter);
        std::erase_if(m_aBereiche, [letzter](const CKalBereich& b) { return b.m_Bis.GetTag() >= letzter; });
    }
}

void CSchuljKalenderBereiche::TageHinzufuegen(const CDatum& d1, const CDatum& d2)
{
    const int von = d1.GetTag();
    const int bis = d2.GetTag();
    const int p1 = m_Von.GetTag();
    const int p2 = m_Bis.GetTag();
    if (von >= p1 && bis <= p2) {
        UnterbrechungKuerzen(d1, d2);
    } else if (bis < p1 - 1) {
        Einsortieren(BereichVon(bis + 1, p1 - 1, nullptr, 0));
        m_Von = d1;
    } else if (von > p2 + 1) {
        Einsortieren(BereichVon(p2 + 1, von - 1, nullptr, 0));
        m_Bis = d2;
    } else {
        if (von < p1) m_Von = d1;
        if (bis > p2) m_Bis = d2;
        UnterbrechungKuerzen(d1, d2);
    }
}

void CSchuljKalenderBereiche::Sortieren()
{
    std::stable_sort(m_aBereiche.begin(), m_aBereiche.end(), [](const CKalBereich& a, const CKalBereich& b) {
        return a.m_Von.GetTag() < b.m_Von.GetTag();
    });
}

void CSchuljKalenderBereiche::BereicheNormalisieren()
{
    std::vector<CKalBereich> neu;
    for (const CKalBereich& b : m_aBereiche) {
        if (!neu.empty() && b.m_Von.GetTag() <= neu.back().m_Bis.GetTag() + 1) {
            if (b.m_Bis.GetTag() > neu.back().m_Bis.GetTag()) neu.back().m_Bis = b.m_Bis;
            continue;
        }
        neu.push_back(b);
    }
    const int p1 = m_Von.GetTag();
    const int p2 = m_Bis.GetTag();
    std::vector<CKalBereich> gueltig;
    for (const CKalBereich& b : neu) {
        const bool innen = m_bElementModus ? b.m_Von.GetTag() >= p1 && b.m_Bis.GetTag() <= p2
                                           : b.m_Von.GetTag() > p1 && b.m_Bis.GetTag() < p2;
        if (innen) {
            gueltig.push_back(b);
        } else if (m_bFerienModus) {
            std::string name;
            if (b.m_pElement != nullptr) name = MeldungText(kTextKurzname) + ": " + b.m_pElement->m_strName;
            ShowMeldung(kMeldFerienAmRand, name);
        } else {
            ShowMeldung(kMeldEndpunktAusserhalb);
        }
    }
    m_aBereiche = std::move(gueltig);
}

bool CSchuljKalenderBereiche::IstAktiv(int tag) const
{
    if (tag < m_Von.GetTag() || tag > m_Bis.GetTag()) return false;
    return std::none_of(m_aBereiche.begin(), m_aBereiche.end(), [tag](const CKalBereich& b) {
        return b.m_Von.GetTag() <= tag && tag <= b.m_Bis.GetTag();
    });
}

bool CSchuljKalenderBereiche::Invertieren()
{
    const int v1 = m_AnsichtVon.GetTag();
    const int v2 = m_AnsichtBis.GetTag();
    if (m_aBereiche.empty() && m_Von.GetTag() <= v1 && m_Bis.GetTag() >= v2) {
        ShowMeldung(kMeldGanzesJahr);
        return false;
    }
    // The days that become active, walked once over the view range.
    int erster = 0;
    int letzter = 0;
    std::vector<CKalBereich> neu;
    int lueckeVon = 0;
    for (int tag = v1; tag <= v2; ++tag) {
        if (IstAktiv(tag)) {
            if (erster != 0 && lueckeVon == 0) lueckeVon = tag;
            continue;
        }
        if (erster == 0) erster = tag;
        if (lueckeVon != 0) {
            neu.push_back(BereichVon(lueckeVon, tag - 1, nullptr, 0));
            lueckeVon = 0;
        }
        letzter = tag;
    }
    if (erster == 0) return false;
    m_Von = TagDatum(erster);
    m_Bis = TagDatum(letzter);
    m_aBereiche = std::move(neu);
    return true;
}

void CSchuljKalenderBereiche::Kopieren()
{
    m_KopieVon = m_Von;
    m_KopieBis = m_Bis;
    m_aKopie = m_aBereiche;
}

bool CSchuljKalenderBereiche::Einfuegen()
{
    if (m_KopieVon.IsEmpty()) {
        ShowMeldung(kMeldKeineKopie);
        return false;
    }
    if (!m_aBereiche.empty() && ShowMeldung(kFrageUeberschreiben, {}, 0, {}, 0, MB_YESNO) != IDYES) return false;
    m_Von = m_KopieVon;
    m_Bis = m_KopieBis;
    m_aBereiche = m_aKopie;
    return true;
}

void CSchuljKalenderBereiche::FokusWochenSetzen(const CDatum& von, const CDatum& bis, bool loeschen)
{
    const int anfang = std::max(von.GetTag() - von.GetWochentag() + 1, m_AnsichtVon.GetTag());
    const int ende = std::min(bis.GetTag() - bis.GetWochentag() + 7, m_AnsichtBis.GetTag());
    const int wert = loeschen ? -1 : m_nFokusIndex;
    for (int tag = anfang; tag <= ende; ++tag) {
        const int i = tag - m_AnsichtVon.GetTag();
        if (i >= 0 && i < static_cast<int>(m_aFokusTage.size())) m_aFokusTage[static_cast<std::size_t>(i)] = wert;
    }
}

void CSchuljKalenderBereiche::FokusTageSetzen(const CDatum& von, const CDatum& bis, int index, bool loeschen)
{
    for (int tag = von.GetTag(); tag <= bis.GetTag(); ++tag) {
        const int i = tag - m_AnsichtVon.GetTag();
        if (i < 0 || i >= static_cast<int>(m_aFokusTage.size())) continue;
        int& wert = m_aFokusTage[static_cast<std::size_t>(i)];
        if (loeschen) {
            if (wert == index) wert = -1;
        } else if (wert == -1) {
            wert = index;
        }
    }
}

void CSchuljKalenderBereiche::BereicheAusFokusTagen(std::vector<CKalBereich>& liste) const
{
    const int v1 = m_AnsichtVon.GetTag();
    const int anzahl = static_cast<int>(m_aFokusTage.size());
    int start = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const auto s = static_cast<std::size_t>(start);
        if (i == anzahl || m_aFokusTage[static_cast<std::size_t>(i)] != m_aFokusTage[s]) {
            liste.push_back(BereichVon(v1 + start, v1 + i - 1, nullptr, m_aFokusTage[s]));
            start = i;
        }
    }
}

int CSchuljKalenderBereiche::FokusIndex(const CDatum& tag) const
{
    const int i = tag.GetTag() - m_AnsichtVon.GetTag();
    if (i < 0 || i >= static_cast<int>(m_aFokusTage.size())) return -1;
    return m_aFokusTage[static_cast<std::size_t>(i)];
}

int CSchuljKalenderBereiche::BereichMitTag(const CDatum& tag) const
{
    for (int i = 0; i < AnzahlBereiche(); ++i) {
        const CKalBereich& b = m_aBereiche[static_cast<std::size_t>(i)];
        if (b.m_Von.GetTag() <= tag.GetTag() && tag.GetTag() <= b.m_Bis.GetTag()) return i;
    }
    return -1;
}

int CSchuljKalenderBereiche::BereichEinTag(const CDatum& tag) const
{
    for (int i = 0; i < AnzahlBereiche(); ++i) {
        const CKalBereich& b = m_aBereiche[static_cast<std::size_t>(i)];
        if (b.m_Von == tag && b.m_Bis == tag) return i;
    }
    return -1;
}

int CSchuljKalenderBereiche::BereichMitElement(const CElement0* element) const
{
    for (int i = 0; i < AnzahlBereiche(); ++i)
        if (m_aBereiche[static_cast<std::size_t>(i)].m_pElement == element) return i;
    return -1;
}
