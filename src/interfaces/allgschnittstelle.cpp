#include "interfaces/allgschnittstelle.h"

#include <algorithm>
#include <cctype>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "interfaces/imexplugin.h"
#include "interfaces/pluginbibliothek.h"
#include "interfaces/pluginlauf.h"
#include "model/importuebernahme.h"

std::filesystem::path PluginDatei(std::string_view name, const std::filesystem::path& programmOrdner)
{
    const std::size_t trenner = name.find_last_of("/\\");
    std::string datei(trenner == std::string_view::npos ? name : name.substr(trenner + 1));
    std::string endung = datei.size() >= 4 ? datei.substr(datei.size() - 4) : std::string();
    std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return std::tolower(c); });
    if (endung == ".dll") datei.replace(datei.size() - 4, 4, ".so");
    // Without a name, or with one of the folder names, nothing is loaded.
    if (datei.empty() || datei == "." || datei == "..") return {};
    return programmOrdner / datei;
}

SPluginAufruf PluginEinstellungen()
{
    SPluginAufruf aufruf;
    if (const CHApp* app = CHApp::Get()) {
        aufruf.bibliothek = app->GetSettingString("Userdefined", "USERDLL", aufruf.bibliothek, 1);
        aufruf.funktion = app->GetSettingString("Userdefined", "USERFUNC", aufruf.funktion, 1);
        aufruf.kurseAnlegen = app->GetSettingInt("Userdefined", "createunt", 0, 1) == 1;
    }
    return aufruf;
}

int PluginAusfuehren(const SPluginAufruf& aufruf, const std::filesystem::path& programmOrdner)
{
    const std::filesystem::path datei = PluginDatei(aufruf.bibliothek, programmOrdner);
    const bool absolut = !datei.empty() && datei.is_absolute();
    const CPluginBibliothek bibliothek(absolut ? datei : std::filesystem::path());
    if (!absolut || !bibliothek.IsGeladen()) {
        ShowMeldung(aufruf.nMeldungBibliothek, datei.empty() ? aufruf.bibliothek : datei.string(), 0, {}, 0, MB_ICONEXCLAMATION);
        return kPluginOhneBibliothek;
    }
    void* eintrag = bibliothek.Eintrag(aufruf.funktion);
    if (eintrag == nullptr) {
        ShowMeldung(aufruf.nMeldungFunktion, aufruf.funktion, 0, {}, 0, MB_ICONEXCLAMATION);
        return kPluginOhneFunktion;
    }
    const auto funktion = reinterpret_cast<ImExPluginFunktionFn>(eintrag);
    CImportLauf import;
    bool geaendert = false;
    {
        CImExPluginLauf lauf(aufruf.kurseAnlegen);
        funktion(&ImExPluginCallback);
        geaendert = lauf.HatGeaendert();
    }
    import.Uebernehmen(geaendert);
    return kPluginGelaufen;
}

std::filesystem::path PluginProgrammOrdner()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return {};
    std::filesystem::path ordner = app->Plattform().ProgrammOrdner();
    std::error_code fehler;
    if (ordner.is_relative()) ordner = std::filesystem::absolute(ordner, fehler);
    return ordner;
}

void AllgemeineSchnittstelle()
{
    if (CHApp::Get() == nullptr) return;
    PluginAusfuehren(PluginEinstellungen(), PluginProgrammOrdner());
}
