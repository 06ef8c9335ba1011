#include "interfaces/ui/imexsheet.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "interfaces/imexseite.h"

namespace {

constexpr int kTextNamen = 1601;
constexpr int kTextKnoepfe = 9072;  // 1 close, 2 browse, 3 import, 4 export
constexpr int kTextAlleDateien = 8048;
constexpr const char* kSektion = "PropSheet";

}  // namespace

// ---- The page base ------------------------------------------------------------------------

void CImExPage::SteuerelementeAnlegen(int aktionsZeile, const char* aktionsName)
{
    auto* layout = new QVBoxLayout(this);
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QStringLiteral("name"));
    layout->addWidget(m_pLabel);
    auto* zeile = new QHBoxLayout;
    m_pPfad = new QLineEdit(this);
    m_pPfad->setObjectName(QStringLiteral("pfad"));
    m_pLabel->setBuddy(m_pPfad);
    m_pDurchsuchen = new QPushButton(QtText(LinguaText(kTextKnoepfe, 2)), this);
    m_pDurchsuchen->setObjectName(QStringLiteral("durchsuchen"));
    zeile->addWidget(m_pPfad, 1);
    zeile->addWidget(m_pDurchsuchen);
    layout->addLayout(zeile);
    connect(m_pDurchsuchen, &QPushButton::clicked, this, [this] { OnDurchsuchen(); });
    m_pInhalt = new QVBoxLayout;
    layout->addLayout(m_pInhalt, 1);
    m_pText = new QLabel(this);
    m_pText->setObjectName(QStringLiteral("fortschrittText"));
    layout->addWidget(m_pText);
    m_pFortschritt = new QProgressBar(this);
    m_pFortschritt->setObjectName(QStringLiteral("fortschritt"));
    m_pFortschritt->setValue(0);
    layout->addWidget(m_pFortschritt);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    m_pAktion = new QPushButton(QtText(LinguaText(kTextKnoepfe, aktionsZeile)), this);
    m_pAktion->setObjectName(QString::fromLatin1(aktionsName));
    unten->addWidget(m_pAktion);
    layout->addLayout(unten);
    connect(m_pAktion, &QPushButton::clicked, this, [this] { OnAktion(); });
}

void CImExPage::InitPage(int headingText, std::string filter, std::string defaultExtension, int nameMode)
{
    m_nHeadingText = headingText;
    m_strFilter = std::move(filter);
    m_strDefaultExtension = std::move(defaultExtension);
    m_nNamensModus = nameMode;
    if (m_pPfad == nullptr) return;
    const bool mitName = nameMode != imexseite::kOhneName;
    m_pLabel->setVisible(mitName);
    m_pPfad->setVisible(mitName);
    m_pDurchsuchen->setVisible(mitName);
    m_pPfad->setObjectName(nameMode == imexseite::kOrdner ? QStringLiteral("ordner") : QStringLiteral("pfad"));
    Beschriften();
}

std::string CImExPage::GetPfad() const { return m_pPfad != nullptr ? m_pPfad->text().toStdString() : std::string(); }

void CImExPage::SetPfad(const std::string& pfad)
{
    if (m_pPfad != nullptr) m_pPfad->setText(QtText(pfad));
}

QString CImExPage::Titel() const
{
    if (m_nHeadingText == 0) return {};
    return QtText(m_nHeadingText > 0 ? LinguaText(m_nHeadingText, 1) : LinguaText(-m_nHeadingText / 100, -m_nHeadingText % 100));
}

QString CImExPage::DialogFilter() const
{
    // "description|pattern|..." becomes "description (pattern);;...".
    QStringList filter;
    const QStringList teile = QtText(m_strFilter).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString muster = teile.at(i + 1);
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that shows its pattern already keeps its text.
        filter << (teile.at(i).endsWith(QLatin1Char(')')) ? teile.at(i) : teile.at(i) + QStringLiteral(" (") + muster + QLatin1Char(')'));
    }
    filter << QtText(LinguaText(kTextAlleDateien, 2)) + QStringLiteral(" (*)");
    return filter.join(QStringLiteral(";;"));
}

int CImExPage::OnBrowseFile() { return 2; }

int CImExPage::OnBrowseFolder()
{
    COrdnerDlg dialog(window(), Titel().toStdString(), GetPfad());
    const int ergebnis = dialog.DoModal();
    if (ergebnis == 1) SetPfad(dialog.GetPath());
    return ergebnis;
}

void CImExPage::OnDurchsuchen()
{
    if (m_nNamensModus == imexseite::kOrdner) {
        OnBrowseFolder();
    } else {
        OnBrowseFile();
    }
}

void CImExPage::SheetSchliessen(int ergebnis)
{
    if (ergebnis != 0) return;
    if (auto* sheet = qobject_cast<QDialog*>(window())) sheet->done(QDialog::Accepted);
}

namespace {

// The file chooser of a page: open or save, with the page's filter, title
// and default extension; 1 with the chosen name in the field.
int DateiWaehlen(CImExPage& seite, const QString& filter, const QString& titel, const std::string& endung, bool speichern)
{
    QFileDialog dialog(&seite, titel, seite.PfadFeld() != nullptr ? seite.PfadFeld()->text() : QString(), filter);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!endung.empty()) dialog.setDefaultSuffix(QtText(endung));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return 2;
    seite.SetPfad(dialog.selectedFiles().front().toStdString());
    return 1;
}

}  // namespace

// ---- Import and export pages ---------------------------------------------------------------

CImportPropertyPage::CImportPropertyPage(QWidget* parent) : CImExPage(parent)
{
    SteuerelementeAnlegen(3, "importieren");
    Beschriften();
}

void CImportPropertyPage::Beschriften()
{
    NamensLabel()->setText(QtText(LinguaText(kTextNamen, m_nNamensModus == imexseite::kOrdner ? 3 : 1)));
}

int CImportPropertyPage::OnBrowseFile() { return DateiWaehlen(*this, DialogFilter(), Titel(), m_strDefaultExtension, false); }

void CImportPropertyPage::OnAktion()
{
    SheetSchliessen(ImportAusfuehren(m_nNamensModus, GetPfad(), [this] { return Transfer(); }));
}

CExportPropertyPage::CExportPropertyPage(QWidget* parent) : CImExPage(parent)
{
    SteuerelementeAnlegen(4, "exportieren");
    Beschriften();
}

void CExportPropertyPage::Beschriften()
{
    NamensLabel()->setText(QtText(LinguaText(kTextNamen, m_nNamensModus == imexseite::kOrdner ? 4 : 2)));
}

int CExportPropertyPage::OnBrowseFile() { return DateiWaehlen(*this, DialogFilter(), Titel(), m_strDefaultExtension, true); }

void CExportPropertyPage::OnAktion()
{
    SheetSchliessen(ExportAusfuehren(m_nNamensModus, GetPfad(), [this] { return Transfer(); }));
}

// ---- The sheet -------------------------------------------------------------------------------

CImExPropertySheet::CImExPropertySheet(const std::string& titel, QWidget* parent, int startSeite, std::string schluessel)
    : QDialog(parent), m_nStart(startSeite), m_strSchluessel(std::move(schluessel))
{
    setWindowTitle(QtText(titel));
    auto* layout = new QVBoxLayout(this);
    m_pReiter = new QTabWidget(this);
    // Every page's title stays readable: the sheet is as wide as its tabs.
    m_pReiter->setUsesScrollButtons(false);
    layout->addWidget(m_pReiter, 1);
    // One closing button, where the help button of a sheet stands.
    auto* knoepfe = new QDialogButtonBox(this);
    m_pSchliessen = knoepfe->addButton(QtText(LinguaText(kTextKnoepfe, 1)), QDialogButtonBox::AcceptRole);
    m_pSchliessen->setObjectName(QStringLiteral("schliessen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(knoepfe);
}

CImExPropertySheet::CImExPropertySheet(int titelText, QWidget* parent, int startSeite, std::string schluessel)
    : CImExPropertySheet(LinguaText(titelText, 1), parent, startSeite, std::move(schluessel))
{
}

int CImExPropertySheet::StartSeite(const std::string& schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr && !schluessel.empty() ? app->GetSettingInt(kSektion, schluessel, vorgabe, 1) : vorgabe;
}

void CImExPropertySheet::AddPage(CImExPage* seite, const std::string& titel) { m_pReiter->addTab(seite, QtText(titel)); }

void CImExPropertySheet::Starten()
{
    if (m_nStart >= 0 && m_nStart < m_pReiter->count()) m_pReiter->setCurrentIndex(m_nStart);
}

void CImExPropertySheet::done(int ergebnis)
{
    const CHApp* app = CHApp::Get();
    if (app != nullptr && !m_strSchluessel.empty()) app->WriteSettingInt(kSektion, m_strSchluessel, m_pReiter->currentIndex(), 1);
    QDialog::done(ergebnis);
}
