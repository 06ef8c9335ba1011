#include "courses/ui/bandmatrix_druck_dlg.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "courses/bandmatrix_druck.h"
#include "courses/bandmatrix_fenster.h"
#include "courses/kursliste_auswahl.h"
#include "courses/ui/kursdruck_dlg.h"
#include "model/kurs.h"
#include "model/unt.h"
#include "report/ui/kursdruck_detaildlg.h"

namespace {

}  // namespace

CKursBandDruckDlg::CKursBandDruckDlg(CKursKopplungFenster& fenster, CKla* klasse, int jahrgang, QWidget* parent)
    : QDialog(parent), m_rFenster(fenster), m_pKlasse(klasse), m_nJahrgang(jahrgang)
{
    m_aWerte = m_rFenster.m_aDruckWerte;
    const int liste = m_rFenster.m_nDruckListe;
    m_nListe = liste >= bandmatrixdruck::kMatrix && liste <= bandmatrixdruck::kKursKurs ? liste : bandmatrixdruck::kMatrix;

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(QtLinguaText(1030, 1), this));
    m_pKombi = new QComboBox(this);
    m_pKombi->addItem(QtLinguaText(11530, 1));
    m_pKombi->addItem(QtLinguaText(40442, 1));
    m_pKombi->addItem(QtLinguaText(40442, 2));
    oben->addWidget(m_pKombi, 1);
    haupt->addLayout(oben);
    m_pGruppe = new QGroupBox(this);
    auto* gruppe = new QHBoxLayout(m_pGruppe);
    m_pAuswahl = new QPushButton(QtLinguaText(40193, 1), m_pGruppe);
    gruppe->addStretch(1);
    gruppe->addWidget(m_pAuswahl);
    haupt->addWidget(m_pGruppe);
    auto* knoepfe = new QGridLayout;
    m_pDetails = new QPushButton(QtLinguaText(9067, 1), this);
    m_pLayout = new QPushButton(QtLinguaText(61770, 1), this);
    m_pSeite = new QPushButton(QtLinguaText(9087, 1), this);
    auto* ok = new QPushButton(QtLinguaText(9002, 1), this);
    auto* abbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    ok->setDefault(true);
    knoepfe->addWidget(m_pDetails, 0, 0);
    knoepfe->addWidget(m_pLayout, 0, 1);
    knoepfe->addWidget(m_pSeite, 0, 2);
    knoepfe->addWidget(ok, 1, 1);
    knoepfe->addWidget(abbrechen, 1, 2);
    haupt->addLayout(knoepfe);

    connect(m_pKombi, &QComboBox::currentIndexChanged, this, &CKursBandDruckDlg::OnListe);
    connect(m_pAuswahl, &QPushButton::clicked, this, &CKursBandDruckDlg::OnAuswahl);
    connect(m_pDetails, &QPushButton::clicked, this, &CKursBandDruckDlg::OnDetails);
    connect(m_pLayout, &QPushButton::clicked, this, &CKursBandDruckDlg::OnLayout);
    connect(m_pSeite, &QPushButton::clicked, this, &CKursBandDruckDlg::OnSeite);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    m_pKombi->setCurrentIndex(m_nListe - bandmatrixdruck::kMatrix);
    OnListe(m_pKombi->currentIndex());
    UpdateAuswahl();
}

void CKursBandDruckDlg::OnListe(int index)
{
    if (index < 0 || index > 2) return;
    m_nListe = bandmatrixdruck::kMatrix + index;
    setWindowTitle(m_pKombi->itemText(index));
}

void CKursBandDruckDlg::UpdateAuswahl()
{
    const std::vector<CKurs*> angeboten = KursDruckKurse(m_pKlasse, m_nJahrgang, false);
    m_apKurse = KursDruckAbgleichen(m_rFenster.m_aKurseDruck, angeboten);
    m_pGruppe->setTitle(QtText(KursDruckAuswahlText('c', m_apKurse.size(), angeboten.size())));
}

void CKursBandDruckDlg::OnAuswahl()
{
    const std::vector<CKurs*> angeboten = KursDruckKurse(m_pKlasse, m_nJahrgang, false);
    if (KursDruckKurseWaehlen(angeboten, m_apKurse, m_rFenster.m_aKurseDruck, this)) UpdateAuswahl();
}

void CKursBandDruckDlg::OnDetails()
{
    CDruckDetails details = m_rFenster.LoadDruckDetails(m_nListe);
    CBelegungsWerte werte{details.m_nErste, details.m_nBeschriftung, details.m_nZellen, details.m_strStatistik,
                          details.m_bErsteWiederholen};
    CBelegungslisteDlg dialog(m_nListe, &werte, this);
    if (dialog.exec() != QDialog::Accepted) return;
    details.m_nBeschriftung = werte.nBeschriftung;
    details.m_nZellen = werte.nZellen;
    details.m_strStatistik = werte.strStatistik;
    details.m_bErsteWiederholen = werte.bErsteWiederholen;
    m_rFenster.StoreDruckDetails(m_nListe, details);
}

void CKursBandDruckDlg::OnLayout() { KursDruckLayout(m_aWerte[1], m_aWerte[0], this); }

void CKursBandDruckDlg::OnSeite() { KursDruckSeite(m_rFenster.m_Layout, &m_rFenster.m_Schrift, nullptr, this); }

// ---- CKursStudMatrixDruckDlg ----

CKursStudMatrixDruckDlg::CKursStudMatrixDruckDlg(std::vector<CKursSchluessel>& auswahl, CKla* klasse, int jahrgang,
                                                 CSeitenLayout& layout, CSchrift& schrift, QWidget* parent)
    : QDialog(parent), m_rAuswahl(auswahl), m_pKlasse(klasse), m_nJahrgang(jahrgang), m_rLayout(layout), m_rSchrift(schrift)
{
    setWindowTitle(QtLinguaText(49543, 1));
    auto* haupt = new QVBoxLayout(this);
    m_pGruppe = new QGroupBox(this);
    auto* gruppe = new QHBoxLayout(m_pGruppe);
    auto* auswahlKnopf = new QPushButton(QtLinguaText(40193, 1), m_pGruppe);
    gruppe->addStretch(1);
    gruppe->addWidget(auswahlKnopf);
    haupt->addWidget(m_pGruppe);
    auto* knoepfe = new QGridLayout;
    m_pDetails = new QPushButton(QtLinguaText(9067, 1), this);
    m_pDetails->hide();
    auto* layoutKnopf = new QPushButton(QtLinguaText(61770, 1), this);
    auto* seite = new QPushButton(QtLinguaText(9087, 1), this);
    auto* ok = new QPushButton(QtLinguaText(9002, 1), this);
    auto* abbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    ok->setDefault(true);
    knoepfe->addWidget(layoutKnopf, 0, 0);
    knoepfe->addWidget(seite, 0, 1);
    knoepfe->addWidget(ok, 1, 0);
    knoepfe->addWidget(abbrechen, 1, 1);
    haupt->addLayout(knoepfe);
    connect(auswahlKnopf, &QPushButton::clicked, this, &CKursStudMatrixDruckDlg::OnAuswahl);
    connect(layoutKnopf, &QPushButton::clicked, this, &CKursStudMatrixDruckDlg::OnLayout);
    connect(seite, &QPushButton::clicked, this, &CKursStudMatrixDruckDlg::OnSeite);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    UpdateAuswahl();
}

void CKursStudMatrixDruckDlg::UpdateAuswahl()
{
    const std::vector<CKurs*> angeboten = KursDruckKurse(m_pKlasse, m_nJahrgang, false);
    m_apKurse = KursDruckAbgleichen(m_rAuswahl, angeboten);
    m_pGruppe->setTitle(QtText(KursDruckAuswahlText('c', m_apKurse.size(), angeboten.size())));
}

void CKursStudMatrixDruckDlg::OnAuswahl()
{
    const std::vector<CKurs*> angeboten = KursDruckKurse(m_pKlasse, m_nJahrgang, false);
    if (KursDruckKurseWaehlen(angeboten, m_apKurse, m_rAuswahl, this)) UpdateAuswahl();
}

void CKursStudMatrixDruckDlg::OnLayout() { KursDruckLayout(m_nAusrichtung, m_nErsteWiederholen, this); }

void CKursStudMatrixDruckDlg::OnSeite() { KursDruckSeite(m_rLayout, &m_rSchrift, &m_nSeitenbreite, this); }
