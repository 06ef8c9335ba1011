#include "base/zeitbereich.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/teilespeicher.h"

namespace {

std::uint16_t Plus1(std::uint16_t wert) { return static_cast<std::uint16_t>(wert + 1); }

}  // namespace

CZeitbereich::CZeitbereich()
{
    if (CSchuljahrBasis* sj = RegistriertesSchuljahr()) {
        m_Von = sj->GetBeginn();
        m_Bis = sj->GetEnde();
    }
}

CZeitbereich::~CZeitbereich()
{
    CSchuljahrBasis* sj = RegistriertesSchuljahr();
    if (sj != nullptr && sj->m_pAktuellerBereich == this) sj->m_pAktuellerBereich = nullptr;
}

int CZeitbereich::CountWeekTypes() const
{
    const int typen = AktuellesSchuljahr().m_nWochenTypen;
    if (m_nWochentypen == 0 || m_nWochentypen == kAlleWochentypen) return typen;
    if (typen <= 0) return 0;
    const auto oben = static_cast<std::uint16_t>(0xFFFFU << (16 - std::min(typen, 16)));
    return std::popcount(static_cast<std::uint16_t>(m_nWochentypen & oben));
}

std::string CZeitbereich::WeekTypesText() const
{
    std::string text;
    if (m_nWochentypen == 0 || m_nWochentypen == kAlleWochentypen) return text;
    const int typen = std::min<int>(AktuellesSchuljahr().m_nWochenTypen, 16);
    for (int i = 1; i <= typen; ++i) {
        if ((m_nWochentypen & (1U << (16 - i))) != 0) text += static_cast<char>('A' + i - 1);
    }
    return text;
}

bool CZeitbereich::InTeilbereich(int n) const
{
    return std::any_of(m_Teilbereiche.begin(), m_Teilbereiche.end(), [n](const CTeilbereich& t) {
        return t.m_Von.GetTag() <= n && n <= t.m_Bis.GetTag();
    });
}

namespace {

// The counting that lives now for the current school: the counts depend
// on the school's calendar.
struct CAktuelleZaehlung {
    CZeitbereichZaehlung* zaehlung = nullptr;
};

CZeitbereichZaehlung*& AktuelleZaehlung() { return SchulTeile().Teil<CAktuelleZaehlung>().zaehlung; }

// Copies what Recount computes.
void ZaehlungUebernehmen(CZeitbereich& ziel, const CZeitbereich& quelle)
{
    ziel.m_Schultage = quelle.m_Schultage;
    ziel.m_nSchultage = quelle.m_nSchultage;
    ziel.m_nTageMitSonder = quelle.m_nTageMitSonder;
    ziel.m_nSchulwochen = quelle.m_nSchulwochen;
    ziel.m_nWochen = quelle.m_nWochen;
    ziel.m_nTage = quelle.m_nTage;
}

}  // namespace

CZeitbereichZaehlung::CZeitbereichZaehlung() : m_pAktuelle(&AktuelleZaehlung()), m_pVorher(*m_pAktuelle)
{
    *m_pAktuelle = this;
}

CZeitbereichZaehlung::~CZeitbereichZaehlung() { *m_pAktuelle = m_pVorher; }

CZeitbereichZaehlung* CZeitbereichZaehlung::Aktuelle() { return AktuelleZaehlung(); }

const CZeitbereich* CZeitbereichZaehlung::Finde(const CZeitbereich& bereich) const
{
    for (const CZeitbereich& gezaehlt : m_aGezaehlt) {
        if (gezaehlt.m_Von.GetTag() == bereich.m_Von.GetTag() && gezaehlt.m_Bis.GetTag() == bereich.m_Bis.GetTag() &&
            gezaehlt.m_nWochentypen == bereich.m_nWochentypen) {
            return &gezaehlt;
        }
    }
    return nullptr;
}

void CZeitbereichZaehlung::Merke(const CZeitbereich& bereich) { m_aGezaehlt.push_back(bereich); }

void CZeitbereich::Recount()
{
    CZeitbereichZaehlung* zaehlung = m_Teilbereiche.empty() ? CZeitbereichZaehlung::Aktuelle() : nullptr;
    if (zaehlung != nullptr) {
        if (const CZeitbereich* gezaehlt = zaehlung->Finde(*this)) {
            ZaehlungUebernehmen(*this, *gezaehlt);
            return;
        }
    }
    Zaehlen();
    if (zaehlung != nullptr) zaehlung->Merke(*this);
}

void CZeitbereich::Zaehlen()
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int beginn = sj.GetBeginn().GetTag();
    const int ende = sj.GetEnde().GetTag();
    ClearTageBits(m_Schultage);
    m_nSchultage = m_nTageMitSonder = m_nSchulwochen = m_nWochen = m_nTage = 0;
    if (beginn == 0) return;  // no school year: nothing to count

    int letzteWoche = -1;
    int letzteSchulwoche = -1;
    const int bis = std::min(m_Bis.GetTag(), ende);
    // Every lesson's range is counted while a file loads: the calendar is
    // walked directly, and the interruptions only when there are some.
    const std::vector<CSjTag>& kalender = sj.m_aKalender;
    const bool unterbrochen = !m_Teilbereiche.empty();
    for (int n = std::max(m_Von.GetTag(), beginn); n <= bis; ++n) {
        if (unterbrochen && InTeilbereich(n)) continue;
        m_nTage = Plus1(m_nTage);
        const auto index = static_cast<std::size_t>(n - beginn);
        if (index >= kalender.size()) continue;
        const CSjTag* tag = &kalender[index];
        const std::uint8_t flags = tag->m_nFlags;
        if ((flags & 0x01) == 0 && (flags & 0x08) != 0) m_nTageMitSonder = Plus1(m_nTageMitSonder);
        if ((flags & (0x01 | 0x08)) != 0) continue;
        if (tag->m_nSchulwoche != letzteWoche) {
            m_nWochen = Plus1(m_nWochen);
            letzteWoche = tag->m_nSchulwoche;
        }
        if ((flags & (0x02 | 0x04)) != 0 || (tag->m_nWochenTypBit & m_nWochentypen) == 0) continue;
        if (tag->m_nSchulwoche != letzteSchulwoche) {
            m_nSchulwochen = Plus1(m_nSchulwochen);
            letzteSchulwoche = tag->m_nSchulwoche;
        }
        if (tag->m_nWortIndex < kTageBitWorte) m_Schultage[tag->m_nWortIndex] |= tag->m_nSchultagBit;
        m_nSchultage = Plus1(m_nSchultage);
        m_nTageMitSonder = Plus1(m_nTageMitSonder);
    }
}

bool CZeitbereich::Overlaps(const CZeitbereich* other) const
{
    if (other == nullptr || other == this) return true;
    if (other->m_Von.GetTag() > m_Bis.GetTag() || other->m_Bis.GetTag() < m_Von.GetTag()) return false;
    if ((m_nWochentypen & other->m_nWochentypen) == 0) return false;
    CTageBits gemeinsam = m_Schultage;
    AndTageBits(gemeinsam, other->m_Schultage);
    return AnyTageBit(gemeinsam);
}

void CZeitbereich::CompareDays(const CZeitbereich* other)
{
    m_wFlags &= static_cast<std::uint16_t>(~(kSelbst | kGemeinsam | kMehr));
    if (other == this) {
        m_wFlags |= kSelbst | kGemeinsam;
        return;
    }
    if (other == nullptr) {
        m_wFlags |= kMehr;
        return;
    }
    const int worte = TageBitWorte();
    for (int i = 0; i < worte; ++i) {
        const std::uint32_t a = m_Schultage[static_cast<std::size_t>(i)];
        const std::uint32_t b = other->m_Schultage[static_cast<std::size_t>(i)];
        if (a == b) {
            if (a != 0) m_wFlags |= kGemeinsam;
            continue;
        }
        if ((a & b) != 0) m_wFlags |= kGemeinsam;
        if ((a & ~b) != 0) m_wFlags |= kMehr;
    }
}

bool CZeitbereich::ContainsDay(int n) const { return HasTagBit(m_Schultage, n); }

int CZeitbereich::SucheTag(int von, int bis, int schritt) const
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    for (int n = von; schritt > 0 ? n <= bis : n >= bis; n += schritt) {
        const CSjTag* tag = sj.GetTagRecord(n);
        if (tag != nullptr && (tag->m_nFlags & 0x04) == 0 && HasTagBit(m_Schultage, n)) return n;
    }
    return 0;
}

int CZeitbereich::FirstDay() const
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int von = std::max(m_Von.GetTag(), sj.GetBeginn().GetTag());
    const int bis = std::min(m_Bis.GetTag(), sj.GetEnde().GetTag());
    return SucheTag(von, bis, 1);
}

int CZeitbereich::LastDay() const
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int von = std::max(m_Von.GetTag(), sj.GetBeginn().GetTag());
    const int bis = std::min(m_Bis.GetTag(), sj.GetEnde().GetTag());
    return SucheTag(bis, von, -1);
}

std::string CZeitbereich::VonText() const { return CTagInfo(m_Von.GetTag()).m_strKurz; }
std::string CZeitbereich::VonTextLang() const { return CTagInfo(m_Von.GetTag()).m_strLang; }
std::string CZeitbereich::BisText() const { return CTagInfo(m_Bis.GetTag()).m_strKurz; }
std::string CZeitbereich::BisTextLang() const { return CTagInfo(m_Bis.GetTag()).m_strLang; }
