// The kind dialog of a cell field.

#include "timetable/ui/stundenfelddlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/ui/qttext.h"
#include "model/minuteneinstellungen.h"
#include "timetable/stp.h"

namespace {

// Where a kind is offered.
enum class StdFeldAngebot : std::uint8_t { Immer, NichtLight, Lehrer, LehrerRaum };

struct SStdFeldArt {
    int id;
    int text;
    int zeile;
    char art;
    bool namen;
    bool alias;
    StdFeldAngebot angebot;
};

constexpr std::array<SStdFeldArt, 13> kStdFeldArten{{
    {10118, 6020, 1, 'K', true, true, StdFeldAngebot::Immer},
    {10119, 6021, 1, 'L', true, true, StdFeldAngebot::Immer},
    {10121, 6022, 1, 'R', true, true, StdFeldAngebot::Immer},
    {10122, 6023, 1, 'F', true, true, StdFeldAngebot::Immer},
    {10120, 19054, 1, 'U', false, true, StdFeldAngebot::Immer},
    {10123, 19056, 1, ')', false, false, StdFeldAngebot::Immer},
    {10124, 6050, 1, 'X', false, false, StdFeldAngebot::Immer},
    {10125, 6027, 1, '=', true, false, StdFeldAngebot::NichtLight},
    {10126, 6600, 3, 'Z', false, false, StdFeldAngebot::Immer},
    {10127, 11062, 3, 'u', false, false, StdFeldAngebot::NichtLight},
    {10128, 16156, 3, 'H', true, true, StdFeldAngebot::Lehrer},
    {10129, 6521, 4, 's', false, false, StdFeldAngebot::LehrerRaum},
    {10130, 11518, 1, 'b', false, false, StdFeldAngebot::Immer},
}};

// The row of a letter; the class row for every letter not in the table.
const SStdFeldArt& StdFeldZeile(char art)
{
    for (const SStdFeldArt& zeile : kStdFeldArten) {
        if (zeile.art == art) return zeile;
    }
    return kStdFeldArten.front();
}

bool StdFeldMinuten() { return TheMinutenEinstellungen().m_bMinutenModus; }

}  // namespace

CStundenfeldDlg::CStundenfeldDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("$Neues Stundenfeld"));
    auto* haupt = new QVBoxLayout(this);
    auto* feldart = new QGroupBox(this);
    feldart->setObjectName(QString::number(kIdFeldart));
    auto* raster = new QGridLayout(feldart);
    m_pArten = new QButtonGroup(this);
    int n = 0;
    for (const SStdFeldArt& zeile : kStdFeldArten) {
        auto* radio = new QRadioButton(feldart);
        radio->setObjectName(QString::number(zeile.id));
        m_pArten->addButton(radio, zeile.id);
        raster->addWidget(radio, n % 7, n / 7);
        ++n;
    }
    m_pMinuten = new QGroupBox(feldart);
    m_pMinuten->setObjectName(QString::number(kIdMinuten));
    auto* minuten = new QVBoxLayout(m_pMinuten);
    for (const int id : {kIdBeginn, kIdBeginnDauer, kIdEnde}) {
        auto* radio = new QRadioButton(m_pMinuten);
        radio->setObjectName(QString::number(id));
        m_pArten->addButton(radio, id);
        minuten->addWidget(radio);
    }
    raster->addWidget(m_pMinuten, 7, 0, 1, 2);
    haupt->addWidget(feldart);
    connect(m_pArten, &QButtonGroup::idClicked, this, &CStundenfeldDlg::OnArt);

    m_pNamen = new QGroupBox(this);
    m_pNamen->setObjectName(QString::number(kIdNamensGruppe));
    auto* namen = new QHBoxLayout(m_pNamen);
    auto* namenGruppe = new QButtonGroup(this);
    for (const int id : {kIdKurz, kIdLang}) {
        auto* radio = new QRadioButton(m_pNamen);
        radio->setObjectName(QString::number(id));
        namenGruppe->addButton(radio, id);
        namen->addWidget(radio);
    }
    connect(namenGruppe, &QButtonGroup::idClicked, this, &CStundenfeldDlg::OnArt);
    haupt->addWidget(m_pNamen);
    m_pAlias = new QCheckBox(this);
    m_pAlias->setObjectName(QString::number(kIdAlias));
    haupt->addWidget(m_pAlias);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName("1");
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName("2");
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CStundenfeldDlg::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    haupt->addWidget(knoepfe);
}

CStundenfeldDlg::~CStundenfeldDlg() = default;

QRadioButton* CStundenfeldDlg::Radio(int id) const { return findChild<QRadioButton*>(QString::number(id)); }

void CStundenfeldDlg::showEvent(QShowEvent* ereignis)
{
    if (!m_bInitialisiert) OnInitDialog();
    QDialog::showEvent(ereignis);
}

void CStundenfeldDlg::OnInitDialog()
{
    m_bInitialisiert = true;
    for (const SStdFeldArt& zeile : kStdFeldArten) Radio(zeile.id)->setText(QtLinguaText(zeile.text, zeile.zeile));
    Radio(kIdBeginn)->setText(QtLinguaText(16135, 1));
    Radio(kIdBeginnDauer)->setText(QtLinguaText(16135, 2));
    Radio(kIdEnde)->setText(QtLinguaText(16135, 3));
    Radio(kIdKurz)->setText(QtLinguaText(1001, 1));
    Radio(kIdLang)->setText(QtLinguaText(1002, 1));
    m_pNamen->setTitle(QtLinguaText(19058, 1));
    m_pAlias->setText(QtLinguaText(8099, 3));
    findChild<QGroupBox*>(QString::number(kIdFeldart))->setTitle(QtLinguaText(19052, 1));
    m_pMinuten->setTitle(QtLinguaText(16131, 3));
    findChild<QPushButton*>("1")->setText(QtLinguaText(9002, 1));
    findChild<QPushButton*>("2")->setText(QtLinguaText(9001, 1));

    m_cStandardArt = m_cPlanArt == 'K' ? 'L' : 'K';
    int eigene = 10121;
    if (m_cPlanArt == 'K') eigene = 10118;
    if (m_cPlanArt == 'L') eigene = 10119;
    if (m_cPlanArt == 'F') eigene = 10122;
    Radio(eigene)->setText("(" + Radio(eigene)->text() + ")");

    const bool minuten = StdFeldMinuten();
    const bool beginnEnde = m_pStp != nullptr && m_pStp->HatFlag(CStp::kBeginnEnde);
    m_pMinuten->setVisible(true);
    if (minuten) {
        Radio(kIdBeginnDauer)->setVisible(true);
    } else {
        m_pMinuten->setTitle({});
        m_pMinuten->setFlat(true);
        Radio(kIdBeginnDauer)->setVisible(false);
        Radio(kIdBeginn)->setVisible(beginnEnde);
        Radio(kIdEnde)->setVisible(beginnEnde);
    }
    setWindowTitle(QtText(MeldungText(m_nTitel)));
    if (m_cArt == 0) {
        m_cArt = m_cStandardArt;
        m_nFlags &= ~kLang;
    }
    const bool light = CProgModus::IsLightModus();
    for (const SStdFeldArt& zeile : kStdFeldArten) {
        bool sichtbar = true;
        if (zeile.angebot == StdFeldAngebot::NichtLight) sichtbar = !light;
        if (zeile.angebot == StdFeldAngebot::Lehrer) sichtbar = m_cPlanArt == 'L';
        if (zeile.angebot == StdFeldAngebot::LehrerRaum) sichtbar = m_cPlanArt == 'L' || m_cPlanArt == 'R';
        Radio(zeile.id)->setVisible(sichtbar);
    }
    ShowArt();
}

void CStundenfeldDlg::ShowArt()
{
    QAbstractButton* radio = nullptr;
    if (m_cArt == 'B') radio = Radio((m_nFlags & kNurBeginn) != 0 ? kIdBeginn : kIdBeginnDauer);
    if (m_cArt == 'E') radio = Radio(kIdEnde);
    const SStdFeldArt& zeile = StdFeldZeile(m_cArt);
    if (radio == nullptr) radio = Radio(zeile.id);
    radio->setChecked(true);
    m_pAlias->setVisible(zeile.alias && !CProgModus::IsLightModus());
    m_pAlias->setChecked(m_nAlias != 0);
    m_pNamen->setVisible(zeile.namen);
    Radio((m_nFlags & kLang) != 0 ? kIdLang : kIdKurz)->setChecked(true);
}

void CStundenfeldDlg::OnArt(int id)
{
    m_nAlias = m_pAlias->isChecked() ? 1 : 0;
    switch (id) {
    case kIdKurz: m_nFlags &= ~kLang; break;
    case kIdLang: m_nFlags |= kLang; break;
    case kIdBeginn:
        m_cArt = 'B';
        m_nFlags = (m_nFlags | kNurBeginn) & ~kBeginnDauer;
        break;
    case kIdBeginnDauer:
        m_cArt = 'B';
        m_nFlags = (m_nFlags | kBeginnDauer) & ~kNurBeginn;
        break;
    case kIdEnde: m_cArt = 'E'; break;
    default:
        for (const SStdFeldArt& zeile : kStdFeldArten) {
            if (zeile.id == id) m_cArt = zeile.art;
        }
        break;
    }
    ShowArt();
}

void CStundenfeldDlg::accept()
{
    m_nAlias = m_pAlias->isChecked() ? 1 : 0;
    QDialog::accept();
}
