#include "substitution/ui/paform.h"

#include <array>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/datum.h"
#include "base/datumtext.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/ui/elementcombos.h"
#include "model/daten.h"
#include "model/gang.h"
#include "model/zeitraster.h"
#include "substitution/padaten.h"
#include "substitution/paeingabe.h"
#include "substitution/paplan.h"
#include "substitution/ui/pagrid.h"

namespace {

QString PaQuerText(const CPaDaten& daten) { return QtLinguaText(23505, daten.Plan().m_bQuer ? 2 : 1); }

// The planning week: its first weekday to that day plus the days of the
// time grid.
QString PaWochenText()
{
    const CDatum von = CDatum::FromTag(CPaDaten::DatumVon(1));
    const CDatum bis = CDatum::FromTag(CPaDaten::DatumVon(1) + TheZeitraster().GetTage());
    return QtText(DateRangeText(von, bis, 0));
}

}  // namespace

CPropPaGang::CPropPaGang(CPaDaten& daten, bool darfAendern, QWidget* parent) : QWidget(parent), m_Daten(daten)
{
    setObjectName(QStringLiteral("CPropPaGang"));
    auto* layout = new QGridLayout(this);
    m_pGang = new CElementCombo(this);
    m_pGang->setObjectName(QStringLiteral("12598"));
    m_pGang->FillElements('H', CElementCombo::kOhneAlle);
    m_pAufsicht = new QPushButton(QtLinguaText(23506, 1), this);
    m_pAufsicht->setObjectName(QStringLiteral("12624"));
    m_pKeineAufsicht = new QPushButton(QtLinguaText(23507, 1), this);
    m_pKeineAufsicht->setObjectName(QStringLiteral("12625"));
    m_pMinuten = new QPushButton(QtLinguaText(23508, 1), this);
    m_pMinuten->setObjectName(QStringLiteral("12626"));
    m_pMinuten->setCheckable(true);
    m_pQuer = new QPushButton(PaQuerText(daten), this);
    m_pQuer->setObjectName(QStringLiteral("12634"));
    m_pLangname = new QCheckBox(QtLinguaText(1002, 2), this);
    m_pLangname->setObjectName(QStringLiteral("13015"));
    m_pTagesliste = new QPushButton(QtLinguaText(61390, 1), this);
    m_pTagesliste->setObjectName(QStringLiteral("13014"));
    m_pDruck = new QPushButton(QtLinguaText(9007, 1), this);
    m_pDruck->setObjectName(QStringLiteral("13016"));
    m_pDatum = new QLabel(this);
    m_pDatum->setObjectName(QStringLiteral("13004"));
    m_pSumme = new QLabel(this);
    m_pSumme->setObjectName(QStringLiteral("13206"));
    layout->addWidget(m_pGang, 0, 0, 1, 2);
    layout->addWidget(m_pLangname, 0, 2);
    layout->addWidget(m_pDatum, 0, 3);
    layout->addWidget(m_pAufsicht, 1, 0);
    layout->addWidget(m_pKeineAufsicht, 1, 1);
    layout->addWidget(m_pMinuten, 1, 2);
    layout->addWidget(m_pQuer, 1, 3);
    layout->addWidget(m_pTagesliste, 2, 0);
    layout->addWidget(m_pDruck, 2, 1);
    layout->addWidget(m_pSumme, 3, 0, 1, 4);
    // The controls keep their size; the room left stays right and below.
    layout->setColumnStretch(4, 1);
    layout->setRowStretch(4, 1);
    m_pAufsicht->setEnabled(darfAendern);
    m_pKeineAufsicht->setEnabled(darfAendern);
    // Date planning plans no supervisions, only their substitutions.
    m_pDatum->setVisible(daten.m_bDatum);
    m_pAufsicht->setVisible(!daten.m_bDatum);
    m_pKeineAufsicht->setVisible(!daten.m_bDatum);
    m_pMinuten->setVisible(!daten.m_bDatum);
}

void CPropPaGang::Aktualisieren()
{
    m_pGang->SelectElement(m_Daten.Plan().m_pAktGang);
    m_pLangname->setChecked(m_Daten.m_bLangname);
    m_pMinuten->setChecked(m_Daten.m_bMinuten);
    m_pQuer->setText(PaQuerText(m_Daten));
    if (m_Daten.m_bDatum) m_pDatum->setText(PaWochenText());
    m_pSumme->setText(QtText(PaSummenText(PaGangSumme())));
}

CPropPaLehrer::CPropPaLehrer(CPaDaten& daten, QWidget* parent) : QWidget(parent), m_Daten(daten)
{
    setObjectName(QStringLiteral("CPropPaLehrer"));
    auto* layout = new QGridLayout(this);
    m_pLehrer = new CElementCombo(this);
    m_pLehrer->setObjectName(QStringLiteral("12599"));
    m_pLehrer->FillElements('L', CElementCombo::kOhneAlle);
    m_pQuer = new QPushButton(PaQuerText(daten), this);
    m_pQuer->setObjectName(QStringLiteral("12635"));
    m_pDatum = new QLabel(this);
    m_pDatum->setObjectName(QStringLiteral("13003"));
    m_pSumme = new QLabel(this);
    m_pSumme->setObjectName(QStringLiteral("13207"));
    layout->addWidget(m_pLehrer, 0, 0);
    layout->addWidget(m_pDatum, 0, 1);
    layout->addWidget(m_pQuer, 1, 0);
    layout->addWidget(m_pSumme, 2, 0, 1, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);
    m_pDatum->setVisible(daten.m_bDatum);
}

void CPropPaLehrer::Aktualisieren()
{
    m_pLehrer->SelectElement(m_Daten.Plan().m_pAktLehrer);
    m_pQuer->setText(PaQuerText(m_Daten));
    if (m_Daten.m_bDatum) m_pDatum->setText(PaWochenText());
    m_pSumme->setText(QtText(PaSummenText(PaLehrerSumme())));
}

CPaPropSheet::CPaPropSheet(CPaDaten& daten, bool darfAendern, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("CPaPropSheet"));
    m_pGangSeite = new CPropPaGang(daten, darfAendern, this);
    m_pLehrerSeite = new CPropPaLehrer(daten, this);
    addTab(m_pGangSeite, QStringLiteral("Gang"));
    addTab(m_pLehrerSeite, QStringLiteral("Lehrer"));
    setMinimumWidth(350);
}

CPaForm::CPaForm(QWidget* parent) : QWidget(parent), m_Daten(ThePaDaten())
{
    setObjectName(QStringLiteral("CPaForm"));
    // The window plans dates in the substitution planning.
    m_Daten.m_bDatum = (TheDaten().GetModus() & CDaten::kModusVertretung) != 0;
    m_bDarfAendern = CPaEingabe::DarfAendern();
    m_Daten.Plan().m_cArt = CPaPlan::kGang;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSheet = new CPaPropSheet(m_Daten, m_bDarfAendern, this);
    layout->addWidget(m_pSheet);
    connect(m_pSheet, &QTabWidget::currentChanged, this, [this](int index) { SeiteGewaehlt(index); });

    CPropPaGang& gang = *m_pSheet->m_pGangSeite;
    connect(gang.m_pGang, &CElementCombo::benachrichtigt, this, [this](int, int) {
        CElement* element = m_pSheet->m_pGangSeite->m_pGang->GetElement();
        if (element == nullptr) return;
        m_Daten.Plan().m_pAktGang = element;
        m_Daten.m_pGangFilter = dynamic_cast<CGang*>(element);
        m_Daten.Plan().Fuellen();
    });
    connect(gang.m_pAufsicht, &QPushButton::clicked, this, [this] {
        if (m_pGrid != nullptr) CPaEingabe(m_Daten).Anlegen(m_pGrid->Auswahl());
    });
    connect(gang.m_pKeineAufsicht, &QPushButton::clicked, this, [this] {
        if (m_pGrid != nullptr) CPaEingabe(m_Daten).Loeschen(m_pGrid->Auswahl());
    });
    connect(gang.m_pMinuten, &QPushButton::clicked, this, [this] {
        m_Daten.m_bMinuten = !m_Daten.m_bMinuten;
        m_Daten.Plan().Fuellen();
    });
    connect(gang.m_pLangname, &QCheckBox::toggled, this, [this](bool an) {
        if (an == m_Daten.m_bLangname) return;
        m_Daten.m_bLangname = an;
        m_Daten.Plan().Fuellen();
    });
    connect(gang.m_pQuer, &QPushButton::clicked, this, [this] { Umschalten(!m_Daten.Plan().m_bQuer); });
    CPropPaLehrer& lehrer = *m_pSheet->m_pLehrerSeite;
    connect(lehrer.m_pQuer, &QPushButton::clicked, this, [this] { Umschalten(!m_Daten.Plan().m_bQuer); });
    connect(lehrer.m_pLehrer, &CElementCombo::benachrichtigt, this, [this](int, int) { LehrerGewaehlt(); });
    // "Tagesliste" takes the page's values: the long-names option.
    connect(gang.m_pTagesliste, &QPushButton::clicked, this, [this] {
        const bool lang = m_pSheet->m_pGangSeite->m_pLangname->isChecked();
        if (lang == m_Daten.m_bLangname) return;
        m_Daten.m_bLangname = lang;
        m_Daten.Plan().Fuellen();
    });
    connect(gang.m_pDruck, &QPushButton::clicked, this, [this] {
        if (m_fnDrucken) m_fnDrucken();
    });
    TheDaten().m_nHilfeKontext = kHilfeGang;
}

CPaForm::~CPaForm()
{
    if (m_pGrid != nullptr) m_pGrid->m_fnNachRedraw = nullptr;
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
}

void CPaForm::SetDokument(CHDoc* doc)
{
    if (m_pDoc != nullptr) m_pDoc->RemoveView(this);
    m_pDoc = doc;
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

void CPaForm::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    constexpr std::uint32_t kHintElement = 0x4;
    constexpr std::uint32_t kHintDaten = 0x2000;
    constexpr std::uint32_t kHintDatum = 0x200;
    const bool element = (hint & kHintElement) != 0 && (hint & kHintDaten) == 0;
    if (!element && !(m_Daten.m_bDatum && (hint & kHintDatum) != 0)) return;
    CPaPlan& plan = m_Daten.Plan();
    const std::array<CElement*, CDaten::kAktElemente>& aktuelle = TheDaten().GetAktElemente();
    if (CElement* akt = aktuelle.front(); akt != nullptr) {
        if (plan.m_cArt == CPaPlan::kLehrer && akt->m_cArt == 'L') plan.m_pAktLehrer = akt;
        if (plan.m_cArt == CPaPlan::kGang && dynamic_cast<CGang*>(akt) != nullptr) plan.m_pAktGang = akt;
    }
    Aktualisieren();
    plan.Fuellen();
}

void CPaForm::LehrerGewaehlt()
{
    CElement* element = m_pSheet->m_pLehrerSeite->m_pLehrer->GetElement();
    CPaPlan& plan = m_Daten.Plan();
    if (element == nullptr || element == plan.m_pAktLehrer || element == plan.m_pAktGang || element->m_cArt != 'L')
        return;
    plan.m_cArt = CPaPlan::kLehrer;
    plan.m_pAktLehrer = element;
    TheDaten().SetAktElement(element);
    constexpr std::uint32_t kHintElement = 0x4;
    if (m_pDoc != nullptr) m_pDoc->UpdateAllViews(this, kHintElement);
    else TheDaten().UpdateAllViews(static_cast<int>(kHintElement));
    plan.Fuellen();
}

void CPaForm::SetGrid(CPaGrid* grid)
{
    m_pGrid = grid;
    if (m_pGrid != nullptr) m_pGrid->m_fnNachRedraw = [this] { Aktualisieren(); };
    Aktualisieren();
}

void CPaForm::Aktualisieren()
{
    if (m_pSheet->currentIndex() == 0) m_pSheet->m_pGangSeite->Aktualisieren();
    else m_pSheet->m_pLehrerSeite->Aktualisieren();
}

void CPaForm::SeiteGewaehlt(int index)
{
    // The page left keeps the top pane's height, the page chosen sets it.
    if (m_fnPaneSpeichern) m_fnPaneSpeichern();
    TheDaten().m_nHilfeKontext = index == 0 ? kHilfeGang : kHilfeLehrer;
    if (m_fnPaneLaden) m_fnPaneLaden();
    CPaPlan& plan = m_Daten.Plan();
    plan.m_cArt = index == 0 ? CPaPlan::kGang : CPaPlan::kLehrer;
    m_Daten.m_pGangFilter = index == 0 ? dynamic_cast<CGang*>(plan.m_pAktGang) : nullptr;
    plan.Fuellen();
    Aktualisieren();
}

void CPaForm::Umschalten(bool quer)
{
    m_Daten.Plan().m_bQuer = quer;
    m_Daten.Plan().Fuellen();
    Aktualisieren();
}
