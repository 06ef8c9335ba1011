// The events mask: listing the events of a span, entering them in the
// input row, changing, dropping elements onto them and deleting them.

#include "views/maske_va.h"

#include <algorithm>
#include <charconv>

#include "base/logdatei.h"
#include "base/meldung.h"
#include "base/textformat.h"
#include "base/ziehinfo.h"
#include "calendar/kalendertag.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_abs.h"
#include "views/maskspalten.h"
#include "views/periodenfelder.h"

namespace {

bool VAEnthaelt(const std::vector<CElement*>& liste, const CElement* element)
{
    return std::find(liste.begin(), liste.end(), element) != liste.end();
}

}  // namespace

CMaskeVA::CMaskeVA(CMask0& maske0) : CMaskeSaetze(maske0) {}

void CMaskeVA::LoadRecord(CVeranstaltung* va)
{
    if (va == nullptr) return;
    m_pLetzteVA = va;
    const bool gruppiert = GetMask0() != nullptr && GetMask0()->HatOption(kOptionKombiKlassen);
    for (const auto& feld : m_aFelder) SetVeranstaltungFeldText(*va, *feld, gruppiert);
    m_pAkt = va;
}

int CMaskeVA::DarfNeueVA() { return CDbTabUser::CheckEdit(nullptr, CVeranstaltung::kDbAktion, 0, 2); }

// ---- Rows ------------------------------------------------------------------------

void CMaskeVA::BuildVAZeilen(int flags)
{
    if (m_Von.IsEmpty()) {
        m_Von = GetKalenderTag();
        m_Bis = m_Von;
    }
    m_apZeilen.clear();
    m_pAkt = nullptr;
    const CElement* element = m_pAktElement;
    for (const auto& eintrag : TheTavero().GetVeranstaltungen()) {
        CVeranstaltung& va = *eintrag;
        if (va.IsGeloescht() || (va.m_nNummer == 0 && (flags & 1) == 0)) continue;
        if (va.m_Von.GetTag() > m_Bis.GetTag() || va.m_Bis.GetTag() < m_Von.GetTag()) continue;
        if (m_pGrundFilter != nullptr && va.m_pGrund != nullptr && va.m_pGrund != m_pGrundFilter) continue;
        if (element != nullptr) {
            const char art = element->m_cArt;
            if (art == 'K' && !VAEnthaelt(va.m_apKlassen, element) && !VAEnthaelt(va.m_apKlTeile, element)) continue;
            if (art == 'L' && !VAEnthaelt(va.m_apLehrer, element)) continue;
            if (art == 'R' && !VAEnthaelt(va.m_apRaeume, element)) continue;
        }
        if (!va.IstInAktAbt()) continue;
        m_apZeilen.push_back(&va);
    }
    ZeilenFertig(flags);
}

int CMaskeVA::FillZeilen(int flags)
{
    CVeranstaltung* gemerkt = m_pAkt != nullptr && !m_pAkt->IsGeloescht() ? m_pAkt : nullptr;
    if (m_bNeuAufbau) {
        BuildVAZeilen(flags);
        m_bNeuAufbau = false;
    }
    if (GetGrid() == nullptr || GetSpalten() == nullptr) return 0;
    // While an unnumbered event is listed it is the input row.
    const bool alleNummeriert =
        std::all_of(m_apZeilen.begin(), m_apZeilen.end(), [](const CVeranstaltung* va) { return va->m_nNummer != 0; });
    SchreibeSaetze(flags, gemerkt, true, alleNummeriert);
    SetzeAuswahlListe(periodenfeld::kVaGrund, 'W', 1);
    const int n = GetZeilenZahl();
    m_bNeuFuellen = false;
    return n + 1;
}

void CMaskeVA::RefreshViews()
{ ZeigeAktuell(1 | 2); }

CVeranstaltung& CMaskeVA::PendingVA()
{
    CTavero& tavero = TheTavero();
    CVeranstaltung* va = tavero.FindOffeneVeranstaltung();
    if (va == nullptr) return tavero.NeueVeranstaltung();
    va->SetFlag(CVeranstaltung::kGeaendert, false);
    va->SetFlag(CVeranstaltung::kNeu, true);
    va->m_Von = GetKalenderTag();
    va->m_Bis = va->m_Von;
    va->m_nStundeVon = 1;
    va->m_nStundeBis = std::max(1, TheZeitraster().m_nStundenProTag);
    va->m_strText.clear();
    return *va;
}

void CMaskeVA::AddZeile(CVeranstaltung& va, bool aktuell)
{
    va.SetFlag(CVeranstaltung::kGeaendert, true);
    CGridKern* grid = GetGrid();
    if (grid != nullptr && grid->GetRow() > 0) grid->SetTextMatrix(grid->GetRow(), 0, std::to_string(va.m_nNummer));
    if (!IstGelistet(&va)) m_apZeilen.push_back(&va);
    if (aktuell || m_pAkt == nullptr) {
        m_pAkt = &va;
        FillZeilen(2);
    }
}

// ---- Editing -----------------------------------------------------------------------

void CMaskeVA::OnFeldGeaendert(CFeld& /*feld*/)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    verw.SetRefresh(masktyp::kVt, 1);
    verw.SetRefresh(masktyp::kAb, 1);
    MarkDokumentGeaendert();
    if (m_pAkt != nullptr && m_pAkt->m_nNummer == 0 && !m_pAkt->IsGeloescht()) {
        m_pAkt->m_nNummer = TheTavero().NeueVANr();
        if (CGridKern* grid = GetGrid(); grid != nullptr && GetSpalten() != nullptr && GetSpalten()->m_nZeile > 0) {
            grid->SetTextMatrix(GetSpalten()->m_nZeile, 0, std::to_string(m_pAkt->m_nNummer));
        }
    }
    m_bNeuFuellen = true;
    if (m_pAkt != nullptr) m_pAkt->SetFlag(CVeranstaltung::kGeaendert, true);
}

int CMaskeVA::OnFeldEdit(CFeld& feld)
{
    if (feld.CheckChange(kPeriodenSperre) == 0) return 0;
    m_bNeuFuellen = true;
    if (feld.CheckEingabe() != 0) {
        // Typing into an unnumbered event creates it.
        const bool neu = m_pAkt == nullptr || m_pAkt->m_nNummer == 0;
        const int recht = neu ? DarfNeueVA() : CDbTabUser::CheckEdit(m_pAkt, CVeranstaltung::kDbAktion, 0, 2);
        if (recht == 0) {
            feld.m_strNeu = feld.m_strAlt;
            FillZeilen(2);
            return 0;
        }
        if (m_pAkt == nullptr) AddZeile(PendingVA(), true);
        if (m_pAkt->m_nNummer == 0) AddZeile(*m_pAkt, false);
        StoreVeranstaltungFeld(*m_pAkt, feld, this);
    }
    RefreshViews();
    return 1;
}

void CMaskeVA::CommitVA(CVeranstaltung& va)
{
    if (m_pLetzteVA == &va) {
        for (const auto& feld : m_aFelder) {
            if (feld->m_strNeu != feld->m_strAlt) StoreVeranstaltungFeld(va, *feld, this);
        }
    }
    if (m_Bis.GetTag() < m_Von.GetTag()) m_Bis = m_Von;
    if (va.Commit() != 0) {
        m_bNeuAufbau = true;
        FillZeilen(0);
    }
    CommitMelden();
}

void CMaskeVA::OnEnterZeile(int zeile)
{
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr || m_nFuellZustand > 1 || spalten->GetAnzahl() == 0 || m_bEnterLaeuft) return;
    if (zeile <= 0 || zeile >= grid->GetRows()) return;
    m_bEnterLaeuft = true;
    const std::string text(grid->TextRef(zeile, 0));
    CTavero& tavero = TheTavero();
    CVeranstaltung* va = nullptr;
    if (text == "0") {
        va = &PendingVA();
    } else if (!text.empty()) {
        int nummer = 0;
        std::from_chars(text.data(), text.data() + text.size(), nummer);
        va = tavero.GetVeranstaltung(nummer);
        if (va == nullptr) WriteLogLine("CMaskeVA::OnEnterCell() missing VA " + text);
    } else {
        va = &PendingVA();
        if (va->m_nNummer != 0) {
            va->m_nNummer = 0;
            tavero.VANrZurueck();
        }
        m_bEnterLaeuft = false;
        AddZeile(*va, true);
        m_bEnterLaeuft = true;
        zeile = std::min(zeile, grid->GetRows() - 1);
    }
    if (va != m_pAkt) {
        if (CVeranstaltung* vorher = m_pAkt; vorher != nullptr && vorher->IsGeaendert()) {
            // Its messages may show again.
            vorher->SetFlag(CVeranstaltung::kUngueltig, false);
            CommitVA(*vorher);
        }
        m_pAkt = va;
        tavero.m_pAktVeranstaltung = va;
        RefreshViews();
    }
    spalten->m_nZeile = zeile;
    m_bEnterLaeuft = false;
}

void CMaskeVA::OnLeaveCell(int zeile, int spalte)
{
    if (m_pAkt != nullptr) return;
    EingabeZeileVerlassen(
        zeile, spalte, [this] { return DarfNeueVA() != 0; },
        [this, zeile] {
            CVeranstaltung& va = PendingVA();
            GetGrid()->SetRow(zeile);
            AddZeile(va, true);
            const auto pos = std::find(m_apZeilen.begin(), m_apZeilen.end(), &va);
            return static_cast<int>(pos - m_apZeilen.begin()) + 1;
        });
}

void CMaskeVA::OnNeu()
{
    if (DarfNeueVA() == 0) return;
    CGridKern* grid = GetGrid();
    if (grid != nullptr) grid->SetRow(grid->GetRows() - 1);
    AddZeile(PendingVA(), true);
    RefreshViews();
    if (grid != nullptr && grid->GetCols() > 1) grid->SetCol(1);
}

void CMaskeVA::OnViewDeactivate()
{
    if (g_bMeldungOffen != 0) return;
    if (GetTyp() == masktyp::kWv && m_pAkt != nullptr) CommitVA(*m_pAkt);
}

void CMaskeVA::DeleteSelected()
{
    if (m_pAkt == nullptr || CDbTabUser::CheckRecht(kRechtLoeschen) == 0) return;
    SaetzeLoeschen(SaetzeVon(AuswahlIndizes()), CVeranstaltung::kDbAktion, [](CVeranstaltung& va) { va.Loeschen(); });
}

void CMaskeVA::OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool /*kopiereZw*/, bool /*loescheZw*/)
{
    const std::vector<CVeranstaltung*> ziele = SaetzeVon(SerienIndizes(ganzeListe, auswahl));
    // An unnumbered event is numbered (created) by the change: the right
    // of creating events as well.
    const bool neue = std::any_of(ziele.begin(), ziele.end(), [](const CVeranstaltung* va) { return va->m_nNummer == 0; });
    if (CheckSatzRechte(ziele, CVeranstaltung::kDbAktion) == 0 || (neue && DarfNeueVA() == 0)) return;
    SerieSpeichern(ziele, feld.m_nId, [this](CVeranstaltung& va, CFeld& ziel) { StoreVeranstaltungFeld(va, ziel, this); });
}

void CMaskeVA::OnDrop(int zeile, int spalte)
{
    const CDragInfo* drag = DropBeginn(zeile, spalte);
    if (drag == nullptr) return;
    CGridKern& grid = *GetGrid();
    if (zeile < 1 || drag->GetObjects().empty()) return;
    const char art = static_cast<char>(drag->GetKind());
    const int n = GetZeilenZahl();
    if (zeile > n) {
        if (DarfNeueVA() == 0) return;
        grid.SetRow(zeile);
        CVeranstaltung& va = PendingVA();
        AddZeile(va, true);
        va.SetElementeText(art == 'L' || art == 'R' ? art : 'K', drag->GetObjects().front().second);
        m_bNeuAufbau = true;
        if (CFeld* feld = Feld(periodenfeld::kVaNummer)) OnFeldGeaendert(*feld);
        FillZeilen(1 | 2);
        return;
    }
    const CMaskSpalten& spalten = *GetSpalten();
    if (spalte < 0 || spalte >= spalten.GetAnzahl()) return;
    CFeld& feld = *spalten.GetSpalten()[static_cast<std::size_t>(spalte)];
    const int id = feld.m_nId;
    const bool passt = (art == 'K' && (id == periodenfeld::kVaKlassen || id == periodenfeld::kVaKlTeile)) ||
                       (art == 'L' && id == periodenfeld::kVaLehrer) || (art == 'R' && id == periodenfeld::kVaRaeume);
    if (!passt) return;
    CVeranstaltung* va = m_apZeilen[static_cast<std::size_t>(zeile - 1)];
    if (CDbTabUser::CheckEdit(va, CVeranstaltung::kDbAktion, 0, 2) == 0) return;
    grid.SetRow(zeile);
    m_pAkt = va;
    LoadRecord(va);
    std::string text = feld.m_strNeu;
    for (const auto& objekt : drag->GetObjects()) {
        if (!text.empty()) text += ',';
        text += objekt.second;
    }
    feld.m_strNeu = text;
    StoreVeranstaltungFeld(*va, feld, this);
    SetVeranstaltungFeldText(*va, feld);
    m_bNeuAufbau = true;
    FillZeilen(2);
}

void CMaskeVA::ApplyEinstellungen(CAbsenzGrund* grund, bool kombiKlassen)
{
    m_pGrundFilter = grund;
    if (CMask0* def = GetMask0()) {
        def->SetOption(kOptionKombiKlassen, kombiKlassen);
        def->SetOption(CMaskeAbs::kOptionVeranstaltungen, true);
    }
    WahlErneutAnwenden();
}
