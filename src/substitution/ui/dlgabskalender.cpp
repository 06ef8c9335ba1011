#include "substitution/ui/dlgabskalender.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/datumtext.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ui/elementcombos.h"
#include "model/element.h"
#include "substitution/absdialoge.h"
#include "substitution/absenz.h"

namespace {

}  // namespace

CDlgAbsKalender::CDlgAbsKalender(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pElement = new QLabel(this);
    m_pZeitraum = new QLabel(this);
    layout->addWidget(m_pElement);
    layout->addWidget(m_pZeitraum);
    auto* felder = new QGridLayout();
    auto* grundLabel = new QLabel(QtLinguaText(22102, 1), this);
    m_pGrund = new CElementCombo(this);
    m_pGrund->setMinimumWidth(260);
    auto* textLabel = new QLabel(QtLinguaText(22124, 3), this);
    m_pText = new QLineEdit(this);
    felder->addWidget(grundLabel, 0, 0);
    felder->addWidget(m_pGrund, 0, 1);
    felder->addWidget(textLabel, 1, 0);
    felder->addWidget(m_pText, 1, 1);
    layout->addLayout(felder);
    auto* knoepfe = new QHBoxLayout();
    knoepfe->addStretch(1);
    m_pOk = new QPushButton(QtLinguaText(9002, 1), this);
    m_pOk->setDefault(true);
    m_pAbbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(m_pAbbrechen);
    layout->addLayout(knoepfe);
    setWindowTitle(QtLinguaText(22101, 1));

    connect(m_pGrund, &QComboBox::activated, this, [this](int) { OnCloseupGrund(); });
    connect(m_pOk, &QPushButton::clicked, this, &CDlgAbsKalender::OnOK);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void CDlgAbsKalender::showEvent(QShowEvent* event)
{
    if (!m_bInitialisiert) OnInitDialog();
    QDialog::showEvent(event);
}

int CDlgAbsKalender::OnInitDialog()
{
    m_bInitialisiert = true;
    setWindowTitle(QtLinguaText(22101, 1));
    if (m_pVorlage != nullptr) {
        m_pElement->setText(QtText(ElementText(m_pVorlage->m_pElement, false, 0)));
        m_pZeitraum->setText(QtText(DateRangeText(m_pVorlage->m_Von, m_pVorlage->m_Bis, 0)));
    }
    m_pGrund->FillElements('W', CElementCombo::kLeerEintrag | CElementCombo::kOhneAlle | CElementCombo::kMitLangname |
                                    CElementCombo::kNeuFuellen);
    m_pText->setText(m_strText);
    return 1;
}

void CDlgAbsKalender::OnCloseupGrund()
{
    if (m_pVorlage == nullptr) return;
    m_pVorlage->m_pGrund = GrundAusEintrag(m_pGrund->currentText().toStdString());
}

void CDlgAbsKalender::OnOK()
{
    m_strText = m_pText->text();
    if (m_pVorlage != nullptr) m_pErstellt = &AbsenzAusVorlage(*m_pVorlage, m_strText.toStdString());
    accept();
}
