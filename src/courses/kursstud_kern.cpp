// The course/student lists: set-up, column layouts, edits and copying.

#include "courses/kursstud_kern.h"

#include <algorithm>

#include "base/meldung.h"
#include "courses/detail/kursstud_layout.h"
#include "courses/kursstud_fenster.h"
#include "grid/griderweiterung.h"
#include "grid/gridkern.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/wal.h"

using namespace kursstud;


CKursStudKern::CKursStudKern(CFensterKursStud& fenster, CGridKern& kurse, CGridKern& detail, CGridKern& studenten)
    : m_rFenster(fenster),
      m_rKurse(kurse),
      m_rDetail(detail),
      m_rStudenten(studenten),
      m_pKursLayout(std::make_unique<CLayout>("1", kKSpalten)),
      m_pStudentLayout(std::make_unique<CLayout>("3", kSSpalten)),
      m_pDetailStudentLayout(std::make_unique<CLayout>("2S", kDStudentSpalten)),
      m_pDetailKursLayout(std::make_unique<CLayout>("2K", kDKursSpalten))
{
}

CKursStudKern::~CKursStudKern() { LayoutsSpeichern(); }

void CKursStudKern::LayoutsSpeichern()
{
    m_pKursLayout->Speichern();
    m_pStudentLayout->Speichern();
    m_pDetailStudentLayout->Speichern();
    m_pDetailKursLayout->Speichern();
}

CGridKern& CKursStudKern::Grid(int liste) const
{
    return liste == 0 ? m_rKurse : liste == 1 ? m_rDetail : m_rStudenten;
}

CKursStudKern::CLayout& CKursStudKern::Layout(int liste) const
{
    if (liste == 0) return *m_pKursLayout;
    if (liste == 2) return *m_pStudentLayout;
    return m_bDetailStudenten ? *m_pDetailStudentLayout : *m_pDetailKursLayout;
}

int CKursStudKern::SpaltenZahl(int liste) const { return static_cast<int>(Layout(liste).reihenfolge.size()); }

int CKursStudKern::GridSpalte(int liste, int logisch) const
{
    const CLayout& l = Layout(liste);
    return logisch >= 0 && logisch < static_cast<int>(l.reihenfolge.size()) ? l.reihenfolge[static_cast<std::size_t>(logisch)] : -1;
}

bool CKursStudKern::IsSpalteSichtbar(int liste, int logisch) const
{
    const int spalte = GridSpalte(liste, logisch);
    return spalte >= 0 && Grid(liste).GetColWidth(spalte) >= kVersteckt && !Grid(liste).GetColHidden(spalte);
}

void CKursStudKern::RichteListeEin(CGridKern& g, int liste)
{
    const CLayout& l = Layout(liste);
    const int anzahl = static_cast<int>(l.reihenfolge.size());
    g.SetEditable(1);
    kursstud::GridEinrichten(g, anzahl, std::max(g.GetRows(), 1));
    g.SetExplorerBar(7);
    g.SetAllowUserResizing(1);
    g.SetScrollTrack(true);
    const auto& texte = liste == 0 ? std::span<const CSpaltenText>(kKursSpaltenTexte) : std::span<const CSpaltenText>(kStudentSpaltenTexte);
    for (int i = 0; i < anzahl; ++i) {
        const int spalte = l.reihenfolge[static_cast<std::size_t>(i)];
        g.SetTextMatrix(0, spalte, SpaltenKopfText(texte[static_cast<std::size_t>(i)]));
        const int breite = l.breiten[static_cast<std::size_t>(i)];
        g.SetColWidth(spalte, breite);
        g.SetColHidden(spalte, breite < kVersteckt);
    }
}

void CKursStudKern::ErsteAnzeige()
{
    m_rFenster.m_nPin = 0;
    RichteListeEin(m_rKurse, 0);
    LoadKurse();
    FillKursGrid();
    RichteListeEin(m_rStudenten, 2);
    LoadStudenten(m_rFenster.m_pKlasse != nullptr ? 2 : 1);
    FillStudentGrid();
    for (const int liste : {0, 2}) {
        if (Layout(liste).Summe() != 0) continue;
        CGridKern& g = Grid(liste);
        g.AutoSize(0, g.GetCols() - 1);
        g.SetColWidth(GridSpalte(liste, kMarkiertSpalte), kMarkiertBreite);
    }
    // The detail pane: read-only, columns moved by their headings.
    m_strDetail1.clear();
    m_strDetail2.clear();
    m_rDetail.SetEditable(0);
    m_rDetail.SetCols(kDKursSpalten);
    m_rDetail.SetRows(1);
    m_rDetail.SetFixedRows(1);
    m_rDetail.SetExplorerBar(2);
    m_rDetail.SetAllowUserResizing(1);
    m_rDetail.SetScrollTrack(true);
}

bool CKursStudKern::DarfBearbeiten(int liste, int spalte) const
{
    if (liste == 0) {
        return spalte == GridSpalte(0, kKMarkiert) || spalte == GridSpalte(0, kKMin) || spalte == GridSpalte(0, kKMax);
    }
    return liste == 2 && spalte == GridSpalte(2, kSMarkiert);
}

bool CKursStudKern::DarfStudentAendern(int zeile) const
{
    const int index = CGridErweiterung::GetRowDataInt(m_rStudenten, zeile);
    if (index < 0 || index >= static_cast<int>(m_aStudenten.size())) return false;
    return CDbTabUser::CheckEdit(m_aStudenten[static_cast<std::size_t>(index)].pStudent, 103, CDb::kUnterStudentKurse, 2) != 0;
}

bool CKursStudKern::PruefeBearbeitung(int liste, int zeile, int spalte, std::string_view text)
{
    const CGridKern& g = Grid(liste);
    const int index = CGridErweiterung::GetRowDataInt(g, zeile);
    if (liste == 2) return text == g.GetTextMatrix(zeile, spalte) || DarfStudentAendern(zeile);
    if (liste != 0 || index < 0 || index >= static_cast<int>(m_apKurse.size())) return false;
    if (spalte != GridSpalte(0, kKMin) && spalte != GridSpalte(0, kKMax)) return true;
    const CKurs& kurs = *m_apKurse[static_cast<std::size_t>(index)];
    if (text != g.GetTextMatrix(zeile, spalte) && kurs.m_pUnt != nullptr &&
        CDbTabUser::CheckEdit(*kurs.m_pUnt, CUntDbDienst::kAktionUnt, 0, 2) == 0) {
        return false;
    }
    if (!PruefeSchuelerzahl(text)) {
        ShowMeldung(kMeldungSchuelerzahl);
        return false;
    }
    return true;
}

void CKursStudKern::NachBearbeitung(int liste, int zeile, int spalte)
{
    if (spalte == GridSpalte(liste, kMarkiertSpalte)) {
        MarkeUebernehmen(liste, zeile);
        return;
    }
    if (liste != 0) return;
    const int index = CGridErweiterung::GetRowDataInt(m_rKurse, zeile);
    if (index < 0 || index >= static_cast<int>(m_apKurse.size())) return;
    const int logisch = spalte == GridSpalte(0, kKMin) ? kKMin : kKMax;
    SetKursGrenze(*m_apKurse[static_cast<std::size_t>(index)], logisch,
                  PruefeSchuelerzahl(m_rKurse.GetTextMatrix(zeile, spalte)).value_or(0));
}

// The edited row's new state goes to its object, and to every row of the
// selected range when the row lies in it; the count follows every object
// whose bit changed.
void CKursStudKern::MarkeUebernehmen(int liste, int zeile)
{
    CGridKern& g = Grid(liste);
    const int spalte = GridSpalte(liste, kMarkiertSpalte);
    const bool an = g.GetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte).AlsInt() == grid::kHakenGesetzt;
    int& zaehler = liste == 0 ? m_nMarkierteKurse : m_nMarkierteStudenten;
    const auto setze = [&](int z) {
        const int index = CGridErweiterung::GetRowDataInt(g, z);
        std::uint8_t* flags = nullptr;
        if (liste == 0 && index >= 0 && index < static_cast<int>(m_apKurse.size())) {
            flags = &m_apKurse[static_cast<std::size_t>(index)]->m_nFlags;
        } else if (liste == 2 && index >= 0 && index < static_cast<int>(m_aStudenten.size())) {
            flags = &m_aStudenten[static_cast<std::size_t>(index)].pStudent->m_nFlags1;
        }
        if (flags == nullptr || ((*flags & CKurs::kMarkiert) != 0) == an) return;
        *flags = static_cast<std::uint8_t>(an ? (*flags | CKurs::kMarkiert) : (*flags & ~CKurs::kMarkiert));
        zaehler += an ? 1 : -1;
        g.SetCell(grid::Zelle::Haken, z, spalte, z, spalte, an ? grid::kHakenGesetzt : grid::kHakenLeer);
    };
    const int von = std::min(g.GetRow(), g.GetRowSel());
    const int bis = std::max(g.GetRow(), g.GetRowSel());
    if (zeile >= von && zeile <= bis && von >= g.GetFixedRows()) {
        for (int z = von; z <= bis; ++z) setze(z);
    } else {
        setze(zeile);
    }
    if (m_pUmgebung != nullptr) m_pUmgebung->LabelsGeaendert(liste);
}

std::vector<std::string> CKursStudKern::SpaltenMenue(int liste) const
{
    std::span<const CSpaltenText> texte = kKursSpaltenTexte;
    if (liste == 2) texte = kStudentSpaltenTexte;
    if (liste == 1) texte = m_bDetailStudenten ? std::span<const CSpaltenText>(kDetailStudentTexte) : std::span<const CSpaltenText>(kDetailKursTexte);
    std::vector<std::string> menue;
    for (const CSpaltenText& t : texte) menue.push_back(SpaltenMenueText(t));
    return menue;
}

void CKursStudKern::SpalteVerschoben(int liste, int spalte, int position)
{
    kursstud::SpalteVerschieben(Layout(liste).reihenfolge, spalte, position);
}

void CKursStudKern::SpalteUmschalten(int liste, int logisch)
{
    const int spalte = GridSpalte(liste, logisch);
    if (spalte < 0) return;
    CGridKern& g = Grid(liste);
    if (IsSpalteSichtbar(liste, logisch)) {
        g.SetColHidden(spalte, true);
        g.SetColWidth(spalte, 0);
    } else {
        g.SetColHidden(spalte, false);
        const bool markiert = liste != 1 && logisch == kMarkiertSpalte;
        g.SetColWidth(spalte, markiert ? kMarkiertBreite : kEingeblendetBreite);
        if (!markiert) g.AutoSize(spalte);
        if (liste == 0 && IstKursSpalteTeuer(logisch)) FillKursGrid();
        if (liste == 2 && IstStudentSpalteTeuer(logisch)) FillStudentGrid();
    }
    Layout(liste).breiten[static_cast<std::size_t>(logisch)] = g.GetColWidth(spalte);
}

void CKursStudKern::BreitenUebernehmen(int liste)
{
    CLayout& l = Layout(liste);
    const CGridKern& g = Grid(liste);
    for (std::size_t i = 0; i < l.reihenfolge.size(); ++i) {
        if (l.reihenfolge[i] < g.GetCols()) l.breiten[i] = g.GetColHidden(l.reihenfolge[i]) ? 0 : g.GetColWidth(l.reihenfolge[i]);
    }
}

std::string CKursStudKern::CopyKursList() const { return KopierText(m_rKurse, kKSpalten, GridSpalte(0, kKMarkiert)); }

std::string CKursStudKern::CopyStudentList() const
{
    return KopierText(m_rStudenten, kSSpalten, GridSpalte(2, kSMarkiert));
}

std::string CKursStudKern::CopyWahlen() const
{
    std::string text;
    for (int i = 0; i < m_rStudenten.GetSelectedRows(); ++i) {
        const int index = CGridErweiterung::GetRowDataInt(m_rStudenten, m_rStudenten.GetSelectedRow(i));
        if (index < 0 || index >= static_cast<int>(m_aStudenten.size())) continue;
        const CStudent& s = *m_aStudenten[static_cast<std::size_t>(index)].pStudent;
        text += s.m_strName + '\t' + s.m_strLangname + '\t' + s.m_strVorname + '\t';
        bool erstes = true;
        for (const auto& wal : s.m_apWahlen) {
            if (wal->m_pKurs == nullptr) continue;
            if (!erstes) text += '\t';
            text += wal->m_pFa != nullptr ? wal->m_pFa->m_strName : std::string();
            erstes = false;
        }
        text += '\n';
    }
    return text;
}

void CKursStudKern::AlleZeilenWaehlen(CGridKern& grid)
{
    for (int z = grid.GetFixedRows(); z < grid.GetRows(); ++z) grid.SetIsSelected(z, true);
}
