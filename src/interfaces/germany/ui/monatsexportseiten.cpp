#include "interfaces/germany/ui/monatsexportseiten.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "interfaces/germany/bremenexcel.h"
#include "interfaces/germany/imexnrwmehrarbeit.h"
#include "interfaces/imexseite.h"
#include "interfaces/ui/seitenfortschritt.h"
#include "model/daten.h"

namespace {

constexpr int kNrwTitel = 49669;
constexpr const char* kNrwSchluessel = "NRW_Mehrarbeit";
constexpr int kNrwFilter = 9077;
constexpr int kBremenTitel = 49624;
constexpr int kBremenUeberschrift = 49625;
constexpr const char* kBremenSchluessel = "Bremen";
constexpr int kBremenTexte = 90186;  // 2 the chooser's filter, 3 the template's label
constexpr int kMonatsText = 22125;   // line 4 "Monat"
constexpr int kDurchsuchen = 9072;   // line 2

// The month row: its label and a spin box from 1 to 12 at the month.
QSpinBox* MonatsReihe(QWidget& seite, QVBoxLayout& inhalt, int monat)
{
    auto* reihe = new QHBoxLayout;
    auto* label = new QLabel(QtText(LinguaText(kMonatsText, 4)), &seite);
    label->setObjectName(QStringLiteral("monatLabel"));
    auto* feld = new QSpinBox(&seite);
    feld->setObjectName(QStringLiteral("monat"));
    feld->setRange(1, 12);
    feld->setValue(monat);
    label->setBuddy(feld);
    reihe->addWidget(label);
    reihe->addWidget(feld);
    reihe->addStretch(1);
    inhalt.addLayout(reihe);
    return feld;
}

}  // namespace

CExportNRWMehrarbeitPropertyPage::CExportNRWMehrarbeitPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(nrwmehrarbeit::ExportDatei());
    InitPage(kNrwTitel, LinguaText(kNrwFilter, 1) + "|*.TXT", "TXT", imexseite::kDatei);
    m_pMonat = MonatsReihe(*this, Inhalt(), nrwmehrarbeit::Monat());
    Inhalt().addStretch(1);
}

int CExportNRWMehrarbeitPropertyPage::Transfer()
{
    return NrwMehrarbeitExport(GetPfad(), m_pMonat->value(), SeitenFortschritt(*this));
}

CExportBremenPropertyPage::CExportBremenPropertyPage(QWidget* parent) : CExportPropertyPage(parent)
{
    SetPfad(bremen::ExportOrdner());
    InitPage(kBremenUeberschrift, {}, {}, imexseite::kOrdner);
    m_pMonat = MonatsReihe(*this, Inhalt(), bremen::Monat());
    auto* reihe = new QHBoxLayout;
    auto* label = new QLabel(QtText(LinguaText(kBremenTexte, 3)), this);
    label->setObjectName(QStringLiteral("vorlageLabel"));
    m_pVorlage = new QLineEdit(QtText(bremen::Vorlage()), this);
    m_pVorlage->setObjectName(QStringLiteral("vorlage"));
    // Wide enough for a template path of the program folder.
    m_pVorlage->setMinimumWidth(m_pVorlage->fontMetrics().averageCharWidth() * 48);
    label->setBuddy(m_pVorlage);
    auto* waehlen = new QPushButton(QtText(LinguaText(kDurchsuchen, 2)), this);
    waehlen->setObjectName(QStringLiteral("vorlageDurchsuchen"));
    connect(waehlen, &QPushButton::clicked, this, [this] { OnVorlageWaehlen(); });
    reihe->addWidget(label);
    reihe->addWidget(m_pVorlage, 1);
    reihe->addWidget(waehlen);
    Inhalt().addLayout(reihe);
    Inhalt().addStretch(1);
    m_VorlageWaehlen = [this](const std::string& bisher) {
        const QString filter = QtText(LinguaText(kBremenTexte, 2)) + QStringLiteral(";;*");
        return QFileDialog::getOpenFileName(this, QtText(LinguaText(kBremenUeberschrift, 1)), QtText(bisher), filter)
            .toStdString();
    };
    m_MappeZeigen = [](const std::string& mappe) { QDesktopServices::openUrl(QUrl::fromLocalFile(QtText(mappe))); };
}

void CExportBremenPropertyPage::OnVorlageWaehlen()
{
    if (!m_VorlageWaehlen) return;
    const std::string gewaehlt = m_VorlageWaehlen(m_pVorlage->text().toStdString());
    if (!gewaehlt.empty()) m_pVorlage->setText(QtText(gewaehlt));
}

int CExportBremenPropertyPage::Transfer()
{
    const std::string vorlage = m_pVorlage->text().toStdString();
    const int monat = m_pMonat->value();
    const int ergebnis = BremenExport(vorlage, GetPfad(), monat, m_ProgrammOrdner);
    if (ergebnis == 0 && m_MappeZeigen) {
        m_MappeZeigen(bremen::Mappe(GetPfad(), TheDaten().m_strSchulNummer, monat, vorlage).string());
    }
    return ergebnis;
}

void NrwMehrarbeitSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportNRWMehrarbeitPropertyPage(&sheet), LinguaText(kNrwTitel, 1));
    sheet.Starten();
}

void BremenSheetFuellen(CImExPropertySheet& sheet)
{
    sheet.AddPage(new CExportBremenPropertyPage(&sheet), LinguaText(kBremenUeberschrift, 1));
    sheet.Starten();
}

void OnNrwMehrarbeit(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kNrwTitel, 1), owner, CImExPropertySheet::StartSeite(kNrwSchluessel), kNrwSchluessel);
    NrwMehrarbeitSheetFuellen(sheet);
    sheet.exec();
}

void OnBremen(QWidget* owner)
{
    CImExPropertySheet sheet(LinguaText(kBremenTitel, 1), owner, CImExPropertySheet::StartSeite(kBremenSchluessel),
                             kBremenSchluessel);
    BremenSheetFuellen(sheet);
    sheet.exec();
}
