#include "views/ui/serienaenderungdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/daten.h"

namespace {

template <typename W>
W* SerienControl(W* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

}  // namespace

CSerienAenderungDlg::CSerienAenderungDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtLinguaText(6601, 1));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    m_pAlt = SerienControl(new QLineEdit(this), 12015);
    m_pAlt->setToolTip(QtLinguaText(6516, 2));
    m_pNeu = SerienControl(new QLineEdit(this), 12104);
    m_pNeu->setToolTip(QtLinguaText(6517, 2));
    auto* altLabel = SerienControl(new QLabel(QtLinguaText(6516, 1), this), 12844);
    auto* neuLabel = SerienControl(new QLabel(QtLinguaText(6517, 1), this), 12845);
    altLabel->setBuddy(m_pAlt);
    neuLabel->setBuddy(m_pNeu);
    form->addRow(altLabel, m_pAlt);
    form->addRow(neuLabel, m_pNeu);
    layout->addLayout(form);
    m_pGanzeDatei = SerienControl(new QCheckBox(QtLinguaText(6518, 1), this), 12843);
    m_pGanzeDatei->setToolTip(QtLinguaText(6518, 2));
    m_pNurMarkierte = SerienControl(new QCheckBox(QtLinguaText(6519, 1), this), 12168);
    m_pNurMarkierte->setToolTip(QtLinguaText(6519, 2));
    layout->addWidget(m_pGanzeDatei);
    layout->addWidget(m_pNurMarkierte);
    // The time requests of the rows: copied from the current element or deleted.
    auto* gruppe = SerienControl(new QGroupBox(QtLinguaText(6600, 1), this), 13105);
    auto* gruppenLayout = new QHBoxLayout(gruppe);
    m_pZwLoeschen = SerienControl(new QPushButton(QtLinguaText(9036, 3), gruppe), 12220);
    m_pZwUebernehmen = SerienControl(new QPushButton(QtLinguaText(9036, 2), gruppe), 13104);
    gruppenLayout->addWidget(m_pZwLoeschen);
    gruppenLayout->addWidget(m_pZwUebernehmen);
    layout->addWidget(gruppe);
    auto* knoepfe = new QHBoxLayout();
    m_pOk = SerienControl(new QPushButton(QtLinguaText(9002, 1), this), 1);
    m_pOk->setDefault(true);
    auto* abbrechen = SerienControl(new QPushButton(QtLinguaText(9001, 1), this), 2);
    auto* hilfe = SerienControl(new QPushButton(QtLinguaText(8083, 1), this), 12154);
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(hilfe);
    layout->addLayout(knoepfe);
    for (QPushButton* knopf : {m_pZwLoeschen, m_pZwUebernehmen, abbrechen, hilfe}) knopf->setAutoDefault(false);
    connect(m_pOk, &QPushButton::clicked, this, &CSerienAenderungDlg::accept);
    connect(m_pZwUebernehmen, &QPushButton::clicked, this, &CSerienAenderungDlg::OnZwUebernehmen);
    connect(m_pZwLoeschen, &QPushButton::clicked, this, &CSerienAenderungDlg::OnZwLoeschen);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, &CSerienAenderungDlg::OnHilfe);
}

void CSerienAenderungDlg::Aktualisieren()
{
    m_pAlt->setText(QtText(m_strAlt));
    m_pNeu->setText(QtText(m_strNeu));
    m_pGanzeDatei->setChecked(m_bGanzeDatei);
    m_pNurMarkierte->setChecked(m_bNurMarkierte);
}

void CSerienAenderungDlg::showEvent(QShowEvent* event)
{
    Aktualisieren();
    QDialog::showEvent(event);
}

void CSerienAenderungDlg::Uebernehmen()
{
    m_strAlt = m_pAlt->text().toStdString();
    m_strNeu = m_pNeu->text().toStdString();
    m_bGanzeDatei = m_pGanzeDatei->isChecked();
    m_bNurMarkierte = m_pNurMarkierte->isChecked();
}

void CSerienAenderungDlg::accept()
{
    Uebernehmen();
    QDialog::accept();
}

void CSerienAenderungDlg::OnZwUebernehmen()
{
    m_bZwUebernehmen = true;
    accept();
}

void CSerienAenderungDlg::OnZwLoeschen()
{
    m_bZwLoeschen = true;
    accept();
}

void CSerienAenderungDlg::OnHilfe() { TheDaten().m_nHilfeKontext = kHilfeThema; }
