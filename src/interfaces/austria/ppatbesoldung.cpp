#include "interfaces/austria/ppatbesoldung.h"

#include <system_error>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/statusleiste.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "interfaces/austria/atmonatsbericht.h"
#include "interfaces/austria/ut96datei.h"
#include "interfaces/dateifehler.h"
#include "model/daten.h"
#include "model/le.h"
#include "model/modellglobale.h"
#include "values/mdvdatei.h"

namespace {

constexpr int kSchulartBS = 3;
constexpr int kKeineLehrer = -(40142 * 100 + 1);
constexpr int kKeineWerte = -(40142 * 100 + 2);
constexpr int kKeineSchulnummer = -(40029 * 100 + 1);
constexpr int kKeinExportname = -(40003 * 100 + 1);
constexpr int kDateiVorhanden = 40004;

bool IstTrenner(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::optional<std::string> BSExportDatei(std::string_view mdlFile, std::string_view schulNummer)
{
    if (schulNummer.empty() || schulNummer.find("..") != std::string_view::npos ||
        schulNummer.find_first_of("/\\") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string name(mdlFile);
    const std::size_t trenner = name.find_last_of("/\\");
    if (trenner != std::string::npos && name.find('.') != std::string::npos) name.resize(trenner + 1);
    if (!name.empty() && !IstTrenner(name.back())) name += '/';
    return name + std::string(schulNummer.substr(0, 6)) + ".IPA";
}

CPPATBesoldung::CPPATBesoldung(int schulart)
    : m_bBS(schulart == kSchulartBS), m_strSektion(schulart == kSchulartBS ? "AT-BS" : "AT-HS")
{
    m_strMDLFile = MdlFileVorgabe();
}

CPPATBesoldung::~CPPATBesoldung() = default;

std::string CPPATBesoldung::MdlFileVorgabe() const { return m_bBS ? std::string() : std::string("KVMDL.BRZ"); }

bool CPPATBesoldung::ExportMoeglich() const { return m_bBS || CMdvDatei::IstVerfuegbar(); }

bool CPPATBesoldung::DruckMoeglich() const { return m_bBS || CATMonatsListe::IstVerfuegbar(); }

void CPPATBesoldung::EinstellungenLesen()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    m_nMonat = app->GetSettingInt(m_strSektion, "Monat", 1, 1);
    m_strMDLFile = app->GetSettingString(m_strSektion, "MDLFile", MdlFileVorgabe(), 1);
}

void CPPATBesoldung::EinstellungenSchreiben() const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return;
    app->WriteSettingInt(m_strSektion, "Monat", m_nMonat, 1);
    app->WriteSettingString(m_strSektion, "MDLFile", m_strMDLFile, 1);
}

int CPPATBesoldung::Rechnen()
{
    m_aKonten.clear();
    m_nRechenMonat = m_nMonat;
    m_bDetail = true;
    for (CLe* lehrer : m_apAuswahl) {
        if (lehrer != nullptr) m_aKonten.push_back(CMonatsKonto::FuerMonat(*lehrer, m_nMonat));
    }
    const int anzahl = static_cast<int>(m_aKonten.size());
    CStatusLeiste* leiste = GetModellStatusLeiste();
    if (leiste != nullptr) leiste->StartProgressText(anzahl, LinguaText(13012, 3));
    int position = 0;
    for (const auto& konto : m_aKonten) {
        const CLe* lehrer = konto->GetLehrer();
        StepProgress(leiste, ++position, lehrer != nullptr ? lehrer->m_strName : std::string());
        konto->Rechnen(1, 0);
    }
    HideProgress(leiste);
    return anzahl;
}

std::string CPPATBesoldung::ExportDatei() const
{
    std::string name;
    if (m_bBS) {
        const std::optional<std::string> datei = BSExportDatei(m_strMDLFile, TheDaten().m_strSchulNummer);
        if (!datei) {
            ShowMeldung(kKeineSchulnummer);
            return {};
        }
        name = *datei;
    } else {
        name = m_strMDLFile;
        if (name.empty()) ShowMeldung(kKeinExportname);
    }
    return name;
}

int CPPATBesoldung::Exportieren()
{
    if (!ExportMoeglich()) return -1;
    const std::string name = ExportDatei();
    if (name.empty()) return -1;
    const std::filesystem::path pfad = GespeicherteDatei(name, KonfigOrdner(), std::filesystem::current_path());
    std::error_code fehler;
    if (std::filesystem::exists(pfad, fehler) &&
        ShowMeldung(0, pfad.string(), kDateiVorhanden, {}, 0, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return -1;
    }
    if (Rechnen() == 0) {
        ShowMeldung(kKeineLehrer);
        return -1;
    }
    return Transfer(pfad);
}

int CPPATBesoldung::Transfer(const std::filesystem::path& datei)
{
    if (!m_bBS) return -1;
    CUT96Datei schreiber(datei);
    schreiber.SetKonten(m_aKonten);
    const int ergebnis = schreiber.Open(0);
    if (ergebnis != 0) {
        DateiFehlerZeigen(schreiber);
        return ergebnis;
    }
    if (m_fnFortschritt) schreiber.SetFortschritt(m_fnFortschritt);
    schreiber.InitProgress(0, static_cast<int>(m_aKonten.size()), 1);
    schreiber.Schreiben();
    // No teacher has a figure due this month: an empty file would be
    // handed in as the month's salary data, so none is written.
    if (schreiber.GetSaetze() == 0) {
        schreiber.NichtSchreiben();
        schreiber.Close();
        ShowMeldung(kKeineWerte);
        return -1;
    }
    if (schreiber.Close() != 0) {
        DateiFehlerZeigen(schreiber);
        return -1;
    }
    return 0;
}

std::unique_ptr<CBericht> CPPATBesoldung::ErstelleBericht(const CSchrift* schrift)
{
    if (!DruckMoeglich()) return nullptr;
    if (Rechnen() == 0) {
        ShowMeldung(kKeineLehrer);
        return nullptr;
    }
    return std::make_unique<CATBesoldungBericht>(m_aKonten, schrift);
}
