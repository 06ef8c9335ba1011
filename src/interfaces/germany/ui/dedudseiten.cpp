#include "interfaces/germany/ui/dedudseiten.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/dedudtransfer.h"
#include "interfaces/imexseite.h"

namespace {

constexpr int kDedUDTitel = 49540;
constexpr int kDedUDExportTitel = 49542;
constexpr int kDedUDSchalter = 40305;  // 1 overwrite, 2 coupling codes, 3 prefix
// A folder name of usual length stays readable.
constexpr int kDedUDPfadBreite = 320;

}  // namespace

CImportDedUDPropertyPage::CImportDedUDPropertyPage(QWidget* parent) : CImportPropertyPage(parent)
{
    SetPfad(dedud::ImportOrdner());
    InitPage(kDedUDTitel, {}, {}, imexseite::kOrdner);
    PfadFeld()->setMinimumWidth(kDedUDPfadBreite);
    m_pUeberschreiben = new QCheckBox(QtText(LinguaText(kDedUDSchalter, 1)), this);
    m_pUeberschreiben->setObjectName(QStringLiteral("ueberschreiben"));
    m_pUeberschreiben->setChecked(dedud::Ueberschreiben());
    Inhalt().addWidget(m_pUeberschreiben);
    Inhalt().addStretch(1);
}

int CImportDedUDPropertyPage::Transfer() { return DedUDImport(GetPfad(), m_pUeberschreiben->isChecked()); }

CExportDedUDPropertyPage::CExportDedUDPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(dedud::ExportOrdner());
    InitPage(kDedUDExportTitel, {}, {}, imexseite::kOrdner);
    PfadFeld()->setMinimumWidth(kDedUDPfadBreite);
    m_pAutoKopplung = new QCheckBox(QtText(LinguaText(kDedUDSchalter, 2)), this);
    m_pAutoKopplung->setObjectName(QStringLiteral("autoKopplung"));
    m_pAutoKopplung->setChecked(dedud::AutoKopplung());
    Inhalt().addWidget(m_pAutoKopplung);
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QtText(LinguaText(kDedUDSchalter, 3)), this);
    m_pPrefix = new QLineEdit(this);
    m_pPrefix->setObjectName(QStringLiteral("prefix"));
    m_pPrefix->setMaxLength(1);
    m_pPrefix->setMaximumWidth(m_pPrefix->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 16);
    label->setBuddy(m_pPrefix);
    zeile->addWidget(label);
    zeile->addWidget(m_pPrefix);
    zeile->addStretch(1);
    Inhalt().addLayout(zeile);
    m_pAtlantis = new QCheckBox(QString::fromUtf8("Export mit zusätzlichen Feldern für Atlantis"), this);
    m_pAtlantis->setObjectName(QStringLiteral("atlantis"));
    m_pAtlantis->setChecked(dedud::Atlantis());
    Inhalt().addWidget(m_pAtlantis);
    Inhalt().addStretch(1);
}

int CExportDedUDPropertyPage::Transfer()
{
    const std::string prefix = m_pPrefix->text().toStdString();
    if (!dedud::PrefixPruefen(prefix)) {
        m_pPrefix->setFocus();
        return imexseite::kGestoppt;
    }
    return DedUDExport(GetPfad(), m_pAutoKopplung->isChecked(), prefix, m_pAtlantis->isChecked());
}

void DedUDSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CImportDedUDPropertyPage(&sheet), LinguaText(kDedUDTitel));
    sheet.AddPage(new CExportDedUDPropertyPage(&sheet), LinguaText(kDedUDExportTitel));
    sheet.Starten();
}

void OnDedUD(QWidget* owner)
{
    CImExPropertySheet sheet(kDedUDTitel, owner, CImExPropertySheet::StartSeite("DedUD"), "DedUD");
    DedUDSheetFuellen(sheet);
    sheet.exec();
}
