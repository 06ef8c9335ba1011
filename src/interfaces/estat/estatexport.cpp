// The export page's road: the statistics package written into the export
// folder, packed into its ".esi" archive, the archive copied into the
// E-Stat data folder, and the problems found shown in the diagnosis window.

#include <ctime>
#include <memory>
#include <string>

#include "base/dateifehler.h"
#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/lokalzeit.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatdateien.h"
#include "interfaces/estat/estatdiag.h"
#include "interfaces/estat/estatlauf.h"
#include "interfaces/estat/estatordner.h"
#include "interfaces/estat/estatstudenten.h"
#include "interfaces/estat/imexestat.h"
#include "interfaces/imexsatz.h"
#include "planning/diagitem.h"

namespace fs = std::filesystem;

namespace estatexport {
namespace {

constexpr int kSchritte = 90271;
enum Schritt {
    kSchueler = 1,
    kKlassen,
    kKlammerungen,
    kVorbereitung,
    kUnterricht,
    kStundentafeln,
    kSchreiben,
    kKopieren,
    kDiagnose,
};
constexpr int kMeldungen = 90272;
constexpr int kKopierfehler = 4;
constexpr int kDienststelleFalsch = 9;
constexpr std::string_view kLogText = "Export Statistikpaket\t";

void Zeigen(const SEStatExportLauf& lauf, int schritt)
{
    if (lauf.info) lauf.info(LinguaText(kSchritte, schritt));
}

// The external students of the data folder, when not read yet.
void StudentenLesen(const fs::path& ordner)
{
    CEStatDaten& daten = GetEStatDaten();
    if (daten.m_bStudentenGelesen == 0) ReadStudentenDat(ordner);
    if (daten.m_bUntStudentenGelesen == 0) ReadUntStudentenDat(ordner);
}

// Steps 5 to 13: every table of the package.
void Exportieren(CImExEStat& estat, const SEStatExportLauf& lauf)
{
    StudentenLesen(GetEStatDatenOrdner());
    estat.ExportVorbereiten();
    if (lauf.mitStudenten != 0) {
        Zeigen(lauf, kSchueler);
        estat.ExportSchueler();
    }
    Zeigen(lauf, kKlassen);
    {
        CImExSatz zaehler(kImExKlasse);
        estat.InitProgress(0, zaehler.Count() + 1, 1);
    }
    estat.Run(kImExKlasse, 1, 0);
    Zeigen(lauf, kKlammerungen);
    estat.InitProgress(0, 0, 1);
    estat.Run(kImExAlias, 1, CImExSatz::kOptNurKlassenAlias);
    Zeigen(lauf, kVorbereitung);
    estat.VorbereitungUnterricht();
    Zeigen(lauf, kUnterricht);
    estat.ExportUnterricht();
    Zeigen(lauf, kStundentafeln);
    estat.ExportKlassenstundentafeln();
    estat.EntferneLeereTabelle(nullptr, "SVN_ADRESSE");
}

// Step 14: the document written, packed and copied; the result of the
// write. Neither an archive of a document not written nor a copy of an
// archive not packed is made: either would carry an older file.
int Schreiben(CImExEStat& estat, const SEStatExportLauf& lauf, const std::string& ordner, const std::string& basis)
{
    Zeigen(lauf, kSchreiben);
    const int ergebnis = estat.Save();
    const fs::path dokument = estat.GetFileName();
    const fs::path archiv = fs::path(ordner) / (basis + ".esi");
    fs::path kopie;
    if (ergebnis == 0 && ZipDatei(archiv, dokument, basis + ".xml") == 0) {
        Zeigen(lauf, kKopieren);
        if (const int fehler = CopyDateiInOrdner(archiv, GetEStatDatenOrdner(), kopie, true); fehler != 0) {
            ShowMeldungText(LinguaText(kMeldungen, kKopierfehler) + ": " + ordner + ": " + FileErrorText(fehler),
                            MB_OK | MB_ICONEXCLAMATION);
        }
    }
    estat.Protokoll(ergebnis, std::string(kLogText) + dokument.string() + "\t" + kopie.string());
    return ergebnis;
}

std::tm Jetzt(const SEStatExportLauf& lauf)
{
    return lauf.uhr ? lauf.uhr() : LokaleZeitteile(std::time(nullptr)).value_or(std::tm{});
}

}  // namespace
}  // namespace estatexport

int EStatStatistikExport(const SEStatExportLauf& lauf)
{
    using namespace estatexport;
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(estatlauf::kSektion, EStatSchluessel(estatlauf::kExportPfad), lauf.ordner, 1);
    }
    std::string ordner = lauf.ordner;
    if (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();

    CImExEStat estat(CImExBase::kExport, {}, lauf.uhr);
    estat.SetMitStudenten(lauf.mitStudenten);
    estat.SetFortschritt(lauf.fortschritt);
    const std::string basis = EStatPaketName(estat.GetDienststelle(), Jetzt(lauf));
    int ergebnis = -1;
    if (basis.empty()) {
        // An office id that is no number names no file.
        ShowMeldungText(FormatLinguaText(kMeldungen, kDienststelleFalsch, estat.GetDienststelle().c_str()),
                        MB_OK | MB_ICONEXCLAMATION);
        estat.Protokoll(ergebnis, std::string(kLogText) + ordner);
    } else {
        estat.SetFileName(fs::path(ordner) / (basis + ".xml"));
        ergebnis = estat.CreateDokument();
        if (ergebnis != 0) {
            ShowMeldung(0, estat.GetFehlerText(), 0, ordner);
            estat.Protokoll(ergebnis, std::string(kLogText) + estat.GetFileName().string());
        } else {
            Exportieren(estat, lauf);
            ergebnis = Schreiben(estat, lauf, ordner, basis);
        }
    }

    std::unique_ptr<CDiagItemList> liste = estat.TakeDiagListe();
    const std::size_t meldungen = liste->size();
    if (meldungen > 0) {
        Zeigen(lauf, kDiagnose);
        EStatDiagOeffnen(liste, true);
    } else {
        EStatExportDiagSchliessen();
    }
    const CHDoc* doc = CHDoc::GetAktuell();
    estat.Protokoll(0, std::string(kLogText) + "Meldungen: " + std::to_string(meldungen) + "\t" +
                           (doc != nullptr ? doc->GetPathName().string() : std::string()));
    return ergebnis;
}
