#include "interfaces/germany/rhpftransfer.h"

#include <memory>
#include <string_view>

#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/germany/rhpftabellen.h"
#include "interfaces/imexdbf.h"
#include "interfaces/imexsatz.h"

namespace {

constexpr int kRhpfProfil = 1;
constexpr std::string_view kRhpfSektion = "RHPF-LS";
// The teachers' reduction hours: lessons, the kind word with its high bit.
constexpr int kRhpfAnrechnung = 0x1000 | kImExUntZeile;

template <class T>
int RhpfTabelleSchreiben(const std::string& ordner, std::string_view name, int art,
                         const CImExBase::FortschrittFn& fortschritt)
{
    T tabelle;
    const std::string datei = ordner + "/" + std::string(name);
    CImExDbf worker(CImExBase::kExport, datei, &tabelle);
    worker.SetFortschritt(fortschritt);
    if (worker.Open(art) < 0) {
        // A table that cannot be created says so; the others are written.
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        return -1;
    }
    worker.InitProgress(0, ExportAnzahl(art, 0), 1);
    int ergebnis = worker.ExportLoop(art, 1, 0);
    // A table that could not be written has shown its message.
    if (worker.Close() < 0) ergebnis = -1;
    return ergebnis;
}

}  // namespace

namespace rhpf {
std::string ExportOrdner()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kRhpfSektion, "Exportpath", {}, kRhpfProfil) : std::string();
}
}  // namespace rhpf

int RhpfExport(const std::string& ordnerText, const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kRhpfSektion, "Exportpath", ordnerText, kRhpfProfil);
    std::string ordner = ordnerText;
    if (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();
    RhpfTabelleSchreiben<CRhpfKlassen>(ordner, "Klassen.dbf", kImExKlasse, fortschritt);
    RhpfTabelleSchreiben<CRhpfKlSollSt>(ordner, "KlSollSt.dbf", kImExUntZeile, fortschritt);
    RhpfTabelleSchreiben<CRhpfLehrer>(ordner, "Lehrer.dbf", kImExLehrer, fortschritt);
    RhpfTabelleSchreiben<CRhpfLehrbef>(ordner, "Lehrbef.dbf", kImExLehrbefaehigung, fortschritt);
    RhpfTabelleSchreiben<CRhpfLehrAnr>(ordner, "LehrAnr.dbf", kRhpfAnrechnung, fortschritt);
    return RhpfTabelleSchreiben<CRhpfSchueler>(ordner, "Schueler.dbf", kImExStudent, fortschritt);
}
