#include "interfaces/germany/ui/winkdseite.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/winkdtransfer.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kWinKdTitel = 1810;
constexpr int kWinKdImportTitel = 1811;
constexpr int kWinKdAltKurse = 49063;

}  // namespace

CImportWinKDPropertyPage::CImportWinKDPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(winkd::ImportOrdner());
    InitPage(kWinKdImportTitel, {}, {}, imexseite::kOrdner);
    FortschrittText().clear();
    m_pAltKurse = new QCheckBox(QtText(LinguaText(kWinKdAltKurse, 1)), this);
    m_pAltKurse->setObjectName(QStringLiteral("altKurse"));
    m_pAltKurse->setChecked(winkd::NurFestgelegteAlternativen());
    Inhalt().addWidget(m_pAltKurse);
    Inhalt().addStretch(1);
}

int CImportWinKDPropertyPage::Transfer()
{
    return WinKDImport(GetPfad(), m_pAltKurse->isChecked(), SeitenFortschritt(*this), SeitenInfo(*this));
}

void WinKDSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportWinKDPropertyPage(&sheet), LinguaText(kWinKdImportTitel));
    sheet.Starten();
}

void OnWinKD(QWidget* owner)
{
    // No key: the sheet does not remember its page.
    CImExPropertySheet sheet(LinguaText(kWinKdTitel, 1), owner, 0, {});
    WinKDSheetFuellen(sheet);
    sheet.exec();
}
