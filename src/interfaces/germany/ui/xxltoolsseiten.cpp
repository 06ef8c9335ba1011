#include "interfaces/germany/ui/xxltoolsseiten.h"

#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/germany/xxltoolstransfer.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kXxlTitel = 49509;
constexpr int kXxlExportTitel = 49508;
constexpr const char* kXxlSchluessel = "BWxxlTools";

}  // namespace

CExportXxlToolsPage::CExportXxlToolsPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(xxltools::ExportOrdner());
    InitPage(kXxlExportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportXxlToolsPage::Transfer() { return XxlToolsExport(GetPfad(), SeitenFortschritt(*this), m_Uhr); }

void XxlToolsSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportXxlToolsPage(&sheet), LinguaText(kXxlExportTitel));
    sheet.Starten();
}

void OnExportXxlTools(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kXxlTitel, 1), owner, CImExPropertySheet::StartSeite(kXxlSchluessel), kXxlSchluessel);
    XxlToolsSheetFuellen(sheet);
    sheet.exec();
}
