// The common part of the masks over absences, events, reductions and
// substitutions: span, row numbers in column 0, the grid's order, copies,
// and the texts of dates and periods.

#include "views/maske_zeitraum.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "base/datumformat.h"
#include "base/datumtext.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "base/zellwert.h"
#include "base/ziehinfo.h"
#include "calendar/kalendertag.h"
#include "grid/elementcombotext.h"
#include "grid/gridkern.h"
#include "model/dokumentaenderung.h"
#include "model/feld.h"
#include "model/maskenclip.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "substitution/tavero.h"
#include "model/zrstunde.h"
#include "model/zrstundendef.h"
#include "views/ansichtenverw.h"
#include "views/datumvergleich.h"
#include "views/mask0.h"
#include "views/maske_abseinstellungen.h"
#include "views/maskspalten.h"

namespace {

// The whole text as a number; false when it is none.
bool ZeitraumZahl(std::string_view text, double& wert)
{
    if (text.empty()) return false;
    const std::string kopie(text);
    char* ende = nullptr;
    wert = std::strtod(kopie.c_str(), &ende);
    return ende != nullptr && *ende == '\0';
}

// Negative, 0 or positive: a before, equal to or after b in the field's
// order.
int ZeitraumVergleich(const CFeld& feld, const std::string& a, const std::string& b)
{
    if (feld.m_nArt == CFeld::kDatum) return VergleicheDatumText(a, b);
    double x = 0;
    double y = 0;
    if (ZeitraumZahl(a, x) && ZeitraumZahl(b, y)) return x < y ? -1 : (x > y ? 1 : 0);
    return a.compare(b);
}

}  // namespace

CMaskeZeitraum::CMaskeZeitraum(CMask0& maske0) : CMaske(maske0)
{
    m_pAktElement = maske0.m_pElement;
    m_Von = GetKalenderTag();
    m_Bis = m_Von;
}

std::string CMaskeZeitraum::ApplyAuswahl(char art, CElement* element, const CDatum& von, const CDatum& bis)
{
    SetAuswahlArt(art);
    m_pAktElement = element;
    m_Von = von;
    m_Bis = bis;
    if (CMask0* def = GetMask0()) {
        def->m_DatumVon = von;
        def->m_DatumBis = bis;
    }
    const std::string info = GetInfoText();
    // The day's substitutions are checked with its own period.
    if (von == bis) TheTavero().CheckVtr(von.GetTag(), bis.GetTag(), std::max(0, GetPeriodeAmTag(von.GetTag())));
    m_bNeuAufbau = true;
    FillZeilen(1);
    RefreshViews();
    return info;
}

void CMaskeZeitraum::WahlErneutAnwenden()
{
    if (m_fnWahlAnwenden) {
        m_fnWahlAnwenden();
    } else {
        ApplyAuswahl(0, m_pAktElement, m_Von, m_Bis);
    }
}

int CMaskeZeitraum::GetSpanModus() const
{
    const CMask0* def = GetMask0();
    const std::uint8_t bits = def != nullptr ? def->GetOptionByte(1) : kMaskOptionTag;
    if ((bits & kMaskOptionTag) != 0) return kTag;
    return (bits & kMaskOptionWoche) != 0 ? kWoche : kVonBis;
}

void CMaskeZeitraum::SetSpanModus(int modus)
{
    CMask0* def = GetMask0();
    if (def == nullptr) return;
    def->SetOptionBits(1, kMaskOptionTag | kMaskOptionWoche, false);
    if (modus == kTag) def->SetOptionBits(1, kMaskOptionTag, true);
    if (modus == kWoche) def->SetOptionBits(1, kMaskOptionWoche, true);
}

void CMaskeZeitraum::SetAuswahlArt(char art)
{
    if (art != 0) SetArt(art);
    const char eigene = GetArt();
    const char klein = static_cast<char>(eigene - 'A' + 'a');
    if (m_cAuswahl != 'A' && m_cAuswahl != eigene && m_cAuswahl != klein) m_cAuswahl = eigene;
}

CFeld* CMaskeZeitraum::Feld(int feldId) const
{
    for (const auto& feld : m_aFelder) {
        if (feld->m_nId == feldId) return feld.get();
    }
    return nullptr;
}

void CMaskeZeitraum::EingabeZeileVerlassen(int zeile, int spalte, const std::function<bool()>& darf,
                                           const std::function<int()>& neu)
{
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr || m_bLeaveLaeuft) return;
    if (zeile <= 0 || zeile >= grid->GetRows() || spalte < 0 || spalte >= grid->GetCols()) return;
    const std::string text(grid->TextRef(zeile, spalte));
    if (text.empty() || !darf()) return;
    m_bLeaveLaeuft = true;
    const int neueZeile = neu();
    if (neueZeile > 0 && neueZeile < grid->GetRows()) {
        grid->SetRow(neueZeile);
        grid->SetTextMatrix(neueZeile, spalte, text);
        spalten->OnAfterEdit(neueZeile, spalte);
    }
    m_bLeaveLaeuft = false;
}

int CMaskeZeitraum::FindGridZeile(int nummer) const
{
    const CGridKern* grid = GetGrid();
    if (grid == nullptr || nummer <= 0 || grid->GetCols() == 0) return -1;
    const std::string text = std::to_string(nummer);
    for (int zeile = 1; zeile < grid->GetRows(); ++zeile) {
        if (grid->TextRef(zeile, 0) == text) return zeile;
    }
    return -1;
}

int CMaskeZeitraum::GridNummer(int zeile) const
{
    const CGridKern* grid = GetGrid();
    if (grid == nullptr || zeile <= 0 || zeile >= grid->GetRows() || grid->GetCols() == 0) return 0;
    int nummer = 0;
    const std::string_view text = grid->TextRef(zeile, 0);
    std::from_chars(text.data(), text.data() + text.size(), nummer);
    return nummer;
}

std::vector<int> CMaskeZeitraum::SerienIndizes(bool ganzeListe, bool auswahl) const
{
    if (auswahl && !ganzeListe) return AuswahlIndizes();
    std::vector<int> indizes;
    for (int i = 0; i < GetZeilenZahl(); ++i) indizes.push_back(i);
    return indizes;
}

const CDragInfo* CMaskeZeitraum::DropBeginn(int zeile, int spalte)
{
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr) return nullptr;
    spalten->m_bBeschaeftigt = false;
    const CDragInfo* drag = GetCurrentDrag();
    if (drag != nullptr) return drag;
    if (zeile == 0) {
        if (MoveSpalte(TheAnsichtenVerw().m_nDragFeld, spalte + 1) != 0) FillZeilen(1);
    } else if (zeile > 0 && zeile < grid->GetRows()) {
        grid->SetRow(zeile);
    }
    return nullptr;
}

std::vector<int> CMaskeZeitraum::AuswahlIndizes() const
{
    int erste = 0;
    int letzte = 0;
    GetAuswahl(erste, letzte);
    std::vector<int> indizes;
    for (int zeile = std::max(erste, 1); zeile <= letzte && zeile <= GetZeilenZahl(); ++zeile) {
        indizes.push_back(zeile - 1);
    }
    return indizes;
}

void CMaskeZeitraum::SelectAktZeile()
{
    CGridKern* grid = GetGrid();
    if (grid == nullptr || grid->GetRows() < 3) return;
    const int n = GetZeilenZahl();
    for (int zeile = 1; zeile < grid->GetRows() && zeile <= n; ++zeile) {
        const int nummer = GridNummer(zeile);
        for (int i = zeile - 1; i < n; ++i) {
            if (ZeilenNummer(i) == nummer) {
                if (i != zeile - 1) SwapZeilen(i, zeile - 1);
                break;
            }
        }
    }
    const int zeile = FindGridZeile(AktNummer());
    if (zeile > 0) {
        grid->SetRow(zeile);
        if (GetSpalten() != nullptr) GetSpalten()->m_nZeile = zeile;
    }
}

void CMaskeZeitraum::SortiereNachFeldern(const std::function<void(const std::vector<int>&)>& ordne)
{
    std::vector<const CFeld*> sortFelder;
    for (const auto& feld : m_aFelder) {
        if (feld->IsGezeigt() && feld->m_nSortNr > 0) sortFelder.push_back(feld.get());
    }
    const int n = GetZeilenZahl();
    if (sortFelder.empty() || n < 2) return;
    std::stable_sort(sortFelder.begin(), sortFelder.end(),
                     [](const CFeld* a, const CFeld* b) { return a->m_nSortNr < b->m_nSortNr; });
    std::vector<std::vector<std::string>> schluessel(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        LadeZeile(i);
        for (const CFeld* feld : sortFelder) schluessel[static_cast<std::size_t>(i)].push_back(SortSchluessel(*feld));
    }
    std::vector<int> reihenfolge(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) reihenfolge[static_cast<std::size_t>(i)] = i;
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) {
        const auto& ka = schluessel[static_cast<std::size_t>(a)];
        const auto& kb = schluessel[static_cast<std::size_t>(b)];
        for (std::size_t k = 0; k < sortFelder.size(); ++k) {
            const int c = ZeitraumVergleich(*sortFelder[k], ka[k], kb[k]);
            if (c != 0) return c < 0;
        }
        return false;
    });
    ordne(reihenfolge);
}

void CMaskeZeitraum::SchreibeZeile(int zeile, bool nurLesen)
{
    CMaskSpalten* spalten = GetSpalten();
    if (spalten == nullptr) return;
    spalten->m_nZeile = zeile;
    std::vector<std::uint32_t> farben;
    for (CFeld* feld : spalten->GetSpalten()) {
        farben.push_back(feld->m_nHintergrund);
        if (nurLesen) feld->m_nHintergrund = NurLesenFarbe();
    }
    spalten->WriteZeile(0x08);
    for (std::size_t i = 0; i < farben.size(); ++i) spalten->GetSpalten()[i]->m_nHintergrund = farben[i];
}

std::string CMaskeZeitraum::SortSchluessel(const CFeld& feld) const { return feld.m_strNeu; }

std::uint32_t CMaskeZeitraum::NurLesenFarbe() const { return CFeld::kNurLesenFarbe; }

void CMaskeZeitraum::SetzeRedraw(bool an) { GetGrid()->SetRedraw(an ? 1 : 0); }

void CMaskeZeitraum::SetzeZeilen(int zeilen)
{
    GetGrid()->SetRows(zeilen);
    GetGrid()->SetFixedRows(1);
}

void CMaskeZeitraum::SpaltenAufbauen()
{
    GetSpalten()->Build();
    GetSpalten()->SetupSpalten();
}

void CMaskeZeitraum::SpaltenFormatieren(int flags)
{
    GetSpalten()->FormatSpalten(flags);
    GetGrid()->SetFixedCols(std::min(1, GetGrid()->GetCols()));
}

void CMaskeZeitraum::EingabeZeile(int zeile)
{
    GetGrid()->SetRows(zeile + 1);
    GetSpalten()->m_nZeile = zeile;
    GetSpalten()->ClearZeile();
}

void CMaskeZeitraum::AktuelleZeile(int zeile)
{
    if (zeile <= 0 || zeile >= GetGrid()->GetRows()) return;
    GetGrid()->SetRow(zeile);
    GetSpalten()->m_nZeile = zeile;
}

void CMaskeZeitraum::SetzeAuswahlListe(int feldId, char art, int flags)
{
    const CFeld* feld = Feld(feldId);
    if (feld == nullptr || !feld->IsGezeigt() || feld->m_nSpalte <= 0) return;
    GetGrid()->SetColComboList(feld->m_nSpalte - 1, ElementComboListText(art, flags));
}

void CMaskeZeitraum::SerieAnfang(bool an) { TheAnsichtenVerw().m_bSerie = an; }

bool CMaskeZeitraum::LoeschenFrage() { return ShowMeldung(20019, {}, 0, {}, 0, MB_YESNO) == IDYES; }

void CMaskeZeitraum::NachLoeschen()
{
    m_bNeuAufbau = true;
    FillZeilen(0);
    RefreshViews();
    MarkDokumentGeaendert();
}

std::string CMaskeZeitraum::OnEditCopy()
{
    MarkDokumentGeaendert();
    const CGridKern* grid = GetGrid();
    const CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr) return {};
    TheMaskenClip().SetElement(m_pAktElement);
    std::string text;
    for (int spalte = 0; spalte < grid->GetCols(); ++spalte) {
        if (spalte > 0) text += '\t';
        text += grid->TextRef(0, spalte);
    }
    text += "\r\n";
    for (const int i : AuswahlIndizes()) {
        if (ZeileGeloescht(i)) continue;
        LadeZeile(i);
        text += spalten->ZeileAlsText() + "\r\n";
    }
    return text;
}

void CMaskeZeitraum::OnEditCut()
{
    MarkDokumentGeaendert();
    FillZeilen(0);
}

void CMaskeZeitraum::OnEditPaste()
{
    MarkDokumentGeaendert();
    m_bNeuAufbau = true;
    FillZeilen(0);
}

std::string CMaskeZeitraum::DatumText(const CDatum& datum)
{
    CZellWert zelle;
    CellDateText(zelle, datum, datum.IsEmpty(), 0);
    return zelle.m_strText;
}

CDatum CMaskeZeitraum::ParseDatum(std::string_view text, const CDatum& bisher, bool bis)
{
    CDatum datum = bisher;
    ParseDateCell(text, datum, bis ? 2 : 1);
    if (datum.IsEmpty() && !Getrimmt(text).empty()) return bisher;
    return datum;
}

std::string CMaskeZeitraum::PeriodenName(const CDatum& tag, int stunde)
{
    if (tag.IsEmpty()) return {};
    const CZrStunde* slot = TheZeitraster().FindStunde(tag.GetWochentag(), stunde);
    return slot != nullptr ? slot->m_strLabel : std::string();
}

int CMaskeZeitraum::ParsePeriode(std::string_view text, bool bis)
{
    const CZeitraster& raster = TheZeitraster();
    const std::string_view name = Getrimmt(text);
    for (int periode = 1; periode <= raster.m_nStundenProTag && !name.empty(); ++periode) {
        const CZrStundenDef* def = raster.GetStundenDef(periode);
        if (def != nullptr && def->m_strLabel == name) return periode;
    }
    return bis ? std::max(1, raster.m_nStundenProTag) : 1;
}

int CMaskeZeitraum::CheckAlleRechte(const std::vector<CElement0*>& datensaetze, int art)
{
    for (CElement0* satz : datensaetze) {
        if (CDbTabUser::CheckEdit(satz, art, 0, 1) != 0) continue;
        // The refusal of this record shows; nothing is changed.
        CDbTabUser::CheckEdit(satz, art, 0, 2);
        return 0;
    }
    return 1;
}
