// Splitting the current line into fields and appending fields to a line
// under construction. Widths count the code page's bytes, as the file
// holds them.

#include <algorithm>

#include "base/codepage.h"
#include "base/landcodepage.h"
#include "base/textrand.h"
#include "interfaces/imexdatei.h"

int CImExFile::GetFeld(int n, std::string& ziel) const
{
    ziel.clear();
    if (n < 1) return 0;
    int feld = 1;
    std::size_t anfang = 0;
    while (feld < n) {
        const std::size_t trenner = m_strZeile.find(m_cTrenner, anfang);
        if (trenner == std::string::npos) return 0;
        anfang = trenner + 1;
        ++feld;
    }
    const std::size_t ende = m_strZeile.find(m_cTrenner, anfang);
    ziel = m_strZeile.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    return 0;
}

int CImExFile::GetQuotedFeld(int n, std::string& ziel) const
{
    ziel.clear();
    if (n < 1) return 0;
    bool inQuotes = false;
    int feld = 1;
    std::size_t anfang = std::string::npos;
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < m_strZeile.size(); ++i) {
        const char c = m_strZeile[i];
        if (c == m_cBegrenzer) {
            inQuotes = !inQuotes;
        } else if (c == m_cTrenner && !inQuotes) {
            if (feld == n) break;
            ++feld;
        } else if (feld == n) {
            if (anfang == std::string::npos) anfang = i;
            ++anzahl;
        }
    }
    if (anfang != std::string::npos) ziel = m_strZeile.substr(anfang, anzahl);
    return 0;
}

std::string CImExFile::GetFixFeld(int position, int laenge) const
{
    const Codepage codepage = LandCodepage();
    const std::string bytes = Utf8ToCodepage(m_strZeile, codepage);
    if (position < 0 || laenge <= 0 || static_cast<std::size_t>(position) >= bytes.size()) return {};
    std::string teil = bytes.substr(static_cast<std::size_t>(position), static_cast<std::size_t>(laenge));
    const std::size_t letztes = teil.find_last_not_of(" \t\r\n\f\v");
    teil.erase(letztes == std::string::npos ? 0 : letztes + 1);
    return CodepageToUtf8(teil, codepage);
}

void CImExFile::AppendFeld(std::string& zeile, std::string_view text, int breite, char ohneTrenner) const
{
    std::string kopie(text);
    if (breite != 0) {
        const Codepage codepage = LandCodepage();
        std::string bytes = Utf8ToCodepage(kopie, codepage);
        const std::size_t grenze = static_cast<std::size_t>(breite > 0 ? breite : -breite);
        if (bytes.size() > grenze) bytes.resize(grenze);
        if (breite > 0 && bytes.size() < grenze) bytes.append(grenze - bytes.size(), ' ');
        kopie = CodepageToUtf8(bytes, codepage);
    }
    const char ersatz = m_cTrenner == ',' ? ';' : m_cTrenner == ';' ? ',' : '^';
    std::replace(kopie.begin(), kopie.end(), m_cTrenner, ersatz);
    zeile += kopie;
    if (ohneTrenner == 0) zeile += m_cTrenner;
}

void CImExFile::AppendQuotedFeld(std::string& zeile, std::string_view text, char quoted, char ohneTrenner) const
{
    const std::string_view kopie = Getrimmt(text);
    if (!kopie.empty()) {
        if (quoted != 0) zeile += m_cBegrenzer;
        zeile += kopie;
        if (quoted != 0) zeile += m_cBegrenzer;
    }
    if (ohneTrenner == 0) zeile += m_cTrenner;
}
