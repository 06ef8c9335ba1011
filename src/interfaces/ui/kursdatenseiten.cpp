#include "interfaces/ui/kursdatenseiten.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/imexseite.h"
#include "interfaces/kursdatentransfer.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kLektTitel = 49510;
constexpr int kLektImportTitel = 49511;
constexpr int kLektExportTitel = 49512;
constexpr int kLektSchalter = 49513;
constexpr const char* kLektSchluessel = "LektIO";

std::string LektFilter() { return LinguaText(9077, 1) + "|*.txt|"; }

QCheckBox* LektSchalter(QWidget* seite, int zeile, const char* name, bool an)
{
    auto* feld = new QCheckBox(QtText(LinguaText(kLektSchalter, zeile)), seite);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setChecked(an);
    return feld;
}

}  // namespace

CImportLektPropertyPage::CImportLektPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(lektio::ImportDatei());
    InitPage(kLektImportTitel, LektFilter(), "txt", imexseite::kDatei);
    m_pUnterricht = LektSchalter(this, 1, "unterricht", lektio::ImportUnterricht());
    m_pWahlenLoeschen = LektSchalter(this, 2, "wahlenLoeschen", false);
    Inhalt().addWidget(m_pUnterricht);
    Inhalt().addWidget(m_pWahlenLoeschen);
    Inhalt().addStretch(1);
}

int CImportLektPropertyPage::Transfer()
{
    return KursdatenImport(GetPfad(), m_pUnterricht->isChecked(), m_pWahlenLoeschen->isChecked(), SeitenFortschritt(*this));
}

CExportLektPropertyPage::CExportLektPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(lektio::ExportDatei());
    InitPage(kLektExportTitel, LektFilter(), "txt", imexseite::kDatei);
    Inhalt().addStretch(1);
}

int CExportLektPropertyPage::Transfer() { return KursdatenExport(GetPfad()); }

void KursdatenSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportLektPropertyPage(&sheet), LinguaText(kLektImportTitel));
    sheet.AddPage(new CExportLektPropertyPage(&sheet), LinguaText(kLektExportTitel));
    sheet.Starten();
}

void OnImExKursdaten(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kLektTitel, 1), owner, CImExPropertySheet::StartSeite(kLektSchluessel), kLektSchluessel);
    KursdatenSheetFuellen(sheet);
    sheet.exec();
}
