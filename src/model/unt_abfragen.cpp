// Which element stands with which in the lesson's coupling lines, and
// whether the lesson holds an element.

#include <algorithm>
#include <utility>

#include "base/kennbuchstaben.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "model/unthilfen.h"
#include "model/vertretungsdienste.h"
#include "model/zeigerposition.h"

namespace {

bool HatKlaIndex(const CKoppZeile& zeile, int position)
{
    return position > 0 &&
           std::find(zeile.m_aKlaIndex.begin(), zeile.m_aKlaIndex.end(), position) != zeile.m_aKlaIndex.end();
}

bool IstFragezeichen(const CElement* element) { return element != nullptr && element->m_strName.starts_with('?'); }

// An entry equal to the element or of its short name; the scan stops at the
// first null entry (with `nullUeberspringen` it passes over it).
template <class T>
bool InArray(const std::vector<T*>& eintraege, const CElement& element)
{
    for (const T* eintrag : eintraege) {
        if (eintrag == nullptr) return false;
        if (eintrag == &element || eintrag->m_strName == element.m_strName) return true;
    }
    return false;
}

template <class T>
bool NameInArray(const std::vector<T*>& eintraege, std::string_view muster, bool nullUeberspringen)
{
    for (const T* eintrag : eintraege) {
        if (eintrag == nullptr) {
            if (nullUeberspringen) continue;
            return false;
        }
        if (MatchWildcard(muster, eintrag->m_strName)) return true;
    }
    return false;
}

}  // namespace

int UntNummer(const CUnt* unt) { return unt != nullptr ? unt->m_nNummer : 0; }

// ---- Queries over the coupling lines ---------------------------------------

CLe* CUnt::GetLeFuerFaKla(const CFa* fa, const CKla* kla, int* weiter) const
{
    const int s = PtrArrayPos(fa, m_apFa);
    const int k = PtrArrayPos(kla, m_apKla);
    for (const CKoppZeile& zeile : m_aKoppZeilen) {
        if (zeile.m_nFaIndex != s || (kla != nullptr && !HatKlaIndex(zeile, k))) continue;
        if (weiter == nullptr) return GetLe(zeile.m_nLeIndex);
        if (zeile.m_nLeIndex <= *weiter) continue;
        *weiter = zeile.m_nLeIndex;
        return GetLe(zeile.m_nLeIndex);
    }
    return nullptr;
}

CKla* CUnt::GetKlaFuerFaLe(const CFa* fa, const CLe* le, int* weiter) const
{
    const int s = PtrArrayPos(fa, m_apFa);
    const int t = PtrArrayPos(le, m_apLe);
    for (const CKoppZeile& zeile : m_aKoppZeilen) {
        if (zeile.m_aKlaIndex.empty() || zeile.m_nFaIndex != s || zeile.m_nLeIndex != t) continue;
        for (const std::uint8_t index : zeile.m_aKlaIndex) {
            if (weiter != nullptr) {
                if (index <= *weiter) continue;
                *weiter = index;
            }
            return GetKla(index);
        }
    }
    return nullptr;
}

CFa* CUnt::GetFaFuerPaar(const CElement* a, const CElement* b, int* start) const
{
    for (std::size_t i = start != nullptr ? static_cast<std::size_t>(std::max(*start, 0)) : 0; i < m_apFa.size(); ++i) {
        CFa* fa = m_apFa[i];
        if (HasPaarInKoppZeile(fa, b, 0) && HasPaarInKoppZeile(fa, a, 0)) {
            if (start != nullptr) *start = static_cast<int>(i) + 1;
            return fa;
        }
    }
    return nullptr;
}

int CUnt::GetLeOfKla(const CKla* kla, std::vector<CLe*>& lehrer) const
{
    lehrer.clear();
    const int k = PtrArrayPos(kla, m_apKla);
    for (const CKoppZeile& zeile : m_aKoppZeilen) {
        if (HatKlaIndex(zeile, k)) PtrArrayAddUnique(lehrer, GetLe(zeile.m_nLeIndex));
    }
    return static_cast<int>(lehrer.size());
}

int CUnt::GetKlaOfLe(const CLe* le, std::vector<CKla*>& klassen) const
{
    klassen.clear();
    const int t = PtrArrayPos(le, m_apLe);
    for (const CKoppZeile& zeile : m_aKoppZeilen) {
        if (zeile.m_nLeIndex != 0 && zeile.m_nLeIndex != t) continue;
        for (const std::uint8_t index : zeile.m_aKlaIndex) PtrArrayAddUnique(klassen, GetKla(index));
    }
    return static_cast<int>(klassen.size());
}

int CUnt::FindElementPos(const CElement* element, char art, int flags) const
{
    if (element == nullptr || element->m_cArt != art) return 0;
    const auto suche = [&](const auto& array) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            const CElement* eintrag = array[i];
            if (eintrag == element || ((flags & kFragezeichen) != 0 && IstFragezeichen(eintrag))) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    };
    switch (art) {
    case 'F':
        return suche(m_apFa);
    case 'K':
        return suche(m_apKla);
    case 'L':
        return suche(m_apLe);
    default:
        return 0;
    }
}

const CKoppZeile* CUnt::FindKoppZeile(const CElement* element, int* start) const
{
    if (element == nullptr) return nullptr;
    const int k = element->m_cArt == 'K' ? FindElementPos(element, 'K', 0) : 0;
    for (std::size_t i = start != nullptr ? static_cast<std::size_t>(std::max(*start, 0)) : 0; i < m_aKoppZeilen.size();
         ++i) {
        const CKoppZeile& zeile = m_aKoppZeilen[i];
        bool hat = false;
        switch (element->m_cArt) {
        case 'K':
            hat = HatKlaIndex(zeile, k);
            break;
        case 'L': {
            const CLe* le = GetLe(zeile.m_nLeIndex);
            hat = le != nullptr && le->m_strName == element->m_strName;
            break;
        }
        case 'F':
            hat = zeile.m_nFaIndex != 0 && GetFa(zeile.m_nFaIndex) == element;
            break;
        default:
            return nullptr;
        }
        if (hat) {
            if (start != nullptr) *start = static_cast<int>(i) + 1;
            return &zeile;
        }
    }
    return nullptr;
}

CKoppZeile* CUnt::FindKoppZeile(const CElement* element, int* start)
{
    return const_cast<CKoppZeile*>(std::as_const(*this).FindKoppZeile(element, start));
}

bool CUnt::HasPaarInKoppZeile(const CElement* a, const CElement* b, int flags) const
{
    if (a == nullptr || b == nullptr) return true;
    // The position of each element among the lesson's elements of its kind.
    const int posA = FindElementPos(a, a->m_cArt, a->m_cArt == 'L' ? flags & kFragezeichen : 0);
    const int posB = FindElementPos(b, b->m_cArt, b->m_cArt == 'L' ? flags & kFragezeichen : 0);
    if (posA == 0 || posB == 0) return false;
    const auto haelt = [&](const CKoppZeile& zeile, char art, int position) {
        switch (art) {
        case 'F':
            return zeile.m_nFaIndex == position;
        case 'L':
            return zeile.m_nLeIndex == position ||
                   ((flags & kFragezeichen) != 0 && IstFragezeichen(GetLe(zeile.m_nLeIndex)));
        default:
            return HatKlaIndex(zeile, position);
        }
    };
    return std::any_of(m_aKoppZeilen.begin(), m_aKoppZeilen.end(), [&](const CKoppZeile& zeile) {
        return haelt(zeile, a->m_cArt, posA) && haelt(zeile, b->m_cArt, posB);
    });
}

CLe* CUnt::GetFragezeichenLe(const CFa* fa) const
{
    const int s = PtrArrayPos(fa, m_apFa);
    for (const CKoppZeile& zeile : m_aKoppZeilen) {
        CLe* le = GetLe(zeile.m_nLeIndex);
        if (s != 0 && zeile.m_nFaIndex == s && IstFragezeichen(le)) return le;
    }
    return nullptr;
}

CRaum* CUnt::GetRaumOfZeile(int zeile) const
{
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= m_aKoppZeilen.size()) return nullptr;
    return GetGeplRaum(m_aKoppZeilen[static_cast<std::size_t>(zeile)].m_nRaumIndex);
}

bool CUnt::IsErzZeile(int zeile) const
{
    if (TheDaten().GetSchulart() != 3) return false;
    zeile = std::max(zeile, 0);
    if (static_cast<std::size_t>(zeile) >= m_aKoppZeilen.size()) zeile = 0;
    int fa = 1;
    if (!m_aKoppZeilen.empty() && m_aKoppZeilen[static_cast<std::size_t>(zeile)].m_nFaIndex != 0) {
        fa = m_aKoppZeilen[static_cast<std::size_t>(zeile)].m_nFaIndex;
    }
    return IsErzFach(GetFa(fa));
}

// The substitution proposals store this answer and compute on with it.
bool CUnt::HatKoppZeileFuer(const CElement* element) const
{
    if (element == nullptr || (element->m_cArt != 'F' && element->m_cArt != 'L')) return false;
    const int position = FindElementPos(element, element->m_cArt, 0);
    if (position == 0) return false;
    return std::any_of(m_aKoppZeilen.begin(), m_aKoppZeilen.end(), [&](const CKoppZeile& zeile) {
        return (element->m_cArt == 'F' ? zeile.m_nFaIndex : zeile.m_nLeIndex) == position;
    });
}

// ---- Membership -------------------------------------------------------------

bool CUnt::HasElement(const CElement* element, int flags) const
{
    if (element == nullptr) return false;
    const auto raumIn = [&](CRaum* CUntRaumZeile::*feld) {
        return std::any_of(m_aRaumZeilen.begin(), m_aRaumZeilen.end(),
                           [&](const CUntRaumZeile& zeile) { return zeile.*feld == element; });
    };
    switch (element->m_cArt) {
    case '=':
        return m_pBeschreibung == element;
    case 'G':
        return m_pGru == element;
    case 'F':
        return InArray(m_apFa, *element);
    case 'K':
        return InArray(m_apKla, *element);
    case 'L':
        return InArray(m_apLe, *element);
    case 'R':
        if ((flags & kElWunschRaum) != 0) return raumIn(&CUntRaumZeile::m_pWunschRaum);
        return raumIn(&CUntRaumZeile::m_pRaum) || (flags == 0 && raumIn(&CUntRaumZeile::m_pWunschRaum));
    case 'T': {
        const auto* student = dynamic_cast<const CStudent*>(element);
        return student != nullptr && student->HasUnt(this, nullptr);
    }
    default:
        return false;
    }
}

bool CUnt::HasElementName(std::string_view muster, char art, int flags) const
{
    if (muster == "\"\"") return false;
    const bool nullUeberspringen = (flags & kElNullUeberspringen) != 0;
    const auto passt = [muster](const CElement* element) {
        return element != nullptr && MatchWildcard(muster, element->m_strName);
    };
    switch (art) {
    case '=':
        return passt(m_pBeschreibung);
    case 'G':
        return passt(m_pGru);
    case 'F':
        return NameInArray(m_apFa, muster, nullUeberspringen);
    case 'K':
        return NameInArray(m_apKla, muster, nullUeberspringen);
    case 'L':
        return NameInArray(m_apLe, muster, nullUeberspringen);
    case 'R':
        if ((flags & kElWunschRaum) != 0) {
            return std::any_of(m_aRaumZeilen.begin(), m_aRaumZeilen.end(),
                               [&](const CUntRaumZeile& zeile) { return passt(zeile.m_pWunschRaum); });
        }
        for (const CUntRaumZeile& zeile : m_aRaumZeilen) {
            if (nullUeberspringen && zeile.m_pRaum == zeile.m_pWunschRaum) continue;
            if (passt(zeile.m_pRaum)) return true;
        }
        return flags == 0 && std::any_of(m_aRaumZeilen.begin(), m_aRaumZeilen.end(),
                                         [&](const CUntRaumZeile& zeile) { return passt(zeile.m_pWunschRaum); });
    default:
        return false;
    }
}

char CUnt::GetKlaZeichen(const CElement* element)
{
    if (m_aKlaZeichen.size() > m_apKla.size()) m_aKlaZeichen.resize(m_apKla.size());
    if (element == nullptr || element->m_cArt != 'K') return ' ';
    const int position = PtrArrayPos(static_cast<const CKla*>(element), m_apKla);
    if (position == 0 || static_cast<std::size_t>(position) > m_aKlaZeichen.size()) return ' ';
    return static_cast<char>(m_aKlaZeichen[static_cast<std::size_t>(position) - 1]);
}

CElement* CUnt::GetErstesElement(char art) const
{
    switch (art) {
    case 'F':
        return GetFa(1);
    case 'K':
        return GetKla(1);
    case 'L':
        return GetLe(1);
    case 'R':
        return GetGeplRaum(1);
    default:
        return nullptr;
    }
}

bool CUnt::AlleLeFrei(int tag, int periode) const
{
    const IVertretungsDienste* dienste = GetVertretungsDienste();
    if (dienste == nullptr) return true;
    return std::none_of(m_apLe.begin(), m_apLe.end(),
                        [&](const CLe* le) { return le != nullptr && dienste->IstBlockiert(*le, tag, periode); });
}

// The lesson's own element that the element's view collects at the day and
// period (the same element, or the lesson's one of the same short name).
CElement* CUnt::GetElementBei(int tag, int periode, CElement* element)
{
    if (element == nullptr) return nullptr;
    CUntElemente elemente;
    elemente.m_pElement = element;
    elemente.m_nTag = tag;
    elemente.m_nPeriode = static_cast<std::uint16_t>(periode);
    elemente.Fill(this, 0);
    const auto finde = [element](const auto& liste) -> CElement* {
        const int position = PositionInArray(element, liste);
        return position == 0 ? nullptr : liste[static_cast<std::size_t>(position) - 1];
    };
    switch (element->m_cArt) {
    case 'F':
        return finde(elemente.m_apFa);
    case 'K':
        return finde(elemente.m_apKla);
    case 'L':
        return finde(elemente.m_apLe);
    case 'R':
        return finde(elemente.m_apPlatzRaeume);
    default:
        return nullptr;
    }
}
