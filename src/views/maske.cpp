// The runtime mask: construction from its definition, the rows, filling
// the grid and following the current element.

#include "views/maske.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/elementbefehle.h"
#include "calendar/fenster_sjkalender.h"
#include "document/hdoc.h"
#include "base/texttabelle.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/elementptrliste.h"
#include "model/feld.h"
#include "model/zeitraster.h"
#include "report/liste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskdruck.h"
#include "views/maskspalten.h"

CMaske::CMaske(char art, std::uint16_t typ, CElListe* liste) : m_cArt(art), m_nTyp(typ), m_pListe(liste)
{
    if (m_nTyp == masktyp::kZw) BuildZwFelder();
}

CMaske::CMaske(CMask0& maske0)
    : m_cArt(maske0.m_cArt == '?' || maske0.m_cArt == 0 ? 'L' : maske0.m_cArt), m_nTyp(maske0.GetTyp()),
      m_pListe(maske0.m_pListe), m_pMaske0(&maske0)
{
    InitFromDef();
}

CMaske::~CMaske() = default;

void CMaske::InitFromDef()
{
    CMask0& def = *m_pMaske0;
    if (m_nTyp == masktyp::kZw) def.m_strElement.clear();
    def.FilterFelder();
    m_nFixiert = m_nTyp == kUnterricht ? 0 : 1;
    if (m_pListe == nullptr) m_pListe = TheDaten().GetListe(m_cArt);
    m_pAktElement = def.m_pElement;
    CDaten& daten = TheDaten();
    if (!def.m_strElement.empty()) {
        m_pAktElement = daten.FindElement(def.m_strElement, std::string(1, m_cArt), 2);
        if (m_pAktElement != nullptr) daten.SetAktElement(m_pAktElement);
    }
    if (m_nTyp == masktyp::kPa || m_nTyp == masktyp::kBe || def.m_cArt == '?') return;
    if (m_cArt != ' ') BuildFelder();
    const CElement* aktuell = daten.GetAktElement(m_cArt);
    if (aktuell == nullptr && m_pListe != nullptr) {
        for (int i = 0; i < m_pListe->GetSize(); ++i) {
            CElement* element = m_pListe->GetAt(i);
            if (element != nullptr && !element->IsGeloescht()) {
                daten.SetAktElement(element);
                break;
            }
        }
    }
    if (m_pAktElement == nullptr) m_pAktElement = daten.GetAktElement(m_cArt);
    if (m_pAktElement != nullptr && m_pAktElement->IsGeloescht()) {
        BuildZeilen(2);
        m_pAktElement = FindNachbar(m_pAktElement, 0);
        if (m_pAktElement != nullptr) daten.SetAktElement(m_pAktElement);
    }
    def.ClearOpen();
}

void CMaske::BuildFelder()
{
    if (m_nTyp == masktyp::kZw) {
        BuildZwFelder();
        return;
    }
    m_aFelder.clear();
    if (m_pMaske0 == nullptr) return;
    for (const auto& quelle : m_pMaske0->GetFelder()) {
        auto kopie = std::make_unique<CFeld>();
        kopie->CopyFrom(*quelle);
        if (!quelle->IsGezeigt()) kopie->m_nSortNr = 0;
        m_aFelder.push_back(std::move(kopie));
    }
    if (m_pSpalten) m_pSpalten->Build();
}

void CMaske::BuildZwFelder()
{
    m_aFelder.clear();
    const bool tagesSpalten = m_cArt == 'K' || m_cArt == 'L' || m_cArt == 'U';
    const int anzahl = TheZeitraster().m_nStundenProTag + 1 + (tagesSpalten ? 3 : 0);
    m_aFelder.reserve(static_cast<std::size_t>(anzahl));
    for (int spalte = 0; spalte < anzahl; ++spalte) {
        auto feld = std::make_unique<CFeld>();
        feld->m_nArt = CFeld::kText;
        feld->m_nSpalte = static_cast<std::int16_t>(spalte + 1);
        m_aFelder.push_back(std::move(feld));
    }
}

namespace {

// The text (number and line) of a mask window's title.
std::pair<int, int> MaskenTitelText(const CMask0& def, std::uint16_t typ, char art)
{
    using namespace masktyp;
    if (typ == kMa || typ == kMs || typ == kMu || typ == kMv) return {8105, 1};
    if (def.HatOption('A')) return {12908, 2};
    if (typ == kLR) return {23400, 1};
    if (typ == kWv) return {22164, 2};
    if (typ == kVt) return {16313, 1};
    if (typ == kAb) return {16314, 1};
    if (typ == kUf) return {11503, 1};
    if (typ == kVr) return {6612, 1};
    if (typ == kZw) return {6600, 1};
    if (typ == kUn) return {art == '?' ? 8105 : 6024, 1};
    if (typ == kSd) {
        switch (art) {
        case '=': return {18122, 1};
        case 'E': return {18136, 1};
        case 'F': return {18120, 1};
        case 'G': return {18126, 1};
        case 'H': return {18124, 1};
        case 'K': return {18112, 1};
        case 'L': return {18114, 1};
        case 'M': return {6038, 1};
        case 'R': return {18116, 1};
        case 'S': return {18128, 1};
        case 'T': return {6019, 3};
        case 'W': return {22102, 2};
        default: break;
        }
    }
    return {0, 1};
}

}  // namespace

std::string CMaske::GetTitel() const
{
    if (m_pMaske0 == nullptr) return {};
    const auto [text, zeile] = MaskenTitelText(*m_pMaske0, m_nTyp, m_pMaske0->m_cArt);
    const std::string titel = text != 0 ? LinguaText(text, zeile) : std::string();
    if (text == 11503) return titel;
    return titel + " / " + m_pMaske0->m_strName;
}

int CMaske::SaveLayout()
{
    if (m_pMaske0 == nullptr) return 0;
    if (m_pGrid != nullptr && m_pSpalten != nullptr) {
        // Only the fields that are columns (shown and offered) are read back.
        for (const auto& feld : m_aFelder) {
            if (!feld->IsGezeigt() || !feld->IsAktiv()) continue;
            const int spalte = m_pGrid->GetColIndex(std::to_string(feld->m_nId));
            if (spalte < 0) {
                feld->m_nBreite = 400;
                continue;
            }
            feld->m_nSpalte = static_cast<std::int16_t>(spalte + 1);
            feld->m_nBreite = static_cast<std::int16_t>(m_pGrid->GetColWidth(spalte));
        }
        m_pSpalten->Build();
    }
    const auto& ziel = m_pMaske0->GetFelder();
    for (std::size_t i = 0; i < m_aFelder.size() && i < ziel.size(); ++i) {
        if (m_aFelder[i]->m_nSpalte == 0) m_aFelder[i]->m_nSpalte = static_cast<std::int16_t>(i + 1);
        ziel[i]->CopyFrom(*m_aFelder[i]);
        ziel[i]->m_pOwner = m_pMaske0;
    }
    return 1;
}

bool CMaske::IstAktuelleMaske() const
{
    return m_pMaske0 != nullptr && TheAnsichtenVerw().GetAktMaske() == m_pMaske0;
}

void CMaske::CommitMelden() const
{
    if (!IstAktuelleMaske()) return;
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, m_bNeuFuellen ? 0x12400U : 0x2400U);
}

void CMaske::SetGrid(CGridKern* grid)
{
    m_pGrid = grid;
    m_pSpalten = grid != nullptr ? std::make_unique<CMaskSpalten>(*this, *grid) : nullptr;
}

// ---- Rows ----------------------------------------------------------------------

int CMaske::FindZeile(const CElement* element) const
{
    if (element == nullptr || m_pGrid == nullptr || m_pSpalten == nullptr) return -1;
    const CFeld* kurz = nullptr;
    for (const CFeld* feld : m_pSpalten->GetSpalten()) {
        if (feld->m_nId == 12001) kurz = feld;
    }
    if (kurz == nullptr) return -1;
    for (int zeile = 1; zeile < m_pGrid->GetRows(); ++zeile) {
        if (m_pGrid->TextRef(zeile, kurz->m_nSpalte - 1) == element->m_strName) return zeile;
    }
    return -1;
}

CElement* CMaske::ZeilenElement(int zeile) const
{
    int index = zeile - m_nSummenZeilen - 1;
    if (index < 0) return nullptr;
    // Deleted row objects are not written: count only the written ones.
    for (CElement* element : m_aZeilen) {
        if (element->IsGeloescht()) continue;
        if (index-- == 0) return element;
    }
    return nullptr;
}

CElement* CMaske::FindNachbar(const CElement* element, int richtung) const
{
    if (m_pListe == nullptr || m_aZeilen.empty()) return nullptr;
    if (richtung == 1) return m_aZeilen.front();
    if (richtung == 2) return m_aZeilen.back();
    CElement* davor = nullptr;
    CElement* danach = nullptr;
    bool gefunden = false;
    for (CElement* zeile : m_aZeilen) {
        if (zeile == element) {
            gefunden = true;
            continue;
        }
        if (zeile->IsGeloescht()) continue;
        if (!gefunden) {
            davor = zeile;
        } else if (danach == nullptr) {
            danach = zeile;
        }
    }
    if (davor == nullptr) davor = m_aZeilen.front();
    if (danach == nullptr || !gefunden) danach = m_aZeilen.front();
    if (!gefunden && richtung == 3) {
        for (auto it = m_aZeilen.rbegin(); it != m_aZeilen.rend(); ++it) {
            if (!(*it)->IsGeloescht()) return *it;
        }
    }
    return richtung == 3 ? davor : danach;
}

// ---- Filling the grid --------------------------------------------------------------

int CMaske::FillZeilen(int flags)
{
    if (m_pGrid == nullptr || m_pSpalten == nullptr || TheDaten().GetListe(m_cArt) == nullptr) return 0;
    CGridKern& grid = *m_pGrid;
    CMaskSpalten& spalten = *m_pSpalten;
    if (m_bNeuAufbau) {
        BuildZeilen(flags);
        m_bNeuAufbau = false;
    }
    const int n = static_cast<int>(m_aZeilen.size());
    m_nFuellZustand = 2;
    spalten.Build();
    spalten.SetupSpalten();
    grid.SetRedraw(0);
    spalten.FormatSpalten(flags);
    grid.SetRows(m_nSummenZeilen + n + 1);
    grid.SetFixedRows(m_nSummenZeilen + 1);
    CElement* gewaehlt = nullptr;
    int zeileWahl = std::clamp(spalten.m_nZeile, m_nSummenZeilen + 1, m_nSummenZeilen + std::max(n, 1));
    int zeile = m_nSummenZeilen + 1;
    for (CElement* element : m_aZeilen) {
        if (element->IsGeloescht()) continue;
        if (n >= 2 && (element->m_strName == "." || element->m_strName.empty())) continue;
        spalten.m_nZeile = zeile;
        if (element == m_pAktElement && (flags & 1) == 0) {
            gewaehlt = element;
            zeileWahl = zeile;
        }
        LoadFeldWerte(element, 0);
        spalten.WriteZeile(1);
        ++zeile;
    }
    // The current element is one of the rows: one that is not (of another
    // list, or gone) gives way to the first row.
    m_pAktElement = gewaehlt;
    const CElement* erstes = m_aZeilen.empty() ? nullptr : m_aZeilen.front();
    const bool nurPlatzhalter = n == 1 && (erstes->m_strName == "." || erstes->m_strName.empty());
    if (nurPlatzhalter) {
        grid.SetRows(zeile);
        spalten.m_nZeile = zeile - 1;
    } else {
        grid.SetRows(zeile + 1);
        spalten.m_nZeile = zeile;
        spalten.ClearZeile();
    }
    grid.SetFixedRows(m_nSummenZeilen + 1);
    if (m_pAktElement == nullptr && !m_aZeilen.empty()) m_pAktElement = m_aZeilen.front();
    if ((flags & 1) != 0) zeileWahl = m_nSummenZeilen + 1;
    spalten.m_nZeile = std::min(zeileWahl, grid.GetRows() - 1);
    grid.SetFixedCols(nurPlatzhalter ? 0 : std::min(1, grid.GetCols()));
    if (spalten.m_nZeile > 0) grid.SetRow(spalten.m_nZeile);
    if (m_pAktElement != nullptr) LoadFeldWerte(m_pAktElement, 0);
    m_pGezeigt = m_pAktElement;
    m_nFuellZustand = 0;
    grid.SetRedraw(1);
    m_bNeuFuellen = false;
    return zeile;
}

void CMaske::WriteZeile()
{
    if (m_pSpalten == nullptr || m_pAktElement == nullptr) return;
    const int zeile = FindZeile(m_pAktElement);
    if (zeile <= 0) return;
    m_pSpalten->m_nZeile = zeile;
    LoadFeldWerte(m_pAktElement, 0);
    m_pSpalten->WriteZeile(0);
}

void CMaske::OnEnterZeile(int zeile)
{
    if (m_pSpalten == nullptr || m_nFuellZustand > 1) return;
    m_pSpalten->m_nZeile = zeile;
    if (CElement* element = ZeilenElement(zeile)) {
        ShowElement(element, 0, 1);
        LoadFeldWerte(element, 0);
    }
}

// ---- Elements ------------------------------------------------------------------------

void CMaske::PublishElement() { TheDaten().SetAktElement(m_pAktElement); }

CElement* CMaske::FollowTypedName(std::string_view text)
{
    if (CElement* gefunden = TheDaten().FindElement(text, std::string(1, m_cArt), 0)) m_pAktElement = gefunden;
    return m_pAktElement;
}

void CMaske::ShowElement(CElement* element, int /*richtung*/, int /*refresh*/)
{
    if (element != nullptr && element == m_pGezeigt) return;
    if (element == nullptr && m_nTyp == kStammdaten && !m_aZeilen.empty()) element = FindNachbar(m_pGezeigt, m_nRichtung);
    if (element == nullptr) element = TheDaten().GetAktElement(m_cArt);
    if (element == nullptr || element->m_cArt != m_cArt) return;
    if (element->m_strName != ".") TheDaten().SetAktElement(element);
    m_pAktElement = element;
    m_pGezeigt = element;
}

void CMaske::Navigieren(int /*richtung*/, int schritt)
{
    if (m_pAktElement == nullptr) return;
    if (CElement* neu = GetNachbarGefiltert(m_pAktElement, schritt, 0)) {
        m_pAktElement = neu;
        TheDaten().SetAktElement(neu);
    }
}

void CMaske::Befehl(int id)
{
    // The element commands: previous, next, first, last element.
    if (m_pMaske0 != nullptr && !m_aZeilen.empty()) {
        m_nRichtung = id == befehl::kVorherigesElement ? 3
                      : id == befehl::kNaechstesElement ? 4
                      : id == befehl::kErstesElement    ? 1
                                                        : 2;
        ShowElement(nullptr, 0, 1);
        return;
    }
    const int schritt = id == befehl::kVorherigesElement ? -1
                        : id == befehl::kNaechstesElement ? 1
                        : id == befehl::kErstesElement    ? 0
                                                          : 999;
    Navigieren(0, schritt);
}

void CMaske::UebernimmElement(CElement* element)
{
    m_pDefElement1 = element;
    m_pDefElement2 = element;
}

void CMaske::LoadFeldWerte(CElement* element, int modus)
{
    if (element == nullptr || m_pMaske0 == nullptr) return;
    if (m_pAktElement == nullptr) m_pAktElement = element;
    m_pMaske0->SetFeldWerte(element, modus);
}
