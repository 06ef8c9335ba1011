// The reductions mask: listing a teacher's or a reason's reductions,
// entering, changing and deleting them.

#include "views/maske_anr.h"

#include <algorithm>

#include "base/meldung.h"
#include "base/ziehinfo.h"
#include "grid/gridkern.h"
#include "model/anrechnung.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/le.h"
#include "model/untdatenbank.h"
#include "values/anrechnungen.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maskspalten.h"
#include "views/periodenfelder.h"

namespace {

bool AnrSchulart1() { return TheDaten().GetSchulart() == 1; }

}  // namespace

CMaskeAnr::CMaskeAnr(CMask0& maske0) : CMaskeSaetze(maske0) { m_cAuswahl = 'L'; }

void CMaskeAnr::LoadRecord(CAnrechnung* anrechnung)
{
    if (anrechnung == nullptr) return;
    for (const auto& feld : m_aFelder) SetAnrechnungFeldText(*anrechnung, *feld);
    m_pAkt = anrechnung;
}

void CMaskeAnr::PrepareLehrerGrundFelder()
{
    char buchstabe = m_cAuswahl;
    if (m_pAktElement != nullptr) buchstabe = buchstabe == 'L' ? 'E' : 'L';
    CFeld* lehrer = Feld(periodenfeld::kAnLehrer);
    CFeld* grund = Feld(periodenfeld::kAnGrund);
    if (lehrer != nullptr) {
        lehrer->m_nSortNr = static_cast<std::int16_t>(buchstabe == 'L' ? 1 : 2);
        lehrer->SetAnzeige(CFeld::kGezeigt, !(m_cAuswahl == 'L' && m_pLehrer != nullptr));
    }
    if (grund != nullptr) {
        grund->m_nSortNr = static_cast<std::int16_t>(buchstabe == 'E' ? 1 : 2);
        grund->SetAnzeige(CFeld::kGezeigt, !(m_cAuswahl == 'E' && m_pGrund != nullptr));
    }
}

void CMaskeAnr::BuildAnrZeilen(int flags)
{
    m_apZeilen.clear();
    m_pAkt = nullptr;
    PrepareLehrerGrundFelder();
    m_apZeilen = CollectAnrechnungen(m_pLehrer, m_pGrund);
    ZeilenFertig(flags);
}

int CMaskeAnr::FillZeilen(int flags)
{
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr) return 0;
    CAnrechnung* gemerkt = m_pAkt;
    if (m_bNeuAufbau) {
        BuildAnrZeilen(flags);
        m_bNeuAufbau = false;
        gemerkt = NachAufbau(gemerkt);
    }
    // A chosen teacher hides the teacher column in either listing mode.
    if (CFeld* lehrer = Feld(periodenfeld::kAnLehrer)) lehrer->SetAnzeige(CFeld::kGezeigt, m_pLehrer == nullptr);
    SchreibeSaetze(flags, gemerkt, false, true);
    SetzeAuswahlListe(periodenfeld::kAnLehrer, 'L', 1);
    SetzeAuswahlListe(periodenfeld::kAnGrund, 'E', 0);
    const int n = GetZeilenZahl();
    m_bNeuFuellen = false;
    return n + 1;
}

void CMaskeAnr::RefreshViews()
{
    ZeigeAktuell(0);
    if (m_fnFormAktualisieren) m_fnFormAktualisieren();
}

CAnrechnung* CMaskeAnr::AddZeile(std::unique_ptr<CAnrechnung> anrechnung)
{
    if (AnrSchulart1()) {
        ShowMeldung(-(10005 * 100 + 8));
        return nullptr;
    }
    if (m_pLehrer != nullptr) anrechnung->m_pLe = m_pLehrer;
    anrechnung->Registrieren();
    CElListe* liste = TheDaten().GetListe('C');
    if (liste == nullptr) return nullptr;
    auto* neu = static_cast<CAnrechnung*>(liste->Add(std::move(anrechnung)));
    MarkDokumentGeaendert();
    m_bNeuAufbau = true;
    FillZeilen(2);
    m_pAkt = neu;
    RefreshViews();
    return neu;
}

// ---- Editing -----------------------------------------------------------------------

void CMaskeAnr::OnFeldGeaendert(CFeld& /*feld*/)
{
    MarkDokumentGeaendert();
    m_bNeuFuellen = true;
    if (m_pAkt != nullptr) {
        m_pAkt->SetGeloescht(false);
        m_pAkt->m_nFlags1 |= CElement::kGeaendert;
    }
}

int CMaskeAnr::OnFeldEdit(CFeld& feld)
{
    if (AnrSchulart1() || CDbTabUser::CheckRecht(kRechtAnrechnung) == 0) {
        feld.m_strNeu = feld.m_strAlt;
        FillZeilen(2);
        return 0;
    }
    if (feld.CheckChange(kPeriodenSperre) == 0) return 0;
    m_bNeuFuellen = true;
    if (feld.CheckEingabe() != 0) {
        if (m_pAkt == nullptr) {
            auto neu = std::make_unique<CAnrechnung>();
            StoreAnrechnungFeld(*neu, feld);
            AddZeile(std::move(neu));
        } else if (StoreAnrechnungFeld(*m_pAkt, feld) != 0) {
            OnFeldGeaendert(feld);
        }
    }
    RefreshViews();
    return 1;
}

void CMaskeAnr::CommitAnrechnung(CAnrechnung& anrechnung)
{
    if (AnrSchulart1() || anrechnung.IsAusUnterricht() || m_pAkt != &anrechnung) return;
    for (const auto& feld : m_aFelder) {
        if (feld->m_strNeu != feld->m_strAlt) StoreAnrechnungFeld(anrechnung, *feld);
    }
}

void CMaskeAnr::OnEnterZeile(int zeile)
{
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr || m_nFuellZustand > 1 || spalten->GetAnzahl() == 0 || m_bEnterLaeuft) return;
    if (zeile <= 0 && grid->GetRows() > 1) zeile = 1;
    if (zeile <= 0 || zeile >= grid->GetRows()) return;
    m_bEnterLaeuft = true;
    const int nummer = GridNummer(zeile);
    // An empty cell: the reduction left behind is not committed.
    if (nummer == 0) m_pAkt = nullptr;
    if (nummer != 0 || !AnrSchulart1()) {
        CAnrechnung* anrechnung = FindAnrechnung(nummer);
        if (anrechnung != m_pAkt) {
            if (m_pAkt != nullptr && (m_pAkt->m_nFlags1 & CElement::kGeaendert) != 0) {
                CommitAnrechnung(*m_pAkt);
            }
            m_pAkt = anrechnung;
            LoadRecord(anrechnung);
        }
        spalten->m_nZeile = zeile;
        if (m_pAkt != nullptr && m_pAkt->m_pLe != nullptr && zeile == grid->GetRows() - 1) {
            grid->SetRows(grid->GetRows() + 1);
        }
    }
    m_bEnterLaeuft = false;
}

void CMaskeAnr::OnLeaveCell(int zeile, int spalte)
{
    if (m_pAkt != nullptr) return;
    EingabeZeileVerlassen(
        zeile, spalte, [] { return CDbTabUser::HatRecht(kRechtAnrechnung) != 0; },
        [this] {
            const CAnrechnung* neu = AddZeile(std::make_unique<CAnrechnung>());
            return neu != nullptr ? FindGridZeile(neu->m_nNummer) : 0;
        });
}

void CMaskeAnr::OnNeu()
{
    if (CDbTabUser::CheckRecht(kRechtAnrechnung) == 0) return;
    if (AddZeile(std::make_unique<CAnrechnung>()) == nullptr) return;
    if (CGridKern* grid = GetGrid(); grid != nullptr && grid->GetCols() > 1) grid->SetCol(1);
}

void CMaskeAnr::OnViewDeactivate()
{
    if (g_bMeldungOffen != 0) return;
    if (m_pAkt != nullptr && (m_pAkt->m_nFlags1 & CElement::kGeaendert) != 0) {
        CommitAnrechnung(*m_pAkt);
    }
}

void CMaskeAnr::DeleteSelected()
{
    if (m_pAkt == nullptr || CDbTabUser::CheckRecht(kRechtAnrechnung) == 0) return;
    SaetzeLoeschen(SaetzeVon(AuswahlIndizes()), CDb::GetArtNr('C'),
                   [](CAnrechnung& anrechnung) { anrechnung.Delete(CElement::kLoeschenStill); });
}

void CMaskeAnr::OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool /*kopiereZw*/, bool /*loescheZw*/)
{
    if (AnrSchulart1() || CDbTabUser::CheckRecht(kRechtAnrechnung) == 0) return;
    // Reductions derived from lessons are not changed here.
    std::vector<CAnrechnung*> ziele = SaetzeVon(SerienIndizes(ganzeListe, auswahl));
    std::erase_if(ziele, [](const CAnrechnung* anrechnung) { return anrechnung->IsAusUnterricht(); });
    if (CheckSatzRechte(ziele, CDb::GetArtNr('C')) == 0) return;
    SerieSpeichern(ziele, feld.m_nId, [this](CAnrechnung& anrechnung, CFeld& ziel) {
        if (StoreAnrechnungFeld(anrechnung, ziel) != 0) OnFeldGeaendert(ziel);
    });
}

void CMaskeAnr::OnDrop(int zeile, int spalte)
{
    const CDragInfo* drag = DropBeginn(zeile, spalte);
    if (drag == nullptr) return;
    CGridKern& grid = *GetGrid();
    if (zeile < 1 || spalte == 0 || drag->GetObjects().empty()) return;
    grid.SetRow(zeile);
    const auto* element = static_cast<const CElement*>(drag->GetObjects().front().first);
    if (element == nullptr || element->m_cArt != GetArt()) return;
    const int n = GetZeilenZahl();
    if (zeile < n) return;
    if (zeile > n && CDbTabUser::CheckRecht(kRechtAnrechnung) != 0) {
        // The new reduction takes the mask's teacher, not the dropped
        // element.
        AddZeile(std::make_unique<CAnrechnung>());
    }
    m_bNeuAufbau = true;
    FillZeilen(0);
}

void CMaskeAnr::SelectElement(CElement* element, int flags)
{
    if (element != nullptr && element == m_pAktElement) return;
    if (element != nullptr) m_pAktElement = element;
    if (IstAktuelleMaske() && (flags & 0x01) == 0 && m_pAktElement != nullptr) {
        TheDaten().SetAktElement(m_pAktElement);
        if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, 4);
    }
    RefreshViews();
}

// ---- The reductions form ---------------------------------------------------------

void CMaskeAnr::SetListenModus(char modus)
{
    m_cAuswahl = modus == 'E' ? 'E' : 'L';
    if (m_cAuswahl == 'E') {
        m_pLehrer = nullptr;
    } else {
        m_pGrund = nullptr;
    }
    m_bNeuAufbau = true;
    FillZeilen(1);
}

void CMaskeAnr::WaehleElement(CElement* element)
{
    m_pAktElement = element;
    if (m_cAuswahl == 'E') {
        m_pGrund = dynamic_cast<CAnrechnungsGrund*>(element);
    } else {
        m_pLehrer = dynamic_cast<CLe*>(element);
    }
    m_bNeuAufbau = true;
    FillZeilen(1);
}

void CMaskeAnr::ShowElement(CElement* element, int /*richtung*/, int /*refresh*/)
{
    if (element == nullptr || m_nFixiert >= 2 || (element->m_cArt != 'L' && element->m_cArt != 'E')) return;
    m_pAktElement = element;
    if (element->m_cArt == m_cAuswahl) {
        if (m_cAuswahl == 'E') {
            m_pGrund = static_cast<CAnrechnungsGrund*>(element);
        } else {
            m_pLehrer = static_cast<CLe*>(element);
        }
    }
    m_bNeuAufbau = true;
    FillZeilen(0);
    if (m_fnFormAktualisieren) m_fnFormAktualisieren();
}
