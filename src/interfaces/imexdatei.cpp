#include "interfaces/imexdatei.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <utility>

#include "base/codepage.h"
#include "base/dateifehler.h"
#include "base/landcodepage.h"
#include "base/pfade.h"
#include "base/textrand.h"

CImExFile::CImExFile(char modus, std::filesystem::path pfad) : CImExBase(modus), m_Pfad(std::move(pfad)) {}

bool CImExFile::Einlesen()
{
    std::error_code fehler;
    if (std::filesystem::is_directory(m_Pfad, fehler)) {
        m_Fehler = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    errno = 0;
    std::ifstream datei(m_Pfad, std::ios::binary);
    if (!datei) {
        m_Fehler = std::error_code(errno != 0 ? errno : ENOENT, std::generic_category());
        return false;
    }
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (datei.bad()) {
        m_Fehler = std::make_error_code(std::errc::io_error);
        return false;
    }
    m_bOhneZeilenende = !inhalt.empty() && inhalt.back() != '\n';
    CCodepageWandler wandler(LandCodepage());
    // A file that begins with the UTF-8 mark is UTF-8: the mark is no part
    // of its first key, and its lines are kept as they are.
    constexpr std::string_view kUtf8Marke = "\xEF\xBB\xBF";
    const bool utf8 = std::string_view(inhalt).starts_with(kUtf8Marke);
    std::size_t anfang = utf8 ? kUtf8Marke.size() : 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string_view zeile(inhalt.data() + anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        m_aZeilen.push_back(utf8 ? std::string(zeile) : wandler.NachUtf8(zeile));
        anfang = ende + 1;
    }
    return true;
}

int CImExFile::Open(int /*art*/)
{
    m_bEnde = 0;
    m_strZeile = "\n";
    m_aZeilen.clear();
    m_nNaechste = 0;
    m_bOhneZeilenende = false;
    m_strAusgabe.clear();
    m_bVerworfen = false;
    m_Fehler.clear();
    if (GetModus() == kImport) {
        if (!Einlesen()) return -1;
    } else {
        // The file is written when it closes; its folder must be there now.
        std::error_code fehler;
        const std::filesystem::path ordner = m_Pfad.has_parent_path() ? m_Pfad.parent_path() : ".";
        if (!std::filesystem::is_directory(ordner, fehler)) {
            m_Fehler = std::make_error_code(std::errc::no_such_file_or_directory);
            return -1;
        }
    }
    m_bOffen = true;
    return 0;
}

int CImExFile::Close()
{
    if (!m_bOffen) return 0;
    m_bOffen = false;
    if (GetModus() == kImport || m_bVerworfen) return 0;
    std::error_code fehler;
    if (!DateiErsetzen(m_Pfad, m_strAusgabe, fehler)) {
        m_Fehler = fehler ? fehler : std::make_error_code(std::errc::io_error);
        return -1;
    }
    return 0;
}

void CImExFile::Verwerfen() { m_bVerworfen = true; }

bool CImExFile::ReadNextLine()
{
    if (AtEnd()) return false;
    m_strZeile = m_aZeilen[m_nNaechste++];
    return true;
}

int CImExFile::ReadRecord(CImExSatz& /*satz*/)
{
    if (!ReadNextLine()) {
        m_strZeile.clear();
        m_bEnde = 1;
    }
    return 0;
}

int CImExFile::WriteRecord(CImExSatz& /*satz*/)
{
    if (!m_strZeile.empty()) WriteLine(m_strZeile);
    return 0;
}

int CImExFile::IsImportEnd(CImExSatz& /*satz*/) { return GetModus() == kImport ? m_bEnde : 1; }

int CImExFile::WriteLine(std::string_view text)
{
    WriteBytes(Utf8ToCodepage(text, LandCodepage()));
    return 0;
}

void CImExFile::WriteBytes(std::string_view bytes)
{
    m_strAusgabe += bytes;
    m_strAusgabe += "\r\n";
}

int CImExFile::Rewind()
{
    m_nNaechste = 0;
    m_bEnde = 0;
    return 0;
}

int CImExFile::CountLines()
{
    // Only reads, so a worker in export mode never empties its file.
    m_aZeilen.clear();
    m_Fehler.clear();
    if (!Einlesen()) return -1;
    const int anzahl = static_cast<int>(m_aZeilen.size()) + 1;
    m_aZeilen.clear();
    m_nNaechste = 0;
    return anzahl;
}

std::string CImExFile::GetFehlerText() const
{
    if (!m_Fehler) return LaufFehlerText();
    int ursache = DateiFehlerUrsache(m_Fehler);
    if (m_Fehler.category() == std::generic_category() || m_Fehler.category() == std::system_category()) {
        switch (m_Fehler.value()) {
        case ENOENT: {
            // A missing file in a folder that is there.
            std::error_code fehler;
            const std::filesystem::path ordner = m_Pfad.has_parent_path() ? m_Pfad.parent_path() : ".";
            if (std::filesystem::is_directory(ordner, fehler)) ursache = dateifehler::kNichtGefunden;
            break;
        }
        case EISDIR: ursache = dateifehler::kZugriffVerweigert; break;
        case EBUSY:
        case ETXTBSY:
        case EAGAIN: ursache = dateifehler::kImZugriff; break;
        default: break;
        }
    }
    return FileErrorText(ursache);
}
