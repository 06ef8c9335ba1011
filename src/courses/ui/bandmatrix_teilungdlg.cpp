#include "courses/ui/bandmatrix_teilungdlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

CBandteilungDlg::CBandteilungDlg(int maximum, QWidget* parent)
    : QDialog(parent), m_pStunden(new QSpinBox(this)), m_pKopien(new QCheckBox(this))
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QtText(LinguaText(40650, 1)));
    m_pStunden->setObjectName(QString::number(kStundenId));
    m_pStunden->setRange(1, std::max(1, maximum));
    m_pStunden->setValue(1);
    m_pKopien->setObjectName(QString::number(kKopienId));
    m_pKopien->setText(QtText(LinguaText(40650, 3)));
    auto* label = new QLabel(QtText(LinguaText(40650, 2)), this);
    label->setBuddy(m_pStunden);
    auto* form = new QFormLayout;
    form->addRow(label, m_pStunden);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pKopien);
    layout->addWidget(knoepfe);
}

int CBandteilungDlg::Stunden() const { return m_pStunden->value(); }

bool CBandteilungDlg::Kopien() const { return m_pKopien->isChecked(); }
