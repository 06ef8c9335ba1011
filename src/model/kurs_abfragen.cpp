// The queries of a course on its classes, subject and teacher.

#include <algorithm>
#include <string>
#include <string_view>

#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/le.h"

namespace {

// The text without its trailing digits.
std::string_view OhneEndNummer(std::string_view text)
{
    while (!text.empty() && text.back() >= '0' && text.back() <= '9') text.remove_suffix(1);
    return text;
}

}  // namespace

int EndNummer(std::string_view text)
{
    const std::string_view ziffern = text.substr(OhneEndNummer(text).size());
    int nummer = 0;
    for (const char c : ziffern) {
        if (nummer > 100000000) break;  // more digits than a number holds
        nummer = nummer * 10 + (c - '0');
    }
    return nummer;
}

bool MatchZeichen(std::string_view zeichen, std::string_view text)
{
    return zeichen.empty() || text.find_first_of(zeichen) != std::string_view::npos;
}

int CKurs::GetAnzahlGruppen() const
{
    if (m_nMaxGruppe <= 0) return 1;
    return (m_nSchueler - 1) / m_nMaxGruppe + 1;
}

bool CKurs::HatKlasse(const CKla* klasse) const
{
    return klasse == nullptr || std::find(m_apKla.begin(), m_apKla.end(), klasse) != m_apKla.end();
}

bool CKurs::HatJahrgang(int jahrgang) const
{
    if (jahrgang <= 0) return true;
    return std::any_of(m_apKla.begin(), m_apKla.end(),
                       [jahrgang](const CKla* kla) { return kla != nullptr && kla->m_nJahrgang == jahrgang; });
}

bool CKurs::HatMehrereJahrgaenge() const
{
    if (m_apKla.empty() || m_apKla.front() == nullptr) return false;
    const int erster = m_apKla.front()->m_nJahrgang;
    return std::any_of(m_apKla.begin(), m_apKla.end(),
                       [erster](const CKla* kla) { return kla != nullptr && kla->m_nJahrgang != erster; });
}

std::string CKurs::GetFachName() const { return m_pFa != nullptr ? m_pFa->m_strName : std::string(); }

std::string CKurs::GetLehrerName() const { return m_pLe != nullptr ? m_pLe->m_strName : std::string(); }

int CKurs::GetFachNummer() const { return EndNummer(GetFachName()); }

bool CKurs::IsGleichesFach(const CKurs* anderer) const
{
    if (anderer == nullptr) return false;
    const std::string eigener = GetFachName();
    const std::string fremder = anderer->GetFachName();
    return OhneEndNummer(eigener) == OhneEndNummer(fremder);
}

bool CKurs::IsFachStamm(std::string_view text) const
{
    const std::string eigener = GetFachName();
    return OhneEndNummer(eigener) == OhneEndNummer(text);
}

std::string CKurs::GetKlassenZeichen() const
{
    if (std::all_of(m_aKlaZeichen.begin(), m_aKlaZeichen.end(), [](std::uint8_t c) { return c == ' '; })) {
        return {};
    }
    const std::uint8_t erstes = m_aKlaZeichen.front();
    if (std::all_of(m_aKlaZeichen.begin(), m_aKlaZeichen.end(), [erstes](std::uint8_t c) { return c == erstes; })) {
        return std::string(1, static_cast<char>(erstes));
    }
    std::string text;
    for (const std::uint8_t c : m_aKlaZeichen) {
        if (!text.empty()) text += ", ";
        text += static_cast<char>(c);
    }
    return text;
}
