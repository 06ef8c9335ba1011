#include "settings/ui/dlgpropertysheet.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/dokumentaenderung.h"
#include "model/dbaktionsklammer.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kHilfeKontextBasis = 0x20000;

// The database action a sheet's kind records.
int SheetDbAktion(int art)
{
    switch (art) {
    case 1: return 3;
    case 2: return 23;
    case 3: return 24;
    default: return 0;
    }
}

// An enabled action of the window (its menus and accelerators) answers the
// key.
bool FensterKenntTaste(const QWidget& fenster, const QKeySequence& taste)
{
    const auto aktionen = fenster.findChildren<QAction*>();
    for (const QAction* aktion : aktionen) {
        if (!aktion->isEnabled()) continue;
        for (const QKeySequence& kuerzel : aktion->shortcuts()) {
            if (kuerzel.matches(taste) == QKeySequence::ExactMatch) return true;
        }
    }
    return false;
}

}  // namespace

bool CDlgPropertySheet::SeiteAnwenden(const SSeite& seite) { return !seite.anwenden || seite.anwenden(); }

CPropertyPageHorix::CPropertyPageHorix(QWidget* parent) : CDlgPropertyPage(parent) {}

void CPropertyPageHorix::showEvent(QShowEvent* event)
{
    // Controls added since the last showing are watched too.
    installEventFilter(this);
    for (QWidget* kind : findChildren<QWidget*>()) {
        kind->removeEventFilter(this);
        kind->installEventFilter(this);
    }
    CDlgPropertyPage::showEvent(event);
}

bool CPropertyPageHorix::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || QWhatsThis::inWhatsThisMode())
        return CDlgPropertyPage::eventFilter(objekt, event);
    const auto* taste = static_cast<QKeyEvent*>(event);
    const QKeySequence folge(taste->keyCombination());
    const QWidget* oben = window();
    if (oben != nullptr && oben != this && FensterKenntTaste(*oben, folge)) {
        // The frame's shortcut goes first: the control does not claim the key.
        event->ignore();
        return true;
    }
    return CDlgPropertyPage::eventFilter(objekt, event);
}

CDlgPropertySheet::CDlgPropertySheet(const std::string& titel, QWidget* parent, int startSeite)
    : QDialog(parent), m_nStartSeite(startSeite)
{
    setWindowTitle(QtText(titel));
    auto* layout = new QVBoxLayout(this);
    m_pSeiten = new QTabWidget(this);
    layout->addWidget(m_pSeiten);
    // OK stands where Cancel stood and Cancel where Apply stood; Apply is
    // hidden and disabled.
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    m_pOk = new QPushButton(QtText(LinguaText(9002, 1)), this);
    m_pOk->setObjectName("1");
    m_pOk->setDefault(true);
    m_pAbbrechen = new QPushButton(QtText(LinguaText(9001, 1)), this);
    m_pAbbrechen->setObjectName("2");
    m_pUebernehmen = new QPushButton(QtText(LinguaText(9004, 1)), this);
    m_pUebernehmen->setObjectName("12321");
    m_pUebernehmen->setVisible(false);
    m_pUebernehmen->setEnabled(false);
    m_pHilfe = new QPushButton(QtText(LinguaText(8083, 1)), this);
    m_pHilfe->setObjectName("9");
    for (QPushButton* knopf : {m_pOk, m_pAbbrechen, m_pUebernehmen, m_pHilfe}) knoepfe->addWidget(knopf);
    layout->addLayout(knoepfe);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUebernehmen, &QPushButton::clicked, this, [this] { ApplyAllPages(); });
    // Gap: no rule describes the help file, so Help only records its topic.
    connect(m_pSeiten, &QTabWidget::currentChanged, this, &CDlgPropertySheet::SeiteVerlassen);
}

CDlgPropertySheet::~CDlgPropertySheet() = default;

void CDlgPropertySheet::AddPage(CDlgPropertyPage* seite, const std::string& name)
{
    AddPage(seite, QtText(name), [seite] { return seite->Anwenden(); });
}

void CDlgPropertySheet::AddPage(QWidget* seite, const QString& name, std::function<bool()> anwenden)
{
    m_aSeiten.push_back(SSeite{seite, std::move(anwenden), m_aSeiten.empty()});
    const QSignalBlocker sperre(m_pSeiten);
    m_pSeiten->addTab(seite, name);
    if (m_nAktuell < 0) m_nAktuell = 0;
}

void CDlgPropertySheet::StartSeiteZeigen()
{
    // Every tab side by side: the sheet is as wide as its row of tabs, up to
    // most of a common screen.
    constexpr int kTabReiheRand = 40;
    constexpr int kTabReiheMax = 1100;
    const int tabReihe = m_pSeiten->tabBar()->sizeHint().width() + kTabReiheRand;
    setMinimumWidth(std::max(minimumWidth(), std::min(tabReihe, kTabReiheMax)));
    const QSignalBlocker sperre(m_pSeiten);
    if (m_nStartSeite >= 0 && m_nStartSeite < m_pSeiten->count())
        m_pSeiten->setCurrentIndex(m_nStartSeite);
    m_nAktuell = m_pSeiten->currentIndex();
    if (m_nAktuell >= 0) m_aSeiten[static_cast<std::size_t>(m_nAktuell)].gezeigt = true;
}

int CDlgPropertySheet::GetHilfeId(int /*seite*/) const { return 0; }

int CDlgPropertySheet::GetHilfeKontext() const
{
    const int id = GetHilfeId(m_pSeiten->currentIndex());
    return id != 0 ? kHilfeKontextBasis + id : 0;
}

void CDlgPropertySheet::SeiteVerlassen(int neu)
{
    const int alt = m_nAktuell;
    if (alt >= 0 && alt < static_cast<int>(m_aSeiten.size()) && alt != neu &&
        !SeiteAnwenden(m_aSeiten[static_cast<std::size_t>(alt)])) {
        // A page that refuses keeps the user.
        const QSignalBlocker sperre(m_pSeiten);
        m_pSeiten->setCurrentIndex(alt);
        return;
    }
    m_nAktuell = neu;
    if (neu >= 0 && neu < static_cast<int>(m_aSeiten.size())) m_aSeiten[static_cast<std::size_t>(neu)].gezeigt = true;
}

bool CDlgPropertySheet::ApplyAllPages()
{
    bool ergebnis = true;
    for (std::size_t i = 0; i < m_aSeiten.size() && ergebnis; ++i) {
        if (m_aSeiten[i].gezeigt) ergebnis = SeiteAnwenden(m_aSeiten[i]);
    }
    MarkDokumentGeaendert();
    return ergebnis;
}

void CDlgPropertySheet::accept()
{
    if (ApplyAllPages()) QDialog::accept();
}

void CDlgPropertySheet::done(int ergebnis)
{
    if (!m_bBeendet) {
        m_bBeendet = true;
        // The sheet's changes are in the model: its action ends at once.
        { const CDbAktionsKlammer aktion(SheetDbAktion(m_nDbAktionArt)); }
        CDbTabUser::ResetRecht();
    }
    QDialog::done(ergebnis);
}
