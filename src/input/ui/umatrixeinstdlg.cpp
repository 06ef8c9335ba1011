#include "input/ui/umatrixeinstdlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/ui/schriftqt.h"
#include "input/fenster_untmatrix.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"

namespace {

template <class T>
T* UMatrixKnopf(QWidget& eltern, QLayout& layout, int id, int nr, int zeile)
{
    auto* knopf = new T(QtLinguaText(nr, zeile), &eltern);
    knopf->setObjectName(QString::number(id));
    layout.addWidget(knopf);
    return knopf;
}

}  // namespace

CUMatrixEinstDlg::CUMatrixEinstDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtLinguaText(16117, 1));  // "Einstellungen"
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QGridLayout;
    haupt->addLayout(oben);

    auto* elemente = new QGroupBox(QtLinguaText(61020, 1), this);  // "Elemente der Matrix"
    auto* elementeLayout = new QVBoxLayout(elemente);
    UMatrixKnopf<QCheckBox>(*elemente, *elementeLayout, 18115, 61025, 1);  // "Fachgruppen"
    auto* gruppen = new QGroupBox(QtLinguaText(61030, 1), elemente);  // "Klassen gruppiert nach"
    auto* gruppenLayout = new QVBoxLayout(gruppen);
    UMatrixKnopf<QRadioButton>(*gruppen, *gruppenLayout, 18126, 61030, 2);
    UMatrixKnopf<QRadioButton>(*gruppen, *gruppenLayout, 18124, 61030, 5);
    UMatrixKnopf<QRadioButton>(*gruppen, *gruppenLayout, 18125, 61030, 4);
    elementeLayout->addWidget(gruppen);
    oben->addWidget(elemente, 0, 0);

    auto* summe = new QGroupBox(QtLinguaText(61000, 1), this);  // "Summe für"
    auto* summeLayout = new QVBoxLayout(summe);
    UMatrixKnopf<QCheckBox>(*summe, *summeLayout, 18484, 61005, 2);
    UMatrixKnopf<QCheckBox>(*summe, *summeLayout, 18485, 61005, 3);
    UMatrixKnopf<QCheckBox>(*summe, *summeLayout, 18173, 61015, 1);
    oben->addWidget(summe, 0, 1);

    auto* zellen = new QGroupBox(QtLinguaText(16511, 4), this);  // "Zellen"
    auto* zellenLayout = new QVBoxLayout(zellen);
    UMatrixKnopf<QRadioButton>(*zellen, *zellenLayout, 18193, 61015, 2);
    UMatrixKnopf<QRadioButton>(*zellen, *zellenLayout, 18194, 61015, 3);
    UMatrixKnopf<QRadioButton>(*zellen, *zellenLayout, 18195, 61015, 5);
    oben->addWidget(zellen, 1, 0);

    auto* rechts = new QVBoxLayout;
    auto* schrift = new QPushButton(QtLinguaText(9021, 1), this);  // "Schrift"
    schrift->setObjectName("12465");
    rechts->addWidget(schrift);
    rechts->addStretch();
    oben->addLayout(rechts, 1, 1);

    UMatrixKnopf<QCheckBox>(*this, *haupt, 18117, 61035, 1);
    UMatrixKnopf<QCheckBox>(*this, *haupt, 18226, 61036, 1);
    UMatrixKnopf<QCheckBox>(*this, *haupt, 18406, 61037, 1);

    auto* knoepfe = new QDialogButtonBox(this);
    m_pOk = knoepfe->addButton(QtLinguaText(9002, 1), QDialogButtonBox::AcceptRole);
    auto* abbrechen = knoepfe->addButton(QtLinguaText(9001, 1), QDialogButtonBox::RejectRole);
    haupt->addWidget(knoepfe);

    for (const int id : {18115, 18117, 18173, 18226, 18406, 18484, 18485}) {
        connect(Box(id), &QCheckBox::clicked, this, [this] { m_Werte.m_bGeaendert = 1; });
    }
    connect(schrift, &QPushButton::clicked, this, &CUMatrixEinstDlg::OnSchrift);
    connect(m_pOk, &QPushButton::clicked, this, &CUMatrixEinstDlg::OnOk);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

QCheckBox* CUMatrixEinstDlg::Box(int id) const { return findChild<QCheckBox*>(QString::number(id)); }

QRadioButton* CUMatrixEinstDlg::Radio(int id) const { return findChild<QRadioButton*>(QString::number(id)); }

void CUMatrixEinstDlg::showEvent(QShowEvent* event)
{
    Aktualisieren();
    QDialog::showEvent(event);
}

void CUMatrixEinstDlg::Aktualisieren()
{
    const CUMatrixEinstWerte& w = m_Werte;
    Radio(w.m_nGruppierung)->setChecked(true);
    Radio(w.m_nZellAnzeige)->setChecked(true);
    Box(18115)->setChecked(w.m_bFachgruppen != 0);
    Box(18117)->setChecked(w.m_bWoche != 0);
    Box(18173)->setChecked(w.m_bKopplungen != 0);
    Box(18226)->setChecked(w.m_bNeuerUnt != 0);
    Box(18406)->setChecked(w.m_bLeereAusblenden != 0);
    Box(18484)->setChecked(w.m_bZeilen != 0);
    Box(18485)->setChecked(w.m_bSpalten != 0);
}

void CUMatrixEinstDlg::OnOk()
{
    CUMatrixEinstWerte& w = m_Werte;
    w.m_bFachgruppen = Box(18115)->isChecked() ? 1 : 0;
    w.m_bWoche = Box(18117)->isChecked() ? 1 : 0;
    w.m_bKopplungen = Box(18173)->isChecked() ? 1 : 0;
    w.m_bNeuerUnt = Box(18226)->isChecked() ? 1 : 0;
    w.m_bLeereAusblenden = Box(18406)->isChecked() ? 1 : 0;
    w.m_bZeilen = Box(18484)->isChecked() ? 1 : 0;
    w.m_bSpalten = Box(18485)->isChecked() ? 1 : 0;
    int gruppierung = CUMatrixEinstWerte::kGruppeKeine;
    for (const int id : {CUMatrixEinstWerte::kGruppeStundentafel, CUMatrixEinstWerte::kGruppeAbteilung}) {
        if (Radio(id)->isChecked()) gruppierung = id;
    }
    int anzeige = CUMatrixEinstWerte::kZellWst;
    for (const int id : {CUMatrixEinstWerte::kZellWerte, CUMatrixEinstWerte::kZellUnr}) {
        if (Radio(id)->isChecked()) anzeige = id;
    }
    w.Ok(TheUMatrix(), anzeige, gruppierung);
    accept();
}

void CUMatrixEinstDlg::OnSchrift()
{
    CSchrift& schrift = TheUntMatrixFenster().GridSchrift();
    CQtSchriftKontext kontext(*this);
    if (!schrift.ChooseFont(kontext)) return;
    if (m_pGrid != nullptr) m_pGrid->SetFontFromHelper(schrift, kontext);
}
