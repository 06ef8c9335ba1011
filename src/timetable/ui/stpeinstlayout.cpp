#include "timetable/ui/stpeinstlayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "timetable/stp.h"
#include "timetable/ui/stpdlgtexte.h"

namespace {

// Captions of the group boxes of both pages.
struct SStpEinstGruppe {
    int id;
    int textNr, textZeile;
};
constexpr std::array<SStpEinstGruppe, 3> kStpEinstL1Gruppen{{{10144, 19030, 4}, {10146, 9043, 1}, {10145, 9043, 2}}};
constexpr std::array<SStpEinstGruppe, 4> kStpEinstL2Gruppen{
    {{10795, 19032, 1}, {10672, 10510, 1}, {10815, 8087, 1}, {10816, 16312, 1}}};
// Radio captions: raised, sunken, flat, grey, white.
constexpr std::array<std::array<int, 2>, 5> kStpEinstStilTexte{{{9045, 3}, {9045, 4}, {9045, 5}, {9047, 2}, {9047, 1}}};

std::array<int*, 3> StpEinstStile(CStp& stp) { return {&stp.m_nKopfStil, &stp.m_nBelegtStil, &stp.m_nFreiStil}; }

}  // namespace

// ---- Both pages ------------------------------------------------------------------

CStpEinstLayoutSeite::CStpEinstLayoutSeite(CEinstPropSheet& sheet, QWidget* parent)
    : CEinstSeite(parent), m_Sheet(sheet)
{
}

void CStpEinstLayoutSeite::showEvent(QShowEvent* ereignis)
{
    if (!m_bInitialisiert) {
        m_bInitialisiert = true;
        OnInitDialog();
    }
    CEinstSeite::showEvent(ereignis);
}

void CStpEinstLayoutSeite::KnoepfeAnlegen(QBoxLayout& layout)
{
    EinstSeitenKnoepfe(
        *this, layout, [this] { OnOK(); }, [this] { m_Sheet.Cancel(); }, [this] { OnUebernahme(); },
        [this] { OnHilfe(); });
}

void CStpEinstLayoutSeite::OnOK()
{
    Store();
    m_Sheet.OkAndClose();
}

void CStpEinstLayoutSeite::OnUebernahme()
{
    Store();
    m_Sheet.Apply();
}

void CStpEinstLayoutSeite::OnHilfe()
{
    // Gap: no rule describes a help viewer; the topic is only recorded.
    TheDaten().m_nHilfeKontext = kHilfeKontext;
}

// ---- Layout 1 ----------------------------------------------------------------------

CStpEinstLayout1::CStpEinstLayout1(CEinstPropSheet& sheet, QWidget* parent) : CStpEinstLayoutSeite(sheet, parent)
{
    setWindowTitle(QStringLiteral("Layout 1"));
    auto* haupt = new QVBoxLayout(this);
    auto* titel = StpDlgId(new QLabel(QStringLiteral("$"), this), 10143);
    haupt->addWidget(titel);
    for (std::size_t g = 0; g < kGruppen.size(); ++g) {
        auto* gruppe = StpDlgId(new QGroupBox(QStringLiteral("$"), this), kGruppen[g]);
        auto* raster = new QGridLayout(gruppe);
        raster->addWidget(new QLabel(QtLinguaText(9045, 1) + QLatin1Char(':'), gruppe), 0, 0, 1, 3);
        raster->addWidget(new QLabel(QtLinguaText(9045, 2) + QLatin1Char(':'), gruppe), 0, 3, 1, 2);
        for (std::size_t r = 0; r < 5; ++r) {
            auto* radio = StpDlgId(new QRadioButton(QStringLiteral("$"), gruppe), kRadios[g][r]);
            m_aRadios[g][r] = radio;
            raster->addWidget(radio, 1, static_cast<int>(r));
        }
        haupt->addWidget(gruppe);
    }
    haupt->addStretch();
    KnoepfeAnlegen(*haupt);
}

QRadioButton& CStpEinstLayout1::Radio(int gruppe, int stil) const
{
    return *m_aRadios[static_cast<std::size_t>(gruppe)][static_cast<std::size_t>(stil)];
}

void CStpEinstLayout1::OnInitDialog()
{
    StpDlgControl<QLabel>(*this, 10143)->setText(QtLinguaText(9041, 2));
    for (const SStpEinstGruppe& gruppe : kStpEinstL1Gruppen) {
        StpDlgControl<QGroupBox>(*this, gruppe.id)->setTitle(QtLinguaText(gruppe.textNr, gruppe.textZeile));
    }
    const std::array<int*, 3> stile = StpEinstStile(m_Sheet.Kopie());
    for (std::size_t g = 0; g < m_aRadios.size(); ++g) {
        for (std::size_t r = 0; r < 5; ++r) {
            m_aRadios[g][r]->setText(QtLinguaText(kStpEinstStilTexte[r][0], kStpEinstStilTexte[r][1]));
        }
        m_aRadios[g][static_cast<std::size_t>(EinstStilIndex(*stile[g]))]->setChecked(true);
    }
}

bool CStpEinstLayout1::Store()
{
    if (!m_bInitialisiert) return true;
    const std::array<int*, 3> stile = StpEinstStile(m_Sheet.Kopie());
    for (std::size_t g = 0; g < m_aRadios.size(); ++g) {
        int wert = kEinstStile[0];
        for (std::size_t r = 0; r < 5; ++r) {
            if (m_aRadios[g][r]->isChecked()) wert = kEinstStile[r];
        }
        *stile[g] = wert;
    }
    return true;
}

// ---- Layout 2 ----------------------------------------------------------------------

CStpEinstLayout2::CStpEinstLayout2(CEinstPropSheet& sheet, QWidget* parent) : CStpEinstLayoutSeite(sheet, parent)
{
    setWindowTitle(QStringLiteral("Layout 2"));
    auto* haupt = new QVBoxLayout(this);
    std::array<QVBoxLayout*, 4> gruppen{};
    for (std::size_t g = 0; g < kStpEinstL2Gruppen.size(); ++g) {
        auto* gruppe = StpDlgId(new QGroupBox(QStringLiteral("$"), this), kStpEinstL2Gruppen[g].id);
        gruppen[g] = new QVBoxLayout(gruppe);
        haupt->addWidget(gruppe);
    }
    const auto& boxen = EinstLayoutBoxen();
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        auto* box = StpDlgId(new QCheckBox(QStringLiteral("$"), this), boxen[i].id);
        m_aBoxen[i] = box;
        QVBoxLayout* ziel = haupt;
        for (std::size_t g = 0; g < kStpEinstL2Gruppen.size(); ++g) {
            if (kStpEinstL2Gruppen[g].id == boxen[i].gruppe) ziel = gruppen[g];
        }
        ziel->addWidget(box);
    }
    haupt->addStretch();
    KnoepfeAnlegen(*haupt);
}

QCheckBox& CStpEinstLayout2::Box(int id) const
{
    return *m_aBoxen[static_cast<std::size_t>(SEinstLayoutZustand::Index(id))];
}

void CStpEinstLayout2::OnInitDialog()
{
    for (const SStpEinstGruppe& gruppe : kStpEinstL2Gruppen) {
        StpDlgControl<QGroupBox>(*this, gruppe.id)->setTitle(QtLinguaText(gruppe.textNr, gruppe.textZeile));
    }
    CStp& kopie = m_Sheet.Kopie();
    m_Zustand.Laden(kopie, TheMinutenEinstellungen().m_bMinutenModus);
    const auto& boxen = EinstLayoutBoxen();
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        m_aBoxen[i]->setText(QtLinguaText(boxen[i].textNr, boxen[i].textZeile));
        m_aBoxen[i]->setChecked(m_Zustand.an[i]);
        m_aBoxen[i]->setVisible(m_Zustand.sichtbar[i]);
    }
    if (m_Zustand.minuten) {
        Box(kEinstBoxDoppel).setText(QtLinguaText(10509, 3));
        Box(kEinstBoxKollision).setText(QtLinguaText(10509, 6));
    }
}

bool CStpEinstLayout2::Store()
{
    if (!m_bInitialisiert) return true;
    // Hidden boxes keep their state from the opening.
    for (std::size_t i = 0; i < m_aBoxen.size(); ++i) {
        if (m_Zustand.sichtbar[i]) m_Zustand.an[i] = m_aBoxen[i]->isChecked();
    }
    m_Zustand.Speichern(m_Sheet.Kopie());
    return true;
}
