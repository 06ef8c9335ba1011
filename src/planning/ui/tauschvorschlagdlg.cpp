#include "planning/ui/tauschvorschlagdlg.h"

#include <map>

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/unt.h"
#include "optimiser/elstunde.h"
#include "optimiser/stpliste.h"
#include "planning/pdlg.h"
#include "planning/ui/plandlgtexte.h"

namespace {

constexpr int kVorschlagFuellZeilen = 250;
constexpr int kVorschlagSpalten = 8;
constexpr int kVorschlagAusrichtung = 4;

std::map<const CPDlg*, QPointer<CTauschVorschlagDlg>>& VorschlagDialoge()
{
    static std::map<const CPDlg*, QPointer<CTauschVorschlagDlg>> dialoge;
    return dialoge;
}

CGridWert VorschlagFarbe(std::uint32_t farbe) { return CGridWert(static_cast<std::int32_t>(farbe)); }

}  // namespace

CTauschVorschlagDlg::CTauschVorschlagDlg(CPDlg& grid, QWidget* parent) : QDialog(parent), m_Grid(grid), m_Vorschlaege(grid.GetAuswertung())
{
    setWindowTitle(QtLinguaText(16113, 1));
    auto* layout = new QVBoxLayout(this);
    auto* gruppe = PlanId(new QGroupBox(QtLinguaText(49200, 1), this), 10608);
    auto* arten = new QHBoxLayout(gruppe);
    m_pZweier = PlanId(new QRadioButton(QtLinguaText(49200, 2), gruppe), 10332);
    m_pDreier = PlanId(new QRadioButton(QtLinguaText(49200, 3), gruppe), 10333);
    m_pBeide = PlanId(new QRadioButton(QtLinguaText(49200, 4), gruppe), 10334);
    arten->addWidget(m_pZweier);
    arten->addWidget(m_pDreier);
    arten->addWidget(m_pBeide);
    m_pBeide->setChecked(true);
    layout->addWidget(gruppe);
    m_pGrid = PlanId(new CVSFlexGrid(this), 10331);
    layout->addWidget(m_pGrid, 1);
    auto* knoepfe = new QHBoxLayout;
    m_pTauschen = PlanId(new QPushButton(QtLinguaText(16113, 3), this), 10330);
    auto* schliessen = new QPushButton(QtLinguaText(8029, 1), this);
    knoepfe->addWidget(m_pTauschen);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    layout->addLayout(knoepfe);
    m_Vorschlaege.m_fnHinweis = [](unsigned hint) {
        if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, hint);
    };
    m_Vorschlaege.m_fnRecalc = [] {
        if (CElListe* klassen = TheDaten().GetListe('K')) RecalcStp(*klassen, 1);
    };
    connect(m_pZweier, &QRadioButton::clicked, this, [this] { Berechnen(kTauschZweier); });
    connect(m_pDreier, &QRadioButton::clicked, this, [this] { Berechnen(kTauschDreier); });
    connect(m_pBeide, &QRadioButton::clicked, this, [this] { Berechnen(kTauschBeide); });
    connect(m_pTauschen, &QPushButton::clicked, this, &CTauschVorschlagDlg::OnTauschen);
    connect(schliessen, &QPushButton::clicked, this, &CTauschVorschlagDlg::close);
    connect(m_pGrid, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int, int) { OnSelChange(); });
    resize(520, 360);
}

CTauschVorschlagDlg::~CTauschVorschlagDlg()
{
    Schliessen();
    auto& dialoge = VorschlagDialoge();
    for (auto it = dialoge.begin(); it != dialoge.end();) {
        it = it->second == this || it->second.isNull() ? dialoge.erase(it) : std::next(it);
    }
}

void CTauschVorschlagDlg::Neu(CUnt* unt, int start, bool doppel)
{
    m_Vorschlaege.SetUnt(unt, start);
    m_Vorschlaege.m_bDoppel = doppel;
    m_bGeschlossen = false;
    Berechnen(kTauschBeide);
}

void CTauschVorschlagDlg::Berechnen(int ringArt)
{
    // The planning grid shows the lesson with the current cell at the start.
    if (CUnt* unt = m_Vorschlaege.GetUnt()) m_Grid.ShowUntAndSlot(unt, m_Vorschlaege.GetStart());
    m_Vorschlaege.Berechne(ringArt);
    Fuellen();
}

void CTauschVorschlagDlg::Fuellen()
{
    CVSFlexGrid& g = *m_pGrid;
    m_bFuellen = true;
    g.SetRedraw(0);
    g.SetEditable(0);
    g.SetFixedCols(0);
    g.SetCols(kVorschlagSpalten);
    g.SetRows(CTauschVorschlaege::kKopfZeilen);
    g.SetFixedRows(CTauschVorschlaege::kKopfZeilen);
    for (int s = 0; s < kVorschlagSpalten; ++s) g.SetColAlignment(s, kVorschlagAusrichtung);
    g.SetMergeCells(1);
    g.SetMergeCol(0, true);
    g.SetMergeCol(1, true);
    const auto kopf = CTauschVorschlaege::Kopf();
    for (int z = 0; z < CTauschVorschlaege::kKopfZeilen; ++z) {
        g.SetMergeRow(z, true);
        for (int s = 0; s < kVorschlagSpalten; ++s) {
            g.SetTextMatrix(z, s, kopf[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]);
        }
    }
    g.SetRows(kVorschlagFuellZeilen);
    m_Vorschlaege.Fuellen();
    const auto& zeilen = m_Vorschlaege.Zeilen();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int z = CTauschVorschlaege::kKopfZeilen + static_cast<int>(i);
        g.SetMergeRow(z, true);
        for (int s = 0; s < kVorschlagSpalten; ++s) g.SetTextMatrix(z, s, zeilen[i].aText[static_cast<std::size_t>(s)]);
        g.SetCell(grid::Zelle::Hintergrund, z, 7, z, 7, VorschlagFarbe(zeilen[i].nGewinnFarbe));
    }
    g.SetRows(m_Vorschlaege.GetZeilenAnzahl());
    g.AutoSize(0, kVorschlagSpalten - 1);
    g.SetRedraw(1);
    m_bFuellen = false;
    if (!zeilen.empty()) {
        g.SetRow(0);
        g.SetRow(CTauschVorschlaege::kKopfZeilen);
        OnSelChange();
    }
}

void CTauschVorschlagDlg::OnSelChange()
{
    if (m_bFuellen) return;
    const int alt = m_Vorschlaege.GetAuswahlZeile();
    const int neu = m_pGrid->GetRow();
    if (neu == alt || neu <= 1) return;
    m_bFuellen = true;
    m_Vorschlaege.Auswahl(neu);
    CVSFlexGrid& g = *m_pGrid;
    const int zeilen = m_Vorschlaege.GetZeilenAnzahl();
    const int vorher = alt >= zeilen ? CTauschVorschlaege::kKopfZeilen : alt;
    if (vorher > 1) g.SetCell(grid::Zelle::Hintergrund, vorher, 1, vorher, 6, VorschlagFarbe(m_Vorschlaege.Hervorhebung(vorher)));
    g.SetCell(grid::Zelle::Hintergrund, neu, 1, neu, 6, VorschlagFarbe(m_Vorschlaege.Hervorhebung(neu)));
    m_bFuellen = false;
}

void CTauschVorschlagDlg::OnTauschen()
{
    if (m_Vorschlaege.GetAusgewaehlt() == nullptr) return;
    // A swap that cannot be carried out has said so and left everything as it was.
    if (!m_Vorschlaege.Tauschen()) return;
    if (CUnt* unt = m_Vorschlaege.GetUnt()) m_Grid.ShowUntAndSlot(unt, m_Vorschlaege.GetStart());
    Fuellen();
}

void CTauschVorschlagDlg::Schliessen()
{
    if (m_bGeschlossen) return;
    m_bGeschlossen = true;
    m_Vorschlaege.Schliessen();
}

void CTauschVorschlagDlg::closeEvent(QCloseEvent* ereignis)
{
    Schliessen();
    ereignis->accept();
    deleteLater();
}

CTauschVorschlagDlg* FindTauschVorschlaege(const CPDlg& grid)
{
    auto& dialoge = VorschlagDialoge();
    const auto it = dialoge.find(&grid);
    return it != dialoge.end() ? it->second.data() : nullptr;
}

CTauschVorschlagDlg* OpenTauschVorschlaege(CPDlg& grid, QWidget* parent)
{
    CPDlgZellInfo zelle;
    CUnt* unt = grid.GetAktZelle(zelle) && zelle.GetErsteUnt() != nullptr ? zelle.GetErsteUnt() : grid.GetFirstUnt();
    if (unt == nullptr || unt->m_apKla.empty()) return nullptr;
    const int start = grid.SlotIndex(grid.GetAktStunde());
    bool doppel = false;
    if (const CKla* kla = unt->m_apKla.front()) {
        const CStpElSlot* slot = kla->m_aSlots.GetSlot(start);
        if (slot != nullptr && (slot->m_nZustand & (elstunde::kDoppel1 | elstunde::kDoppel2)) != 0) {
            doppel = ShowMeldung(-1611307, {}, 0, {}, 0, MB_YESNO) == IDYES;
        }
    }
    CTauschVorschlagDlg* dialog = FindTauschVorschlaege(grid);
    if (dialog == nullptr) {
        dialog = new CTauschVorschlagDlg(grid, parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        VorschlagDialoge()[&grid] = dialog;
    }
    dialog->Neu(unt, start, doppel);
    dialog->showNormal();
    return dialog;
}

void CloseTauschVorschlaege(const CPDlg& grid)
{
    if (CTauschVorschlagDlg* dialog = FindTauschVorschlaege(grid)) {
        dialog->close();
        delete dialog;
    }
}
