#include "base/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <utility>

#include "base/utf8.h"

namespace {

// The bytes 0x80 to 0x9F each code page leaves without a character.
constexpr std::array<unsigned char, 5> kLuecken1252{0x81, 0x8D, 0x8F, 0x90, 0x9D};
constexpr std::array<unsigned char, 5> kLuecken1250{0x81, 0x83, 0x88, 0x90, 0x98};

const char* IconvName(Codepage cp)
{
    switch (cp) {
    case Codepage::Cp1250: return "WINDOWS-1250";
    case Codepage::Iso8859_2: return "ISO-8859-2";
    case Codepage::Cp1252: break;
    }
    return "WINDOWS-1252";
}

bool IstLuecke(unsigned char byte, Codepage cp)
{
    // ISO-8859-2 gives every byte a character (0x80-0x9F the C1 controls).
    if (cp == Codepage::Iso8859_2) return false;
    const auto& luecken = cp == Codepage::Cp1250 ? kLuecken1250 : kLuecken1252;
    return std::find(luecken.begin(), luecken.end(), byte) != luecken.end();
}

}  // namespace

// One iconv conversion descriptor, closed on destruction.
class CCodepageWandler::CIconv {
public:
    CIconv(const char* nach, const char* von) : m_h(iconv_open(nach, von)) {}
    ~CIconv()
    {
        if (Gueltig()) iconv_close(m_h);
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;

    [[nodiscard]] bool Gueltig() const { return m_h != reinterpret_cast<iconv_t>(-1); }

    // Back to the initial state, as a converter just opened.
    void Zuruecksetzen() const
    {
        if (Gueltig()) iconv(m_h, nullptr, nullptr, nullptr, nullptr);
    }

    // Converts as much as it can; on failure errno tells why and `ein` points
    // at the input that could not be converted.
    bool Konvertiere(const char*& ein, std::size_t& einRest, char*& aus, std::size_t& ausRest) const
    {
        char* quelle = const_cast<char*>(ein);  // iconv's signature is not const-correct
        const std::size_t r = iconv(m_h, &quelle, &einRest, &aus, &ausRest);
        ein = quelle;
        return r != static_cast<std::size_t>(-1);
    }

private:
    iconv_t m_h;
};

namespace {

using CodepageIconv = CCodepageWandler::CIconv;

std::string NachUtf8Mit(const CodepageIconv& cd, std::string_view bytes)
{
    std::string result;
    cd.Zuruecksetzen();
    if (!cd.Gueltig()) {
        for (const char c : bytes) result += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        return result;
    }
    // No character of these code pages takes more than three UTF-8 bytes.
    std::string puffer(bytes.size() * 3 + 4, '\0');
    const char* ein = bytes.data();
    std::size_t einRest = bytes.size();
    while (einRest > 0) {
        char* aus = puffer.data();
        std::size_t ausRest = puffer.size();
        const bool fertig = cd.Konvertiere(ein, einRest, aus, ausRest);
        result.append(puffer.data(), static_cast<std::size_t>(aus - puffer.data()));
        if (fertig) break;
        // An undefined byte: read as the control character of its number.
        AppendUtf8(result, static_cast<unsigned char>(*ein));
        ++ein;
        --einRest;
    }
    return result;
}

std::string NachCodepageMit(const CodepageIconv& cd, std::string_view utf8, Codepage cp)
{
    std::string result;
    cd.Zuruecksetzen();
    std::string puffer(utf8.size() + 4, '\0');
    const char* ein = utf8.data();
    std::size_t einRest = utf8.size();
    while (einRest > 0) {
        if (cd.Gueltig()) {
            char* aus = puffer.data();
            std::size_t ausRest = puffer.size();
            const bool fertig = cd.Konvertiere(ein, einRest, aus, ausRest);
            result.append(puffer.data(), static_cast<std::size_t>(aus - puffer.data()));
            if (fertig) break;
        }
        // A character without a byte, or invalid UTF-8: one '?' for it.
        const std::string_view rest(ein, einRest);
        std::size_t schritt = 0;
        const char32_t c = NextUtf8Zeichen(rest, schritt);
        const bool gueltig = schritt > 1 || c < 0x80;
        if (gueltig && c >= 0x80 && c <= 0x9F && IstLuecke(static_cast<unsigned char>(c), cp)) {
            result += static_cast<char>(c);  // back to the undefined byte it was read from
        } else if (gueltig && c < 0x80) {
            result += static_cast<char>(c);  // plain ASCII (only without iconv)
        } else {
            result += '?';
        }
        ein += schritt;
        einRest -= schritt;
    }
    return result;
}

// The bytes 0x80 to 0xFF of a code page as characters, and the reverse,
// read once from the system converter: a writer or reader that converts
// many short texts looks them up instead of calling the converter for
// every text. Only what the converter itself gives is taken, so the results
// are the same; the table is left empty (not `vorhanden`) when the
// converter is missing or a byte does not come back as itself.
struct CodepageTafel {
    bool vorhanden = false;
    std::array<char32_t, 128> zeichen{};                         // byte 0x80 + i
    std::array<std::pair<char32_t, unsigned char>, 128> bytes{};  // sorted by character
};

constexpr unsigned char kErstesHohesByte = 0x80;

CodepageTafel CodepageTafelBauen(Codepage cp)
{
    CodepageTafel tafel;
    const CodepageIconv nachUtf8("UTF-8", IconvName(cp));
    const CodepageIconv nachCodepage(IconvName(cp), "UTF-8");
    if (!nachUtf8.Gueltig() || !nachCodepage.Gueltig()) return tafel;
    for (std::size_t i = 0; i < tafel.zeichen.size(); ++i) {
        const char byte = static_cast<char>(kErstesHohesByte + i);
        const std::string utf8 = NachUtf8Mit(nachUtf8, std::string_view(&byte, 1));
        std::size_t pos = 0;
        const char32_t c = NextUtf8Zeichen(utf8, pos);
        if (pos != utf8.size() || c < kErstesHohesByte || NachCodepageMit(nachCodepage, utf8, cp) != std::string_view(&byte, 1)) {
            return {};
        }
        tafel.zeichen[i] = c;
        tafel.bytes[i] = {c, static_cast<unsigned char>(byte)};
    }
    std::sort(tafel.bytes.begin(), tafel.bytes.end());
    tafel.vorhanden = true;
    return tafel;
}

const CodepageTafel& CodepageTafelVon(Codepage cp)
{
    static const CodepageTafel k1252 = CodepageTafelBauen(Codepage::Cp1252);
    static const CodepageTafel k1250 = CodepageTafelBauen(Codepage::Cp1250);
    static const CodepageTafel kIso2 = CodepageTafelBauen(Codepage::Iso8859_2);
    if (cp == Codepage::Iso8859_2) return kIso2;
    return cp == Codepage::Cp1250 ? k1250 : k1252;
}

bool IstFolgeByte(char b) { return (static_cast<unsigned char>(b) & 0xC0U) == 0x80U; }

// The character of a well-formed sequence of two or three bytes at `pos`
// (pos moved behind it), or 0 when there is none: the converter takes
// exactly these, and stops at anything else.
char32_t TafelZeichenLesen(std::string_view utf8, std::size_t& pos)
{
    const auto b0 = static_cast<unsigned char>(utf8[pos]);
    if (b0 >= 0xC2 && b0 <= 0xDF && pos + 1 < utf8.size() && IstFolgeByte(utf8[pos + 1])) {
        const char32_t c = ((b0 & 0x1FU) << 6) | (static_cast<unsigned char>(utf8[pos + 1]) & 0x3FU);
        pos += 2;
        return c;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF && pos + 2 < utf8.size() && IstFolgeByte(utf8[pos + 1]) && IstFolgeByte(utf8[pos + 2])) {
        const char32_t c = ((b0 & 0x0FU) << 12) | ((static_cast<unsigned char>(utf8[pos + 1]) & 0x3FU) << 6) |
                           (static_cast<unsigned char>(utf8[pos + 2]) & 0x3FU);
        if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return 0;
        pos += 3;
        return c;
    }
    return 0;
}

// UTF-8 as code-page bytes through the table. Where the converter would
// stop (a character of four bytes, invalid UTF-8) the text goes on as
// NachCodepageMit goes on after the converter stopped.
std::string TafelNachCodepage(const CodepageTafel& tafel, std::string_view utf8, Codepage cp)
{
    std::string result;
    result.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char byte = utf8[i];
        if (static_cast<unsigned char>(byte) < kErstesHohesByte) {
            result += byte;
            ++i;
            continue;
        }
        if (const char32_t c = TafelZeichenLesen(utf8, i); c != 0) {
            const auto* treffer = std::lower_bound(tafel.bytes.begin(), tafel.bytes.end(), std::pair<char32_t, unsigned char>(c, 0));
            result += treffer != tafel.bytes.end() && treffer->first == c ? static_cast<char>(treffer->second) : '?';
            continue;
        }
        std::size_t schritt = 0;
        const char32_t c = NextUtf8Zeichen(utf8.substr(i), schritt);
        const bool gueltig = schritt > 1 || c < kErstesHohesByte;
        if (gueltig && c >= kErstesHohesByte && c <= 0x9F && IstLuecke(static_cast<unsigned char>(c), cp)) {
            result += static_cast<char>(c);
        } else if (gueltig && c < kErstesHohesByte) {
            result += static_cast<char>(c);
        } else {
            result += '?';
        }
        i += std::max<std::size_t>(schritt, 1);
    }
    return result;
}

std::string TafelNachUtf8(const CodepageTafel& tafel, std::string_view bytes)
{
    std::string result;
    result.reserve(bytes.size() + bytes.size() / 2);
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < kErstesHohesByte) {
            result += byte;
        } else {
            AppendUtf8(result, tafel.zeichen[b - kErstesHohesByte]);
        }
    }
    return result;
}

}  // namespace

std::string CodepageToUtf8(std::string_view bytes, Codepage cp)
{
    return NachUtf8Mit(CodepageIconv("UTF-8", IconvName(cp)), bytes);
}

std::string Utf8ToCodepage(std::string_view utf8, Codepage cp)
{
    return NachCodepageMit(CodepageIconv(IconvName(cp), "UTF-8"), utf8, cp);
}

CCodepageWandler::CCodepageWandler(Codepage cp) : m_Codepage(cp) {}

CCodepageWandler::~CCodepageWandler() = default;

std::string CCodepageWandler::NachUtf8(std::string_view bytes)
{
    if (const CodepageTafel& tafel = CodepageTafelVon(m_Codepage); tafel.vorhanden) return TafelNachUtf8(tafel, bytes);
    if (m_pNachUtf8 == nullptr) m_pNachUtf8 = std::make_unique<CIconv>("UTF-8", IconvName(m_Codepage));
    return NachUtf8Mit(*m_pNachUtf8, bytes);
}

std::string CCodepageWandler::NachCodepage(std::string_view utf8)
{
    if (const CodepageTafel& tafel = CodepageTafelVon(m_Codepage); tafel.vorhanden) return TafelNachCodepage(tafel, utf8, m_Codepage);
    if (m_pNachCodepage == nullptr) m_pNachCodepage = std::make_unique<CIconv>(IconvName(m_Codepage), "UTF-8");
    return NachCodepageMit(*m_pNachCodepage, utf8, m_Codepage);
}
