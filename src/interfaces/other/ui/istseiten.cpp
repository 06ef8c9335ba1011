#include "interfaces/other/ui/istseiten.h"

#include <QLabel>
#include <QProgressBar>

#include "base/texttabelle.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/partnerbibliotheken.h"

namespace {

constexpr int kIstTitel = 1607;  // "Import/Export IST"
constexpr const char* kIstSchluessel = "IST";

// A page without a name: the button alone; the library shows its own
// progress.
void OhneNamen(CImExPage& seite)
{
    seite.InitPage(kIstTitel, {}, {}, imexseite::kOhneName);
    seite.Fortschritt().hide();
    seite.FortschrittText().hide();
    seite.Inhalt().addStretch(1);
}

int IstTransfer(bool import) { return IstAusfuehren(import) == kPluginGelaufen ? 0 : -1; }

}  // namespace

CImportISTPropertyPage::CImportISTPropertyPage(QWidget* parent) : CImportPropertyPage(parent) { OhneNamen(*this); }

int CImportISTPropertyPage::Transfer() { return IstTransfer(true); }

CExportISTPropertyPage::CExportISTPropertyPage(QWidget* parent) : CExportPropertyPage(parent) { OhneNamen(*this); }

int CExportISTPropertyPage::Transfer() { return IstTransfer(false); }

void IstSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportISTPropertyPage(&sheet), "Importieren von IST");
    sheet.AddPage(new CExportISTPropertyPage(&sheet), "Exportieren zur IST");
    sheet.Starten();
}

void OnIstAnbindung(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kIstTitel, 1), owner, CImExPropertySheet::StartSeite(kIstSchluessel), kIstSchluessel);
    IstSheetFuellen(sheet);
    sheet.exec();
}
