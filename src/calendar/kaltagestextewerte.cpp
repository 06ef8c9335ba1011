#include "calendar/kaltagestextewerte.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "calendar/kalenderformwerte.h"
#include "model/dokumentaenderung.h"
#include "model/elementetext.h"
#include "model/untdatenbank.h"

void CKalTagesTexteWerte::SetTag(CKalTag* tag)
{
    m_pTag = tag;
    m_nAnzahl = tag != nullptr ? static_cast<int>(tag->m_Texte.size()) : 0;
    m_nIndex = 0;
    LadeEintrag();
}

void CKalTagesTexteWerte::LadeEintrag()
{
    if (m_pTag != nullptr && m_nIndex >= 0 && m_nIndex < static_cast<int>(m_pTag->m_Texte.size())) {
        m_Eintrag = m_pTag->m_Texte[static_cast<std::size_t>(m_nIndex)];
    } else {
        m_Eintrag = CKalTagText();
    }
    m_Text = m_Eintrag.m_Text;
}

bool CKalTagesTexteWerte::Speichern()
{
    if (m_pTag == nullptr) return false;
    if (CDbTabUser::CheckEdit(nullptr, CKalenderFormWerte::kRechtKalTag, kRechtTagesTexte, 1) == 0) return false;
    // Trailing blanks and line breaks go (a line break is CR LF).
    const auto ende = m_Text.find_last_not_of(" \r\n");
    m_Text.erase(ende == std::string::npos ? 0 : ende + 1);
    m_Eintrag.m_Text = m_Text;
    if (m_nIndex < m_nAnzahl && m_nIndex < static_cast<int>(m_pTag->m_Texte.size())) {
        m_pTag->m_Texte[static_cast<std::size_t>(m_nIndex)] = m_Eintrag;
    } else if (!m_Eintrag.m_Text.empty()) {
        m_pTag->m_Texte.push_back(m_Eintrag);
        m_nIndex = m_nAnzahl;
        ++m_nAnzahl;
    }
    MarkDokumentGeaendert();
    return true;
}

void CKalTagesTexteWerte::EntferneLeere()
{
    if (m_pTag == nullptr) return;
    std::vector<CKalTagText>& texte = m_pTag->m_Texte;
    for (auto i = texte.size(); i-- > 0;) {
        if (texte[i].m_Text.empty()) texte.erase(texte.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CKalTagesTexteWerte::Neu()
{
    EntferneLeere();
    SetTag(m_pTag);
}

std::string CKalTagesTexteWerte::EintragText(const CKalTagText& eintrag)
{
    std::string text = ElementeText(eintrag.m_cArt, eintrag.m_Elemente, -1, 0);
    if (!text.empty() || !eintrag.m_Elemente.empty()) return text;
    if (eintrag.m_cArt == 'K') return LinguaText(6030, 1);
    if (eintrag.m_cArt == 'L') return LinguaText(6031, 1);
    return LinguaText(6029, 1);
}

std::string CKalTagesTexteWerte::ZeilenText(int index) const
{
    if (index == m_nIndex) return EintragText(m_Eintrag);
    if (m_pTag == nullptr || index < 0 || index >= static_cast<int>(m_pTag->m_Texte.size())) return {};
    return EintragText(m_pTag->m_Texte[static_cast<std::size_t>(index)]);
}

void CKalTagesTexteWerte::SetArt(char art)
{
    if (art != 'K' && art != 'L') art = ' ';
    if (art != m_Eintrag.m_cArt) m_Eintrag.m_Elemente.clear();
    m_Eintrag.m_cArt = art;
}

void CKalTagesTexteWerte::SetElemente(const std::vector<CElement*>& gewaehlt, int angeboten)
{
    m_Eintrag.m_Elemente.clear();
    if (static_cast<int>(gewaehlt.size()) >= angeboten) return;
    for (CElement* element : gewaehlt) {
        if (std::find(m_Eintrag.m_Elemente.begin(), m_Eintrag.m_Elemente.end(), element) == m_Eintrag.m_Elemente.end()) {
            m_Eintrag.m_Elemente.push_back(element);
        }
    }
}
