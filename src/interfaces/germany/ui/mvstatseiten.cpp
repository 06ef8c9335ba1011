#include "interfaces/germany/ui/mvstatseiten.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/mvstattexte.h"
#include "interfaces/germany/ui/mvstatabgleichdlg.h"
#include "interfaces/germany/ui/mvstatdiagview.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"

namespace {

constexpr int kMvStatTitel = 49639;
constexpr int kMvStatImportTitel = 49647;
constexpr int kMvStatExportTitel = 49648;
constexpr std::array<int, mvstat::kTeile> kMvImportSchalterIds{17000, 17002, 17004, 17006};
constexpr int kMvExportEinheitenId = 16996;
constexpr int kMvExportSchuelerId = 16998;
// The file names are read whole: "Unterrichtseinheiten.Schueler.xml".
constexpr int kMvDateiBreite = 240;

// A check box and the file-name field it enables, in one row of the grid.
std::pair<QCheckBox*, QLineEdit*> MvSchalterZeile(QWidget& seite, QGridLayout& raster, int zeile, int textZeile, int id,
                                                  bool an)
{
    auto* schalter = new QCheckBox(QtText(LinguaText(mvstat::kSchalterTexte, textZeile)), &seite);
    schalter->setObjectName(QString::number(id));
    auto* datei = new QLineEdit(&seite);
    datei->setObjectName(QString::number(id + 1));
    datei->setMinimumWidth(kMvDateiBreite);
    schalter->setChecked(an);
    datei->setEnabled(an);
    QObject::connect(schalter, &QCheckBox::toggled, datei, &QLineEdit::setEnabled);
    raster.addWidget(schalter, zeile, 0);
    raster.addWidget(datei, zeile, 1);
    raster.setColumnStretch(1, 1);
    return {schalter, datei};
}

void MvSanduhr(bool an)
{
    if (an) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace

CImportMVStatPropertyPage::CImportMVStatPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    const mvstat::ImportAuswahl auswahl = mvstat::ImportGespeichert();
    SetPfad(auswahl.ordner);
    InitPage(kMvStatImportTitel, {}, {}, imexseite::kOrdner);
    auto* raster = new QGridLayout;
    for (int i = 0; i < mvstat::kTeile; ++i) {
        const auto teil = static_cast<std::size_t>(i);
        std::tie(m_apSchalter[teil], m_apDatei[teil]) =
            MvSchalterZeile(*this, *raster, i, i + 1, kMvImportSchalterIds[teil], auswahl.an[teil]);
    }
    Inhalt().addLayout(raster);
    Inhalt().addStretch(1);
    FortschrittText().clear();
    OrdnerDurchsuchen();
    connect(PfadFeld(), &QLineEdit::textChanged, this, [this] { OrdnerDurchsuchen(); });
}

void CImportMVStatPropertyPage::OrdnerDurchsuchen()
{
    const std::array<std::string, mvstat::kTeile> dateien = mvstat::OrdnerDateien(GetPfad());
    for (std::size_t i = 0; i < dateien.size(); ++i) m_apDatei[i]->setText(QtText(dateien[i]));
}

int CImportMVStatPropertyPage::Transfer()
{
    mvstat::ImportAuswahl auswahl;
    auswahl.ordner = GetPfad();
    for (std::size_t i = 0; i < m_apSchalter.size(); ++i) {
        auswahl.an[i] = m_apSchalter[i]->isChecked();
        auswahl.dateien[i] = m_apDatei[i]->text().trimmed().toStdString();
    }
    const auto abgleich = [this](const std::vector<CDatenabgleichEintrag*>& eintraege) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        CMVStatAbgleichDlg dialog(eintraege, this);
        const bool ok = dialog.exec() == QDialog::Accepted;
        QGuiApplication::restoreOverrideCursor();
        return ok;
    };
    return MVStatImport(auswahl, abgleich, SeitenFortschritt(*this), MvSanduhr);
}

CExportMVStatPropertyPage::CExportMVStatPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    const mvstat::ExportAuswahl auswahl = mvstat::ExportGespeichert();
    SetPfad(auswahl.ordner);
    InitPage(kMvStatExportTitel, {}, {}, imexseite::kOrdner);
    auto* raster = new QGridLayout;
    std::tie(m_pEinheiten, m_pEinheitenDatei) = MvSchalterZeile(*this, *raster, 0, 5, kMvExportEinheitenId, auswahl.einheiten);
    std::tie(m_pSchueler, m_pSchuelerDatei) = MvSchalterZeile(*this, *raster, 1, 6, kMvExportSchuelerId, auswahl.schueler);
    m_pEinheitenDatei->setText(QtText(auswahl.dateiEinheiten));
    m_pSchuelerDatei->setText(QtText(auswahl.dateiSchueler));
    Inhalt().addLayout(raster);
    Inhalt().addStretch(1);
    FortschrittText().clear();
}

int CExportMVStatPropertyPage::Transfer()
{
    mvstat::ExportAuswahl auswahl;
    auswahl.ordner = GetPfad();
    auswahl.einheiten = m_pEinheiten->isChecked();
    auswahl.schueler = m_pSchueler->isChecked();
    auswahl.dateiEinheiten = m_pEinheitenDatei->text().trimmed().toStdString();
    auswahl.dateiSchueler = m_pSchuelerDatei->text().trimmed().toStdString();
    return MVStatExport(auswahl, MVStatDiagZeigen, SeitenFortschritt(*this), MvSanduhr);
}

void MVStatSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportMVStatPropertyPage(&sheet), LinguaText(kMvStatImportTitel));
    sheet.AddPage(new CExportMVStatPropertyPage(&sheet), LinguaText(kMvStatExportTitel));
    sheet.Starten();
}

void OnMVStat(QWidget* owner)
{
    CImExPropertySheet sheet(kMvStatTitel, owner, CImExPropertySheet::StartSeite("MVStat"), "MVStat");
    MVStatSheetFuellen(sheet);
    sheet.exec();
}
