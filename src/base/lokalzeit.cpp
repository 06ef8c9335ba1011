#include "base/lokalzeit.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>
#include <vector>

#include "base/land.h"

namespace {

// A C locale object for the time category, freed with its owner.
class CZeitLocale {
public:
    explicit CZeitLocale(const char* name) : m_hLocale(newlocale(LC_TIME_MASK, name, locale_t{})) {}
    ~CZeitLocale()
    {
        if (m_hLocale != locale_t{}) freelocale(m_hLocale);
    }
    CZeitLocale(const CZeitLocale&) = delete;
    CZeitLocale& operator=(const CZeitLocale&) = delete;

    explicit operator bool() const { return m_hLocale != locale_t{}; }
    [[nodiscard]] locale_t Get() const { return m_hLocale; }
    [[nodiscard]] std::string Langinfo(nl_item item) const { return nl_langinfo_l(item, m_hLocale); }

private:
    locale_t m_hLocale;
};

// strftime in the given locale, or in the program's current one for none.
// Empty when the text does not fit or the format gives nothing.
std::string Strftime(const std::string& format, const std::tm& teile, const CZeitLocale* locale)
{
    std::array<char, 256> puffer{};
    const std::size_t laenge = locale != nullptr
                                   ? strftime_l(puffer.data(), puffer.size(), format.c_str(), &teile, locale->Get())
                                   : std::strftime(puffer.data(), puffer.size(), format.c_str(), &teile);
    return std::string(puffer.data(), laenge);
}

// Flags, width and modifier letters between '%' and the conversion letter.
constexpr std::string_view kZusaetze = "_-0^#EO123456789";

// A strftime format as a row of pieces: conversions ("%H", "%-I", "%Ey") and
// the literal text between them.
struct Formatstueck {
    std::string text;
    char umwandlung = 0;  // the conversion letter; 0 for literal text
};

std::vector<Formatstueck> ZerlegeFormat(std::string_view format)
{
    std::vector<Formatstueck> stuecke;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '%' && i + 1 < format.size()) {
            std::size_t ende = i + 1;
            while (ende < format.size() && kZusaetze.find(format[ende]) != std::string_view::npos) ++ende;
            if (ende >= format.size()) ende = format.size() - 1;
            stuecke.push_back({std::string(format.substr(i, ende - i + 1)), format[ende]});
            i = ende + 1;
        } else {
            const std::size_t ende = std::min(format.find('%', i + 1), format.size());
            if (stuecke.empty() || stuecke.back().umwandlung != 0) stuecke.push_back({});
            stuecke.back().text += format.substr(i, ende - i);
            i = ende;
        }
    }
    return stuecke;
}

std::string Zusammen(const std::vector<Formatstueck>& stuecke)
{
    std::string format;
    for (const Formatstueck& stueck : stuecke) format += stueck.text;
    return format;
}

// Removes every conversion with the letter together with the literal text in
// front of it (the separator), or behind it when it stands first.
void Entferne(std::vector<Formatstueck>& stuecke, char umwandlung)
{
    for (std::size_t i = 0; i < stuecke.size();) {
        if (stuecke[i].umwandlung != umwandlung) {
            ++i;
            continue;
        }
        std::size_t von = i;
        std::size_t bis = i + 1;
        if (i > 0 && stuecke[i - 1].umwandlung == 0) {
            von = i - 1;
        } else if (bis < stuecke.size() && stuecke[bis].umwandlung == 0) {
            ++bis;
        }
        const auto anfang = stuecke.begin();
        stuecke.erase(anfang + static_cast<std::ptrdiff_t>(von), anfang + static_cast<std::ptrdiff_t>(bis));
        i = von;
    }
}

// The locale's time format with the composite conversions spelt out, so that
// the flags can drop single parts.
std::vector<Formatstueck> ZeitFormat(const CZeitLocale& locale)
{
    std::vector<Formatstueck> stuecke;
    for (const Formatstueck& stueck : ZerlegeFormat(locale.Langinfo(T_FMT))) {
        std::string ersatz;
        if (stueck.umwandlung == 'T') {
            ersatz = "%H:%M:%S";
        } else if (stueck.umwandlung == 'R') {
            ersatz = "%H:%M";
        } else if (stueck.umwandlung == 'r') {
            ersatz = locale.Langinfo(T_FMT_AMPM);
        }
        if (ersatz.empty()) {
            stuecke.push_back(stueck);
        } else {
            for (Formatstueck& teil : ZerlegeFormat(ersatz)) stuecke.push_back(std::move(teil));
        }
    }
    return stuecke;
}

std::string ZeitFormatMitFlags(const CZeitLocale& locale, unsigned flags)
{
    std::vector<Formatstueck> stuecke = ZeitFormat(locale);
    if ((flags & kZeit24Stunden) != 0) {
        for (Formatstueck& stueck : stuecke) {
            if (stueck.umwandlung == 'I') stueck = {"%H", 'H'};
            if (stueck.umwandlung == 'l') stueck = {"%k", 'k'};
        }
    }
    if ((flags & (kZeit24Stunden | kZeitOhneTageszeit)) != 0) {
        Entferne(stuecke, 'p');
        Entferne(stuecke, 'P');
    }
    if ((flags & (kZeitOhneMinuten | kZeitOhneSekunden)) != 0) Entferne(stuecke, 'S');
    if ((flags & kZeitOhneMinuten) != 0) Entferne(stuecke, 'M');
    return Zusammen(stuecke);
}

std::string DatumFormatMitFlags(const CZeitLocale& locale, unsigned flags)
{
    std::string format = locale.Langinfo(D_FMT);
    if ((flags & kDatumLang) == 0) return format;
    for (std::size_t p = format.find("%y"); p != std::string::npos; p = format.find("%y", p + 2)) format[p + 1] = 'Y';
    return "%A, " + format;
}

}  // namespace

std::optional<std::tm> LokaleZeitteile(std::time_t zeit)
{
    std::tm teile{};
    if (localtime_r(&zeit, &teile) == nullptr) return std::nullopt;
    return teile;
}

namespace {

// The text of the time value in the user's locale with the format that
// `format` makes of it; the fallback format in the program's own locale when
// the user's locale is missing or gives no text.
template <class Format>
std::string LokalerText(std::time_t zeit, Format format, const char* ersatz)
{
    const std::optional<std::tm> teile = LokaleZeitteile(zeit);
    if (!teile) return {};
    if (const CZeitLocale locale(""); locale) {
        std::string text = Strftime(format(locale), *teile, &locale);
        if (!text.empty()) return text;
    }
    return Strftime(ersatz, *teile, nullptr);
}

}  // namespace

std::string LocaleDateText(std::time_t zeit, unsigned flags)
{
    return LokalerText(zeit, [flags](const CZeitLocale& locale) { return DatumFormatMitFlags(locale, flags); },
                       GetLandKz() == "DE" ? "%d.%m.%y" : "%x");
}

std::string LocaleTimeText(std::time_t zeit, unsigned flags)
{
    return LokalerText(zeit, [flags](const CZeitLocale& locale) { return ZeitFormatMitFlags(locale, flags); }, "%X");
}

int CurrentYmd()
{
    const auto teile = LokaleZeitteile(std::time(nullptr));
    return teile ? (teile->tm_year + 1900) * 10000 + (teile->tm_mon + 1) * 100 + teile->tm_mday : 0;
}
