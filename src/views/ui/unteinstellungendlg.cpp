#include "views/ui/unteinstellungendlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

}  // namespace

CUntEinstellungenDlg::CUntEinstellungenDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtLinguaText(6512, 1));
    auto* layout = new QVBoxLayout(this);
    m_pSchrift = new QPushButton(QtLinguaText(9021, 1), this);
    m_pWoche = new QCheckBox(QtLinguaText(12466, 1), this);
    m_pVererbte = new QCheckBox(QtLinguaText(18204, 1), this);
    m_pSummenzeile = new QCheckBox(QtLinguaText(18205, 1), this);
    layout->addWidget(m_pSchrift);
    layout->addWidget(m_pWoche);
    layout->addWidget(m_pVererbte);
    layout->addWidget(m_pSummenzeile);
    auto* knoepfe = new QHBoxLayout();
    m_pOk = new QPushButton(QtLinguaText(9002, 1), this);
    m_pOk->setDefault(true);
    auto* abbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);
    connect(m_pSchrift, &QPushButton::clicked, this, [this]() {
        if (m_fnSchrift) m_fnSchrift();
    });
    connect(m_pOk, &QPushButton::clicked, this, &CUntEinstellungenDlg::OnOk);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void CUntEinstellungenDlg::Aktualisieren()
{
    m_pWoche->setChecked(m_bWoche);
    m_pVererbte->setChecked(m_bVererbte);
    m_pSummenzeile->setChecked(m_bSummenzeile);
}

void CUntEinstellungenDlg::showEvent(QShowEvent* event)
{
    Aktualisieren();
    QDialog::showEvent(event);
}

void CUntEinstellungenDlg::OnOk()
{
    m_bWoche = m_pWoche->isChecked();
    m_bVererbte = m_pVererbte->isChecked();
    m_bSummenzeile = m_pSummenzeile->isChecked();
    accept();
}
