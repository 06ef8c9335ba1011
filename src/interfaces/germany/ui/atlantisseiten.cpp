#include "interfaces/germany/ui/atlantisseiten.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/atlantistransfer.h"
#include "interfaces/ui/seitenfortschritt.h"
#include "interfaces/imexseite.h"

namespace {

constexpr int kAtlantisSchnittstelle = 49615;
constexpr int kAtlantisImportTitel = 49616;
constexpr int kAtlantisExportTitel = 49617;
constexpr int kAtlantisStatistikTitel = 49542;

std::string AtlantisFilter() { return LinguaText(9077, 1) + "|*.TXT"; }

}  // namespace

CImportAtlantisPropertyPage::CImportAtlantisPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(atlantis::ImportPfad());
    InitPage(kAtlantisImportTitel, AtlantisFilter(), "TXT", imexseite::kDatei);
    m_Status.Anlegen(*this);
}

int CImportAtlantisPropertyPage::Transfer() { return AtlantisImport(GetPfad(), &m_Status, SeitenFortschritt(*this)); }

CExportAtlantisPropertyPage::CExportAtlantisPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(atlantis::ExportPfad());
    InitPage(kAtlantisExportTitel, AtlantisFilter(), "TXT", imexseite::kDatei);
    m_Status.Anlegen(*this);
    m_Status.SetInfo({});
    m_Status.SetZeilennummer({});
}

int CExportAtlantisPropertyPage::Transfer() { return AtlantisExport(GetPfad(), &m_Status, SeitenFortschritt(*this)); }

CStatistikAtlantisPropertyPage::CStatistikAtlantisPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(atlantis::StatistikOrdner());
    InitPage(kAtlantisStatistikTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CStatistikAtlantisPropertyPage::Transfer() { return AtlantisStatistik(GetPfad()); }

void AtlantisSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportAtlantisPropertyPage(&sheet), LinguaText(kAtlantisImportTitel));
    sheet.AddPage(new CExportAtlantisPropertyPage(&sheet), LinguaText(kAtlantisExportTitel));
    sheet.AddPage(new CStatistikAtlantisPropertyPage(&sheet), LinguaText(kAtlantisStatistikTitel));
    sheet.Starten();
}

void OnAtlantis(QWidget* owner)
{
    CImExPropertySheet sheet(kAtlantisSchnittstelle, owner, CImExPropertySheet::StartSeite("Atlantis"), "Atlantis");
    AtlantisSheetFuellen(sheet);
    sheet.exec();
}
