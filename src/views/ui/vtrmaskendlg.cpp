#include "views/ui/vtrmaskendlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ui/helferqt.h"
#include "base/ui/qttext.h"
#include "views/maske_zeitraum.h"

namespace {

QCheckBox* VtrMaskenCheck(QWidget* eltern, QGridLayout* gitter, int zeile, int spalte, int nr, int textZeile, bool an)
{
    auto* check = new QCheckBox(QtLinguaText(nr, textZeile), eltern);
    check->setChecked(an);
    gitter->addWidget(check, zeile, spalte);
    return check;
}

}  // namespace

CVtrMaskenDlg::CVtrMaskenDlg(CVtrMaskenWerte& werte, QWidget* parent) : QDialog(parent), m_Werte(werte)
{
    setWindowTitle(QtLinguaText(4072, 1));
    auto* layout = new QVBoxLayout(this);

    const SZeitraumKnoepfe zeitraum = ZeitraumKnoepfe(this);
    m_pTag = zeitraum.tag;
    m_pWoche = zeitraum.woche;
    m_pVonBis = zeitraum.vonBis;
    layout->addWidget(zeitraum.gruppe);
    if (werte.nSpanModus == CMaskeZeitraum::kTag) {
        m_pTag->setChecked(true);
    } else if (werte.nSpanModus == CMaskeZeitraum::kWoche) {
        m_pWoche->setChecked(true);
    } else {
        m_pVonBis->setChecked(true);
    }

    auto* arten = new QGroupBox(this);
    auto* artenGitter = new QGridLayout(arten);
    m_pVertretungen = VtrMaskenCheck(arten, artenGitter, 0, 0, 22103, 2, werte.bVertretungen);
    m_pRaumVtr = VtrMaskenCheck(arten, artenGitter, 1, 0, 90280, 1, werte.bRaumVtr);
    m_pSondereinsaetze = VtrMaskenCheck(arten, artenGitter, 2, 0, 90280, 2, werte.bSondereinsaetze);
    m_pEntfall = VtrMaskenCheck(arten, artenGitter, 3, 0, 22200, 1, werte.bEntfall);
    m_pFreisetzungen = VtrMaskenCheck(arten, artenGitter, 0, 1, 22136, 2, werte.bFreisetzungen);
    m_pPausen = VtrMaskenCheck(arten, artenGitter, 1, 1, 16156, 1, werte.bPausen);
    m_pBereitschaften = VtrMaskenCheck(arten, artenGitter, 2, 1, 26150, 1, werte.bBereitschaften);
    m_pVeranstaltungen = VtrMaskenCheck(arten, artenGitter, 3, 1, 16321, 1, werte.bVeranstaltungen);
    m_pNurNeue = VtrMaskenCheck(arten, artenGitter, 4, 0, 90280, 3, werte.bNurNeue);
    layout->addWidget(arten);

    auto* druck = new QGroupBox(QtLinguaText(8087, 1), this);
    auto* druckGitter = new QGridLayout(druck);
    m_pDurchstreichen = VtrMaskenCheck(druck, druckGitter, 0, 0, 90280, 4, werte.bDurchstreichen);
    m_pSeiteJeElement = VtrMaskenCheck(druck, druckGitter, 1, 0, 9012, 1, werte.bSeiteJeElement);
    m_pKopfJeElement = VtrMaskenCheck(druck, druckGitter, 2, 0, 9012, 2, werte.bKopfJeElement);
    // The absence head of the printed list.
    auto* absenzen = new QGroupBox(QtLinguaText(16314, 1), druck);
    auto* absenzGitter = new QGridLayout(absenzen);
    m_pKopfLehrer = VtrMaskenCheck(absenzen, absenzGitter, 0, 0, 6031, 1, werte.bKopfLehrer);
    m_pKopfKlassen = VtrMaskenCheck(absenzen, absenzGitter, 1, 0, 6030, 1, werte.bKopfKlassen);
    m_pKopfRaeume = VtrMaskenCheck(absenzen, absenzGitter, 2, 0, 6032, 1, werte.bKopfRaeume);
    druckGitter->addWidget(absenzen, 0, 1, 3, 1);
    layout->addWidget(druck);

    auto* knoepfe = new QHBoxLayout();
    m_pSchrift = new QPushButton(QtLinguaText(9021, 1), this);
    m_pZaehlen = new QPushButton(QtLinguaText(90280, 5), this);
    m_pOk = new QPushButton(QtLinguaText(9002, 1), this);
    m_pOk->setDefault(true);
    m_pAbbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    knoepfe->addWidget(m_pSchrift);
    knoepfe->addWidget(m_pZaehlen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_pOk);
    knoepfe->addWidget(m_pAbbrechen);
    layout->addLayout(knoepfe);

    connect(m_pSchrift, &QPushButton::clicked, this, [this]() {
        if (m_fnSchrift) m_fnSchrift();
    });
    connect(m_pZaehlen, &QPushButton::clicked, this, [this]() { m_Werte.bZaehlFarbe = true; });
    connect(m_pOk, &QPushButton::clicked, this, &CVtrMaskenDlg::OnOk);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void CVtrMaskenDlg::OnOk()
{
    m_Werte.nSpanModus = m_pTag->isChecked()     ? CMaskeZeitraum::kTag
                         : m_pWoche->isChecked() ? CMaskeZeitraum::kWoche
                                                 : CMaskeZeitraum::kVonBis;
    m_Werte.bVertretungen = m_pVertretungen->isChecked();
    m_Werte.bRaumVtr = m_pRaumVtr->isChecked();
    m_Werte.bSondereinsaetze = m_pSondereinsaetze->isChecked();
    m_Werte.bEntfall = m_pEntfall->isChecked();
    m_Werte.bFreisetzungen = m_pFreisetzungen->isChecked();
    m_Werte.bPausen = m_pPausen->isChecked();
    m_Werte.bBereitschaften = m_pBereitschaften->isChecked();
    m_Werte.bVeranstaltungen = m_pVeranstaltungen->isChecked();
    m_Werte.bNurNeue = m_pNurNeue->isChecked();
    m_Werte.bDurchstreichen = m_pDurchstreichen->isChecked();
    m_Werte.bSeiteJeElement = m_pSeiteJeElement->isChecked();
    m_Werte.bKopfJeElement = m_pKopfJeElement->isChecked();
    m_Werte.bKopfLehrer = m_pKopfLehrer->isChecked();
    m_Werte.bKopfKlassen = m_pKopfKlassen->isChecked();
    m_Werte.bKopfRaeume = m_pKopfRaeume->isChecked();
    accept();
}
