#include "planning/ui/speicherdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/unt.h"
#include "planning/ui/plandlgtexte.h"

CBlockSpeichernDlg::CBlockSpeichernDlg(CBlockSpeichernWerte& werte, QWidget* parent)
    : QDialog(parent), m_Werte(werte)
{
    setWindowTitle(m_Werte.bTausch ? QtLinguaText(50268, 4) : QtLinguaText(13025, 1));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PlanId(new QLabel(QtText(m_Werte.HinderndText()), this), 10498));
    const int ids[3] = {10506, 10483, 10484};
    const bool werteAn[3] = {m_Werte.bKlaKollision, m_Werte.bLeKollision, m_Werte.bRaumKollision};
    for (int i = 0; i < 3; ++i) {
        m_apKollision[i] = PlanId(new QCheckBox(QtLinguaText(13025, 4 + i), this), ids[i]);
        m_apKollision[i]->setChecked(werteAn[i]);
        layout->addWidget(m_apKollision[i]);
    }
    const std::string nr = m_Werte.pUnt != nullptr ? m_Werte.pUnt->GetNrText(CUnt::kTextMitTitel) : std::string();
    layout->addWidget(PlanId(new QLabel(QtText(nr), this), 10771));
    layout->addWidget(PlanId(new QLabel(QtText(m_Werte.StundenText()), this), 10699));
    auto* gruppe = PlanId(new QGroupBox(QtLinguaText(50268, 1), this), 10697);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    auto* partner = PlanId(new QLabel(QtText(m_Werte.PartnerText()), gruppe), 10698);
    auto* tauschen = PlanId(new QPushButton(QtLinguaText(50268, 2), gruppe), 10696);
    gruppenLayout->addWidget(partner);
    gruppenLayout->addWidget(tauschen);
    layout->addWidget(gruppe);
    gruppe->setVisible(m_Werte.bTauschAnbieten);
    connect(tauschen, &QPushButton::clicked, this, &CBlockSpeichernDlg::OnTauschen);
    layout->addWidget(PlanDlgKnoepfe(*this, QtLinguaText(13025, 1)));
}

void CBlockSpeichernDlg::accept()
{
    m_Werte.bKlaKollision = m_apKollision[0]->isChecked();
    m_Werte.bLeKollision = m_apKollision[1]->isChecked();
    m_Werte.bRaumKollision = m_apKollision[2]->isChecked();
    QDialog::accept();
}

void CBlockSpeichernDlg::OnTauschen()
{
    m_Werte.bTausch = true;
    accept();
}

CHalbeStundeDlg::CHalbeStundeDlg(CHalbeStundeWerte& werte, QWidget* parent) : QDialog(parent), m_Werte(werte)
{
    setWindowTitle(QtLinguaText(13040, 1));
    auto* layout = new QVBoxLayout(this);
    const int ids[3] = {10485, 10493, 10494};
    for (int i = 0; i < 3; ++i) {
        m_apKnopf[i] = PlanId(new QRadioButton(QtText(m_Werte.KnopfText(i)), this), ids[i]);
        layout->addWidget(m_apKnopf[i]);
        connect(m_apKnopf[i], &QRadioButton::clicked, this, [this, i] { Waehle(i); });
    }
    m_apKnopf[0]->setVisible(!m_Werte.OhneGanz());
    m_pUnt = PlanId(new QLabel(this), 10751);
    m_pZeit = PlanId(new QLabel(this), 10752);
    layout->addWidget(m_pUnt);
    layout->addWidget(m_pZeit);
    layout->addWidget(PlanDlgKnoepfe(*this, QtLinguaText(9002)));
    const int vorwahl = m_Werte.nGanz == 0 ? 0 : (m_Werte.nErste == 0 ? 1 : 2);
    m_apKnopf[vorwahl]->setChecked(true);
    Waehle(vorwahl);
}

void CHalbeStundeDlg::Waehle(int knopf)
{
    m_Werte.Waehle(knopf);
    m_pUnt->setText(m_Werte.pUnt != nullptr ? QtText(m_Werte.pUnt->GetNrText(CUnt::kTextMitTitel)) : QString());
    m_pZeit->setText(m_Werte.nStunde > 0 ? QtText(m_Werte.ZeitText()) : QString());
}

void SpeicherDialogeAnmelden()
{
    SetBlockSpeichernDialog([](CBlockSpeichernWerte& werte) {
        CBlockSpeichernDlg dialog(werte);
        return dialog.exec() == QDialog::Accepted;
    });
    SetHalbeStundeDialog([](CHalbeStundeWerte& werte) {
        CHalbeStundeDlg dialog(werte);
        return dialog.exec() == QDialog::Accepted;
    });
}
