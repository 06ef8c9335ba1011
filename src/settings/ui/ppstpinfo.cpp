#include "settings/ui/ppstpinfo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/ui/zahlaustausch.h"
#include "model/daten.h"
#include "settings/ui/ppvtr_hilfe.h"
#include "timetable/stp.h"

namespace {

QLineEdit* StpInfoEdit(QWidget* parent, QGridLayout& raster, int zeile, int id, int text, int textZeile)
{
    QLineEdit* edit = ppvtr::ZahlEdit(parent, id, {});
    raster.addWidget(ppvtr::Label(parent, 0, QtLinguaText(text, textZeile), edit), zeile, 0);
    raster.addWidget(edit, zeile, 1);
    return edit;
}

// Left, centred, right in the order of the page.
std::array<QRadioButton*, 3> StpInfoKnoepfe(QWidget* parent, QGridLayout& raster, int zeile,
                                             const std::array<int, 3>& ids)
{
    constexpr std::array<int, 3> kZeilen{1, 3, 2};  // 9039: left, right, centred
    std::array<QRadioButton*, 3> knoepfe{};
    auto* reihe = new QHBoxLayout();
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        knoepfe[i] = ppvtr::Knopf(parent, ids[i], 9039, kZeilen[i], false);
        reihe->addWidget(knoepfe[i]);
    }
    raster.addLayout(reihe, zeile, 0, 1, 2);
    return knoepfe;
}

// 1, 2 or 3 for the checked button; 0 when none is.
int StpInfoAusrichtung(const std::array<QRadioButton*, 3>& knoepfe)
{
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        if (knoepfe[i]->isChecked()) return static_cast<int>(i) + 1;
    }
    return 0;
}

void StpInfoAusrichtungZeigen(const std::array<QRadioButton*, 3>& knoepfe, int wert)
{
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        knoepfe[i]->setAutoExclusive(false);
        knoepfe[i]->setChecked(static_cast<int>(i) + 1 == wert);
        knoepfe[i]->setAutoExclusive(true);
    }
}

}  // namespace

CPPStpInfo::CPPStpInfo(CEinstPropSheet& sheet, QWidget* parent) : CEinstSeite(parent), m_Sheet(sheet)
{
    setWindowTitle(QStringLiteral("HTML"));
    auto* layout = new QVBoxLayout(this);

    auto* kopf = new QGroupBox(QtLinguaText(40345, 3), this);
    auto* kopfRaster = new QGridLayout(kopf);
    m_pZeilenKopfBreite = StpInfoEdit(kopf, *kopfRaster, 0, kIdZeilenKopfBreite, 40346, 1);
    m_apZeilenKopf = StpInfoKnoepfe(kopf, *kopfRaster, 1, kIdZeilenKopfAusrichtung);
    layout->addWidget(kopf);

    auto* stunde = new QGroupBox(QtLinguaText(19032, 1), this);
    auto* stundeRaster = new QGridLayout(stunde);
    m_pSpaltenBreite = StpInfoEdit(stunde, *stundeRaster, 0, kIdSpaltenBreite, 40346, 1);
    m_pZellenHoehe = StpInfoEdit(stunde, *stundeRaster, 1, kIdZellenHoehe, 40346, 2);
    m_pErweitert = ppvtr::Haken(stunde, kIdErweitert, 40346, 3, false);
    m_pGanzeBreite = ppvtr::Haken(stunde, kIdGanzeBreite, 40346, 4, false);
    m_pUmbruch = ppvtr::Haken(stunde, kIdUmbruch, 40346, 5, false);
    stundeRaster->addWidget(m_pErweitert, 2, 0, 1, 2);
    stundeRaster->addWidget(m_pGanzeBreite, 3, 0, 1, 2);
    stundeRaster->addWidget(m_pUmbruch, 4, 0, 1, 2);
    m_apStunde = StpInfoKnoepfe(stunde, *stundeRaster, 5, kIdStundeAusrichtung);
    layout->addWidget(stunde);
    layout->addStretch();

    connect(m_pErweitert, &QCheckBox::toggled, this, [this] { ErweitertGeaendert(); });
    EinstSeitenKnoepfe(
        *this, *layout, [this] { OnOK(); }, [this] { m_Sheet.Cancel(); }, [this] { OnUebernahme(); },
        [this] { OnHilfe(); });
}

void CPPStpInfo::OnSetActive() { Laden(m_Sheet.Kopie().m_Html); }

void CPPStpInfo::Laden(const CStpHtml& html)
{
    m_pZeilenKopfBreite->setText(QString::number(html.nZeilenKopfBreite));
    m_pSpaltenBreite->setText(QString::number(html.nSpaltenBreite));
    m_pZellenHoehe->setText(QString::number(html.nZellenHoehe));
    const QSignalBlocker sperre(m_pErweitert);
    m_pErweitert->setChecked(html.nErweitert != 0);
    m_pGanzeBreite->setChecked(html.nGanzeBreite != 0);
    m_pGanzeBreite->setEnabled(html.nErweitert != 0);
    m_pUmbruch->setChecked(html.nUmbruch != 0);
    StpInfoAusrichtungZeigen(m_apZeilenKopf, html.nZeilenKopfAusrichtung);
    StpInfoAusrichtungZeigen(m_apStunde, html.nStundeAusrichtung);
}

void CPPStpInfo::ErweitertGeaendert()
{
    // The page's data are taken over, and "Ganze Zellenbreite" keeps its
    // value while it is disabled.
    Store();
    m_pGanzeBreite->setEnabled(m_pErweitert->isChecked());
}

bool CPPStpInfo::Store()
{
    const std::optional<int> kopfBreite = ZahlAusEdit(*m_pZeilenKopfBreite, 0, CStpHtml::kPixelMax);
    if (!kopfBreite) return false;
    const std::optional<int> spaltenBreite = ZahlAusEdit(*m_pSpaltenBreite, 0, CStpHtml::kPixelMax);
    if (!spaltenBreite) return false;
    const std::optional<int> hoehe = ZahlAusEdit(*m_pZellenHoehe, 0, CStpHtml::kPixelMax);
    if (!hoehe) return false;
    CStpHtml& html = m_Sheet.Kopie().m_Html;
    html.nZeilenKopfBreite = *kopfBreite;
    html.nZeilenKopfAusrichtung = StpInfoAusrichtung(m_apZeilenKopf);
    html.nSpaltenBreite = *spaltenBreite;
    html.nZellenHoehe = *hoehe;
    html.nErweitert = m_pErweitert->isChecked() ? 1 : 0;
    html.nGanzeBreite = m_pGanzeBreite->isChecked() ? 1 : 0;
    html.nUmbruch = m_pUmbruch->isChecked() ? 1 : 0;
    html.nStundeAusrichtung = StpInfoAusrichtung(m_apStunde);
    return true;
}

void CPPStpInfo::OnOK()
{
    if (Store()) m_Sheet.OkAndClose();
}

void CPPStpInfo::OnUebernahme()
{
    if (Store()) m_Sheet.Apply();
}

void CPPStpInfo::OnHilfe()
{
    // Gap: no rule describes the help file, so Help only records its topic.
    TheDaten().m_nHilfeKontext = kHilfeKontext;
}

void StpInfoSeiteAnmelden()
{
    CEinstPropSheet::SetInfoSeitenFabrik(
        [](CEinstPropSheet& sheet, QWidget* eltern) -> CEinstSeite* { return new CPPStpInfo(sheet, eltern); });
}
