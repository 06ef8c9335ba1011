#include "views/ui/felderdlg.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "grid/ansichtseinstellungen_datei.h"
#include "grid/gridcodes.h"

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/textrand.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "base/winstil.h"
#include "base/fixfeld.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgrid.h"
#include "model/dokumentaenderung.h"
#include "model/daten.h"
#include "model/feld.h"
#include "model/modellglobale.h"
#include "base/statusleiste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

using namespace masktyp;

namespace {

constexpr std::uint32_t kFelderGrau = 0xDCDCDC;
constexpr int kFelderSpalten = 9;
constexpr int kFelderStandardBreite = 500;  // twips, a column without stored width

struct CFelderKopf {
    int text;
    int zeile;
};
constexpr std::array<CFelderKopf, kFelderSpalten> kFelderAllgemein{
    {{12901, 2}, {12902, 2}, {12904, 2}, {12903, 2}, {12905, 2}, {12909, 2}, {12906, 2}, {1009, 1}, {61620, 2}}};
constexpr std::array<CFelderKopf, kFelderSpalten> kFelderDruck{
    {{12901, 2}, {12917, 2}, {12907, 2}, {12918, 2}, {12903, 2}, {12914, 2}, {12915, 2}, {12919, 1}, {1009, 1}}};

// The field's heading: line 1 of a packed or zero number, else line 2.
std::string FelderKopf(const CFeld& feld)
{
    if (feld.m_nUeberschrift > 0) return LinguaText(feld.m_nUeberschrift, 2);
    if (feld.m_nUeberschrift < 0) return LinguaText(-feld.m_nUeberschrift / 100, -feld.m_nUeberschrift % 100);
    return {};
}

// The field's description for the chooser: line 3 of its heading text.
std::string FelderBeschreibung(const CFeld& feld)
{
    const int text = feld.m_nUeberschrift > 0 ? feld.m_nUeberschrift : -feld.m_nUeberschrift / 100;
    return text != 0 ? LinguaText(text, 3) : std::string();
}

}  // namespace

CFelderDlg::CFelderDlg(CMask0& maske, QWidget* parent) : QDialog(parent), m_Entwurf(maske)
{
    setWindowTitle(QtLinguaText(6603, 1));
    auto* layout = new QVBoxLayout(this);
    auto* namen = new QHBoxLayout;
    m_pName = new QLineEdit(QtText(maske.m_strName), this);
    m_pLangName = new QLineEdit(QtText(maske.m_strLangName), this);
    m_pAbfrage = new QCheckBox(QtLinguaText(12908, 2), this);
    m_pAbfrage->setChecked(maske.HatOption('A'));
    namen->addWidget(m_pName);
    namen->addWidget(m_pLangName);
    namen->addWidget(m_pAbfrage);
    layout->addLayout(namen);
    m_pTabs = new QTabBar(this);
    m_pTabs->addTab(QtLinguaText(6510, 1));
    m_pTabs->addTab(QtLinguaText(8087, 1));
    layout->addWidget(m_pTabs);
    m_pGitter = new CVSFlexGrid(this);
    m_pGitter->SetEditable(2);
    m_pGitter->SetExplorerBar(grid::kKopfSpaltenZiehen);
    layout->addWidget(m_pGitter, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QtLinguaText(9002, 1), this);
    auto* abbrechen = new QPushButton(QtLinguaText(9001, 1), this);
    auto* uebernahme = new QPushButton(QtLinguaText(9000, 1), this);
    auto* neu = new QPushButton(QtLinguaText(9101, 2), this);
    auto* aktiv = new QPushButton(QtLinguaText(12913, 2), this);
    auto* inaktiv = new QPushButton(QtLinguaText(12912, 2), this);
    for (QPushButton* knopf : {ok, abbrechen, uebernahme, neu, aktiv, inaktiv}) knoepfe->addWidget(knopf);
    layout->addLayout(knoepfe);
    if (maske.GetTyp() == kAb) {
        neu->setEnabled(false);
        m_pAbfrage->setEnabled(false);
    }
    connect(ok, &QPushButton::clicked, this, &CFelderDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CFelderDlg::reject);
    connect(uebernahme, &QPushButton::clicked, this, &CFelderDlg::Uebernahme);
    connect(neu, &QPushButton::clicked, this, &CFelderDlg::NeueAnsichtFragen);
    connect(aktiv, &QPushButton::clicked, this, [this] { SetzeAuswahl(true); });
    connect(inaktiv, &QPushButton::clicked, this, [this] { SetzeAuswahl(false); });
    connect(m_pAbfrage, &QCheckBox::clicked, this, &CFelderDlg::AbfrageGeklickt);
    connect(m_pTabs, &QTabBar::currentChanged, this, &CFelderDlg::TabWechseln);
    connect(m_pGitter, &CVSFlexGrid::vorBearbeiten, this,
            [this](int zeile, int spalte, bool& abbrechen) { VorBearbeiten(zeile, LogischeSpalte(spalte), abbrechen); });
    connect(m_pGitter, &CVSFlexGrid::nachBearbeiten, this,
            [this](int zeile, int spalte) { NachBearbeiten(zeile, LogischeSpalte(spalte)); });
    connect(m_pGitter, &CVSFlexGrid::nachZellwechsel, this,
            [this](int, int, int zeile, int spalte) { ZelleBetreten(zeile, LogischeSpalte(spalte)); });
    // Moved columns keep their place for the tab (the field name stays first).
    connect(m_pGitter, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) {
        if (!m_bFuellt) SpalteVerschoben(m_aReihenfolge[static_cast<std::size_t>(m_nTab)], kFelderSpalten, spalte, position);
    });
    connect(m_pGitter, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) { NachGroesse(LogischeSpalte(spalte)); });
    constexpr short kTasteEntf = 46;
    connect(m_pGitter, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) {
        if (taste == kTasteEntf) TasteEntfernen();
    });
    // A click on a heading cell sorts the rows by that column.
    connect(m_pGitter, &CVSFlexGrid::klick, this, [this] {
        if (m_pGitter->GetMouseRow() == 0 && m_pGitter->GetMouseCol() >= 0) SortiereSpalte(LogischeSpalte(m_pGitter->GetMouseCol()));
    });
    m_aSortRichtung.fill(grid::kSortAb);
    for (std::size_t tab = 0; tab < 2; ++tab) {
        m_aLayouts[tab].Load(kFelderSpalten, m_aReihenfolge[tab], m_aBreiten[tab], kFelderStandardBreite);
        // the field name keeps grid position 0
        if (m_aReihenfolge[tab][0] != 0) {
            for (int i = 0; i < kFelderSpalten; ++i) m_aReihenfolge[tab][static_cast<std::size_t>(i)] = i;
        }
    }
    Fill();
    // The size at opening is the smallest; the stored size is taken over it.
    adjustSize();
    resize(760, 480);
    setMinimumSize(size());
    const int breite = AnsichtZahl("GridAdjustment", "width", -1);
    const int hoehe = AnsichtZahl("GridAdjustment", "height", -1);
    resize(breite > 0 ? breite : width(), hoehe > 0 ? hoehe : height());
}

CFelderDlg::~CFelderDlg()
{
    for (std::size_t tab = 0; tab < 2; ++tab) m_aLayouts[tab].Save(kFelderSpalten, m_aReihenfolge[tab], m_aBreiten[tab]);
    AnsichtSchreibenZahl("GridAdjustment", "width", width());
    AnsichtSchreibenZahl("GridAdjustment", "height", height());
}

void CFelderDlg::TasteEntfernen()
{
    const int zeile = m_pGitter->GetRow();
    const int spalte = LogischeSpalte(m_pGitter->GetCol());
    if (ZeilenFeld(zeile) == nullptr) return;
    std::string text;
    bool leeren = false;
    if (IstDruck()) {
        leeren = spalte == kKopf1 || spalte == kKopf2;
        if (spalte == kDBreit) text = "0";
    } else {
        leeren = spalte == kAuswahl;
        if (spalte == kBreit || spalte == kSort) text = "0";
    }
    if (!leeren && text.empty()) return;
    m_pGitter->SetTextMatrix(zeile, GridSpalte(spalte), text);
    NachBearbeiten(zeile, spalte);
}

int CFelderDlg::GridSpalte(int spalte) const
{
    if (spalte < 0 || spalte >= kFelderSpalten) return spalte;
    return m_aReihenfolge[static_cast<std::size_t>(m_nTab)][static_cast<std::size_t>(spalte)];
}

int CFelderDlg::LogischeSpalte(int gridSpalte) const
{
    const auto& reihenfolge = m_aReihenfolge[static_cast<std::size_t>(m_nTab)];
    const auto stelle = std::find(reihenfolge.begin(), reihenfolge.end(), gridSpalte);
    return stelle == reihenfolge.end() ? gridSpalte : static_cast<int>(stelle - reihenfolge.begin());
}

int CFelderDlg::SpaltenHilfe(int spalte) const
{
    constexpr int kFelderHilfeSonst = 32019;
    if (IstDruck()) {
        switch (spalte) {
        case kDrucken: return 32002;
        case kSumme: return 32007;
        case kDBreit: return 32013;
        case kFett: return 35263;
        case kDBeschreibung: return 35261;
        case kUmbruch: return 35262;
        case kKopf1:
        case kKopf2: return 32012;
        default: return kFelderHilfeSonst;
        }
    }
    switch (spalte) {
    case kAktiv: return 32002;
    case kSpalte: return 32003;
    case kBreit: return 32004;
    case kLangname: return 32005;
    case kSort:
    case kAbsteigend: return 32006;
    case kBeschreibung: return 35261;
    case kAuswahl: return m_pAbfrage->isChecked() ? 12108 : kFelderHilfeSonst;
    default: return kFelderHilfeSonst;
    }
}

void CFelderDlg::ZelleBetreten(int zeile, int spalte)
{
    if (m_bFuellt) return;
    if (zeile == 0 && m_pGitter->GetRows() > 1) {
        m_pGitter->SetRow(1);
        zeile = 1;
    }
    if (const CFeld* feld = ZeilenFeld(zeile)) {
        // line 1 of the heading's number (of its number part when packed)
        const int nr = feld->m_nUeberschrift < 0 ? -feld->m_nUeberschrift / 100 : feld->m_nUeberschrift;
        if (CStatusLeiste* leiste = GetModellStatusLeiste(); leiste != nullptr && nr > 0) leiste->SetPaneTextId(nr, 1, 0);
    }
    TheDaten().m_nHilfeKontext = 0x20000 + SpaltenHilfe(spalte);
}

int CFelderDlg::GetSpaltenBreite(int spalte) const
{
    if (spalte < 0 || spalte >= kFelderSpalten) return 0;
    return m_aBreiten[static_cast<std::size_t>(m_nTab)][static_cast<std::size_t>(spalte)];
}

void CFelderDlg::NachGroesse(int spalte)
{
    if (m_bFuellt || spalte < 0 || spalte >= kFelderSpalten) return;
    m_aBreiten[static_cast<std::size_t>(m_nTab)][static_cast<std::size_t>(spalte)] = m_pGitter->GetColWidth(GridSpalte(spalte));
}

void CFelderDlg::SortiereSpalte(int spalte)
{
    if (spalte < 0 || spalte >= kFelderSpalten) return;
    int& richtung = m_aSortRichtung[static_cast<std::size_t>(spalte)];
    richtung = richtung == grid::kSortAuf ? grid::kSortAb : grid::kSortAuf;
    m_nSortSpalte = spalte;
    SortierungWiederholen();
}

void CFelderDlg::SortierungWiederholen()
{
    CVSFlexGrid& gitter = *m_pGitter;
    if (m_nSortSpalte < 0 || gitter.GetRows() < 3) return;
    const bool fuellt = m_bFuellt;
    m_bFuellt = true;
    // The first field row of a view with two fixed rows stays on top.
    gitter.SetRow(gitter.GetFixedRows());
    gitter.SetRowSel(gitter.GetRows() - 1);
    const int g = GridSpalte(m_nSortSpalte);
    gitter.SetCol(g);
    gitter.SetColSel(g);
    gitter.SetSort(m_aSortRichtung[static_cast<std::size_t>(m_nSortSpalte)]);
    gitter.Select(gitter.GetFixedRows(), std::max(1, g));
    m_bFuellt = fuellt;
}

void CFelderDlg::SetFeld(const CFeld* feld)
{
    m_pVorwahl = feld;
    Fill();
}

CFeld* CFelderDlg::ZeilenFeld(int zeile) const
{
    const auto& liste = m_Entwurf.GetListe();
    if (zeile < 1 || zeile >= m_pGitter->GetRows()) return nullptr;
    // Each row keeps its field's list position, also after a sort.
    const int index = m_pGitter->GetRowData(zeile).AlsInt();
    if (index < 0 || index >= static_cast<int>(liste.size())) return nullptr;
    return liste[static_cast<std::size_t>(index)];
}

bool CFelderDlg::Haken(int zeile, int spalte) const
{
    return m_pGitter->ZelleRef(zeile, GridSpalte(spalte)).nHaken == grid::kHakenGesetzt;
}

void CFelderDlg::SetHaken(int zeile, int spalte, bool an)
{
    const int g = GridSpalte(spalte);
    m_pGitter->SetCell(grid::Zelle::Haken, zeile, g, zeile, g,
                       CGridWert(static_cast<std::int16_t>(an ? grid::kHakenGesetzt : grid::kHakenLeer)));
}

void CFelderDlg::Fill()
{
    m_bFuellt = true;
    CVSFlexGrid& gitter = *m_pGitter;
    const int zeileVorher = gitter.GetRow();
    const int spalteVorher = gitter.GetCol();
    m_Entwurf.Auflisten(IstDruck());
    const auto& liste = m_Entwurf.GetListe();
    gitter.SetRedraw(0);
    gitter.Clear();
    gitter.SetCols(kFelderSpalten);
    gitter.SetRows(static_cast<int>(liste.size()) + 1);
    gitter.SetFixedCols(1);
    const bool abfrage = m_pAbfrage->isChecked();
    const auto& koepfe = IstDruck() ? kFelderDruck : kFelderAllgemein;
    for (int spalte = 0; spalte < kFelderSpalten; ++spalte) {
        // each logical column at the grid position its layout keeps
        const int g = GridSpalte(spalte);
        gitter.SetTextMatrix(0, g, LinguaText(koepfe[static_cast<std::size_t>(spalte)].text,
                                              koepfe[static_cast<std::size_t>(spalte)].zeile));
        gitter.SetColAlignment(g, 1);
        gitter.SetColWidth(g, GetSpaltenBreite(spalte));
        gitter.SetColDataType(g, 0);
    }
    const std::uint16_t typ = m_Entwurf.GetMaske().GetTyp();
    gitter.SetFixedRows(typ == kAb || typ == kLR || typ == kUn || typ == kVt || typ == kWv ? 1 : 2);
    int vorwahlZeile = -1;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        CFeld& feld = *liste[i];
        const int zeile = static_cast<int>(i) + 1;
        gitter.SetRowData(zeile, CGridWert(static_cast<std::int32_t>(i)));
        gitter.SetTextMatrix(zeile, GridSpalte(kFeld), FelderKopf(feld));
        if (&feld == m_pVorwahl) vorwahlZeile = zeile;
        if (feld.m_nId == 18207) {
            feld.SetAenderung(CFeld::kDrucken, false);
            gitter.SetRowHidden(zeile, true);
        }
        if (!IstDruck()) {
            if (!feld.IsGezeigt()) feld.m_nSortNr = 0;
            SetHaken(zeile, kAktiv, feld.IsGezeigt());
            gitter.SetTextMatrix(zeile, GridSpalte(kSpalte), std::to_string(feld.m_nSpalte));
            gitter.SetTextMatrix(zeile, GridSpalte(kBreit), std::to_string(feld.m_nBreite));
            SetHaken(zeile, kLangname, (feld.m_nAnzeige & CFeld::kLangname) != 0);
            gitter.SetTextMatrix(zeile, GridSpalte(kSort), std::to_string(feld.m_nSortNr));
            gitter.SetTextMatrix(zeile, GridSpalte(kAuswahl), feld.m_strExtra1);
            gitter.SetTextMatrix(zeile, GridSpalte(kBeschreibung), FelderBeschreibung(feld));
            SetHaken(zeile, kAbsteigend, (feld.m_nAnzeige & CFeld::kSortSpalte) != 0);
            const auto grau = [this, &gitter, zeile](int spalte) {
                const int g = GridSpalte(spalte);
                gitter.SetCell(grid::Zelle::Hintergrund, zeile, g, zeile, g, CGridWert(static_cast<std::int32_t>(kFelderGrau)));
            };
            grau(kBeschreibung);
            if (!feld.IsGezeigt()) grau(kSort);
            if (feld.m_nSortNr == 0) grau(kAbsteigend);
            if (m_Entwurf.IstGeschuetzt(feld)) {
                for (const int spalte : {static_cast<int>(kAktiv), static_cast<int>(kSpalte), static_cast<int>(kLangname)}) grau(spalte);
            }
        } else {
            SetHaken(zeile, kDrucken, (feld.m_nAenderung & CFeld::kDrucken) != 0);
            SetHaken(zeile, kSumme, (feld.m_nAnzeige & CFeld::kSumme) != 0);
            SetHaken(zeile, kFett, (feld.m_nAenderung & CFeld::kFett) != 0);
            gitter.SetTextMatrix(zeile, GridSpalte(kDBreit), std::to_string(feld.m_nDruckBreite));
            gitter.SetTextMatrix(zeile, GridSpalte(kKopf1), feld.m_strExtra2);
            gitter.SetTextMatrix(zeile, GridSpalte(kKopf2), feld.m_strExtra3);
            SetHaken(zeile, kUmbruch, (feld.m_nAenderung & CFeld::kUmbruch) != 0);
            gitter.SetTextMatrix(zeile, GridSpalte(kDBeschreibung), FelderBeschreibung(feld));
            gitter.SetCell(grid::Zelle::Hintergrund, zeile, GridSpalte(kDBeschreibung), zeile, GridSpalte(kDBeschreibung),
                           CGridWert(static_cast<std::int32_t>(kFelderGrau)));
        }
    }
    if (!IstDruck() && !abfrage) gitter.SetColWidth(GridSpalte(kAuswahl), 0);
    if (IstDruck() && (typ == kVt || typ == kAb || typ == kLR || typ == kWv)) gitter.SetColHidden(GridSpalte(kSumme), true);
    const int zeile = vorwahlZeile > 0 ? vorwahlZeile : std::clamp(zeileVorher, 1, std::max(1, gitter.GetRows() - 1));
    if (zeile < gitter.GetRows()) gitter.Select(zeile, std::clamp(spalteVorher, 1, kFelderSpalten - 1));
    SortierungWiederholen();
    gitter.SetRedraw(1);
    m_bFuellt = false;
}

void CFelderDlg::VorBearbeiten(int zeile, int spalte, bool& abbrechen)
{
    const CFeld* feld = ZeilenFeld(zeile);
    if (feld == nullptr) return;
    if ((!IstDruck() && spalte == kBeschreibung) || (IstDruck() && spalte == kDBeschreibung)) {
        abbrechen = true;
        return;
    }
    if (IstDruck()) return;
    if (m_Entwurf.IstGeschuetzt(*feld) && (spalte == kAktiv || spalte == kSpalte || spalte == kLangname)) {
        abbrechen = true;
        return;
    }
    const std::uint16_t typ = m_Entwurf.GetMaske().GetTyp();
    if (typ == kSd || typ == kUn) {
        if (spalte == kAbsteigend && m_pGitter->GetTextMatrix(zeile, GridSpalte(kSort)) == "0") abbrechen = true;
        if (spalte == kSort && !Haken(zeile, kAktiv)) abbrechen = true;
    }
}

void CFelderDlg::FlagSetzen(CFeld& feld, int spalte, bool an)
{
    if (!IstDruck()) {
        if (spalte == kAktiv) feld.SetAnzeige(CFeld::kGezeigt, an || feld.m_nId == 12001 || feld.m_nId == 12380);
        if (spalte == kLangname) feld.SetAnzeige(CFeld::kLangname, an);
        if (spalte == kAbsteigend) feld.SetAnzeige(CFeld::kSortSpalte, an);
        return;
    }
    if (spalte == kDrucken) feld.SetAenderung(CFeld::kDrucken, an);
    if (spalte == kSumme) feld.SetAnzeige(CFeld::kSumme, an);
    if (spalte == kFett) feld.SetAenderung(CFeld::kFett, an);
    if (spalte == kUmbruch) feld.SetAenderung(CFeld::kUmbruch, an);
}

void CFelderDlg::AufAuswahl(int bearbeitet, int spalte, bool an)
{
    // The selected rows, or the edited row alone when it lies outside them.
    int von = std::min(m_pGitter->GetRow(), m_pGitter->GetRowSel());
    int bis = std::max(m_pGitter->GetRow(), m_pGitter->GetRowSel());
    if (bearbeitet > 0 && (bearbeitet < von || bearbeitet > bis)) von = bis = bearbeitet;
    for (int zeile = std::max(von, 1); zeile <= bis; ++zeile) {
        CFeld* feld = ZeilenFeld(zeile);
        if (feld == nullptr) continue;
        if (!IstDruck() && m_Entwurf.IstGeschuetzt(*feld) && spalte == kAktiv) continue;
        FlagSetzen(*feld, spalte, an);
        SetHaken(zeile, spalte, !IstDruck() && spalte == kAktiv ? feld->IsGezeigt() : an);
    }
}

void CFelderDlg::TextAufAuswahl(int spalte, const std::string& text)
{
    const int von = std::min(m_pGitter->GetRow(), m_pGitter->GetRowSel());
    const int bis = std::max(m_pGitter->GetRow(), m_pGitter->GetRowSel());
    for (int zeile = std::max(von, 1); zeile <= bis; ++zeile) m_pGitter->SetTextMatrix(zeile, GridSpalte(spalte), text);
}

void CFelderDlg::NachBearbeiten(int zeile, int spalte)
{
    if (m_bFuellt) return;
    CFeld* feld = ZeilenFeld(zeile);
    if (feld == nullptr) return;
    if (IstDruck()) {
        NachBearbeitenDruck(*feld, zeile, spalte);
    } else {
        NachBearbeitenAllgemein(*feld, zeile, spalte);
    }
}

void CFelderDlg::NachBearbeitenAllgemein(CFeld& feld, int zeile, int spalte)
{
    CMask0& maske = m_Entwurf.GetMaske();
    const std::string text(Getrimmt(m_pGitter->GetTextMatrix(zeile, GridSpalte(spalte))));
    switch (spalte) {
    case kAktiv:
        if ((maske.GetTyp() == kSd || maske.GetTyp() == kUn) && maske.PositionVon(feld.m_nId) == 1) {
            SetHaken(zeile, kAktiv, true);
            return;
        }
        AufAuswahl(zeile, kAktiv, Haken(zeile, kAktiv));
        FlagSetzen(feld, kAktiv, Haken(zeile, kAktiv));
        break;
    case kLangname:
    case kAbsteigend:
        AufAuswahl(zeile, spalte, Haken(zeile, spalte));
        FlagSetzen(feld, spalte, Haken(zeile, spalte));
        if (spalte == kAbsteigend) Fill();
        break;
    case kSpalte: {
        if (zeile == 1) return;
        if (const int meldung = m_Entwurf.SetSpalte(feld, TextToInt(text)); meldung != 0) {
            ShowMeldung(-(meldung * 100 + 1));
            m_pGitter->SetTextMatrix(zeile, GridSpalte(spalte), std::to_string(feld.m_nSpalte));
            return;
        }
        Fill();
        break;
    }
    case kBreit: TextAufAuswahl(kBreit, text); break;
    case kSort:
        m_Entwurf.SetSort(feld, TextToInt(text));
        Fill();
        break;
    case kAuswahl: m_bAbfrageGeaendert = true; break;
    default: break;
    }
}

void CFelderDlg::NachBearbeitenDruck(CFeld& feld, int zeile, int spalte)
{
    const std::string text = m_pGitter->GetTextMatrix(zeile, GridSpalte(spalte));
    switch (spalte) {
    case kDrucken:
        if (m_Entwurf.IstGeschuetzt(feld)) {
            CMask0& maske = m_Entwurf.GetMaske();
            maske.SetOptionBits(2, 0x08, (maske.GetOptionByte(2) & 0x08) == 0);
        }
        AufAuswahl(zeile, kDrucken, Haken(zeile, kDrucken));
        if (!m_Entwurf.IrgendeinerGedruckt()) {
            m_Entwurf.DruckSicherung();
            Fill();
        }
        break;
    case kFett:
    case kSumme:
    case kUmbruch: AufAuswahl(zeile, spalte, Haken(zeile, spalte)); break;
    case kKopf1: feld.m_strExtra2 = text; break;
    case kKopf2: feld.m_strExtra3 = text; break;
    case kDBreit: TextAufAuswahl(kDBreit, text); break;
    default: break;
    }
}

void CFelderDlg::SetzeAuswahl(bool an)
{
    const int spalte = LogischeSpalte(m_pGitter->GetCol());
    if (m_pGitter->GetRow() < 1) return;
    const bool passt = IstDruck() ? (spalte == kDrucken || spalte == kFett || spalte == kSumme || spalte == kUmbruch)
                                  : (spalte == kAktiv || spalte == kLangname);
    if (!passt) return;
    if (!an && !IstDruck()) {
        const CFeld* feld = ZeilenFeld(m_pGitter->GetRow());
        const int position = feld != nullptr ? m_Entwurf.GetMaske().PositionVon(feld->m_nId) : -1;
        const std::uint16_t typ = m_Entwurf.GetMaske().GetTyp();
        if ((typ == kUn && position <= 1) || ((typ == kAb || typ == kLR || typ == kVt || typ == kWv) && position == 0)) return;
    }
    AufAuswahl(0, spalte, an);
    CMask0& maske = m_Entwurf.GetMaske();
    bool irgendeinAktiv = false;
    for (int i = 1; i < maske.GetFeldZahl(); ++i) irgendeinAktiv = irgendeinAktiv || maske.GetFeld(i)->IsGezeigt();
    if (!irgendeinAktiv && maske.GetFeld(1) != nullptr) maske.GetFeld(1)->SetAnzeige(CFeld::kGezeigt, true);
    if (IstDruck() && !m_Entwurf.IrgendeinerGedruckt()) m_Entwurf.DruckSicherung();
    Fill();
}

void CFelderDlg::Apply()
{
    UebernehmeGitter();
    m_Entwurf.Apply(m_pAbfrage->isChecked());
}

void CFelderDlg::UebernehmeGitter()
{
    const bool abfrage = m_pAbfrage->isChecked();
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) {
        CFeld* feld = ZeilenFeld(zeile);
        if (feld == nullptr) continue;
        if (IstDruck()) {
            FlagSetzen(*feld, kDrucken, Haken(zeile, kDrucken));
            FlagSetzen(*feld, kFett, Haken(zeile, kFett));
            FlagSetzen(*feld, kSumme, Haken(zeile, kSumme));
            FlagSetzen(*feld, kUmbruch, Haken(zeile, kUmbruch));
            feld->m_strExtra2 = m_pGitter->GetTextMatrix(zeile, GridSpalte(kKopf1));
            feld->m_strExtra3 = m_pGitter->GetTextMatrix(zeile, GridSpalte(kKopf2));
            feld->m_nDruckBreite = static_cast<std::int16_t>(TextToInt(m_pGitter->GetTextMatrix(zeile, GridSpalte(kDBreit))));
            continue;
        }
        FlagSetzen(*feld, kAktiv, Haken(zeile, kAktiv));
        feld->m_nSpalte = static_cast<std::int16_t>(TextToInt(m_pGitter->GetTextMatrix(zeile, GridSpalte(kSpalte))));
        feld->m_nBreite = static_cast<std::int16_t>(TextToInt(m_pGitter->GetTextMatrix(zeile, GridSpalte(kBreit))));
        feld->m_nSortNr = static_cast<std::int16_t>(TextToInt(m_pGitter->GetTextMatrix(zeile, GridSpalte(kSort))));
        FlagSetzen(*feld, kAbsteigend, Haken(zeile, kAbsteigend));
        FlagSetzen(*feld, kLangname, Haken(zeile, kLangname));
        if (abfrage) feld->m_strExtra1 = std::string(Getrimmt(m_pGitter->GetTextMatrix(zeile, GridSpalte(kAuswahl))));
    }
}

void CFelderDlg::TabWechseln(int tab)
{
    if (tab == m_nTab) return;
    Apply();
    m_nTab = tab;
    if (m_pTabs->currentIndex() != tab) m_pTabs->setCurrentIndex(tab);
    Fill();
}

void CFelderDlg::Uebernahme()
{
    Apply();
    MarkDokumentGeaendert();
}

void CFelderDlg::accept()
{
    Apply();
    MarkDokumentGeaendert();
    QDialog::accept();
}

void CFelderDlg::AbfrageGeklickt()
{
    CMask0& maske = m_Entwurf.GetMaske();
    if ((maske.GetOptionByte(1) & CMask0::kStandard) == 0) {
        const bool neu = m_pAbfrage->isChecked();
        m_pAbfrage->setChecked(maske.HatOption('A'));
        Apply();
        m_pAbfrage->setChecked(neu);
        m_bAbfrageGeaendert = true;
        Fill();
        return;
    }
    m_pAbfrage->setChecked(maske.HatOption('A'));
    if (maske.HatOption('A')) {
        ShowMeldung(-6124101);
    } else if (ShowMeldung(61240, {}, 0, {}, 0, MB_YESNO) == IDYES) {
        m_pAbfrage->setChecked(true);
        NeueAnsichtFragen();
    }
}

void CFelderDlg::NeueAnsichtFragen()
{
    CMask0& maske = m_Entwurf.GetMaske();
    const std::string nummer = std::to_string(TheAnsichtenVerw().GetMasken().size() + 1);
    CKurznameDlg dialog(this, {});
    dialog.m_strKurzname = maske.m_strName + "-" + nummer;
    dialog.m_strLangname = maske.m_strLangName + "-" + nummer;
    if (dialog.exec() == QDialog::Accepted) NeueAnsicht(dialog.m_strKurzname, dialog.m_strLangname);
    reject();
}

void CFelderDlg::NeueAnsicht(const std::string& name, const std::string& langName)
{
    // The new mask takes the fields as the dialog shows them; the old one
    // keeps its own.
    CMask0& alt = m_Entwurf.GetMaske();
    std::vector<CFeld> sicherung;
    for (const auto& feld : alt.GetFelder()) sicherung.push_back(*feld);
    UebernehmeGitter();
    CMask0* neu = m_Entwurf.NeueAnsicht(name, langName, m_pAbfrage->isChecked());
    for (std::size_t i = 0; i < sicherung.size(); ++i) *alt.GetFelder()[i] = sicherung[i];
    if (neu == nullptr) return;
    m_Entwurf.Apply(m_pAbfrage->isChecked());
    neu->Open(0);
    MarkDokumentGeaendert();
}
