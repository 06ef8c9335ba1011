#include "base/ui/qttext.h"
#include "report/ui/klassenkonferenzdlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/zahlaustausch.h"
#include "report/klassenkonferenz.h"

namespace {

}  // namespace

CKlassenkonferenzDlg::CKlassenkonferenzDlg(QWidget* parent) : QDialog(parent)
{
    m_pEintraege = new QLineEdit(this);
    m_pText = new QLabel(this);
    m_pFaecher = new QCheckBox(this);
    m_pDrucknamen = new QCheckBox(this);
    m_pOk = new QPushButton(this);
    m_pAbbrechen = new QPushButton(this);
    m_pOk->setDefault(true);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_pEintraege);
    zeile->addWidget(m_pText);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(m_pAbbrechen);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(zeile);
    haupt->addWidget(m_pFaecher);
    haupt->addWidget(m_pDrucknamen);
    haupt->addLayout(knoepfe);
    connect(m_pOk, &QPushButton::clicked, this, &CKlassenkonferenzDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void CKlassenkonferenzDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CKlassenkonferenzDlg::OnInitDialog()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    setWindowTitle(QtLinguaText(9067, 2));
    m_pOk->setText(QtLinguaText(9002, 1));
    m_pAbbrechen->setText(QtLinguaText(9001, 1));
    m_pText->setText(QtLinguaText(19015, 4));
    m_pFaecher->setText(QtLinguaText(40321, 1));
    m_pDrucknamen->setText(QtLinguaText(41141, 1));
    m_pEintraege->setText(QString::number(m_nEintraege));
    m_pFaecher->setChecked(m_nMitFaechern != 0);
    m_pDrucknamen->setChecked(m_nDrucknamen != 0);
}

void CKlassenkonferenzDlg::accept()
{
    const std::optional<int> eintraege = ZahlAusEdit(*m_pEintraege, 1, CKlassenkonferenzListe::kMaxEintraege);
    if (!eintraege) return;
    m_nEintraege = *eintraege;
    m_nMitFaechern = m_pFaecher->isChecked() ? 1 : 0;
    m_nDrucknamen = m_pDrucknamen->isChecked() ? 1 : 0;
    QDialog::accept();
}
