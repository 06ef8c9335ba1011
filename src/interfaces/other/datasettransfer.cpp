// The import and export runs of the Dataset interface with their
// "Dataset" settings.
#include <string>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "courses/kursdaten_refresh.h"
#include "interfaces/dateifehler.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/imexdataset.h"

namespace {

constexpr int kDatasetProfil = 1;
constexpr std::string_view kDatasetSektion = "Dataset";
constexpr int kDatasetProzent = 100;

std::string DatasetEinstellung(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kDatasetSektion, schluessel, {}, kDatasetProfil) : std::string();
}

void DatasetEinstellungSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kDatasetSektion, schluessel, text, kDatasetProfil);
}

void DatasetInfo(const CImExDataset::InfoFn& info, int text, int zeile)
{
    if (info) info(LinguaText(text, zeile));
}

}  // namespace

namespace dataset {

std::string ImportOrdner() { return DatasetEinstellung("Importpath"); }
std::string ExportOrdner() { return DatasetEinstellung("Exportpath"); }

std::filesystem::path DateiIm(const std::string& ordner, const std::string& name)
{
    std::string pfad = ordner;
    if (!pfad.empty() && (pfad.back() == '/' || pfad.back() == '\\')) pfad.pop_back();
    return pfad + "/" + name;
}

}  // namespace dataset

int DatasetImport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt, const CImExDataset::InfoFn& info)
{
    DatasetEinstellungSchreiben("Importpath", ordner);
    CImExDataset worker(CImExBase::kImport, dataset::DateiIm(ordner, "dsBasicData.txt"));
    worker.SetInfo(info);
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, kDatasetProzent, 1);
    // A file that cannot be read says so; a file that failed was taken back
    // and leaves the course data as they were.
    if (worker.Run(0, 0, 0) < 0) {
        DateiFehlerZeigen(worker);
        return 0;
    }
    RefreshKursDaten();
    return 0;
}

int DatasetExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt, const CImExDataset::InfoFn& info)
{
    DatasetEinstellungSchreiben("Exportpath", ordner);
    CImExDataset worker(CImExBase::kExport, dataset::DateiIm(ordner, "kvBasicData.txt"));
    worker.SetFortschritt(fortschritt);
    if (worker.Open(0) >= 0) {
        DatasetInfo(info, 40171, 1);
        worker.InitProgress(0, ExportAnzahl(kImExUntZeile, CImExSatz::kOptListen), 1);
        worker.ExportLoop(kImExUntZeile, 1, CImExSatz::kOptListen);
        DatasetInfo(info, 40171, 2);
        worker.InitProgress(0, ExportAnzahl(kImExKurswahl, 0), 1);
        worker.ExportLoop(kImExKurswahl, 1, 0);
        if (worker.Close() < 0) DateiFehlerZeigen(worker);
    } else {
        DateiFehlerZeigen(worker);
    }
    // The timetable file is written also when the first one failed.
    worker.SetFileName(dataset::DateiIm(ordner, "kvLesson.txt"));
    DatasetInfo(info, 40171, 3);
    worker.InitProgress(0, ExportAnzahl(kImExStunde, CImExSatz::kOptErsteZeile), 1);
    if (worker.Run(kImExStunde, 1, CImExSatz::kOptErsteZeile) != 0) DateiFehlerZeigen(worker);
    return 0;
}
