#include "timetable/ui/uebersichtdetailsdlg.h"

#include <optional>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/progmodus.h"
#include "base/ui/zahlaustausch.h"
#include "model/minuteneinstellungen.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stpdetails.h"
#include "timetable/ui/stpdlgtexte.h"

namespace {

bool UddMinuten() { return TheMinutenEinstellungen().m_bMinutenModus; }

}  // namespace

CUebersichtDetailsDlg::CUebersichtDetailsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("$Details Druck"));
    auto* gitter = new QGridLayout(this);
    const auto label = [this](int id) { return StpDlgId(new QLabel(this), id); };
    const auto edit = [this](int id) { return StpDlgId(new QLineEdit(this), id); };
    gitter->addWidget(label(10227), 0, 0, 1, 2);
    gitter->addWidget(label(10229), 1, 0, 1, 2);
    gitter->addWidget(label(10233), 2, 0);
    gitter->addWidget(edit(kIdSpalten), 2, 1);
    gitter->addWidget(label(10231), 3, 0);
    gitter->addWidget(edit(kIdZeilen), 3, 1);
    gitter->addWidget(label(10194), 4, 0, 1, 2);
    m_pLegende = StpDlgId(new QCheckBox(this), kIdLegende);
    gitter->addWidget(m_pLegende, 5, 0, 1, 2);
    gitter->addWidget(label(10199), 6, 0);
    gitter->addWidget(edit(kIdLegendenSpalten), 6, 1);
    gitter->addWidget(label(10637), 7, 0, 1, 2);
    gitter->addWidget(label(10639), 8, 0);
    gitter->addWidget(edit(kIdNachZeilen), 8, 1);
    gitter->addWidget(label(10641), 9, 0);
    gitter->addWidget(edit(kIdNachSpalten), 9, 1);
    m_pTageswechsel = StpDlgId(new QCheckBox(this), kIdTageswechsel);
    gitter->addWidget(m_pTageswechsel, 10, 0, 1, 2);
    gitter->addWidget(StpDlgKnoepfe(*this), 11, 0, 1, 2);
}

CUebersichtDetailsDlg::~CUebersichtDetailsDlg() = default;

QLineEdit* CUebersichtDetailsDlg::Edit(int id) const { return StpDlgControl<QLineEdit>(*this, id); }

QLabel* CUebersichtDetailsDlg::Label(int id) const { return StpDlgControl<QLabel>(*this, id); }

void CUebersichtDetailsDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CUebersichtDetailsDlg::OnInitDialog()
{
    if (m_bInitialisiert || m_pStp == nullptr) return;
    m_bInitialisiert = true;
    const CStp& stp = *m_pStp;
    const bool minuten = UddMinuten();
    const CUebersichtAnzeige anzeige = UebersichtAnzeige(stp, minuten);
    Label(10227)->setText(QtText(StpCodeText(anzeige.titel)));
    Label(10233)->setText(QtText(StpCodeText(anzeige.spaltenText)));
    Label(10231)->setText(QtText(StpCodeText(anzeige.zeilenText)));
    Edit(kIdSpalten)->setText(QString::number(anzeige.spalten));
    Edit(kIdZeilen)->setText(QString::number(anzeige.zeilen));
    m_pLegende->setText(QtLinguaText(16004, stp.GetLayoutCode() == 11 ? 6 : 1));
    if (CProgModus::IsLightModus()) {
        for (const int id : {10637, kIdNachZeilen, 10639, kIdNachSpalten, 10641}) {
            StpDlgControl<QWidget>(*this, id)->setVisible(false);
        }
    }
    Label(10229)->setText(QtLinguaText(16005, 1));
    Label(10194)->setText(QtLinguaText(16004, 1));
    Label(10199)->setText(QtLinguaText(16004, 5));
    Label(10637)->setText(QtLinguaText(50205, 1));
    Label(10639)->setText(QtLinguaText(50205, 2));
    Label(10641)->setText(QtLinguaText(50205, 3));
    setWindowTitle(QtLinguaText(9067, 2));
    m_pLegende->setChecked(stp.HatFlag(CStp::kLegendenBlatt));
    Edit(kIdLegendenSpalten)->setText(QString::number(stp.m_nLegendenSpalten));
    Edit(kIdNachZeilen)->setText(QString::number(stp.m_nNachZeilen));
    Edit(kIdNachSpalten)->setText(QString::number(stp.m_nNachSpalten));
    if (minuten) {
        Edit(kIdNachSpalten)->setVisible(false);
        Label(10641)->setVisible(false);
        m_pTageswechsel->setText(QtLinguaText(50205, 4));
        m_pTageswechsel->setChecked(stp.HatFlag(CStp::kTageswechsel));
        Label(10639)->setText(QtText(StpCodeText(anzeige.nachText)));
        Edit(kIdNachZeilen)->setText(QString::number(anzeige.nachWert));
    } else {
        m_pTageswechsel->setVisible(false);
    }
}

void CUebersichtDetailsDlg::accept()
{
    if (m_pStp == nullptr) {
        QDialog::accept();
        return;
    }
    const std::optional<int> nachZeilen = ZahlAusEdit(*Edit(kIdNachZeilen), 0, 999);
    if (!nachZeilen) return;
    const std::optional<int> nachSpalten = ZahlAusEdit(*Edit(kIdNachSpalten), 0, 999);
    if (!nachSpalten) return;
    CUebersichtEingabe eingabe;
    eingabe.spalten = Edit(kIdSpalten)->text().toStdString();
    eingabe.zeilen = Edit(kIdZeilen)->text().toStdString();
    eingabe.legendenSpalten = Edit(kIdLegendenSpalten)->text().toStdString();
    eingabe.legende = m_pLegende->isChecked();
    eingabe.nachZeilen = *nachZeilen;
    eingabe.nachSpalten = *nachSpalten;
    eingabe.tageswechsel = m_pTageswechsel->isChecked();
    UebersichtDetailsSpeichern(*m_pStp, eingabe, UddMinuten(), TheZeitraster().GetTage());
    QDialog::accept();
}
