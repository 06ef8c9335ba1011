#include "base/inidatei.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "base/codepage.h"
#include "base/pfade.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kZeilenende = "\r\n";

std::string_view Trim(std::string_view text)
{
    const std::size_t anfang = text.find_first_not_of(kBlanks);
    if (anfang == std::string_view::npos) return {};
    return text.substr(anfang, text.find_last_not_of(kBlanks) - anfang + 1);
}

// Lower case of a Windows-1252 byte.
unsigned char Klein(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<unsigned char>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);  // Š Œ Ž
    if (c == 0x9F) return 0xFF;                                                           // Ÿ
    return c;
}

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Klein(static_cast<unsigned char>(a[i])) != Klein(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

std::optional<std::string> Lesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// The lines of the file's bytes, without their ends (CR LF or LF).
std::vector<std::string_view> Zeilen(std::string_view inhalt)
{
    std::vector<std::string_view> zeilen;
    while (!inhalt.empty()) {
        const std::size_t lf = inhalt.find('\n');
        std::string_view zeile = inhalt.substr(0, lf);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        if (lf == std::string_view::npos) break;
        inhalt.remove_prefix(lf + 1);
    }
    return zeilen;
}

// The name of a "[section]" line; nullopt for any other line.
std::optional<std::string_view> Abschnitt(std::string_view zeile)
{
    const std::string_view text = Trim(zeile);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const std::size_t ende = text.rfind(']');
    if (ende == 0 || ende == std::string_view::npos) return std::nullopt;
    return Trim(text.substr(1, ende - 1));
}

struct Eintrag {
    std::string_view schluessel;
    std::string_view wert;
};

// Key and value of a "key=value" line; nullopt for any other line.
std::optional<Eintrag> EintragDerZeile(std::string_view zeile)
{
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    return Eintrag{Trim(zeile.substr(0, gleich)), Trim(zeile.substr(gleich + 1))};
}

// Where a key lies in the file's lines: its section's header line, the last
// non-blank line of that section and the key's own line.
struct Fundort {
    std::optional<std::size_t> abschnitt;
    std::size_t letzteZeile = 0;
    std::optional<std::size_t> eintrag;
};

// Looks in the first section of that name only, as the profile functions do.
Fundort Suchen(const std::vector<std::string_view>& zeilen, std::string_view abschnitt, std::string_view schluessel)
{
    Fundort fund;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::optional<std::string_view> name = Abschnitt(zeilen[i]);
        if (!fund.abschnitt) {
            if (name && GleichOhneFall(*name, abschnitt)) fund.abschnitt = fund.letzteZeile = i;
            continue;
        }
        if (name) break;
        if (!Trim(zeilen[i]).empty()) fund.letzteZeile = i;
        if (fund.eintrag) continue;
        if (const auto eintrag = EintragDerZeile(zeilen[i]); eintrag && GleichOhneFall(eintrag->schluessel, schluessel)) {
            fund.eintrag = i;
        }
    }
    return fund;
}

// The raw value (code-page bytes) of the key; nullopt when it is missing.
std::optional<std::string> RoherWert(const std::filesystem::path& datei, std::string_view abschnitt,
                                     std::string_view schluessel)
{
    if (datei.empty()) return std::nullopt;
    const std::optional<std::string> inhalt = Lesen(datei);
    if (!inhalt) return std::nullopt;
    const std::string abschnittCp = Utf8ToCodepage(abschnitt, Codepage::Cp1252);
    const std::string schluesselCp = Utf8ToCodepage(schluessel, Codepage::Cp1252);
    const std::vector<std::string_view> zeilen = Zeilen(*inhalt);
    const Fundort fund = Suchen(zeilen, abschnittCp, schluesselCp);
    if (!fund.eintrag) return std::nullopt;
    std::string_view wert = EintragDerZeile(zeilen[*fund.eintrag])->wert;
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front()) {
        wert = wert.substr(1, wert.size() - 2);
    }
    return std::string(wert);
}

// Puts the lines, each ended by CR LF, in place of the file.
bool ZeilenSchreiben(const std::filesystem::path& datei, const std::vector<std::string_view>& zeilen)
{
    std::string inhalt;
    for (const std::string_view zeile : zeilen) {
        inhalt += zeile;
        inhalt += kZeilenende;
    }
    return DateiErsetzen(datei, inhalt);
}

// The first `anzahl` characters of a UTF-8 text.
std::string Gekuerzt(std::string text, std::size_t anzahl)
{
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (zeichen++ == anzahl) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace

int ProfileIntAusText(std::string_view wert)
{
    wert = Trim(wert);
    bool negativ = false;
    if (!wert.empty() && (wert.front() == '+' || wert.front() == '-')) {
        negativ = wert.front() == '-';
        wert.remove_prefix(1);
    }
    std::uint32_t zahl = 0;  // wraps like the 32-bit original
    for (const char c : wert) {
        if (c < '0' || c > '9') break;
        zahl = zahl * 10u + static_cast<std::uint32_t>(c - '0');
    }
    if (negativ) return 0;
    return static_cast<int>(zahl);
}

int CIniDatei::GetInt(std::string_view abschnitt, std::string_view schluessel, int vorgabe) const
{
    const std::optional<std::string> wert = RoherWert(m_Datei, abschnitt, schluessel);
    return wert ? ProfileIntAusText(*wert) : vorgabe;
}

std::string CIniDatei::GetString(std::string_view abschnitt, std::string_view schluessel,
                                 std::string_view vorgabe) const
{
    if (const std::optional<std::string> wert = RoherWert(m_Datei, abschnitt, schluessel)) {
        return CodepageToUtf8(std::string_view(*wert).substr(0, std::min(wert->size(), kMaxWert)), Codepage::Cp1252);
    }
    const std::size_t ende = vorgabe.find_last_not_of(' ');
    return Gekuerzt(std::string(vorgabe.substr(0, ende == std::string_view::npos ? 0 : ende + 1)), kMaxWert);
}

bool CIniDatei::WriteString(std::string_view abschnitt, std::string_view schluessel, std::string_view wert) const
{
    if (m_Datei.empty()) return false;
    const COrdnerSperre sperre(m_Datei.parent_path());
    std::string alt;
    std::error_code ec;
    if (std::filesystem::exists(m_Datei, ec)) {
        std::optional<std::string> inhalt = Lesen(m_Datei);
        if (!inhalt) return false;
        alt = std::move(*inhalt);
    }

    const std::string abschnittCp = Utf8ToCodepage(abschnitt, Codepage::Cp1252);
    const std::string schluesselCp = Utf8ToCodepage(schluessel, Codepage::Cp1252);
    const std::string wertCp = Utf8ToCodepage(wert, Codepage::Cp1252);

    std::vector<std::string_view> zeilen = Zeilen(alt);
    const Fundort fund = Suchen(zeilen, abschnittCp, schluesselCp);
    std::string neueZeile;
    std::string neuerKopf;
    if (fund.eintrag) {
        // The key keeps its spelling in the file; only the value changes.
        neueZeile = std::string(EintragDerZeile(zeilen[*fund.eintrag])->schluessel) + "=" + wertCp;
        zeilen[*fund.eintrag] = neueZeile;
    } else {
        neueZeile = schluesselCp + "=" + wertCp;
        if (fund.abschnitt) {
            zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(fund.letzteZeile + 1), neueZeile);
        } else {
            neuerKopf = "[" + abschnittCp + "]";
            zeilen.push_back(neuerKopf);
            zeilen.push_back(neueZeile);
        }
    }

    return ZeilenSchreiben(m_Datei, zeilen);
}

bool CIniDatei::WriteInt(std::string_view abschnitt, std::string_view schluessel, int wert) const
{
    return WriteString(abschnitt, schluessel, std::to_string(wert));
}

bool CIniDatei::DeleteKey(std::string_view abschnitt, std::string_view schluessel) const
{
    if (m_Datei.empty()) return false;
    const COrdnerSperre sperre(m_Datei.parent_path());
    std::error_code ec;
    if (!std::filesystem::exists(m_Datei, ec)) return true;
    const std::optional<std::string> alt = Lesen(m_Datei);
    if (!alt) return false;
    std::vector<std::string_view> zeilen = Zeilen(*alt);
    const Fundort fund = Suchen(zeilen, Utf8ToCodepage(abschnitt, Codepage::Cp1252),
                                Utf8ToCodepage(schluessel, Codepage::Cp1252));
    if (!fund.eintrag) return true;
    zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(*fund.eintrag));
    return ZeilenSchreiben(m_Datei, zeilen);
}
