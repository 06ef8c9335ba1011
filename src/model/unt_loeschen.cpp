// Deleting a lesson and removing one element from a lesson: the element
// leaves its array, the coupling lines that named it go or are renumbered,
// room rows no line uses any more go, and a lesson left without lines is
// deleted.

#include <algorithm>
#include <cstddef>

#include "base/meldung.h"
#include "base/zeigermenge.h"
#include "model/aenderungsliste.h"
#include "model/beschreibung.h"
#include "model/dokumentaenderung.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untzellen.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/vertretungsdienste.h"

namespace {

constexpr int kLoeschenVertretungKeinLoeschen = 21008;  // "bei Vertretungsplanung ist Löschen nicht möglich."
constexpr int kNurEinUnterricht = 20002;        // "Nur ein Unterricht - dieser kann nicht gelöscht werden"

// The lesson's array of the kind as base pointers; empty for another kind.
std::vector<CElement*> Elemente(const CUnt& unt, char art)
{
    switch (art) {
    case 'F':
        return {unt.m_apFa.begin(), unt.m_apFa.end()};
    case 'K':
        return {unt.m_apKla.begin(), unt.m_apKla.end()};
    case 'L':
        return {unt.m_apLe.begin(), unt.m_apLe.end()};
    default:
        return {};
    }
}

// Removes entry `index` (from 0) of the array of the kind; a class takes its
// class character along.
void EntferneEintrag(CUnt& unt, char art, std::size_t index)
{
    const auto weg = [index](auto& array) {
        if (index < array.size()) array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
    };
    switch (art) {
    case 'F':
        weg(unt.m_apFa);
        break;
    case 'K':
        weg(unt.m_apKla);
        weg(unt.m_aKlaZeichen);
        break;
    case 'L':
        weg(unt.m_apLe);
        break;
    default:
        break;
    }
}

// A class or teacher no longer in the lesson leaves the lesson list it
// keeps.
void LoeseWennFort(CUnt& unt, CElement* element, char art)
{
    const std::vector<CElement*> rest = Elemente(unt, art);
    if (std::find(rest.begin(), rest.end(), element) != rest.end()) return;
    if (auto* stpEl = dynamic_cast<CStpEl*>(element)) PtrArrayRemove(stpEl->m_apUnterrichte, &unt);
}

// Some coupling line refers to position `position` (from 1) of the kind.
bool ZeileVerweistAuf(const std::vector<CKoppZeile>& zeilen, char art, int position)
{
    return std::any_of(zeilen.begin(), zeilen.end(), [art, position](const CKoppZeile& zeile) {
        switch (art) {
        case 'F':
            return zeile.m_nFaIndex == position;
        case 'L':
            return zeile.m_nLeIndex == position;
        case 'R':
            return zeile.m_nRaumIndex == position;
        case 'K':
            return std::find(zeile.m_aKlaIndex.begin(), zeile.m_aKlaIndex.end(), position) != zeile.m_aKlaIndex.end();
        default:
            return false;
        }
    });
}

// A single position of a line: the reference is gone (true) or lowered
// when above the removed one.
bool EntferneLoeschen(std::uint8_t& index, int position)
{
    if (index == position) return true;
    if (index > position) --index;
    return false;
}

}  // namespace

int CUnt::Delete(int flags)
{
    const bool still = (flags & kLoeschenStill) != 0;
    if (IstVertretungAktiv() && !still) {
        ShowMeldungKurz(kLoeschenVertretungKeinLoeschen);
        return 0;
    }
    ThePeriodenVerw().NotifyAenderung(CPeriodenVerw::kAktivGeaendert);
    CUntListe* liste = GetUntListe();
    if (liste == nullptr) return 0;
    if (liste->GetCount() < 2 && !still) {
        ShowMeldungKurz(kNurEinUnterricht);
        return 0;
    }
    // A deleted lesson gives up its cells.
    const CUntZellAbgleich abgleich(*this);
    MarkElementsChanged(1);
    m_nFlags2 |= kGeloescht;
    m_nZustand3 |= kZ3Entfernt;
    TheAenderungsListe().AddUntFlag(true, *this);
    liste->SetAenderung(CUntListe::kWerteNeu);
    MarkDokumentGeaendert();
    return 1;
}

void CUnt::RemoveElement(CElement* element)
{
    if (element == nullptr) return;
    switch (element->m_cArt) {
    case '=':
        if (static_cast<CElement*>(m_pBeschreibung) == element) m_pBeschreibung = nullptr;
        break;
    case 'G':
        if (static_cast<CElement*>(m_pGru) == element) m_pGru = nullptr;
        break;
    case 'F':
    case 'K':
    case 'L':
        RemoveElementAus(element, element->m_cArt);
        break;
    default:
        break;
    }
}

void CUnt::RemoveElementAus(CElement* element, char art)
{
    if (Elemente(*this, art).size() <= 1) {
        Delete(0);
        return;
    }
    bool zeileEntfernt = false;
    for (;;) {
        const std::vector<CElement*> elemente = Elemente(*this, art);
        const auto treffer = std::find(elemente.begin(), elemente.end(), element);
        if (treffer == elemente.end()) break;
        const std::size_t index = static_cast<std::size_t>(treffer - elemente.begin());
        EntferneEintrag(*this, art, index);
        const int position = static_cast<int>(index) + 1;
        for (std::size_t i = 0; i < m_aKoppZeilen.size();) {
            if (!EntferneKoppZeilenIndex(m_aKoppZeilen[i], art, position)) {
                ++i;
                continue;
            }
            const int raumZeile = m_aKoppZeilen[i].m_nRaumIndex - 1;
            m_aKoppZeilen.erase(m_aKoppZeilen.begin() + static_cast<std::ptrdiff_t>(i));
            EntferneRaumZeile(raumZeile);
            zeileEntfernt = true;
        }
    }
    LoeseWennFort(*this, element, art);
    if (m_aKoppZeilen.empty()) {
        Delete(0);
        return;
    }
    if (zeileEntfernt) {
        for (const char andere : {'F', 'K', 'L'}) {
            if (andere != art) BereinigeListe(andere);
        }
    }
    CDb::UpdateDb(*this, CDb::kAktionUnt, CDb::kUnterUntElemente, CDb::kModusAendern, 0);
}

bool CUnt::EntferneKoppZeilenIndex(CKoppZeile& zeile, char art, int position)
{
    switch (art) {
    case 'F':
        return EntferneLoeschen(zeile.m_nFaIndex, position);
    case 'L':
        return EntferneLoeschen(zeile.m_nLeIndex, position);
    case 'R':
        return EntferneLoeschen(zeile.m_nRaumIndex, position);
    case 'K': {
        if (zeile.m_aKlaIndex.empty()) return false;
        std::vector<std::uint8_t> neu;
        for (std::uint8_t index : zeile.m_aKlaIndex) {
            if (!EntferneLoeschen(index, position)) neu.push_back(index);
        }
        zeile.m_aKlaIndex = std::move(neu);
        return zeile.m_aKlaIndex.empty();
    }
    default:
        return false;
    }
}

void CUnt::EntferneRaumZeile(int zeile)
{
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= m_aRaumZeilen.size()) return;
    if (ZeileVerweistAuf(m_aKoppZeilen, 'R', zeile + 1)) return;
    const auto index = static_cast<std::size_t>(zeile);
    m_aRaumZeilen.erase(m_aRaumZeilen.begin() + static_cast<std::ptrdiff_t>(index));
    for (CKoppZeile& kopp : m_aKoppZeilen) {
        if (kopp.m_nRaumIndex > zeile + 1) --kopp.m_nRaumIndex;
    }
    // The placements keep one room per row: the row's room leaves them and
    // the slot it held.
    const bool minuten = IsMinutenStundenplan();
    for (CUntStd& std : m_aStd) {
        if (index >= std.m_apRaeume.size()) continue;
        CRaum* raum = std.m_apRaeume[index];
        std.m_apRaeume.erase(std.m_apRaeume.begin() + static_cast<std::ptrdiff_t>(index));
        if (raum != nullptr && std.IstPlatziert() && !minuten) ReleaseSlot(*raum, std.m_nStunde);
    }
    if (m_pMinStd != nullptr) {
        for (const auto& std : m_pMinStd->m_apStd) {
            if (index < std->m_apRaeume.size()) {
                std->m_apRaeume.erase(std->m_apRaeume.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    }
}

int CUnt::BereinigeListe(char art)
{
    const int anzahl = static_cast<int>(Elemente(*this, art).size());
    if (anzahl < 2) return anzahl;
    for (int position = anzahl; position >= 1; --position) {
        if (ZeileVerweistAuf(m_aKoppZeilen, art, position)) continue;
        CElement* element = Elemente(*this, art)[static_cast<std::size_t>(position - 1)];
        EntferneEintrag(*this, art, static_cast<std::size_t>(position - 1));
        for (CKoppZeile& zeile : m_aKoppZeilen) EntferneKoppZeilenIndex(zeile, art, position);
        LoeseWennFort(*this, element, art);
    }
    return static_cast<int>(Elemente(*this, art).size());
}
