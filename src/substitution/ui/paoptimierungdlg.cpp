#include "substitution/ui/paoptimierungdlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/fortschrittdlg.h"
#include "base/ui/qttext.h"
#include "grid/ui/elementcombos.h"
#include "model/daten.h"
#include "model/gang.h"
#include "substitution/padaten.h"
#include "substitution/paplan.h"

namespace {

// A whole number of an edit; blank is 0.
int PaOptZahl(const QLineEdit* edit) { return edit->text().trimmed().toInt(); }

QLineEdit* PaOptEdit(QWidget* parent, int wert)
{
    auto* edit = new QLineEdit(wert != 0 ? QString::number(wert) : QString(), parent);
    edit->setValidator(new QIntValidator(0, 999, edit));
    edit->setMaximumWidth(60);
    return edit;
}

}  // namespace

CPaOptimierungDlg::CPaOptimierungDlg(CPaDaten& daten, QWidget* parent) : QDialog(parent), m_Daten(daten)
{
    setWindowTitle(QtLinguaText(16016, 1));
    auto* layout = new QVBoxLayout(this);
    auto* raster = new QGridLayout();
    raster->addWidget(new QLabel(QtLinguaText(11405, 2), this), 0, 0);
    m_pGang = new CElementCombo(this);
    m_pGang->FillElements('H', CElementCombo::kLeerEintrag);
    m_pGang->SelectElement(nullptr);
    m_pGang->setMinimumWidth(160);
    raster->addWidget(m_pGang, 0, 1);
    raster->addWidget(new QLabel(QtLinguaText(11406, 2), this), 1, 0);
    m_pVon = PaOptEdit(this, daten.m_nVonPause);
    raster->addWidget(m_pVon, 1, 1, Qt::AlignLeft);
    raster->addWidget(new QLabel(QtLinguaText(11407, 2), this), 2, 0);
    m_pBis = PaOptEdit(this, daten.m_nBisPause);
    raster->addWidget(m_pBis, 2, 1, Qt::AlignLeft);
    raster->addWidget(new QLabel(QtLinguaText(11408, 2), this), 3, 0);
    m_pKuerzeste = PaOptEdit(this, daten.m_nKuerzeste);
    raster->addWidget(m_pKuerzeste, 3, 1, Qt::AlignLeft);
    layout->addLayout(raster);
    m_pPruefen = new QCheckBox(QtLinguaText(23512, 1), this);
    m_pPruefen->setChecked(daten.m_bPruefen);
    layout->addWidget(m_pPruefen);

    auto* knoepfe = new QHBoxLayout();
    m_pHilfe = new QPushButton(QtLinguaText(8083, 1), this);
    knoepfe->addWidget(m_pHilfe);
    knoepfe->addStretch(1);
    m_pOk = new QPushButton(QtLinguaText(9002, 1), this);
    m_pOk->setDefault(true);
    m_pAbbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(m_pAbbrechen);
    layout->addLayout(knoepfe);

    // The dialog starts without a corridor: every corridor is optimised.
    m_Daten.m_pGangFilter = nullptr;
    connect(m_pGang, &CElementCombo::benachrichtigt, this, [this](int, int) { OnGang(); });
    connect(m_pOk, &QPushButton::clicked, this, &CPaOptimierungDlg::OnOk);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pHilfe, &QPushButton::clicked, this, &CPaOptimierungDlg::OnHilfe);
}

void CPaOptimierungDlg::OnGang()
{
    auto* gang = dynamic_cast<CGang*>(m_pGang->GetElement());
    m_Daten.m_pGangFilter = gang;
    if (gang != nullptr) m_Daten.Plan().m_pAktGang = gang;
}

void CPaOptimierungDlg::OnOk()
{
    OnGang();
    m_Daten.SetOptimierungsGrenzen(PaOptZahl(m_pVon), PaOptZahl(m_pBis), PaOptZahl(m_pKuerzeste));
    m_Daten.m_bPruefen = m_pPruefen->isChecked();
    accept();
}

void CPaOptimierungDlg::OnHilfe()
{
    // Gap: no rule describes the help file, so Help only records its topic.
    TheDaten().m_nHilfeKontext = kHilfeKontext;
}

void CPaOptimierungDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        OnHilfe();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool PaOptimierenBefehl(CPaDaten& daten, QWidget* parent)
{
    QPointer<CFortschrittDlg> fortschritt;
    CPaDaten::COptimierungsAnzeige anzeige;
    anzeige.fnStart = [&](int schritte) {
        fortschritt = new CFortschrittDlg(parent, CFortschrittDlg::kOhneAbbrechen);
        fortschritt->setWindowTitle(QtLinguaText(11544, 1));
        fortschritt->SetRange(0, schritte, 1);
    };
    anzeige.fnPosition = [&](int position) {
        if (fortschritt) fortschritt->SetPos(position, QtLinguaText(11544, 1));
    };
    anzeige.fnEnde = [&]() {
        if (fortschritt) fortschritt->Zerstoeren();
    };
    return daten.Optimieren(
        [parent](CPaDaten& d) {
            CPaOptimierungDlg dialog(d, parent);
            return dialog.exec() == QDialog::Accepted;
        },
        anzeige);
}
