#include "base/ui/anzahldetailsdlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ui/qttext.h"
#include "base/ui/zahlaustausch.h"

CAnzahlDetailsDlg::CAnzahlDetailsDlg(QWidget* parent, SAnzahl anzahl, const std::vector<SBox>& boxen)
    : QDialog(parent), m_Anzahl(anzahl)
{
    m_pAnzahl = new QLineEdit(this);
    m_pAnzahlText = new QLabel(this);
    for (const SBox& box : boxen) m_aBoxen.push_back(SBoxFeld{new QCheckBox(this), box});
    m_pOk = new QPushButton(this);
    m_pAbbrechen = new QPushButton(this);
    m_pOk->setDefault(true);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_pAnzahl);
    zeile->addWidget(m_pAnzahlText);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(m_pAbbrechen);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(zeile);
    for (const SBoxFeld& feld : m_aBoxen) haupt->addWidget(feld.pBox);
    haupt->addLayout(knoepfe);
    connect(m_pOk, &QPushButton::clicked, this, &CAnzahlDetailsDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void CAnzahlDetailsDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CAnzahlDetailsDlg::OnInitDialog()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    setWindowTitle(QtLinguaText(9067, 2));
    m_pOk->setText(QtLinguaText(9002, 1));
    m_pAbbrechen->setText(QtLinguaText(9001, 1));
    m_pAnzahlText->setText(QtLinguaText(m_Anzahl.text.nNummer, m_Anzahl.text.nZeile));
    m_pAnzahl->setText(QString::number(*m_Anzahl.pWert));
    for (const SBoxFeld& feld : m_aBoxen) {
        feld.pBox->setText(QtLinguaText(feld.box.text.nNummer, feld.box.text.nZeile));
        feld.pBox->setChecked(*feld.box.pWert != 0);
    }
}

void CAnzahlDetailsDlg::accept()
{
    const std::optional<int> anzahl = ZahlAusEdit(*m_pAnzahl, m_Anzahl.nMinimum, m_Anzahl.nMaximum);
    if (!anzahl) return;
    *m_Anzahl.pWert = *anzahl;
    for (const SBoxFeld& feld : m_aBoxen) *feld.box.pWert = feld.pBox->isChecked() ? 1 : 0;
    QDialog::accept();
}
