// The E-Stat worker: construction from "estat.ini", the tables of the
// record kinds, the cell reader of an import, the log and the clearing of
// the teachers' permanent ids.

#include "interfaces/estat/imexestat.h"

#include <fstream>
#include <locale>
#include <sstream>

#include "base/datumformat.h"
#include "base/inidatei.h"
#include "base/int64text.h"
#include "base/lokalzeit.h"
#include "base/meldung.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatordner.h"
#include "interfaces/estat/estatschema.h"
#include "interfaces/estat/estatspaltenmap.h"
#include "interfaces/estat/xmltabelle.h"
#include "interfaces/imexsatz.h"
#include "model/adresse.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/klammerfeld.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/leliste.h"
#include "planning/diagitem.h"

namespace imexestat {
namespace {

// The table and schema number of each record kind.
struct CArtTabelle {
    int art;
    int schema;
};
constexpr std::array<CArtTabelle, 7> kArtTabellen{{
    {kImExFach, 15},
    {kImExLehrer, 11},
    {kImExKlasse, 13},
    {kImExUntZeile, 1},
    {kImExStudent, 9},
    {kImExAlias, 17},
    {kImExStTafel, 4},
}};

std::string Gekuerzt(std::string text, std::size_t laenge)
{
    if (text.size() > laenge) text.resize(laenge);
    return text;
}

std::tm Ortszeit()
{
    return LokaleZeitteile(std::time(nullptr)).value_or(std::tm{});
}

CDatum DatumAus(const std::tm& zeit)
{
    CDatum datum;
    datum.Set((zeit.tm_year + 1900) * 10000 + (zeit.tm_mon + 1) * 100 + zeit.tm_mday, 1);
    return datum;
}

// A statistics field that holds a number greater than 0 is emptied.
bool FeldLeeren(std::string& text, int feld)
{
    if (StrToInt64(GetKlammerFeld(text, feld)) <= 0) return false;
    SetKlammerFeld(text, feld, {});
    return true;
}

void ListeLeeren(CLeListe* liste)
{
    if (liste == nullptr) return;
    for (CLeListenEintrag& eintrag : liste->m_aEintraege) {
        if (eintrag.m_nNummer > 0) eintrag.m_nNummer = 0;
    }
}

}  // namespace
}  // namespace imexestat

CImExEStat::CImExEStat(char modus, std::filesystem::path datei, UhrFn uhr)
    : CImExXml(modus, std::move(datei)),
      m_fnUhr(uhr ? std::move(uhr) : UhrFn(imexestat::Ortszeit)),
      m_pDiagListe(std::make_unique<CDiagItemList>())
{
    for (auto& tabelle : m_apTabellen) tabelle = std::make_unique<CXmlTabelle>(nullptr, "");
    m_DatenOrdner = GetEStatDatenOrdner();
    m_IniDatei = m_DatenOrdner / "estat.ini";
    m_LogDatei = m_DatenOrdner / "estat.log";
    const CIniDatei ini(m_IniDatei);
    m_strSchulstelle = imexestat::Gekuerzt(ini.GetString("Schule", "SST_SCHULSTELLEN_ID"), kMaxId);
    m_strDienststelle = imexestat::Gekuerzt(ini.GetString("Schule", "DST_DIENSTSTELLE_ID"), kMaxId);
    m_nWochen = ini.GetInt("Schule", "wochen", kStandardWochen);
    m_Heute = imexestat::DatumAus(m_fnUhr());
}

CImExEStat::~CImExEStat() = default;

CXmlTabelle* CImExEStat::GetAusgabeTabelle(std::size_t index) const
{
    return index < m_apTabellen.size() ? m_apTabellen[index].get() : nullptr;
}

std::unique_ptr<CDiagItemList> CImExEStat::TakeDiagListe()
{
    auto liste = std::move(m_pDiagListe);
    m_pDiagListe = std::make_unique<CDiagItemList>();
    return liste;
}

int CImExEStat::TabellenFehler()
{
    ShowMeldung(0, GetFehlerText(), 0, GetFileName().string());
    return -1;
}

int CImExEStat::Open(int art)
{
    m_aSchema.clear();
    m_strTabelle.clear();
    m_pTabelle.reset();
    m_Zeilen = {};
    for (const auto& eintrag : imexestat::kArtTabellen) {
        if (eintrag.art != art) continue;
        m_strTabelle = std::string(EStatSchemaTabelle(eintrag.schema));
        GetEStatSchema(eintrag.schema, m_aSchema);
        break;
    }
    if (GetModus() == kImport) {
        // The name comes from the fixed table above, never from the file.
        if (SelectTable("table[@name=\"" + m_strTabelle + "\"]/rows/row") != 0) return TabellenFehler();
        // A selected list means a loaded document.
        int fehler = 0;
        const int map = EStatMapSpalten(*m_pDokument, m_strTabelle, m_aSchema, m_aSpaltenMap, fehler);
        SetFehler(fehler);
        if (map == 1) {
            ZeilenUeberspringen();
            return 0;
        }
        InitProgress(0, GetRowCount(), 1);
        return map;
    }
    if (CreateTabelle(m_strTabelle, m_Zeilen) != 0) return TabellenFehler();
    m_pTabelle = std::make_unique<CXmlTabelle>(m_pDokument.get(), m_strTabelle);
    m_pTabelle->m_ZeilenElement = m_Zeilen;
    return 0;
}

std::string CImExEStat::GetZellText(int spalte) const
{
    if (spalte < 0 || spalte >= static_cast<int>(m_aSpaltenMap.size())) return {};
    const auto& definition = m_aSpaltenMap[static_cast<std::size_t>(spalte)];
    const int position = definition != nullptr ? definition->m_nPos : -1;
    const std::vector<pugi::xml_node>& zellen = GetSpalten();
    if (position < 0 || position >= static_cast<int>(zellen.size())) return {};
    return XmlKnotenText(zellen[static_cast<std::size_t>(position)]);
}

void CImExEStat::Protokoll(int ergebnis, std::string_view text) const
{
    std::ofstream log(m_LogDatei, std::ios::app);
    if (!log) return;
    const std::tm zeit = m_fnUhr();
    std::ostringstream zeile;
    zeile.imbue(std::locale::classic());
    zeile << std::put_time(&zeit, "%c") << '\t' << ergebnis << '\t' << text << '\n';
    log << zeile.str();
}

void CImExEStat::PermanenteIdsLoeschen()
{
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return;
    for (const auto& element : lehrer->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr) continue;
        if (EStatLehrerArt(*le) == 1) {
            if (StrToInt64(le->m_strFremdschluessel) > 0) le->m_strFremdschluessel.clear();
            imexestat::FeldLeeren(le->m_strFremddaten, 10);
            imexestat::FeldLeeren(le->m_strFremddaten, 11);
            if (le->m_pAdresse != nullptr && le->m_pAdresse->m_nNummer > 0) le->m_pAdresse->m_nNummer = 0;
        }
        imexestat::ListeLeeren(le->m_pReduktionen.get());
        imexestat::ListeLeeren(le->m_pFunktionen.get());
        imexestat::ListeLeeren(le->m_pVorgaenge.get());
        for (CLbef& lbef : le->m_aLbef) {
            if (lbef.m_nNummer > 0) lbef.m_nNummer = 0;
        }
    }
}
