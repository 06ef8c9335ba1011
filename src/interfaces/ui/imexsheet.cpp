#include "interfaces/ui/imexsheet.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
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
