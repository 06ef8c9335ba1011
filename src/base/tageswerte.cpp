#include "base/tageswerte.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/zeitrasterbasis.h"

namespace {

constexpr std::uint32_t kInKraftBits = 0x000001FFU;
constexpr std::uint32_t kGespeichertBits = kInKraftBits << CTagesWerte::kGespeichert;
constexpr std::uint32_t kFreiBits = 0x0001FFFFU;
constexpr std::uint32_t kFreiAnzahlBits = 0x00000FFFU;

// The weekdays 1 .. D that carry values.
int WochentageMitWerten() { return std::clamp(AktivesZeitraster().GetTage(), 0, CTagesWerte::kWochentage - 1); }

}  // namespace

bool CTagesWerte::HasValues() const
{
    const auto gesetzt = [](std::uint8_t wert) { return wert != 0; };
    return std::any_of(m_Tag.begin(), m_Tag.end(),
                       [](std::uint32_t wort) { return (wort & (kInKraftBits | kGespeichertBits)) != 0; }) ||
           std::any_of(m_Frei.begin(), m_Frei.end(), [](std::uint32_t wort) { return (wort & kFreiBits) != 0; }) ||
           std::any_of(m_nGrenzen.begin(), m_nGrenzen.end(), gesetzt) ||
           std::any_of(m_nGrenzen2.begin(), m_nGrenzen2.end(), gesetzt);
}

bool CTagesWerte::IsEqual(const CTagesWerte& other) const
{
    if (m_nGrenzen != other.m_nGrenzen) return false;
    const int tage = WochentageMitWerten();
    for (int tag = 1; tag <= tage; ++tag) {
        const auto i = static_cast<std::size_t>(tag);
        if (((m_Tag[i] ^ other.m_Tag[i]) & kGespeichertBits) != 0) return false;
    }
    for (std::size_t i = 0; i < m_Frei.size(); ++i) {
        if (((m_Frei[i] ^ other.m_Frei[i]) & kFreiAnzahlBits) != 0) return false;
    }
    return true;
}

std::uint32_t* CTagesWerte::CountField(int code)
{
    if (code < 1 || code > 3) return nullptr;
    return &m_Frei[static_cast<std::size_t>(code - 1)];
}

const std::uint32_t* CTagesWerte::CountField(int code) const
{
    if (code < 1 || code > 3) return nullptr;
    return &m_Frei[static_cast<std::size_t>(code - 1)];
}

std::optional<int> CTagesWerte::FindDayForValue(int wochentag, int flags) const
{
    if (wochentag < 0 || wochentag >= kWochentage) return std::nullopt;
    struct Art {
        int flag;
        int shift;
    };
    static constexpr std::array<Art, 3> kArten{{{1, kGanzerTag}, {2, kVormittag}, {4, kNachmittag}}};

    const std::uint32_t wort = m_Tag[static_cast<std::size_t>(wochentag)];
    for (const Art& art : kArten) {
        if ((flags & art.flag) != 0 && TagesCode(wort, art.shift) == TagesCode(wort, art.shift + kGespeichert)) {
            return wochentag;
        }
    }
    const int tage = WochentageMitWerten();
    for (int tag = 1; tag <= tage; ++tag) {
        if (tag == wochentag) continue;
        const std::uint32_t anderes = m_Tag[static_cast<std::size_t>(tag)];
        for (const Art& art : kArten) {
            if ((flags & art.flag) != 0 && TagesCode(anderes, art.shift + kGespeichert) == TagesCode(wort, art.shift) &&
                TagesCode(anderes, art.shift) == 0) {
                return tag;
            }
        }
    }
    return std::nullopt;
}

void CTagesWerte::WriteRecord(CAsciZeilen& zeilen) const
{
    constexpr std::array<int, 4> kFreiArten{kFreieVormittage, kFreieNachmittage, kFreieTage, kFreieHalbtage};
    constexpr std::array<int, 3> kTagesArten{kVormittag, kNachmittag, kGanzerTag};
    // The line grows as its fields are put in: blanks at the end are cut
    // when it is stored.
    const int zeile = zeilen.AddLine("ZT", 0);
    int spalte = 2;
    for (const std::uint32_t wort : m_Frei) {
        for (const int art : kFreiArten) zeilen.PutDatum(zeile, TagesCode(wort, art), spalte++, 1);
    }
    spalte = zeilen.PutFeld(zeile, 15, kPutLeer);
    const int tage = WochentageMitWerten();
    for (int tag = 1; tag <= tage; ++tag) {
        std::string feld;
        for (const int art : kTagesArten) {
            const std::uint8_t code = TagesCode(m_Tag[static_cast<std::size_t>(tag)], art + kGespeichert);
            feld += code != 0 ? static_cast<char>('0' + code) : ' ';
        }
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, feld);
    }
}

namespace {

// The 3-bit code of a digit character; 0 for anything else.
std::uint32_t Code(char c) { return c >= '0' && c <= '7' ? static_cast<std::uint32_t>(c - '0') : 0U; }

}  // namespace

void CTagesWerte::ReadZT(std::string_view line)
{
    constexpr std::array<int, 4> kFreiArten{kFreieVormittage, kFreieNachmittage, kFreieTage, kFreieHalbtage};
    constexpr std::array<int, 3> kTagesArten{kVormittag, kNachmittag, kGanzerTag};
    constexpr std::size_t kFelderAb = 14;  // the first comma stands at column 15
    std::size_t spalte = 2;
    for (std::uint32_t& wort : m_Frei) {
        wort &= ~kFreiAnzahlBits;
        for (const int art : kFreiArten) {
            const char c = spalte < line.size() ? line[spalte] : ' ';
            wort |= Code(c) << art;
            ++spalte;
        }
    }
    const std::string_view felder = line.size() > kFelderAb ? line.substr(kFelderAb) : std::string_view();
    const int tage = WochentageMitWerten();
    for (int tag = 1; tag <= tage; ++tag) {
        const std::string feld = GetFeld(felder, tag);
        std::uint32_t& wort = m_Tag[static_cast<std::size_t>(tag)];
        wort &= ~(kInKraftBits | kGespeichertBits);
        for (std::size_t j = 0; j < kTagesArten.size(); ++j) {
            const std::uint32_t code = j < feld.size() ? Code(feld[j]) : 0U;
            wort |= (code << kTagesArten[j]) | (code << (kTagesArten[j] + kGespeichert));
        }
    }
}
