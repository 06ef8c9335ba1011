#include "timetable/ui/statistikdetailsdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "timetable/stp.h"
#include "timetable/stpdetails.h"
#include "timetable/ui/stpdlgtexte.h"

CStatistikDetailsDlg::CStatistikDetailsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("$Details format 91"));
    auto* gitter = new QGridLayout(this);
    const auto label = [this](int id) { return StpDlgId(new QLabel(this), id); };
    gitter->addWidget(label(10238), 0, 0, 1, 2);
    m_pStilGruppe = StpDlgId(new QGroupBox(this), kIdStilGruppe);
    auto* stile = new QVBoxLayout(m_pStilGruppe);
    const int ids[3] = {kIdHorizontal, kIdSchraeg, kIdSenkrecht};
    for (int i = 0; i < 3; ++i) {
        m_apStil[i] = StpDlgId(new QRadioButton(m_pStilGruppe), ids[i]);
        stile->addWidget(m_apStil[i]);
    }
    gitter->addWidget(m_pStilGruppe, 1, 0, 1, 2);
    m_pJahr = StpDlgId(new QCheckBox(this), kIdJahr);
    gitter->addWidget(m_pJahr, 2, 0, 1, 2);
    m_pZahl = StpDlgId(new QLineEdit(this), kIdZahl);
    gitter->addWidget(label(10638), 3, 0);
    gitter->addWidget(m_pZahl, 3, 1);
    m_pPlaene = StpDlgId(new QLineEdit(this), kIdPlaene);
    gitter->addWidget(label(10239), 4, 0);
    gitter->addWidget(m_pPlaene, 4, 1);
    gitter->addWidget(StpDlgKnoepfe(*this), 5, 0, 1, 2);
}

CStatistikDetailsDlg::~CStatistikDetailsDlg() = default;

QRadioButton* CStatistikDetailsDlg::Stil(int stil) const
{
    return stil >= 1 && stil <= 3 ? m_apStil[stil - 1] : nullptr;
}

QLabel* CStatistikDetailsDlg::Label(int id) const { return StpDlgControl<QLabel>(*this, id); }

void CStatistikDetailsDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CStatistikDetailsDlg::OnInitDialog()
{
    if (m_bInitialisiert || m_pStp == nullptr) return;
    m_bInitialisiert = true;
    const CStp& stp = *m_pStp;
    m_pStilGruppe->setTitle(QtLinguaText(50330, 1));
    for (int i = 0; i < 3; ++i) m_apStil[i]->setText(QtLinguaText(50330, i + 2));
    m_nStilAnfang = stp.m_nZeilenKopfStil;
    const int stil = (m_nStilAnfang == 2 || m_nStilAnfang == 3) ? m_nStilAnfang : 1;
    m_apStil[stil - 1]->setChecked(true);
    switch (stp.m_nFormat) {
    case 91:
        Label(10238)->setText(QtLinguaText(19013, 3));
        m_pZahl->setVisible(false);
        m_pPlaene->setVisible(false);
        Label(10638)->clear();
        Label(10239)->clear();
        m_pJahr->setText(QtLinguaText(19013, 4));
        break;
    case 92:
        Label(10238)->setText(QtLinguaText(19015, 3));
        m_pZahl->setText(QString::number(stp.m_nNamenProZeile));
        Label(10638)->setText(QtLinguaText(19015, 4));
        Label(10239)->clear();
        m_pJahr->setVisible(false);
        m_pPlaene->setVisible(false);
        m_pStilGruppe->setVisible(false);
        break;
    case 94:
        Label(10238)->setText(QtLinguaText(19017, 3));
        m_pZahl->setText(QString::number(stp.m_nZeitenProZeile));
        Label(10638)->setText(QtLinguaText(19017, 4));
        m_pPlaene->setText(QString::number(stp.m_nPlaeneProSeite94));
        Label(10239)->setText(QtLinguaText(19060, 6));
        m_pJahr->setText(QtLinguaText(19013, 4));
        break;
    default:
        break;
    }
    setWindowTitle(QtLinguaText(9067, 2));
    m_pJahr->setChecked(stp.HatFlag(stp.m_nFormat == 94 ? CStp::kJahr94 : CStp::kJahr91));
}

void CStatistikDetailsDlg::accept()
{
    if (m_pStp != nullptr) {
        CStatistikEingabe eingabe;
        eingabe.stil = m_apStil[1]->isChecked() ? 2 : m_apStil[2]->isChecked() ? 3 : 1;
        eingabe.jahr = m_pJahr->isChecked();
        eingabe.zahl = m_pZahl->text().toStdString();
        eingabe.plaene = m_pPlaene->text().toStdString();
        StatistikDetailsSpeichern(*m_pStp, eingabe);
    }
    QDialog::accept();
}
