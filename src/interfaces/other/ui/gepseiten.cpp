#include "interfaces/other/ui/gepseiten.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/geptransfer.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kGepSheetTitel = 1801;
constexpr int kGepSeitenTitel = 1803;
constexpr const char* kGepSchluessel = "GEP";
constexpr int kGepFertigPause = 1000;

// The step in the page's status text, painted at once.
GepStatusFn GepSeitenStatus(CImExPage& seite)
{
    return [&seite](const std::string& text) {
        seite.FortschrittText().setText(QtText(text));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

}  // namespace

CImportPP::CImportPP(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(gep::ImportOrdner());
    InitPage(kGepSeitenTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CImportPP::Transfer()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int ergebnis = GepImport(GetPfad(), GepSeitenStatus(*this));
    QGuiApplication::restoreOverrideCursor();
    return ergebnis;
}

CExportPP::CExportPP(QWidget* parent) : CExportPropertyPage(parent), m_bBelgisch(gep::Belgisch())
{
    SetPfad(gep::ExportOrdner());
    InitPage(kGepSeitenTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportPP::Transfer()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int ergebnis = GepExport(GetPfad(), m_bBelgisch, GepSeitenStatus(*this), SeitenFortschritt(*this));
    QGuiApplication::restoreOverrideCursor();
    // "FERTIG!" stays readable for a moment before the sheet closes.
    QEventLoop pause;
    QTimer::singleShot(kGepFertigPause, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
    return ergebnis;
}

void GepSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportPP(&sheet), "GEP->Horix");
    sheet.AddPage(new CExportPP(&sheet), "Horix->GEP");
    sheet.Starten();
}

void OnImExGep(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kGepSheetTitel, 1), owner, CImExPropertySheet::StartSeite(kGepSchluessel),
                             kGepSchluessel);
    GepSheetFuellen(sheet);
    sheet.exec();
}
