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

#include "base/happ.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"

CImportPropertyPage::CImportPropertyPage(const std::string& pfad, const QStringList& filter, bool speichern, QWidget* parent)
    : CImExPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    m_pPfad = new QLineEdit(QtText(pfad), this);
    m_pPfad->setObjectName(QStringLiteral("pfad"));
    auto* suchen = new QPushButton(QStringLiteral("..."), this);
    zeile->addWidget(m_pPfad, 1);
    zeile->addWidget(suchen);
    layout->addLayout(zeile);
    connect(suchen, &QPushButton::clicked, this, [this, filter, speichern] {
        const QString gewaehlt = speichern ? QFileDialog::getSaveFileName(this, {}, m_pPfad->text(), filter.join(QStringLiteral(";;")))
                                           : QFileDialog::getOpenFileName(this, {}, m_pPfad->text(), filter.join(QStringLiteral(";;")));
        if (!gewaehlt.isEmpty()) m_pPfad->setText(gewaehlt);
    });
}

std::string CImportPropertyPage::GetPfad() const { return m_pPfad->text().toStdString(); }

CExportPropertyPage::CExportPropertyPage(bool mitOrdner, const std::string& ordner, QWidget* parent) : CImExPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    if (mitOrdner) {
        layout->addWidget(new QLabel(QtText(LinguaText(1601, 4)), this));
        auto* zeile = new QHBoxLayout;
        m_pOrdner = new QLineEdit(QtText(ordner), this);
        m_pOrdner->setObjectName(QStringLiteral("ordner"));
        auto* suchen = new QPushButton(QtText(LinguaText(9072, 2)), this);
        suchen->setObjectName(QStringLiteral("durchsuchen"));
        zeile->addWidget(m_pOrdner, 1);
        zeile->addWidget(suchen);
        layout->addLayout(zeile);
        connect(suchen, &QPushButton::clicked, this, [this] {
            const QString gewaehlt = QFileDialog::getExistingDirectory(this, {}, m_pOrdner->text());
            if (!gewaehlt.isEmpty()) m_pOrdner->setText(gewaehlt);
        });
    }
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
    m_pExport = new QPushButton(QtText(LinguaText(9072, 4)), this);
    m_pExport->setObjectName(QStringLiteral("exportieren"));
    unten->addWidget(m_pExport);
    layout->addLayout(unten);
    connect(m_pExport, &QPushButton::clicked, this, [this] { OnExport(); });
}

std::string CExportPropertyPage::GetOrdner() const { return m_pOrdner != nullptr ? m_pOrdner->text().toStdString() : std::string(); }

void CExportPropertyPage::OnExport()
{
    if (Export() != 0) return;
    if (auto* sheet = qobject_cast<QDialog*>(window())) sheet->done(QDialog::Accepted);
}

CImExPropertySheet::CImExPropertySheet(const std::string& titel, QWidget* parent, int startSeite, std::string schluessel)
    : QDialog(parent), m_nStart(startSeite), m_strSchluessel(std::move(schluessel))
{
    setWindowTitle(QtText(titel));
    auto* layout = new QVBoxLayout(this);
    m_pReiter = new QTabWidget(this);
    layout->addWidget(m_pReiter, 1);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtText(LinguaText(9002)));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtText(LinguaText(9001)));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CImExPropertySheet::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CImExPropertySheet::reject);
    layout->addWidget(knoepfe);
}

void CImExPropertySheet::AddPage(CImExPage* seite, const std::string& titel) { m_pReiter->addTab(seite, QtText(titel)); }

void CImExPropertySheet::Starten()
{
    if (m_nStart >= 0 && m_nStart < m_pReiter->count()) m_pReiter->setCurrentIndex(m_nStart);
}

void CImExPropertySheet::accept()
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt("PropSheet", m_strSchluessel, m_pReiter->currentIndex(), 1);
    auto* seite = qobject_cast<CImExPage*>(m_pReiter->currentWidget());
    if (seite != nullptr && seite->Run() != 0) return;
    QDialog::accept();
}
