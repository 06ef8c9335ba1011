#include "report/ui/druckereinrichtung.h"

#include <optional>

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "base/programm.h"

namespace {

struct SDruckerWahl {
    QString drucker;  // empty: the default printer, or a PDF file without one
    QPageLayout seite;
};

struct CDruckerWahlHaken {
    using Typ = std::optional<SDruckerWahl>;
};

std::optional<SDruckerWahl>& Wahl() { return TheDienste().Wert<CDruckerWahlHaken>(); }

}  // namespace

bool DruckerEinrichten(QWidget* eltern, const std::function<int(QDialog&)>& ausfuehren)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull()) drucker.setOutputFormat(QPrinter::PdfFormat);
    DruckerEinrichtungAnwenden(drucker);
    QPageSetupDialog dialog(&drucker, eltern);
    const int ergebnis = ausfuehren ? ausfuehren(dialog) : dialog.exec();
    if (ergebnis != QDialog::Accepted) return false;
    Wahl() = SDruckerWahl{drucker.outputFormat() == QPrinter::NativeFormat ? drucker.printerName() : QString(),
                          drucker.pageLayout()};
    return true;
}

void DruckerEinrichtungAnwenden(QPrinter& drucker)
{
    const std::optional<SDruckerWahl>& wahl = Wahl();
    if (!wahl) return;
    if (!wahl->drucker.isEmpty() && !QPrinterInfo::printerInfo(wahl->drucker).isNull()) {
        drucker.setOutputFormat(QPrinter::NativeFormat);
        drucker.setPrinterName(wahl->drucker);
    }
    drucker.setPageLayout(wahl->seite);
}

void DruckerEinrichtungSeite(QPrinter& drucker)
{
    if (const std::optional<SDruckerWahl>& wahl = Wahl()) drucker.setPageLayout(wahl->seite);
}

void DruckerEinrichtungVergessen() { Wahl().reset(); }
