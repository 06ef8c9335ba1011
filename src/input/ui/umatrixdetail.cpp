// The detail pane of the lesson matrix window: the coupling lines of the
// lesson chosen in the matrix.

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include <QVBoxLayout>

#include "base/fensternachricht.h"
#include "base/happ.h"
#include "base/ziehinfo.h"
#include "base/texttabelle.h"
#include "base/meldung.h"
#include "base/textrand.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/kopftipps.h"
#include "grid/ui/vsflexgridex.h"
#include "input/umatrix.h"
#include "input/ui/umatrixgrid.h"
#include "input/ui/umatrixpanes.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/feld.h"
#include "model/landregeln.h"
#include "model/umatrixoptionen.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/untzeiletext.h"
#include "views/editsperre.h"
#include "views/untlupezeilen.h"

namespace {

constexpr std::string_view kDetailLayoutAbschnitt = "UNT_LUPE_MATRIX";
// "Kopplungszeile löschen ?"
constexpr int kDetailZeileLoeschen = 61435;

// The coupling-line pane's column of a logical column of this pane: the
// same fields without the line number.
int DetailLupeSpalte(int logisch) { return logisch + 1; }

// The element kind of a logical column; blank for the others.
char DetailSpaltenArt(int logisch)
{
    switch (logisch) {
    case CUMatrixDetailView::kLehrer: return 'L';
    case CUMatrixDetailView::kFach: return 'F';
    case CUMatrixDetailView::kKlassen: return 'K';
    case CUMatrixDetailView::kRaum:
    case CUMatrixDetailView::kStammraum: return 'R';
    default: return ' ';
    }
}

// "Klasse kann hier nicht geändert werden"
constexpr int kDetailKlasseFest = 10078;
// "Das Element kann hier nicht gelöscht werden."
constexpr int kDetailNichtLoeschen = 61450;
constexpr int kDetailText2Regel = 12690;
constexpr int kDetailEntf = 0x2E;
constexpr int kDetailNeueStunden = 10;  // one weekly hour

// Heading and tool tip of each logical column.
struct SDetailText {
    int kopf;
    int kopfZeile;
    int tipp;
    int tippZeile;
};
constexpr std::array<SDetailText, CUMatrixDetailView::kSpalten> kDetailTexte{{
    {1052, 2, 1052, 1},   // "Lehrer"
    {1053, 2, 1053, 1},   // "Fach"
    {1051, 2, 1051, 1},   // "Klasse(n)"
    {1054, 2, 1054, 1},   // "Raum"
    {1055, 2, 1055, 1},   // "Stammraum"
    {11206, 6, 11206, 5}, // "Männl."
    {11206, 4, 11206, 3}, // "Weibl."
    {1029, 3, 1029, 1},   // "Zeilentext"
    {1011, 2, 1011, 1},   // "Stat-2"
    {11058, 2, 11058, 1}, // "ZeilenWert"
    {1031, 3, 1031, 1},   // "Zeilentext-2"
}};

bool DetailGleichOhneFall(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

CUMatrixDetailView::CUMatrixDetailView(QWidget* parent) : QWidget(parent), m_pPuffer(std::make_unique<CUntPuffer>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new CVSFlexGridEx(this);
    layout->addWidget(m_pGrid);
    CSpaltenLayout(std::string(kDetailLayoutAbschnitt)).Load(kSpalten, m_aPosition, m_aBreite, 0);
    CVSFlexGridEx& g = *m_pGrid;
    g.SetFixedCols(0);
    SetKoepfe();
    if (std::all_of(m_aBreite.begin(), m_aBreite.end(), [](int b) { return b == 0; })) {
        g.AutoSize(0, kSpalten - 1);
        for (int l = 0; l < kSpalten; ++l) m_aBreite[static_cast<std::size_t>(l)] = g.GetColWidth(GS(l));
        LayoutSpeichern();
    } else {
        for (int l = 0; l < kSpalten; ++l) g.SetColWidth(GS(l), m_aBreite[static_cast<std::size_t>(l)]);
    }
    g.SetEditable(2);
    g.SetExplorerBar(grid::kKopfSpaltenZiehen);
    g.SetAllowUserResizing(1);
    // The grid moved a column: the logical columns between shift by one.
    connect(&g, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) {
        SpalteVerschoben(std::span<int>(m_aPosition), kSpalten, spalte, position);
        LayoutSpeichern();
    });
    connect(&g, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) {
        if (const int l = LS(spalte); l >= 0) m_aBreite[static_cast<std::size_t>(l)] = m_pGrid->GetColWidth(spalte);
        LayoutSpeichern();
    });
    connect(&g, &CVSFlexGrid::klick, this, [this] { OnClickGrid(); });
    // Tips over the headings while the program's tool-tip option is on.
    KopfTippsAnbinden(g, [this](int zeile, int spalte) {
        const CHApp* app = CHApp::Get();
        const int l = LS(spalte);
        if (zeile != 0 || l < 0 || (app != nullptr && app->GetSettingInt("EditSettings", "ToolTips", 1, 1) == 0)) return std::string();
        const SDetailText& t = kDetailTexte[static_cast<std::size_t>(l)];
        return LinguaText(t.tipp, t.tippZeile);
    });
    connect(&g, &CVSFlexGrid::vorBearbeiten, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnBeforeEdit(zeile, spalte, abbrechen); });
    connect(&g, &CVSFlexGrid::pruefeBearbeitung, this,
            [this](int zeile, int spalte, bool& abbrechen) { OnValidateEdit(zeile, spalte, abbrechen); });
    connect(&g, &CVSFlexGrid::nachBearbeiten, this, [this](int zeile, int spalte) { OnAfterEdit(zeile, spalte); });
    connect(&g, &CVSFlexGrid::tasteBearbeiten, this, [this](int, int spalte, short& taste, short) {
        const char art = DetailSpaltenArt(LS(spalte));
        if (art != ' ') m_pGrid->OnKeyPressEdit(art, &taste, -1);
    });
    connect(&g, &CVSFlexGrid::abgelegt, this, [this](const QMimeData*, int&, short, short, float, float) {
        OnDragDrop(m_pGrid->GetMouseRow(), m_pGrid->GetMouseCol());
    });
    connect(&g, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) {
        if (m_pGrid->Editor() == nullptr) OnKeyUp(taste);
    });
}

CUMatrixDetailView::~CUMatrixDetailView() { LayoutSpeichern(); }

void CUMatrixDetailView::SetPanes(CUMatrixFormView* form, CUMatrixGridView* grid)
{
    m_pForm = form;
    m_pMatrix = grid;
}

int CUMatrixDetailView::GS(int logisch) const
{
    return logisch >= 0 && logisch < kSpalten ? m_aPosition[static_cast<std::size_t>(logisch)] : logisch;
}

int CUMatrixDetailView::LS(int gridSpalte) const
{
    const auto* stelle = std::find(m_aPosition.begin(), m_aPosition.end(), gridSpalte);
    return stelle != m_aPosition.end() ? static_cast<int>(stelle - m_aPosition.begin()) : -1;
}

void CUMatrixDetailView::LayoutSpeichern() const
{
    CSpaltenLayout(std::string(kDetailLayoutAbschnitt)).Save(kSpalten, m_aPosition, m_aBreite);
}

void CUMatrixDetailView::SetKoepfe()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetCols(kSpalten);
    if (g.GetRows() < 1) g.SetRows(1);
    g.SetFixedRows(1);
    for (int l = 0; l < kSpalten; ++l) {
        const SDetailText& t = kDetailTexte[static_cast<std::size_t>(l)];
        g.SetTextMatrix(0, GS(l), LinguaText(t.kopf, t.kopfZeile));
    }
}

void CUMatrixDetailView::ShowUnt(CUnt* unt, int neu, const std::string& /*zellText*/)
{
    if (unt != m_pUnt || (neu & 1) != 0 || unt == nullptr) {
        m_pUnt = unt;
        FillGrid();
    }
    m_pGrid->SetCol(0);
    m_pGrid->SetRow(FindLehrerZeile(m_pForm != nullptr ? m_pForm->GetAktLehrer() : std::string()));
}

void CUMatrixDetailView::FillGrid()
{
    CVSFlexGridEx& g = *m_pGrid;
    g.SetRedraw(0);
    g.SetRows(1);
    SetKoepfe();
    if (m_pUnt == nullptr) {
        m_pPuffer->Clear();
        g.SetRows(2);
    } else {
        m_pPuffer->Load(m_pUnt, 0);
        const int n = m_pPuffer->GetZeilenZahl();
        g.SetRows(n + 2);
        for (int i = 0; i < n; ++i) {
            const CLupeZeile texte = LupeZeileTexte(*m_pPuffer->GetZeile(i), i + 1);
            for (int l = 0; l < kSpalten; ++l) {
                g.SetTextMatrix(i + 1, GS(l), texte[static_cast<std::size_t>(DetailLupeSpalte(l))]);
            }
        }
    }
    for (int l = 0; l < kSpalten; ++l) g.SetColAlignment(GS(l), grid::kLinks);
    g.SetRedraw(1);
}

int CUMatrixDetailView::FindLehrerZeile(const std::string& name) const
{
    if (name.empty()) return 0;
    const CVSFlexGridEx& g = *m_pGrid;
    for (int r = 0; r < g.GetRows(); ++r) {
        if (DetailGleichOhneFall(g.GetTextMatrix(r, GS(kLehrer)), name)) return r;
    }
    return 0;
}

void CUMatrixDetailView::OnClickGrid()
{
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    CVSFlexGridEx& g = *m_pGrid;
    const int zeile = g.GetRow();
    if (o.m_cZellArt != 'L' || m_pMatrix == nullptr || m_pUnt == nullptr || zeile < 1 ||
        zeile > m_pPuffer->GetZeilenZahl()) {
        return;
    }
    const std::string lehrer = g.GetTextMatrix(zeile, GS(kLehrer));
    const int gridZeile = m_pMatrix->GetZeile();
    const int gridSpalte = m_pMatrix->GetSpalte();
    const int datenZeile = gridZeile - o.m_nKopfZeilen;
    const int datenSpalte = gridSpalte - o.m_nKopfSpalten;
    const int s = m_pForm != nullptr ? std::max(m_pForm->GetUntIndex(), 0) : 0;
    if (datenZeile < 0 || datenSpalte < 0) return;
    CUnt* unt = nullptr;
    m.GetZellUnt(datenZeile, s, datenSpalte, unt, m_pForm != nullptr && m_pForm->GetSpaltenFilter() != 0);
    m.SetZellText(datenZeile, datenSpalte, s, lehrer);
    if (m_pForm != nullptr) m_pForm->ShowKoepfe(datenZeile, datenSpalte);
    m_pMatrix->SetZellText(gridZeile, gridSpalte, datenZeile, datenSpalte, s);
    m_pMatrix->VorschlagNachfuehren(datenZeile, datenSpalte, s, unt);
    // The element window shows the kind of the clicked column.
    if (const char art = DetailSpaltenArt(LS(g.GetCol())); art != ' ') {
        NachrichtAnAlle(CDaten::kArtZeigenNachricht, static_cast<unsigned char>(art), 0);
    }
}

void CUMatrixDetailView::SaveAktZelle()
{
    m_nMerkZeile = m_pGrid->GetRow();
    m_nMerkSpalte = m_pGrid->GetCol();
}

void CUMatrixDetailView::NextZeile()
{
    if (m_nMerkZeile < m_pGrid->GetRows() - 2) ++m_nMerkZeile;
    m_pGrid->SetRow(m_nMerkZeile);
    m_pGrid->SetCol(m_nMerkSpalte);
    OnClickGrid();
}

// ---- deleting a line ----

void CUMatrixDetailView::OnDeleteZeile()
{
    const CUMatrix& m = TheUMatrix();
    if (m_pUnt == nullptr || m.m_bVergleich != 0 || m.m_bPartner != 0) return;
    if (m_pMatrix != nullptr && m_pMatrix->m_bEditRecht == 0) return;
    CUntPuffer& puffer = *m_pPuffer;
    const int n = puffer.GetZeilenZahl();
    const int zeile = m_pGrid->GetRow();
    // Only a row that stands for a line of the lesson.
    if (zeile < 1 || zeile > n) return;
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreVerarbeitung, 0) != 0) return;
    if (ShowMeldung(kDetailZeileLoeschen, m_pGrid->GetTextMatrix(zeile, 0), 0, {}, 0, MB_YESNO) != IDYES) return;
    if (n == 1) {
        // The lesson's only line: the lesson goes as the grid pane deletes it.
        if (m_pMatrix != nullptr) {
            m_pMatrix->OnLoeschen();
            m_pMatrix->Refresh();
        }
        return;
    }
    puffer.m_apZeilen.erase(puffer.m_apZeilen.begin() + (zeile - 1));
    puffer.SetGeaendert(true);
    ApplyUntPuffer(puffer, m_pUnt);
    MarkDokumentGeaendert();
    TheUntListe().UpdateIfChanged(0);
    m_bModified = false;
    FillGrid();
    if (m_pMatrix != nullptr) m_pMatrix->Refresh();
}

// ---- editing the lines ----

void CUMatrixDetailView::OnBeforeEdit(int zeile, int /*spalte*/, bool& abbrechen)
{
    // The lock shows its reason itself.
    if (zeile < 1 || TheUMatrix().m_bVergleich != 0 || TheUMatrix().m_bPartner != 0 ||
        CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreVerarbeitung, 0) != 0) {
        abbrechen = true;
    }
}

void CUMatrixDetailView::OnValidateEdit(int zeile, int spalte, bool& abbrechen)
{
    const int l = LS(spalte);
    const std::string neu(Getrimmt(m_pGrid->GetEditText()));
    m_strGeprueft.clear();
    if (neu == m_pGrid->GetTextMatrix(zeile, spalte)) return;
    // A change the database refuses is taken back at once, so that a later
    // write-back cannot carry it.
    if (m_pUnt != nullptr && CDbTabUser::CheckEdit(*m_pUnt, CDb::kAktionUnt, 0, 2) == 0) {
        abbrechen = true;
        return;
    }
    if (l == 10 && CheckRegionalRule(kDetailText2Regel, neu, m_pUnt) == 0) {
        abbrechen = true;
        return;
    }
    if (l == kKlassen) {
        ShowMeldung(kDetailKlasseFest);
        abbrechen = true;
        return;
    }
    if (const char art = DetailSpaltenArt(l); art != ' ' && !neu.empty()) {
        CFeld feld;
        feld.m_strNeu = neu;
        if (feld.CheckElementName(art) == 0) {
            abbrechen = true;
            return;
        }
        m_strGeprueft = feld.m_strNeu;
    }
    m_bModified = true;
}

void CUMatrixDetailView::OnAfterEdit(int zeile, int spalte)
{
    if (m_pMatrix == nullptr) return;
    const int l = LS(spalte);
    if (!m_strGeprueft.empty()) {
        m_pGrid->SetTextMatrix(zeile, spalte, m_strGeprueft);
        m_strGeprueft.clear();
    }
    // An edit in the empty last row opens the next.
    if (m_bModified && zeile == m_pGrid->GetRows() - 1) m_pGrid->SetRows(zeile + 2);
    CUMatrix& m = TheUMatrix();
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const int gridZeile = m_pMatrix->GetZeile();
    const int gridSpalte = m_pMatrix->GetSpalte();
    const int datenZeile = gridZeile - o.m_nKopfZeilen;
    const int datenSpalte = gridSpalte - o.m_nKopfSpalten;
    if (datenZeile < 0 || datenSpalte < 0) return;
    const std::string zellText = m_pMatrix->Grid().GetTextMatrix(gridZeile, gridSpalte);
    // The class and the subject the matrix cell stands for fill a line's
    // empty cells (whatever order the columns stand in).
    if (l >= 0 && l < 5) {
        for (const bool zeilen : {true, false}) {
            CElement* element = nullptr;
            CFachAuswahl* fachgruppe = nullptr;
            CUMatrixGruppe* gruppe = nullptr;
            if (zeilen) {
                m.GetZeilenElement(datenZeile + 1, element, fachgruppe, gruppe);
            } else {
                m.GetSpaltenElement(datenSpalte + 1, element, fachgruppe, gruppe);
            }
            if (element == nullptr) continue;
            const char art = zeilen ? o.m_cZeilenArt : o.m_cSpaltenArt;
            const int ziel = art == 'K' ? GS(kKlassen) : art == 'F' ? GS(kFach) : -1;
            if (ziel >= 0 && Getrimmt(m_pGrid->GetTextMatrix(zeile, ziel)).empty()) {
                m_pGrid->SetTextMatrix(zeile, ziel, element->m_strName);
                m_bModified = true;
            }
        }
    }
    if (!m_bModified) return;
    const std::string name(Getrimmt(m_pGrid->GetTextMatrix(zeile, spalte)));
    if (zellText.empty() && ((l == kLehrer && o.m_cZellArt == 'L') || (l == kFach && o.m_cZellArt == 'F'))) {
        m_bModified = false;
        m.NeuerUnt(datenZeile, datenSpalte, name, kDetailNeueStunden);
    } else {
        SaveZeilen();
    }
    if (m_pMatrix->m_pDoc != nullptr) m_pMatrix->m_pDoc->UpdateAllViews(nullptr, CUMatrixGridView::kHintNeu, nullptr);
    if (zeile < m_pGrid->GetRows()) m_pGrid->SetRow(zeile);
    if (spalte < m_pGrid->GetCols()) m_pGrid->SetCol(spalte);
}

void CUMatrixDetailView::SaveZeilen()
{
    if (m_pUnt == nullptr) {
        m_bModified = false;
        return;
    }
    CUntPuffer& puffer = *m_pPuffer;
    // A row keeps what the pane does not show of the line it stands for.
    std::vector<std::unique_ptr<CUntZeileText>> alte = std::move(puffer.m_apZeilen);
    puffer.Clear();
    for (int zeile = 1; zeile < m_pGrid->GetRows(); ++zeile) {
        CLupeZeile texte;
        for (int l = 0; l < kSpalten; ++l) {
            texte[static_cast<std::size_t>(DetailLupeSpalte(l))] = std::string(Getrimmt(m_pGrid->GetTextMatrix(zeile, GS(l))));
        }
        if (IstLeereLupeZeile(texte)) continue;
        // An empty wanted room takes the teacher's, else the first class's.
        std::string& wunsch = texte[kLupeStammraum];
        for (const int quelle : {kLupeLehrer, kLupeKlassen}) {
            if (!wunsch.empty() || texte[static_cast<std::size_t>(quelle)].empty()) continue;
            const std::string& name = texte[static_cast<std::size_t>(quelle)];
            const auto [ziel, raum] = LupeVorgabeRaum(quelle, quelle == kLupeKlassen ? name.substr(0, name.find(',')) : name);
            if (ziel == kLupeStammraum) wunsch = raum;
        }
        auto neu = std::make_unique<CUntZeileText>();
        const auto index = static_cast<std::size_t>(zeile - 1);
        if (index < alte.size() && alte[index] != nullptr) neu->CopyFrom(*alte[index]);
        neu->m_pPuffer = &puffer;
        neu->m_pUnt = m_pUnt;
        LupeZeileSetzen(*neu, texte);
        puffer.m_apZeilen.push_back(std::move(neu));
    }
    puffer.SetGeaendert(true);
    ApplyUntPuffer(puffer, m_pUnt);
    MarkDokumentGeaendert();
    TheUntListe().UpdateIfChanged(0);
    m_bModified = false;
}

void CUMatrixDetailView::OnKeyUp(int taste)
{
    if (taste != kDetailEntf || m_pMatrix == nullptr) return;
    const int zeile = m_pGrid->GetRow();
    const int spalte = m_pGrid->GetCol();
    const int l = LS(spalte);
    if (zeile < 1 || l < 0) return;
    const CUMatrixOptionen& o = CUMatrix::Opt();
    const bool klasse = o.m_cZeilenArt == 'K' || o.m_cSpaltenArt == 'K';
    const bool fach = o.m_cZeilenArt == 'F' || o.m_cSpaltenArt == 'F';
    if ((l == kKlassen && klasse) || (l == kFach && fach)) {
        ShowMeldung(kDetailNichtLoeschen);
        return;
    }
    bool abbrechen = false;
    OnBeforeEdit(zeile, spalte, abbrechen);
    if (abbrechen) return;
    if (m_pUnt != nullptr && CDbTabUser::CheckEdit(*m_pUnt, CDb::kAktionUnt, 0, 2) == 0) return;
    m_pGrid->SetTextMatrix(zeile, spalte, "");
    m_bModified = true;
    OnAfterEdit(zeile, spalte);
}

void CUMatrixDetailView::OnDragDrop(int zeile, int spalte)
{
    const CDragInfo* ziehen = GetCurrentDrag();
    const int l = LS(spalte);
    if (ziehen == nullptr || ziehen->GetObjects().empty() || ziehen->GetKind() != 'R' || (l != kRaum && l != kStammraum) ||
        zeile < 1 || zeile >= m_pGrid->GetRows()) {
        return;
    }
    // A dropped room is a change like a typed one: checked, then written.
    bool abbrechen = false;
    OnBeforeEdit(zeile, spalte, abbrechen);
    if (abbrechen || (m_pUnt != nullptr && CDbTabUser::CheckEdit(*m_pUnt, CDb::kAktionUnt, 0, 2) == 0)) return;
    m_pGrid->SetTextMatrix(zeile, spalte, ziehen->GetObjects().front().second);
    m_bModified = true;
    OnAfterEdit(zeile, spalte);
}
