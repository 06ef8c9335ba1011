#include "interfaces/other/ui/chseiten.h"

#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/imexeduc.h"
#include "interfaces/other/lagapes.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kEducTitel = 49514;
constexpr int kEducSeitenTitel = 49515;
constexpr int kLagapesTitel = 1813;
constexpr int kLagapesImportTitel = 1814;
constexpr int kLagapesExportTitel = 1815;
constexpr const char* kEducSchluessel = "Educ";
constexpr const char* kLagapesSchluessel = "Lagapes";

}  // namespace

CImportEducPropertyPage::CImportEducPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(educ::ImportOrdner());
    InitPage(kEducSeitenTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CImportEducPropertyPage::Transfer() { return EducImport(GetPfad(), SeitenFortschritt(*this)); }

CImportLagapesPropertyPage::CImportLagapesPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(lagapes::ImportOrdner());
    InitPage(kLagapesImportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CImportLagapesPropertyPage::Transfer() { return LagapesImport(GetPfad()); }

CExportLagapesPropertyPage::CExportLagapesPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(lagapes::ExportOrdner());
    InitPage(kLagapesExportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportLagapesPropertyPage::Transfer() { return LagapesExport(GetPfad()); }

void EducSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportEducPropertyPage(&sheet), LinguaText(kEducSeitenTitel));
    sheet.Starten();
}

void LagapesSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportLagapesPropertyPage(&sheet), LinguaText(kLagapesImportTitel));
    sheet.AddPage(new CExportLagapesPropertyPage(&sheet), LinguaText(kLagapesExportTitel));
    sheet.Starten();
}

void OnImportEduc(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kEducTitel, 1), owner, CImExPropertySheet::StartSeite(kEducSchluessel), kEducSchluessel);
    EducSheetFuellen(sheet);
    sheet.exec();
}

void OnLagapes(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kLagapesTitel, 1), owner, CImExPropertySheet::StartSeite(kLagapesSchluessel),
                             kLagapesSchluessel);
    LagapesSheetFuellen(sheet);
    sheet.exec();
}
