#include "grid/ui/griddruckdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/seitenlayout.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "grid/ansichtseinstellungen_datei.h"
#include "grid/ui/elementauswahldlg.h"
#include "model/elementptrliste.h"
#include "report/ui/druckgeraet.h"
#include "report/ui/prtdetaildlg.h"
#include "report/ui/seiteneinrichtung.h"

namespace {

QDialogButtonBox* GddKnoepfe(QDialog& dialog)
{
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QtLinguaText(9002));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QtLinguaText(9001));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return knoepfe;
}

}  // namespace

// ---- details ----

CGridDruckDetailsDlg::CGridDruckDetailsDlg(GridDruckLayout& layout, int mehrzeiligAngeboten, int fixeAngeboten,
                                           int anzahlAngeboten, QWidget* parent)
    : QDialog(parent), m_Layout(layout), m_nAnzahl(layout.nAnzahlSpalten), m_nBreite(layout.nSpaltenBreite),
      m_bMehrzeilig(layout.bExtendedCell), m_bFixe(layout.bFixeSpalten), m_bMehrzeiligAngeboten(mehrzeiligAngeboten),
      m_bFixeAngeboten(fixeAngeboten), m_bAnzahlAngeboten(anzahlAngeboten)
{
    auto* form = new QFormLayout(this);
    m_pAnzahl = new QLineEdit(this);
    m_pAnzahlText = new QLabel(this);
    form->addRow(m_pAnzahlText, m_pAnzahl);
    m_pBreite = new QLineEdit(this);
    form->addRow(QtLinguaText(9029, 3), m_pBreite);
    m_pMehrzeilig = new QCheckBox(QtLinguaText(9012, 4), this);
    form->addRow(m_pMehrzeilig);
    m_pFixe = new QCheckBox(QtLinguaText(61060), this);
    form->addRow(m_pFixe);
    form->addRow(GddKnoepfe(*this));
    connect(m_pBreite, &QLineEdit::editingFinished, this, [this] {
        FelderLesen();
        AnzahlTextSetzen();
    });
}

int CGridDruckDetailsDlg::GetMaxSpalten() const
{
    return GridDruckMaxSpalten(m_Layout.nDruckBreite, m_Layout.nCharSizeX, m_nBreite, m_nStandardBreite);
}

void CGridDruckDetailsDlg::AnzahlTextSetzen()
{
    const int n = GetMaxSpalten();
    if (m_nAnzahl == 0) {
        m_nAnzahl = n;
        m_pAnzahl->setText(QString::number(m_nAnzahl));
    }
    m_pAnzahlText->setText(QStringLiteral("%1 (%2)").arg(QtLinguaText(9029, 2)).arg(n));
}

void CGridDruckDetailsDlg::showEvent(QShowEvent* ereignis)
{
    if (!m_bGeoeffnet) {
        m_bGeoeffnet = true;
        setWindowTitle(QtLinguaText(9067, 2));
        m_pAnzahl->setText(QString::number(m_nAnzahl));
        m_pBreite->setText(QString::number(m_nBreite));
        m_pMehrzeilig->setChecked(m_bMehrzeilig != 0);
        m_pFixe->setChecked(m_bFixe != 0);
        AnzahlTextSetzen();
        m_pMehrzeilig->setVisible(m_bMehrzeiligAngeboten != 0);
        m_pFixe->setVisible(m_bFixeAngeboten != 0);
        m_pAnzahl->setVisible(m_bAnzahlAngeboten != 0);
        m_pAnzahlText->setVisible(m_bAnzahlAngeboten != 0);
    }
    QDialog::showEvent(ereignis);
}

void CGridDruckDetailsDlg::FelderLesen()
{
    m_nAnzahl = static_cast<int>(AnsichtTextAlsZahl(m_pAnzahl->text().toStdString()));
    m_nBreite = static_cast<int>(AnsichtTextAlsZahl(m_pBreite->text().toStdString()));
    m_bMehrzeilig = m_pMehrzeilig->isChecked() ? 1 : 0;
    m_bFixe = m_pFixe->isChecked() ? 1 : 0;
}

void CGridDruckDetailsDlg::accept()
{
    FelderLesen();
    if (m_nAnzahl <= 0) m_nAnzahl = 1;
    if (m_nBreite < 0) m_nBreite = 0;
    m_Layout.nAnzahlSpalten = static_cast<std::int16_t>(std::min(m_nAnzahl, 32767));
    m_Layout.nSpaltenBreite = static_cast<std::int16_t>(std::min(m_nBreite, 32767));
    m_Layout.bExtendedCell = m_bMehrzeilig;
    m_Layout.bFixeSpalten = m_bFixe;
    QDialog::accept();
}

// ---- the print choice ----

CGridDruckDlg::CGridDruckDlg(char art, QWidget* parent) : QDialog(parent), m_cArt(art)
{
    m_bAlle = art == 'A' ? 1 : 0;
    auto* gitter = new QGridLayout(this);
    m_pText1 = new QLabel(this);
    m_pAuswahl1 = new QPushButton(QtLinguaText(40193), this);
    m_pText2 = new QLabel(this);
    m_pAuswahl2 = new QPushButton(QtLinguaText(40193), this);
    gitter->addWidget(m_pText1, 0, 0);
    gitter->addWidget(m_pAuswahl1, 0, 1);
    gitter->addWidget(m_pText2, 1, 0);
    gitter->addWidget(m_pAuswahl2, 1, 1);
    m_pListenartText = new QLabel(QtLinguaText(1030), this);
    m_pListenart = new QComboBox(this);
    gitter->addWidget(m_pListenartText, 2, 0);
    gitter->addWidget(m_pListenart, 2, 1);
    m_pLayout = new QPushButton(QtLinguaText(61770), this);
    m_pSeiteKnopf = new QPushButton(QtLinguaText(9068), this);
    m_pDetails = new QPushButton(QtLinguaText(9067), this);
    gitter->addWidget(m_pLayout, 3, 0);
    gitter->addWidget(m_pSeiteKnopf, 3, 1);
    gitter->addWidget(m_pDetails, 4, 0);
    gitter->addWidget(GddKnoepfe(*this), 5, 0, 1, 2);
    connect(m_pAuswahl1, &QPushButton::clicked, this, [this] { AuswahlZeigen(m_pListe1, m_pText1); });
    connect(m_pAuswahl2, &QPushButton::clicked, this, [this] { AuswahlZeigen(m_pListe2, m_pText2); });
    connect(m_pLayout, &QPushButton::clicked, this, &CGridDruckDlg::OnLayout);
    connect(m_pSeiteKnopf, &QPushButton::clicked, this, &CGridDruckDlg::OnSeite);
    connect(m_pDetails, &QPushButton::clicked, this, &CGridDruckDlg::OnDetails);
    connect(m_pListenart, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_nListenArt = index;
        m_pDetails->setEnabled(index == 0);
    });
}

void CGridDruckDlg::showEvent(QShowEvent* ereignis)
{
    if (!m_bGeoeffnet) {
        m_bGeoeffnet = true;
        Oeffnen();
    }
    QDialog::showEvent(ereignis);
}

void CGridDruckDlg::AuswahlText(CElementPtrListe* liste, QLabel* text) const
{
    if (liste == nullptr) return;
    CElementAuswahl auswahl(*liste, 1);
    auswahl.FillListe(!liste->m_apElemente.empty() && !m_bAlle ? 4 : 1);
    text->setText(QtText(auswahl.GetAuswahlText()));
}

void CGridDruckDlg::Oeffnen()
{
    setWindowTitle(QtLinguaText(9005, 2));
    AuswahlText(m_pListe1, m_pText1);
    AuswahlText(m_pListe2, m_pText2);
    m_pAuswahl2->setEnabled(m_bOption2 != 0);
    m_pAuswahl1->setEnabled(m_bOption3 != 0);
    if (m_bVerbergen2) {
        m_pAuswahl2->hide();
        m_pText2->hide();
    }
    if (m_bVerbergen1) {
        m_pAuswahl1->hide();
        m_pText1->hide();
    }
    if (m_cArt == 'S') {
        m_pListenart->addItem(QtLinguaText(16310), 0);
        m_pListenart->addItem(QtLinguaText(61106, 4), 1);
        m_pListenart->addItem(QtLinguaText(61103, 8), 2);
        m_pListenart->setCurrentIndex(0);
        m_nListenArt = 0;
    } else {
        m_pListenart->hide();
        m_pListenartText->hide();
    }
}

void CGridDruckDlg::AuswahlZeigen(CElementPtrListe* liste, QLabel* text)
{
    if (liste == nullptr) return;
    CElementAuswahlDlg dialog(*liste, 1, this);
    dialog.exec();
    text->setText(QtText(dialog.GetAuswahlText()));
}

void CGridDruckDlg::OnLayout()
{
    const int werte[2] = {m_Layout.nBeschriftung, m_Layout.bBeschriftungJedeSeite};
    CPrtDetailDlg dialog(werte, 0, this);
    if (dialog.exec() != QDialog::Accepted) return;
    m_Layout.nBeschriftung = dialog.GetAusrichtung();
    m_Layout.bBeschriftungJedeSeite = dialog.GetWiederholen();
}

void CGridDruckDlg::OnSeite()
{
    if (m_pSeite == nullptr) return;
    CSeitenOptionen optionen;
    optionen.erlaubt = CSeitenOptionen::kSeitenbreiteErlaubt;
    optionen.seitenbreite = m_Layout.bAufSeitenbreite != 0 ? 1 : 0;
    optionen.schrift = m_pSchrift;
    if (!SeiteEinrichten(m_pSeite, &optionen, this)) return;
    m_Layout.bAufSeitenbreite = static_cast<int>(optionen.seitenbreite);
    m_pSeite->CalcPage(GeraetMasse(*MessDrucker()));
}

void CGridDruckDlg::MasseErneuern()
{
    if (m_pSchrift != nullptr) {
        const auto kontext = m_pSchrift->CreateInfoDC();
        m_Layout.nCharSizeX = m_pSchrift->m_nZeichenBreite;
        m_Layout.nCharSizeY = m_pSchrift->m_nZeilenHoehe;
    }
    if (m_pSeite != nullptr) {
        m_pSeite->CalcPage(GeraetMasse(*MessDrucker()));
        m_Layout.nDruckBreite = m_pSeite->GetSeitenBreite();
    }
}

int CGridDruckDlg::GetMaxSpalten()
{
    MasseErneuern();
    return GridDruckMaxSpalten(m_Layout.nDruckBreite, m_Layout.nCharSizeX, m_Layout.nSpaltenBreite, m_nStandardBreite);
}

void CGridDruckDlg::OnDetails()
{
    MasseErneuern();
    CGridDruckDetailsDlg dialog(m_Layout, m_bOption1, m_bFixeAngeboten, m_bAnzahlAngeboten, this);
    dialog.SetStandardBreite(m_nStandardBreite);
    dialog.exec();
}
