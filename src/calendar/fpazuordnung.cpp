#include "calendar/fpazuordnung.h"

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/zeitraster.h"

namespace {

// The record's fields start behind the tag and its blank.
constexpr std::size_t kFpaFelderAb = 4;
constexpr int kFpaErstesZiel = 6;

bool FpaPaarGueltig(int tag, int stunde) { return tag >= 1 && tag <= 255 && stunde >= 1 && stunde <= 255; }

}  // namespace

int CFpaZuordnung::FindZiel(int tag, int stunde) const
{
    for (std::size_t i = 0; i < m_aZielTage.size(); ++i) {
        if (m_aZielTage[i] == tag && m_aZielStunden[i] == stunde) return static_cast<int>(i);
    }
    return -1;
}

int CFpaZuordnung::AddZiel(int tag, int stunde)
{
    if (!FpaPaarGueltig(tag, stunde) || FindZiel(tag, stunde) >= 0) return 0;
    std::size_t i = 0;
    while (i < m_aZielTage.size() &&
           (m_aZielTage[i] < tag || (m_aZielTage[i] == tag && m_aZielStunden[i] < stunde))) {
        ++i;
    }
    const auto stelle = static_cast<std::ptrdiff_t>(i);
    m_aZielTage.insert(m_aZielTage.begin() + stelle, static_cast<std::uint8_t>(tag));
    m_aZielStunden.insert(m_aZielStunden.begin() + stelle, static_cast<std::uint8_t>(stunde));
    return 1;
}

int CFpaZuordnung::RemoveZiel(int tag, int stunde)
{
    const int i = FindZiel(tag, stunde);
    if (i < 0) return 0;
    m_aZielTage.erase(m_aZielTage.begin() + i);
    m_aZielStunden.erase(m_aZielStunden.begin() + i);
    return 1;
}

void CFpaZuordnung::GetZielTexte(const CZeitraster& raster, std::vector<std::string>& texte) const
{
    texte.clear();
    for (std::size_t i = 0; i < m_aZielTage.size(); ++i) {
        texte.push_back(raster.GetWochentagText(m_aZielTage[i], 0).substr(0, 2) + "-" +
                        raster.GetStundenLabel(m_aZielStunden[i]));
    }
}

void CFpaZuordnung::WriteRecord(CAsciZeilen& zeilen) const
{
    if (IstLeer()) return;
    std::string zeile(kSatz);
    zeile += " ,";
    if (m_nTag != 0) zeile += std::to_string(m_nTag);
    zeile += ',';
    if (m_nStunde != 0) zeile += std::to_string(m_nStunde);
    zeile += ",,,,";
    for (std::size_t i = 0; i < m_aZielTage.size(); ++i) {
        zeile += std::to_string(m_aZielTage[i]) + '~' + std::to_string(m_aZielStunden[i]) + ',';
    }
    zeilen.AddLine(zeile, 0);
}

void CFpaZuordnung::ReadZiele(std::string_view line)
{
    const std::string_view felder = line.size() > kFpaFelderAb ? line.substr(kFpaFelderAb) : std::string_view();
    const CFeldZeile zeile(felder);
    for (int n = kFpaErstesZiel; n < kFpaErstesZiel + kMaxZiele; ++n) {
        const std::string feld = zeile.Feld(n);
        if (feld.empty()) break;
        const int tag = SplitPartInt(feld, 1);
        const int stunde = SplitPartInt(feld, 2);
        if (!FpaPaarGueltig(tag, stunde) || FindZiel(tag, stunde) >= 0) continue;
        m_aZielTage.push_back(static_cast<std::uint8_t>(tag));
        m_aZielStunden.push_back(static_cast<std::uint8_t>(stunde));
    }
}
