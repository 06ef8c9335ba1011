#include "views/ui/serienaenderungdlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

QString SerienText(int nr, int zeile) { return QtText(LinguaText(nr, zeile)); }

}  // namespace

CSerienAenderungDlg::CSerienAenderungDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(SerienText(6601, 1));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    m_pAlt = new QLineEdit(this);
    m_pNeu = new QLineEdit(this);
    m_pNeu->setToolTip(SerienText(6517, 2));
    form->addRow(SerienText(6516, 1), m_pAlt);
    form->addRow(SerienText(6517, 1), m_pNeu);
    layout->addLayout(form);
    m_pGanzeDatei = new QCheckBox(SerienText(6518, 1), this);
    m_pGanzeDatei->setToolTip(SerienText(6518, 2));
    m_pNurMarkierte = new QCheckBox(SerienText(6519, 1), this);
    m_pNurMarkierte->setToolTip(SerienText(6519, 2));
    layout->addWidget(m_pGanzeDatei);
    layout->addWidget(m_pNurMarkierte);
    auto* knoepfe = new QHBoxLayout();
    m_pAendern = new QPushButton(SerienText(9036, 2), this);
    m_pAendern->setDefault(true);
    m_pLoeschen = new QPushButton(SerienText(9036, 3), this);
    auto* abbrechen = new QPushButton(SerienText(9001, 1), this);
    knoepfe->addWidget(m_pAendern);
    knoepfe->addWidget(m_pLoeschen);
    knoepfe->addWidget(abbrechen);
    layout->addLayout(knoepfe);
    connect(m_pAendern, &QPushButton::clicked, this, &CSerienAenderungDlg::OnAendern);
    connect(m_pLoeschen, &QPushButton::clicked, this, &CSerienAenderungDlg::OnLoeschen);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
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

void CSerienAenderungDlg::OnAendern()
{
    Uebernehmen();
    m_bAendern = true;
    m_bLoeschen = false;
    accept();
}

void CSerienAenderungDlg::OnLoeschen()
{
    Uebernehmen();
    m_bAendern = false;
    m_bLoeschen = true;
    m_strNeu.clear();
    accept();
}
