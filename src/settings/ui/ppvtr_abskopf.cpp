#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "settings/ui/ppvtr_hilfe.h"
#include "settings/ui/ppvtr_seiten.h"

using vtrsettings::CAbsKopfWerte;
using vtrsettings::CTagTextWerte;

CPropVtrAbsKopf::CPropVtrAbsKopf(QWidget* parent) : CDlgPropertyPage(parent)
{
    const CAbsKopfWerte werte = CAbsKopfWerte::Laden();
    auto* layout = new QVBoxLayout(this);
    auto* lang = new QGroupBox(QtLinguaText(1002, 2), this);
    lang->setObjectName(QStringLiteral("13006"));
    auto* langLayout = new QVBoxLayout(lang);
    m_pKlassen = ppvtr::Haken(lang, 13007, 6030, 1, werte.bLangKlassen);
    m_pLehrer = ppvtr::Haken(lang, 13005, 6031, 1, werte.bLangLehrer);
    m_pRaeume = ppvtr::Haken(lang, 13008, 6032, 1, werte.bLangRaeume);
    langLayout->addWidget(m_pKlassen);
    langLayout->addWidget(m_pLehrer);
    langLayout->addWidget(m_pRaeume);
    layout->addWidget(lang);
    auto* form = new QFormLayout();
    m_pGroesse = ppvtr::ZahlEdit(this, 13010, QString::number(werte.nGroesse));
    form->addRow(ppvtr::Label(this, 13011, QtLinguaText(9011, 2), m_pGroesse), m_pGroesse);
    layout->addLayout(form);
    m_pRahmen = ppvtr::Haken(this, 13012, 50203, 5, werte.bRahmen);
    layout->addWidget(m_pRahmen);
    layout->addStretch();
}

void CPropVtrAbsKopf::Speichern()
{
    CAbsKopfWerte werte;
    werte.bLangKlassen = m_pKlassen->isChecked();
    werte.bLangLehrer = m_pLehrer->isChecked();
    werte.bLangRaeume = m_pRaeume->isChecked();
    werte.bRahmen = m_pRahmen->isChecked();
    werte.nGroesse = ppvtr::Zahl(*m_pGroesse);
    werte.Speichern();
    // An ignored size shows the stored one again.
    m_pGroesse->setText(QString::number(CAbsKopfWerte::Laden().nGroesse));
}

CPropVtrTagText::CPropVtrTagText(QWidget* parent) : CDlgPropertyPage(parent)
{
    const CTagTextWerte werte = CTagTextWerte::Laden();
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QtLinguaText(22173, 1), this);
    gruppe->setObjectName(QStringLiteral("13191"));
    auto* gruppeLayout = new QVBoxLayout(gruppe);
    auto* form = new QFormLayout();
    m_pGroesse = ppvtr::ZahlEdit(gruppe, 13025, QString::number(werte.nGroesse));
    form->addRow(ppvtr::Label(gruppe, 13026, QtLinguaText(9011, 2), m_pGroesse), m_pGroesse);
    gruppeLayout->addLayout(form);
    m_pRahmen = ppvtr::Haken(gruppe, 13027, 50203, 5, werte.bRahmen);
    gruppeLayout->addWidget(m_pRahmen);
    layout->addWidget(gruppe);
    m_pFach = ppvtr::Haken(this, 13192, 22234, 1, werte.bFachAutomatisch);
    m_pGrund = ppvtr::Haken(this, 13216, 22236, 1, werte.bGrundPflicht);
    layout->addWidget(m_pFach);
    layout->addWidget(m_pGrund);
    layout->addStretch();
}

void CPropVtrTagText::Speichern()
{
    CTagTextWerte werte;
    werte.bRahmen = m_pRahmen->isChecked();
    werte.nGroesse = ppvtr::Zahl(*m_pGroesse);
    werte.bFachAutomatisch = m_pFach->isChecked();
    werte.bGrundPflicht = m_pGrund->isChecked();
    werte.Speichern();
    m_pGroesse->setText(QString::number(CTagTextWerte::Laden().nGroesse));
}
