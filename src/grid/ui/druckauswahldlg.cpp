#include "base/ui/qttext.h"
#include "grid/ui/druckauswahldlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "base/schrift.h"
#include "base/texttabelle.h"
#include "base/ui/schriftqt.h"
#include "grid/elementauswahl.h"
#include "grid/ui/elementauswahldlg.h"
#include "grid/ui/ueberschriftdlg.h"
#include "report/ui/seiteneinrichtung.h"

namespace {

}  // namespace

CDruckAuswahlDlg::CDruckAuswahlDlg(std::string caption, QWidget* parent, int flags)
    : QDialog(parent), m_strCaption(std::move(caption)), m_bHtmlErlaubt((flags & kFlagHtml) != 0)
{
    m_pElementGruppe = new QGroupBox(this);
    m_pAuswahl = new QPushButton(m_pElementGruppe);
    auto* gruppe = new QVBoxLayout(m_pElementGruppe);
    gruppe->addWidget(m_pAuswahl);
    m_pDetails = new QPushButton(this);
    m_pUeberschrift = new QPushButton(this);
    m_pSchriftKnopf = new QPushButton(this);
    m_pRaender = new QPushButton(this);
    m_pHtml = new QPushButton(this);
    m_pOk = new QPushButton(this);
    m_pAbbrechen = new QPushButton(this);
    m_pOk->setDefault(true);
    m_pDetails->hide();
    m_pUeberschrift->hide();
    m_pHtml->setEnabled(false);

    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* knopf : {m_pOk, m_pAbbrechen, m_pDetails, m_pUeberschrift, m_pSchriftKnopf, m_pRaender, m_pHtml}) {
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch();
    m_pZusatz = new QVBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(m_pElementGruppe);
    links->addLayout(m_pZusatz);
    links->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(links);
    haupt->addLayout(knoepfe);

    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pAuswahl, &QPushButton::clicked, this, &CDruckAuswahlDlg::OnAuswahl);
    connect(m_pDetails, &QPushButton::clicked, this, [this] { OnDetails(); });
    connect(m_pUeberschrift, &QPushButton::clicked, this, &CDruckAuswahlDlg::OnUeberschrift);
    connect(m_pSchriftKnopf, &QPushButton::clicked, this, &CDruckAuswahlDlg::OnSchrift);
    connect(m_pRaender, &QPushButton::clicked, this, &CDruckAuswahlDlg::OnRaender);
    connect(m_pHtml, &QPushButton::clicked, this, &CDruckAuswahlDlg::OnHtml);
}

CDruckAuswahlDlg::~CDruckAuswahlDlg() = default;

void CDruckAuswahlDlg::SetUeberschrift(int anzahl, const int* ids, CObjListe* liste)
{
    m_nUeberschriftAnzahl = anzahl;
    m_aUeberschriftIds.assign(ids, ids + (ids != nullptr && anzahl > 0 ? anzahl : 0));
    m_pUeberschriftListe = liste;
}

void CDruckAuswahlDlg::SetUeberschrift(const std::vector<int>& ids, CObjListe* liste)
{
    // A word array of ids: the count stays 0.
    m_nUeberschriftAnzahl = 0;
    m_aUeberschriftIds = ids;
    m_pUeberschriftListe = liste;
}

void CDruckAuswahlDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CDruckAuswahlDlg::OnInitDialog()
{
    if (m_bInitialisiert) return;
    m_bInitialisiert = true;
    setWindowTitle(QString::fromStdString(m_strCaption));
    m_pAuswahl->setText(QtLinguaText(40193, 1));
    m_pSchriftKnopf->setText(QtLinguaText(9021, 1));
    m_pRaender->setText(QtLinguaText(9087, 1));
    m_pDetails->setText(QtLinguaText(9067, 1));
    m_pUeberschrift->setText(QStringLiteral("Überschrift"));
    m_pRaender->setVisible(m_pLayout != nullptr);
    m_pSchriftKnopf->setVisible(m_pSchrift != nullptr);
    m_pOk->setText(QtLinguaText(9002, 1));
    m_pAbbrechen->setText(QtLinguaText(9001, 1));
    m_pHtml->setText(QtLinguaText(9072, 9));
    m_pHtml->setEnabled(m_bHtmlErlaubt);
    if (m_pListe == nullptr) return;
    // Every printable element, whatever the list held before.
    CElementAuswahl auswahl(*m_pListe, CElementAuswahl::kNichtDruckenNie);
    auswahl.FillListe(CElementAuswahl::kAlle);
    AuswahlTextSetzen(auswahl.GetAuswahlText());
}

void CDruckAuswahlDlg::AuswahlTextSetzen(const std::string& text)
{
    m_pElementGruppe->setTitle(QString::fromStdString(text));
}

void CDruckAuswahlDlg::OnAuswahl()
{
    if (m_pListe == nullptr) return;
    CElementAuswahlDlg dlg(*m_pListe, CElementAuswahl::kNichtDruckenNie, this);
    dlg.exec();
    AuswahlTextSetzen(dlg.GetAuswahlText());
}

void CDruckAuswahlDlg::OnSchrift()
{
    if (m_pSchrift == nullptr) return;
    CQtSchriftKontext kontext(*this);
    m_pSchrift->ChooseFont(kontext);
}

void CDruckAuswahlDlg::OnRaender() { SeiteEinrichten(m_pLayout, nullptr, this); }

void CDruckAuswahlDlg::OnUeberschrift()
{
    CUeberschriftDlg dlg(m_strCaption, m_pUeberschriftListe, this);
    dlg.SetFelder(static_cast<int>(m_aUeberschriftIds.size()), m_aUeberschriftIds.data());
    dlg.exec();
}

void CDruckAuswahlDlg::OnHtml() { done(kIdHtml); }

int CDruckAuswahlDlg::Antwort() const
{
    switch (result()) {
    case QDialog::Accepted: return kIdOk;
    case kIdHtml: return kIdHtml;
    default: return kIdAbbrechen;
    }
}

int CDruckAuswahlDlg::DoModal()
{
    exec();
    return Antwort();
}

// ---- CFaLeDruckDlg -----------------------------------------------------------

CFaLeDruckDlg::CFaLeDruckDlg(std::string caption, QWidget* parent)
    : CDruckAuswahlDlg(std::move(caption), parent, 0), m_Optionen(SFaLeOptionen::Lesen())
{
    m_pOhneDaten = new QCheckBox(this);
    m_pIgnorierte = new QCheckBox(this);
    m_pKlassen = new QCheckBox(this);
    for (QCheckBox* box : {m_pOhneDaten, m_pIgnorierte, m_pKlassen}) ZusatzBereich().addWidget(box);
    // This variant has no HTML button.
    HtmlKnopf().hide();
}

void CFaLeDruckDlg::OnInitDialog()
{
    CDruckAuswahlDlg::OnInitDialog();
    m_pOhneDaten->setText(QtLinguaText(41133, 1));
    m_pIgnorierte->setText(QtLinguaText(41133, 2));
    m_pKlassen->setText(QtLinguaText(41133, 3));
    m_pOhneDaten->setChecked(m_Optionen.nOhneDaten != 0);
    m_pIgnorierte->setChecked(m_Optionen.nMitIgnorierten != 0);
    m_pKlassen->setChecked(m_Optionen.nMitKlassen != 0);
}

void CFaLeDruckDlg::accept()
{
    m_Optionen.nOhneDaten = m_pOhneDaten->isChecked() ? 1 : 0;
    m_Optionen.nMitIgnorierten = m_pIgnorierte->isChecked() ? 1 : 0;
    m_Optionen.nMitKlassen = m_pKlassen->isChecked() ? 1 : 0;
    m_Optionen.Schreiben();
    CDruckAuswahlDlg::accept();
}
