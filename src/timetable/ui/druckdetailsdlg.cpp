#include "timetable/ui/druckdetailsdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/fixfeld.h"
#include "base/progmodus.h"
#include "timetable/stp.h"
#include "timetable/ui/stpdlgtexte.h"
#include "views/mask0.h"

namespace {

QLabel* DdlLabel(QWidget* eltern, int id) { return StpDlgId(new QLabel(eltern), id); }

}  // namespace

CDruckDetailsDlg::CDruckDetailsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("$Druck - Details"));
    auto* haupt = new QVBoxLayout(this);
    auto* bild = DdlLabel(this, 10619);
    haupt->addWidget(bild);

    auto* plaene = StpDlgId(new QGroupBox(this), 10135);
    auto* plaeneGitter = new QGridLayout(plaene);
    m_pNebeneinander = StpDlgId(new QLineEdit(this), kIdNebeneinander);
    m_pUntereinander = StpDlgId(new QLineEdit(this), kIdUntereinander);
    plaeneGitter->addWidget(DdlLabel(this, 10779), 0, 0);
    plaeneGitter->addWidget(m_pNebeneinander, 0, 1);
    plaeneGitter->addWidget(DdlLabel(this, 10136), 1, 0);
    plaeneGitter->addWidget(m_pUntereinander, 1, 1);
    m_pWoche = StpDlgId(new QCheckBox(this), kIdWoche);
    m_pNeueSeite = StpDlgId(new QCheckBox(this), kIdNeueSeite);
    plaeneGitter->addWidget(m_pWoche, 2, 0, 1, 2);
    plaeneGitter->addWidget(m_pNeueSeite, 3, 0, 1, 2);
    haupt->addWidget(DdlLabel(this, 10226));
    haupt->addWidget(plaene);

    auto* legende = StpDlgId(new QGroupBox(this), 10194);
    auto* legendeGitter = new QGridLayout(legende);
    for (int i = 0; i < 4; ++i) m_apCombo[i] = new QComboBox(this);
    StpDlgId(Combo(StpLage::kLegende), kIdLegendenLage);
    StpDlgId(Combo(StpLage::kUnterricht), kIdUntLage);
    StpDlgId(Combo(StpLage::kKuerzel), kIdKuerzelLage);
    StpDlgId(Combo(StpLage::kKuerzelArt), kIdKuerzelArt);
    m_pLegendenSpalten = StpDlgId(new QLineEdit(this), kIdLegendenSpalten);
    m_pLegendeRahmen = StpDlgId(new QCheckBox(this), kIdLegendeRahmen);
    m_pAlias = StpDlgId(new QCheckBox(this), kIdAlias);
    legendeGitter->addWidget(DdlLabel(this, 10628), 0, 0);
    legendeGitter->addWidget(Combo(StpLage::kLegende), 0, 1);
    legendeGitter->addWidget(DdlLabel(this, 10199), 1, 0);
    legendeGitter->addWidget(m_pLegendenSpalten, 1, 1);
    legendeGitter->addWidget(m_pLegendeRahmen, 2, 0);
    legendeGitter->addWidget(m_pAlias, 2, 1);
    haupt->addWidget(legende);

    auto* unterricht = new QGridLayout;
    m_pAnsichtKnopf = StpDlgId(new QPushButton(this), kIdAnsicht);
    m_pAnsichtKnopf->setAutoDefault(false);
    unterricht->addWidget(DdlLabel(this, 10624), 0, 0);
    unterricht->addWidget(DdlLabel(this, 10630), 1, 0);
    unterricht->addWidget(Combo(StpLage::kUnterricht), 1, 1);
    unterricht->addWidget(DdlLabel(this, 10622), 2, 0);
    unterricht->addWidget(m_pAnsichtKnopf, 2, 1);
    haupt->addLayout(unterricht);

    auto* kuerzel = StpDlgId(new QGroupBox(this), 10625);
    auto* kuerzelGitter = new QGridLayout(kuerzel);
    m_pKuerzelSpalten = StpDlgId(new QLineEdit(this), kIdKuerzelSpalten);
    m_pKuerzelRahmen = StpDlgId(new QCheckBox(this), kIdKuerzelRahmen);
    kuerzelGitter->addWidget(DdlLabel(this, 10631), 0, 0);
    kuerzelGitter->addWidget(Combo(StpLage::kKuerzel), 0, 1);
    kuerzelGitter->addWidget(DdlLabel(this, 10629), 1, 0);
    kuerzelGitter->addWidget(Combo(StpLage::kKuerzelArt), 1, 1);
    kuerzelGitter->addWidget(DdlLabel(this, 10201), 2, 0);
    kuerzelGitter->addWidget(m_pKuerzelSpalten, 2, 1);
    kuerzelGitter->addWidget(m_pKuerzelRahmen, 3, 0, 1, 2);
    haupt->addWidget(kuerzel);
    haupt->addWidget(StpDlgKnoepfe(*this));

    for (const StpLage lage : {StpLage::kLegende, StpLage::kUnterricht, StpLage::kKuerzel}) {
        connect(Combo(lage), &QComboBox::activated, this, [this, lage] { OnLageGewaehlt(lage); });
    }
    connect(m_pAnsichtKnopf, &QPushButton::clicked, this, &CDruckDetailsDlg::OnAnsicht);
}

CDruckDetailsDlg::~CDruckDetailsDlg() = default;

void CDruckDetailsDlg::showEvent(QShowEvent* ereignis)
{
    OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CDruckDetailsDlg::OnInitDialog()
{
    if (m_bInitialisiert || m_pStp == nullptr) return;
    m_bInitialisiert = true;
    CStp& stp = *m_pStp;
    const auto text = [this](int id, int nr, int zeile, const QString& anhang = {}) {
        QWidget* control = StpDlgControl<QWidget>(*this, id);
        const QString inhalt = QtLinguaText(nr, zeile) + anhang;
        if (auto* label = qobject_cast<QLabel*>(control)) label->setText(inhalt);
        if (auto* box = qobject_cast<QGroupBox*>(control)) box->setTitle(inhalt);
        if (auto* check = qobject_cast<QCheckBox*>(control)) check->setText(inhalt);
    };
    text(10226, 19022, 1);
    text(10135, 19060, 3);
    text(10779, 19060, 4);
    text(10136, 19060, 5);
    text(10194, 16004, 1);
    text(10199, 16004, 5);
    text(kIdAlias, 8099, 3);
    text(kIdLegendeRahmen, 50203, 5);
    text(kIdKuerzelRahmen, 50203, 5);
    text(kIdWoche, 50260, 1);
    text(kIdNeueSeite, 50260, 2);
    text(10628, 50201, 1);
    text(10630, 50201, 2);
    text(10624, 6024, 1, QStringLiteral(":"));
    text(10622, 8105, 5);
    text(10631, 50201, 3);
    text(10625, 50203, 3);
    text(10629, 50203, 4);
    text(10201, 16004, 5);
    setWindowTitle(QtLinguaText(9067, 2));

    m_pWoche->setChecked(stp.HatFlag(CStp::kWochenModus));
    m_pNeueSeite->setChecked(stp.HatFlag(CStp::kNeueSeiteJeElement));
    if (!WochenModusMoeglich(stp)) {
        m_pWoche->setChecked(false);
        m_pNeueSeite->setChecked(false);
        m_pWoche->setEnabled(false);
        m_pNeueSeite->setEnabled(false);
    }

    const bool mitUnterricht = stp.m_cArt == 'K' || stp.m_cArt == 'L';
    if (mitUnterricht) m_apAnsichten = UntAnsichten(stp.m_cArt);
    m_pAnsicht = DruckDetailsOeffnen(stp, m_apAnsichten);
    if (!mitUnterricht) {
        for (const int id : {kIdUntLage, 10624, 10622, kIdAnsicht, 10630}) StpDlgControl<QWidget>(*this, id)->setVisible(false);
    }
    m_pAnsichtKnopf->setText(QtText(stp.m_strUntAnsicht));

    for (const StpLage lage : {StpLage::kLegende, StpLage::kUnterricht, StpLage::kKuerzel, StpLage::kKuerzelArt}) {
        FillLageCombo(lage);
    }
    m_pNebeneinander->setText(QString::number(stp.m_nPlaeneNebeneinander));
    m_pUntereinander->setText(QString::number(stp.m_nPlaeneUntereinander));
    m_pLegendenSpalten->setText(QString::number(stp.m_nLegendenSpalten));
    m_pKuerzelSpalten->setText(QString::number(stp.m_nKuerzelSpalten));
    m_pAlias->setChecked(!stp.HatFlag(CStp::kOhneAlias));
    m_pLegendeRahmen->setChecked(stp.HatFlag(CStp::kLegendeRahmen));
    m_pKuerzelRahmen->setChecked(stp.HatFlag(CStp::kKuerzelRahmen));
    if (CProgModus::IsLightModus()) {
        for (const int id : {kIdAlias, 10622, kIdAnsicht}) StpDlgControl<QWidget>(*this, id)->setVisible(false);
    }
}

void CDruckDetailsDlg::FillLageCombo(StpLage lage)
{
    QComboBox* combo = Combo(lage);
    m_bFuellen = true;
    combo->clear();
    for (const CLageEintrag& eintrag : LageEintraege(lage)) {
        combo->addItem(QtText(LageEintragText(lage, eintrag)), static_cast<int>(eintrag.wert));
    }
    combo->setCurrentIndex(LageIndex(lage, LageWert(*m_pStp, lage)));
    m_bFuellen = false;
}

void CDruckDetailsDlg::OnLageGewaehlt(StpLage lage)
{
    if (m_bFuellen || m_pStp == nullptr) return;
    const int wert = Combo(lage)->currentData().toInt();
    const int geaendert = LageAendern(*m_pStp, lage, static_cast<std::uint8_t>(wert));
    for (const StpLage andere : {StpLage::kLegende, StpLage::kUnterricht, StpLage::kKuerzel}) {
        if ((geaendert & (1 << static_cast<int>(andere))) != 0) FillLageCombo(andere);
    }
}

void CDruckDetailsDlg::OnAnsicht()
{
    if (m_pStp == nullptr) return;
    CUntAnsichtWahlDlg wahl(m_apAnsichten, m_pAnsicht, this);
    if (wahl.exec() != QDialog::Accepted) return;
    m_pAnsicht = wahl.GetAuswahl();
    UntAnsichtSetzen(*m_pStp, m_pAnsicht);
    m_pAnsichtKnopf->setText(QtText(m_pStp->m_strUntAnsicht));
}

void CDruckDetailsDlg::accept()
{
    if (m_pStp != nullptr) {
        CDruckDetailsEingabe eingabe;
        eingabe.nebeneinander = m_pNebeneinander->text().toStdString();
        eingabe.untereinander = m_pUntereinander->text().toStdString();
        eingabe.legendenSpalten = m_pLegendenSpalten->text().toStdString();
        eingabe.kuerzelSpalten = m_pKuerzelSpalten->text().toStdString();
        eingabe.alias = m_pAlias->isChecked();
        eingabe.legendeRahmen = m_pLegendeRahmen->isChecked();
        eingabe.kuerzelRahmen = m_pKuerzelRahmen->isChecked();
        eingabe.woche = m_pWoche->isChecked();
        eingabe.neueSeite = m_pNeueSeite->isChecked();
        eingabe.kuerzelArt = static_cast<std::uint8_t>(Combo(StpLage::kKuerzelArt)->currentData().toInt());
        DruckDetailsSpeichern(*m_pStp, eingabe);
    }
    QDialog::accept();
}

// ---- lesson view choice ----

CUntAnsichtWahlDlg::CUntAnsichtWahlDlg(std::vector<CMask0*> ansichten, CMask0* aktuell, QWidget* parent)
    : QDialog(parent), m_apAnsichten(std::move(ansichten))
{
    setWindowTitle(QtLinguaText(6024, 1));
    auto* haupt = new QVBoxLayout(this);
    m_pListe = new QListWidget(this);
    for (const CMask0* ansicht : m_apAnsichten) {
        m_pListe->addItem(QtText(ansicht->m_strName + "  " + ansicht->m_strLangName));
        if (ansicht == aktuell) m_pListe->setCurrentRow(m_pListe->count() - 1);
    }
    haupt->addWidget(m_pListe);
    haupt->addWidget(StpDlgKnoepfe(*this));
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

CMask0* CUntAnsichtWahlDlg::GetAuswahl() const
{
    const int zeile = m_pListe->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(m_apAnsichten.size())) return nullptr;
    return m_apAnsichten[static_cast<std::size_t>(zeile)];
}
