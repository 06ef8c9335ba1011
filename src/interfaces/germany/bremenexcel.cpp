#include "interfaces/germany/bremenexcel.h"

#include <string_view>
#include <system_error>

#include "base/datum.h"
#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "calendar/kalender.h"
#include "interfaces/allgschnittstelle.h"
#include "interfaces/germany/ordnerdatei.h"
#include "interfaces/pluginbibliothek.h"
#include "model/daten.h"
#include "model/schuljahr.h"
#include "model/schuljahrhilfen.h"
#include "model/zeitraster.h"

namespace {

constexpr int kBremenProfil = 1;
constexpr std::string_view kBremenSektion = "Bremen";
constexpr const char* kBremenVorlage = "bremen_stat_vorlage.xlsx";
constexpr const char* kBremenBibliothek = "HorixBremen.dll";
constexpr int kBremenOhneSchulNr = 40029;
constexpr int kBremenOhneVorlage = 90186;
constexpr int kBremenDateiFehlt = 40037;
constexpr int kBremenBibliothekFehlt = 40096;
constexpr int kBremenSonntag = 7;
constexpr int kBremenSamstag = 6;
constexpr int kBremenSechsTage = 6;

std::string BremenText(std::string_view schluessel, const std::string& vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kBremenSektion, schluessel, vorgabe, kBremenProfil) : vorgabe;
}

// The program folder, absolute.
std::filesystem::path BremenProgrammOrdner()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return {};
    std::error_code fehler;
    return std::filesystem::absolute(app->Plattform().ProgrammOrdner(), fehler);
}

// A school number that names no other folder or file.
bool BremenSchulNrGueltig(const std::string& nummer)
{
    return !nummer.empty() && nummer.find_first_of("/\\") == std::string::npos && nummer.find("..") == std::string::npos;
}

// The last day of the month that begins on day `erster`.
int BremenMonatsEnde(int erster)
{
    const int monat = CDatum::FromTag(erster).GetYmd() / 100;
    int letzter = erster;
    while (CDatum::FromTag(letzter + 1).GetYmd() / 100 == monat) ++letzter;
    return letzter;
}

}  // namespace

CBremenExcel::CBremenExcel(std::filesystem::path mappe, int monat, const std::filesystem::path& bibliothek)
    : m_Mappe(std::move(mappe)), m_nMonat(monat)
{
    // After the members' own initialisers, which empty the entries.
    m_nLadeErgebnis = LoadDll(bibliothek);
}

CBremenExcel::~CBremenExcel() = default;

void CBremenExcel::Freigeben()
{
    m_pOpen = nullptr;
    m_pWriteDayData = nullptr;
    m_pClose = nullptr;
    m_pFehlerText = nullptr;
    m_pBibliothek.reset();
}

int CBremenExcel::LoadDll(const std::filesystem::path& bibliothek)
{
    if (m_pBibliothek != nullptr) return kGeladen;
    auto geladen = std::make_unique<CPluginBibliothek>(bibliothek);
    if (!geladen->IsGeladen()) return kNichtGeladen;
    m_pOpen = reinterpret_cast<OpenExcelFileFn>(geladen->Eintrag("OpenExcelFile"));
    m_pClose = reinterpret_cast<CloseExcelFileFn>(geladen->Eintrag("CloseExcelFile"));
    m_pWriteDayData = reinterpret_cast<WriteDayDataFn>(geladen->Eintrag("WriteDayData"));
    m_pFehlerText = reinterpret_cast<GetExcelErrorTextFn>(geladen->Eintrag("GetExcelErrorText"));
    m_pBibliothek = std::move(geladen);
    if (m_pOpen == nullptr || m_pClose == nullptr || m_pWriteDayData == nullptr) return kEintragFehlt;
    return kGeladen;
}

int CBremenExcel::Fehler(int ergebnis)
{
    const char* text = m_pFehlerText != nullptr ? m_pFehlerText() : nullptr;
    if (m_strFehler.empty()) m_strFehler = text != nullptr ? text : std::string();
    return ergebnis;
}

int CBremenExcel::Write()
{
    if (m_nLadeErgebnis != kGeladen) return -1;
    m_strFehler.clear();
    const std::string mappe = m_Mappe.string();
    if (const int ergebnis = m_pOpen(TheDaten().m_strSchulNummer.c_str(), m_nMonat, mappe.c_str()); ergebnis < 0) {
        return Fehler(ergebnis);
    }
    int ergebnis = 0;
    for (const SExcelTag& tag : BremenTage(m_nMonat)) {
        if (const int geschrieben = m_pWriteDayData(&tag); geschrieben < 0) {
            ergebnis = Fehler(geschrieben);
            break;
        }
    }
    // The workbook is saved and closed after a failed day too.
    if (const int geschlossen = m_pClose(); geschlossen < 0 && ergebnis >= 0) ergebnis = Fehler(geschlossen);
    return ergebnis;
}

std::vector<SExcelTag> BremenTage(int monat)
{
    const int erster = MonthStartDay(monat);
    const int letzter = BremenMonatsEnde(erster);
    const int wochentag = CDatum::FromTag(erster).GetWochentag();
    int start = erster - wochentag + 1;
    if (wochentag == kBremenSonntag) {
        start = erster + 1;
    } else if (wochentag == kBremenSamstag && TheZeitraster().GetTage() < kBremenSechsTage) {
        start = erster + 2;
    }
    CSchuljahr& schuljahr = TheSchuljahr();
    const int beginn = schuljahr.GetBeginn().GetTag();
    const int ende = schuljahr.GetEnde().GetTag();
    CKalender& kalender = TheKalender();
    std::vector<SExcelTag> tage;
    for (int d = start; d <= letzter; ++d) {
        const CDatum datum = CDatum::FromTag(d);
        const int ymd = datum.GetYmd();
        SExcelTag tag{ymd % 100, (ymd / 100) % 100, ymd / 10000, datum.GetWochentag(), {}};
        CKalTag* kalTag = d < erster || d < beginn || d > ende || !kalender.HatTag(d) ? nullptr : kalender.GetTag(d);
        if (kalTag != nullptr) {
            kalTag->BerechneStatistik();
            const int anzahl[] = {kalTag->m_nLehrer,   kalTag->m_nAbsD,    kalTag->m_nAbsB,         kalTag->m_nAbsK,
                                  kalTag->m_nAbsF,     kalTag->m_nAbsS,    kalTag->m_nStunden,      kalTag->m_nSummeAbs,
                                  kalTag->m_nSummeAusfall, kalTag->m_nKat5, kalTag->m_nKat4};
            std::copy(std::begin(anzahl), std::end(anzahl), tag.nAnzahl);
        }
        tage.push_back(tag);
    }
    return tage;
}

namespace bremen {
int Monat()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(kBremenSektion, "Monat", 1, kBremenProfil) : 1;
}

std::string ExportOrdner() { return BremenText("Exportpath", {}); }

std::string Vorlage() { return BremenText("ExcelTemplate", (BremenProgrammOrdner() / kBremenVorlage).string()); }

std::string Bibliothek() { return BremenText("Dll", kBremenBibliothek); }

std::filesystem::path Mappe(const std::string& ordner, const std::string& schulNummer, int monat, const std::string& vorlage)
{
    std::string name = FormatText("%s-%02d", schulNummer.c_str(), monat);
    name += std::filesystem::path(vorlage).extension().string();
    return OrdnerDatei(ordner, name);
}
}  // namespace bremen

int RunBremenExport(const std::string& vorlage, const std::string& ordner, int monat,
                    const std::filesystem::path& programmOrdner)
{
    const std::filesystem::path mappe = bremen::Mappe(ordner, TheDaten().m_strSchulNummer, monat, vorlage);
    std::error_code fehler;
    std::filesystem::copy_file(vorlage, mappe, std::filesystem::copy_options::overwrite_existing, fehler);
    if (fehler) {
        ShowMeldungText(FormatLinguaText(kBremenDateiFehlt, 1, vorlage.c_str()) + FormatText(" (%d)", fehler.value()));
        return -1;
    }
    CBremenExcel excel(mappe, monat, PluginDatei(bremen::Bibliothek(), programmOrdner));
    if (excel.GetLadeErgebnis() != CBremenExcel::kGeladen) {
        excel.Freigeben();
        ShowMeldungText(FormatLinguaText(kBremenBibliothekFehlt, 1, kBremenBibliothek));
        return -1;
    }
    const int ergebnis = excel.Write();
    const std::string text = excel.GetFehlerText();
    excel.Freigeben();
    if (ergebnis < 0) {
        ShowMeldungText(text.empty() ? mappe.string() : text);
        return -1;
    }
    return 0;
}

int BremenExport(const std::string& vorlage, const std::string& ordner, int monat,
                 const std::filesystem::path& programmOrdner)
{
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingInt(kBremenSektion, "Monat", monat, kBremenProfil);
        app->WriteSettingString(kBremenSektion, "Exportpath", ordner, kBremenProfil);
        app->WriteSettingString(kBremenSektion, "Exceltemplate", vorlage, kBremenProfil);
    }
    if (!BremenSchulNrGueltig(TheDaten().m_strSchulNummer)) {
        ShowMeldung(kBremenOhneSchulNr);
        return -1;
    }
    if (vorlage.empty()) {
        ShowMeldung(-(kBremenOhneVorlage * 100 + 1));
        return -1;
    }
    return RunBremenExport(vorlage, ordner, monat, programmOrdner.empty() ? BremenProgrammOrdner() : programmOrdner);
}
