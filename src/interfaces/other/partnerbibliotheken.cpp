#include "interfaces/other/partnerbibliotheken.h"

#include "base/happ.h"

namespace {

constexpr int kPartnerOhneBibliothek = 40098;  // "Die Schnittstellen-DLL wurde nicht gefunden !"
constexpr int kPartnerOhneFunktion = 40099;    // "Die Import/Exportfunktion wurde in der DLL nicht gefunden !"
constexpr int kIstOhneBibliothek = 40007;      // "Die Schnittstellen-DLL von IST wurde nicht gefunden !"
constexpr int kIstOhneImport = 40008;
constexpr int kIstOhneExport = 40009;

// A call of a partner's library: the names from the profile, defaults as
// given; never a course made by a course choice.
SPluginAufruf PartnerAufruf(const char* abschnitt, const char* dllSchluessel, const char* dll, const char* funcSchluessel,
                            const char* func, int meldungBibliothek, int meldungFunktion)
{
    SPluginAufruf aufruf;
    aufruf.bibliothek = dll;
    aufruf.funktion = func;
    if (const CHApp* app = CHApp::Get()) {
        aufruf.bibliothek = app->GetSettingString(abschnitt, dllSchluessel, dll, 1);
        aufruf.funktion = app->GetSettingString(abschnitt, funcSchluessel, func, 1);
    }
    aufruf.nMeldungBibliothek = meldungBibliothek;
    aufruf.nMeldungFunktion = meldungFunktion;
    return aufruf;
}

}  // namespace

SPluginAufruf MagisterAufruf()
{
    return PartnerAufruf("NL_Magister", "dll", "magister.dll", "func", "ImExport", kPartnerOhneBibliothek,
                         kPartnerOhneFunktion);
}

SPluginAufruf EscadaAufruf()
{
    return PartnerAufruf("Escada", "dll", "escada.dll", "func", "IMEXport", kPartnerOhneBibliothek, kPartnerOhneFunktion);
}

SPluginAufruf IstAufruf(bool import)
{
    return import ? PartnerAufruf("IST", "USERDLL", "KV_IST.DLL", "IMPORTFUNC", "TESTIMPORT", kIstOhneBibliothek,
                                  kIstOhneImport)
                  : PartnerAufruf("IST", "USERDLL", "KV_IST.DLL", "EXPORTFUNC", "TESTEXPORT", kIstOhneBibliothek,
                                  kIstOhneExport);
}

void OnMagister()
{
    if (CHApp::Get() != nullptr) PluginAusfuehren(MagisterAufruf(), PluginProgrammOrdner());
}

void OnEscada()
{
    if (CHApp::Get() != nullptr) PluginAusfuehren(EscadaAufruf(), PluginProgrammOrdner());
}

int IstAusfuehren(bool import)
{
    const SPluginAufruf aufruf = IstAufruf(import);
    if (CHApp::Get() == nullptr) return kPluginOhneBibliothek;
    return PluginAusfuehren(aufruf, PluginProgrammOrdner());
}
