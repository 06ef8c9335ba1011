#include "views/ui/untlupe.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QVBoxLayout>

#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/textrand.h"
#include "base/winstil.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/feld.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untpuffer.h"
#include "views/editsperre.h"
#include "views/maskeunt.h"
#include "views/maskspalten.h"
#include "views/ui/koppelndlg.h"

namespace {

// "Dieser Lehrer ist in der Kopplung bereits vorhanden."
constexpr int kLehrerDoppelt = 61362;
// "In der Unterrichtslupe kann nur ein Statistikkennzeichen eingegeben werden."
constexpr int kStatistikEinZeichen = 61451;
// "Kopplungszeile löschen ?"
constexpr int kZeileLoeschen = 61435;
constexpr std::uint32_t kFrageFarbe = 0xDCDCDC;

struct SKopf {
    int text;
    int zeile;
};
constexpr std::array<SKopf, kLupeSpalten> kKoepfe{{{0, 0},
                                                   {1052, 2},
                                                   {1053, 2},
                                                   {1051, 2},
                                                   {1402, 2},
                                                   {1055, 2},
                                                   {11206, 6},
                                                   {11206, 4},
                                                   {1029, 3},
                                                   {1010, 2},
                                                   {11058, 2},
                                                   {1031, 3},
                                                   {22127, 1},
                                                   {61700, 1},
                                                   {61721, 1},
                                                   {61722, 1},
                                                   {61723, 1}}};

}  // namespace

CUntLupe::CUntLupe(CMaskeUnt& maske, QWidget* parent)
    : QWidget(parent), m_pMaske(&maske), m_pLebt(maske.Lebenszeichen())
{
    setObjectName("2010");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pGitter = new CVSFlexGridEx(this);
    m_pGitter->setObjectName("12123");
    m_pGitter->InitStandardStyle();
    m_pGitter->SetFixedCols(1);
    layout->addWidget(m_pGitter);
    Kopfzeile();
    m_pGitter->SetRows(2);
    connect(m_pGitter, &CVSFlexGrid::vorBearbeiten, this, [this](int zeile, int spalte, bool& abbrechen) {
        CMaskeUnt* m = Maske();
        if (m == nullptr || m->IsVergleich() || spalte == kLupeFrage || spalte == kLupeNummer) {
            abbrechen = true;
            return;
        }
        m_strAlt = m_pGitter->GetTextMatrix(zeile, spalte);
    });
    connect(m_pGitter, &CVSFlexGrid::pruefeBearbeitung, this, [this](int zeile, int spalte, bool& abbrechen) {
        (void)zeile;
        const std::string text = m_pGitter->GetEditText();
        if (spalte == kLupeStatistik && Getrimmt(text).size() > 1) {
            ShowMeldung(kStatistikEinZeichen);
            abbrechen = true;
        }
    });
    connect(m_pGitter, &CVSFlexGrid::nachBearbeiten, this, &CUntLupe::OnAfterEdit);
    connect(m_pGitter, &CVSFlexGrid::nachZellwechsel, this, [this](int, int, int zeile, int spalte) {
        CMaskeUnt* m = Maske();
        if (m == nullptr || m_bFuellt) return;
        const int feld = LupeSpaltenFeld(spalte);
        m->m_pPaneFeld = feld != 0 ? m->UntFeld(feld) : nullptr;
        m->m_nPaneZeile = zeile;
    });
    connect(m_pGitter, &CVSFlexGrid::tasteHoch, this, [this](short& taste, short) {
        constexpr short kEntf = 46;
        if (taste != kEntf || m_pGitter->Editor() != nullptr) return;
        const int zeile = m_pGitter->GetRow();
        const int spalte = m_pGitter->GetCol();
        if (zeile < 1 || spalte < 1 || Maske() == nullptr || Maske()->IsVergleich()) return;
        m_strAlt = m_pGitter->GetTextMatrix(zeile, spalte);
        m_pGitter->SetTextMatrix(zeile, spalte, "");
        OnAfterEdit(zeile, spalte);
    });
    connect(m_pGitter, &CVSFlexGrid::vorZeilenZug, this, [this](int zeile, int& position) {
        const int letzte = m_pGitter->GetRows() - 1;
        if (zeile == letzte) position = zeile;
        else if (position >= letzte) position = letzte - 1;
    });
    connect(m_pGitter, &CVSFlexGrid::nachZeilenZug, this, [this](int zeile, int& position) { OnZeileVerschoben(zeile, position); });
    maske.m_pLupe = this;
    SetUnt(maske.GetAktUnt(), 1);
}

CUntLupe::~CUntLupe()
{
    if (CMaskeUnt* m = Maske(); m != nullptr && m->m_pLupe == this) {
        m->m_pLupe = nullptr;
        m->m_pPaneFeld = nullptr;
    }
}

CMaskeUnt* CUntLupe::Maske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }

bool CUntLupe::DarfAendern() const
{
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreFeld, 0) != 0) return false;
    return m_pUnt == nullptr || CDbTabUser::CheckEdit(*m_pUnt, CDb::kAktionUnt, 0, 2) != 0;
}

void CUntLupe::Kopfzeile()
{
    m_pGitter->SetCols(kLupeSpalten);
    m_pGitter->SetFixedRows(1);
    if (m_pGitter->GetRows() < 1) m_pGitter->SetRows(1);
    for (int spalte = 0; spalte < kLupeSpalten; ++spalte) {
        const SKopf& kopf = kKoepfe[static_cast<std::size_t>(spalte)];
        m_pGitter->SetTextMatrix(0, spalte, kopf.text != 0 ? LinguaText(kopf.text, kopf.zeile) : std::string());
        m_pGitter->SetColAlignment(spalte, grid::kLinks);
    }
    m_pGitter->SetColWidth(kLupeNummer, 400);
}

void CUntLupe::SetUnt(CUnt* unt, int force)
{
    if (unt == m_pUnt && (force & 1) == 0) return;
    m_pUnt = unt;
    m_Kopie.reset();
    Reload(0, 0);
}

void CUntLupe::Reload(int /*vergleich*/, int nurEigene)
{
    CMaskeUnt* m = Maske();
    m_bFuellt = true;
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) m_pGitter->SetRowHidden(zeile, false);
    if (m == nullptr || m_pUnt == nullptr || m_pUnt->IsGeloescht() || m->GetPuffer() == nullptr) {
        m_pGitter->SetRows(1);
        m_pGitter->SetRows(2);
        for (int spalte = 0; spalte < kLupeSpalten; ++spalte) m_pGitter->SetTextMatrix(1, spalte, "");
        m_bFuellt = false;
        return;
    }
    m->GetPuffer()->Load(m_pUnt, 0);
    if (m->IsVergleich()) {
        m_pGitter->SetEditable(0);
        if (nurEigene == 0) {
            Vergleichen();
        } else {
            Fuellen();
            m_pGitter->SetRows(m_pGitter->GetRows() - 1);
        }
    } else {
        m_pGitter->SetEditable(2);
        Fuellen();
    }
    m_pGitter->AutoSize(1, kLupeSpalten - 1);
    m_pGitter->SetColWidth(kLupeNummer, 400);
    m_bFuellt = false;
}

void CUntLupe::SchreibeZeile(int zeile, const CLupeZeile& texte)
{
    for (int spalte = 0; spalte < kLupeSpalten; ++spalte) m_pGitter->SetTextMatrix(zeile, spalte, texte[static_cast<std::size_t>(spalte)]);
}

CLupeZeile CUntLupe::LiesZeile(int zeile) const
{
    CLupeZeile texte;
    for (int spalte = 0; spalte < kLupeSpalten; ++spalte) texte[static_cast<std::size_t>(spalte)] = m_pGitter->GetTextMatrix(zeile, spalte);
    return texte;
}

void CUntLupe::Fuellen()
{
    const CUntPuffer& puffer = *Maske()->GetPuffer();
    const int n = puffer.GetZeilenZahl();
    m_pGitter->SetRows(n + 2);
    for (int i = 0; i < n; ++i) {
        SchreibeZeile(i + 1, LupeZeileTexte(*puffer.GetZeile(i), i + 1));
        m_pGitter->SetCellPropertyAt(grid::Zelle::Hintergrund, i + 1, kLupeFrage, static_cast<int>(kFrageFarbe));
    }
    SchreibeZeile(n + 1, CLupeZeile{});
    // An open coupling dialog offers the lesson shown.
    if (CKoppelnDlg* dialog = CKoppelnDlg::Offen()) dialog->TakeAktUnt();
}

void CUntLupe::Vergleichen()
{
    CMaskeUnt& m = *Maske();
    CUntPuffer& puffer = *m.GetPuffer();
    std::vector<CLupeZeile> eigene;
    for (int i = 0; i < puffer.GetZeilenZahl(); ++i) eigene.push_back(LupeZeileTexte(*puffer.GetZeile(i), i + 1));
    std::vector<CLupeZeile> andere;
    if (CUnt* dort = m.FindVglUnt(m_pUnt)) {
        CUntPuffer vgl;
        vgl.Load(dort, 0);
        for (int i = 0; i < vgl.GetZeilenZahl(); ++i) {
            CLupeZeile texte = LupeZeileTexte(*vgl.GetZeile(i), i + 1);
            texte[kLupeNummer] = "*" + texte[kLupeNummer];
            andere.push_back(std::move(texte));
        }
    }
    std::vector<CLupeZeile> zeilen;
    for (std::size_t i = 0; i < std::max(eigene.size(), andere.size()); ++i) {
        if (i < eigene.size()) zeilen.push_back(eigene[i]);
        if (i < andere.size()) zeilen.push_back(andere[i]);
    }
    m_pGitter->SetRows(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) SchreibeZeile(static_cast<int>(i) + 1, zeilen[i]);
    // Differing cells of a pair in the mask's comparison colours.
    for (int zeile = 1; zeile + 1 < m_pGitter->GetRows(); zeile += 2) {
        const CLupeZeile a = LiesZeile(zeile);
        const CLupeZeile b = LiesZeile(zeile + 1);
        if (!b[kLupeNummer].starts_with("*") || b[kLupeNummer].substr(1) != a[kLupeNummer]) continue;
        for (int spalte = 1; spalte < kLupeSpalten; ++spalte) {
            if (a[static_cast<std::size_t>(spalte)] == b[static_cast<std::size_t>(spalte)]) continue;
            m_pGitter->SetCellPropertyAt(grid::Zelle::Vordergrund, zeile, spalte, static_cast<int>(m.m_nFarbeHier));
            m_pGitter->SetCellPropertyAt(grid::Zelle::Vordergrund, zeile + 1, spalte, static_cast<int>(m.m_nFarbeDort));
        }
    }
}

void CUntLupe::HideZeilen()
{
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) m_pGitter->SetRowHidden(zeile, true);
}

bool CUntLupe::PruefeElement(int spalte, std::string& text)
{
    CMaskeUnt* m = Maske();
    CFeld* feld = m != nullptr ? m->UntFeld(LupeSpaltenFeld(spalte)) : nullptr;
    if (feld == nullptr || text.empty()) return true;
    const std::string alt = feld->m_strAlt;
    const std::string neu = feld->m_strNeu;
    feld->m_strAlt = m_strAlt;
    feld->m_strNeu = text;
    const bool gut = feld->CheckEingabe() != 0;
    if (gut) text = feld->m_strNeu;
    feld->m_strAlt = alt;
    feld->m_strNeu = neu;
    return gut;
}

void CUntLupe::OnAfterEdit(int zeile, int spalte)
{
    CMaskeUnt* m = Maske();
    if (m == nullptr || m_bFuellt || zeile < 1) return;
    std::string neu(Getrimmt(m_pGitter->GetTextMatrix(zeile, spalte)));
    if (neu == std::string(Getrimmt(m_strAlt))) return;
    if (!DarfAendern()) {
        m_pGitter->SetTextMatrix(zeile, spalte, m_strAlt);
        return;
    }
    if (LupeSpaltenArt(spalte) != ' ') {
        if (!PruefeElement(spalte, neu)) {
            m_pGitter->SetTextMatrix(zeile, spalte, m_strAlt);
            return;
        }
        if (spalte == kLupeLehrer && !neu.empty()) {
            const CLe* le = static_cast<const CLe*>(TheDaten().FindElement(neu, "L", 0));
            bool doppelt = false;
            for (int z = 1; z < m_pGitter->GetRows(); ++z) {
                if (z != zeile && m_pGitter->GetTextMatrix(z, kLupeLehrer) == neu) doppelt = true;
            }
            if (doppelt && !IsLePlatzhalter(le)) {
                CNachfrage hinweis(0, 0);
                hinweis.Ask(kLehrerDoppelt);
            }
            // A new teacher ends the placeholder mark of the line.
            if (!neu.starts_with("?-")) m_pGitter->SetTextMatrix(zeile, kLupeFrage, "");
        }
        m_pGitter->SetTextMatrix(zeile, spalte, spalte == kLupeKlassen ? KlassenText(neu) : neu);
    }
    if (zeile == m_pGitter->GetRows() - 1) {
        m_pGitter->SetRows(zeile + 2);
        m_pGitter->SetTextMatrix(zeile, kLupeNummer, std::to_string(zeile));
        SchreibeZeile(zeile + 1, CLupeZeile{});
    }
    WriteBack(0);
}

void CUntLupe::WriteBack(int art)
{
    CMaskeUnt* m = Maske();
    if (m == nullptr || m->GetPuffer() == nullptr || m_pUnt == nullptr || m->GetAktUnt() != m_pUnt) return;
    CUntPuffer& puffer = *m->GetPuffer();
    std::vector<std::unique_ptr<CUntZeileText>> alte = std::move(puffer.m_apZeilen);
    puffer.m_apZeilen.clear();
    for (int zeile = 1; zeile < m_pGitter->GetRows(); ++zeile) {
        const CLupeZeile texte = LiesZeile(zeile);
        if (IstLeereLupeZeile(texte)) continue;
        auto neu = std::make_unique<CUntZeileText>();
        // A row keeps what the pane does not show of the line its number
        // names (moved rows keep their number until the next fill).
        const int nummer = std::atoi(texte[kLupeNummer].c_str());
        const auto index = static_cast<std::size_t>(nummer - 1);
        if (nummer > 0 && index < alte.size() && alte[index] != nullptr) neu->CopyFrom(*alte[index]);
        neu->m_pPuffer = &puffer;
        neu->m_pUnt = m_pUnt;
        LupeZeileSetzen(*neu, texte);
        puffer.m_apZeilen.push_back(std::move(neu));
    }
    puffer.SetGeaendert(true);
    m->SaveUnt(art == 4 ? CMaskeUnt::kSaveOhnePane : 0);
    m->FeldInhalte(0);
    m->WriteZeile();
}

void CUntLupe::DeleteZeile()
{
    CMaskeUnt* m = Maske();
    const int zeile = m_pGitter->GetRow();
    if (m == nullptr || m->IsVergleich() || m_pUnt == nullptr || m->GetPuffer() == nullptr) return;
    CUntPuffer& puffer = *m->GetPuffer();
    if (zeile < 1 || zeile > puffer.GetZeilenZahl()) return;
    if (puffer.GetZeilenZahl() == 1) {
        m->DeleteSelected();
        return;
    }
    if (!DarfAendern()) return;
    std::string nummer(" ");
    nummer += std::to_string(zeile);
    if (ShowMeldung(kZeileLoeschen, nummer, 0, {}, 0, MB_YESNO) != IDYES) return;
    puffer.m_apZeilen.erase(puffer.m_apZeilen.begin() + zeile - 1);
    m_bFuellt = true;
    Fuellen();
    m_bFuellt = false;
    WriteBack(0);
}

bool CUntLupe::ZeileAusschneiden()
{
    if (!isAncestorOf(QApplication::focusWidget())) return false;
    Kopieren();
    DeleteZeile();
    return true;
}

void CUntLupe::Kopieren()
{
    const int zeile = m_pGitter->GetRow();
    if (zeile < 1 || zeile >= m_pGitter->GetRows() - 1) return;
    m_Kopie = LiesZeile(zeile);
}

void CUntLupe::Einfuegen()
{
    CMaskeUnt* m = Maske();
    const int zeile = m_pGitter->GetRow();
    if (!m_Kopie || m == nullptr || m->IsVergleich() || zeile < 1 || zeile > m_pGitter->GetRows() - 1) return;
    if (!DarfAendern()) return;
    std::vector<CLupeZeile> zeilen;
    for (int z = 1; z < m_pGitter->GetRows() - 1; ++z) zeilen.push_back(LiesZeile(z));
    zeilen.insert(zeilen.begin() + (zeile - 1), *m_Kopie);
    m_bFuellt = true;
    m_pGitter->SetRows(static_cast<int>(zeilen.size()) + 2);
    for (std::size_t i = 0; i < zeilen.size(); ++i) SchreibeZeile(static_cast<int>(i) + 1, zeilen[i]);
    SchreibeZeile(static_cast<int>(zeilen.size()) + 1, CLupeZeile{});
    m_bFuellt = false;
    WriteBack(0);
    Reload(0, 0);
}

void CUntLupe::OnZeileVerschoben(int zeile, int position)
{
    CMaskeUnt* m = Maske();
    if (m == nullptr || m->IsVergleich() || zeile == position || m->GetPuffer() == nullptr) return;
    if (!DarfAendern()) {
        Reload(0, 0);
        return;
    }
    WriteBack(4);
    Reload(0, 0);
}

int CUntLupe::ZeilenHoehe() const
{
    int hoehe = 0;
    for (int zeile = 0; zeile < m_pGitter->GetRows(); ++zeile) {
        if (!m_pGitter->GetRowHidden(zeile)) hoehe += CVSFlexGrid::TwipsToPixelY(m_pGitter->GetRowHeight(zeile));
    }
    return hoehe;
}
