#include "base/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <array>

#include "base/utf8.h"

namespace {

// The bytes 0x80 to 0x9F each code page leaves without a character.
constexpr std::array<unsigned char, 5> kLuecken1252{0x81, 0x8D, 0x8F, 0x90, 0x9D};
constexpr std::array<unsigned char, 5> kLuecken1250{0x81, 0x83, 0x88, 0x90, 0x98};

const char* IconvName(Codepage cp) { return cp == Codepage::Cp1250 ? "WINDOWS-1250" : "WINDOWS-1252"; }

bool IstLuecke(unsigned char byte, Codepage cp)
{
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
    if (m_pNachUtf8 == nullptr) m_pNachUtf8 = std::make_unique<CIconv>("UTF-8", IconvName(m_Codepage));
    return NachUtf8Mit(*m_pNachUtf8, bytes);
}

std::string CCodepageWandler::NachCodepage(std::string_view utf8)
{
    if (m_pNachCodepage == nullptr) m_pNachCodepage = std::make_unique<CIconv>(IconvName(m_Codepage), "UTF-8");
    return NachCodepageMit(*m_pNachCodepage, utf8, m_Codepage);
}
