// Small edits of a lesson's elements: a first or a replaced subject, class
// or teacher, the first line of a new lesson, the room of an element's
// line, change marks, attribute letters, time requests and a teacher
// replaced in the lines of a subject.

#include <algorithm>

#include "base/zeigermenge.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untzellen.h"
#include "model/untdatenbank.h"
#include "model/zeigerposition.h"

namespace {

// The lesson joins the lesson list of a class or teacher.
void Verbinden(CElement* element, CUnt& unt)
{
    if (auto* stpEl = dynamic_cast<CStpEl*>(element)) PtrArrayAddUnique(stpEl->m_apUnterrichte, &unt);
}

// The lesson leaves the lesson list of a class or teacher.
void LoesenElementaendern(CElement* element, CUnt& unt)
{
    if (auto* stpEl = dynamic_cast<CStpEl*>(element)) PtrArrayRemove(stpEl->m_apUnterrichte, &unt);
}

void UpdateDb(CUnt& unt)
{
    if (CUntDbDienst* dienst = GetUntDbDienst(); dienst != nullptr && dienst->IsDbModus()) {
        dienst->UpdateDb(unt, CUntDbDienst::kAktionUnt, 0, CUntDbDienst::kModusAendern, 0);
    }
}

// The number of the lesson's elements of kind F, K or L; -1 for another
// kind.
int Anzahl(const CUnt& unt, char art)
{
    switch (art) {
    case 'F':
        return static_cast<int>(unt.m_apFa.size());
    case 'K':
        return static_cast<int>(unt.m_apKla.size());
    case 'L':
        return static_cast<int>(unt.m_apLe.size());
    default:
        return -1;
    }
}

// Appends the element to the array of its kind.
void Anhaengen(CUnt& unt, CElement* element)
{
    switch (element->m_cArt) {
    case 'F':
        unt.m_apFa.push_back(static_cast<CFa*>(element));
        break;
    case 'K':
        unt.m_apKla.push_back(static_cast<CKla*>(element));
        break;
    case 'L':
        unt.m_apLe.push_back(static_cast<CLe*>(element));
        break;
    default:
        break;
    }
}

// The line refers to the element at position 1 of its kind.
void ErsteZeileAufErstes(CKoppZeile& zeile, char art)
{
    switch (art) {
    case 'F':
        zeile.m_nFaIndex = 1;
        break;
    case 'K':
        if (zeile.m_aKlaIndex.empty()) {
            zeile.m_aKlaIndex.push_back(1);
        } else {
            zeile.m_aKlaIndex.front() = 1;
        }
        break;
    case 'L':
        zeile.m_nLeIndex = 1;
        break;
    default:
        break;
    }
}

// Every entry that is the old element becomes the new one; true when there
// was one.
template <class T>
bool Ersetze(std::vector<T*>& array, const CElement* alt, CElement* neu)
{
    bool ersetzt = false;
    for (T*& eintrag : array) {
        if (eintrag == alt) {
            eintrag = static_cast<T*>(neu);
            ersetzt = true;
        }
    }
    return ersetzt;
}

}  // namespace

void CUnt::SetErstesElement(CElement* element)
{
    // The elements that join or leave take or give up the cells.
    const CUntZellAbgleich abgleich(*this);
    if (element == nullptr || Anzahl(*this, element->m_cArt) != 0 || m_aKoppZeilen.empty()) return;
    Anhaengen(*this, element);
    ErsteZeileAufErstes(m_aKoppZeilen.front(), element->m_cArt);
    Verbinden(element, *this);
    UpdateDb(*this);
}

void CUnt::ReplaceElement(CElement* alt, CElement* neu, int /*flag*/)
{
    // The elements that join or leave take or give up the cells.
    const CUntZellAbgleich abgleich(*this);
    if (alt == nullptr || neu == nullptr || alt == neu || alt->m_cArt != neu->m_cArt) return;
    const int anzahl = Anzahl(*this, alt->m_cArt);
    if (anzahl < 0) return;
    if (anzahl == 0) {
        SetErstesElement(neu);
        return;
    }
    bool ersetzt = false;
    switch (alt->m_cArt) {
    case 'F':
        ersetzt = Ersetze(m_apFa, alt, neu);
        break;
    case 'K':
        ersetzt = Ersetze(m_apKla, alt, neu);
        break;
    default:
        ersetzt = Ersetze(m_apLe, alt, neu);
        break;
    }
    if (!ersetzt) return;
    LoesenElementaendern(alt, *this);
    Verbinden(neu, *this);
    UpdateDb(*this);
}

void CUnt::AddToErsteZeile(CElement* element)
{
    // The elements that join or leave take or give up the cells.
    const CUntZellAbgleich abgleich(*this);
    if (element == nullptr || Anzahl(*this, element->m_cArt) < 0) return;
    if (m_aKoppZeilen.empty()) m_aKoppZeilen.emplace_back();
    CKoppZeile& zeile = m_aKoppZeilen.front();
    Anhaengen(*this, element);
    switch (element->m_cArt) {
    case 'F':
        zeile.m_nFaIndex = 1;
        break;
    case 'K':
        if (std::find(zeile.m_aKlaIndex.begin(), zeile.m_aKlaIndex.end(), 1) == zeile.m_aKlaIndex.end()) {
            zeile.m_aKlaIndex.push_back(1);
        }
        Verbinden(element, *this);
        break;
    default:
        zeile.m_nLeIndex = 1;
        Verbinden(element, *this);
        break;
    }
    auto* raum = dynamic_cast<CRaum*>(element->m_pRaum);
    if (raum == nullptr) return;
    if (m_aRaumZeilen.empty()) SetZeilenAnzahl(1, 1);
    zeile.m_nRaumIndex = 1;
    SetRaumFuerElement(raum, element);
}

CUntRaumZeile* CUnt::SetRaumFuerElement(CRaum* raum, const CElement* element)
{
    CKoppZeile* zeile = FindKoppZeile(element);
    if (zeile == nullptr) return nullptr;
    if (zeile->m_nRaumIndex == 0 || zeile->m_nRaumIndex > m_aRaumZeilen.size()) {
        SetZeilenAnzahl(static_cast<int>(m_aRaumZeilen.size()) + 1, 1);
        zeile->m_nRaumIndex = static_cast<std::uint8_t>(m_aRaumZeilen.size());
    }
    CUntRaumZeile& raumZeile = m_aRaumZeilen[zeile->m_nRaumIndex - 1U];
    switch (element->m_cArt) {
    case 'F':
        raumZeile.m_pRaum = raum;
        break;
    case 'K':
        if (raumZeile.m_pRaum == nullptr || raumZeile.m_pRaum == raumZeile.m_pWunschRaum) raumZeile.m_pRaum = raum;
        raumZeile.m_pWunschRaum = raum;
        break;
    case 'L':
        raumZeile.m_pWunschRaum = raum;
        if (raumZeile.m_pRaum == nullptr) raumZeile.m_pRaum = raum;
        break;
    default:
        break;
    }
    return &raumZeile;
}

void CUnt::MarkElementsChanged(int flags)
{
    MarkListChanged(m_apFa, flags);
    MarkListChanged(m_apKla, flags);
    MarkListChanged(m_apLe, flags);
}

void CUnt::SetMerkmaleFuer(std::string_view text, CElement* element)
{
    if (element == nullptr) return;
    if (CFa* fa = GetFirstElementOf(element)) SetElementMerkmale(fa, text);
}

void CUnt::CopyZeitwuensche(const CUnt* other)
{
    if (other != nullptr) {
        m_Zeitwunsch = other->m_Zeitwunsch;
    } else {
        m_Zeitwunsch.Clear();
    }
}

// The lesson input's edit of the lines, done on the lesson itself: the new
// teacher joins the teachers (once), the lines of the subject with the old
// teacher take it (only the first one for the placeholder "?"), and an old
// teacher left without a line leaves the lesson.
void CUnt::SetLeInZeilen(CLe* alt, CLe* neu, const CFa* fa)
{
    // The elements that join or leave take or give up the cells.
    const CUntZellAbgleich abgleich(*this);
    if (alt == nullptr || neu == nullptr || fa == nullptr || alt == neu) return;
    if (const CKoppZeile* erste = FindKoppZeile(alt); erste != nullptr && (erste->m_nFlags & CKoppZeile::kLeFix) != 0) {
        return;
    }
    const bool fragezeichen = alt->m_strName == "?";
    std::vector<CKoppZeile*> zeilen;
    for (CKoppZeile& zeile : m_aKoppZeilen) {
        if (ElementName(GetFa(zeile.m_nFaIndex)) != fa->m_strName || GetLe(zeile.m_nLeIndex) == neu ||
            ElementName(GetLe(zeile.m_nLeIndex)) != alt->m_strName) {
            continue;
        }
        zeilen.push_back(&zeile);
        if (fragezeichen) break;
    }
    if (zeilen.empty()) return;
    if (PtrArrayPos(neu, m_apLe) == 0) m_apLe.push_back(neu);
    const auto neuPos = static_cast<std::uint8_t>(PtrArrayPos(neu, m_apLe));
    for (CKoppZeile* zeile : zeilen) zeile->m_nLeIndex = neuPos;
    Verbinden(neu, *this);
    const int altPos = PtrArrayPos(alt, m_apLe);
    const bool inZeile = std::any_of(m_aKoppZeilen.begin(), m_aKoppZeilen.end(),
                                     [altPos](const CKoppZeile& zeile) { return zeile.m_nLeIndex == altPos; });
    if (altPos == 0 || inZeile) return;
    m_apLe.erase(m_apLe.begin() + (altPos - 1));
    for (CKoppZeile& zeile : m_aKoppZeilen) {
        if (zeile.m_nLeIndex > altPos) --zeile.m_nLeIndex;
    }
    LoesenElementaendern(alt, *this);
}
