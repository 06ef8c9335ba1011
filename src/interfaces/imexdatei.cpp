#include "interfaces/imexdatei.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "base/codepage.h"
#include "base/landcodepage.h"
#include "base/pfade.h"

CImExFile::CImExFile(char modus, std::filesystem::path pfad) : m_cModus(modus), m_Pfad(std::move(pfad)) {}

int CImExFile::Open()
{
    m_aZeilen.clear();
    m_nNaechste = 0;
    m_strAusgabe.clear();
    if (m_cModus == kExport) {
        m_bOffen = true;
        return 0;
    }
    std::ifstream datei(m_Pfad, std::ios::binary);
    if (!datei) return -1;
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (datei.bad()) return -1;
    const Codepage codepage = LandCodepage();
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string_view zeile(inhalt.data() + anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        m_aZeilen.push_back(CodepageToUtf8(zeile, codepage));
        anfang = ende + 1;
    }
    m_bOffen = true;
    return 0;
}

bool CImExFile::Close()
{
    if (!m_bOffen) return true;
    m_bOffen = false;
    if (m_cModus != kExport) return true;
    return DateiErsetzen(m_Pfad, m_strAusgabe);
}

bool CImExFile::ReadNextLine()
{
    if (AtEnd()) return false;
    m_strZeile = m_aZeilen[m_nNaechste++];
    return true;
}

void CImExFile::WriteLine()
{
    m_strAusgabe += m_strZeile;
    m_strAusgabe += "\r\n";
}

void CImExFile::SetProgressRange(int anzahl)
{
    m_nAnzahl = anzahl;
    m_nSchritt = 0;
    if (m_Fortschritt) m_Fortschritt(m_nSchritt, m_nAnzahl);
}

void CImExFile::ProgressStep()
{
    ++m_nSchritt;
    if (m_Fortschritt) m_Fortschritt(m_nSchritt, m_nAnzahl);
}
