#include "interfaces/other/ui/suedtirolseite.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/allgschnittstelle.h"
#include "interfaces/imexseite.h"
#include "interfaces/interfacedatei.h"
#include "interfaces/other/suedtirolexport.h"

namespace {

constexpr int kSuedtirolTitel = 49630;  // "Südtirol Sollplan"
constexpr int kSuedtirolSeite = 49631; // "Sollplan Export"
constexpr int kSuedtirolKnoepfe = 9072;  // line 2 "&Durchsuchen"
constexpr int kSuedtirolIdOk = 1;
constexpr int kSuedtirolPfadZeichen = 60;
constexpr const char* kSuedtirolSchluessel = "Suedtirol";

}  // namespace

CExportSuedtirolPropertyPage::CExportSuedtirolPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(suedtirol::ExportDatei());
    InitPage(kSuedtirolSeite, "Excel|*.XLSX", "XLSX", imexseite::kDatei);
    auto* label = new QLabel(QStringLiteral("Excelvorlage"), this);
    label->setObjectName(QStringLiteral("vorlageName"));
    m_pVorlage = new QLineEdit(QtText(suedtirol::Vorlage(PluginProgrammOrdner())), this);
    m_pVorlage->setObjectName(QStringLiteral("vorlage"));
    // Room for a whole path of the program folder.
    m_pVorlage->setMinimumWidth(m_pVorlage->fontMetrics().averageCharWidth() * kSuedtirolPfadZeichen);
    label->setBuddy(m_pVorlage);
    m_pVorlageKnopf = new QPushButton(QtText(LinguaText(kSuedtirolKnoepfe, 2)), this);
    m_pVorlageKnopf->setObjectName(QStringLiteral("vorlageDurchsuchen"));
    connect(m_pVorlageKnopf, &QPushButton::clicked, this, [this] { OnBrowseVorlage(); });
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_pVorlage, 1);
    zeile->addWidget(m_pVorlageKnopf);
    Inhalt().addWidget(label);
    Inhalt().addLayout(zeile);
    Inhalt().addStretch(1);
    FortschrittText().clear();
}

void CExportSuedtirolPropertyPage::OnBrowseVorlage()
{
    if (!m_fnDateiDialog) return;
    std::string pfad = m_pVorlage->text().toStdString();
    if (m_fnDateiDialog(true, kSuedtirolSeite, "ExcelDatei (*.xlsx)|*.xlsx", "xlsx", pfad) == kSuedtirolIdOk) {
        m_pVorlage->setText(QtText(pfad));
    }
}

int CExportSuedtirolPropertyPage::Transfer()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int ergebnis = SuedtirolTransfer(m_pVorlage->text().toStdString(), GetPfad());
    QGuiApplication::restoreOverrideCursor();
    // The finished workbook opens as Excel showed it.
    if (ergebnis == 0 && m_fnMappeZeigen) m_fnMappeZeigen(InterfaceDatei(GetPfad()).string());
    return ergebnis;
}

void SuedtirolSheetFuellen(CImExPropertySheet& sheet, SuedtirolDateiDialog dateiDialog, SuedtirolMappeZeigen mappeZeigen)
{
    auto* seite = new CExportSuedtirolPropertyPage(&sheet);
    seite->m_fnDateiDialog = std::move(dateiDialog);
    seite->m_fnMappeZeigen = std::move(mappeZeigen);
    sheet.AddPage(seite, LinguaText(kSuedtirolSeite));
    sheet.Starten();
}

void OnSuedtirol(QWidget* owner, SuedtirolDateiDialog dateiDialog, SuedtirolMappeZeigen mappeZeigen)
{
    CImExPropertySheet sheet(LinguaText(kSuedtirolTitel, 1), owner, CImExPropertySheet::StartSeite(kSuedtirolSchluessel), kSuedtirolSchluessel);
    SuedtirolSheetFuellen(sheet, std::move(dateiDialog), std::move(mappeZeigen));
    sheet.exec();
}
