#include "app/mruliste.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/happ.h"

namespace {

constexpr int kMrulisteProfil = 1;

std::string Schluessel(std::size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

bool IstDatenbankEintrag(std::string_view eintrag)
{
    return eintrag.starts_with("DB~") && eintrag.find('.') == std::string_view::npos;
}

void CMruListe::Laden(const CHApp& app)
{
    m_Eintraege.clear();
    for (std::size_t i = 0; i < kGroesse; ++i) {
        std::string eintrag = app.GetSettingString(kSection, Schluessel(i), "", kMrulisteProfil);
        if (!eintrag.empty()) m_Eintraege.push_back(std::move(eintrag));
    }
}

void CMruListe::Speichern(const CHApp& app) const
{
    for (std::size_t i = 0; i < kGroesse; ++i) {
        const std::string text = i < m_Eintraege.size() ? m_Eintraege[i] : std::string();
        // A place that was never used needs no key; a place that emptied
        // must not keep its old entry.
        if (text.empty() && app.GetSettingString(kSection, Schluessel(i), "", kMrulisteProfil).empty()) continue;
        app.WriteSettingString(kSection, Schluessel(i), text, kMrulisteProfil);
    }
}

void CMruListe::Hinzufuegen(std::string_view eintrag)
{
    if (eintrag.empty()) return;
    std::string voll(eintrag);
    if (!eintrag.starts_with("DB~")) {
        std::error_code ec;
        const std::filesystem::path absolut = std::filesystem::absolute(std::filesystem::path(voll), ec);
        if (!ec) voll = absolut.lexically_normal().string();
    }
    std::erase(m_Eintraege, voll);
    m_Eintraege.insert(m_Eintraege.begin(), std::move(voll));
    if (m_Eintraege.size() > kGroesse) m_Eintraege.resize(kGroesse);
}

void CMruListe::Entfernen(std::size_t index)
{
    if (index < m_Eintraege.size()) m_Eintraege.erase(m_Eintraege.begin() + static_cast<std::ptrdiff_t>(index));
}
