#include "interfaces/germany/ui/brandenburgseiten.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/brandenburgtransfer.h"
#include "interfaces/ui/seitenfortschritt.h"
#include "interfaces/imexseite.h"

namespace {

constexpr int kBrandenburgTitel = 1647;
constexpr int kBrandenburgImportTitel = 1648;
constexpr int kBrandenburgExportTitel = 1649;
constexpr int kDateiSchalter = 90164;  // 1 key file, 2 teacher file
constexpr int kSchluesselDateiKnopf = 16452;
constexpr int kLehrerDateiKnopf = 16453;

QCheckBox* DateiSchalter(QWidget* seite, int zeile, int id)
{
    auto* schalter = new QCheckBox(QtText(LinguaText(kDateiSchalter, zeile)), seite);
    schalter->setObjectName(QString::number(id));
    schalter->setChecked(true);
    return schalter;
}

}  // namespace

CImportBrandenburgPropertyPage::CImportBrandenburgPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(brandenburg::ImportOrdner());
    InitPage(kBrandenburgImportTitel, {}, {}, imexseite::kOrdner);
    m_pSchluessel = DateiSchalter(this, 1, kSchluesselDateiKnopf);
    m_pLehrer = DateiSchalter(this, 2, kLehrerDateiKnopf);
    Inhalt().addWidget(m_pSchluessel);
    Inhalt().addWidget(m_pLehrer);
    Inhalt().addStretch(1);
}

int CImportBrandenburgPropertyPage::Transfer()
{
    return BrandenburgImport(GetPfad(), m_pSchluessel->isChecked(), m_pLehrer->isChecked(), SeitenFortschritt(*this));
}

CExportBrandenburgPropertyPage::CExportBrandenburgPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(brandenburg::ExportOrdner());
    InitPage(kBrandenburgExportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportBrandenburgPropertyPage::Transfer() { return BrandenburgExport(GetPfad(), SeitenFortschritt(*this)); }

void BrandenburgSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportBrandenburgPropertyPage(&sheet), LinguaText(kBrandenburgImportTitel));
    sheet.AddPage(new CExportBrandenburgPropertyPage(&sheet), LinguaText(kBrandenburgExportTitel));
    sheet.Starten();
}

void OnBrandenburg(QWidget* owner)
{
    CImExPropertySheet sheet(kBrandenburgTitel, owner, CImExPropertySheet::StartSeite("Brandenburg"), "Brandenburg");
    BrandenburgSheetFuellen(sheet);
    sheet.exec();
}
