// The kind dialog of a single timetable's heading field.

#include "timetable/ui/einzeluebfelddlg.h"

#include <array>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "timetable/stp.h"

namespace {

struct SEinzelUebArt {
    int id;
    char art;
};

constexpr std::array<SEinzelUebArt, 8> kEinzelUebArten{{
    {CEinzelUebFeldDlg::kIdBeschreibung, '='}, {CEinzelUebFeldDlg::kIdAbteilung, 'M'},
    {CEinzelUebFeldDlg::kIdPeriode, 'P'},      {CEinzelUebFeldDlg::kIdText, 'X'},
    {CEinzelUebFeldDlg::kIdName, 't'},         {CEinzelUebFeldDlg::kIdFix, 'x'},
    {CEinzelUebFeldDlg::kIdZeitbereich, 'z'},  {CEinzelUebFeldDlg::kIdKlassenlehrer, 'n'},
}};

}  // namespace

CEinzelUebFeldDlg::CEinzelUebFeldDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("$Einzelüberschrift neues feld"));
    auto* haupt = new QVBoxLayout(this);
    auto* feldart = new QGroupBox(this);
    feldart->setObjectName(QString::number(kIdFeldart));
    auto* raster = new QGridLayout(feldart);
    auto* arten = new QButtonGroup(this);
    int zeile = 0;
    for (const int id : {kIdName, kIdText, kIdBeschreibung, kIdAbteilung, kIdKlassenlehrer, kIdZeitbereich,
                         kIdPeriode, kIdFix}) {
        auto* radio = new QRadioButton(feldart);
        radio->setObjectName(QString::number(id));
        arten->addButton(radio, id);
        raster->addWidget(radio, zeile++, 0);
    }
    auto* fixText = new QLineEdit(feldart);
    fixText->setObjectName(QString::number(kIdFixText));
    raster->addWidget(fixText, zeile - 1, 1);
    haupt->addWidget(feldart);
    connect(arten, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != kIdPeriode) EnableControls(GetArt());
    });
    auto* namen = new QGroupBox(this);
    namen->setObjectName(QString::number(kIdNamensGruppe));
    auto* namenLayout = new QHBoxLayout(namen);
    auto* namenGruppe = new QButtonGroup(this);
    for (const int id : {kIdKurz, kIdLang}) {
        auto* radio = new QRadioButton(namen);
        radio->setObjectName(QString::number(id));
        namenGruppe->addButton(radio, id);
        namenLayout->addWidget(radio);
    }
    haupt->addWidget(namen);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName("1");
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName("2");
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CEinzelUebFeldDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    haupt->addWidget(knoepfe);
}

CEinzelUebFeldDlg::~CEinzelUebFeldDlg() = default;

QRadioButton* CEinzelUebFeldDlg::Radio(int id) const { return findChild<QRadioButton*>(QString::number(id)); }

bool CEinzelUebFeldDlg::IstStudentenPlan() const { return m_pStp != nullptr && m_pStp->m_cArt == 'T'; }

void CEinzelUebFeldDlg::showEvent(QShowEvent* ereignis)
{
    if (!m_bInitialisiert) OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CEinzelUebFeldDlg::OnInitDialog()
{
    m_bInitialisiert = true;
    Radio(kIdName)->setText(QtLinguaText(1004, 1));
    Radio(kIdText)->setText(QtLinguaText(1003, 2));
    Radio(kIdBeschreibung)->setText(QtLinguaText(6027, 1));
    Radio(kIdAbteilung)->setText(QtLinguaText(6028, 1));
    Radio(kIdZeitbereich)->setText(QtLinguaText(6058, 5));
    Radio(kIdPeriode)->setText(QtLinguaText(6018, 1));
    Radio(kIdFix)->setText(QtLinguaText(6050, 2));
    Radio(kIdKurz)->setText(QtLinguaText(1001, 1));
    Radio(kIdLang)->setText(QtLinguaText(1002, 1));
    findChild<QGroupBox*>(QString::number(kIdNamensGruppe))->setTitle(QtLinguaText(19058, 1));
    findChild<QGroupBox*>(QString::number(kIdFeldart))->setTitle(QtLinguaText(19052, 1));
    findChild<QPushButton*>("1")->setText(QtLinguaText(9002, 1));
    findChild<QPushButton*>("2")->setText(QtLinguaText(9001, 1));
    setWindowTitle(QtLinguaText(19052, 1) + " - " + QtLinguaText(19060, 1));
    findChild<QLineEdit*>(QString::number(kIdFixText))->setText(m_strText);

    QRadioButton* klassenlehrer = Radio(kIdKlassenlehrer);
    const char plan = m_pStp != nullptr ? m_pStp->m_cArt : 'K';
    if (plan == 'K') {
        klassenlehrer->setText(QtLinguaText(11215, 2));
    } else if (IstStudentenPlan()) {
        klassenlehrer->setText(QtLinguaText(6020, 1));
        if (m_cArt == 'K') m_cArt = 'N';
        if (m_cArt == 'k') m_cArt = 'n';
    } else {
        klassenlehrer->setText(QtLinguaText(11215, 2));
        klassenlehrer->setEnabled(false);
    }
    Radio(kIdPeriode)->setVisible(!CProgModus::IsLightModus());
    EnableControls(m_cArt);
    Radio((m_nFlags & kLang) != 0 ? kIdLang : kIdKurz)->setChecked(true);
    for (const SEinzelUebArt& art : kEinzelUebArten) {
        if (art.art == m_cArt || (art.art == 'n' && m_cArt == 'N')) Radio(art.id)->setChecked(true);
    }
    if (m_cArt == 'N' || m_cArt == 'n') Radio(kIdKurz)->setChecked(true);
}

char CEinzelUebFeldDlg::GetArt() const
{
    for (const SEinzelUebArt& art : kEinzelUebArten) {
        if (!Radio(art.id)->isChecked()) continue;
        if (art.art == 'n') return Radio(kIdLang)->isChecked() ? 'N' : 'n';
        return art.art;
    }
    return m_cArt;
}

void CEinzelUebFeldDlg::EnableControls(char art)
{
    findChild<QLineEdit*>(QString::number(kIdFixText))->setEnabled(art == 'x');
    const bool namen = art == '=' || art == 'P' || art == 'n' || art == 't' || art == 'z';
    findChild<QGroupBox*>(QString::number(kIdNamensGruppe))->setEnabled(namen);
    Radio(kIdKurz)->setEnabled(namen);
    Radio(kIdLang)->setEnabled(namen);
}

void CEinzelUebFeldDlg::accept()
{
    m_strText = findChild<QLineEdit*>(QString::number(kIdFixText))->text();
    m_cArt = GetArt();
    if (Radio(kIdLang)->isChecked()) {
        m_nFlags |= kLang;
    } else {
        m_nFlags &= ~kLang;
    }
    if (IstStudentenPlan() && (m_cArt == 'N' || m_cArt == 'n')) m_cArt = 'K';
    QDialog::accept();
}
