#include "timetable/ui/stpdruckauswahldlg.h"

#include <QCheckBox>
#include <QLayout>
#include <QPushButton>

#include "base/texttabelle.h"
#include "base/ui/schriftqt.h"
#include "timetable/stp.h"
#include "timetable/ui/einstwahlbereich.h"
#include "timetable/ui/stpdlgtexte.h"

CStpDruckAuswahlDlg::CStpDruckAuswahlDlg(QWidget* parent) : CStpDruckDlg(parent)
{
    auto* schrift = StpDlgId(new QPushButton(QStringLiteral("$Schrift"), this), kIdSchrift);
    auto* bereich = StpDlgId(new QPushButton(QStringLiteral("$Bereich"), this), kIdBereich);
    for (QPushButton* knopf : {schrift, bereich}) {
        knopf->setAutoDefault(false);
        layout()->addWidget(knopf);
    }
    connect(schrift, &QPushButton::clicked, this, &CStpDruckAuswahlDlg::OnSchrift);
    connect(bereich, &QPushButton::clicked, this, &CStpDruckAuswahlDlg::OnBereich);
}

void CStpDruckAuswahlDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialogAuswahl();
    CStpDruckDlg::showEvent(ereignis);
}

void CStpDruckAuswahlDlg::OnInitDialogAuswahl()
{
    OnInitDialog();
    Knopf(kIdSchrift)->setText(QString::fromStdString(LinguaText(9021, 1)));
    Knopf(kIdBereich)->setText(QString::fromStdString(LinguaText(6052, 2)));
    Trennlinie()->hide();
}

void CStpDruckAuswahlDlg::OnSchrift()
{
    if (m_pStp == nullptr) return;
    CQtSchriftKontext kontext(*this);
    m_pStp->m_aSchriften[CStp::kBasisSchrift].ChooseFont(kontext);
}

void CStpDruckAuswahlDlg::OnBereich()
{
    if (m_pStp == nullptr) return;
    // The page writes its choice into the format on OK.
    CEinstWahlBereich bereich(m_pStp, this);
    bereich.exec();
}
