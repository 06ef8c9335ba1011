#include "interfaces/imexxml.h"

#include <pugixml.hpp>

#include "base/texttabelle.h"

namespace {

// The texts of the document's own failures.
constexpr int kXmlTexte = 90261;

}  // namespace

// The selected rows, the current row and its columns.
struct CImExXml::CZeilen {
    pugi::xpath_node_set liste;
    pugi::xml_node zeile;
    std::vector<pugi::xml_node> spalten;
};

CImExXml::CImExXml(char modus, std::filesystem::path datei)
    : CImExBase(modus), m_pZeilen(std::make_unique<CZeilen>()), m_Datei(std::move(datei))
{
}

CImExXml::~CImExXml() = default;

int CImExXml::ReadRecord(CImExSatz& /*satz*/)
{
    m_pZeilen->zeile = {};
    m_pZeilen->spalten.clear();
    const pugi::xml_node zeile = m_nZeile >= 0 && m_nZeile < static_cast<int>(m_pZeilen->liste.size())
                                     ? m_pZeilen->liste[static_cast<std::size_t>(m_nZeile)].node()
                                     : pugi::xml_node();
    if (!zeile) {
        m_nFehler = kKeineZeile;
        return -1;
    }
    m_pZeilen->zeile = zeile;
    for (pugi::xml_node spalte : zeile.children()) m_pZeilen->spalten.push_back(spalte);
    return 0;
}

int CImExXml::WriteRecord(CImExSatz& /*satz*/) { return 0; }

int CImExXml::IsImportEnd(CImExSatz& /*satz*/)
{
    if (GetModus() != kImport) return 1;
    return m_nZeile >= m_nZeilenAnzahl ? 1 : 0;
}

int CImExXml::AfterRecord()
{
    if (GetModus() == kImport) ++m_nZeile;
    return 0;
}

std::string CImExXml::GetFehlerText() const
{
    switch (m_nFehler) {
    case 0: return LaufFehlerText();
    case kXmlFehlerDom: return LinguaText(kXmlTexte, 1);
    case kXmlFehlerLaden: return XmlParseErrorText(m_ParseFehler);
    case kKeinWurzelElement: return LinguaText(kXmlTexte, 2);
    case kKeineTabelle: return LinguaText(kXmlTexte, 3);
    default: return LinguaText(801, 1);
    }
}

int CImExXml::LoadDocument()
{
    m_nFehler = LoadXmlDocument(m_Datei, m_pDokument, m_ParseFehler, m_bKommentare, &m_aZeilenEnden);
    return m_nFehler;
}

int CImExXml::SaveDocument()
{
    m_nFehler = m_pDokument ? SaveXmlDocument(m_Datei, *m_pDokument, 1) : kXmlFehlerSpeichern;
    return m_nFehler;
}

int CImExXml::SelectTable(const std::string& pfad) { return SelectTable(pfad, {}); }

int CImExXml::SelectTable(const std::string& pfad, pugi::xml_node parent)
{
    m_pZeilen->liste = {};
    m_nZeilenAnzahl = 0;
    pugi::xml_node basis = parent;
    if (!basis) {
        basis = m_pDokument ? m_pDokument->document_element() : pugi::xml_node();
        if (!basis) {
            m_nFehler = kKeinWurzelElement;
            return -1;
        }
    }
    try {
        m_pZeilen->liste = basis.select_nodes(pfad.c_str());
    } catch (const pugi::xpath_exception&) {
        // A path the XPath parser refuses selects no list.
        m_nFehler = kKeineTabelle;
        return 1;
    }
    m_nZeilenAnzahl = static_cast<int>(m_pZeilen->liste.size());
    ResetRows();
    return 0;
}

int CImExXml::ResetRows()
{
    if (GetModus() == kImport) m_nZeile = 0;
    return 0;
}

int CImExXml::GetQuellZeile() const
{
    // A row of another document (one a subclass loaded itself) has no line
    // in this file.
    const pugi::xml_node zeile = m_pZeilen->zeile;
    if (!m_pDokument || zeile.root() != m_pDokument->root()) return 0;
    return XmlZeile(zeile, m_aZeilenEnden);
}

pugi::xml_node CImExXml::GetAktuelleZeile() const { return m_pZeilen->zeile; }

const std::vector<pugi::xml_node>& CImExXml::GetSpalten() const { return m_pZeilen->spalten; }
