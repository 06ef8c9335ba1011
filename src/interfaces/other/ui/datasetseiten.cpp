#include "interfaces/other/ui/datasetseiten.h"

#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/imexdataset.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kDatasetTitel = 40336;
constexpr int kDatasetImportTitel = 40337;
constexpr int kDatasetExportTitel = 40338;
constexpr const char* kDatasetSchluessel = "Dataset";

}  // namespace

CImportDatasetPropertyPage::CImportDatasetPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(dataset::ImportOrdner());
    InitPage(kDatasetImportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CImportDatasetPropertyPage::Transfer() { return DatasetImport(GetPfad(), SeitenFortschritt(*this), SeitenInfo(*this)); }

CExportDatasetPropertyPage::CExportDatasetPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(dataset::ExportOrdner());
    InitPage(kDatasetExportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportDatasetPropertyPage::Transfer() { return DatasetExport(GetPfad(), SeitenFortschritt(*this), SeitenInfo(*this)); }

void DatasetSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportDatasetPropertyPage(&sheet), LinguaText(kDatasetImportTitel));
    sheet.AddPage(new CExportDatasetPropertyPage(&sheet), LinguaText(kDatasetExportTitel));
    sheet.Starten();
}

void OnDataset(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kDatasetTitel, 1), owner, CImExPropertySheet::StartSeite(kDatasetSchluessel, 1), kDatasetSchluessel);
    DatasetSheetFuellen(sheet);
    sheet.exec();
}
