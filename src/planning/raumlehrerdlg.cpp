// The room and teacher window: set-up, texts, the lines grid, the info
// texts and the selection events.

#include "planning/raumlehrerdlg.h"

#include <string>
#include <utility>

#include "base/progmodus.h"
#include "base/statusleiste.h"
#include "base/texttabelle.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/modellglobale.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/vertretungsdienste.h"
#include "model/untstd.h"
#include "planning/pdlg.h"

namespace {

// The element's kind as a heading of the lines grid without a lesson.
std::string RaumLehrerArtName(const CElement* element)
{
    if (element == nullptr) return {};
    switch (element->m_cArt) {
        case 'K': return LinguaText(6020, 1);
        case 'L': return LinguaText(6021, 1);
        case 'F': return LinguaText(6023, 1);
        default: return LinguaText(6022, 1);
    }
}

std::string RaumLehrerName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

}  // namespace

std::string CRaumLehrerTabelle::Text(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= Zeilen() || spalte < 0) return {};
    const auto& reihe = aZeilen[static_cast<std::size_t>(zeile)];
    return static_cast<std::size_t>(spalte) < reihe.size() ? reihe[static_cast<std::size_t>(spalte)] : std::string();
}

CRaumZuordnungDlg::CRaumZuordnungDlg(CPDlg* grid, bool lehrerModus) : m_pGrid(grid), m_bLehrerModus(lehrerModus) {}

CRaumZuordnungDlg::~CRaumZuordnungDlg() = default;

void CRaumZuordnungDlg::SetSicht(std::unique_ptr<IRaumZuordnungSicht> sicht) { m_pSicht = std::move(sicht); }

void CRaumZuordnungDlg::SetUnt(CUnt* unt, CUntStd* std)
{
    m_pUnt = unt;
    m_pStd = std;
    m_pZeilenElement = nullptr;
}

void CRaumZuordnungDlg::SetZeilenElement(CElement* element, int slot)
{
    m_pZeilenElement = element;
    m_nSlot = slot;
}

void CRaumZuordnungDlg::SetVertretung(std::unique_ptr<CUnt> arbeit, CVertretung* vertretung)
{
    m_pGrid = nullptr;
    m_bVertretung = true;
    m_bVertretungOffen = true;
    m_pVertretung = vertretung;
    m_pArbeitsUnt = std::move(arbeit);
    m_pUnt = m_pArbeitsUnt.get();
    m_pStd = m_pUnt != nullptr && !m_pUnt->m_aStd.empty() ? &m_pUnt->m_aStd.front() : nullptr;
}

int CRaumZuordnungDlg::HilfeKontext() const { return IstVertretungAktiv() ? kHilfeVertretung : kHilfe; }

void CRaumZuordnungDlg::InitRoomMode()
{
    if (m_bLehrerModus) {
        InitTeacherMode();
        return;
    }
    if (m_pStd != nullptr && m_pStd->m_nStunde > 0) m_nSlot = m_pStd->m_nStunde;
    m_Texte.strZuordnen = LinguaText(16121, 2);
    m_Texte.strLoeschen = LinguaText(16121, 1);
    m_Texte.strSchliessen = LinguaText(8030, 1);
    m_Texte.strKandidaten = LinguaText(16121, 3);
    m_Texte.strTitel = LinguaText(16108, 1);
    m_Texte.bLoeschenSichtbar = !m_bVertretung;
    m_Texte.bLoeschenFrei = !IstVertretungAktiv();
    m_Texte.aUmfang.clear();
    m_Texte.strUmfangLabel.clear();
    if (m_pGrid != nullptr) {
        m_Texte.aUmfang = {LinguaText(50294, 3), LinguaText(50294, 4), LinguaText(50294, 5)};
        m_Texte.nUmfang = m_pGrid->GetFenster().m_Einstellungen.nRaumStunden;
        m_Texte.strUmfangLabel = LinguaText(50294, 2);
    }
    RefreshAll();
}

void CRaumZuordnungDlg::InitTeacherMode()
{
    m_Texte.strLoeschen = LinguaText(16137, 1);
    m_Texte.strZuordnen = LinguaText(16137, 2);
    m_Texte.strKandidaten = LinguaText(16137, 3);
    m_Texte.strAbbrechen = LinguaText(9001, 1);
    m_Texte.strSchliessen = LinguaText(8030, 1);
    m_Texte.strTitel = LinguaText(16137, 4);
    m_Texte.bLoeschenSichtbar = true;
    m_Texte.bLoeschenFrei = true;
    m_Texte.aUmfang.clear();
    m_Texte.strUmfangLabel.clear();
    RefreshAll();
}

void CRaumZuordnungDlg::RefreshAll()
{
    if (m_bLehrerModus) {
        m_Texte.strUnt = LinguaText(6024, 1) + ": " + (m_pUnt != nullptr ? std::to_string(m_pUnt->m_nNummer) : "");
    }
    CollectHours();
    SetupLinesGrid();
    FillLines();
    m_Kandidaten = {};
    m_nKandZeile = 0;
    m_nZeile = 0;
    m_nSpalte = 0;
    EvaluateLine(1, 0);
    if (!m_bLehrerModus) ShowInfo();
    Aktualisieren();
}

void CRaumZuordnungDlg::SetupLinesGrid()
{
    m_Zeilen = {};
    if (m_bLehrerModus) {
        m_Zeilen.aZeilen.push_back({LinguaText(6021, 1), LinguaText(6023, 1)});
    } else if (m_pUnt == nullptr) {
        m_Zeilen.aZeilen.push_back({RaumLehrerArtName(m_pZeilenElement), LinguaText(6022, 1)});
    } else if (m_pGrid == nullptr) {
        m_Zeilen.aZeilen.push_back({LinguaText(16118, 2), LinguaText(1055, 3)});
    } else {
        m_Zeilen.aZeilen.push_back({LinguaText(16118, 2), LinguaText(16119, 2), LinguaText(6021, 2)});
    }
    m_Zeilen.aHaken.assign(m_Zeilen.aZeilen.front().size(), false);
    m_Zeilen.aVerborgen.assign(m_Zeilen.aZeilen.front().size(), false);
}

void CRaumZuordnungDlg::FillLines()
{
    m_Zeilen.aZeilen.resize(1);
    if (m_bLehrerModus) {
        if (m_pUnt == nullptr) return;
        for (CLe* le : m_pUnt->m_apLe) {
            const CKoppZeile* kopp = m_pUnt->FindKoppZeile(le);
            const CFa* fa = kopp != nullptr ? m_pUnt->GetFa(kopp->m_nFaIndex) : nullptr;
            m_Zeilen.aZeilen.push_back({RaumLehrerName(le), RaumLehrerName(fa)});
        }
        return;
    }
    if (m_pUnt == nullptr) {
        const CElement* ausweich = m_pZeilenElement != nullptr ? m_pZeilenElement->m_pRaum : nullptr;
        m_Zeilen.aZeilen.push_back({RaumLehrerName(m_pZeilenElement), RaumLehrerName(ausweich)});
        return;
    }
    for (std::size_t i = 0; i < m_pUnt->m_aRaumZeilen.size(); ++i) {
        const CUntRaumZeile& zeile = m_pUnt->m_aRaumZeilen[i];
        const CRaum* verplant = m_pStd != nullptr && i < m_pStd->m_apRaeume.size() ? m_pStd->m_apRaeume[i] : nullptr;
        if (m_pGrid == nullptr) {
            m_Zeilen.aZeilen.push_back({RaumLehrerName(zeile.m_pWunschRaum), RaumLehrerName(zeile.m_pRaum)});
            continue;
        }
        const CLe* le = i < m_pUnt->m_aKoppZeilen.size() ? m_pUnt->GetLe(m_pUnt->m_aKoppZeilen[i].m_nLeIndex) : nullptr;
        m_Zeilen.aZeilen.push_back({RaumLehrerName(zeile.m_pWunschRaum), RaumLehrerName(verplant), RaumLehrerName(le)});
    }
}

void CRaumZuordnungDlg::RefreshLines()
{
    const int zeile = m_nZeile;
    const int spalte = m_nSpalte;
    FillLines();
    EvaluateLine(zeile > 0 && zeile < m_Zeilen.Zeilen() ? zeile : 1, spalte);
    if (!m_bLehrerModus) ShowInfo();
    Aktualisieren();
}

std::string CRaumZuordnungDlg::ZeilenStatus(int spalte) const
{
    if (m_bLehrerModus) return spalte == 0 ? LinguaText(6021, 1) : LinguaText(6023, 1);
    if (m_pGrid == nullptr) return spalte == 0 ? LinguaText(16118, 1) : LinguaText(1055, 2);
    switch (spalte) {
        case 0: return LinguaText(16118, 1);
        case 1: return LinguaText(16119, 1);
        default: return LinguaText(6021, 1);
    }
}

std::string CRaumZuordnungDlg::KandidatenStatus(int spalte) const
{
    if (m_bLehrerModus) {
        switch (spalte) {
            case 0: return LinguaText(6021, 1);
            case 1: return LinguaText(16138, 5);
            case 2: return LinguaText(11060, 1);
            case 3: return LinguaText(16138, 3);
            default: return LinguaText(16138, 4);
        }
    }
    switch (spalte) {
        case 0: return LinguaText(16118, 3);
        case 1: return LinguaText(11404, 1);
        case 2: return LinguaText(16120, 1);
        case 3: return LinguaText(16120, 3);
        default: return m_pGrid != nullptr ? LinguaText(16120, 5) : std::string();
    }
}

void CRaumZuordnungDlg::OnSelChangeLines(int zeile, int spalte)
{
    if (m_bBeschaeftigt || (zeile == m_nZeile && spalte == m_nSpalte) || zeile <= 0) return;
    EvaluateLine(zeile, spalte);
    Aktualisieren();
}

void CRaumZuordnungDlg::EvaluateLine(int zeile, int spalte)
{
    m_nZeile = zeile;
    m_nSpalte = spalte;
    StatusZeigen(ZeilenStatus(spalte));
    const int linie = Linie();
    if (m_bLehrerModus) {
        m_pAktElement = m_pUnt != nullptr && linie >= 0 && static_cast<std::size_t>(linie) < m_pUnt->m_apLe.size()
                            ? m_pUnt->m_apLe[static_cast<std::size_t>(linie)]
                            : nullptr;
        BuildTeacherCandidates();
        FillTeacherCandidates();
        return;
    }
    const CUntRaumZeile* reihe = LinienRaumZeile();
    m_pWunschRaum = reihe != nullptr ? reihe->m_pWunschRaum : nullptr;
    m_pStammRaum = nullptr;
    m_pAktElement = nullptr;
    if (reihe != nullptr) {
        // The home room: the room of the first class of the line's coupling
        // line.
        for (const CKoppZeile& kopp : m_pUnt->m_aKoppZeilen) {
            if (kopp.m_nRaumIndex != linie + 1 || kopp.m_aKlaIndex.empty()) continue;
            const CKla* kla = m_pUnt->GetKla(kopp.m_aKlaIndex.front());
            m_pStammRaum = kla != nullptr ? dynamic_cast<CRaum*>(kla->m_pRaum) : nullptr;
            break;
        }
        if (m_pStd != nullptr && static_cast<std::size_t>(linie) < m_pStd->m_apRaeume.size()) {
            m_pAktElement = m_pStd->m_apRaeume[static_cast<std::size_t>(linie)];
        }
    }
    m_pGezeigt = m_pAktElement != nullptr ? m_pAktElement : m_pWunschRaum;
    BuildRoomCandidates();
    FillRoomCandidates();
    ShowInfo();
}

const CUntRaumZeile* CRaumZuordnungDlg::LinienRaumZeile() const
{
    const int linie = Linie();
    if (m_pUnt == nullptr || linie < 0 || static_cast<std::size_t>(linie) >= m_pUnt->m_aRaumZeilen.size()) return nullptr;
    return &m_pUnt->m_aRaumZeilen[static_cast<std::size_t>(linie)];
}

void CRaumZuordnungDlg::OnSelChangeCandidates(int zeile, int spalte)
{
    if (m_bBeschaeftigt) return;
    m_nKandSpalte = spalte;
    if (zeile > 0 && zeile != m_nKandZeile) SelectCandidate(zeile);
    StatusZeigen(KandidatenStatus(spalte));
    Aktualisieren();
}

void CRaumZuordnungDlg::SelectCandidate(int zeile)
{
    m_nKandZeile = zeile;
    const auto index = static_cast<std::size_t>(zeile - 1);
    if (m_bLehrerModus) {
        m_pGewaehlt = zeile > 0 && index < m_aLehrerKandidaten.size() ? m_aLehrerKandidaten[index].pLe : nullptr;
        return;
    }
    m_pGewaehlt = zeile > 0 && index < m_aRaumKandidaten.size() ? m_aRaumKandidaten[index].pRaum : nullptr;
    if (m_pGewaehlt != nullptr) m_pGezeigt = m_pGewaehlt;
    ShowInfo();
}

void CRaumZuordnungDlg::ShowInfo()
{
    if (m_bLehrerModus) return;
    if (m_pUnt != nullptr) {
        std::string stunden;
        for (const CUntStd* std : m_apStunden) {
            if (!stunden.empty()) stunden += ", ";
            stunden += std->GetText();
        }
        m_Texte.strUnt = m_pUnt->GetNrText(CUnt::kTextMitTitel) + ": " + stunden;
    } else {
        m_Texte.strUnt.clear();
    }
    ShowElementInfo();
}

void CRaumZuordnungDlg::ShowElementInfo()
{
    const CElement* element = m_pGezeigt;
    m_Texte.strElement = RaumLehrerName(element);
    m_Texte.strLangname = element != nullptr ? element->m_strLangname : std::string();
    if (const auto* le = dynamic_cast<const CLe*>(element); le != nullptr && !le->m_strVorname.empty()) {
        m_Texte.strLangname += " " + le->m_strVorname;
    }
    const CBeschreibung* beschreibung = element != nullptr ? element->m_pBeschreibung : nullptr;
    m_Texte.strBeschreibung =
        beschreibung != nullptr ? beschreibung->m_strName + " - " + beschreibung->m_strLangname : std::string();
    if (m_pGezeigt != m_pZuletztGezeigt) {
        m_pZuletztGezeigt = m_pGezeigt;
        if (m_pGezeigt != nullptr && m_pSicht != nullptr && m_pSicht->HatFokus()) {
            TheDaten().SetAktElement(m_pGezeigt);
            TheDaten().UpdateAllViews(4);
        }
    }
    m_Texte.strKapazitaet.clear();
    m_Texte.strBenoetigt.clear();
    if (CProgModus::IsLightModus()) return;
    if (const auto* raum = dynamic_cast<const CRaum*>(element); raum != nullptr && raum->m_nKapazitaet > 0) {
        m_Texte.strKapazitaet = LinguaText(11404, 5) + ": " + std::to_string(raum->m_nKapazitaet);
    }
    if (const CUntRaumZeile* reihe = LinienRaumZeile(); reihe != nullptr && reihe->m_nSchueler > 0) {
        m_Texte.strBenoetigt = LinguaText(11404, 6) + ": " + std::to_string(reihe->m_nSchueler);
    }
}

void CRaumZuordnungDlg::OnSelChangeScope(int index)
{
    if (m_pGrid == nullptr) return;
    m_Texte.nUmfang = index;
    m_pGrid->GetFenster().m_Einstellungen.nRaumStunden = index;
    m_pGrid->GetFenster().SaveSettings();
    CollectHours();
    ShowInfo();
    RefreshLines();
}

void CRaumZuordnungDlg::Aktualisieren() const
{
    if (m_pSicht != nullptr) m_pSicht->Aktualisieren();
}

void CRaumZuordnungDlg::StatusZeigen(const std::string& text) const
{
    if (m_pSicht != nullptr) ShowAlert(GetModellStatusLeiste(), text, 0);
}
