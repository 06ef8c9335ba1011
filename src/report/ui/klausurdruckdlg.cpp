#include "report/ui/klausurdruckdlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "exams/klausur.h"
#include "report/ui/kursdruck_detaildlg.h"
#include "report/ui/prtdetaildlg.h"
#include "report/ui/seiteneinrichtung.h"

namespace {

constexpr int kKlausurListen = 5;
constexpr int kListeMitDetails = 4;  // list 204

bool KlausurListeMitHtml(int index) { return index == 0 || index == 1 || index == 4; }

}  // namespace

CDlgKlausurDruck::CDlgKlausurDruck(const CKlausurDruckWahl& wahl, CKlausurListe& klausuren, QWidget* parent)
    : QDialog(parent),
      m_Klausuren(klausuren),
      m_nListe(std::clamp(wahl.nListe - 200, 0, kKlausurListen - 1)),
      m_bUntNummer(wahl.bMitUntNummer),
      m_aWerte(wahl.werte)
{
    m_pListart = new QLabel(QtLinguaText(1030, 1), this);
    m_pKombi = new QComboBox(this);
    for (int i = 1; i <= kKlausurListen; ++i) m_pKombi->addItem(QtLinguaText(40440, i));
    m_pUntNummer = new QCheckBox(QtLinguaText(40445, 1), this);
    m_pUntNummer->setChecked(m_bUntNummer);
    m_pDetails = new QPushButton(QtLinguaText(9067, 1), this);
    m_pLayout = new QPushButton(QtLinguaText(61770, 1), this);
    m_pSeite = new QPushButton(QtLinguaText(9087, 1), this);
    m_pOk = new QPushButton(QtLinguaText(9002, 1), this);
    m_pHtml = new QPushButton(QtLinguaText(9072, 9), this);
    m_pAbbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    m_pOk->setDefault(true);

    auto* links = new QGridLayout;
    links->addWidget(m_pListart, 0, 0);
    links->addWidget(m_pKombi, 0, 1);
    links->addWidget(m_pUntNummer, 1, 0, 1, 2);
    auto* unten = new QHBoxLayout;
    for (QPushButton* knopf : {m_pDetails, m_pLayout, m_pSeite}) unten->addWidget(knopf);
    links->addLayout(unten, 2, 0, 1, 2);
    links->setRowStretch(3, 1);
    auto* rechts = new QVBoxLayout;
    for (QPushButton* knopf : {m_pOk, m_pHtml, m_pAbbrechen}) rechts->addWidget(knopf);
    rechts->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(links, 1);
    haupt->addLayout(rechts);

    m_pKombi->setCurrentIndex(m_nListe);
    OnListe(m_nListe);
    connect(m_pKombi, &QComboBox::currentIndexChanged, this, &CDlgKlausurDruck::OnListe);
    connect(m_pDetails, &QPushButton::clicked, this, &CDlgKlausurDruck::OnDetails);
    connect(m_pLayout, &QPushButton::clicked, this, &CDlgKlausurDruck::OnLayout);
    connect(m_pSeite, &QPushButton::clicked, this, &CDlgKlausurDruck::OnSeiteEinrichten);
    connect(m_pOk, &QPushButton::clicked, this, &CDlgKlausurDruck::accept);
    connect(m_pHtml, &QPushButton::clicked, this, &CDlgKlausurDruck::OnHtml);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CDlgKlausurDruck::reject);
}

CKlausurDruckWahl CDlgKlausurDruck::Wahl() const { return CKlausurDruckWahl{GetListe(), m_bUntNummer, m_aWerte}; }

void CDlgKlausurDruck::OnListe(int index)
{
    if (index < 0 || index >= kKlausurListen) return;
    m_nListe = index;
    setWindowTitle(m_pKombi->itemText(index));
    m_pHtml->setEnabled(KlausurListeMitHtml(index));
    m_pDetails->setEnabled(index == kListeMitDetails);
}

void CDlgKlausurDruck::OnSeiteEinrichten()
{
    CSeitenOptionen optionen;
    optionen.schrift = &m_Klausuren.DruckSchrift();
    SeiteEinrichten(&m_Klausuren.DruckLayout(), &optionen, this);
}

void CDlgKlausurDruck::OnLayout()
{
    const int werte[2] = {m_aWerte[0], m_aWerte[1]};
    CPrtDetailDlg dialog(werte, 0, this);
    if (dialog.exec() != QDialog::Accepted) return;
    m_aWerte[0] = dialog.GetAusrichtung();
    m_aWerte[1] = dialog.GetWiederholen();
}

void CDlgKlausurDruck::OnDetails()
{
    CListenDetailDlg dialog(204, this);
    dialog.m_nProSeite = m_Klausuren.m_nListenProSeite;
    if (dialog.exec() == QDialog::Accepted) m_Klausuren.m_nListenProSeite = dialog.m_nProSeite;
}

void CDlgKlausurDruck::WerteUebernehmen() { m_bUntNummer = m_pUntNummer->isChecked(); }

void CDlgKlausurDruck::accept()
{
    WerteUebernehmen();
    QDialog::accept();
}

void CDlgKlausurDruck::OnHtml()
{
    if (!m_pHtml->isEnabled()) return;
    WerteUebernehmen();
    done(kKlausurDruckHtml);
}

CKlausurDruckDialogUi::CKlausurDruckDialogUi(QWidget* owner) : m_pOwner(owner) {}

CKlausurDruckDialogUi::~CKlausurDruckDialogUi() = default;

int CKlausurDruckDialogUi::Ausfuehren(CKlausurDruckWahl& wahl, CKlausurListe& liste)
{
    CDlgKlausurDruck dialog(wahl, liste, m_pOwner);
    const int antwort = dialog.exec();
    if (antwort != QDialog::Accepted && antwort != kKlausurDruckHtml) return 0;
    wahl = dialog.Wahl();
    return antwort == kKlausurDruckHtml ? kKlausurDruckHtml : kKlausurDruckOk;
}
