#include "planning/ui/pdlgfrm.h"

#include <algorithm>

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QVBoxLayout>

#include "base/statusleiste.h"
#include "base/zeitbereich.h"
#include "grid/ui/untnredit.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/modellglobale.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "planning/minutstp.h"
#include "planning/pdlg.h"
#include "planning/pdlgraster.h"
#include "planning/planbefehle.h"
#include "planning/ui/pdlgseiten.h"
#include "planning/ui/plandlgtexte.h"

CPDlgFrm::CPDlgFrm(IPDlgRaster& raster, CPDlgBefehle& befehle, QWidget* parent)
    : QWidget(parent),
      m_Raster(raster),
      m_Befehle(befehle),
      m_bDialog((raster.GetFensterBits() & IPDlgRaster::kFensterDialog) != 0)
{
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QGridLayout;
    m_pUntLabel = PlanId(new QLabel(this), 10289);
    m_pUntNr = new CUntNrEdit(kIdUntNr, this);
    m_pUntNr->setObjectName(QString::number(kIdUntNr));
    m_pSpin = PlanId(new CUntNrSpin(m_pUntNr, this), 10468);
    m_pGueltig = PlanId(new QLabel(this), 10302);
    m_pFaecher = PlanId(new QLabel(this), 10705);
    m_pElemente = PlanId(new QComboBox(this), 10700);
    kopf->addWidget(m_pUntLabel, 0, 0);
    kopf->addWidget(m_pUntNr, 0, 1);
    kopf->addWidget(m_pSpin, 0, 2);
    kopf->addWidget(m_pFaecher, 0, 3);
    kopf->addWidget(m_pElemente, 0, 4);
    kopf->addWidget(m_pGueltig, 1, 0, 1, 5);
    layout->addLayout(kopf);
    connect(m_pUntNr, &CUntNrEdit::Geaendert, this, [this](int) { OnUntGeaendert(); });
    connect(m_pElemente, &QComboBox::activated, this, &CPDlgFrm::OnElementSelChange);
}

CPDlgFrm::~CPDlgFrm() = default;

void CPDlgFrm::OnInitialUpdate()
{
    m_pUntLabel->setText(QtLinguaText(6034, 1));
    // The title belongs to the window that holds the form: its frame in the
    // main window's area, never the main window itself.
    QWidget* fenster = this;
    while (fenster->parentWidget() != nullptr && qobject_cast<QMdiSubWindow*>(fenster) == nullptr && !fenster->isWindow()) {
        fenster = fenster->parentWidget();
    }
    if (fenster != this) fenster->setWindowTitle(m_bDialog ? QtLinguaText(16126, 1) : QtLinguaText(16127, 1));
    if (m_pSheet == nullptr) {
        // The pages scroll in a pane shorter than the tallest page (the
        // information page), so the window fits its area.
        auto* rolle = new QScrollArea(this);
        rolle->setFrameShape(QFrame::NoFrame);
        rolle->setWidgetResizable(true);
        m_pSheet = new CPlDlgPropSheet(*this, rolle);
        rolle->setWidget(m_pSheet);
        // Room for the tabs and a few lines of a page before it scrolls.
        rolle->setMinimumHeight(std::min(m_pSheet->sizeHint().height(), 10 * fontMetrics().height()));
        layout()->addWidget(rolle);
    }
    if (m_bDialog) {
        m_pElemente->setVisible(false);
    } else {
        m_Raster.FillGrid(nullptr);
        m_pElemente->clear();
        if (const CElListe* klassen = TheDaten().GetListe('K')) {
            for (int i = 0; i < klassen->GetSize(); ++i) {
                CElement* kla = klassen->GetAt(i);
                if (kla != nullptr) m_pElemente->addItem(QtText(kla->m_strName), QVariant::fromValue<void*>(kla));
            }
        }
        m_pElemente->setCurrentIndex(-1);
        CUnt* unt = m_Raster.GetFirstUnt();
        if (unt != nullptr && !unt->m_apKla.empty() && unt->m_apKla.front() != nullptr) {
            CElement* kla = unt->m_apKla.front();
            m_Raster.FillGrid(kla);
            m_pElemente->setCurrentIndex(m_pElemente->findData(QVariant::fromValue<void*>(kla)));
        }
    }
    ResetSwapChain();
    RefreshHeader();
}

void CPDlgFrm::ShowLessonHeader()
{
    CUnt* unt = m_Raster.GetFirstUnt();
    if (unt == nullptr && TheUntListe().GetCount() > 0) {
        unt = TheUntListe().Unterrichte().front().get();
        m_Raster.SetUntListe({unt});
    }
    m_pUntNr->m_pUnt = unt;
    m_pUntNr->m_pGruppe = m_Raster.GetAktBand();
    m_pUntNr->setText(QtText(m_pUntNr->Text()));
    QString gueltig;
    if (unt != nullptr && unt->m_pZeitbereich != nullptr) {
        const CZeitbereich& bereich = *unt->m_pZeitbereich;
        gueltig = QtText(bereich.VonTextLang() + " - " + bereich.BisTextLang() + "  " + bereich.WeekTypesText());
    }
    m_pGueltig->setText(gueltig);
    if (!m_bDialog) {
        m_Raster.SyncElement();
        m_pElemente->setCurrentIndex(m_pElemente->findData(QVariant::fromValue<void*>(m_Raster.GetZeilenElement())));
    }
}

void CPDlgFrm::RefreshHeader()
{
    ShowLessonHeader();
    CUnt* unt = m_Raster.GetFirstUnt();
    m_pFaecher->setText(unt != nullptr ? QtText(unt->GetFaText(", ")) : QString());
    if (m_pSheet != nullptr) m_pSheet->RefreshPages();
}

void CPDlgFrm::ResetSwapChain()
{
    if (auto* grid = dynamic_cast<CPDlg*>(&m_Raster)) {
        grid->ResetSwapChain();
        grid->GetTauschKette().SchritteLeeren();
    }
}

void CPDlgFrm::RefreshPage(int art, int argument)
{
    if (m_pSheet != nullptr) m_pSheet->RefreshPage(art, argument);
}

void CPDlgFrm::SetShowAllUnplanned(bool alle)
{
    m_Raster.SetAlleNvp(alle);
    m_Befehle.BuildNvpListe();
    m_Befehle.m_bNeuMarkieren = true;
    UpdateNvp();
}

void CPDlgFrm::UpdateNvp()
{
    CUnt* unt = m_Raster.GetFirstUnt();
    CElement* element = m_Raster.GetZeilenElement();
    if (unt == m_pNvpUnt && element == m_pNvpElement && m_Befehle.m_nNvpSumme == m_nNvpSumme &&
        !m_Befehle.m_bNeuMarkieren) {
        return;
    }
    m_pNvpUnt = unt;
    m_pNvpElement = element;
    m_nNvpSumme = m_Befehle.m_nNvpSumme;
    m_Befehle.MarkNvpListe(0);
    m_Befehle.m_bNeuMarkieren = false;
    RefreshPage(2, 0);
}

void CPDlgFrm::UndoPlanHist()
{
    if (!m_Befehle.UndoPlanHist()) return;
    RefreshHeader();
    RefreshPage(3, 0);
}

void CPDlgFrm::OnUntGeaendert()
{
    if (m_pUntNr->m_pUnt == nullptr) return;
    if (m_pUntNr->m_pUnt == m_Raster.GetFirstUnt() && m_pUntNr->m_pGruppe == m_Raster.GetAktBand()) return;
    m_Raster.SetAktBand(m_pUntNr->m_pGruppe);
    m_Raster.ShowUnt(m_pUntNr->m_pUnt, 3);
    if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetPaneTextId(16128, 5, 0);
    RefreshHeader();
}

void CPDlgFrm::OnElementSelChange(int index)
{
    auto* element = static_cast<CElement*>(m_pElemente->itemData(index).value<void*>());
    m_Raster.FillGrid(element);
}

int CPDlgFrm::HilfeKontext() { return CMinutStp::IstMinutenModus() ? 131127 : 132118; }

void CPDlgFrm::OnActivateView(bool aktiv)
{
    if (!aktiv) {
        TheZeitraster().ClearMarks();
        return;
    }
    TheDaten().m_nHilfeKontext = HilfeKontext();
    if (CStatusLeiste* leiste = GetModellStatusLeiste()) leiste->SetPaneTextId(16128, 1, 0);
    m_Raster.Activate();
    // The partner program hears of the window from its frame, which
    // registers it on activation.
}

void CPDlgFrm::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_F1) {
        TheDaten().m_nHilfeKontext = HilfeKontext();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void CPDlgFrm::focusInEvent(QFocusEvent* ereignis)
{
    OnActivateView(true);
    QWidget::focusInEvent(ereignis);
}

void CPDlgFrm::focusOutEvent(QFocusEvent* ereignis)
{
    OnActivateView(false);
    QWidget::focusOutEvent(ereignis);
}
