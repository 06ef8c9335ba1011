#include "planning/ui/tauschseite.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "planning/pdlg.h"
#include "planning/planbefehle.h"
#include "planning/planbefehlstatus.h"
#include "planning/tauschkette.h"
#include "planning/ui/pdlgfrm.h"
#include "planning/ui/pdlgpopup.h"
#include "planning/ui/plandlgtexte.h"
#include "planning/ui/tauschbefehle.h"

CPlDlgPPTausch::CPlDlgPPTausch(CPDlgFrm& frm, CPDlg& grid, QWidget* parent) : QWidget(parent), m_Frm(frm), m_Grid(grid)
{
    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    m_pBeginn = PlanId(new QPushButton(QtLinguaText(16290, 2), this), 10643);
    m_pTausch = PlanId(new QPushButton(QtLinguaText(16290, 3), this), 10487);
    m_pMarke = PlanId(new QPushButton(QStringLiteral("--> x <--"), this), 10488);
    oben->addWidget(m_pBeginn);
    oben->addWidget(m_pTausch);
    oben->addWidget(m_pMarke);
    layout->addLayout(oben);
    m_pRueck = PlanId(new QGroupBox(QtLinguaText(16292, 1), this), 10489);
    auto* rueck = new QHBoxLayout(m_pRueck);
    m_pSchritt = PlanId(new QPushButton(QtLinguaText(16292, 2), m_pRueck), 10490);
    m_pAlles = PlanId(new QPushButton(QtLinguaText(16292, 3), m_pRueck), 10491);
    rueck->addWidget(m_pSchritt);
    rueck->addWidget(m_pAlles);
    layout->addWidget(m_pRueck);
    m_pText = PlanId(new QLabel(this), 10492);
    layout->addWidget(m_pText);
    layout->addStretch();
    connect(m_pBeginn, &QPushButton::clicked, this, &CPlDlgPPTausch::OnBegin);
    connect(m_pTausch, &QPushButton::clicked, this, &CPlDlgPPTausch::OnSwap);
    connect(m_pMarke, &QPushButton::clicked, this, &CPlDlgPPTausch::OnMark);
    connect(m_pSchritt, &QPushButton::clicked, this, &CPlDlgPPTausch::OnStepBack);
    connect(m_pAlles, &QPushButton::clicked, this, &CPlDlgPPTausch::OnUndoAll);
    Refresh();
}

void CPlDlgPPTausch::OnBegin()
{
    m_Grid.BeginSwapChain();
    m_Frm.RefreshHeader();
}

void CPlDlgPPTausch::OnSwap() { m_Grid.SwapChainStep(); }

void CPlDlgPPTausch::OnMark() { m_Grid.MarkSwapChain(); }

void CPlDlgPPTausch::OnStepBack() { m_Grid.UndoSwapChainStep(); }

void CPlDlgPPTausch::OnUndoAll() { m_Grid.UndoSwapChainAll(); }

void CPlDlgPPTausch::Refresh()
{
    const CTauschSeitenLage lage = TauschSeitenLage(m_Grid);
    for (QWidget* w : {static_cast<QWidget*>(m_pBeginn), static_cast<QWidget*>(m_pTausch),
                       static_cast<QWidget*>(m_pMarke), static_cast<QWidget*>(m_pRueck),
                       static_cast<QWidget*>(m_pSchritt), static_cast<QWidget*>(m_pAlles)}) {
        w->setVisible(lage.bSichtbar);
    }
    m_pText->setText(QtText(lage.strText));
    if (!lage.bSichtbar) return;
    m_pRueck->setTitle(QtLinguaText(16292, 1));
    const std::string& marke = m_Grid.GetTauschKette().strMarkeText;
    m_pMarke->setText(marke.empty() ? QStringLiteral("--> x <--") : QtText(marke));
    m_pTausch->setEnabled(lage.bTausch);
    m_pSchritt->setEnabled(lage.bSchritt);
    m_pAlles->setEnabled(lage.bAlles);
}

void CPlDlgPPTausch::FillPopup(QMenu& menu)
{
    CPDlgBefehle& befehle = m_Frm.GetBefehle();
    PDlgPopupFuellen(menu, befehle.Lage(), [this, &befehle](int befehl) {
        if (!befehle.Ausfuehren(befehl)) PlanFensterBefehl(m_Grid, befehl, this);
        m_Frm.RefreshHeader();
    });
}

void CPlDlgPPTausch::contextMenuEvent(QContextMenuEvent* ereignis)
{
    QMenu menu(this);
    FillPopup(menu);
    if (!menu.isEmpty()) menu.exec(ereignis->globalPos());
}
