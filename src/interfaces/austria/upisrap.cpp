#include "interfaces/austria/upisrap.h"

#include "base/datum.h"
#include "base/happ.h"
#include "base/schuljahrbasis.h"
#include "interfaces/austria/absenzdatei.h"
#include "interfaces/austria/atberichte.h"
#include "interfaces/austria/lfvdatei.h"
#include "interfaces/austria/schorgdatei.h"
#include "interfaces/dateifehler.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"

namespace {

constexpr int kUpisProfil = 1;
constexpr const char* kUpisExportpath = "Exportpath";
constexpr const char* kUpisNummer = "var2";

// The school year's end as the report counts it while the object lives;
// the end as it was afterwards.
class CSchuljahrEndeAngepasst {
public:
    CSchuljahrEndeAngepasst() : m_Alt(SchuljahrEndeAnpassen()) {}
    ~CSchuljahrEndeAngepasst() { AktuellesSchuljahr().m_Ende = m_Alt; }
    CSchuljahrEndeAngepasst(const CSchuljahrEndeAngepasst&) = delete;
    CSchuljahrEndeAngepasst& operator=(const CSchuljahrEndeAngepasst&) = delete;

private:
    CDatum m_Alt;
};

// Closes the file; a file that could not be written is reported. The
// close's result.
int UpisSchliessen(CImExFile& datei)
{
    const int ergebnis = datei.Close();
    if (ergebnis < 0) DateiFehlerZeigen(datei);
    return ergebnis;
}

}  // namespace

namespace upisrap {

std::string ExportDatei(std::string_view sektion, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(sektion, kUpisExportpath, vorgabe, kUpisProfil) : std::string(vorgabe);
}

void ExportDateiMerken(std::string_view sektion, const std::string& datei)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(sektion, kUpisExportpath, datei, kUpisProfil);
}

int VorschlagNummer(std::string_view sektion)
{
    const CHApp* app = CHApp::Get();
    if (sektion == kSektionLfv) return app != nullptr ? app->GetSettingInt(kSektionSchorg, kUpisNummer, 1, kUpisProfil) : 1;
    const int letzte = app != nullptr ? app->GetSettingInt(sektion, kUpisNummer, 1, kUpisProfil) : 1;
    return letzte < kMaxNummer ? letzte + 1 : letzte;
}

void NummerSpeichern(std::string_view sektion, int nummer)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(sektion, kUpisNummer, std::to_string(nummer), kUpisProfil);
}

}  // namespace upisrap

int LfvTransfer(const std::string& datei, const SFiletransfer& angaben, const CImExBase::FortschrittFn& fortschritt)
{
    const CSchuljahrEndeAngepasst ende;
    CLfvDatei lfv(CImExBase::kExport, InterfaceDatei(datei));
    lfv.m_cVariante = angaben.m_cVariante;
    lfv.m_nNummer = angaben.m_nNummer;
    lfv.m_cUebertragung = angaben.m_cArt;
    if (lfv.Open(0) < 0) {
        DateiFehlerZeigen(lfv);
        return 0;
    }
    lfv.SetFortschritt(fortschritt);
    lfv.InitProgress(0, ExportAnzahl(kImExUntZeile, 0), 1);
    lfv.Vorbereiten();
    lfv.InitProgress(0, ExportAnzahl(kImExLehrer, 0), 1);
    // A walk that failed leaves the file unclosed: the previous one stays.
    if (lfv.Schreiben() < 0) {
        ImExFehlerZeigen(datei);
        return 0;
    }
    UpisSchliessen(lfv);
    return 0;
}

int SchorgTransfer(const std::string& datei, const SFiletransfer& angaben, const CImExBase::FortschrittFn& fortschritt)
{
    const CSchuljahrEndeAngepasst ende;
    CSchorgDatei schorg(CImExBase::kExport, InterfaceDatei(datei));
    schorg.m_cVariante = angaben.m_cVariante;
    schorg.m_nNummer = angaben.m_nNummer;
    if (const int offen = schorg.Open(0); offen < 0) {
        DateiFehlerZeigen(schorg);
        return offen;
    }
    schorg.SetFortschritt(fortschritt);
    schorg.WriteKopf();
    schorg.WriteSpaltenKopf();
    schorg.InitProgress(0, schorg.KlassenSammeln(), 1);
    schorg.WriteKlassen();
    return UpisSchliessen(schorg);
}

int AbsenzTransfer(const std::string& datei, const CImExBase::FortschrittFn& fortschritt)
{
    CAbsenzDatei absf(CImExBase::kExport, InterfaceDatei(datei));
    if (const int offen = absf.Open(0); offen < 0) {
        DateiFehlerZeigen(absf);
        return offen;
    }
    absf.SetFortschritt(fortschritt);
    absf.InitProgress(0, ExportAnzahl(kImExLehrer, 0), 1);
    absf.WriteKopf();
    if (const int ergebnis = absf.ExportLoop(kImExLehrer, 1, 0); ergebnis < 0) {
        ImExFehlerZeigen(datei);
        return ergebnis;
    }
    return UpisSchliessen(absf);
}
