#include "base/bild.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/helfertexte.h"
#include "base/meldung.h"
#include "base/textformat.h"

namespace {

constexpr std::size_t kBildDateiKopf = 14;
constexpr std::uint16_t kBildTyp = 19778;  // "BM"
constexpr int kBildMeldungLaden = 42014;
// Offsets of the information header's fields in the file.
constexpr std::size_t kBildBreite = kBildDateiKopf + 4;
constexpr std::size_t kBildHoehe = kBildDateiKopf + 8;
constexpr std::size_t kBildBits = kBildDateiKopf + 14;
constexpr std::size_t kBildFarben = kBildDateiKopf + 32;
constexpr std::size_t kBildKopfEnde = kBildDateiKopf + 40;

// The file name without its folder (either separator).
std::string BildNurName(std::string_view pfad)
{
    const std::size_t pos = pfad.find_last_of("\\/");
    return std::string(pos == std::string_view::npos ? pfad : pfad.substr(pos + 1));
}

}  // namespace

void CBild::CopyFrom(const CBild& other)
{
    m_nStatus = kNichtGeladen;
    m_aDaten.clear();
    m_strName = other.m_strName;
    m_nX = other.m_nX;
    m_nY = other.m_nY;
    m_nBreite = other.m_nBreite;
    m_nHoehe = other.m_nHoehe;
}

void CBild::Restore(const CBild& backup, CBild& ziel)
{
    CopyFrom(backup);
    ziel.CopyFrom(*this);
}

void CBild::SetName(std::string_view name)
{
    m_strName = name;
    Unload();
}

void CBild::Unload()
{
    m_aDaten.clear();
    m_aDaten.shrink_to_fit();
    m_nStatus = kNichtGeladen;
}

std::int32_t CBild::HeaderFeld(std::size_t offset, std::size_t bytes) const
{
    if (m_aDaten.size() < kBildKopfEnde || offset + bytes > m_aDaten.size()) return 0;
    std::uint32_t wert = 0;
    for (std::size_t i = 0; i < bytes; ++i) wert |= static_cast<std::uint32_t>(m_aDaten[offset + i]) << (8 * i);
    if (bytes == 2) return static_cast<std::int32_t>(static_cast<std::int16_t>(wert));
    return static_cast<std::int32_t>(wert);
}

int CBild::GetBmpBreite() const { return HeaderFeld(kBildBreite, 4); }

int CBild::GetBmpHoehe() const { return HeaderFeld(kBildHoehe, 4); }

int CBild::GetBitsProPixel() const { return HeaderFeld(kBildBits, 2); }

int CBild::FarbAnzahl() const
{
    const int benutzt = HeaderFeld(kBildFarben, 4);
    if (benutzt != 0) return benutzt;
    switch (GetBitsProPixel()) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

int CBild::Load(const std::string& ablageOrdner, const std::string& programmOrdner)
{
    if (IsLoaded() || m_strName.empty()) return m_nStatus;
    m_nStatus = kNichtGeladen;
    std::ifstream datei(m_strName, std::ios::binary);
    int fehler = errno;
    if (!datei) {
        namespace fs = std::filesystem;
        const std::string name = BildNurName(m_strName);
        for (const std::string& ordner : {ablageOrdner, programmOrdner}) {
            if (ordner.empty() || name.empty()) continue;
            const fs::path kandidat = fs::path(ordner) / name;
            std::error_code ec;
            if (!fs::is_regular_file(kandidat, ec)) continue;
            datei.open(kandidat, std::ios::binary);
            fehler = errno;
            if (datei) {
                m_strName = kandidat.string();
                break;
            }
        }
    }
    if (!datei) {
        ShowMeldung(kBildMeldungLaden, std::strerror(fehler != 0 ? fehler : ENOENT));
        return kNichtGeladen;
    }
    std::vector<std::uint8_t> daten{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    const bool bm = daten.size() >= kBildDateiKopf && (daten[0] | (daten[1] << 8)) == kBildTyp;
    if (!bm) {
        m_nStatus = kKeinBitmap;
        return m_nStatus;
    }
    m_aDaten = std::move(daten);
    m_nStatus = kGeladen;
    return m_nStatus;
}

std::string CBild::ToText(int modus) const
{
    if (modus == kModusName) return m_strName;
    return FormatText("%d~%d~%d~%d", m_nX, m_nY, m_nBreite, m_nHoehe);
}

void CBild::FromText(int modus, std::string_view text)
{
    if (modus == kModusName) {
        SetName(text);
        return;
    }
    const auto feld = [text](int n) { return std::atoi(GetField(text, n, '~').c_str()); };
    m_nX = feld(1);
    m_nY = feld(2);
    m_nBreite = feld(3);
    m_nHoehe = feld(4);
}

CRect CBild::DruckZiel() const
{
    const auto zoll = [](int mm) { return mm * 1000 / 254; };
    const int x = zoll(m_nX);
    const int y = -zoll(m_nY);
    return {x, y, x + zoll(m_nBreite), y - zoll(m_nHoehe)};
}

void CBild::FitGroesse(int quellBreite, int quellHoehe, int& zielBreite, int& zielHoehe)
{
    if (quellBreite <= 0 || quellHoehe <= 0) return;
    // Compared as exact ratios, so that the picture never leaves the
    // rectangle when it is smaller than the bitmap.
    if (static_cast<long long>(zielBreite) * quellHoehe < static_cast<long long>(zielHoehe) * quellBreite) {
        zielHoehe = static_cast<int>(static_cast<long long>(zielBreite) * quellHoehe / quellBreite);
    } else {
        zielBreite = static_cast<int>(static_cast<long long>(zielHoehe) * quellBreite / quellHoehe);
    }
}
