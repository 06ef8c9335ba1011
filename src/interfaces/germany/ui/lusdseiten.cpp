#include "interfaces/germany/ui/lusdseiten.h"

#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/germany/lusdtransfer.h"
#include "interfaces/ui/seitenfortschritt.h"
#include "interfaces/imexseite.h"

namespace {

constexpr int kLusdTitel = 1602;
constexpr int kLusdImportTitel = 1603;
constexpr int kLusdExportTitel = 1604;

std::string LusdFilter() { return LinguaText(9077, 1) + "|*.TXT"; }

}  // namespace

CImportLusdPropertyPage::CImportLusdPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(lusd::ImportDatei());
    InitPage(kLusdImportTitel, LusdFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CImportLusdPropertyPage::Transfer() { return LusdImport(GetPfad(), SeitenFortschritt(*this)); }

CExportLusdPropertyPage::CExportLusdPropertyPage(QWidget* parent)
    : CExportPropertyPage(parent), m_bKlassengruppe(lusd::Klassengruppe())
{
    SetPfad(lusd::ExportDatei());
    InitPage(kLusdExportTitel, LusdFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportLusdPropertyPage::Transfer() { return LusdExport(GetPfad(), m_bKlassengruppe, SeitenFortschritt(*this)); }

void LusdSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportLusdPropertyPage(&sheet), LinguaText(kLusdImportTitel));
    sheet.AddPage(new CExportLusdPropertyPage(&sheet), LinguaText(kLusdExportTitel));
    sheet.Starten();
}

void OnLusd(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kLusdTitel, 1), owner, CImExPropertySheet::StartSeite("LUSD"), "LUSD");
    LusdSheetFuellen(sheet);
    sheet.exec();
}
