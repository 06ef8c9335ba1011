#include "interfaces/other/ui/siceseiten.h"

#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/imexsice.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kSiceTitel = 49526;
constexpr int kSiceSeitenTitel = 49529;
// The captions of the two pages' dialogs.
constexpr const char* kSiceImportReiter = "Import SICE";
constexpr const char* kSiceExportReiter = "Export SICE";

}  // namespace

CImportSICEPropertyPage::CImportSICEPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(sice::ImportOrdner());
    InitPage(kSiceSeitenTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CImportSICEPropertyPage::Transfer()
{
    return SiceImport(GetPfad(), SeitenFortschritt(*this), SeitenInfo(*this)) < 0 ? -1 : 0;
}

CExportSICEPropertyPage::CExportSICEPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(sice::ExportOrdner());
    InitPage(kSiceSeitenTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportSICEPropertyPage::Transfer() { return SiceExport(GetPfad(), SeitenFortschritt(*this)) < 0 ? -1 : 0; }

void SiceSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportSICEPropertyPage(&sheet), kSiceImportReiter);
    sheet.AddPage(new CExportSICEPropertyPage(&sheet), kSiceExportReiter);
    sheet.Starten();
}

void OnImExSICE(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kSiceTitel, 1), owner, CImExPropertySheet::StartSeite(sice::kSektion), sice::kSektion);
    SiceSheetFuellen(sheet);
    sheet.exec();
}
