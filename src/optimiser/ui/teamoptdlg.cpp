#include "optimiser/ui/teamoptdlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/vsflexgrid.h"
#include "model/untdatenbank.h"

namespace {

constexpr int kTeamRecht = 232;
constexpr int kTeamDruckRecht = 239;
constexpr int kTeamSpaltenBreite = 1800;  // twips
constexpr int kTeamRand = 1440;           // twips

}  // namespace

CDlgTeamOpt::CDlgTeamOpt(CTeamOpt& zustand, QWidget* parent) : QDialog(parent), m_Zustand(zustand)
{
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    m_pStart = new QPushButton(this);
    m_pVorher = new QLabel(this);
    m_pNachher = new QLabel(this);
    kopf->addWidget(m_pStart);
    kopf->addWidget(m_pVorher, 1);
    kopf->addWidget(m_pNachher, 1);
    layout->addLayout(kopf);
    m_pGrid = new CVSFlexGrid(this);
    layout->addWidget(m_pGrid, 1);
    auto* fuss = new QHBoxLayout;
    m_pDruck = new QPushButton(this);
    m_pOk = new QPushButton(this);
    m_pAbbrechen = new QPushButton(this);
    fuss->addWidget(m_pDruck);
    fuss->addStretch(1);
    fuss->addWidget(m_pOk);
    fuss->addWidget(m_pAbbrechen);
    layout->addLayout(fuss);
    connect(m_pStart, &QPushButton::clicked, this, &CDlgTeamOpt::OnStart);
    connect(m_pDruck, &QPushButton::clicked, this, &CDlgTeamOpt::OnDruck);
    connect(m_pOk, &QPushButton::clicked, this, &CDlgTeamOpt::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CDlgTeamOpt::reject);
    zustand.m_pAnzeige = this;
    OnActivate();
}

CDlgTeamOpt::~CDlgTeamOpt()
{
    if (m_Zustand.m_pAnzeige == this) m_Zustand.m_pAnzeige = nullptr;
}

bool CDlgTeamOpt::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::WindowActivate) OnActivate();
    return QDialog::event(ereignis);
}

void CDlgTeamOpt::OnActivate()
{
    setWindowTitle(QtLinguaText(11005, 1));
    m_pOk->setText(QtLinguaText(9002, 1));
    m_pAbbrechen->setText(QtLinguaText(9001, 1));
    if (m_Zustand.m_nTausche == 0) {
        m_pStart->setText(QtLinguaText(11005, 1));
        m_pDruck->setText(QtLinguaText(8087, 1));
        m_pGrid->SetCols(3);
        if (m_pGrid->GetRows() < 1) m_pGrid->SetRows(1);
        for (int spalte = 0; spalte < 3; ++spalte) m_pGrid->SetColWidth(spalte, kTeamSpaltenBreite);
        m_pVorher->setText(QtText(LinguaText(6615, 2) + ": " + std::to_string(m_Zustand.GetTeamCount()) + " " +
                                  LinguaText(11006, 2)));
        m_pNachher->setText(QStringLiteral(" "));
    }
    SetRow(0, LinguaText(1053, 2) + " / " + LinguaText(1051, 2), LinguaText(1052, 2),
           LinguaText(1052, 2) + " " + LinguaText(6615, 1));
}

void CDlgTeamOpt::OnStart()
{
    if (CDbTabUser::HatRecht(kTeamRecht, 0, 1) == 0) {
        reject();
        return;
    }
    m_Zustand.m_pAnzeige = this;
    m_Zustand.Run();
    m_pGrid->Refresh();
}

void CDlgTeamOpt::OnDruck()
{
    if (CDbTabUser::HatRecht(kTeamDruckRecht, 0, 1) == 0) return;
    m_pGrid->PrintGrid(LinguaText(11005, 1), true, 1, kTeamRand, kTeamRand);
}

void CDlgTeamOpt::reject()
{
    m_Zustand.UndoAll();
    QDialog::reject();
}

void CDlgTeamOpt::SetRow(int zeile, const std::string& a, const std::string& b, const std::string& c)
{
    if (zeile > 1 || m_pGrid->GetRows() <= zeile) m_pGrid->SetRows(zeile + 1);
    m_pGrid->SetTextMatrix(zeile, 0, a);
    m_pGrid->SetTextMatrix(zeile, 1, b);
    m_pGrid->SetTextMatrix(zeile, 2, c);
}

void CDlgTeamOpt::AddTauschRow(int zeile, const CUnt* unt, const CLe* alt, const CLe* neu)
{
    const std::array<std::string, 3> texte = TeamTauschTexte(unt, alt, neu);
    SetRow(zeile, texte[0], texte[1], texte[2]);
}

void CDlgTeamOpt::ShowNachher()
{
    m_pNachher->setText(
        QtText(LinguaText(6615, 4) + ": " + std::to_string(m_Zustand.GetTeamCount()) + " " + LinguaText(11006, 2)));
}

void CDlgTeamOpt::Befehl(QWidget* parent)
{
    if (CDbTabUser::HatRecht(kTeamRecht, 0, 2) == 0 && CDbTabUser::HatRecht(kTeamRecht, 0, 1) == 0) return;
    CTeamOpt zustand;
    zustand.m_nTausche = 0;
    CDlgTeamOpt dialog(zustand, parent);
    dialog.exec();
}
