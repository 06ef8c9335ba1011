#pragma once
// The columns of the subject's "FA" record and the not-given bit of each of
// its eleven limits, shared by its reader and writer.

#include <cstdint>

#include "model/fa.h"

namespace fasatzspalten {

constexpr std::size_t kFALaenge = 55;
constexpr int kFolgeKlaSpalte = 2;
constexpr int kFolgeLeSpalte = 3;
constexpr int kNachmittagMinSpalte = 4;
constexpr int kNachmittagMaxSpalte = 6;
constexpr int kNachmittagBreite = 2;
constexpr int kWochenMinSpalte = 8;
constexpr int kWochenMaxSpalte = 11;
constexpr int kWochenBreite = 3;

// Column and width of each minute limit, in the order of CFa::Minuten.
struct MinutenSpalte {
    int spalte;
    int breite;
};
constexpr MinutenSpalte kMinutenSpalten[CFa::kMinutenGrenzen] = {
    {30, 4}, {34, 4}, {38, 3}, {41, 3}, {44, 3}, {47, 4}, {51, 4},
};

// The not-given bits: the afternoon limits and the weekly maximum in
// m_nCodes2 (bits 0-2), the weekly minimum and the minute limits in m_nLeer.
constexpr std::uint8_t kNachmittagMinLeer = 0x01;  // m_nCodes2
constexpr std::uint8_t kNachmittagMaxLeer = 0x02;  // m_nCodes2
constexpr std::uint8_t kWochenMinLeer = 0x01;      // m_nLeer
// Bit of minute limit i in m_nLeer.
constexpr std::uint8_t MinutenLeer(std::size_t i) { return static_cast<std::uint8_t>(0x02U << i); }

}  // namespace fasatzspalten
