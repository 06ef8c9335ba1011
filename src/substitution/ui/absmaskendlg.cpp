#include "substitution/ui/absmaskendlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"

CAbsMaskenDlg::CAbsMaskenDlg(CAbsMaskenWerte& werte, QWidget* parent) : QDialog(parent), m_Regeln(werte)
{
    setWindowTitle(QtLinguaText(6512, 1));
    auto* layout = new QVBoxLayout(this);

    const SZeitraumKnoepfe zeitraum = ZeitraumKnoepfe(this);
    m_pTag = zeitraum.tag;
    m_pWoche = zeitraum.woche;
    m_pVonBis = zeitraum.vonBis;
    layout->addWidget(zeitraum.gruppe);

    auto* grundZeile = new QHBoxLayout();
    grundZeile->addWidget(new QLabel(QtLinguaText(22102, 1), this));
    m_pGrund = new QComboBox(this);
    m_pGrund->setMinimumWidth(260);
    grundZeile->addWidget(m_pGrund, 1);
    layout->addLayout(grundZeile);

    m_pCheck = new QCheckBox(QtText(m_Regeln.CheckText()), this);
    m_pCheck->setVisible(CAbsEinstellungen::CheckSichtbar());
    m_pCheck->setChecked(m_Regeln.Check());
    layout->addWidget(m_pCheck);

    auto* knoepfe = new QHBoxLayout();
    m_pSchrift = new QPushButton(QtLinguaText(9021, 1), this);
    m_pOk = new QPushButton(QtLinguaText(9002, 1), this);
    m_pOk->setDefault(true);
    m_pAbbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    knoepfe->addWidget(m_pSchrift);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(m_pAbbrechen);
    layout->addLayout(knoepfe);

    switch (m_Regeln.GetZeitraum()) {
    case CAbsEinstellungen::kZeitraumTag: m_pTag->setChecked(true); break;
    case CAbsEinstellungen::kZeitraumWoche: m_pWoche->setChecked(true); break;
    case CAbsEinstellungen::kZeitraumVonBis: m_pVonBis->setChecked(true); break;
    }
    for (const std::string& zeile : m_Regeln.FillGrundCombo()) m_pGrund->addItem(QtText(zeile));
    m_pGrund->setCurrentIndex(m_Regeln.GetGrundAuswahl());

    connect(m_pGrund, &QComboBox::currentIndexChanged, this, [this](int index) { m_Regeln.GrundGewaehlt(index); });
    connect(m_pSchrift, &QPushButton::clicked, this, [this]() {
        if (m_fnSchrift) m_fnSchrift();
    });
    connect(m_pOk, &QPushButton::clicked, this, &CAbsMaskenDlg::OnOk);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void CAbsMaskenDlg::OnOk()
{
    CAbsEinstellungen::Zeitraum zeitraum = CAbsEinstellungen::kZeitraumVonBis;
    if (m_pTag->isChecked()) zeitraum = CAbsEinstellungen::kZeitraumTag;
    if (m_pWoche->isChecked()) zeitraum = CAbsEinstellungen::kZeitraumWoche;
    m_Regeln.OnOK(zeitraum, m_pCheck->isChecked());
    accept();
}
