#include "interfaces/germany/ui/winprosaseiten.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/winprosatransfer.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kWinprosaTitel = 49505;
constexpr int kWinprosaImportTitel = 49506;
constexpr int kWinprosaExportTitel = 49507;
constexpr int kWinprosaWahlenLoeschen = 49513;
constexpr const char* kWinprosaSchluessel = "BWWinprosa";

std::string WinprosaFilter() { return LinguaText(9077, 1) + "|*.TXT"; }

}  // namespace

CImportWinprosaPage::CImportWinprosaPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(winprosa::ImportDatei());
    InitPage(kWinprosaImportTitel, WinprosaFilter(), "TXT", imexseite::kDatei);
    m_pWahlenLoeschen = new QCheckBox(QtText(LinguaText(kWinprosaWahlenLoeschen, 2)), this);
    m_pWahlenLoeschen->setObjectName(QStringLiteral("wahlenLoeschen"));
    Inhalt().addWidget(m_pWahlenLoeschen);
    Inhalt().addStretch(1);
}

int CImportWinprosaPage::Transfer()
{
    return WinprosaImport(GetPfad(), m_pWahlenLoeschen->isChecked(), SeitenFortschritt(*this));
}

CExportWinprosaPage::CExportWinprosaPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(winprosa::ExportDatei("kvwinprosa.txt"));
    InitPage(kWinprosaExportTitel, WinprosaFilter(), "TXT", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportWinprosaPage::Transfer() { return WinprosaExport(GetPfad(), SeitenFortschritt(*this)); }

void WinprosaSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportWinprosaPage(&sheet), LinguaText(kWinprosaImportTitel));
    sheet.AddPage(new CExportWinprosaPage(&sheet), LinguaText(kWinprosaExportTitel));
    sheet.Starten();
}

void OnImExWinprosa(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kWinprosaTitel, 1), owner, CImExPropertySheet::StartSeite(kWinprosaSchluessel), kWinprosaSchluessel);
    WinprosaSheetFuellen(sheet);
    sheet.exec();
}
