#include "timetable/ui/stpdruckdlg.h"

#include <memory>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/seitenlayout.h"
#include "base/ui/bilddlg.h"
#include "model/modellglobale.h"
#include "report/ui/seiteneinrichtung.h"
#include "timetable/stp.h"
#include "timetable/stpdruckwahl.h"
#include "timetable/ui/druckdetailsdlg.h"
#include "timetable/ui/statistikdetailsdlg.h"
#include "timetable/ui/stpdlgtexte.h"
#include "timetable/ui/stpelementauswahldlg.h"
#include "timetable/ui/uebersichtdetailsdlg.h"

CStpDruckDlg::CStpDruckDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("$Druck-Auswahl"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    m_pElement = StpDlgId(new QGroupBox(QStringLiteral("$Element"), this), kIdElement);
    auto* gruppe = new QVBoxLayout(m_pElement);
    const auto knopf = [this](int id, const char* text) {
        auto* neu = StpDlgId(new QPushButton(QString::fromUtf8(text), this), id);
        neu->setAutoDefault(false);
        return neu;
    };
    auto* auswahl = knopf(kIdAuswahl, "$Auswahl");
    gruppe->addWidget(auswahl);
    haupt->addWidget(m_pElement);
    auto* details = knopf(kIdDetails, "$Details");
    haupt->addWidget(details);
    // The separator and the background picture stand between the details
    // and the buttons below; Light mode leaves this row out.
    auto* mitte = new QHBoxLayout;
    m_pTrennlinie = StpDlgId(new QCheckBox(QStringLiteral("$Trennlinie vorm./Nachm."), this), kIdTrennlinie);
    auto* hintergrund = knopf(kIdHintergrund, "$Hintergrund");
    mitte->addWidget(m_pTrennlinie);
    mitte->addWidget(hintergrund);
    haupt->addLayout(mitte);
    auto* raender = knopf(kIdRaender, "$Ränder");
    haupt->addWidget(raender);
    auto* unten = new QHBoxLayout;
    auto* ok = knopf(kIdOk, "OK");
    ok->setDefault(true);
    auto* abbrechen = knopf(kIdAbbrechen, "Cancel");
    auto* html = knopf(kIdHtml, "$Html Datei xx");
    unten->addWidget(ok);
    unten->addWidget(abbrechen);
    unten->addWidget(html);
    haupt->addLayout(unten);

    connect(auswahl, &QPushButton::clicked, this, &CStpDruckDlg::OnAuswahl);
    connect(details, &QPushButton::clicked, this, [this] { OnDetails(); });
    connect(raender, &QPushButton::clicked, this, &CStpDruckDlg::OnRaender);
    connect(hintergrund, &QPushButton::clicked, this, &CStpDruckDlg::OnHintergrund);
    connect(ok, &QPushButton::clicked, this, &CStpDruckDlg::OnOK);
    connect(abbrechen, &QPushButton::clicked, this, &CStpDruckDlg::reject);
    connect(html, &QPushButton::clicked, this, &CStpDruckDlg::OnHtml);
}

CStpDruckDlg::~CStpDruckDlg() = default;

QPushButton* CStpDruckDlg::Knopf(int id) const { return StpDlgControl<QPushButton>(*this, id); }

void CStpDruckDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CStpDruckDlg::OnInitDialog()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    m_pTrennlinie->setText(QtLinguaText(11510, 1));
    m_pTrennlinie->setVisible(true);
    QPushButton* html = Knopf(kIdHtml);
    if ((m_nHtmlAngeboten & kHtmlKnopf) != 0) {
        html->setText(QtLinguaText(8087, 5));
    } else {
        html->setVisible(false);
    }
    Knopf(kIdOk)->setText(QtLinguaText(9002, 1));
    Knopf(kIdAbbrechen)->setText(QtLinguaText(9001, 1));
    Knopf(kIdDetails)->setText(QtLinguaText(9067, 1));
    Knopf(kIdRaender)->setText(QtLinguaText(9087, 1));
    Knopf(kIdAuswahl)->setText(QtLinguaText(40193, 1));
    Knopf(kIdHintergrund)->setText(QtLinguaText(50209, 2));
    setWindowTitle(QtLinguaText(9005, 2));
    if (m_pStp != nullptr && !StpAuswahlFrei(*m_pStp)) Knopf(kIdAuswahl)->setEnabled(false);
    if (CProgModus::IsLightModus()) {
        // Without the separator and the background row the dialog is lower.
        m_pTrennlinie->setVisible(false);
        Knopf(kIdHintergrund)->setVisible(false);
        adjustSize();
    }
    ZeigeAuswahl();
    Knopf(kIdOk)->setFocus();
}

void CStpDruckDlg::ZeigeAuswahl()
{
    if (m_pAuswahlDlg != nullptr) {
        if (m_pAuswahlDlg->GetAnzahl() == 0) m_pAuswahlDlg->FillListe(CElementAuswahl::kAlle);
        m_pElement->setTitle(QtText(m_pAuswahlDlg->GetAuswahlText()));
    }
    m_pTrennlinie->setChecked(m_bTrennlinie != 0);
}

void CStpDruckDlg::OnAuswahl()
{
    // The summary refresh sets the controls from the members: a separator
    // the user just ticked is kept.
    m_bTrennlinie = m_pTrennlinie->isChecked() ? 1 : 0;
    if (m_pAuswahlDlg != nullptr) m_pAuswahlDlg->exec();
    ZeigeAuswahl();
}

void CStpDruckDlg::OnRaender()
{
    if (m_pStp == nullptr) return;
    const CSeitenbreiteVorgabe vorgabe = SeitenbreiteVorgabe(*m_pStp);
    CSeitenOptionen optionen;
    optionen.erlaubt = vorgabe.erlaubt ? CSeitenOptionen::kSeitenbreiteErlaubt : 0;
    optionen.seitenbreite = vorgabe.wert ? 1 : 0;
    SeiteEinrichten(m_pSeitenLayout, &optionen, this);
    SeitenbreiteUebernehmen(*m_pStp, optionen.seitenbreite != 0);
}

int CStpDruckDlg::OnDetails()
{
    if (m_pStp == nullptr) return 0;
    CDruckDetailsDlg druck(this);
    CUebersichtDetailsDlg uebersicht(this);
    CStatistikDetailsDlg statistik(this);
    druck.m_pStp = m_pStp;
    uebersicht.m_pStp = m_pStp;
    statistik.m_pStp = m_pStp;
    QDialog* dialog = nullptr;
    switch (DetailDialogFuer(m_pStp->m_nFormat)) {
    case StpDetailDialog::kDruck:
        dialog = &druck;
        break;
    case StpDetailDialog::kUebersicht:
        dialog = &uebersicht;
        break;
    case StpDetailDialog::kStatistik:
        dialog = &statistik;
        break;
    case StpDetailDialog::kKeiner:
        return 0;
    }
    return dialog->exec() == QDialog::Accepted ? 1 : 0;
}

void CStpDruckDlg::OnHintergrund()
{
    if (m_pStp == nullptr) return;
    // The dialog works on a copy; OK hands it to the format.
    auto bild = m_pStp->GetBild() != nullptr ? std::make_unique<CBild>(*m_pStp->GetBild()) : std::make_unique<CBild>();
    CBildDlg dialog(bild.get(), {}, GetModellProgrammOrdner(), nullptr);
    if (dialog.exec() != QDialog::Accepted) return;
    if (bild->GetName().empty()) bild.reset();
    m_pStp->SetBild(std::move(bild));
}

void CStpDruckDlg::Bestaetigen(int html)
{
    m_bTrennlinie = m_pTrennlinie->isChecked() ? 1 : 0;
    m_nHtmlGewaehlt = html;
    done(QDialog::Accepted);
}

void CStpDruckDlg::OnOK() { Bestaetigen(0); }

void CStpDruckDlg::OnHtml() { Bestaetigen(1); }
