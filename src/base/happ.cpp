#include "base/happ.h"

#include <ctime>
#include <utility>

#include "base/inidatei.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/programm.h"

namespace {

constexpr std::string_view kProfilName = "horix.ini";

// A per-user profile name: "~~" stands for "~", "~u" for the user name (an
// upper-case "~U" stays as it is).
std::string BenutzerProfil(std::string_view vorlage, std::string_view benutzer)
{
    std::string result;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        if (vorlage[i] == '~' && i + 1 < vorlage.size() && (vorlage[i + 1] == '~' || vorlage[i + 1] == 'u')) {
            if (vorlage[i + 1] == '~') {
                result += '~';
            } else {
                result += benutzer;
            }
            ++i;
        } else {
            result += vorlage[i];
        }
    }
    return result;
}

}  // namespace

CHApp::CHApp() : CHApp(CPlattformAngaben::Aktuell()) {}

CHApp::CHApp(CPlattformAngaben plattform) : m_Plattform(std::move(plattform))
{
    TheProgramm().SetApp(this);
    m_Profil = m_Plattform.konfigOrdner / kProfilName;
    const int nLogModus = CIniDatei(m_Plattform.konfigOrdner / kProfilName).GetInt("Settings", "LogMode", 0);
    m_bLogging = nLogModus > 0 ? 1 : 0;
    SetupLogFile(nLogModus, m_Plattform);
    WriteLogLine("CHApp::CHApp()");
}

CHApp::~CHApp()
{
    if (TheProgramm().App() == this) TheProgramm().SetApp(nullptr);
}

CHApp* CHApp::Get() { return TheProgramm().App(); }

const char* CHApp::ProgramTitle() { return "kv-Horix 2007"; }

const char* CHApp::BuildDate() { return "Mar 22 2006"; }

void CHApp::SetupSettingsStores(const std::optional<std::string>& iniOption)
{
    const CPlattformAngaben& p = m_Plattform;
    const std::filesystem::path& windowsOrdner = p.konfigOrdner;
    const bool bFrisch = p.frischeEinstellungen;
    auto profil = [this] { return CIniDatei(m_Profil); };

    // The profile named on the command line, else one beside the program.
    if (iniOption && !iniOption->empty()) {
        m_Profil = GespeicherteDatei(*iniOption, windowsOrdner, windowsOrdner);
        m_bProfilVonKommandozeile = true;
    } else if (!p.programmDatei.empty()) {
        std::error_code ec;
        const std::filesystem::path daneben = p.ProgrammOrdner() / kProfilName;
        if (std::filesystem::exists(daneben, ec)) m_Profil = daneben;
    }

    // A profile per user.
    if (profil().GetInt("INI", "UserINI", 0) != 0 && !p.benutzer.empty()) {
        std::string vorlage = profil().GetString("INI", p.benutzer);
        if (vorlage.empty()) vorlage = profil().GetString("INI", "*");
        if (!vorlage.empty()) m_Profil = GespeicherteDatei(BenutzerProfil(vorlage, p.benutzer), windowsOrdner, windowsOrdner);
    }

    // Fresh settings leave the real settings folder as it is: nothing is
    // created there, and the private folder stands in for the data folder.
    if (bFrisch) m_FrischOrdner.emplace(p.tempOrdner);
    m_DatenOrdner = bFrisch ? m_FrischOrdner->Pfad() : GetDatenOrdner(p);
    if (m_DatenOrdner.empty()) m_DatenOrdner = p.ProgrammOrdner();
    std::filesystem::path ordner = m_DatenOrdner;

    // A debug folder holds all three files.
    if (const std::string debug = profil().GetString("debug", "ini"); !debug.empty()) {
        ordner = GespeicherterPfad(debug, windowsOrdner);
        m_Profil = ordner / kProfilName;
    }

    const std::string toolbars = profil().GetString("INI", "toolbars");
    m_Toolbars = toolbars.empty() ? ordner / kVersionsJahr / "toolbars.ini"
                                  : GespeicherteDatei(toolbars, windowsOrdner, windowsOrdner);
    const std::string ansichten = profil().GetString("INI", "views");
    m_Ansichten = ansichten.empty() ? ordner / "views.ini" : GespeicherteDatei(ansichten, windowsOrdner, windowsOrdner);

    // Fresh settings: three empty files in a folder of our own, so that this
    // run neither reads nor changes the real ones.
    if (bFrisch) {
        const std::filesystem::path& frisch = m_FrischOrdner->Pfad();
        m_Profil = m_Toolbars = m_Ansichten = std::filesystem::path();
        if (!frisch.empty()) {
            m_Profil = frisch / "horix_tmp.ini";
            m_Toolbars = frisch / "toolbars_tmp.ini";
            m_Ansichten = frisch / "views_tmp.ini";
            for (const auto* datei : {&m_Profil, &m_Toolbars, &m_Ansichten}) DateiErsetzen(*datei, {});
        }
    }
}

const std::filesystem::path* CHApp::StoreDatei(int store) const
{
    switch (store) {
    case 1:
        return &m_Profil;
    case 2:
        return &m_Toolbars;
    case 3:
        return &m_Ansichten;
    default:
        return nullptr;
    }
}

int CHApp::GetSettingInt(std::string_view section, std::string_view key, int vorgabe, int store) const
{
    const std::filesystem::path* datei = StoreDatei(store);
    return datei != nullptr ? CIniDatei(*datei).GetInt(section, key, vorgabe) : vorgabe;
}

std::string CHApp::GetSettingString(std::string_view section, std::string_view key, std::string_view vorgabe,
                                    int store) const
{
    const std::filesystem::path* datei = StoreDatei(store);
    return datei != nullptr ? CIniDatei(*datei).GetString(section, key, vorgabe) : std::string();
}

bool CHApp::WriteSettingInt(std::string_view section, std::string_view key, int wert, int store) const
{
    const std::filesystem::path* datei = StoreDatei(store);
    return datei != nullptr && CIniDatei(*datei).WriteInt(section, key, wert);
}

bool CHApp::WriteSettingString(std::string_view section, std::string_view key, std::string_view text, int store) const
{
    const std::filesystem::path* datei = StoreDatei(store);
    return datei != nullptr && CIniDatei(*datei).WriteString(section, key, text);
}

bool CHApp::DeleteSetting(std::string_view section, std::string_view key, int store) const
{
    const std::filesystem::path* datei = StoreDatei(store);
    return datei != nullptr && CIniDatei(*datei).DeleteKey(section, key);
}

bool CHApp::TestSettingsWritable() const
{
    const std::time_t jetzt = std::time(nullptr);
    if (jetzt == static_cast<std::time_t>(-1)) ShowMeldung(40091, {}, 0, {}, 0, MB_ICONWARNING);
    // Kept positive past 2038, where a 32-bit count of seconds turns negative.
    const int wert = static_cast<int>(jetzt & 0x7FFFFFFF);
    WriteSettingInt("Settings", "Time", wert, 1);
    if (GetSettingInt("Settings", "Time", 0, 1) == wert) return true;
    ShowMeldung(40087, m_Profil.string(), 0, {}, 0, MB_ICONWARNING);
    return false;
}
