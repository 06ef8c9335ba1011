#include "model/untzeiletext.h"

#include <algorithm>

#include "model/daten.h"
#include "model/detail/anposition.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"

namespace {

// The element of the short name in the list of the kind: the exact name
// first, then in national upper case.
CElement* FindeElementUntzeiletext(char art, std::string_view name)
{
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr || name.empty()) return nullptr;
    if (CElement* element = liste->FindByName(name, CElListe::kNameStill)) return element;
    return liste->FindByName(name, CElListe::kNameStill | CElListe::kNameGrossKlein);
}

}  // namespace

void CUntZeileText::CopyFrom(const CUntZeileText& quelle)
{
    std::vector<std::uint8_t> klaIndex = std::move(m_aKlaIndex);
    CUnt* unt = m_pUnt;
    *this = quelle;
    m_aKlaIndex = std::move(klaIndex);
    m_pUnt = unt;
}

void CUntZeileText::Clear()
{
    m_strFach.clear();
    m_strKlassen.clear();
    m_strLehrer.clear();
    m_strRaum.clear();
    m_strWunschRaum.clear();
    m_nLeIndex = 0;
    m_nFaIndex = 0;
    m_aKlaIndex.clear();
    m_nRaumIndex = 0;
}

bool CUntZeileText::HatKlaIndex(int index) const
{
    return std::find(m_aKlaIndex.begin(), m_aKlaIndex.end(), index) != m_aKlaIndex.end();
}

CElement* CUntZeileText::GetElement(char art) const
{
    if (m_pPuffer == nullptr) return nullptr;
    switch (art) {
    case 'F':
        return AnPosition(m_pPuffer->m_apFa, m_nFaIndex);
    case 'K':
        return m_aKlaIndex.empty() ? nullptr : AnPosition(m_pPuffer->m_apKla, m_aKlaIndex.front());
    case 'L':
        return AnPosition(m_pPuffer->m_apLe, m_nLeIndex);
    case 'R':
    case 'r': {
        const CUntRaumZeile* zeile = EintragAn(m_pPuffer->m_aRaumZeilen, m_nRaumIndex);
        if (zeile == nullptr) return nullptr;
        return art == 'R' ? zeile->m_pRaum : zeile->m_pWunschRaum;
    }
    default:
        return nullptr;
    }
}

void CUntZeileText::BuildKlaText()
{
    m_strKlassen.clear();
    if (m_pUnt == nullptr) return;
    for (const std::uint8_t index : m_aKlaIndex) {
        const CKla* kla = m_pUnt->GetKla(index);
        if (kla == nullptr) continue;
        if (!m_strKlassen.empty()) m_strKlassen += ',';
        m_strKlassen += kla->m_strName;
    }
}

std::string CUntZeileText::GetText(char art, bool langname) const
{
    if (langname && m_pUnt != nullptr) {
        const CElement* element = nullptr;
        switch (art) {
        case 'F':
            element = m_pUnt->GetFa(m_nFaIndex);
            break;
        case 'L':
            element = m_pUnt->GetLe(m_nLeIndex);
            break;
        case 'R':
            element = m_pUnt->GetGeplRaum(m_nRaumIndex);
            break;
        case 'S':
            element = m_pUnt->GetWunschRaum(m_nRaumIndex);
            break;
        default:
            break;
        }
        std::string text = ElementLangname(element);
        if (!text.empty()) return text;
    }
    switch (art) {
    case 'F':
        return m_strFach;
    case 'K':
        return m_strKlassen;
    case 'L':
        return m_strLehrer;
    case 'R':
        return m_strRaum;
    case 'S':
        return m_strWunschRaum;
    default:
        return {};
    }
}

bool CUntZeileText::Passt(char art, const CElement* element) const
{
    const std::string name = ElementName(element);
    switch (art) {
    case 'L':
        return name == m_strLehrer;
    case 'F':
        return name == m_strFach;
    case 'K':
        return !name.empty() && m_strKlassen.find(name) != std::string::npos;
    default:
        return true;
    }
}

void CUntZeileText::SetRaumVonElement(char art, std::string_view name)
{
    if (art != 'F' && art != 'K') return;
    if (art == 'K') name = name.substr(0, name.find(','));
    const CElement* element = FindeElementUntzeiletext(art, name);
    if (element == nullptr || element->m_pRaum == nullptr) return;
    const CElement* raum = element->m_pRaum;
    if (m_pPuffer != nullptr) {
        const auto& zeilen = m_pPuffer->m_aRaumZeilen;
        if (std::any_of(zeilen.begin(), zeilen.end(), [raum](const CUntRaumZeile& z) { return z.m_pRaum == raum; })) {
            return;
        }
    }
    (art == 'F' ? m_strRaum : m_strWunschRaum) = raum->m_strName;
}
