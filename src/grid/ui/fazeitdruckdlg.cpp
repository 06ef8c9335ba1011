#include "base/ui/qttext.h"
#include "grid/ui/fazeitdruckdlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "base/texttabelle.h"
#include "base/ui/zahlaustausch.h"

namespace {

}  // namespace

CFaZeitDetailsDlg::CFaZeitDetailsDlg(QWidget* parent) : QDialog(parent)
{
    m_pListen = new QLineEdit(this);
    m_pListenText = new QLabel(this);
    m_pLangnamen = new QCheckBox(this);
    m_pOk = new QPushButton(this);
    m_pAbbrechen = new QPushButton(this);
    m_pOk->setDefault(true);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_pListen);
    zeile->addWidget(m_pListenText);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(m_pAbbrechen);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(zeile);
    haupt->addWidget(m_pLangnamen);
    haupt->addLayout(knoepfe);
    connect(m_pOk, &QPushButton::clicked, this, &CFaZeitDetailsDlg::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void CFaZeitDetailsDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CFaZeitDetailsDlg::OnInitDialog()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    setWindowTitle(QtLinguaText(9067, 2));
    m_pOk->setText(QtLinguaText(9002, 1));
    m_pAbbrechen->setText(QtLinguaText(9001, 1));
    m_pListenText->setText(QtLinguaText(41135, 1));
    m_pLangnamen->setText(QtLinguaText(41135, 2));
    m_pListen->setText(QString::number(m_nListenProSeite));
    m_pLangnamen->setChecked(m_nLangnamen != 0);
}

void CFaZeitDetailsDlg::accept()
{
    const std::optional<int> listen = ZahlAusEdit(*m_pListen, 0, SFaZeitOptionen::kMaxListen);
    if (!listen) return;
    m_nListenProSeite = *listen;
    m_nLangnamen = m_pLangnamen->isChecked() ? 1 : 0;
    QDialog::accept();
}

CFaZeitDruckDlg::CFaZeitDruckDlg(std::string caption, QWidget* parent)
    : CDruckAuswahlDlg(std::move(caption), parent, 0), m_Optionen(SFaZeitOptionen::Lesen())
{
    // The subject-time choice has no HTML button.
    HtmlKnopf().hide();
}

void CFaZeitDruckDlg::OnInitDialog()
{
    CDruckAuswahlDlg::OnInitDialog();
    DetailsKnopf().setText(QtLinguaText(9067, 1));
    DetailsKnopf().show();
}

void CFaZeitDruckDlg::OnDetails()
{
    CFaZeitDetailsDlg details(this);
    details.m_nListenProSeite = m_Optionen.nListenProSeite;
    details.m_nLangnamen = m_Optionen.nLangnamen;
    if (details.exec() != QDialog::Accepted) return;
    m_Optionen.nListenProSeite = details.m_nListenProSeite;
    m_Optionen.nLangnamen = details.m_nLangnamen;
    m_Optionen.Schreiben();
}
