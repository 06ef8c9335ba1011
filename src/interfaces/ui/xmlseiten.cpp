#include "interfaces/ui/xmlseiten.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"
#include "interfaces/xmltransfer.h"

namespace {

constexpr int kXmlTitel = 49645;
constexpr int kXmlImportSeite = 49647;
constexpr int kXmlExportSeite = 49648;
constexpr const char* kXmlSchluessel = "XML";

void XmlWarteZeiger(bool an)
{
    if (an) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace

CImportXmlPropertyPage::CImportXmlPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(xmltransfer::ImportDatei());
    InitPage(kXmlTitel, {}, {}, imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CImportXmlPropertyPage::Transfer() { return XmlImportTransfer(GetPfad(), SeitenFortschritt(*this), XmlWarteZeiger); }

CExportXmlPropertyPage::CExportXmlPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(xmltransfer::ExportDatei());
    InitPage(kXmlTitel, {}, {}, imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportXmlPropertyPage::Transfer() { return XmlExportTransfer(GetPfad(), SeitenFortschritt(*this), XmlWarteZeiger); }

void XmlSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportXmlPropertyPage(&sheet), LinguaText(kXmlImportSeite));
    sheet.AddPage(new CExportXmlPropertyPage(&sheet), LinguaText(kXmlExportSeite));
    sheet.Starten();
}

void OnXmlImportExport(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kXmlTitel, 1), owner, CImExPropertySheet::StartSeite(kXmlSchluessel), kXmlSchluessel);
    XmlSheetFuellen(sheet);
    sheet.exec();
}
