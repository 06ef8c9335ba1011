#include "optimiser/ui/optsteuerdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "model/opteinstellungen.h"
#include "model/dbaktionsklammer.h"
#include "model/untdatenbank.h"
#include "optimiser/optimierung.h"

namespace {

constexpr int kSteuerDlgRecht = 234;
constexpr int kSteuerDlgAktion = 13;

QLineEdit* SteuerDlgFeld(QWidget* parent, int laenge)
{
    auto* feld = new QLineEdit(parent);
    if (laenge > 0) feld->setMaxLength(laenge);
    return feld;
}

QCheckBox* SteuerDlgBox(QWidget* parent, int nr, int zeile)
{
    return new QCheckBox(QtText(LinguaText(nr, zeile)), parent);
}

}  // namespace

COptSteuerDlg::COptSteuerDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QtText(LinguaText(6070, 3)));
    auto* layout = new QVBoxLayout(this);
    auto* ablauf = new QGroupBox(QtText(LinguaText(6070, 2)), this);
    auto* form = new QFormLayout(ablauf);
    m_pStrategie = new QComboBox(ablauf);
    for (int zeile = 3; zeile <= 6; ++zeile) m_pStrategie->addItem(QtText(LinguaText(16011, zeile)));
    form->addRow(QtText(LinguaText(16011, 1)), m_pStrategie);
    m_pPlaene = SteuerDlgFeld(ablauf, 2);
    form->addRow(QtText(LinguaText(16012, 1)), m_pPlaene);
    m_pSchritte = SteuerDlgFeld(ablauf, 1);
    form->addRow(QtText(LinguaText(16012, 3)), m_pSchritte);
    m_pProzent = SteuerDlgFeld(ablauf, 3);
    form->addRow(QtText(LinguaText(16015, 2)), m_pProzent);
    m_pAehnlichkeit = SteuerDlgFeld(ablauf, 1);
    form->addRow(QtText(LinguaText(16015, 3)), m_pAehnlichkeit);
    m_pBedingtFix = SteuerDlgBox(ablauf, 16015, 7);
    m_pNurFreieTage = SteuerDlgBox(ablauf, 16015, 4);
    m_pRaumKapazitaet = SteuerDlgBox(ablauf, 16015, 5);
    form->addRow(m_pBedingtFix);
    form->addRow(m_pNurFreieTage);
    form->addRow(m_pRaumKapazitaet);
    auto* cd = new QGroupBox(QtText(LinguaText(16011, 7)), ablauf);
    auto* cdForm = new QFormLayout(cd);
    m_pErhoehung = SteuerDlgFeld(cd, 3);
    cdForm->addRow(QtText(LinguaText(16015, 6)), m_pErhoehung);
    form->addRow(cd);
    layout->addWidget(ablauf);

    m_pZuordnung = new QGroupBox(QtText(LinguaText(11007, 3)), this);
    auto* zuordnung = new QVBoxLayout(m_pZuordnung);
    m_pKeineZuordnung = SteuerDlgBox(m_pZuordnung, 11007, 4);
    m_pKeinTausch = SteuerDlgBox(m_pZuordnung, 11008, 3);
    m_pGleichstuendig = SteuerDlgBox(m_pZuordnung, 11008, 4);
    m_pJahrgang = SteuerDlgBox(m_pZuordnung, 11008, 5);
    m_pLautUnterricht = new QPushButton(QtText(LinguaText(16093, 1)), m_pZuordnung);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pKeineZuordnung, m_pKeinTausch, m_pGleichstuendig, m_pJahrgang,
                                                      m_pLautUnterricht}) {
        zuordnung->addWidget(w);
    }
    layout->addWidget(m_pZuordnung);
    m_pAussenHalbtag = SteuerDlgBox(this, 16015, 8);
    layout->addWidget(m_pAussenHalbtag);

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QtText(LinguaText(9002, 1)), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QtText(LinguaText(9001, 1)), QDialogButtonBox::RejectRole);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &COptSteuerDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &COptSteuerDlg::reject);
    connect(m_pKeineZuordnung, &QCheckBox::clicked, this, &COptSteuerDlg::OnKeineZuordnung);
    connect(m_pLautUnterricht, &QPushButton::clicked, this, &COptSteuerDlg::OnLehrerLautUnterricht);

    // The values, then what may be changed.
    COptimierung& opt = TheOptimierung();
    m_Werte = SteuerWerteLaden(TheOptEinstellungen(), opt);
    const COptSteuerFreigabe freigabe = SteuerFreigabeBeiStart(m_Werte, opt);
    m_pAussenHalbtag->setEnabled(freigabe.m_bAussenstellen);
    m_pZuordnung->setEnabled(freigabe.m_bZuordnung);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pKeinTausch, m_pGleichstuendig, m_pJahrgang}) {
        w->setEnabled(freigabe.m_bTauschOptionen);
    }
    m_pLautUnterricht->setEnabled(freigabe.m_bLehrerLautUnterricht);
    WerteZeigen();
}

COptSteuerDlg::~COptSteuerDlg() = default;

void COptSteuerDlg::WerteZeigen()
{
    m_pStrategie->setCurrentIndex(m_Werte.m_nStrategie);
    m_pPlaene->setText(QtText(m_Werte.m_strPlaene));
    m_pSchritte->setText(QtText(m_Werte.m_strSchritte));
    m_pProzent->setText(QtText(m_Werte.m_strProzent));
    m_pAehnlichkeit->setText(QtText(m_Werte.m_strAehnlichkeit));
    m_pErhoehung->setText(QtText(m_Werte.m_strErhoehung));
    m_pBedingtFix->setChecked(m_Werte.m_bBedingtFix);
    m_pNurFreieTage->setChecked(m_Werte.m_bNurFreieTage);
    m_pRaumKapazitaet->setChecked(m_Werte.m_bRaumKapazitaet);
    m_pKeineZuordnung->setChecked(m_Werte.m_bKeineZuordnung);
    m_pKeinTausch->setChecked(m_Werte.m_bKeinTausch);
    m_pGleichstuendig->setChecked(m_Werte.m_bGleichstuendig);
    m_pJahrgang->setChecked(m_Werte.m_bJahrgang);
    m_pAussenHalbtag->setChecked(m_Werte.m_bAussenHalbtag);
}

void COptSteuerDlg::WerteHolen()
{
    m_Werte.m_nStrategie = std::max(m_pStrategie->currentIndex(), 0);
    m_Werte.m_strPlaene = m_pPlaene->text().toStdString();
    m_Werte.m_strSchritte = m_pSchritte->text().toStdString();
    m_Werte.m_strProzent = m_pProzent->text().toStdString();
    m_Werte.m_strAehnlichkeit = m_pAehnlichkeit->text().toStdString();
    m_Werte.m_strErhoehung = m_pErhoehung->text().toStdString();
    m_Werte.m_bBedingtFix = m_pBedingtFix->isChecked();
    m_Werte.m_bNurFreieTage = m_pNurFreieTage->isChecked();
    m_Werte.m_bRaumKapazitaet = m_pRaumKapazitaet->isChecked();
    m_Werte.m_bKeineZuordnung = m_pKeineZuordnung->isChecked();
    m_Werte.m_bKeinTausch = m_pKeinTausch->isChecked();
    m_Werte.m_bGleichstuendig = m_pGleichstuendig->isChecked();
    m_Werte.m_bJahrgang = m_pJahrgang->isChecked();
    m_Werte.m_bAussenHalbtag = m_pAussenHalbtag->isChecked();
}

void COptSteuerDlg::TauschOptionenFreigeben()
{
    const bool an = SteuerTauschOptionenAn(m_Werte);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pKeinTausch, m_pGleichstuendig, m_pJahrgang}) w->setEnabled(an);
}

void COptSteuerDlg::OnKeineZuordnung()
{
    WerteHolen();
    TauschOptionenFreigeben();
}

void COptSteuerDlg::OnLehrerLautUnterricht()
{
    const int anzahl = LehrerLautUnterricht(false);
    if (anzahl > 0) {
        const std::string zeile = LinguaText(6511, 4) + ": " + std::to_string(anzahl);
        if (ShowMeldung(10520, zeile, 0, {}, 0, MB_YESNO) == IDYES) LehrerLautUnterricht(true);
    } else {
        ShowMeldung(10521);
    }
    m_pLautUnterricht->setEnabled(false);
}

void COptSteuerDlg::accept()
{
    WerteHolen();
    if (CDbTabUser::HatRecht(kSteuerDlgRecht, 0, 1) == 0) {
        CDbTabUser::ResetRecht();
        QDialog::reject();
        return;
    }
    int meldung = 0;
    {
        // The action lasts while the values are taken over; a refused
        // take-over ends it without keeping the right, and the dialog stays
        // open for a second OK.
        CDbAktionsKlammer aktion(kSteuerDlgAktion);
        meldung = SteuerWerteUebernehmen(m_Werte, TheOptEinstellungen(), TheOptimierung());
        aktion.SetEnde(0, meldung == 0 ? 1 : 0);
    }
    if (meldung != 0) {
        ShowMeldung(meldung);
        return;
    }
    QDialog::accept();
}

void COptSteuerDlg::reject()
{
    CDbTabUser::ResetRecht();
    QDialog::reject();
}

bool COptSteuerDlg::Zeigen(QWidget* parent)
{
    COptSteuerDlg dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}
