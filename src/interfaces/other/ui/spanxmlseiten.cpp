#include "interfaces/other/ui/spanxmlseiten.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/gestibxml.h"
#include "interfaces/other/sagaxml.h"
#include "interfaces/other/spanxmllauf.h"
#include "interfaces/other/ui/spanabgleichdlg.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace spanxmlseiten {
namespace {

constexpr int kGestIBTitel = 49666;
constexpr int kSagaTitel = 49644;
constexpr int kImportTitel = 49647;
constexpr int kExportTitel = 49648;

void SeiteEinrichten(CImExPage& seite, const char* sektion, const char* schluessel, int titel)
{
    seite.SetPfad(spanxml::Pfad(sektion, schluessel));
    seite.InitPage(titel, "", "", imexseite::kDatei);
    seite.Inhalt().addStretch(1);
}

void SheetZeigen(int titel, const char* schluessel, QWidget* owner, void (*fuellen)(CImExPropertySheet&))
{
    CImExPropertySheet sheet(LinguaText(titel, 1), owner, CImExPropertySheet::StartSeite(schluessel), schluessel);
    fuellen(sheet);
    sheet.exec();
}

}  // namespace
}  // namespace spanxmlseiten

SpanXmlUmgebung SpanXmlSeitenUmgebung(CImExPage& seite)
{
    SpanXmlUmgebung umgebung;
    umgebung.fortschritt = SeitenFortschritt(seite);
    umgebung.sanduhr = [](bool an) {
        if (an) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            QGuiApplication::restoreOverrideCursor();
        }
    };
    umgebung.abgleich = [&seite](const std::vector<CDatenabgleichEintrag*>& eintraege, bool mitVorname) {
        CImExAbgleichDlg dialog(eintraege, mitVorname, &seite);
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool ok = dialog.exec() == QDialog::Accepted;
        QGuiApplication::restoreOverrideCursor();
        return ok;
    };
    return umgebung;
}

CGestIBImportPage::CGestIBImportPage(QWidget* parent) : CImportPropertyPage(parent)
{
    spanxmlseiten::SeiteEinrichten(*this, gestib::kSektion, "Importpath", spanxmlseiten::kImportTitel);
}

int CGestIBImportPage::Transfer()
{
    GestIBImport(GetPfad(), SpanXmlSeitenUmgebung(*this));
    return 0;
}

CGestIBExportPage::CGestIBExportPage(QWidget* parent) : CExportPropertyPage(parent)
{
    spanxmlseiten::SeiteEinrichten(*this, gestib::kSektion, "Exportpath", spanxmlseiten::kExportTitel);
}

int CGestIBExportPage::Transfer()
{
    GestIBExport(GetPfad(), SpanXmlSeitenUmgebung(*this));
    return 0;
}

CSagaImportPage::CSagaImportPage(QWidget* parent) : CImportPropertyPage(parent)
{
    spanxmlseiten::SeiteEinrichten(*this, saga::kSektion, "Importpath", spanxmlseiten::kImportTitel);
}

int CSagaImportPage::Transfer()
{
    SagaImport(GetPfad(), SpanXmlSeitenUmgebung(*this));
    return 0;
}

CSagaExportPage::CSagaExportPage(QWidget* parent) : CExportPropertyPage(parent)
{
    spanxmlseiten::SeiteEinrichten(*this, saga::kSektion, "Exportpath", spanxmlseiten::kExportTitel);
}

int CSagaExportPage::Transfer()
{
    ShowMeldungText("not implemented yet");
    return 0;
}

void GestIBSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CGestIBImportPage(&sheet), LinguaText(spanxmlseiten::kImportTitel, 1));
    sheet.AddPage(new CGestIBExportPage(&sheet), LinguaText(spanxmlseiten::kExportTitel, 1));
    sheet.Starten();
}

void SagaSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CSagaImportPage(&sheet), LinguaText(spanxmlseiten::kImportTitel, 1));
    sheet.AddPage(new CSagaExportPage(&sheet), LinguaText(spanxmlseiten::kExportTitel, 1));
    sheet.Starten();
}

void OnGestIB(QWidget* owner) { spanxmlseiten::SheetZeigen(spanxmlseiten::kGestIBTitel, gestib::kSektion, owner, GestIBSheetFuellen); }

void OnSaga(QWidget* owner) { spanxmlseiten::SheetZeigen(spanxmlseiten::kSagaTitel, saga::kSektion, owner, SagaSheetFuellen); }
