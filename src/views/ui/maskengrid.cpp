#include "views/ui/maskengrid.h"

#include <algorithm>

#include <QDialog>
#include <QString>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/ui/kleinedialoge.h"
#include "base/ui/qttext.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/spaltenlayout.h"
#include "grid/ui/vsflexgrid.h"
#include "model/daten.h"
#include "model/untdatenbank.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/ui/felderdlg.h"
#include "views/ui/maskenform.h"

using namespace masktyp;

namespace {

constexpr int kMgRechtAnsichten = 254;
constexpr int kMgRechtStill = 0x82;  // the edit right, asked without a message
constexpr int kMgHilfeFormate = 95552;
constexpr int kMgHilfeMasken = 95546;
// Change kind of the database layer for a listed view.
constexpr int kMgAenderungListe = 12;

// Heading text of each logical column.
constexpr std::array<std::pair<int, int>, CMaskenGrid::kSpalten> kMgKoepfe{
    {{1001, 2}, {1002, 2}, {2910, 2}, {2913, 2}, {6504, 1}, {2911, 2}, {61390, 1}}};

bool MgGleichOhneFall(std::string_view a, std::string_view b)
{
    return QString::compare(QtText(a), QtText(b), Qt::CaseInsensitive) == 0;
}

bool MgIstOhneAbfrage(char art) { return std::string_view("=EHMSW").find(art) != std::string_view::npos; }

// A mask of kind 'A' lists teachers.
char MgArtVon(const CMask0& maske) { return maske.m_cArt == 'A' ? 'L' : maske.m_cArt; }

}  // namespace

std::string_view MaskenGridAbschnitt(std::uint16_t listenTyp)
{
    return listenTyp == kMs ? "STP-ANSICHTEN" : "STAMM-ANSICHTEN";
}

std::string MaskenGridArtText(char art)
{
    switch (art) {
    case '=': return LinguaText(6027, 1);
    case 'E': return LinguaText(18136, 1);
    case 'F': return LinguaText(6023, 1);
    case 'G': return LinguaText(11062, 2);
    case 'H': return LinguaText(6025, 1);
    case 'K': return LinguaText(6020, 1);
    case 'L': return LinguaText(6021, 1);
    case 'M': return LinguaText(6028, 1);
    case 'S': return LinguaText(11208, 2);
    case 'T': return LinguaText(6019, 1);
    case 'W': return LinguaText(16161, 1);
    default: return LinguaText(6022, 1);
    }
}

CMaskenGrid::CMaskenGrid(QWidget* parent) : QWidget(parent)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    m_nListenTyp = verw.m_nUebersichtTyp != 0 ? verw.m_nUebersichtTyp : kSd;
    m_pAktMaske = verw.GetAktMaske();
    CSpaltenLayout layout{std::string(MaskenGridAbschnitt(m_nListenTyp))};
    layout.Load(kSpalten, m_aPositionen, m_aBreiten, kStandardBreite);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_pGitter = new CVSFlexGrid(this);
    box->addWidget(m_pGitter);
    m_pGitter->SetEditable(2);
    connect(m_pGitter, &CVSFlexGrid::nachZellwechsel, this,
            [this](int, int, int neueZeile, int) { OnEnterCell(neueZeile); });
    connect(m_pGitter, &CVSFlexGrid::vorBearbeiten, this,
            [this](int zeile, int spalte, bool&) { OnStartEdit(zeile, spalte); });
    connect(m_pGitter, &CVSFlexGrid::pruefeBearbeitung, this, &CMaskenGrid::OnValidateEdit);
    connect(m_pGitter, &CVSFlexGrid::nachBearbeiten, this, &CMaskenGrid::OnCellEdited);
    connect(m_pGitter, &CVSFlexGrid::doppelklick, this, [this] {
        const int zeile = m_pGitter->GetMouseRow();
        if (zeile < 1) return;
        if (m_pGitter->GetMouseCol() == 0) {
            OnUmbenennen(zeile);
        } else {
            OnAnsichtZeigen();
        }
    });
    connect(m_pGitter, &CVSFlexGrid::vorMausDruck, this, [this](short, short, float, float, bool& abbrechen) {
        if (m_pGitter->GetMouseRow() == 0 && m_pGitter->GetMouseCol() == 0) {
            OnKopfEcke();
            abbrechen = true;
        }
    });
    connect(m_pGitter, &CVSFlexGrid::vorSortieren, this, [this](int, short&) { OnBeforeSort(); });
    connect(m_pGitter, &CVSFlexGrid::nachSortieren, this, [this](int, short&) { OnAfterSort(); });
    connect(m_pGitter, &CVSFlexGrid::vorZeilenZug, this, &CMaskenGrid::OnBeforeMoveRow);
    connect(m_pGitter, &CVSFlexGrid::nachZeilenZug, this, [this](int zeile, int& position) { OnAfterMoveRow(zeile, position); });
    connect(m_pGitter, &CVSFlexGrid::nachSpaltenZug, this, [this](int spalte, int& position) { OnAfterMoveColumn(spalte, position); });
    connect(m_pGitter, &CVSFlexGrid::nachGroesse, this, [this](int, int spalte) { OnAfterUserResize(spalte); });
    connect(m_pGitter, &CVSFlexGrid::abgelegt, this,
            [this](const QMimeData*, int&, short, short, float, float) { OnDragDrop(m_pGitter->GetMouseRow()); });
    m_fnDialog = [](QDialog& dialog) { return dialog.exec(); };
    m_pDoc = CHDoc::GetAktuell();
    if (m_pDoc != nullptr) m_pDoc->AddView(this);
}

CMaskenGrid::~CMaskenGrid()
{
    CSpaltenLayout layout{std::string(MaskenGridAbschnitt(m_nListenTyp))};
    layout.Save(kSpalten, m_aPositionen, m_aBreiten);
    if (m_pDoc != nullptr && CHDoc::GetAktuell() == m_pDoc) m_pDoc->RemoveView(this);
    if (m_pForm != nullptr) m_pForm->SetGrid(nullptr);
}

bool CMaskenGrid::IstFormatListe() const { return m_nListenTyp == kMs; }

bool CMaskenGrid::IstVtrListe() const { return m_nListenTyp == kVt; }

bool CMaskenGrid::BefehlFrei(int id)
{
    if (id == 32019 || id == 32021 || id == 32044) return CDbTabUser::HatRecht(kMgRechtAnsichten, 0, kMgRechtStill) != 0;
    return id == 32034 || id == 32042;
}

int CMaskenGrid::GridSpalte(int logisch) const
{
    const int spalten = IstFormatListe() ? 4 : IstVtrListe() ? 7 : 6;
    if (logisch < 0 || logisch >= spalten) return -1;
    const auto position = [this](int spalte) { return m_aPositionen[static_cast<std::size_t>(spalte)]; };
    int rang = 0;
    for (int andere = 0; andere < spalten; ++andere) {
        if (andere != logisch && (position(andere) < position(logisch) ||
                                  (position(andere) == position(logisch) && andere < logisch))) {
            ++rang;
        }
    }
    return rang;
}

CFenster* CMaskenGrid::ZeilenObjekt(int zeile) const
{
    if (zeile < 1 || zeile >= m_pGitter->GetRows()) return nullptr;
    return static_cast<CFenster*>(const_cast<void*>(m_pGitter->GetRowData(zeile).AlsZeiger()));
}

int CMaskenGrid::ZeileVon(const CFenster* objekt) const
{
    if (objekt == nullptr) return -1;
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) {
        if (ZeilenObjekt(zeile) == objekt) return zeile;
    }
    return -1;
}

CMask0* CMaskenGrid::GetAktMaske() const { return IstFormatListe() ? nullptr : m_pAktMaske; }

CStp* CMaskenGrid::GetAktFormat() const { return IstFormatListe() ? m_pAktFormat : nullptr; }

// ---- Building and filling -------------------------------------------------------

void CMaskenGrid::BuildListe()
{
    m_apFormate.clear();
    m_apMasken.clear();
    if (IstFormatListe()) {
        for (CStp* stp : GetStpListe()) {
            if (stp->m_nFormat < 90) m_apFormate.push_back(stp);
        }
        return;
    }
    const std::uint16_t typ = m_nListenTyp == kMu ? kUn : m_nListenTyp;
    for (const auto& maske : TheAnsichtenVerw().GetMasken()) {
        if (maske->GetTyp() == typ) m_apMasken.push_back(maske.get());
    }
}

void CMaskenGrid::OnInitialUpdate()
{
    TheAnsichtenVerw().m_nUebersichtTyp = m_nListenTyp;
    BuildListe();
    Refresh();
    m_pGitter->SetFixedCols(1);
    // Headings sort and move; rows are moved by dragging their heading cell.
    m_pGitter->SetExplorerBar(15 | grid::kKopfZeilenZiehen);
    m_pGitter->SetSelectionMode(grid::kAuswahlListe);
    if (m_pGitter->GetRows() > 1) m_pGitter->SetRow(1);
    m_pGemerktMaske = m_apMasken.empty() ? nullptr : m_apMasken.front();
    m_pGemerktFormat = m_apFormate.empty() ? nullptr : m_apFormate.front();
    OnEnterCell(m_pGitter->GetRow());
}

bool CMaskenGrid::ArtFilterPasst(char art) const
{
    if (art == 0) return true;
    std::string_view erlaubt;
    if (IstFormatListe()) {
        erlaubt = "FKLRT";
    } else if (m_nListenTyp == kSd) {
        erlaubt = "FKLR";
    } else if (IstVtrListe()) {
        erlaubt = "KL";
    } else {
        erlaubt = "FKL";
    }
    return erlaubt.find(art) != std::string_view::npos;
}

bool CMaskenGrid::ArtZeigen(char art) const
{
    const char filter = TheAnsichtenVerw().m_cArtFilter;
    return filter == 0 || filter == art;
}

void CMaskenGrid::Refresh()
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    verw.m_nUebersichtTyp = m_nListenTyp;
    const auto filterZurueck = [this, &verw] {
        verw.m_cArtFilter = 0;
        if (m_pForm != nullptr) m_pForm->ArtenFuellen(m_nListenTyp);
    };
    if (!ArtFilterPasst(verw.m_cArtFilter)) filterZurueck();
    Fill();
    bool sichtbar = false;
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) sichtbar = sichtbar || !m_pGitter->GetRowHidden(zeile);
    if (!sichtbar && verw.m_cArtFilter != 0) {
        filterZurueck();
        Fill();
    }
    // The first listed item when nothing is current; then the row of the
    // current item.
    // A current item of another list (a mask of another type, a report
    // format) counts as none.
    if (IstFormatListe()) {
        auto* aktuell = dynamic_cast<CStp*>(TheDaten().m_pAktStp);
        if (std::find(m_apFormate.begin(), m_apFormate.end(), aktuell) == m_apFormate.end()) {
            aktuell = m_apFormate.empty() ? nullptr : m_apFormate.front();
            if (aktuell != nullptr) TheDaten().m_pAktStp = aktuell;
        }
        m_pAktFormat = aktuell;
    } else {
        CMask0* aktuell = verw.GetAktMaske();
        if (std::find(m_apMasken.begin(), m_apMasken.end(), aktuell) == m_apMasken.end()) {
            aktuell = m_apMasken.empty() ? nullptr : m_apMasken.front();
            if (aktuell != nullptr) verw.SetAktMaske(aktuell);
        }
        m_pAktMaske = aktuell;
    }
    CFenster* aktuell = IstFormatListe() ? static_cast<CFenster*>(m_pAktFormat) : m_pAktMaske;
    int zeile = ZeileVon(aktuell);
    if (zeile < 1) zeile = std::clamp(m_pGitter->GetRow(), 1, std::max(1, m_pGitter->GetRows() - 1));
    if (zeile < m_pGitter->GetRows()) {
        m_bBeschaeftigt = true;
        m_pGitter->SetRow(zeile);
        m_bBeschaeftigt = false;
        SetAktuell(ZeilenObjekt(zeile));
    }
    FormAktualisieren();
}

void CMaskenGrid::Fill()
{
    if (IstFormatListe()) {
        FillFormate();
    } else {
        FillMasken();
    }
}

void CMaskenGrid::KoepfeSetzen(int spalten)
{
    CVSFlexGrid& g = *m_pGitter;
    // Fewer rows first: every cell of the rows gets its state anew.
    g.SetRows(1);
    g.SetCols(spalten);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRows(static_cast<int>(IstFormatListe() ? m_apFormate.size() : m_apMasken.size()) + 1);
    for (int logisch = 0; logisch < spalten; ++logisch) {
        const int spalte = GridSpalte(logisch);
        const auto& [nr, zeile] = kMgKoepfe[static_cast<std::size_t>(logisch)];
        g.SetTextMatrix(0, spalte, LinguaText(nr, zeile));
        g.SetColWidth(spalte, m_aBreiten[static_cast<std::size_t>(logisch)]);
        const bool haken = logisch == kStandard || logisch == kImMenu || logisch == kAbfrage || logisch == kTagesliste;
        g.SetColDataType(spalte, haken ? grid::kTypBool : grid::kTypText);
        g.SetColHidden(spalte, false);
    }
}

void CMaskenGrid::SetHaken(int zeile, int logisch, bool an)
{
    const int spalte = GridSpalte(logisch);
    if (spalte < 0) return;
    m_pGitter->SetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte,
                       CGridWert(static_cast<std::int16_t>(an ? grid::kHakenGesetzt : grid::kHakenLeer)));
}

bool CMaskenGrid::GetHaken(int zeile, int logisch) const
{
    const int spalte = GridSpalte(logisch);
    if (spalte < 0) return false;
    return m_pGitter->GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsInt() == grid::kHakenGesetzt;
}

void CMaskenGrid::SetGrau(int zeile, int logisch, bool grau)
{
    const int spalte = GridSpalte(logisch);
    if (spalte < 0 || !grau) return;
    m_pGitter->SetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte, CGridWert(static_cast<std::int32_t>(kGrau)));
}

void CMaskenGrid::FillFormate()
{
    for (const char art : {'K', 'L', 'R', 'F'}) CAnsichtenVerw::EnsureDefaultFormat(art);
    m_bBeschaeftigt = true;
    m_pGitter->SetRedraw(0);
    KoepfeSetzen(4);
    int zeile = 1;
    for (CStp* stp : m_apFormate) {
        m_pGitter->SetTextMatrix(zeile, GridSpalte(kName), stp->m_strName);
        m_pGitter->SetTextMatrix(zeile, GridSpalte(kLangname), stp->m_strLangname);
        m_pGitter->SetRowData(zeile, CGridWert(static_cast<const void*>(static_cast<CFenster*>(stp))));
        SetHaken(zeile, kStandard, stp->HatFlag(CStp::kStandard));
        SetHaken(zeile, kImMenu, (stp->m_nZeitOptionen & CStp::kZeitOptionListe) != 0);
        m_pGitter->SetRowHidden(zeile, !ArtZeigen(stp->m_cArt));
        ++zeile;
    }
    m_pGitter->SetRedraw(1);
    m_bBeschaeftigt = false;
}

void CMaskenGrid::FillMasken()
{
    m_bBeschaeftigt = true;
    m_pGitter->SetRedraw(0);
    KoepfeSetzen(IstVtrListe() ? 7 : 6);
    int zeile = 1;
    for (CMask0* maske : m_apMasken) {
        m_pGitter->SetTextMatrix(zeile, GridSpalte(kName), maske->m_strName);
        m_pGitter->SetTextMatrix(zeile, GridSpalte(kLangname), maske->m_strLangName);
        m_pGitter->SetTextMatrix(zeile, GridSpalte(kArt), MaskenGridArtText(maske->m_cArt));
        m_pGitter->SetRowData(zeile, CGridWert(static_cast<const void*>(static_cast<CFenster*>(maske))));
        const bool abfrage = maske->HatOption('A');
        // A query, and a subject mask among the lesson masks, cannot be the
        // standard view.
        const bool keinStandard = abfrage || (m_nListenTyp == kMu && maske->m_cArt == 'F');
        if (keinStandard && maske->IstStandard()) maske->SetStandardFlag(0);
        SetHaken(zeile, kStandard, !keinStandard && maske->IstStandard());
        SetGrau(zeile, kStandard, keinStandard);
        SetGrau(zeile, kAbfrage, MgIstOhneAbfrage(maske->m_cArt) || maske->IstStandard());
        SetHaken(zeile, kAbfrage, abfrage);
        SetHaken(zeile, kImMenu, (maske->GetOptionByte(2) & CMask0::kMenueEintrag) != 0);
        if (IstVtrListe()) SetHaken(zeile, kTagesliste, maske->HatOption('D'));
        m_pGitter->SetRowHidden(zeile, !ArtZeigen(MgArtVon(*maske)));
        ++zeile;
    }
    if (IstVtrListe() && (TheDaten().GetModus() & CDaten::kModusVertretung) != 0) {
        m_pGitter->SetColHidden(GridSpalte(kImMenu), true);
    }
    m_pGitter->SetRedraw(1);
    m_bBeschaeftigt = false;
}

// ---- The current item ---------------------------------------------------------------

void CMaskenGrid::SetAktuell(CFenster* objekt)
{
    if (objekt == nullptr) return;
    if (IstFormatListe()) {
        m_pAktFormat = static_cast<CStp*>(objekt);
        TheDaten().m_pAktStp = m_pAktFormat;
    } else {
        m_pAktMaske = static_cast<CMask0*>(objekt);
        TheAnsichtenVerw().SetAktMaske(m_pAktMaske);
    }
}

void CMaskenGrid::ZeileAktuell(int zeile)
{
    if (zeile < 1 || zeile >= m_pGitter->GetRows()) return;
    m_bBeschaeftigt = true;
    m_pGitter->SetRow(zeile);
    m_bBeschaeftigt = false;
    SetAktuell(ZeilenObjekt(zeile));
    FormAktualisieren();
}

void CMaskenGrid::FormAktualisieren()
{
    if (m_pForm != nullptr) m_pForm->Aktualisieren();
}

void CMaskenGrid::OnEnterCell(int zeile)
{
    if (m_bBeschaeftigt) return;
    SetAktuell(ZeilenObjekt(zeile));
    TheDaten().m_nHilfeKontext = IstFormatListe() ? kMgHilfeFormate : kMgHilfeMasken;
    FormAktualisieren();
}

void CMaskenGrid::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if ((hint & 0x8000000) != 0) {
        BuildListe();
        Refresh();
        return;
    }
    if ((hint & 0x800) != 0 && IstFormatListe()) {
        const int zeile = ZeileVon(dynamic_cast<CStp*>(TheDaten().m_pAktStp));
        if (zeile > 0) ZeileAktuell(zeile);
    }
    if ((hint & 0x1000) != 0 && !IstFormatListe()) {
        const int zeile = ZeileVon(TheAnsichtenVerw().GetAktMaske());
        if (zeile > 0) ZeileAktuell(zeile);
    }
}

void CMaskenGrid::NameGewaehlt(std::string_view name)
{
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) {
        const CFenster* objekt = ZeilenObjekt(zeile);
        if (objekt != nullptr && objekt->m_strName == name) {
            ZeileAktuell(zeile);
            return;
        }
    }
}

// ---- Show, rename -------------------------------------------------------------------

void CMaskenGrid::OnAnsichtZeigen()
{
    if (IstFormatListe()) {
        if (m_pAktFormat != nullptr) m_pAktFormat->Open(0);
        return;
    }
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    if (IstVtrListe()) {
        CMask0* maske = m_pAktMaske != nullptr ? m_pAktMaske : (m_apMasken.empty() ? nullptr : m_apMasken.front());
        if (maske == nullptr) {
            ShowMeldungText("Internal Error 0001");
            return;
        }
        verw.SetAktMaske(maske);
        if (maske->GetMaske() != nullptr) {
            ShowMeldung(-(20040 * 100 + 1), maske->m_strName);
            return;
        }
        if (m_fnVtrFenster) m_fnVtrFenster();
        return;
    }
    if (m_pAktMaske == nullptr) return;
    if (m_pAktMaske->GetMaske() == nullptr) {
        m_pAktMaske->Open(0);
    } else if (m_pAktMaske->GetMaske()->m_fnFensterVorn) {
        m_pAktMaske->GetMaske()->m_fnFensterVorn();
    }
}

void CMaskenGrid::OnUmbenennen(int zeile)
{
    CFenster* objekt = ZeilenObjekt(zeile);
    if (objekt == nullptr) return;
    auto* stp = IstFormatListe() ? static_cast<CStp*>(objekt) : nullptr;
    auto* maske = IstFormatListe() ? nullptr : static_cast<CMask0*>(objekt);
    std::string& langname = stp != nullptr ? stp->m_strLangname : maske->m_strLangName;
    CKurznameDlg dialog(this, {});
    dialog.m_strKurzname = objekt->m_strName;
    dialog.m_strLangname = langname;
    if (m_fnDialog(dialog) != QDialog::Accepted) return;
    objekt->m_strName = dialog.m_strKurzname;
    langname = dialog.m_strLangname;
    m_pGitter->SetTextMatrix(zeile, GridSpalte(kName), objekt->m_strName);
    m_pGitter->SetTextMatrix(zeile, GridSpalte(kLangname), langname);
    FormAktualisieren();
}

// ---- Editing in the grid ------------------------------------------------------------

std::string CMaskenGrid::AlterText(const CFenster& objekt, int logisch) const
{
    if (logisch == kName) return objekt.m_strName;
    if (IstFormatListe()) return static_cast<const CStp&>(objekt).m_strLangname;
    return static_cast<const CMask0&>(objekt).m_strLangName;
}

void CMaskenGrid::OnStartEdit(int zeile, int spalte)
{
    m_strAlt = m_pGitter->GetTextMatrix(zeile, spalte);
    if (!IstFormatListe()) {
        if (CFenster* objekt = ZeilenObjekt(zeile)) SetAktuell(objekt);
    }
}

void CMaskenGrid::OnValidateEdit(int zeile, int spalte, bool& abbrechen)
{
    const CFenster* objekt = ZeilenObjekt(zeile);
    if (objekt == nullptr) return;
    const std::string text = m_pGitter->GetEditText();
    if (text != m_strAlt && CDbTabUser::CheckEdit(objekt, kMgAenderungListe, 0, 2) == 0) {
        abbrechen = true;
        return;
    }
    if (spalte != GridSpalte(kName)) return;
    for (int andere = 1; andere < m_pGitter->GetRows(); ++andere) {
        const CFenster* nachbar = ZeilenObjekt(andere);
        if (andere != zeile && nachbar != nullptr && MgGleichOhneFall(nachbar->m_strName, text)) {
            abbrechen = true;
            return;
        }
    }
    const bool standard = IstFormatListe() ? static_cast<const CStp*>(objekt)->HatFlag(CStp::kStandard)
                                           : static_cast<const CMask0*>(objekt)->IstStandard();
    if (standard && !MgGleichOhneFall(text, objekt->m_strName)) abbrechen = true;
}

void CMaskenGrid::OnCellEdited(int zeile, int spalte)
{
    CFenster* objekt = ZeilenObjekt(zeile);
    if (objekt == nullptr || m_bBeschaeftigt) return;
    SetAktuell(objekt);
    int logisch = -1;
    for (int l = 0; l < kSpalten; ++l) {
        if (GridSpalte(l) == spalte) logisch = l;
    }
    auto* maske = IstFormatListe() ? nullptr : static_cast<CMask0*>(objekt);
    switch (logisch) {
    case kStandard: StandardGeaendert(zeile, *objekt); break;
    case kImMenu:
        if (maske != nullptr) {
            maske->SetOptionBits(2, CMask0::kMenueEintrag, GetHaken(zeile, kImMenu));
        } else {
            static_cast<CStp*>(objekt)->ToggleListenOption();
        }
        Refresh();
        break;
    case kAbfrage:
        if (maske != nullptr) AbfrageGeaendert(zeile, *maske);
        break;
    case kTagesliste:
        if (maske != nullptr) {
            maske->SetOption('D', GetHaken(zeile, kTagesliste));
            Refresh();
        }
        break;
    case kName:
    case kLangname: NamenGeaendert(zeile, logisch, *objekt); break;
    default: break;
    }
}

void CMaskenGrid::StandardGeaendert(int zeile, CFenster& objekt)
{
    if (IstFormatListe()) {
        auto& stp = static_cast<CStp&>(objekt);
        stp.SetStandard();
        Fill();
        ZeileAktuell(zeile);
        return;
    }
    auto& maske = static_cast<CMask0&>(objekt);
    if (maske.HatOption('A')) {
        ShowMeldung(61243, maske.m_strName);
    } else if (m_nListenTyp == kMu && maske.m_cArt == 'F') {
        ShowMeldung(61244, maske.m_strName);
    } else {
        maske.SetStandard();
    }
    Fill();
    ZeileAktuell(zeile);
}

void CMaskenGrid::AbfrageGeaendert(int zeile, CMask0& maske)
{
    const bool gesetzt = GetHaken(zeile, kAbfrage);
    int meldung = 0;
    if (MgIstOhneAbfrage(maske.m_cArt)) {
        meldung = 61245;
    } else if (maske.IstStandard()) {
        meldung = gesetzt ? 10021 : 61242;
    }
    if (meldung != 0) {
        ShowMeldung(meldung, maske.m_strName);
        SetHaken(zeile, kAbfrage, false);
        return;
    }
    maske.SetOption('A', gesetzt);
    Refresh();
}

void CMaskenGrid::NamenGeaendert(int zeile, int logisch, CFenster& objekt)
{
    const std::string text = m_pGitter->GetTextMatrix(zeile, GridSpalte(logisch));
    if (text.empty()) {
        m_pGitter->SetTextMatrix(zeile, GridSpalte(logisch), AlterText(objekt, logisch));
        return;
    }
    if (logisch == kName) {
        const bool standard = IstFormatListe() ? static_cast<CStp&>(objekt).HatFlag(CStp::kStandard)
                                               : static_cast<CMask0&>(objekt).IstStandard();
        if (!standard) objekt.m_strName = text;
        m_pGitter->SetTextMatrix(zeile, GridSpalte(kName), objekt.m_strName);
    } else if (IstFormatListe()) {
        static_cast<CStp&>(objekt).m_strLangname = text;
    } else {
        static_cast<CMask0&>(objekt).m_strLangName = text;
    }
    FormAktualisieren();
}

// ---- New, fields, delete ---------------------------------------------------------

void CMaskenGrid::OnNeu()
{
    const int art = IstFormatListe() ? CDb::kAktionFormat : CDb::kAktionMaske;
    if (CDbTabUser::CheckEdit(nullptr, art, 0, 2) == 0) return;
    if (CFenster* objekt = ZeilenObjekt(m_pGitter->GetRow())) SetAktuell(objekt);
    if (IstFormatListe()) {
        NeuesFormat();
    } else {
        NeueMaske();
    }
}

void CMaskenGrid::NeuesFormat()
{
    CStp* aktuell = m_pAktFormat;
    if (aktuell == nullptr) return;
    CKurznameDlg dialog(this, LinguaText(40100, 1));
    dialog.m_strKurzname = LinguaText(9036, 1) + "-" + aktuell->m_strName;
    dialog.m_strLangname = aktuell->m_strLangname;
    if (m_fnDialog(dialog) != QDialog::Accepted) return;
    auto neu = std::make_unique<CStp>();
    neu->CopyFrom(*aktuell, CStp::kViewsBehalten);
    neu->m_strName = dialog.m_strKurzname;
    neu->m_strLangname = dialog.m_strLangname;
    for (const std::uint32_t bit : {CStp::kStandard, CStp::kStandardNormal, CStp::kStandardMinuten, CStp::kStandardVertretung}) {
        neu->SetFlag(bit, false);
    }
    CStp& format = InsertStp(std::move(neu), aktuell);
    TheDaten().m_pAktStp = &format;
    m_pAktFormat = &format;
    format.Open(0);
    BuildListe();
    Refresh();
}

void CMaskenGrid::NeueMaske()
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    CMask0* alt = verw.GetAktMaske();
    if (alt == nullptr) return;
    char art = alt->m_cArt;
    if (alt->GetTyp() == kUn && alt->IstStandard() && alt->HatOption('A')) art = 'A';
    std::unique_ptr<CMask0> neu = verw.CreateMask0(art, alt->GetTyp());
    neu->CopyFelder(*alt);
    neu->SetOption('A', alt->HatOption('A'));
    neu->SetOption('D', alt->HatOption('D'));
    CKurznameDlg dialog(this, LinguaText(40101, 1));
    dialog.m_strKurzname = neu->m_strName;
    dialog.m_strLangname = neu->m_strLangName;
    if (m_fnDialog(dialog) != QDialog::Accepted || verw.FindMask0(dialog.m_strKurzname, alt->GetTyp(), art) != nullptr) {
        verw.SetAktMaske(alt);
        return;
    }
    neu->m_strName = dialog.m_strKurzname;
    neu->m_strLangName = dialog.m_strLangname;
    CMask0& maske = verw.InsertMask0(std::move(neu), alt);
    verw.SetAktMaske(&maske);
    m_pAktMaske = &maske;
    BuildListe();
    Refresh();
}

void CMaskenGrid::OnFelder()
{
    CMask0* maske = GetAktMaske();
    if (maske == nullptr) return;
    const int zeile = ZeileVon(maske);
    if (zeile > 0) {
        maske->SetOption('A', GetHaken(zeile, kAbfrage));
        if (IstVtrListe()) maske->SetOption('D', GetHaken(zeile, kTagesliste));
    }
    CFelderDlg dialog(*maske, this);
    if (m_fnDialog(dialog) == QDialog::Accepted) Fill();
}

void CMaskenGrid::OnAnsichtLoeschen()
{
    std::vector<CFenster*> objekte;
    for (int i = 0; i < m_pGitter->GetSelectedRows(); ++i) {
        if (CFenster* objekt = ZeilenObjekt(m_pGitter->GetSelectedRow(i))) objekte.push_back(objekt);
    }
    if (objekte.empty()) {
        if (CFenster* objekt = ZeilenObjekt(m_pGitter->GetRow())) objekte.push_back(objekt);
    }
    // Every view's right first: one refusal and nothing changes.
    const int art = IstFormatListe() ? CDb::kAktionFormat : CDb::kAktionMaske;
    for (const CFenster* objekt : objekte) {
        if (CDbTabUser::CheckEdit(objekt, art, 0, 2) == 0) return;
    }
    for (CFenster* objekt : objekte) {
        if (IstFormatListe()) {
            LoescheFormat(*static_cast<CStp*>(objekt));
        } else {
            LoescheMaske(*static_cast<CMask0*>(objekt));
        }
    }
    BuildListe();
    Refresh();
}

void CMaskenGrid::LoescheMaske(CMask0& maske)
{
    if (maske.IstStandard()) {
        ShowMeldung(-(2910 * 100 + 1), maske.m_strName);
        return;
    }
    if (maske.GetMaske() != nullptr) {
        ShowMeldung(35, maske.m_strName);
        return;
    }
    if (m_pAktMaske == &maske) m_pAktMaske = nullptr;
    if (m_pGezogenMaske == &maske) m_pGezogenMaske = nullptr;
    if (m_pGemerktMaske == &maske) m_pGemerktMaske = nullptr;
    TheAnsichtenVerw().DeleteMask0(&maske);
}

void CMaskenGrid::LoescheFormat(CStp& stp)
{
    if (stp.HatFlag(CStp::kStandard)) {
        ShowMeldung(-(2910 * 100 + 1), stp.m_strName);
        return;
    }
    if (!stp.m_apViews.empty()) {
        ShowMeldung(35, stp.m_strName);
        return;
    }
    const int position = StpIndex(&stp);
    if (m_pAktFormat == &stp) m_pAktFormat = nullptr;
    if (m_pGezogenFormat == &stp) m_pGezogenFormat = nullptr;
    if (m_pGemerktFormat == &stp) m_pGemerktFormat = nullptr;
    TheAnsichtenVerw().AddGeloescht(RemoveStp(&stp));
    const std::vector<CStp*> liste = GetStpListe();
    if (!liste.empty() && TheDaten().m_pAktStp == nullptr) {
        TheDaten().m_pAktStp = liste[std::min(static_cast<std::size_t>(std::max(position, 0)), liste.size() - 1)];
    }
}

// ---- Order -----------------------------------------------------------------------

void CMaskenGrid::ReihenfolgeUebernehmen()
{
    if (IstFormatListe()) {
        std::vector<CStp*> reihenfolge;
        for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) {
            if (CFenster* objekt = ZeilenObjekt(zeile)) reihenfolge.push_back(static_cast<CStp*>(objekt));
        }
        SetStpReihenfolge(reihenfolge);
    } else {
        std::vector<CMask0*> reihenfolge;
        for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) {
            if (CFenster* objekt = ZeilenObjekt(zeile)) reihenfolge.push_back(static_cast<CMask0*>(objekt));
        }
        TheAnsichtenVerw().SetReihenfolge(reihenfolge);
    }
    BuildListe();
}

void CMaskenGrid::OnKopfEcke()
{
    m_nSortCode = m_nSortCode == grid::kSortTextAuf ? grid::kSortTextAb : grid::kSortTextAuf;
    m_pGitter->SetCol(GridSpalte(kName));
    m_pGitter->SetColSel(GridSpalte(kName));
    m_pGitter->SetSort(m_nSortCode);
    ReihenfolgeUebernehmen();
    m_bSortiert = true;
    Refresh();
}

void CMaskenGrid::OnBeforeSort()
{
    m_pGemerktMaske = m_pAktMaske;
    m_pGemerktFormat = m_pGezogenFormat;
}

void CMaskenGrid::OnAfterSort()
{
    const CFenster* gemerkt = IstFormatListe() ? static_cast<CFenster*>(m_pGemerktFormat) : m_pGemerktMaske;
    if (const int zeile = ZeileVon(gemerkt); zeile > 0) ZeileAktuell(zeile);
    ReihenfolgeUebernehmen();
    m_bSortiert = true;
    Refresh();
}

void CMaskenGrid::OnBeforeMoveRow(int /*zeile*/, int& position)
{
    if (!m_bSortiert) return;
    ShowMeldung(-(61651 * 100 + 1));
    position = -1;
}

void CMaskenGrid::OnAfterMoveRow(int zeile, int position)
{
    (void)zeile;
    // The grid moved the row already: its order is the new list order.
    ReihenfolgeUebernehmen();
    Refresh();
    ZeileAktuell(position);
}

void CMaskenGrid::OnDragStart(int zeile)
{
    m_nZugZeile = zeile;
    CFenster* objekt = ZeilenObjekt(zeile);
    m_pGezogenMaske = IstFormatListe() ? nullptr : static_cast<CMask0*>(objekt);
    m_pGezogenFormat = IstFormatListe() ? static_cast<CStp*>(objekt) : nullptr;
}

void CMaskenGrid::OnDragDrop(int zeile)
{
    if (m_bSortiert) {
        ShowMeldung(-(61651 * 100 + 1));
        return;
    }
    const int ziel = std::max(zeile, 1);
    CFenster* vor = ZeilenObjekt(ziel);
    if (IstFormatListe()) {
        if (m_pGezogenFormat == nullptr) return;
        MoveStp(m_pGezogenFormat, static_cast<CStp*>(vor));
    } else {
        if (m_pGezogenMaske == nullptr) return;
        TheAnsichtenVerw().MoveMask(m_pGezogenMaske, static_cast<CMask0*>(vor));
    }
    BuildListe();
    Refresh();
    ZeileAktuell(ziel > m_nZugZeile ? ziel - 1 : ziel);
}

// ---- Columns -----------------------------------------------------------------------

void CMaskenGrid::OnAfterMoveColumn(int spalte, int position)
{
    // The stored positions of the shown columns numbered 0.. in their grid
    // order, then the moved one takes its place.
    int logisch = -1;
    int gezeigt = 0;
    for (int l = 0; l < kSpalten; ++l) gezeigt += GridSpalte(l) >= 0 ? 1 : 0;
    std::array<int, kSpalten> verdichtet{};
    for (int l = 0; l < kSpalten; ++l) {
        const int g = GridSpalte(l);
        verdichtet[static_cast<std::size_t>(l)] = g >= 0 ? g : gezeigt++;
        if (g == spalte) logisch = l;
    }
    if (logisch < 0) return;
    m_aPositionen = verdichtet;
    SpalteVerschoben(m_aPositionen, kSpalten, logisch, position);
}

void CMaskenGrid::OnAfterUserResize(int spalte)
{
    for (int l = 0; l < kSpalten; ++l) {
        if (GridSpalte(l) == spalte) m_aBreiten[static_cast<std::size_t>(l)] = m_pGitter->GetColWidth(spalte);
    }
}
