#include "interfaces/other/suedtirolexport.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "base/codepage.h"
#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "interfaces/allgschnittstelle.h"
#include "interfaces/interfacedatei.h"
#include "interfaces/other/lefaliste.h"
#include "interfaces/other/werttabelle.h"
#include "interfaces/pluginbibliothek.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/fachauswahlliste.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr const char* kSuedtirolAbschnitt = "Suedtirol";
constexpr const char* kSuedtirolExport = "Plansoll.xlsx";
constexpr const char* kSuedtirolVorlage = "Stellenplan_Vorlage.xlsx";
// The library's name in message 40096, whatever the setting names.
constexpr const char* kSuedtirolDll = "HorixSuedtirol.dll";
constexpr int kVorlageNichtGefunden = 40037;     // "Die Datei %s wurde nicht gefunden !"
constexpr int kSuedtirolDllFehlt = 40096;   // "Die Programmbibliothek %s konnte nicht gefunden werden ..."
constexpr double kSuedtirolWertEinheit = 0.00001;  // value units per stored unit

constexpr int kDllGebunden = 0;
constexpr int kDllNichtLadbar = 2;
constexpr int kDllEintragFehlt = 4;

// Row kinds of the library.
constexpr std::int32_t kZeileGruppe = 0;
constexpr std::int32_t kZeileLehrer = 1;
constexpr std::int32_t kZeileFach = 2;
constexpr std::int32_t kZeileKlasse = 3;

std::string SuedtirolName(const CElement& element)
{
    return element.m_strLangname.empty() ? element.m_strName : element.m_strLangname;
}

// One line per distinct subject-group text (case counts), each resolved to
// the subjects of its group ignoring case; the subjects without a group
// text form one group too.
CFachAuswahlListe SuedtirolGruppen()
{
    CFachAuswahlListe gruppen(false);
    if (const CElListe* faecher = TheDaten().GetListe('F')) {
        for (const auto& element : faecher->Elemente()) {
            const auto* fach = dynamic_cast<const CFa*>(element.get());
            if (fach != nullptr && !fach->IsGeloescht()) gruppen.Add(fach->m_strFachgruppe);
        }
    }
    gruppen.ResolveFaecher(true);
    for (int i = 0; i < gruppen.GetSize(); ++i) {
        CFachAuswahl& gruppe = gruppen.GetAt(i);
        if (!gruppe.m_strName.empty()) continue;
        gruppe.m_apFaecher.clear();
        gruppe.ResolveGruppe();
    }
    return gruppen;
}

// The teachers of the group's subjects, in the order their lessons name
// them; ignored and deleted lessons do not count.
std::vector<CLe*> GruppenLehrer(const std::vector<CFa*>& faecher)
{
    std::vector<CLe*> lehrer;
    for (const auto& eigen : TheUntListe().Unterrichte()) {
        const CUnt* unt = eigen.get();
        if (unt == nullptr || unt->IsGeloescht() || (unt->m_nFlags & CUnt::kIgnoriert) != 0) continue;
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            const CElement* fach = zeile.GetElement(*unt, 'F');
            auto* le = dynamic_cast<CLe*>(zeile.GetElement(*unt, 'L'));
            if (le == nullptr || std::find(faecher.begin(), faecher.end(), fach) == faecher.end()) continue;
            if (std::find(lehrer.begin(), lehrer.end(), le) == lehrer.end()) lehrer.push_back(le);
        }
    }
    return lehrer;
}

// The status letter in the workbook's code page; a blank without status.
char SuedtirolBuchstabe(const CLe& lehrer)
{
    const std::string status = Utf8ToCodepage(lehrer.m_strStatus, Codepage::Cp1252);
    return status.empty() ? ' ' : status.front();
}

// The template's bytes into the export file, which is replaced whole; the
// system's error number when that fails.
int SuedtirolVorlageKopieren(const std::filesystem::path& vorlage, const std::filesystem::path& ziel)
{
    std::ifstream ein(vorlage, std::ios::binary);
    if (!ein) return errno != 0 ? errno : ENOENT;
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    if (ein.bad()) return errno != 0 ? errno : EIO;
    std::error_code fehler;
    if (!DateiErsetzen(ziel, inhalt.str(), fehler)) return fehler.value() != 0 ? fehler.value() : EIO;
    return 0;
}

}  // namespace

namespace suedtirol {

std::string ExportDatei()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kSuedtirolAbschnitt, "Exportfile", kSuedtirolExport, 1) : kSuedtirolExport;
}

std::string Vorlage(const std::filesystem::path& programmOrdner)
{
    const std::string vorgabe = (programmOrdner / kSuedtirolVorlage).string();
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kSuedtirolAbschnitt, "ExcelTemplate", vorgabe, 1) : vorgabe;
}

}  // namespace suedtirol

int LehrerStatusRang(const CLe& lehrer)
{
    if (lehrer.m_strStatus.empty()) return 9999;
    return lehrer.m_strStatus == "u" || lehrer.m_strStatus == "U" ? 1 : 3;
}

CSuedtirolExcel::CSuedtirolExcel(std::string exportPfad, std::filesystem::path programmOrdner)
    : m_strExportPfad(std::move(exportPfad)), m_ProgrammOrdner(std::move(programmOrdner))
{
    m_nLoadResult = LoadDll();
}

CSuedtirolExcel::~CSuedtirolExcel() = default;

int CSuedtirolExcel::LoadDll()
{
    if (m_pBibliothek != nullptr && m_pBibliothek->IsGeladen()) return kDllGebunden;
    const CHApp* app = CHApp::Get();
    const std::string name =
        app != nullptr ? app->GetSettingString(kSuedtirolAbschnitt, "Dll", kSuedtirolDll, 1) : std::string(kSuedtirolDll);
    m_pBibliothek = std::make_unique<CPluginBibliothek>(PluginDatei(name, m_ProgrammOrdner));
    if (!m_pBibliothek->IsGeladen()) {
        m_pBibliothek.reset();
        return kDllNichtLadbar;
    }
    m_pOpenExcelFile = reinterpret_cast<OpenExcelFileFn>(m_pBibliothek->Eintrag("OpenExcelFile"));
    if (m_pOpenExcelFile == nullptr) return kDllEintragFehlt;
    m_pCloseExcelFile = reinterpret_cast<CloseExcelFileFn>(m_pBibliothek->Eintrag("CloseExcelFile"));
    if (m_pCloseExcelFile == nullptr) return kDllEintragFehlt;
    m_pWriteRow = reinterpret_cast<WriteRowFn>(m_pBibliothek->Eintrag("WriteRow"));
    if (m_pWriteRow == nullptr) return kDllEintragFehlt;
    // Only for the text of a failure; a library without it is still bound.
    m_pGetExcelErrorText = reinterpret_cast<GetExcelErrorTextFn>(m_pBibliothek->Eintrag("GetExcelErrorText"));
    return kDllGebunden;
}

void CSuedtirolExcel::FreeDll()
{
    m_pOpenExcelFile = nullptr;
    m_pWriteRow = nullptr;
    m_pCloseExcelFile = nullptr;
    m_pGetExcelErrorText = nullptr;
    m_pBibliothek.reset();
}

int CSuedtirolExcel::Pruefen(int ergebnis) const
{
    if (ergebnis >= 0) return ergebnis;
    const char* text = m_pGetExcelErrorText != nullptr ? m_pGetExcelErrorText() : nullptr;
    ShowMeldungText(text != nullptr && *text != '\0' ? std::string(text) : std::to_string(ergebnis), MB_ICONEXCLAMATION);
    return ergebnis;
}

void CSuedtirolExcel::SortLehrer(std::vector<CLe*>& lehrer)
{
    std::stable_sort(lehrer.begin(), lehrer.end(), [](const CLe* a, const CLe* b) {
        const int ra = LehrerStatusRang(*a);
        const int rb = LehrerStatusRang(*b);
        return ra != rb ? ra < rb : a->m_strName < b->m_strName;
    });
}

int CSuedtirolExcel::WritePlansoll()
{
    if (m_nLoadResult != kDllGebunden || m_pOpenExcelFile == nullptr) return -1;
    CFachAuswahlListe gruppen = SuedtirolGruppen();
    CWertTabelle tabelle;
    const int jahr = TheSchuljahr().GetBeginn().GetYmd() / 10000;
    if (const int offen = Pruefen(m_pOpenExcelFile(TheDruckKopfFuss().m_strSchule.c_str(), jahr, m_strExportPfad.c_str()));
        offen < 0) {
        return offen;
    }
    CLeFaListe sammler(nullptr, nullptr, nullptr);
    sammler.m_Optionen.nMitKlassen = 1;

    int ergebnis = 0;
    std::string text;
    SExcelZeile zeile{};
    // One row; false ends the rows after a failure the user has seen.
    const auto schreibe = [&](std::int32_t art, std::string neuerText, bool summe = false) {
        text = std::move(neuerText);
        zeile.nArt = art;
        zeile.pszText = text.c_str();
        zeile.nSumme = summe ? 1 : 0;
        ergebnis = Pruefen(m_pWriteRow(&zeile));
        return ergebnis >= 0;
    };
    for (int g = 0; g < gruppen.GetSize() && ergebnis >= 0; ++g) {
        const std::vector<CFa*>& faecher = gruppen.GetAt(g).m_apFaecher;
        std::vector<CLe*> lehrer = GruppenLehrer(faecher);
        if (lehrer.empty()) continue;
        SortLehrer(lehrer);
        if (!schreibe(kZeileGruppe, SuedtirolName(*faecher.front()))) break;
        for (const CLe* le : lehrer) {
            tabelle.Reset();
            sammler.SammleLehrer(*le, tabelle, &faecher);
            zeile.cBuchstabe = SuedtirolBuchstabe(*le);
            zeile.dWert = tabelle.GetWertSumme() * kSuedtirolWertEinheit;
            if (zeile.dWert == 0) continue;
            if (!schreibe(kZeileLehrer, SuedtirolName(*le) + " " + le->m_strVorname)) break;
            const auto& eintraege = tabelle.Eintraege();
            for (std::size_t f = 0; f < eintraege.size() && ergebnis >= 0; ++f) {
                if (!schreibe(kZeileFach, eintraege[f]->GetName())) break;
                const auto& klassen = eintraege[f]->unterTabelle.Eintraege();
                for (std::size_t k = 0; k < klassen.size(); ++k) {
                    zeile.dWert = klassen[k]->dWert * kSuedtirolWertEinheit;
                    if (!schreibe(kZeileKlasse, klassen[k]->GetName(), f + 1 == eintraege.size() && k + 1 == klassen.size())) {
                        break;
                    }
                }
            }
            if (ergebnis < 0) break;
        }
    }
    const int geschlossen = Pruefen(m_pCloseExcelFile());
    return ergebnis < 0 ? ergebnis : std::min(geschlossen, 0);
}

int RunSuedtirolExport(const std::string& vorlage, const std::string& exportDatei,
                       const std::filesystem::path& programmOrdner)
{
    const std::filesystem::path ziel = InterfaceDatei(exportDatei);
    if (const int fehler = SuedtirolVorlageKopieren(InterfaceDatei(vorlage), ziel); fehler != 0) {
        ShowMeldungText(FormatLinguaText(kVorlageNichtGefunden, 1, vorlage.c_str()) + " (" + std::to_string(fehler) + ")");
        return -1;
    }
    CSuedtirolExcel excel(ziel.string(), programmOrdner);
    if (excel.GetLoadResult() != kDllGebunden) {
        ShowMeldungText(FormatLinguaText(kSuedtirolDllFehlt, 1, kSuedtirolDll));
        excel.FreeDll();
        return -1;
    }
    const int ergebnis = excel.WritePlansoll();
    excel.FreeDll();
    return ergebnis < 0 ? -1 : 0;
}

int SuedtirolTransfer(const std::string& vorlage, const std::string& exportDatei)
{
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kSuedtirolAbschnitt, "Exportfile", exportDatei, 1);
        app->WriteSettingString(kSuedtirolAbschnitt, "Exceltemplate", vorlage, 1);
    }
    if (vorlage.empty()) {
        ShowMeldungText("Bitte geben Sie an, welche Exceldatei die Plansoll-Vorlage enthält.");
        return -1;
    }
    return RunSuedtirolExport(vorlage, exportDatei, PluginProgrammOrdner());
}
