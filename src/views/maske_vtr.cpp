// The substitution mask: listing the substitutions of a span by the
// element selection and the listing options, editing them cell by cell,
// cancelling, splitting and the room assignment over a marked block.

#include "views/maske_vtr.h"

#include <algorithm>

#include "base/anzeigefarben.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "calendar/kalendertag.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elementetext.h"
#include "model/fa.h"
#include "model/koppzeile.h"
#include "model/kla.h"
#include "model/raum.h"
#include "model/feld.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untdatenbank.h"
#include "model/zeitraster.h"
#include "substitution/tavero.h"
#include "views/ansichtenverw.h"
#include "views/filterbedingung.h"
#include "views/mask0.h"
#include "views/maskspalten.h"
#include "views/vertretungsfelder.h"

namespace {

// The room a lesson's coupling line names for the teacher (matched by short
// name); null without the lesson or such a line.
CRaum* VorgeschlagenerRaum(const CUnt* unt, const CElement* lehrer)
{
    if (unt == nullptr || lehrer == nullptr) return nullptr;
    for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
        const CElement* le = zeile.GetElement(*unt, 'L');
        if (le == nullptr || le->m_strName != lehrer->m_strName) continue;
        CElement* raum = zeile.GetElement(*unt, 'S');
        if (raum == nullptr) raum = zeile.GetElement(*unt, 'R');
        return dynamic_cast<CRaum*>(raum);
    }
    return nullptr;
}

bool VtrListeHat(const std::vector<CElement*>& liste, const CElement* element)
{
    return std::find(liste.begin(), liste.end(), element) != liste.end();
}

// The class fields of a query: the pattern names a class of the record's
// list (an empty pattern: the list is empty).
bool VtrKlassePasst(const std::vector<CElement*>& klassen, const std::string& muster)
{
    if (muster.empty()) return klassen.empty();
    for (const CElement* klasse : klassen) {
        if (klasse != nullptr && klasse->m_strName == muster) return true;
    }
    return false;
}

// A subject marked as never to be substituted.
bool VtrNieVertreten(const CElement* fach)
{
    const auto* fa = dynamic_cast<const CFa*>(fach);
    return fa != nullptr && (fa->m_nCodes2 & CFa::kNichtVertreten) != 0;
}

}  // namespace

CMaskeVtr::CMaskeVtr(CMask0& maske0) : CMaskeSaetze(maske0)
{
    const char auswahl = maske0.GetArt(0);
    if (auswahl != ' ' && auswahl != 0) SetElementAuswahl(auswahl);
    if (maske0.HatOption(kOptProAbsenz)) {
        m_bProAbsenz = true;
        m_bEinElement = false;
    }
    m_bTag = maske0.HatOption(kOptTag);
    m_bWoche = !m_bTag && maske0.HatOption(kOptWoche);
    m_bVonBis = !m_bTag && !m_bWoche;
    m_bVertretungen = maske0.HatOption(kOptVertretungen);
    m_bPausen = maske0.HatOption(kOptPausen);
    m_bEntfall = maske0.HatOption(kOptEntfall);
    m_bVeranstaltungen = maske0.HatOption(kOptVeranstaltungen);
    m_bDurchstreichen = maske0.HatOption(kOptDurchstreichen);
    m_bSondereinsaetze = maske0.HatOption(kOptSondereinsaetze);
    m_bRaumVtr = maske0.HatOption(kOptRaumVtr);
    m_bFreisetzungen = maske0.HatOption(kOptFreisetzungen);
    m_bBereitschaften = maske0.HatOption(kOptBereitschaften);
}

void CMaskeVtr::SetElementAuswahl(char auswahl)
{
    m_cAuswahl = auswahl;
    if (auswahl == 'A') {
        m_bEinElement = false;
        m_bProAbsenz = true;
    } else if (auswahl == 'K' || auswahl == 'L' || auswahl == 'R') {
        m_bEinElement = true;
        m_bMitElement = true;
        m_bUntMitElement = false;
        m_bProAbsenz = false;
        SetArt(auswahl);
    } else if (auswahl == 'l' || auswahl == 'r') {
        m_bEinElement = true;
        m_bUntMitElement = true;
        m_bMitElement = false;
        m_bProAbsenz = false;
        SetArt(auswahl == 'l' ? 'L' : 'R');
    } else {
        m_bEinElement = true;
        m_bProAbsenz = false;
    }
}

void CMaskeVtr::SetAuswahlArt(char art)
{
    if (art == 0) return;
    SetElementAuswahl(art);
    if (m_nFixiert != 2) SpeichereEinstellungen();
}

int CMaskeVtr::GetSpanModus() const { return m_bTag ? kTag : (m_bWoche ? kWoche : kVonBis); }

void CMaskeVtr::SetSpanModus(int modus)
{
    m_bTag = modus == kTag;
    m_bWoche = modus == kWoche;
    m_bVonBis = !m_bTag && !m_bWoche;
    SpeichereEinstellungen();
}

void CMaskeVtr::SpeichereEinstellungen() const
{
    CMask0* def = GetMask0();
    if (def == nullptr) return;
    def->SetOption(kOptUntMitElement, m_bEinElement && m_bUntMitElement);
    def->SetOption(kOptMitElement, m_bEinElement && m_bMitElement);
    def->SetOption(kOptProAbsenz, m_bProAbsenz);
    def->SetOption(kOptTag, m_bTag);
    def->SetOption(kOptWoche, m_bWoche);
    def->SetOption(kOptVertretungen, m_bVertretungen);
    def->SetOption(kOptPausen, m_bPausen);
    def->SetOption(kOptEntfall, m_bEntfall);
    def->SetOption(kOptVeranstaltungen, m_bVeranstaltungen);
    def->SetOption(kOptDurchstreichen, m_bDurchstreichen);
    def->SetOption(kOptSondereinsaetze, m_bSondereinsaetze);
    def->SetOption(kOptRaumVtr, m_bRaumVtr);
    def->SetOption(kOptFreisetzungen, m_bFreisetzungen);
    def->SetOption(kOptBereitschaften, m_bBereitschaften);
}

// ---- Listing ----------------------------------------------------------------------

bool CMaskeVtr::PasstTyp(const CVertretung& vtr) const
{
    if (CProgModus::IsLightModus()) return true;
    bool passt = (m_bRaumVtr && vtr.IstRaumVertretung()) || (m_bSondereinsaetze && vtr.Hat(CVertretung::kSondereinsatz)) ||
                 (m_bFreisetzungen && vtr.IstFreisetzung()) || (m_bPausen && vtr.m_pGang != nullptr) ||
                 (m_bEntfall && vtr.IstEntfall()) ||
                 (m_bVertretungen && (vtr.Hat(CVertretung::kVertretung) || vtr.m_pWeitere != nullptr) && !vtr.IstEntfall());
    if (vtr.Hat(CVertretung::kBereitschaft)) passt = m_bBereitschaften;
    if (vtr.IstEntfall() && !m_bEntfall) return false;
    if (vtr.m_pGang != nullptr && !m_bPausen) return false;
    return passt;
}

bool CMaskeVtr::PasstElement(const CVertretung& vtr) const
{
    const CElement* element = m_pAktElement;
    const char art = GetArt();
    if (art == 'K') {
        // The record's lesson, when it has one, must hold the class too.
        const CUnt* unt = VtrUnterricht(vtr);
        if (unt != nullptr && std::find(unt->m_apKla.begin(), unt->m_apKla.end(), element) == unt->m_apKla.end()) {
            return false;
        }
        return VtrListeHat(vtr.m_apVtrKlassen, element) || VtrListeHat(vtr.m_apKlassen, element);
    }
    if (m_bMitElement) {
        if (art == 'L') {
            if (!vtr.IstFreisetzung() && vtr.m_pVertreter == element) return true;
            return (vtr.IstFreisetzung() || vtr.IstEntfall() || vtr.m_pWeitere != nullptr) && vtr.m_pLehrer == element;
        }
        if (art == 'F') return vtr.m_pVtrFach == element;
        if (art == 'R') return vtr.m_pVtrRaum == element;
        return true;
    }
    if (m_bUntMitElement) {
        if (art == 'L') return vtr.m_pLehrer == element;
        if (art == 'F') return vtr.m_pFach == element;
        if (art == 'R') return vtr.m_pRaum == element;
    }
    return true;
}

bool CMaskeVtr::PasstFilter(CVertretung& vtr) const
{
    // 1. The removal mark against the pane's toggle.
    if (vtr.IsGeloescht() != m_bNurEntfernte) return false;
    // 2. A cancellation of no lesson and no break supervision is removed.
    if (!vtr.IsGeloescht() && vtr.IstEntfall() && vtr.m_nUntNr == 0 && vtr.m_pGang == nullptr) {
        vtr.Setze(CVertretung::kEntfernt, true);
        return false;
    }
    // 3. No period, and the open toggle.
    if (vtr.m_nStunde == 0) return false;
    if (m_bNurOffene) {
        if (vtr.IstEntfall() || vtr.IstFreisetzung() || vtr.Hat(CVertretung::kPlus)) return false;
        if (!(vtr.m_pVertreter == nullptr || (vtr.m_pVtrRaum == nullptr && vtr.m_pRaum != nullptr))) return false;
    }
    // 4. The span.
    if (vtr.m_Tag.IsEmpty() || vtr.m_Tag.GetTag() < m_Von.GetTag() || vtr.m_Tag.GetTag() > m_Bis.GetTag()) return false;
    // 5. A lesson-free day converts the record.
    if (vtr.IstTagFrei()) {
        if (!vtr.IstEntfall()) vtr.SetEntfall(CVertretung::kEntfallTagFrei);
        return false;
    }
    // 6. Real records only.
    if (!(vtr.Hat(CVertretung::kVertretung) || vtr.IstRaumVertretung() || vtr.Hat(CVertretung::kSondereinsatz) ||
          vtr.IstFreisetzung() || vtr.m_pGang != nullptr || vtr.m_pWeitere != nullptr)) {
        return false;
    }
    // 7. Per absence.
    if (m_bProAbsenz && m_nAbsenzFilter >= 1 &&
        std::find(vtr.m_aAbsenzen.begin(), vtr.m_aAbsenzen.end(), static_cast<std::uint16_t>(m_nAbsenzFilter)) ==
            vtr.m_aAbsenzen.end()) {
        return false;
    }
    // 8. Releases.
    if (vtr.IstFreisetzung()) {
        if (!m_bFreisetzungen || vtr.Hat(CVertretung::kVertretung)) return false;
        if (!vtr.m_apVerweise.empty() && static_cast<int>(vtr.m_apVerweise.size()) > vtr.m_nVerweisZahl) return false;
    }
    // 9. The element, then the kinds.
    if (m_bEinElement && m_pAktElement != nullptr && !PasstElement(vtr)) return false;
    if (!PasstTyp(vtr)) return false;
    // 10. Query masks.
    if (m_bAbfrageModus && !PasstAbfrage(vtr)) return false;
    // 11. The current department.
    return vtr.IstInAktAbt();
}

void CMaskeVtr::KalenderTagFolgen()
{
    if (m_pWahl != nullptr) return;
    const CDatum tag = GetKalenderTag();
    if (tag.IsEmpty() || (m_Von == tag && m_Bis == tag)) return;
    ApplyAuswahl(0, m_pAktElement, tag, tag);
}

bool CMaskeVtr::PasstAbfrage(const CVertretung& vtr) const
{
    int ergebnis = 1;
    for (const auto& feldPtr : m_aFelder) {
        if (feldPtr->m_strExtra1.empty()) continue;
        CFeld feld;
        feld.CopyFrom(*feldPtr);
        SetVtrFeldText(vtr, feld, GetArt());
        CFilterBedingung bedingung;
        if (feld.m_nId == vtrfeld::kKlassen || feld.m_nId == vtrfeld::kUKlassen) {
            std::string muster = feld.m_strExtra1;
            bedingung.Parse(muster);
            const auto& klassen = feld.m_nId == vtrfeld::kKlassen ? vtr.m_apVtrKlassen : vtr.m_apKlassen;
            bedingung.m_bErgebnis = VtrKlassePasst(klassen, muster) != (bedingung.IstNicht() != 0) ? 1 : 0;
        } else {
            bedingung.Pruefe(feld.m_strExtra1, feld.m_nArt, feld.m_strNeu);
        }
        ergebnis = bedingung.Verknuepfe(ergebnis);
    }
    return ergebnis == 1;
}

void CMaskeVtr::BuildVtrZeilen(int flags)
{
    m_apZeilen.clear();
    m_pAkt = nullptr;
    CTavero& tavero = TheTavero();
    if (m_bProAbsenz) m_nAbsenzFilter = tavero.m_pAktAbsenz != nullptr ? tavero.m_pAktAbsenz->m_nNummer : 0;
    for (const auto& eintrag : tavero.GetVertretungen()) {
        CVertretung& vtr = *eintrag;
        if (!PasstFilter(vtr)) continue;
        const bool planLehrer = vtr.IstEntfall() || vtr.IstFreisetzung() ||
                                (vtr.IstRaumVertretung() && !vtr.Hat(CVertretung::kVertretung));
        vtr.m_pAnzeigeLehrer = planLehrer ? vtr.m_pLehrer : vtr.m_pVertreter;
        m_apZeilen.push_back(&vtr);
    }
    ZeilenFertig(flags);
}

int CMaskeVtr::FillZeilen(int flags)
{
    CGridKern* grid = GetGrid();
    if (m_bEinstellungBusy || grid == nullptr || GetSpalten() == nullptr) return 0;
    CTavero& tavero = TheTavero();
    CVertretung* gemerkt = m_pAkt != nullptr ? m_pAkt : tavero.m_pAktVertretung;
    if (m_bNeuAufbau || m_nZaehlerStand != tavero.m_nAenderung) {
        BuildVtrZeilen(flags);
        m_bNeuAufbau = false;
        // A remembered record of another day gives way to the first one.
        if (!m_apZeilen.empty() && gemerkt != nullptr && !(gemerkt->m_Tag == GetKalenderTag())) gemerkt = nullptr;
        gemerkt = NachAufbau(gemerkt);
    }
    SchreibeSaetze(flags, gemerkt, true, false);
    if (m_bZaehlFarbe) {
        for (int i = 0; i < GetZeilenZahl(); ++i) ZaehlFarbe(i + 1, *m_apZeilen[static_cast<std::size_t>(i)]);
        if (m_pAkt != nullptr) AktuelleZeile(ZeileVon(m_pAkt));
    }
    SetzeAktuell(m_pAkt);
    m_bNeuFuellen = false;
    m_nZaehlerStand = tavero.m_nAenderung;
    return grid->GetRows();
}

void CMaskeVtr::SetzeAktuell(CVertretung* vtr)
{
    m_pAkt = vtr;
    CTavero& tavero = TheTavero();
    // The open proposals follow the current record.
    if (vtr != nullptr && vtr != tavero.m_pAktVertretung) {
        tavero.m_pAktVertretung = vtr;
        tavero.VorschlagAktualisieren();
    }
    if (vtr == nullptr || vtr->m_Tag.IsEmpty()) return;
    // While this mask is the current one the calendar goes to the record's
    // day; the program's time slot follows the record's period, the element
    // of the field under the current column becomes the current one, and
    // the views hear of it.
    const bool aktiv = IstAktuelleMaske();
    const int tag = vtr->m_Tag.GetTag();
    if (aktiv && tag != GetKalenderTag().GetTag()) TheKalender().SetAktTag(tag, nullptr, true);
    const int slot = TheZeitraster().GetStundenNrZuDatum(tag, vtr->m_nStunde);
    if (slot <= 0) return;
    const CFeld* feld = GetGrid() != nullptr && GetSpalten() != nullptr ? GetSpalten()->FindBySpalte(GetGrid()->GetCol())
                                                                         : nullptr;
    const bool element = SetAktElementAusVertretung(feld, *vtr) != nullptr;
    TheDaten().m_nAktStunde = slot;
    if (CHDoc* doc = CHDoc::GetAktuell(); aktiv && doc != nullptr) doc->UpdateAllViews(nullptr, element ? 0x12006 : 0x12002);
}

void CMaskeVtr::RefreshViews()
{
    if (m_pAkt == nullptr || m_pAkt->IsGeloescht()) return;
    ZeigeAktuell(0);
    m_pAkt->Setze(CVertretung::kWeiss, false);
    const int zeile = ZeileVon(m_pAkt);
    if (zeile <= 0) return;
    if (m_bZaehlFarbe) ZaehlFarbe(zeile, *m_pAkt);
    AktuelleZeile(zeile);
}

std::uint32_t CMaskeVtr::NurLesenFarbe() const { return AnzeigeFarben().m_nEntfall; }

void CMaskeVtr::ZaehlFarbe(int zeile, const CVertretung& vtr)
{
    CGridKern* grid = GetGrid();
    const bool entfallOderFrei = vtr.IstEntfall() || vtr.IstFreisetzung();
    if (grid == nullptr || grid->GetCols() < 2 || !vtr.IstGezaehlt(entfallOderFrei)) return;
    const CAnzeigeFarben& farben = AnzeigeFarben();
    grid->SetRow(zeile);
    grid->SetCol(1);
    grid->SetCellBackColor(entfallOderFrei ? farben.m_nGezaehltEntfall : farben.m_nGezaehlt);
}

void CMaskeVtr::LoadRecord(CVertretung* vtr)
{
    if (vtr == nullptr) return;
    for (const auto& feld : m_aFelder) SetVtrFeldText(*vtr, *feld, GetArt());
    m_pAkt = vtr;
}

std::string CMaskeVtr::SortSchluessel(const CFeld& feld) const
{
    const int wert = m_pAkt != nullptr ? m_pAkt->GetSortWert(feld.m_nId) : -1;
    return wert >= 0 ? std::to_string(wert) : feld.m_strNeu;
}

std::string CMaskeVtr::GetInfoText() const
{
    const CMask0* def = GetMask0();
    if (def != nullptr && def->m_strText4.size() > 10) return def->m_strText4;
    if (m_bProAbsenz) return LinguaText(22150, 1);
    if (m_bEinElement) {
        std::string text = LinguaText(22150, m_bMitElement ? 3 : 2);
        if (m_pAktElement != nullptr) text += " " + m_pAktElement->m_strName;
        return text;
    }
    return m_bNurOffene ? LinguaText(22135, 2) : LinguaText(22103, 2);
}

// ---- Editing ------------------------------------------------------------------------

void CMaskeVtr::OnFeldGeaendert(CFeld& feld)
{
    MarkDokumentGeaendert();
    m_bNeuFuellen = true;
    if (feld.m_nSortNr > 0) m_bNeuAufbau = true;
    TheAnsichtenVerw().SetRefresh(masktyp::kVt, 1);
    if (m_pAkt != nullptr) m_pAkt->Setze(CVertretung::kGeaendert, true);
}

int CMaskeVtr::OnFeldEdit(CFeld& feld)
{
    if (m_pAkt == nullptr || feld.CheckChange(kPeriodenSperre) == 0) return 0;
    m_bNeuFuellen = true;
    if (feld.CheckEingabe() != 0) {
        CVertretung* weitere = m_pAkt->m_pWeitere;
        if (StoreVtrFeld(m_pAkt, feld, this) == 0) feld.m_strNeu = feld.m_strAlt;
        if (m_pAkt->IsGeloescht() || (weitere != nullptr && m_pAkt->m_pWeitere == nullptr)) m_bNeuAufbau = true;
    }
    if (m_bNeuAufbau) FillZeilen(0);
    RefreshViews();
    return 1;
}

void CMaskeVtr::OnEnterZeile(int zeile)
{
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    if (grid == nullptr || spalten == nullptr || m_nFuellZustand > 1 || spalten->GetAnzahl() == 0 || m_bEnterLaeuft) return;
    if (zeile <= 0 || zeile >= grid->GetRows()) return;
    m_bEnterLaeuft = true;
    CVertretung* vtr = TheTavero().GetVertretung(GridNummer(zeile));
    // Extending a marking keeps the current record; an unknown number too.
    if (vtr != nullptr && vtr != m_pAkt && grid->GetRow() == grid->GetRowSel()) {
        LoadRecord(vtr);
        SetzeAktuell(vtr);
    }
    spalten->m_nZeile = zeile;
    m_bEnterLaeuft = false;
}

void CMaskeVtr::OnLeaveCell(int /*zeile*/, int /*spalte*/)
{
    // Every row shows a record, and a record without day and period would
    // be listed nowhere: leaving a cell creates none.
}

void CMaskeVtr::OnZeileEdit(CFeld& feld, bool ganzeListe, bool auswahl, bool /*kopiereZw*/, bool /*loescheZw*/)
{
    std::vector<CVertretung*> ziele = SaetzeVon(SerienIndizes(ganzeListe, auswahl));
    // Releases stay; of cancellations only the text changes.
    std::erase_if(ziele, [&feld](const CVertretung* vtr) {
        return vtr->IstFreisetzung() || (vtr->IstEntfall() && feld.m_nId != vtrfeld::kText);
    });
    if (CheckSatzRechte(ziele, CVertretung::kDbAktion) == 0) return;
    SerieSpeichern(ziele, feld.m_nId, [this](CVertretung& vtr, CFeld& ziel) { StoreVtrFeld(&vtr, ziel, this); });
}

void CMaskeVtr::SammleMarkierteVertretungen() const
{
    std::vector<CVertretung*>& markiert = TheTavero().m_apMarkiert;
    markiert.clear();
    for (const int i : AuswahlIndizes()) {
        CVertretung* vtr = m_apZeilen[static_cast<std::size_t>(i)];
        if (std::find(markiert.begin(), markiert.end(), vtr) == markiert.end()) markiert.push_back(vtr);
    }
}

bool CMaskeVtr::VertreterEintragen(const std::string& kurzname)
{
    if (m_pAkt == nullptr) return false;
    // Only this record takes the teacher, however many rows are marked.
    TheTavero().m_apMarkiert = {m_pAkt};
    CGridKern* grid = GetGrid();
    CMaskSpalten* spalten = GetSpalten();
    const int zeile = ZeileVon(m_pAkt);
    if (grid != nullptr && spalten != nullptr && zeile > 0) {
        const auto& felder = spalten->GetSpalten();
        for (std::size_t spalte = 0; spalte < felder.size(); ++spalte) {
            if (felder[spalte]->m_nId != vtrfeld::kLehrer) continue;
            LoadRecord(m_pAkt);
            grid->SetTextMatrix(zeile, static_cast<int>(spalte), kurzname);
            spalten->OnAfterEdit(zeile, static_cast<int>(spalte));
            NachVertreterWahl();
            return true;
        }
    }
    CFeld* feld = Feld(vtrfeld::kLehrer);
    if (feld == nullptr) return false;
    LoadRecord(m_pAkt);
    feld->m_strAlt = feld->m_strNeu;
    feld->m_strNeu = kurzname;
    OnFeldEdit(*feld);
    NachVertreterWahl();
    return true;
}

void CMaskeVtr::NachVertreterWahl()
{
    // A record that is no longer open leaves a list of open ones at once.
    m_bNeuAufbau = true;
    FillZeilen(0);
    RefreshViews();
}

void CMaskeVtr::OnEntfall()
{
    if (m_pAkt == nullptr || CDbTabUser::CheckEdit(m_pAkt, CVertretung::kDbAktion, 0, 2) == 0) return;
    if (m_pAkt->IstEntfall() && VtrNieVertreten(m_pAkt->m_pFach)) {
        ShowMeldung(10145);
        return;
    }
    const std::vector<CVertretung*> auswahl = SaetzeVon(AuswahlIndizes());
    if (CheckSatzRechte(auswahl, CVertretung::kDbAktion) == 0) return;
    bool geaendert = false;
    for (CVertretung* vtr : auswahl) {
        if (!vtr->KannEntfallen() || vtr->Hat(CVertretung::kSondereinsatz)) continue;
        vtr->SetEntfall(CVertretung::kEntfallBenutzer);
        geaendert = true;
    }
    if (geaendert) TheTavero().Geaendert();
    if (CFeld* feld = Feld(vtrfeld::kEntfall)) OnFeldGeaendert(*feld);
    m_bNeuAufbau = true;
    FillZeilen(0);
    RefreshViews();
}

void CMaskeVtr::OnTeilen()
{
    if (m_pAkt == nullptr || CDbTabUser::CheckEdit(m_pAkt, CVertretung::kDbAktion, 0, 2) == 0) return;
    if (m_pAkt->Hat(CVertretung::kSondereinsatz)) return;
    TheTavero().Teilen(*m_pAkt);
    MarkDokumentGeaendert();
    m_bNeuAufbau = true;
    FillZeilen(0);
}

int CMaskeVtr::MarkierteAnEinemTag()
{
    std::vector<CVertretung*>& markiert = TheTavero().m_apMarkiert;
    if (markiert.size() <= 1) return 1;
    const int tag = markiert.front()->m_Tag.GetTag();
    std::erase_if(markiert, [tag](const CVertretung* vtr) { return vtr->m_Tag.GetTag() != tag; });
    std::vector<int> stunden;
    for (const CVertretung* vtr : markiert) stunden.push_back(vtr->m_nStunde);
    std::sort(stunden.begin(), stunden.end());
    for (std::size_t i = 1; i < stunden.size(); ++i) {
        if (stunden[i] != stunden[i - 1] + 1) return 0;
    }
    return static_cast<int>(stunden.size());
}

bool CMaskeVtr::RaumZuordnen()
{
    if (m_pAkt == nullptr || CDbTabUser::CheckEdit(m_pAkt, CVertretung::kDbAktion, 0, 2) == 0) return false;
    TheTavero().m_pAktVertretung = m_pAkt;
    if (MarkierteAnEinemTag() == 0) {
        ShowMeldungKurz(20026);
        return false;
    }
    // The room window opens for the record: the lesson's room (else the
    // substitution room) as reference, the room of the lesson's line of the
    // planned teacher as proposal.
    CElement* bezug = m_pAkt->m_pRaum != nullptr ? m_pAkt->m_pRaum : m_pAkt->m_pVtrRaum;
    const CUnt* unt = TheUntListe().FindByNr(m_pAkt->m_nUntNr, 0);
    CRaum::ZuordnungsDialog(m_pAkt, unt, dynamic_cast<CRaum*>(bezug), VorgeschlagenerRaum(unt, m_pAkt->m_pLehrer),
                            CTagInfo(m_pAkt->m_Tag.GetTag()).m_nWochentag, m_pAkt->m_nStunde, 0);
    if (m_bNeuAufbau) FillZeilen(0);
    return true;
}
