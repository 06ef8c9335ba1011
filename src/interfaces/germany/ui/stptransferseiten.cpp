#include "interfaces/germany/ui/stptransferseiten.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/imexmagellan.h"
#include "interfaces/germany/stptransfer.h"
#include "interfaces/ui/seitenfortschritt.h"
#include "interfaces/imexseite.h"

namespace {

constexpr int kStpTransferTitel = 49521;
constexpr int kStpImportTitel = 49522;
constexpr int kStpExportTitel = 49523;
constexpr int kMagellanTitel = 49636;

std::string StpTransferFilter() { return LinguaText(9077, 1) + "|*.TXT"; }

// The button that starts Magellan's synchronisation; shown only while
// Magellan's program folder is set.
QPushButton* MagellanKnopf(CImExPage& seite)
{
    auto* knopf = new QPushButton(QStringLiteral("Magellan"), &seite);
    knopf->setObjectName(QStringLiteral("magellan"));
    knopf->setToolTip(QString::fromUtf8("Startet die Synchronisation von Magellan"));
    std::string ordner;
    knopf->setVisible(stptransfer::GetMagellanBinFolder(ordner) == 0);
    QObject::connect(knopf, &QPushButton::clicked, &seite, [] { CImportStpTransferPropertyPage::OnMagellan(); });
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(knopf);
    zeile->addStretch(1);
    seite.Inhalt().addLayout(zeile);
    return knopf;
}

}  // namespace

CImportStpTransferPropertyPage::CImportStpTransferPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(stptransfer::ImportPfad());
    InitPage(kStpImportTitel, StpTransferFilter(), "TXT", imexseite::kDatei);
    m_pCurriculum = new QCheckBox(QStringLiteral("Import von Curriculum"), this);
    m_pCurriculum->setObjectName(QStringLiteral("curriculum"));
    Inhalt().addWidget(m_pCurriculum);
    m_pMagellan = MagellanKnopf(*this);
    m_Status.Anlegen(*this);
    m_Status.SetInfo({});
    m_Status.SetZeilennummer({});
}

int CImportStpTransferPropertyPage::Transfer()
{
    return StpTransferImport(GetPfad(), m_pCurriculum->isChecked(), &m_Status, SeitenFortschritt(*this));
}

bool CImportStpTransferPropertyPage::OnMagellan()
{
    const std::optional<std::filesystem::path> programm = stptransfer::MagellanProgramm();
    if (!programm) return false;
    // Started from its own folder, without a shell and without waiting.
    return QProcess::startDetached(QtText(programm->string()), {}, QtText(programm->parent_path().string()));
}

CExportStpTransferPropertyPage::CExportStpTransferPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(stptransfer::ExportPfad());
    InitPage(kStpExportTitel, StpTransferFilter(), "TXT", imexseite::kDatei);
    m_pMagellan = MagellanKnopf(*this);
    m_Status.Anlegen(*this);
    m_Status.SetInfo({});
    m_Status.SetZeilennummer({});
}

int CExportStpTransferPropertyPage::Transfer()
{
    return StpTransferExport(GetPfad(), &m_Status, SeitenFortschritt(*this));
}

CExportMagellanPropertyPage::CExportMagellanPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(MagellanExportOrdner());
    InitPage(kMagellanTitel, {}, {}, imexseite::kOrdner);
    Inhalt().addStretch(1);
}

int CExportMagellanPropertyPage::Transfer() { return MagellanExport(GetPfad(), SeitenFortschritt(*this)); }

void StpTransferSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportStpTransferPropertyPage(&sheet), LinguaText(kStpImportTitel));
    sheet.AddPage(new CExportStpTransferPropertyPage(&sheet), LinguaText(kStpExportTitel));
    sheet.Starten();
}

void OnStpTransfer(QWidget* owner)
{
    CImExPropertySheet sheet(kStpTransferTitel, owner, CImExPropertySheet::StartSeite("StpTransfer"), "StpTransfer");
    StpTransferSheetFuellen(sheet);
    sheet.exec();
}

void MagellanSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportMagellanPropertyPage(&sheet), LinguaText(kMagellanTitel));
    sheet.Starten();
}

void OnMagellan(QWidget* owner)
{
    CImExPropertySheet sheet(kMagellanTitel, owner, CImExPropertySheet::StartSeite("MAGELLAN"), "MAGELLAN");
    MagellanSheetFuellen(sheet);
    sheet.exec();
}
