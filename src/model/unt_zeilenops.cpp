// The operations the lesson editors run directly on a lesson: placing and
// unplacing all periods, adding coupling lines and room rows, the wanted
// rooms of classes and teachers, removing an element from the lines,
// membership tests, and the texts of the lesson groups and course bands.

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "base/kennbuchstaben.h"
#include "base/meldung.h"
#include "base/taginfo.h"
#include "base/zeigermenge.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untzellen.h"
#include "model/untdatenbank.h"
#include "model/unthilfen.h"
#include "model/untfolg.h"
#include "model/untpuffer.h"
#include "model/untschueler.h"
#include "model/zeitraster.h"

namespace {

// The weekly placements (the first m_nStunden entries).
template <class U>
auto WochenStd(U& unt)
{
    const auto n = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    return std::span(unt.m_aStd.data(), n);
}

// Position `position` (from 1) removed from a single index: 0 when it named
// it, one less above it.
void EntfernePosition(std::uint8_t& index, int position)
{
    if (index == position) {
        index = 0;
    } else if (index > position) {
        --index;
    }
}

// The element's position in the lesson's array (from 1), appended when
// absent; 0 with the message when the array already holds the most a line
// can address.
template <class T>
int PositionImUnt(std::vector<T*>& array, T* element)
{
    if (element != nullptr && std::find(array.begin(), array.end(), element) == array.end() &&
        array.size() >= static_cast<std::size_t>(CUntPuffer::kMaxElemente)) {
        ShowMeldung(CUntPuffer::kMeldungZuVieleElemente);
        return 0;
    }
    return PtrArrayPosOrAppend(array, element);
}

}  // namespace

bool CUnt::IstVerplant() const
{
    if (IsMinutenStundenplan()) return m_pMinStd != nullptr && m_pMinStd->GetAnzahl() > 0;
    const auto std = WochenStd(*this);
    return std::any_of(std.begin(), std.end(), [](const CUntStd& s) { return s.IstPlatziert(); });
}

int CUnt::PlaceStunden(int tag, int periode, int anzahl)
{
    if (IsMinutenStundenplan()) return 3;
    const CZrStunde* erste = TheZeitraster().FindStunde(tag, periode);
    if (erste == nullptr || erste->m_nStunde + anzahl - 1 > TheZeitraster().GetStunden()) return 2;
    std::vector<int> neu;
    for (int stunde = erste->m_nStunde; stunde < erste->m_nStunde + anzahl; ++stunde) {
        if (GetStd(stunde) == nullptr) neu.push_back(stunde);
    }
    const int ergebnis = SetStunden(tag, periode, anzahl);
    if (ergebnis != 0) return ergebnis;
    for (const int stunde : neu) {
        if (CUntStd* std = GetStd(stunde)) RegisterStd(*std, 0);
    }
    return 0;
}

int CUnt::DeleteAllStd()
{
    if (IsMinutenStundenplan()) return 3;
    const bool nichtsPlatziert = !IstVerplant();
    for (;;) {
        const auto std = WochenStd(*this);
        const auto platziert = std::find_if(std.begin(), std.end(), [](const CUntStd& s) { return s.IstPlatziert(); });
        if (platziert == std.end() || DeleteStd(platziert->m_nStunde, 0) == 0) break;
    }
    return nichtsPlatziert ? 1 : 0;
}

bool CUnt::HatFixeStd() const
{
    const auto std = WochenStd(*this);
    return std::any_of(std.begin(), std.end(),
                       [](const CUntStd& s) { return s.IstPlatziert() && (s.m_nFlags & CUntStd::kFixiert) != 0; });
}

void CUnt::ClearFix()
{
    for (CUntStd& std : WochenStd(*this)) {
        if (std.IstPlatziert()) SetFix(std, false);
    }
}

int CUnt::AddKoppZeile(CElement* element)
{
    // The elements that join or leave take or give up the cells.
    const CUntZellAbgleich abgleich(*this);
    if (element != nullptr && element->m_cArt == 'K') return 0;
    CKoppZeile zeile;
    if (element != nullptr && element->m_cArt == 'L') {
        zeile.m_nLeIndex = static_cast<std::uint8_t>(PositionImUnt(m_apLe, static_cast<CLe*>(element)));
        if (zeile.m_nLeIndex == 0) return 0;
    } else if (element != nullptr && element->m_cArt == 'F') {
        zeile.m_nFaIndex = static_cast<std::uint8_t>(PositionImUnt(m_apFa, static_cast<CFa*>(element)));
        if (zeile.m_nFaIndex == 0) return 0;
    }
    m_aKoppZeilen.push_back(std::move(zeile));
    return 1;
}

int CUnt::AddKoppZeileKlassen(const std::vector<CKla*>& klassen)
{
    // The elements that join or leave take or give up the cells.
    const CUntZellAbgleich abgleich(*this);
    CKoppZeile zeile;
    for (CKla* kla : klassen) {
        if (kla == nullptr) continue;
        const int position = PositionImUnt(m_apKla, kla);
        if (position == 0) break;
        zeile.m_aKlaIndex.push_back(static_cast<std::uint8_t>(position));
    }
    m_aKoppZeilen.push_back(std::move(zeile));
    return 1;
}

int CUnt::AddKoppZeileRaum(CRaum* geplant, CRaum* wunsch)
{
    if (geplant == nullptr && wunsch == nullptr) return 0;
    int zeile = 0;
    for (std::size_t i = 0; i < m_aRaumZeilen.size(); ++i) {
        if (geplant != nullptr && m_aRaumZeilen[i].m_pRaum == geplant) zeile = static_cast<int>(i) + 1;
    }
    if (wunsch != nullptr) {
        for (std::size_t i = 0; i < m_aRaumZeilen.size(); ++i) {
            if (m_aRaumZeilen[i].m_pWunschRaum == wunsch) zeile = static_cast<int>(i) + 1;
        }
    }
    if (zeile == 0) {
        if (m_aRaumZeilen.size() >= static_cast<std::size_t>(CUntPuffer::kMaxElemente)) {
            ShowMeldung(CUntPuffer::kMeldungZuVieleElemente);
            return 0;
        }
        CUntRaumZeile neu;
        neu.m_pRaum = geplant;
        neu.m_pWunschRaum = wunsch;
        m_aRaumZeilen.push_back(neu);
        zeile = static_cast<int>(m_aRaumZeilen.size());
    }
    CKoppZeile kopp;
    kopp.m_nRaumIndex = static_cast<std::uint8_t>(zeile);
    m_aKoppZeilen.push_back(std::move(kopp));
    return 1;
}

void CUnt::SetStammraum(CRaum* raum, CElement* element, bool alleZeilen)
{
    if (element == nullptr) return;
    const int runden = alleZeilen ? static_cast<int>(m_aKoppZeilen.size()) : 1;
    int start = 0;
    for (int runde = 0; runde < runden; ++runde) {
        CKoppZeile* zeile = FindKoppZeile(element, &start);
        if (zeile == nullptr) return;  // `start` now stands after the line found
        const int n = static_cast<int>(m_aRaumZeilen.size());
        // A line with a room row keeps it, unless that is the lesson's only
        // row and it names no room.
        const bool einzigeLeer = n == 1 && m_aRaumZeilen[0].m_pRaum == nullptr && m_aRaumZeilen[0].m_pWunschRaum == nullptr;
        if (zeile->m_nRaumIndex != 0 && !einzigeLeer) continue;
        const bool ersteKlasse = element->m_cArt == 'K' && !zeile->m_aKlaIndex.empty() &&
                                 GetKla(zeile->m_aKlaIndex.front()) == element;
        const bool lehrer = element->m_cArt == 'L' && GetLe(zeile->m_nLeIndex) == element;
        if (!ersteKlasse && !lehrer) continue;
        const int index = n != 1 ? n + 1 : m_aRaumZeilen[0].m_pRaum != nullptr ? 2 : 1;
        zeile->m_nRaumIndex = static_cast<std::uint8_t>(index);
        SetZeilenAnzahl(std::max(index, n), 0);
        m_aRaumZeilen[static_cast<std::size_t>(index - 1)].m_pWunschRaum = raum;
    }
}

void CUnt::ReplaceStammraum(CRaum* neu, const CRaum* alt, const CElement* element, int optionen)
{
    if (element == nullptr || (element->m_cArt != 'K' && element->m_cArt != 'L')) return;
    const int zeilen = static_cast<int>(m_aKoppZeilen.size());
    const int erste = (optionen & kStammAlleZeilen) != 0 ? zeilen - 1 : std::min(0, zeilen - 1);
    for (int i = erste; i >= 0; --i) {
        CKoppZeile& zeile = m_aKoppZeilen[static_cast<std::size_t>(i)];
        if (zeile.m_nRaumIndex == 0 || zeile.m_nRaumIndex > m_aRaumZeilen.size()) continue;
        CUntRaumZeile& raumZeile = m_aRaumZeilen[static_cast<std::size_t>(zeile.m_nRaumIndex - 1)];
        if (raumZeile.m_pWunschRaum != alt && (optionen & kStammImmer) == 0) continue;
        if (raumZeile.m_pRaum == raumZeile.m_pWunschRaum) raumZeile.m_pRaum = neu;
        raumZeile.m_pWunschRaum = neu;
        if (neu == nullptr) zeile.m_nRaumIndex = 0;
    }
    CDb::UpdateDb(*this, CDb::kAktionUnt, CDb::kUnterUntElemente, CDb::kModusAendern, 0);
}

void CUnt::RemoveKoppElement(CElement* element)
{
    // The elements that join or leave take or give up the cells.
    const CUntZellAbgleich abgleich(*this);
    if (element == nullptr) return;
    const auto entferne = [this, element](auto& array, auto index) {
        const auto it = std::find(array.begin(), array.end(), element);
        if (it == array.end()) return 0;
        const int position = static_cast<int>(it - array.begin()) + 1;
        array.erase(it);
        for (CKoppZeile& zeile : m_aKoppZeilen) index(zeile, position);
        return position;
    };
    switch (element->m_cArt) {
    case 'F':
        if (entferne(m_apFa, [](CKoppZeile& z, int p) { EntfernePosition(z.m_nFaIndex, p); }) == 0) return;
        NormalizeKoppZeilen();
        return;
    case 'L':
        if (entferne(m_apLe, [](CKoppZeile& z, int p) { EntfernePosition(z.m_nLeIndex, p); }) == 0) return;
        break;
    case 'K': {
        const int position = entferne(m_apKla, [](CKoppZeile& z, int p) {
            std::vector<std::uint8_t> rest;
            for (std::uint8_t index : z.m_aKlaIndex) {
                if (index == p) continue;
                rest.push_back(static_cast<std::uint8_t>(index > p ? index - 1 : index));
            }
            z.m_aKlaIndex = std::move(rest);
        });
        if (position == 0) return;
        if (static_cast<std::size_t>(position) <= m_aKlaZeichen.size()) {
            m_aKlaZeichen.erase(m_aKlaZeichen.begin() + position - 1);
        }
        break;
    }
    case 'R': {
        // Rows planning and wanting the room (or wanting none) go; rows
        // that only plan or only want it keep the other room.
        for (std::size_t i = m_aRaumZeilen.size(); i-- > 0;) {
            const CUntRaumZeile& zeile = m_aRaumZeilen[i];
            if (zeile.m_pRaum == element && (zeile.m_pWunschRaum == element || zeile.m_pWunschRaum == nullptr)) {
                LoescheRaumZeile(static_cast<int>(i), -1);
            }
        }
        for (std::size_t i = 0; i < m_aRaumZeilen.size(); ++i) {
            CUntRaumZeile& zeile = m_aRaumZeilen[i];
            if (zeile.m_pRaum == nullptr || zeile.m_pWunschRaum == nullptr || zeile.m_pRaum == zeile.m_pWunschRaum) continue;
            if (zeile.m_pRaum == element) {
                zeile.m_pRaum = zeile.m_pWunschRaum;
            } else if (zeile.m_pWunschRaum == element) {
                zeile.m_pWunschRaum = nullptr;
            } else {
                continue;
            }
            for (std::size_t k = m_aRaumZeilen.size(); k-- > 0;) {
                if (k == i) continue;
                const CUntRaumZeile& andere = m_aRaumZeilen[k];
                if (andere.m_pRaum != m_aRaumZeilen[i].m_pRaum || andere.m_pWunschRaum != m_aRaumZeilen[i].m_pWunschRaum) {
                    continue;
                }
                LoescheRaumZeile(static_cast<int>(k), static_cast<int>(i));
                if (k < i) --i;
            }
        }
        SetZeilenAnzahl(static_cast<int>(m_aRaumZeilen.size()), 1);
        return;
    }
    default:
        return;
    }
    RemoveFromElement(static_cast<CStpEl*>(element), 0);
    NormalizeKoppZeilen();
}

bool CUnt::HatLeereZeile(char art) const
{
    return std::any_of(m_aKoppZeilen.begin(), m_aKoppZeilen.end(), [art](const CKoppZeile& zeile) {
        switch (art) {
        case 'F': return zeile.m_nFaIndex == 0;
        case 'K': return zeile.m_aKlaIndex.empty();
        case 'L': return zeile.m_nLeIndex == 0;
        case 'R': return zeile.m_nRaumIndex == 0;
        default: return false;
        }
    });
}

bool CUnt::HatFachgruppe(std::string_view muster) const
{
    if (muster == "\"\"") return false;
    for (const CFa* fa : m_apFa) {
        if (fa == nullptr) break;
        if (MatchWildcard(fa->m_strFachgruppe, muster)) return true;
    }
    return false;
}

void CUnt::CheckTeam(const CStpEl& lehrer, const CLe* le, bool& gefunden, bool& viele) const
{
    gefunden = false;
    viele = false;
    if (lehrer.m_strName.starts_with('?')) return;
    const std::size_t eigene = m_apLe.size();
    int summe = 0;
    for (const CUnt* andere : lehrer.m_apUnterrichte) {
        if (andere == nullptr || andere->m_apLe.size() < 2) continue;
        std::vector<CLe*> team = m_apLe;
        std::erase(team, le);
        PtrArrayMerge(andere->m_apLe, team);
        if (team.size() == std::max(eigene, andere->m_apLe.size())) {
            gefunden = true;
            return;
        }
        summe += andere->m_nStunden;
    }
    viele = summe > 8;
}

bool CUnt::FindPlatzhalter(int& position) const
{
    for (std::size_t i = 0; i < m_apLe.size(); ++i) {
        if (IsLePlatzhalter(m_apLe[i])) {
            position = static_cast<int>(i) + 1;
            return true;
        }
    }
    position = -1;
    return false;
}

int CUnt::GetStdVonBis(int tag, std::string& von, std::string& bis) const
{
    von.clear();
    bis.clear();
    if (m_nOffen >= m_nStunden) return 0;
    const int wochentag = CTagInfo(tag).m_nWochentag;
    const CZeitraster& raster = TheZeitraster();
    int anzahl = 0;
    for (std::size_t n = 0; n < m_nStunden && n < m_aStd.size(); ++n) {
        const CZrStunde* stunde = m_aStd[n].IstPlatziert() ? raster.GetStunde(m_aStd[n].m_nStunde) : nullptr;
        if (stunde == nullptr || stunde->m_nTag != wochentag) {
            if (anzahl > 0) break;
            continue;
        }
        if (anzahl == 0) von = stunde->m_strLabel;
        bis = stunde->m_strLabel;
        ++anzahl;
    }
    return anzahl;
}

std::string CUnt::GetGruppenText(char trenner) const
{
    std::string text;
    const auto add = [&text, trenner](const CGru* gru) {
        if (gru == nullptr || gru->IsGeloescht()) return;
        text += trenner;
        text += gru->m_strName;
    };
    if (m_GruBereiche.has_value()) {
        for (const auto& eintrag : *m_GruBereiche) add(eintrag.first);
    } else {
        add(m_pGru);
    }
    if (!text.empty()) text.erase(0, 1);
    return text;
}

void CUnt::SetGruppenText(std::string_view text, char trenner, bool behalten)
{
    if (m_GruBereiche.has_value()) m_GruBereiche->clear();
    CGru* erste = nullptr;
    CGru* behaltene = nullptr;
    int anzahl = 0;
    while (!text.empty()) {
        const auto ende = text.find(trenner);
        const std::string_view name = text.substr(0, ende);
        text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende + 1);
        if (name.empty()) break;
        CElement* element = TheDaten().FindElement(name, "G", 0);
        if (element == nullptr) {
            if (CElListe* liste = TheDaten().GetListe('G')) element = liste->GetOrCreate(name, CElListe::kAnlegenFragen, nullptr);
        }
        auto* gru = static_cast<CGru*>(element);
        if (gru == nullptr || gru->IsGeloescht()) continue;
        if (erste == nullptr) erste = gru;
        if (gru == m_pGru) behaltene = gru;
        if (!m_GruBereiche.has_value()) m_GruBereiche.emplace();
        if (m_GruBereiche->emplace(gru, nullptr).second) ++anzahl;
    }
    if (anzahl > 0) {
        m_pGru = anzahl == 1 ? erste : behaltene;
    } else if (!behalten) {
        m_pGru = nullptr;
    }
    if (m_GruBereiche.has_value() && m_GruBereiche->size() < 2) m_GruBereiche.reset();
}

void CUnt::CheckGruppenMap()
{
    if (m_pGru != nullptr && m_GruBereiche.has_value() && !m_GruBereiche->contains(m_pGru)) m_GruBereiche.reset();
}

std::string CUnt::GetFolgenText() const
{
    std::string text;
    if (m_pSchueler == nullptr) return text;
    // Gap: no rule asks for the bands of another period, so the current
    // sequence list serves.
    std::vector<CUntFolg*> folgen;
    FindUntFolgen(this, folgen, kFolgenNurBaender);
    for (const CUntFolg* folge : folgen) {
        if (folge->IsGeloescht()) continue;
        if (!text.empty()) text += ',';
        text += folge->m_strName;
    }
    return text;
}
