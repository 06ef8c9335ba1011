#include "model/druckkopffuss.h"

#include <algorithm>

#include "model/schule.h"

std::string CDruckKopfFuss::GetOptionsText() const
{
    std::string text;
    for (std::size_t i = 0; i < kOptionsBuchstaben.size(); ++i) {
        if (GetOption(static_cast<int>(i))) text += kOptionsBuchstaben[i];
    }
    return text;
}

void CDruckKopfFuss::SetOptionsText(std::string_view text)
{
    for (std::size_t i = 0; i < kOptionsBuchstaben.size(); ++i) {
        SetOption(static_cast<int>(i), text.find(kOptionsBuchstaben[i]) != std::string_view::npos);
    }
}

void CDruckKopfFuss::SetOption(int i, bool an)
{
    const auto bit = static_cast<std::uint16_t>(1U << i);
    m_nOptionen = static_cast<std::uint16_t>(an ? (m_nOptionen | bit) : (m_nOptionen & ~bit));
}

void CDruckKopfFuss::SetNummer(int nummer) { m_nNummer = std::clamp(nummer, 0, kMaxNummer); }

CDruckKopfFuss& TheDruckKopfFuss() { return TheSchule().Teil<CDruckKopfFuss>(); }
