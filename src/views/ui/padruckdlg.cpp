#include "views/ui/padruckdlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/textformat.h"
#include "base/ui/qttext.h"
#include "base/ui/schriftqt.h"
#include "grid/elementauswahl.h"
#include "grid/ui/elementauswahldlg.h"
#include "model/element.h"
#include "model/elementptrliste.h"
#include "report/ui/seiteneinrichtung.h"
#include "views/ansichtenverw.h"

CPaDruckDlg::CPaDruckDlg(CElement* aktuell, CSeitenLayout* layout, QWidget* parent)
    : QDialog(parent), m_pAktuell(aktuell), m_pLayout(layout)
{
    m_pGruppe = new QGroupBox(this);
    m_pAuswahl = new QPushButton(m_pGruppe);
    (new QVBoxLayout(m_pGruppe))->addWidget(m_pAuswahl);
    m_pLayoutKnopf = new QPushButton(this);
    m_pRaender = new QPushButton(this);
    m_pDetails = new QPushButton(this);
    m_pOk = new QPushButton(this);
    m_pAbbrechen = new QPushButton(this);
    m_pHilfe = new QPushButton(this);
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* knopf : {m_pOk, m_pAbbrechen, m_pLayoutKnopf, m_pRaender, m_pDetails, m_pHilfe}) knoepfe->addWidget(knopf);
    knoepfe->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addWidget(m_pGruppe);
    haupt->addLayout(knoepfe);
    connect(m_pOk, &QPushButton::clicked, this, &CPaDruckDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CPaDruckDlg::reject);
    connect(m_pAuswahl, &QPushButton::clicked, this, &CPaDruckDlg::OnAuswahl);
    connect(m_pLayoutKnopf, &QPushButton::clicked, this, &CPaDruckDlg::OnSchrift);
    connect(m_pRaender, &QPushButton::clicked, this, &CPaDruckDlg::OnRaender);
}

CPaDruckDlg::~CPaDruckDlg() = default;

void CPaDruckDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CPaDruckDlg::OnInitDialog()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    setWindowTitle(QtLinguaText(9005, 2));
    m_pOk->setText(QtLinguaText(9002, 1));
    m_pAbbrechen->setText(QtLinguaText(9001, 1));
    m_pLayoutKnopf->setText(QtLinguaText(61770, 1));
    m_pRaender->setText(QtLinguaText(9087, 1));
    m_pAuswahl->setText(QtLinguaText(12906, 2));
    m_pDetails->setText(QtLinguaText(9067, 1));
    m_pDetails->hide();
    m_pHilfe->setText(QtLinguaText(8083, 1));
    CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
    auswahl.SetArt(m_pAktuell != nullptr ? m_pAktuell->m_cArt : 'L');
    auswahl.m_apElemente.clear();
    if (m_pAktuell != nullptr) auswahl.m_apElemente.push_back(m_pAktuell);
    m_pElementAuswahl = std::make_unique<CElementAuswahl>(auswahl, CElementAuswahl::kNichtDruckenNie);
    if (m_nModus != 4) m_pElementAuswahl->FillListe(m_nModus);
    UpdateAuswahl();
    m_pOk->setFocus();
}

void CPaDruckDlg::UpdateAuswahl()
{
    CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
    auswahl.SetArt(m_pAktuell != nullptr ? m_pAktuell->m_cArt : 'L');
    m_nModus = 4;
    m_pGruppe->setTitle(QString::fromStdString(FormatText("%s: %d", CElementAuswahl::ArtText(auswahl.GetArt()).c_str(),
                                                          static_cast<int>(auswahl.m_apElemente.size()))));
}

void CPaDruckDlg::OnAuswahl()
{
    CElementAuswahlDlg dlg(TheAnsichtenVerw().m_ElementAuswahl, CElementAuswahl::kNichtDruckenNie, this);
    dlg.exec();
    UpdateAuswahl();
}

void CPaDruckDlg::OnSchrift()
{
    CQtSchriftKontext kontext(*this);
    m_Schrift.ChooseFont(kontext);
}

void CPaDruckDlg::OnRaender()
{
    if (m_pLayout != nullptr) SeiteEinrichten(m_pLayout, nullptr, this);
}

void CPaDruckDlg::accept()
{
    m_pElementAuswahl.reset();
    QDialog::accept();
}

void CPaDruckDlg::reject()
{
    m_pElementAuswahl.reset();
    QDialog::reject();
}

PaDruckDialog PaDruckDialogFenster(CPaPlan& plan, QWidget* parent, std::function<int(CPaDruckDlg&)> ausfuehren)
{
    return [&plan, parent, ausfuehren = std::move(ausfuehren)](CSchrift& schrift) {
        if (!plan.m_pLayout) plan.m_pLayout = std::make_unique<CSeitenLayout>();
        CPaDruckDlg dialog(plan.m_pAktElement, plan.m_pLayout.get(), parent);
        dialog.m_Schrift = schrift;
        const int antwort = ausfuehren ? ausfuehren(dialog) : dialog.exec();
        if (antwort != QDialog::Accepted) return false;
        schrift = dialog.m_Schrift;
        return true;
    };
}
