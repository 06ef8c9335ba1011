// The absences mask: listing the absences of a span, entering, changing,
// deleting and dropping them.

#include "views/maske_abs.h"

#include <algorithm>

#include "base/meldung.h"
#include "base/ziehinfo.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/untdatenbank.h"
#include "model/vtreinstellungen.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskspalten.h"
#include "views/periodenfelder.h"

namespace {

// Right of entering and deleting absences, and its sub-right of typing a
// new one into the input row.
constexpr int kAbsRecht = 242;
constexpr int kAbsRechtEingabe = 130;

}  // namespace

CMaskeAbs::CMaskeAbs(CMask0& maske0) : CMaskeSaetze(maske0) {}

void CMaskeAbs::LoadRecord(CAbsenz* absenz)
{
    if (absenz == nullptr) return;
    for (const auto& feld : m_aFelder) SetAbsenzFeldText(*absenz, *feld);
    m_pAkt = absenz;
}

// ---- Rows ------------------------------------------------------------------------

void CMaskeAbs::BuildAbsZeilen(int flags)
{
    if (m_Von.IsEmpty()) {
        m_Von = GetKalenderTag();
        m_Bis = m_Von;
    }
    m_apZeilen.clear();
    m_pAkt = nullptr;
    const CMask0* def = GetMask0();
    const bool veranstaltungen = def != nullptr && def->HatOption(kOptionVeranstaltungen);
    for (const auto& eintrag : TheTavero().GetAbsenzen()) {
        CAbsenz& absenz = *eintrag;
        if (absenz.m_nNummer <= 0 || absenz.IsGeloescht() || absenz.IstImZeitraum()) continue;
        if (absenz.m_pElement != nullptr && absenz.m_pElement->m_cArt != GetArt()) continue;
        if (m_pAktElement != nullptr && absenz.m_pElement != m_pAktElement) continue;
        if (m_pGrundFilter != nullptr && absenz.m_pGrund != m_pGrundFilter) continue;
        if (absenz.m_pVeranstaltung != nullptr && !veranstaltungen) continue;
        if (!absenz.IstInAktAbt()) continue;
        if (absenz.m_Von.GetTag() > m_Bis.GetTag() || absenz.m_Bis.GetTag() < m_Von.GetTag()) continue;
        m_apZeilen.push_back(&absenz);
    }
    ZeilenFertig(flags);
}

int CMaskeAbs::FillZeilen(int flags)
{
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr) return 0;
    CTavero& tavero = TheTavero();
    std::uint8_t& optionen = TheVtrEinstellungen().m_nOptionen;
    optionen = static_cast<std::uint8_t>(optionen & ~CTavero::kAbsenzenNeuFuellen);
    CAbsenz* gemerkt = m_pAkt;
    if (m_bNeuAufbau) {
        if (gemerkt != nullptr && gemerkt->IsNeu()) flags |= 2;
        BuildAbsZeilen(flags);
        m_bNeuAufbau = false;
        gemerkt = NachAufbau(gemerkt);
    }
    SchreibeSaetze(flags, gemerkt, false, true);
    // The element column lists the elements of the mask's kind, the reason
    // column the absence reasons ("_" keeps a reason).
    SetzeAuswahlListe(periodenfeld::kAbElement, GetArt(), 1);
    SetzeAuswahlListe(periodenfeld::kAbGrund, 'W', 0);
    const int n = GetZeilenZahl();
    if (m_pAkt == nullptr && grid->TextRef(1, 0).empty()) {
        // Nothing listed: the last unfinished absence is offered again.
        if (CAbsenz* offen = tavero.FindOffeneAbsenz()) {
            offen->SetVon(m_Von);
            offen->SetBis(m_Bis);
            grid->SetRow(1);
            AddZeile(*offen, true);
        }
    }
    m_bNeuFuellen = false;
    return n + 1;
}

void CMaskeAbs::AddZeile(CAbsenz& absenz, bool aktuell)
{
    CGridKern* grid = GetGrid();
    if (grid != nullptr && grid->GetRow() > 0) grid->SetTextMatrix(grid->GetRow(), 0, std::to_string(absenz.m_nNummer));
    if (!IstGelistet(&absenz)) m_apZeilen.push_back(&absenz);
    if (aktuell || m_pAkt == nullptr) {
        m_pAkt = &absenz;
        FillZeilen(2);
    }
}

void CMaskeAbs::RefreshViews()
{ ZeigeAktuell(0); }

// ---- Editing -----------------------------------------------------------------------

void CMaskeAbs::OnFeldGeaendert(CFeld& /*feld*/)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    verw.SetRefresh(masktyp::kVt, 1);
    verw.SetRefresh(masktyp::kAb, 1);
    MarkDokumentGeaendert();
    m_bNeuFuellen = true;
    if (m_pAkt != nullptr) {
        m_pAkt->SetFlag(CAbsenz::kGeloescht, false);
        m_pAkt->SetFlag(CAbsenz::kGeaendert, true);
    }
}

int CMaskeAbs::OnFeldEdit(CFeld& feld)
{
    if (m_pAkt != nullptr && CDbTabUser::CheckEdit(m_pAkt, CAbsenz::kDbAktion, 0, 2) == 0) {
        feld.m_strNeu = feld.m_strAlt;
        FillZeilen(2);
        return 0;
    }
    if (feld.CheckChange(kPeriodenSperre) == 0) return 0;
    m_bNeuFuellen = true;
    if (feld.CheckEingabe() != 0) {
        if (m_pAkt == nullptr) {
            // The new row loads the new absence into the fields: the
            // typed text is kept for it.
            const std::string getippt = feld.m_strNeu;
            AddZeile(TheTavero().CAbsenzNeu(), true);
            feld.m_strNeu = getippt;
        }
        if (m_pAkt != nullptr) StoreAbsenzFeld(*m_pAkt, feld, GetArt(), this);
    }
    RefreshViews();
    return 1;
}

void CMaskeAbs::CommitAbsenz(CAbsenz& absenz)
{
    if (absenz.m_pVeranstaltung != nullptr) return;
    if (absenz.m_pElement == nullptr) {
        absenz.SetFlag(CAbsenz::kGeloescht, true);
        return;
    }
    if (m_pAkt == &absenz) {
        for (const auto& feld : m_aFelder) {
            if (feld->m_strNeu != feld->m_strAlt) StoreAbsenzFeld(absenz, *feld, GetArt(), this);
        }
    }
    if (m_Bis.GetTag() < m_Von.GetTag()) m_Bis = m_Von;
    if (absenz.Commit() != 0) {
        m_bNeuAufbau = true;
        FillZeilen(0);
    } else if (GetMask0() != nullptr && TheAnsichtenVerw().GetAktMaske() == GetMask0()) {
        CommitMelden();
        return;
    }
    // The calendar beside the window counts the absence's days anew, also
    // after the rows were rebuilt and while the window is being left.
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, CKalender::kHintAbsenzen);
}

void CMaskeAbs::OnEnterZeile(int zeile)
{
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr || m_nFuellZustand > 1 || spalten->GetAnzahl() == 0 || m_bEnterLaeuft) return;
    m_bEnterLaeuft = true;
    if (zeile <= 0 && grid->GetRows() > 1) zeile = 1;
    if (zeile > 0 && zeile < grid->GetRows()) {
        CAbsenz* absenz = TheTavero().GetAbsenz(GridNummer(zeile));
        if (absenz != m_pAkt) {
            CAbsenz* vorher = m_pAkt;
            if (vorher != nullptr && vorher->IsGeaendert()) CommitAbsenz(*vorher);
            if (vorher != nullptr && vorher->m_pVeranstaltung != nullptr) {
                if (const int alt = FindGridZeile(vorher->m_nNummer); alt > 0) SchreibeZeile(alt, true);
            }
            m_pAkt = absenz;
            TheTavero().m_pAktAbsenz = absenz;
            if (absenz != nullptr) LoadRecord(absenz);
        }
        spalten->m_nZeile = zeile;
        // The input row is taken: another empty row follows for the next.
        if (m_pAkt != nullptr && m_pAkt->m_pElement != nullptr && zeile == grid->GetRows() - 1) {
            grid->SetRows(grid->GetRows() + 1);
        }
        RefreshViews();
    }
    m_bEnterLaeuft = false;
}

void CMaskeAbs::OnLeaveCell(int zeile, int spalte)
{
    if (m_pAkt != nullptr) return;
    EingabeZeileVerlassen(
        zeile, spalte, [] { return CDbTabUser::HatRecht(kAbsRecht, kAbsRechtEingabe) != 0; },
        [this, zeile] {
            CAbsenz& neu = TheTavero().CAbsenzNeu();
            if (m_pAktElement != nullptr) neu.SetElement(m_pAktElement);
            GetGrid()->SetRow(zeile);
            AddZeile(neu, true);
            return FindGridZeile(neu.m_nNummer);
        });
}

void CMaskeAbs::OnNeu()
{
    if (CDbTabUser::CheckRecht(kAbsRecht) == 0) return;
    CGridKern* grid = GetGrid();
    if (grid != nullptr) grid->SetRow(grid->GetRows() - 1);
    AddZeile(TheTavero().CAbsenzNeu(), true);
    RefreshViews();
    if (grid != nullptr && grid->GetCols() > 1) grid->SetCol(1);
}

void CMaskeAbs::OnViewDeactivate()
{
    if (g_bMeldungOffen != 0) return;
    if (m_pAkt != nullptr && m_pAkt->IsGeaendert()) CommitAbsenz(*m_pAkt);
}

void CMaskeAbs::DeleteSelected()
{
    if (m_pAkt == nullptr || CDbTabUser::CheckRecht(kAbsRecht) == 0) return;
    if (m_pAkt->m_pVeranstaltung != nullptr) {
        ShowMeldung(20010);
        return;
    }
    std::vector<CAbsenz*> saetze = SaetzeVon(AuswahlIndizes());
    std::erase_if(saetze, [](const CAbsenz* absenz) { return absenz->m_pVeranstaltung != nullptr; });
    SaetzeLoeschen(saetze, CAbsenz::kDbAktion, [](CAbsenz& absenz) { absenz.Loeschen(); });
}

void CMaskeAbs::OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool /*kopiereZw*/, bool /*loescheZw*/)
{
    // Absences of events are not changed here.
    std::vector<CAbsenz*> ziele = SaetzeVon(SerienIndizes(ganzeListe, auswahl));
    std::erase_if(ziele, [](const CAbsenz* absenz) { return absenz->m_pVeranstaltung != nullptr; });
    if (CheckSatzRechte(ziele, CAbsenz::kDbAktion) == 0) return;
    SerieSpeichern(ziele, feld.m_nId, [this](CAbsenz& absenz, CFeld& ziel) { StoreAbsenzFeld(absenz, ziel, GetArt(), this); });
}

void CMaskeAbs::OnDrop(int zeile, int spalte)
{
    const CDragInfo* drag = DropBeginn(zeile, spalte);
    if (drag == nullptr) return;
    CGridKern& grid = *GetGrid();
    if (zeile < 1 || spalte == 0 || drag->GetObjects().empty()) return;
    grid.SetRow(zeile);
    auto* element = static_cast<CElement*>(const_cast<void*>(drag->GetObjects().front().first));
    if (element == nullptr || element->m_cArt != GetArt()) return;
    const int n = GetZeilenZahl();
    if (zeile < n) return;
    CAbsenz* absenz = nullptr;
    if (zeile > n) {
        absenz = &TheTavero().CAbsenzNeu();
        AddZeile(*absenz, true);
    } else {
        absenz = m_apZeilen[static_cast<std::size_t>(n - 1)];
        if (!absenz->IsNeu()) return;
    }
    absenz->SetFlag(CAbsenz::kGeaendert, absenz->SetElement(element));
    m_pAkt = absenz;
    LoadRecord(absenz);
    CommitAbsenz(*absenz);
    m_bNeuAufbau = true;
    FillZeilen(0);
}

void CMaskeAbs::ApplyEinstellungen(CAbsenzGrund* grund, bool veranstaltungen)
{
    m_pGrundFilter = grund;
    if (CMask0* def = GetMask0()) def->SetOption(kOptionVeranstaltungen, veranstaltungen);
    WahlErneutAnwenden();
}
