#include "interfaces/other/ui/unioseiten.h"

#include <QLabel>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/imexunio.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kUnioTitel = 49664;
constexpr int kUnioExportTitel = 49663;
constexpr const char* kUnioSchluessel = "Unio";

std::string UnioFilter() { return LinguaText(9077, 1) + "|*.TXT"; }

}  // namespace

CImportUnioPropertyPage::CImportUnioPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(unio::ImportDatei());
    InitPage(kUnioTitel, UnioFilter(), "TXT", imexseite::kDatei);
    FortschrittText().clear();
    Inhalt().addStretch(1);
}

int CImportUnioPropertyPage::Transfer() { return UnioImport(GetPfad(), SeitenFortschritt(*this), SeitenInfo(*this)); }

CExportUnioPropertyPage::CExportUnioPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(unio::ExportDatei());
    InitPage(kUnioExportTitel, UnioFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportUnioPropertyPage::Transfer() { return UnioExport(GetPfad(), SeitenFortschritt(*this), SeitenInfo(*this)); }

void UnioSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportUnioPropertyPage(&sheet), LinguaText(kUnioTitel));
    sheet.AddPage(new CExportUnioPropertyPage(&sheet), LinguaText(kUnioExportTitel));
    sheet.Starten();
}

void OnImExUnio(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kUnioTitel, 1), owner, CImExPropertySheet::StartSeite(kUnioSchluessel), kUnioSchluessel);
    UnioSheetFuellen(sheet);
    sheet.exec();
}
