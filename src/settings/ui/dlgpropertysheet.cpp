#include "settings/ui/dlgpropertysheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kHilfeKontextBasis = 0x20000;

// The database action a sheet's kind ends.
int SheetDbAktion(int art)
{
    switch (art) {
    case 1: return 3;
    case 2: return 23;
    case 3: return 24;
    default: return 0;
    }
}

}  // namespace

CDlgPropertySheet::CDlgPropertySheet(const std::string& titel, QWidget* parent, int startSeite)
    : QDialog(parent), m_nStartSeite(startSeite)
{
    setWindowTitle(QtText(titel));
    auto* layout = new QVBoxLayout(this);
    m_pSeiten = new QTabWidget(this);
    layout->addWidget(m_pSeiten);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    m_pHilfe = knoepfe->addButton(QDialogButtonBox::Help);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Gap: the help system; the button knows its topic (GetHilfeKontext).
    connect(m_pSeiten, &QTabWidget::currentChanged, this, &CDlgPropertySheet::SeiteVerlassen);
}

CDlgPropertySheet::~CDlgPropertySheet() = default;

void CDlgPropertySheet::AddPage(CDlgPropertyPage* seite, const std::string& name)
{
    m_apSeiten.push_back(seite);
    const QSignalBlocker sperre(m_pSeiten);
    m_pSeiten->addTab(seite, QtText(name));
}

void CDlgPropertySheet::StartSeiteZeigen()
{
    const QSignalBlocker sperre(m_pSeiten);
    if (m_nStartSeite >= 0 && m_nStartSeite < m_pSeiten->count())
        m_pSeiten->setCurrentIndex(m_nStartSeite);
    m_nAktuell = m_pSeiten->currentIndex();
}

int CDlgPropertySheet::GetHilfeId(int /*seite*/) const { return 0; }

int CDlgPropertySheet::GetHilfeKontext() const
{
    const int id = GetHilfeId(m_pSeiten->currentIndex());
    return id != 0 ? kHilfeKontextBasis + id : 0;
}

void CDlgPropertySheet::SeiteVerlassen(int neu)
{
    if (m_nAktuell >= 0 && m_nAktuell < static_cast<int>(m_apSeiten.size()))
        m_apSeiten[static_cast<std::size_t>(m_nAktuell)]->Speichern();
    m_nAktuell = neu;
}

void CDlgPropertySheet::accept()
{
    for (CDlgPropertyPage* seite : m_apSeiten)
        seite->Speichern();
    QDialog::accept();
}

void CDlgPropertySheet::done(int ergebnis)
{
    if (const int aktion = SheetDbAktion(m_nDbAktionArt); aktion != 0)
        CDb::EndAktion(aktion, 0, 0);
    QDialog::done(ergebnis);
}
