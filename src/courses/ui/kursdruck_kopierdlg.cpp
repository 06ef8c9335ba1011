#include "courses/ui/kursdruck_kopierdlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/periode.h"
#include "model/periodeneintrag.h"
#include "model/periodenverw.h"
#include "model/untdatenbank.h"

namespace {

}  // namespace

CKurswahlKopierenDlg::CKurswahlKopierenDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtLinguaText(40801, 1));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QtLinguaText(40801, 3), this));
    m_pListe = new QListWidget(this);
    m_pListe->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(m_pListe);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtLinguaText(9002, 1));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtLinguaText(9001, 1));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CKurswahlKopierenDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);

    const bool echteTage = PeriodenEchteTage();
    const CPeriodenVerw& verw = ThePeriodenVerw();
    for (int i = 0; CPeriode* periode = verw.GetPeriode(i); ++i) {
        if (i == verw.m_nAktivIndex) continue;
        m_apAngebot.push_back(periode);
        m_pListe->addItem(QtText(PeriodenEintragText(*periode, echteTage)));
    }
}

void CKurswahlKopierenDlg::accept()
{
    m_aPerioden.clear();
    for (int i = 0; i < m_pListe->count(); ++i) {
        if (!m_pListe->item(i)->isSelected()) continue;
        const CPeriode& periode = *m_apAngebot[static_cast<std::size_t>(i)];
        // The caller's check, else in database mode the user's right to
        // the period.
        const bool erlaubt = m_fnRecht ? m_fnRecht(periode)
                                       : !IsUntDbModus() || GetUntDbDienst()->HatPeriodenRecht(periode.m_nDbNr) != 0;
        if (!erlaubt) {
            if (IsUntDbModus()) ShowMeldungText(LinguaText(10270, 4));
            continue;
        }
        m_aPerioden.push_back(static_cast<std::int16_t>(ThePeriodenVerw().IndexOf(&periode)));
    }
    QDialog::accept();
}
