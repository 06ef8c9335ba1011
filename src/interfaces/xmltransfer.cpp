#include "interfaces/xmltransfer.h"

#include <string_view>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "interfaces/imexxmlformat.h"
#include "model/importuebernahme.h"
#include "model/namensindex.h"

namespace xmltransfer {
namespace {

constexpr int kProfil = 1;
constexpr std::string_view kSektion = "XML";
// Message numbers -(text * 100 + line).
constexpr int kTitelZeile = -4964501;
constexpr int kTextOk = -900201;
constexpr int kTextFehler = 801;

std::string PfadLesen(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kSektion, schluessel, {}, kProfil) : std::string();
}

void PfadSchreiben(std::string_view schluessel, const std::string& datei)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kSektion, schluessel, datei, kProfil);
}

// The worker with its progress from 0 to 1000 and the busy pointer on.
void Vorbereiten(CImExXmlFormat& worker, const CImExBase::FortschrittFn& fortschritt,
                 const CImExBase::SanduhrFn& sanduhr)
{
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, kFortschrittEnde, 1);
    if (sanduhr) sanduhr(true);
}

// The box of a result: "Ok" for a successful import, the error text for a
// positive result.
void ErgebnisZeigen(CImExXmlFormat& worker, int ergebnis, bool import)
{
    if (ergebnis > 0) {
        ShowMeldung(kTitelZeile, XmlFehlerText(ergebnis));
    } else if (ergebnis == 0) {
        // The export sets its own range by its records.
        worker.InitProgress(0, kFortschrittEnde, 1);
        worker.SetProgressPos(kFortschrittEnde);
        if (import) ShowMeldung(kTitelZeile, {}, kTextOk);
    }
}

}  // namespace

std::string ImportDatei() { return PfadLesen("Importpath"); }
std::string ExportDatei() { return PfadLesen("Exportpath"); }

}  // namespace xmltransfer

std::string XmlFehlerText(int ergebnis)
{
    return LinguaText(xmltransfer::kTextFehler, 1) + " (" + std::to_string(ergebnis) + ")";
}

int XmlImportTransfer(const std::string& datei, const CImExBase::FortschrittFn& fortschritt,
                      const CImExBase::SanduhrFn& sanduhr)
{
    xmltransfer::PfadSchreiben("Importpath", datei);
    CImExXmlFormat worker(CImExBase::kImport, datei);
    return XmlImportAusfuehren(worker, fortschritt, sanduhr);
}

int XmlImportAusfuehren(CImExXmlFormat& worker, const CImExBase::FortschrittFn& fortschritt,
                        const CImExBase::SanduhrFn& sanduhr)
{
    // A file that fails leaves the school as it was.
    CImportLauf lauf;
    xmltransfer::Vorbereiten(worker, fortschritt, sanduhr);
    worker.BeforeImport();
    int ergebnis = 0;
    {
        const CNamensIndexZeit namensIndex(CNamensIndexZeit::kVollstaendig);
        ergebnis = worker.ImportDocument();
    }
    xmltransfer::ErgebnisZeigen(worker, ergebnis, true);
    worker.AfterImport();
    if (sanduhr) sanduhr(false);
    if (ergebnis == 0) lauf.Uebernehmen();
    return ergebnis;
}

int XmlExportTransfer(const std::string& datei, const CImExBase::FortschrittFn& fortschritt,
                      const CImExBase::SanduhrFn& sanduhr)
{
    xmltransfer::PfadSchreiben("Exportpath", datei);
    CImExXmlFormat worker(CImExBase::kExport, datei);
    xmltransfer::Vorbereiten(worker, fortschritt, sanduhr);
    const int ergebnis = worker.ExportDocument();
    xmltransfer::ErgebnisZeigen(worker, ergebnis, false);
    worker.AfterImport();
    if (sanduhr) sanduhr(false);
    return ergebnis;
}
