#include "model/infoeinstellungen.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "base/helfertexte.h"
#include "base/kennbuchstaben.h"
#include "model/element.h"
#include "model/schule.h"

namespace {

using Schalter = int CInfoStatischSettings::*;

struct SchalterBit {
    Schalter schalter;
    int bit;
};

// The switches of the static profile's flag word; bits 5-7 and 15 carry
// nothing.
constexpr SchalterBit kFlagBits[] = {
    {nullptr, 0},  // bits 0-4: the long names, handled by index
    {&CInfoStatischSettings::m_bVtrAlleKlassen, 8},  {&CInfoStatischSettings::m_bVtrJeKlasse, 9},
    {&CInfoStatischSettings::m_bVtrAlleLehrer, 10},  {&CInfoStatischSettings::m_bVtrJeLehrer, 11},
    {&CInfoStatischSettings::m_bVtrTagesansicht, 12}, {&CInfoStatischSettings::m_bWochenOben, 13},
    {&CInfoStatischSettings::m_bPerioden, 14},       {&CInfoStatischSettings::m_bOhneN, 16},
    {&CInfoStatischSettings::m_bAuswahl, 17},
};

std::string AchtHexZiffern(std::uint32_t wort)
{
    char puffer[16] = {};
    std::snprintf(puffer, sizeof puffer, "%08X", wort);
    return puffer;
}

// The kind letters in their stored order; indexes 0-5 are the element
// kinds (EInfoArt), 6 and 7 the substitution lists, 8 the student
// selection by class.
constexpr char kArtBuchstaben[] = {'K', 'L', 'R', 'F', 'G', 'S', 'k', 'l', 'c'};
constexpr EInfoArt kArtVonBuchstabe[] = {EInfoArt::Klassen, EInfoArt::Lehrer,    EInfoArt::Raeume,
                                         EInfoArt::Faecher, EInfoArt::Gaenge,    EInfoArt::Studenten};

template <class Profil>
auto& ArtSchalter(Profil& profil, std::size_t i)
{
    if (i < std::size(kArtVonBuchstabe)) return profil.m_abArten[static_cast<std::size_t>(kArtVonBuchstabe[i])];
    if (i == 6) return profil.m_bVtrKlassen;
    if (i == 7) return profil.m_bVtrLehrer;
    return profil.m_bSchuelerNachKlasse;
}

}  // namespace

void CInfoStatischSettings::Reset()
{
    // The format names stay: a profile deleted and defined again offers
    // the formats chosen before.
    std::array<std::string, kInfoFormate> namen = std::move(m_aFormatNamen);
    *this = CInfoStatischSettings();
    m_aFormatNamen = std::move(namen);
}

std::string CInfoStatischSettings::InfoFlagsToText() const
{
    std::uint32_t wort = 0;
    for (std::size_t i = 0; i < m_abLangnamen.size(); ++i) wort |= static_cast<std::uint32_t>(m_abLangnamen[i] & 1) << i;
    for (const SchalterBit& s : kFlagBits) {
        if (s.schalter != nullptr) wort |= static_cast<std::uint32_t>(this->*s.schalter & 1) << s.bit;
    }
    return AchtHexZiffern(wort);
}

void CInfoStatischSettings::InfoFlagsFromText(std::string_view wort)
{
    const auto v = static_cast<std::uint32_t>(HexToInt(wort));
    for (std::size_t i = 0; i < m_abLangnamen.size(); ++i) m_abLangnamen[i] = static_cast<int>(v >> i & 1U);
    for (const SchalterBit& s : kFlagBits) {
        if (s.schalter != nullptr) this->*s.schalter = static_cast<int>(v >> s.bit & 1U);
    }
}

std::string CInfoStatischSettings::ArtenText() const
{
    std::string text;
    for (std::size_t i = 0; i < std::size(kArtBuchstaben); ++i)
        AppendFlagLetter(text, kArtBuchstaben[i], ArtSchalter(*this, i) != 0);
    return text;
}

void CInfoStatischSettings::ArtenAusText(std::string_view text)
{
    for (std::size_t i = 0; i < std::size(kArtBuchstaben); ++i)
        ArtSchalter(*this, i) = HasFlagLetter(text, kArtBuchstaben[i]) ? 1 : 0;
}

std::string CInfoStatischSettings::FormatName(EInfoFormat format) const
{
    const auto i = static_cast<std::size_t>(format);
    return m_apFormate[i] != nullptr ? m_apFormate[i]->m_strName : m_aFormatNamen[i];
}

std::string CInfoStatischSettings::AbteilungsName() const
{
    return m_pAbteilung != nullptr ? m_pAbteilung->m_strName : m_strAbteilung;
}

void CInfoMonitorSettings::Reset()
{
    std::string name = std::move(m_strFormatName);
    *this = CInfoMonitorSettings();
    m_strFormatName = std::move(name);
}

std::string CInfoMonitorSettings::MonitorFlagsToText() const
{
    return AchtHexZiffern(static_cast<std::uint32_t>(m_bTagesTexte & 1));
}

int CInfoMonitorSettings::MonitorFlagsFromText(std::string_view wort)
{
    m_bTagesTexte = HexToInt(wort) & 1;
    return m_bTagesTexte;
}

std::string CInfoMonitorSettings::FormatName() const
{
    return m_pFormat != nullptr ? m_pFormat->m_strName : m_strFormatName;
}

void CInfoMonitorSettings::Mindestwerte()
{
    if (m_nTage < 1) m_nTage = 1;
    if (m_nZeilen < 5) m_nZeilen = 5;
    if (m_nRefresh < 1) m_nRefresh = 3;
}

void CInfoEinstellungen::Reset()
{
    m_nInfoDBWochen = 4;
    m_strBodyAttribute.clear();
    m_strTabellenAttribute.clear();
    for (CInfoStatischSettings& profil : m_aStatisch) profil.Reset();
    for (CInfoMonitorSettings& profil : m_aMonitor) profil.Reset();
}

CInfoEinstellungen& TheInfoEinstellungen() { return TheSchule().Teil<CInfoEinstellungen>(); }
