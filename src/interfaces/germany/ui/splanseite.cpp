#include "interfaces/germany/ui/splanseite.h"

#include <QLabel>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/splan.h"
#include "interfaces/imexseite.h"

namespace splanseite {

constexpr int kTitel = 49626;
constexpr int kExportTitel = 49628;
constexpr int kHinweis = 90158;
constexpr const char* kSchluessel = "S-Plan";

}  // namespace splanseite

CExportSPlanPropertyPage::CExportSPlanPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(splan::ExportOrdner());
    InitPage(splanseite::kExportTitel, {}, {}, imexseite::kOrdner);
    auto* hinweis = new QLabel(QtText(LinguaText(splanseite::kHinweis)), this);
    hinweis->setObjectName(QStringLiteral("hinweis"));
    hinweis->setWordWrap(true);
    Inhalt().addWidget(hinweis);
    Inhalt().addStretch(1);
}

int CExportSPlanPropertyPage::Transfer() { return SPlanExport(GetPfad()); }

void SPlanSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportSPlanPropertyPage(&sheet), LinguaText(splanseite::kExportTitel));
    sheet.Starten();
}

void OnSPlan(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(splanseite::kTitel, 1), owner,
                             CImExPropertySheet::StartSeite(splanseite::kSchluessel), splanseite::kSchluessel);
    SPlanSheetFuellen(sheet);
    sheet.exec();
}
