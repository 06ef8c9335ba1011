#include "report/ui/prtdetaildlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"

namespace {

CPrtDetailDlg::HintergrundFn& PrtHintergrundFn()
{
    static CPrtDetailDlg::HintergrundFn fn;
    return fn;
}

}  // namespace

void CPrtDetailDlg::SetHintergrundFn(HintergrundFn fn)
{
    PrtHintergrundFn() = std::move(fn);
}

CPrtDetailDlg::CPrtDetailDlg(const int* werte, int hintergrundErlaubt, QWidget* parent) : QDialog(parent)
{
    m_nErgebnisAusrichtung = werte[0];
    m_nErgebnisWiederholen = werte[1];
    m_nAusrichtung = werte[0] >= 0 && werte[0] <= 2 ? werte[0] : 0;
    m_nWiederholen = werte[1] == 0 || werte[1] == 1 ? werte[1] : 0;

    setWindowTitle(QtLinguaText(71151, 1));
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QtLinguaText(71150, 1), this);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    const int texte[3] = {6, 7, 8};
    for (int i = 0; i < 3; ++i) {
        m_apKnopf[i] = new QRadioButton(QtLinguaText(40212, texte[i]), gruppe);
        gruppenLayout->addWidget(m_apKnopf[i]);
    }
    m_apKnopf[m_nAusrichtung]->setChecked(true);
    layout->addWidget(gruppe);
    m_pWiederholen = new QCheckBox(QtLinguaText(40273, 2), this);
    m_pWiederholen->setChecked(m_nWiederholen != 0);
    layout->addWidget(m_pWiederholen);
    m_pHintergrund = new QPushButton(QtLinguaText(50209, 2), this);
    m_pHintergrund->setEnabled(hintergrundErlaubt != 0);
    connect(m_pHintergrund, &QPushButton::clicked, this, [this] {
        if (PrtHintergrundFn()) PrtHintergrundFn()(this);
    });
    layout->addWidget(m_pHintergrund);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtLinguaText(9001, 1));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CPrtDetailDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CPrtDetailDlg::reject);
    layout->addWidget(knoepfe);
}

void CPrtDetailDlg::accept()
{
    for (int i = 0; i < 3; ++i)
        if (m_apKnopf[i]->isChecked()) m_nAusrichtung = i;
    m_nWiederholen = m_pWiederholen->isChecked() ? 1 : 0;
    m_nErgebnisAusrichtung = m_nAusrichtung;
    m_nErgebnisWiederholen = m_nWiederholen;
    QDialog::accept();
}
