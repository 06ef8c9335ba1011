#include "grid/ui/lehrbefdlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "model/lehrbefaehigung.h"

CLehrbefaehigungDlg::CLehrbefaehigungDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("Lehrbefähigung eintragen"));
    auto* erklaerung = new QLabel(
        QString::fromUtf8("Die Fächer des Unterrichts jedes Lehrers werden als Lehrbefähigung eingetragen."), this);
    erklaerung->setObjectName("18223");
    erklaerung->setWordWrap(true);
    m_pFaecher = new QRadioButton(QString::fromUtf8("Fächer eintragen"), this);  // the children belong to the dialog
    m_pFaecher->setObjectName("18218");
    m_pGruppen = new QRadioButton(QString::fromUtf8("Fachgruppen eintragen"), this);
    m_pGruppen->setObjectName("18219");
    m_pBeide = new QRadioButton(QString::fromUtf8("Fächer und Fachgruppen eintragen"), this);
    m_pBeide->setObjectName("18220");
    m_pFaecher->setChecked(true);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QString::fromStdString(LinguaText(9002, 1)));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QString::fromStdString(LinguaText(9001, 1)));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(erklaerung), static_cast<QWidget*>(m_pFaecher),
                       static_cast<QWidget*>(m_pGruppen), static_cast<QWidget*>(m_pBeide), static_cast<QWidget*>(knoepfe)}) {
        layout->addWidget(w);
    }
}

bool CLehrbefaehigungDlg::Faecher() const { return m_pFaecher->isChecked() || m_pBeide->isChecked(); }

bool CLehrbefaehigungDlg::Gruppen() const { return m_pGruppen->isChecked() || m_pBeide->isChecked(); }

int LehrbefaehigungAusUnterricht(QWidget* parent, CLe* le)
{
    CLehrbefaehigungDlg dlg(parent);
    if (dlg.exec() != QDialog::Accepted) return 2;
    EnterQualificationsFromLessons(le, dlg.Faecher(), dlg.Gruppen());
    return 1;
}
