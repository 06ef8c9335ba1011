#include "interfaces/germany/ui/rhpfseite.h"

#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/germany/rhpftransfer.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kRhpfTitel = 1620;
constexpr int kRhpfExportTitel = 1621;

}  // namespace

CExportRhpfPage::CExportRhpfPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(rhpf::ExportOrdner());
    InitPage(kRhpfExportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportRhpfPage::Transfer() { return RhpfExport(GetPfad(), SeitenFortschritt(*this)); }

void RhpfSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportRhpfPage(&sheet), LinguaText(kRhpfExportTitel));
    sheet.Starten();
}

void OnExportRhpf(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kRhpfTitel, 1), owner, 0, {});
    RhpfSheetFuellen(sheet);
    sheet.exec();
}
