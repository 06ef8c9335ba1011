// The pages "Vertretungsnachrichten" and "Farbeinstellungen" of the
// substitution settings sheet.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/ui/farbdialog.h"
#include "base/ui/zahlaustausch.h"
#include "grid/gridcodes.h"
#include "grid/gridwert.h"
#include "grid/ui/vsflexgridex.h"
#include "settings/ui/ppvtr_hilfe.h"
#include "settings/ui/ppvtr_seiten.h"

CPPSubstMsg::CPPSubstMsg(QWidget* parent) : CDlgPropertyPage(parent)
{
    const CVtrNachrichtEinst& werte = TheVtrAnzeige().m_Nachrichten;
    auto* layout = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout();
    m_pTage = ppvtr::ZahlEdit(this, 17058, QString::number(werte.nTage));
    zeile->addWidget(ppvtr::Label(this, 0, QStringLiteral("Ereignisse bis"), m_pTage));
    zeile->addWidget(m_pTage);
    zeile->addWidget(ppvtr::Label(this, 0, QStringLiteral("Tage")));
    zeile->addStretch();
    layout->addLayout(zeile);
    m_pNurNeue = new QCheckBox(QStringLiteral("nur neue Vertretungen"), this);
    m_pNurNeue->setObjectName(QStringLiteral("17060"));
    m_pNurNeue->setChecked(werte.bNurNeue);
    m_pNurBenachrichtigungen = new QCheckBox(QStringLiteral("nur Benachrichtigungen"), this);
    m_pNurBenachrichtigungen->setObjectName(QStringLiteral("17061"));
    m_pNurBenachrichtigungen->setChecked(werte.bNurBenachrichtigungen);
    layout->addWidget(m_pNurNeue);
    layout->addWidget(m_pNurBenachrichtigungen);
    layout->addStretch();
}

bool CPPSubstMsg::Anwenden()
{
    if (!ZahlAusEdit(*m_pTage, 0, CVtrNachrichtEinst::kTageMax)) return false;
    Speichern();
    return true;
}

void CPPSubstMsg::Speichern()
{
    CVtrNachrichtEinst& werte = TheVtrAnzeige().m_Nachrichten;
    const int tage = ppvtr::Zahl(*m_pTage);
    if (CVtrNachrichtEinst::TageGueltig(tage)) werte.nTage = tage;
    werte.bNurNeue = m_pNurNeue->isChecked();
    werte.bNurBenachrichtigungen = m_pNurBenachrichtigungen->isChecked();
}

CPPVtrAnsicht::CPPVtrAnsicht(QWidget* parent) : CDlgPropertyPage(parent), m_aFarben(TheVtrAnzeige().m_aFarben)
{
    auto* layout = new QVBoxLayout(this);
    m_pGrid = new CVSFlexGridEx(this);
    m_pGrid->setObjectName(QStringLiteral("Farben"));
    layout->addWidget(m_pGrid, 1);
    CVSFlexGridEx& g = *m_pGrid;
    g.InitStandardStyle();
    g.SetCols(3);
    g.SetFixedCols(0);
    g.SetRows(static_cast<int>(m_aFarben.size()) + 1);
    g.SetFixedRows(1);
    g.SetTextMatrix(0, kSpalteArt, LinguaText(6504, 1));
    g.SetTextMatrix(0, kSpalteText, LinguaText(1008, 3));
    g.SetTextMatrix(0, kSpalteHintergrund, LinguaText(1008, 4));
    g.SetColComboList(kSpalteText, "...");
    g.SetColComboList(kSpalteHintergrund, "...");
    constexpr int kArtBreite = 2400;
    constexpr int kFarbBreite = 1500;
    g.SetColWidth(kSpalteArt, kArtBreite);
    g.SetColWidth(kSpalteText, kFarbBreite);
    g.SetColWidth(kSpalteHintergrund, kFarbBreite);
    for (int zeile = 1; zeile < g.GetRows(); ++zeile) FarbeZeigen(zeile);
    const int breite = CVSFlexGrid::TwipsToPixelX(kArtBreite + 2 * kFarbBreite);
    if (g.width() < breite) g.setMinimumWidth(breite);
    // Editing a colour cell (its button, a double click, a key) opens the
    // colour dialog instead of a text editor.
    constexpr int kTastaturUndMaus = 2;
    g.SetEditable(kTastaturUndMaus);
    connect(&g, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        abbrechen = true;
        FarbeWaehlen(zeile, spalte);
    });
    connect(&g, &CVSFlexGrid::tasteRunter, this, [this](short& taste, short /*shift*/) {
        if (taste != grid::kTasteEntf) return;
        FarbeLoeschen(m_pGrid->GetRow(), m_pGrid->GetCol());
        taste = 0;
    });
}

CPPVtrAnsicht::~CPPVtrAnsicht() = default;

VtrFarbe* CPPVtrAnsicht::Eintrag(int zeile, int spalte)
{
    if (spalte != kSpalteText && spalte != kSpalteHintergrund) return nullptr;
    if (zeile < 1 || zeile > static_cast<int>(m_aFarben.size())) return nullptr;
    return &m_aFarben[static_cast<std::size_t>(zeile - 1)];
}

void CPPVtrAnsicht::FarbeWaehlen(int zeile, int spalte)
{
    VtrFarbe* eintrag = Eintrag(zeile, spalte);
    if (eintrag == nullptr) return;
    std::uint32_t& farbe = spalte == kSpalteText ? eintrag->crText : eintrag->crHintergrund;
    const std::optional<std::uint32_t> gewaehlt =
        m_Farbwahl ? m_Farbwahl(farbe) : ColorDialogInit(farbe, 0, this);
    if (!gewaehlt) return;
    farbe = vtranzeige::GewaehlteFarbe(*gewaehlt);
    FarbeZeigen(zeile);
}

void CPPVtrAnsicht::FarbeLoeschen(int zeile, int spalte)
{
    VtrFarbe* eintrag = Eintrag(zeile, spalte);
    if (eintrag == nullptr) return;
    (spalte == kSpalteText ? eintrag->crText : eintrag->crHintergrund) = 0;
    FarbeZeigen(zeile);
}

void CPPVtrAnsicht::FarbeZeigen(int zeile)
{
    const VtrFarbe& f = m_aFarben[static_cast<std::size_t>(zeile - 1)];
    CVSFlexGridEx& g = *m_pGrid;
    g.SetTextMatrix(zeile, kSpalteArt, vtranzeige::ArtName(f.nArt));
    // The row's formatting afresh, then the colours it has.
    const auto farbWert = [](std::uint32_t farbe) { return CGridWert(static_cast<std::int32_t>(farbe)); };
    g.SetCell(grid::Zelle::Hintergrund, zeile, kSpalteArt, zeile, kSpalteHintergrund, farbWert(grid::kWeiss));
    g.SetCell(grid::Zelle::Vordergrund, zeile, kSpalteArt, zeile, kSpalteArt, farbWert(grid::kSchwarz));
    if (f.crText != 0) {
        g.SetCell(grid::Zelle::Vordergrund, zeile, kSpalteArt, zeile, kSpalteArt, farbWert(f.crText));
        g.SetCell(grid::Zelle::Hintergrund, zeile, kSpalteText, zeile, kSpalteText, farbWert(f.crText));
    }
    if (f.crHintergrund != 0) {
        g.SetCell(grid::Zelle::Hintergrund, zeile, kSpalteArt, zeile, kSpalteArt, farbWert(f.crHintergrund));
        g.SetCell(grid::Zelle::Hintergrund, zeile, kSpalteHintergrund, zeile, kSpalteHintergrund,
                  farbWert(f.crHintergrund));
    }
}

void CPPVtrAnsicht::Speichern() { TheVtrAnzeige().m_aFarben = m_aFarben; }
