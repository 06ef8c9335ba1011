#include "base/minutentext.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/fixfeld.h"
#include "base/textformat.h"
#include "base/textrand.h"
#include "base/zellwert.h"

namespace {

struct Betrag {
    const char* vorzeichen;
    long long stunden;
    long long minuten;
};

Betrag ZerlegeMinuten(int minuten)
{
    const std::int64_t b = minuten < 0 ? -std::int64_t{minuten} : minuten;
    return {minuten < 0 ? "-" : "", static_cast<long long>(b / 60), static_cast<long long>(b % 60)};
}

}  // namespace

std::string MinutesToText(int minuten)
{
    if (minuten == 0) return {};
    const Betrag b = ZerlegeMinuten(minuten);
    return FormatText("%s%lld.%.2lld", b.vorzeichen, b.stunden, b.minuten);
}

std::string MinutesToText16(std::int16_t minuten) { return MinutesToText(minuten); }

std::string MinutesColonText(int minuten)
{
    const Betrag b = ZerlegeMinuten(minuten);
    return FormatText("%s%lld:%lld", b.vorzeichen, b.stunden, b.minuten);
}

std::string MinutenAlsZeit(int minuten) { return FormatText("%02d:%02d", minuten / 60, minuten % 60); }

void CellMinutesText(CZellWert& zelle, int minuten, bool leer)
{
    zelle.m_strText = leer ? std::string() : MinutesToText(minuten);
}

void ParseTimeText(std::string_view text, int& stunden, int& minuten, int flags)
{
    std::size_t trenner = text.find('.');
    if (trenner == std::string_view::npos) trenner = text.find(':');
    if (trenner == std::string_view::npos) {
        stunden = TextToInt(text);
        minuten = 0;
    } else {
        stunden = TextToInt(text.substr(0, trenner));
        minuten = TextToInt(text.substr(trenner + 1));
    }
    if ((flags & kZeitOhneStundenGrenze) == 0) stunden = std::clamp(stunden, 0, 24);
    minuten = std::clamp(minuten, 0, 59);
}

int TimeTextToMinutes(std::string_view text, int flags)
{
    int stunden = 0;
    int minuten = 0;
    ParseTimeText(text, stunden, minuten, flags);
    const std::int64_t summe = std::int64_t{stunden} * 60 + minuten;
    return static_cast<int>(std::clamp<std::int64_t>(summe, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::int16_t TimeTextToMinutes16(std::string_view text)
{
    return static_cast<std::int16_t>(TimeTextToMinutes(text, 0));
}

int ParseTimeCell(std::string_view text, int& minuten, int flags)
{
    text = OhneLeerraumAmEnde(text);
    if (text.empty()) return 1;
    minuten = TimeTextToMinutes(text, flags);
    return 0;
}

int ParseTimeCell(std::string_view text, std::int16_t& minuten)
{
    int wert = 0;
    if (ParseTimeCell(text, wert, 0) != 0) return 1;
    minuten = static_cast<std::int16_t>(wert);
    return 0;
}

int ParseMinutesText(std::string_view text, int& minuten)
{
    // Any count above these fails, so the digits need not be read further.
    constexpr int kGrenze = 100000;
    int stunden = 0;
    int mins = 0;
    bool inMinuten = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            int& ziel = inMinuten ? mins : stunden;
            if (ziel < kGrenze) ziel = ziel * 10 + (c - '0');
        } else if (!inMinuten && stunden != 0) {
            inMinuten = true;
        }
    }
    if (stunden > 24 || mins >= 60) return 0;
    minuten = std::min(stunden * 60 + mins, 1800);
    return 1;
}
