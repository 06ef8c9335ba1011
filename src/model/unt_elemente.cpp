// The lesson's elements by position, its department and grades, whether an
// element takes part, its rooms, its code characters, the sequences that
// hold it and the cell lists of the planning grid.

#include <algorithm>

#include "base/bytemenge.h"
#include "model/daten.h"
#include "model/detail/anposition.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untelemente.h"
#include "model/untfolg.h"
#include "model/unthilfen.h"
#include "model/zeigerposition.h"

namespace {

// The room is the row's room or has its short name.
bool GleicherRaum(const CRaum* raum, const CElement& element)
{
    return raum != nullptr && (raum == &element || raum->m_strName == element.m_strName);
}

bool FolgeHat(const CUntFolg& folge, const CUnt* unt)
{
    return std::find(folge.m_apUnterrichte.begin(), folge.m_apUnterrichte.end(), unt) != folge.m_apUnterrichte.end();
}

}  // namespace

CKla* CUnt::GetKla(int position) const { return AnPosition(m_apKla, position); }
CLe* CUnt::GetLe(int position) const { return AnPosition(m_apLe, position); }
CFa* CUnt::GetFa(int position) const { return AnPosition(m_apFa, position); }

CAbt* CUnt::GetAbt() const
{
    const CKla* kla = GetKla(1);
    return kla != nullptr ? kla->m_pAbt : nullptr;
}

bool CUnt::IsAbt(const CAbt* abt) const { return abt == GetAbt(); }

char CUnt::FindKlaZeichen(const CElement* element) const
{
    if (element == nullptr || element->m_cArt != 'K' || m_aKlaZeichen.empty()) return 0;
    const int position = PtrArrayPos(static_cast<const CKla*>(element), m_apKla);
    if (position == 0 || static_cast<std::size_t>(position) > m_aKlaZeichen.size()) return 0;
    return static_cast<char>(m_aKlaZeichen[static_cast<std::size_t>(position) - 1]);
}

void CUnt::GetKlaIndexes(std::vector<std::uint8_t>& jahrgaenge) const
{
    jahrgaenge.clear();
    for (const CKla* kla : m_apKla) {
        if (kla != nullptr) ByteArrayAddUnique(jahrgaenge, kla->m_nJahrgang);
    }
}

CFa* CUnt::GetFirstElementOf(CElement* element)
{
    if (element == nullptr || m_apFa.empty()) return nullptr;
    CUntElemente elemente;
    elemente.m_pElement = element;
    elemente.Fill(this, 0);
    return elemente.m_apFa.empty() ? nullptr : elemente.m_apFa.front();
}

bool CUnt::IsAktuell() const
{
    const CDaten& daten = TheDaten();
    if (daten.m_pAktUnt == this) return true;
    return daten.HatAktElementIn(std::span<CKla* const>(m_apKla)) ||
           daten.HatAktElementIn(std::span<CLe* const>(m_apLe));
}

bool CUnt::IsBeteiligt(const CElement* element, const CUntStd* std, int flags) const
{
    if (element == nullptr) return false;
    // Classes, teachers, rooms and students are the timetable elements.
    const char art = element->m_cArt;
    const auto* stpEl = art == 'K' || art == 'L' || art == 'R' || art == 'T' ? static_cast<const CStpEl*>(element) : nullptr;
    if (stpEl != nullptr && (stpEl->IsInListe('K', m_apKla) || stpEl->IsInListe('L', m_apLe))) return true;
    switch (element->m_cArt) {
    case 'T': {
        const auto* student = static_cast<const CStudent*>(element);
        if (m_pSchueler != nullptr) return student->IsInListe('T', m_pSchueler->m_apStudenten);
        return student->m_pKlasse != nullptr && student->m_pKlasse->IsInListe('K', m_apKla);
    }
    case 'R':
        if ((flags & (kBetRaeumeUndWunsch | kBetRaeume)) != 0) {
            return std::any_of(m_aRaumZeilen.begin(), m_aRaumZeilen.end(), [&](const CUntRaumZeile& zeile) {
                return GleicherRaum(zeile.m_pRaum, *element) ||
                       ((flags & kBetRaeumeUndWunsch) != 0 && GleicherRaum(zeile.m_pWunschRaum, *element));
            });
        }
        return std != nullptr && stpEl != nullptr && stpEl->IsInListe('R', std->m_apRaeume);
    default:
        return false;
    }
}

void CUnt::GetRaeume(std::vector<CRaum*>& geplant, std::vector<CRaum*>& wunsch, int flags) const
{
    geplant.clear();
    wunsch.clear();
    for (const CUntRaumZeile& zeile : m_aRaumZeilen) {
        const bool gleich = (flags & 1) != 0 && zeile.m_pRaum == zeile.m_pWunschRaum;
        geplant.push_back(gleich ? nullptr : zeile.m_pRaum);
        wunsch.push_back(zeile.m_pWunschRaum);
    }
}

int CUnt::IndexOfRaum(const CRaum* raum) const
{
    if (raum == nullptr) return -1;
    const auto it = std::find_if(m_aRaumZeilen.begin(), m_aRaumZeilen.end(),
                                 [raum](const CUntRaumZeile& zeile) { return zeile.m_pRaum == raum; });
    return it == m_aRaumZeilen.end() ? -1 : static_cast<int>(it - m_aRaumZeilen.begin()) + 1;
}

CUntRaumZeile* CUnt::FindRaumZeile(const CRaum* raum)
{
    const int position = IndexOfRaum(raum);
    return position < 0 ? nullptr : &m_aRaumZeilen[static_cast<std::size_t>(position) - 1];
}

CRaum* CUnt::GetGeplRaum(int position) const
{
    const CUntRaumZeile* zeile = EintragAn(m_aRaumZeilen, position);
    return zeile != nullptr ? zeile->m_pRaum : nullptr;
}

CRaum* CUnt::GetWunschRaum(int position) const
{
    const CUntRaumZeile* zeile = EintragAn(m_aRaumZeilen, position);
    return zeile != nullptr ? zeile->m_pWunschRaum : nullptr;
}

bool CUnt::IsEqualRaumZeilen(const CUnt& other) const
{
    return std::equal(m_aRaumZeilen.begin(), m_aRaumZeilen.end(), other.m_aRaumZeilen.begin(),
                      other.m_aRaumZeilen.end(), [](const CUntRaumZeile& a, const CUntRaumZeile& b) {
                          return a.m_nImRaum == b.m_nImRaum && a.m_pRaum == b.m_pRaum &&
                                 a.m_pWunschRaum == b.m_pWunschRaum && a.m_nReserve == b.m_nReserve;
                      });
}

bool CUnt::HasCodeChar(std::string_view text, int flags) const
{
    return HasCodeCharArray(text, m_strCodes) || ((flags & 1) != 0 && HasZeilenCodeChar(text));
}

bool CUnt::HasCodeCharArray(std::string_view text, std::string_view zeichen)
{
    return text.find_first_of(zeichen) != std::string_view::npos;
}

bool CUnt::HasZeilenCodeChar(std::string_view text) const
{
    return std::any_of(m_aKoppZeilen.begin(), m_aKoppZeilen.end(),
                       [text](const CKoppZeile& zeile) { return text.find(zeile.m_cCode) != std::string_view::npos; });
}

int FindUntFolgen(const CUnt* unt, std::vector<CUntFolg*>& folgen, int flags)
{
    folgen.clear();
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if ((flags & kFolgenNurBaender) != 0 && folge->m_cArt != CUntFolg::kKursband) continue;
        if (FolgeHat(*folge, unt)) folgen.push_back(folge.get());
    }
    return static_cast<int>(folgen.size());
}

CUntFolg* CUnt::FindFolgeAnStd(int stunde, char art) const
{
    if (IsMinutenStundenplan()) return nullptr;
    if (stunde != 0 && GetStd(stunde) == nullptr) return nullptr;
    CUntFolgIter iter(art);
    while (CUntFolg* folge = iter.Next(0)) {
        if (!FolgeHat(*folge, this)) continue;
        if (stunde == 0) return folge;
        if (std::find(folge->m_aStunden.begin(), folge->m_aStunden.end(), stunde) != folge->m_aStunden.end()) {
            return folge;
        }
    }
    return nullptr;
}

void CUnt::AddToZellenListe(std::vector<CUnt*>& unterrichte, std::vector<const CUntStd*>& stunden,
                            const CUntStd* std, bool vorne)
{
    const bool minuten = std != nullptr && IsMinutenStundenplan();
    for (std::size_t i = 0; i < unterrichte.size(); ++i) {
        if (unterrichte[i] == this) return;
        if (minuten && i < stunden.size() && stunden[i] != nullptr && stunden[i]->m_nBeginn != std->m_nBeginn) {
            vorne = false;
        }
    }
    if (vorne) {
        unterrichte.insert(unterrichte.begin(), this);
        stunden.insert(stunden.begin(), std);
    } else {
        unterrichte.push_back(this);
        stunden.push_back(std);
    }
}
