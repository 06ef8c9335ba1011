#include "settings/ui/zrpropsheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "settings/ui/zrseiten.h"
#include "settings/zrbearbeitung.h"

namespace {

constexpr int kHilfeAllgemein = 135090;
constexpr int kHilfePausen = 135091;
constexpr int kHilfeVertretung = 135092;
constexpr int kHilfeTage = 135195;
constexpr int kMindestBreite = 520;

QPushButton* SheetKnopf(QWidget* parent, int text, int zeile, const char* id)
{
    auto* knopf = new QPushButton(QtText(LinguaText(text, zeile)), parent);
    knopf->setObjectName(QString::fromLatin1(id));
    return knopf;
}

}  // namespace

CZrPropSheet::CZrPropSheet(QWidget* parent) : QWidget(parent), m_pBearbeitung(std::make_unique<CZrBearbeitung>())
{
    auto* layout = new QVBoxLayout(this);
    m_pSeiten = new QTabWidget(this);
    m_pSeiten->setMinimumWidth(kMindestBreite);
    layout->addWidget(m_pSeiten, 1);
    if (CZrBearbeitung::MitAllgemein()) {
        m_pAllg = new CZrAllgSeite(*m_pBearbeitung, m_pSeiten);
        m_pSeiten->addTab(m_pAllg, QStringLiteral("Allgemeines"));
        m_pPausen = new CZrPausenSeite(*m_pBearbeitung, m_pSeiten);
        m_pSeiten->addTab(m_pPausen, QStringLiteral("Pausen"));
    }
    if (CZrBearbeitung::MitTage()) {
        // The days page is made when the user first shows it.
        m_pTagePlatz = new QWidget(m_pSeiten);
        m_pSeiten->addTab(m_pTagePlatz, QStringLiteral("Tage"));
    }
    m_pVtr = new CZrVtrSeite(*m_pBearbeitung, m_pSeiten);
    m_pSeiten->addTab(m_pVtr, QStringLiteral("Vertretung"));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    m_pOk = SheetKnopf(this, 9002, 1, "1");
    m_pAbbrechen = SheetKnopf(this, 9001, 1, "2");
    m_pUebernehmen = SheetKnopf(this, 9004, 1, "12321");
    auto* hilfe = SheetKnopf(this, 8083, 1, "9");
    for (QPushButton* knopf : {m_pOk, m_pAbbrechen, m_pUebernehmen, hilfe}) knoepfe->addWidget(knopf);
    layout->addLayout(knoepfe);
    connect(m_pOk, &QPushButton::clicked, this, &CZrPropSheet::OnOk);
    connect(m_pUebernehmen, &QPushButton::clicked, this, &CZrPropSheet::OnApply);
    connect(m_pAbbrechen, &QPushButton::clicked, this, [this] {
        if (m_fnSchliessen) m_fnSchliessen();
    });
    // Gap: no rule describes the help file; the Help button only records its topic.
    connect(m_pSeiten, &QTabWidget::currentChanged, this, &CZrPropSheet::SeiteGewechselt);
    m_pBearbeitung->m_fnAuffrischen = [this] { Auffrischen(); };
    m_pBearbeitung->m_fnBeschaeftigt = [this](bool an) {
        if (m_fnBeschaeftigt) m_fnBeschaeftigt(an);
    };
}

CZrPropSheet::~CZrPropSheet() = default;

void CZrPropSheet::SeiteGewechselt(int neu)
{
    QWidget* alt = m_pSeiten->widget(m_nAktuell);
    auto* altSeite = qobject_cast<CDlgPropertyPage*>(alt);
    if (altSeite != nullptr && m_nAktuell != neu && !altSeite->Anwenden()) {
        const QSignalBlocker sperre(m_pSeiten);
        m_pSeiten->setCurrentIndex(m_nAktuell);
        return;
    }
    if (m_pTagePlatz != nullptr && m_pSeiten->widget(neu) == m_pTagePlatz) {
        const QSignalBlocker sperre(m_pSeiten);
        m_pTage = new CZrTageSeite(*m_pBearbeitung, m_pSeiten);
        m_pSeiten->removeTab(neu);
        m_pSeiten->insertTab(neu, m_pTage, QStringLiteral("Tage"));
        m_pSeiten->setCurrentIndex(neu);
        m_pTagePlatz->deleteLater();
        m_pTagePlatz = nullptr;
    }
    m_nAktuell = neu;
    Auffrischen();
}

void CZrPropSheet::Auffrischen()
{
    if (m_pAllg != nullptr) m_pAllg->Fuellen();
    if (m_pPausen != nullptr) m_pPausen->Fuellen();
    if (m_pTage != nullptr) m_pTage->Fuellen();
    m_pVtr->Fuellen();
}

int CZrPropSheet::SaveZeitraster()
{
    // The page in front takes its fields over first.
    if (m_pAllg != nullptr && m_pSeiten->currentWidget() == m_pAllg) m_pAllg->UpdateGrunddaten();
    if (m_pPausen != nullptr && m_pSeiten->currentWidget() == m_pPausen && !m_pPausen->Anwenden()) return 0;
    const int ergebnis = m_pBearbeitung->SaveZeitraster();
    if (ergebnis == 0) {
        QWidget* seite = m_pBearbeitung->FehlerSeite() == CZrBearbeitung::Seite::Allgemein ? static_cast<QWidget*>(m_pAllg)
                         : m_pBearbeitung->FehlerSeite() == CZrBearbeitung::Seite::Tage   ? static_cast<QWidget*>(m_pTage)
                                                                                          : nullptr;
        if (seite != nullptr) {
            const QSignalBlocker sperre(m_pSeiten);
            m_pSeiten->setCurrentWidget(seite);
            m_nAktuell = m_pSeiten->currentIndex();
        }
    }
    Auffrischen();
    return ergebnis;
}

void CZrPropSheet::OnOk()
{
    if (SaveZeitraster() == 1 && m_fnSchliessen) m_fnSchliessen();
}

void CZrPropSheet::OnApply() { SaveZeitraster(); }

int CZrPropSheet::GetHilfeKontext() const
{
    QWidget* seite = m_pSeiten->currentWidget();
    if (seite == m_pAllg) return kHilfeAllgemein;
    if (seite == m_pPausen) return kHilfePausen;
    if (seite == m_pVtr) return kHilfeVertretung;
    return kHilfeTage;
}

CZeitrasterForm::CZeitrasterForm(QWidget* parent) : QWidget(parent) { new QVBoxLayout(this); }

void CZeitrasterForm::OnInitialUpdate()
{
    if (m_pSheet != nullptr) return;
    m_pSheet = new CZrPropSheet(this);
    m_pSheet->m_fnSchliessen = [this] {
        if (m_fnSchliessen) m_fnSchliessen();
    };
    m_pSheet->m_fnBeschaeftigt = [this](bool an) {
        if (m_fnBeschaeftigt) m_fnBeschaeftigt(an);
    };
    layout()->addWidget(m_pSheet);
}

void CZeitrasterForm::OnEditCopy()
{
    if (m_pSheet != nullptr && m_pSheet->TageSeite() != nullptr) m_pSheet->TageSeite()->Kopieren();
}

void CZeitrasterForm::OnEditPaste()
{
    if (m_pSheet != nullptr && m_pSheet->TageSeite() != nullptr) m_pSheet->TageSeite()->Einfuegen();
}
