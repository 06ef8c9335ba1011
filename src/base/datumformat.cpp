#include "base/datumformat.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/fixfeld.h"
#include "base/kalender.h"
#include "base/lokalzeit.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/textformat.h"

namespace {

constexpr std::string_view kMonate = "JanFebMarAprMayJunJulAugSepOctNovDec";

// `anzahl` characters of the text from character `von` (counted from 1),
// fewer where the text is shorter.
std::string_view Zeichen(std::string_view text, std::size_t von, std::size_t anzahl)
{
    if (von == 0 || von > text.size()) return {};
    return text.substr(von - 1, anzahl);
}

std::string PunkteZuYmd(std::string_view text)
{
    const std::size_t erster = text.find('.');
    if (erster == std::string_view::npos) return {};
    const std::size_t zweiter = text.find('.', erster + 1);
    if (zweiter == std::string_view::npos) return {};
    const int tag = TextToInt(text.substr(0, erster));
    const int monat = TextToInt(text.substr(erster + 1, zweiter - erster - 1));
    const std::string_view jahr = text.size() > 4 ? text.substr(text.size() - 4) : text;
    return std::string(jahr) + FormatText("%02d%02d", monat, tag);
}

}  // namespace

std::string DateYmdText(int tag, bool relativ)
{
    if (relativ) tag += AktuellesSchuljahr().m_Beginn.GetTag();
    const TagZerlegung z = ZerlegeTag(tag);
    return FormatText("%04d%02d%02d", z.jahr, z.monat, z.tag);
}

std::string DateText(const CDatum& datum, int* wochentag)
{
    const CTagInfo info(datum.GetTag());
    if (wochentag != nullptr) *wochentag = info.m_nWochentag;
    return info.m_strYmd;
}

std::time_t DateToCTime(const CDatum& datum) { return datum.ToCTime(); }

CDatum DateFromCTime(std::time_t zeit)
{
    // A time value that cannot be broken down gives the parts 0, which read
    // as no date.
    const std::optional<std::tm> teile = LokaleZeitteile(zeit);
    const std::string text =
        teile ? FormatText("%04d%02d%02d", teile->tm_year + 1900, teile->tm_mon + 1, teile->tm_mday)
              : std::string("00000000");
    return DatumFromText(text, 0);
}

std::string ConvertDateText(std::string_view text, int modus)
{
    if (text.empty()) return {};
    switch (modus) {
    case kYmdZuPunkten:
        return std::string(Zeichen(text, 7, 2)) + "." + std::string(Zeichen(text, 5, 2)) + "." +
               std::string(Zeichen(text, 1, 4));
    case kPunkteZuYmd:
        return PunkteZuYmd(text);
    case kYmdZuTmj:
        return std::string(Zeichen(text, 7, 2)) + std::string(Zeichen(text, 5, 2)) + std::string(Zeichen(text, 1, 4));
    default:
        return {};
    }
}

std::string BuildDateToYmd(std::string_view text)
{
    std::string datum(text);
    if (datum.size() < 11) datum.resize(11, ' ');
    const std::size_t position = kMonate.find(std::string_view(datum).substr(0, 3));
    const std::string monat =
        position == std::string_view::npos ? "00" : FormatText("%02d", static_cast<int>(position / 3 + 1));
    std::string ergebnis = datum.substr(7, 4) + monat + datum.substr(4, 2);
    if (ergebnis[6] == ' ') ergebnis[6] = '0';
    return ergebnis;
}

std::string HhmmText(int stunden, int minuten) { return FormatText("%02d%02d", stunden, minuten); }

std::string FiveMinuteText(int schritte, bool abMitternacht)
{
    const auto s = static_cast<std::int16_t>(schritte);
    return HhmmText(s / 12 + (abMitternacht ? 0 : 3), (s % 12) * 5);
}

void AddMinutes(int& stunden, int& minuten, int n)
{
    stunden += n / 60;
    minuten += n % 60;
    stunden += minuten / 60;
    minuten %= 60;
    if (minuten < 0) {
        minuten += 60;
        --stunden;
    }
}

char DigitChar(int n)
{
    if (n >= 10 && n <= 12) return static_cast<char>('A' + (n - 10));
    return static_cast<char>('0' + n);
}

int GetPeriodeAmTag(int tag)
{
    if (GetPeriodenZahl() < 2) return -1;
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    tag = std::max(std::min(tag, sj.m_Ende.GetTag()), sj.m_Beginn.GetTag());
    return CDatum::FromTag(tag).GetPeriode();
}

int GetPeriodeInWoche(int woche, int n)
{
    int tag = AktuellesSchuljahr().m_ErsteWoche.GetTag() + 7 * (woche - 1);
    if (n > 0) tag += n - 1;
    return GetPeriodeAmTag(tag);
}
