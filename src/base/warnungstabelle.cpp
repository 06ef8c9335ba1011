#include "base/warnungstabelle.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "base/happ.h"

namespace {

constexpr const char* kWarnSection = "Messages";
constexpr int kWarnStore = 1;

// The comma-separated tokens of the text; a trailing comma ends the list.
std::vector<std::string> WarnTokens(std::string_view text)
{
    std::vector<std::string> tokens;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find(',', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        tokens.emplace_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return tokens;
}

int WarnZahl(const std::string& token) { return static_cast<int>(std::strtol(token.c_str(), nullptr, 10)); }

}  // namespace

int CWarnungsTabelle::IndexOf(int nr) const
{
    for (std::size_t i = 0; i < m_aEintraege.size(); ++i) {
        if (m_aEintraege[i].nr == nr) return static_cast<int>(i);
    }
    return -1;
}

bool CWarnungsTabelle::IsOn(int nr) const
{
    const int index = IndexOf(nr);
    return index < 0 || m_aEintraege[static_cast<std::size_t>(index)].an;
}

void CWarnungsTabelle::Register(int nr, bool an)
{
    if (IndexOf(nr) < 0) m_aEintraege.push_back({nr, an, an});
}

void CWarnungsTabelle::SetOn(int nr, bool an)
{
    const int index = IndexOf(nr);
    if (index < 0) return;
    auto& eintrag = m_aEintraege[static_cast<std::size_t>(index)];
    eintrag.an = an;
    eintrag.bearbeitet = an;
}

void CWarnungsTabelle::SetBearbeitet(int index, bool an)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_aEintraege.size()) return;
    m_aEintraege[static_cast<std::size_t>(index)].bearbeitet = an;
}

void CWarnungsTabelle::TakeEdits()
{
    for (auto& eintrag : m_aEintraege) eintrag.an = eintrag.bearbeitet;
}

void CWarnungsTabelle::DropEdits()
{
    for (auto& eintrag : m_aEintraege) eintrag.bearbeitet = eintrag.an;
}

void CWarnungsTabelle::Load(const CHApp& app)
{
    const std::string anzahlText = app.GetSettingString(kWarnSection, "ErrorAnz", "", kWarnStore);
    const int anzahl = anzahlText.empty() ? 0 : WarnZahl(anzahlText);
    if (anzahl <= 0) return;
    const std::size_t erster = m_aEintraege.size();
    for (const std::string& token : WarnTokens(app.GetSettingString(kWarnSection, "ErrorNrs", "", kWarnStore))) {
        if (m_aEintraege.size() - erster >= static_cast<std::size_t>(anzahl)) break;
        m_aEintraege.push_back({WarnZahl(token), true, true});
    }
    std::size_t index = erster;
    for (const std::string& token : WarnTokens(app.GetSettingString(kWarnSection, "OnOff", "", kWarnStore))) {
        if (index >= m_aEintraege.size()) break;
        const bool an = WarnZahl(token) == 1;
        m_aEintraege[index].an = an;
        m_aEintraege[index].bearbeitet = an;
        ++index;
    }
}

void CWarnungsTabelle::Save(const CHApp& app) const
{
    std::string nummern;
    std::string zustaende;
    for (const auto& eintrag : m_aEintraege) {
        nummern += std::to_string(eintrag.nr) + ',';
        zustaende += eintrag.an ? "1," : "0,";
    }
    app.WriteSettingString(kWarnSection, "ErrorAnz", std::to_string(m_aEintraege.size()), kWarnStore);
    app.WriteSettingString(kWarnSection, "ErrorNrs", nummern, kWarnStore);
    app.WriteSettingString(kWarnSection, "OnOff", zustaende, kWarnStore);
}
