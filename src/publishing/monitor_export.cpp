// The substitution monitor pages of a profile, their text variant and the
// department join.

#include "publishing/monitor_export.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "base/dateiablage.h"
#include "base/linguaformat.h"
#include "base/ordnerloeschen.h"
#include "base/pfade.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/infoeinstellungen.h"
#include "publishing/htmlvorlage.h"
#include "publishing/info_export.h"
#include "publishing/infoausgabe.h"
#include "publishing/infostpausgabe.h"
#include "views/mask0.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTextMonitorVorlage = 40380;   // line 3: cannot be opened, line 4: wrong format
constexpr int kTextMonitorSeite = 40038;
constexpr int kTextMonitorTagWort = 9031;
constexpr int kFeldMonitorTag = 16327;

CMask0* MonitorMaske(const CElement0* format)
{
    auto* maske = dynamic_cast<CMask0*>(const_cast<CElement0*>(format));
    return maske != nullptr && maske->GetTyp() == masktyp::kVt ? maske : nullptr;
}

std::string MonitorSeitenName(int nummer)
{
    char name[32];
    std::snprintf(name, sizeof name, "subst_%03d.htm", nummer);
    return name;
}

fs::path MonitorPfad(const std::string& gespeichert) { return GespeicherterPfad(gespeichert, KonfigOrdner()); }

void OhneSchlussTrenner(std::string& ordner)
{
    if (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();
}

// Sets the Info output target for as long as it lives.
class CMonitorZiel {
public:
    explicit CMonitorZiel(CInfoStpAusgabe& ziel) { TheInfoAusgabe().SetZiel(&ziel); }
    ~CMonitorZiel() { TheInfoAusgabe().SetZiel(nullptr); }
    CMonitorZiel(const CMonitorZiel&) = delete;
    CMonitorZiel& operator=(const CMonitorZiel&) = delete;
};

}  // namespace

bool VerlaesstOrdner(const std::string& name)
{
    return name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos;
}

CVtrMonitorExport::CVtrMonitorExport(const CInfoMonitorSettings& profil, int ordnerLeeren)
    : m_Profil(profil), m_bOrdnerLeeren(ordnerLeeren)
{
}

bool CVtrMonitorExport::Vorbereiten(const std::string& ordner, CDatum von, CDatum bis)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int beginn = sj.GetBeginn().GetTag();
    if (von.GetTag() < beginn || von.GetTag() > sj.GetEnde().GetTag()) von = sj.GetBeginn();
    m_VonDatum = von;
    m_BisDatum = bis;
    m_strOrdner = ordner;
    OhneSchlussTrenner(m_strOrdner);
    if (MonitorMaske(m_Profil.m_pFormat) == nullptr) {
        m_strFehler = "MskVtrMonitor is missing !";
        return false;
    }
    return true;
}

std::string CVtrMonitorExport::VorlagenDatei() const
{
    const std::string ordner = CInfoAusgabe::GetInfoVorlagenPfad();
    if (!VerlaesstOrdner(m_Profil.m_strName)) {
        const std::string eigene = ordner + m_Profil.m_strName + ".thtm";
        std::error_code fehler;
        if (fs::is_regular_file(MonitorPfad(eigene), fehler)) return eigene;
    }
    return ordner + "subst_monitor.thtm";
}

void CVtrMonitorExport::InfoSeitenSuchen()
{
    m_aInfoSeiten.clear();
    const std::string ordner = CInfoAusgabe::GetInfoVorlagenPfad();
    for (int i = 1;; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "info_monitor_%02d.htm", i);
        std::error_code fehler;
        if (!fs::exists(MonitorPfad(ordner + name), fehler)) break;
        m_aInfoSeiten.push_back(ordner + name);
    }
}

void CVtrMonitorExport::InfoSeitenAnhaengen(int n) const
{
    const int anzahl = static_cast<int>(m_aInfoSeiten.size());
    for (int i = 1; i <= anzahl; ++i) {
        std::ifstream ein(MonitorPfad(m_aInfoSeiten[static_cast<std::size_t>(i - 1)]), std::ios::binary);
        if (!ein) continue;
        std::ofstream aus(MonitorPfad(InfoPfad(m_strOrdner, MonitorSeitenName(n + i))), std::ios::binary);
        if (!aus) continue;
        char refresh[96];
        std::snprintf(refresh, sizeof refresh, "\n<meta http-equiv=\"refresh\" content=\"%d; URL=%s", m_Profil.m_nRefresh,
                      MonitorSeitenName(i == anzahl ? 1 : n + i + 1).c_str());
        for (std::string zeile; std::getline(ein, zeile);) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            if (const std::size_t kopfEnde = zeile.find("</head>"); kopfEnde != std::string::npos) {
                aus << zeile.substr(0, kopfEnde) << refresh << "\">" << zeile.substr(kopfEnde) << '\n';
            } else {
                aus << zeile << '\n';
            }
        }
    }
}

void CVtrMonitorExport::Schritt() const
{
    if (m_pFortschritt != nullptr) m_pFortschritt->Schritt(1);
}

int CVtrMonitorExport::ExportVtrMonitor(const std::string& ordner, CDatum von, CDatum bis)
{
    if (!Vorbereiten(ordner, von, bis)) return kKeinFormat;

    CInfoStpAusgabe seiten;
    const CMonitorZiel ziel(seiten);
    CHtmlVorlage vorlage(*MonitorMaske(m_Profil.m_pFormat), CHtmlVorlage::kAlleListe);
    vorlage.SetMonitor(&m_Profil);
    // The template is read first: a bad template leaves the old pages.
    const std::string datei = VorlagenDatei();
    if (const int gelesen = vorlage.ReadTemplate(datei); gelesen != 0) {
        const int zeile = gelesen == CHtmlVorlage::kVorlageFehlt ? 3 : 4;
        m_strFehler = FormatLinguaText(kTextMonitorVorlage, zeile, datei.c_str());
        return gelesen;
    }
    if (m_bOrdnerLeeren != 0) DeleteFolderContents(MonitorPfad(m_strOrdner));

    const int tage = CompareDatum(m_VonDatum, m_BisDatum);
    if (m_pFortschritt != nullptr) m_pFortschritt->SetBereich(std::max(tage, 0));
    InfoSeitenSuchen();
    // The last page of the chain turns back to page 1: the last school day's
    // when no information page follows (also when the to date is no school
    // day).
    int letzterSchultag = 0;
    for (CDatum tag = m_VonDatum; tag.GetTag() <= m_BisDatum.GetTag(); tag.AddTage(1))
        if (tag.IstSchultag()) letzterSchultag = tag.GetTag();

    seiten.m_strOrdner = m_strOrdner;
    seiten.m_strDatei = ".htm";
    int ergebnis = 0;
    try {
        for (CDatum tag = m_VonDatum; tag.GetTag() <= m_BisDatum.GetTag(); tag.AddTage(1)) {
            if (!tag.IstSchultag()) {
                Schritt();
                continue;
            }
            if (m_pDialog != nullptr) {
                char text[32];
                std::snprintf(text, sizeof text, "%d.%d.", tag.GetYmd() % 100, tag.GetYmd() / 100 % 100);
                m_pDialog->SetFeld(kFeldMonitorTag, LinguaText(kTextMonitorTagWort, 2) + ": " + text);
            }
            const bool letzter = tag.GetTag() == letzterSchultag && m_aInfoSeiten.empty();
            if (vorlage.WriteMonitorSeiten(tag, letzter) != 0) {
                const std::string seite = InfoPfad(m_strOrdner, MonitorSeitenName(vorlage.GetSeitenZahl()));
                m_strFehler = FormatLinguaText(kTextMonitorSeite, 1, seite.c_str());
                ergebnis = kSeiteFehlt;
                break;
            }
            Schritt();
            InfoNachrichtenPumpen();
            if (m_pAbbruch != nullptr && *m_pAbbruch == 1) break;
        }
        if (ergebnis == 0) InfoSeitenAnhaengen(vorlage.GetSeitenZahl());
    } catch (const std::exception& e) {
        m_strFehler = e.what();
        ergebnis = kLaufFehler;
    }
    return ergebnis;
}

int CVtrMonitorExport::ExportVtrText(const std::string& ordner, CDatum von, CDatum bis)
{
    if (!Vorbereiten(ordner, von, bis)) return kKeinFormat;
    CHtmlVorlage vorlage(*MonitorMaske(m_Profil.m_pFormat), CHtmlVorlage::kAlleListe);
    vorlage.SetMonitor(&m_Profil);
    if (m_pFortschritt != nullptr) m_pFortschritt->SetBereich(std::max(CompareDatum(m_VonDatum, m_BisDatum), 0));
    std::ofstream aus(MonitorPfad(InfoPfad(m_strOrdner, "substitution.txt")), std::ios::binary | std::ios::trunc);
    if (!aus) return kKeinFormat;
    try {
        vorlage.WriteText(aus, m_VonDatum, m_BisDatum);
    } catch (const std::exception&) {
        // The lines written so far stay in the file.
    }
    return 0;
}

int CVtrMonitorExport::ExportVtrMonitorJoin(const std::string& ordner)
{
    std::string ausgabe = ordner;
    OhneSchlussTrenner(ausgabe);
    std::vector<fs::path> quellen;
    if (const CElListe* abteilungen = TheDaten().GetListe('M')) {
        const std::string ablage = GetDateiablagePfad(kAblageAbteilung);
        for (int i = 0; i < abteilungen->GetSize(); ++i) {
            const CElement* abteilung = abteilungen->GetAt(i);
            // A short name that would leave the storage folder is skipped.
            if (abteilung == nullptr || abteilung->IsGeloescht() || VerlaesstOrdner(abteilung->m_strName)) continue;
            const fs::path verzeichnis = AblageOrdner(ablage) / abteilung->m_strName;
            std::error_code fehler;
            if (!fs::is_directory(verzeichnis, fehler)) continue;
            for (int n = 1; fs::exists(verzeichnis / MonitorSeitenName(n), fehler); ++n)
                quellen.push_back(verzeichnis / MonitorSeitenName(n));
        }
    }
    const std::string tag = "<meta http-equiv=\"refresh\"";
    const int anzahl = static_cast<int>(quellen.size());
    int geschrieben = 0;
    for (int i = 1; i <= anzahl; ++i) {
        std::ifstream ein(quellen[static_cast<std::size_t>(i - 1)], std::ios::binary);
        std::ofstream aus(MonitorPfad(InfoPfad(ausgabe, MonitorSeitenName(i))), std::ios::binary);
        if (!aus) continue;
        bool ersetzt = false;
        for (std::string zeile; std::getline(ein, zeile);) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            const std::size_t url = zeile.find("URL=");
            if (!ersetzt && url != std::string::npos && zeile.find(tag) != std::string::npos) {
                zeile.erase(url + 4);
                zeile += MonitorSeitenName(i == anzahl ? 1 : i + 1) + "\">";
                ersetzt = true;
            }
            aus << zeile << '\n';
        }
        ++geschrieben;
    }
    return geschrieben;
}
