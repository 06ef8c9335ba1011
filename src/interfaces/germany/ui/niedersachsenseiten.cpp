#include "interfaces/germany/ui/niedersachsenseiten.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/datum.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/datumfeld.h"
#include "interfaces/germany/imexbbsplanung.h"
#include "interfaces/germany/imexnisastabil.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"
#include "model/schuljahr.h"

namespace {

constexpr int kNisaTitel = 1617;
constexpr int kNisaImportTitel = 1626;
constexpr int kNisaExportTitel = 1618;
constexpr int kNisaZeitbereich = 6058;
constexpr const char* kNisaSchluessel = "NISA-Stabil";
constexpr int kBbsTitel = 49517;
constexpr int kBbsExportTitel = 49519;
constexpr const char* kBbsSchluessel = "NS_BBSPLAN";

QDateEdit* NisaDatumsFeld(const CDatum& datum, const char* name, QWidget* parent)
{
    const int ymd = datum.GetYmd();
    return new CDatumFeld(QDate(ymd / 10000, ymd / 100 % 100, ymd % 100), QString::fromLatin1(name), parent);
}

CDatum NisaDatum(const QDate& datum) { return CDatum::FromTag(TagFromParts(datum.day(), datum.month(), datum.year(), 0)); }

}  // namespace

CImportNisaStabilPage::CImportNisaStabilPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(nisastabil::ImportOrdner());
    InitPage(kNisaImportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CImportNisaStabilPage::Transfer() { return NisaStabilImport(GetPfad(), SeitenFortschritt(*this)); }

CExportNisaStabilPage::CExportNisaStabilPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(nisastabil::ExportOrdner());
    InitPage(kNisaExportTitel, {}, {}, imexseite::kOrdner);
    CSchuljahr& schuljahr = TheSchuljahr();
    auto* reihe = new QHBoxLayout;
    auto* label = new QLabel(QtText(LinguaText(kNisaZeitbereich, 5)), this);
    label->setObjectName(QStringLiteral("zeitbereich"));
    m_pVon = NisaDatumsFeld(schuljahr.GetBeginn(), "von", this);
    m_pBis = NisaDatumsFeld(schuljahr.GetEnde(), "bis", this);
    reihe->addWidget(label);
    reihe->addWidget(m_pVon);
    reihe->addWidget(m_pBis);
    reihe->addStretch(1);
    Inhalt().addLayout(reihe);
    Inhalt().addStretch(1);
}

int CExportNisaStabilPage::Transfer()
{
    return NisaStabilExport(GetPfad(), NisaDatum(m_pVon->date()), NisaDatum(m_pBis->date()), SeitenFortschritt(*this));
}

CExportBbsPlanungPage::CExportBbsPlanungPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(bbsplanung::ExportOrdner());
    InitPage(kBbsExportTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportBbsPlanungPage::Transfer() { return BbsPlanungExport(GetPfad(), SeitenFortschritt(*this)); }

void NisaStabilSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportNisaStabilPage(&sheet), LinguaText(kNisaImportTitel));
    sheet.AddPage(new CExportNisaStabilPage(&sheet), LinguaText(kNisaExportTitel));
    sheet.Starten();
}

void BbsPlanungSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportBbsPlanungPage(&sheet), LinguaText(kBbsExportTitel));
    sheet.Starten();
}

void OnNisaStabil(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kNisaTitel, 1), owner, CImExPropertySheet::StartSeite(kNisaSchluessel), kNisaSchluessel);
    NisaStabilSheetFuellen(sheet);
    sheet.exec();
}

void OnBbsPlanung(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kBbsTitel, 1), owner, CImExPropertySheet::StartSeite(kBbsSchluessel), kBbsSchluessel);
    BbsPlanungSheetFuellen(sheet);
    sheet.exec();
}
