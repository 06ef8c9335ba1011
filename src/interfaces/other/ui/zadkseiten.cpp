#include "interfaces/other/ui/zadkseiten.h"

#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "interfaces/imexseite.h"
#include "interfaces/other/imexedumaster.h"
#include "interfaces/other/imexgas.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kEduMasterTitel = 49604;
constexpr int kGasTitel = 49536;
constexpr const char* kEduMasterSchluessel = "EduMaster";
constexpr const char* kGasSchluessel = "GAS";

std::string ZaDkFilter() { return LinguaText(9077, 1) + "|*.TXT"; }

}  // namespace

CExportEduMasterPropertyPage::CExportEduMasterPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(edumaster::ExportDatei());
    InitPage(kEduMasterTitel, ZaDkFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportEduMasterPropertyPage::Transfer() { return EduMasterExport(GetPfad(), SeitenFortschritt(*this)) < 0 ? -1 : 0; }

CExportGASPropertyPage::CExportGASPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(gas::ExportDatei());
    InitPage(kGasTitel, ZaDkFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportGASPropertyPage::Transfer()
{
    return GasExport(GetPfad(), SeitenFortschritt(*this), SeitenInfo(*this)) < 0 ? -1 : 0;
}

void EduMasterSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportEduMasterPropertyPage(&sheet), LinguaText(kEduMasterTitel));
    sheet.Starten();
}

void GasSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportGASPropertyPage(&sheet), LinguaText(kGasTitel));
    sheet.Starten();
}

void OnEduMaster(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kEduMasterTitel, 1), owner, CImExPropertySheet::StartSeite(kEduMasterSchluessel),
                             kEduMasterSchluessel);
    EduMasterSheetFuellen(sheet);
    sheet.exec();
}

void OnGAS(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kGasTitel, 1), owner, CImExPropertySheet::StartSeite(kGasSchluessel), kGasSchluessel);
    GasSheetFuellen(sheet);
    sheet.exec();
}
