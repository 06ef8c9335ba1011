#include "interfaces/other/ui/proecoseiten.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/proecotransfer.h"
#include "interfaces/other/ui/proecodiagview.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kProEcoSheetTitel = 49611;
constexpr int kProEcoImportTitel = 49612;
constexpr int kProEcoExportTitel = 49613;
constexpr const char* kProEcoSchluessel = "Proeco";
constexpr int kProEcoOrdnerFrage = -4000101;  // "Bitte geben Sie einen Importdateinamen an !"

}  // namespace

CProEcoImportPage::CProEcoImportPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(proeco::ImportOrdner());
    InitPage(kProEcoImportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CProEcoImportPage::Transfer()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int ergebnis = ProEcoImport(GetPfad());
    QGuiApplication::restoreOverrideCursor();
    return ergebnis;
}

CProEcoExportPage::CProEcoExportPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(proeco::ExportOrdner());
    InitPage(kProEcoExportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CProEcoExportPage::Transfer()
{
    // The import folder the check needs, when none is stored.
    const ProEcoOrdnerFrage frage = [this]() -> std::optional<std::string> {
        QGuiApplication::restoreOverrideCursor();
        COrdnerDlg dialog(window(), MeldungText(kProEcoOrdnerFrage), {});
        const bool gewaehlt = dialog.DoModal() == 1;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (!gewaehlt) return std::nullopt;
        return dialog.GetPath();
    };
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int ergebnis = ProEcoExport(GetPfad(), frage, ProEcoDiagOeffnen, SeitenFortschritt(*this));
    QGuiApplication::restoreOverrideCursor();
    return ergebnis;
}

void ProEcoSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CProEcoImportPage(&sheet), LinguaText(kProEcoImportTitel, 1));
    sheet.AddPage(new CProEcoExportPage(&sheet), LinguaText(kProEcoExportTitel, 1));
    sheet.Starten();
}

void OnImExProEco(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kProEcoSheetTitel, 1), owner,
                             CImExPropertySheet::StartSeite(kProEcoSchluessel), kProEcoSchluessel);
    ProEcoSheetFuellen(sheet);
    sheet.exec();
}
