// The lesson mask's commands: new lessons, delete, the lesson clipboard,
// the special colour and the series change.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/periodenzahl.h"
#include "base/wertcodes.h"
#include "base/winstil.h"
#include "base/ziehinfo.h"
#include "document/hdoc.h"
#include "grid/griderweiterung.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/feld.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/maskenclip.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/untzellen.h"
#include "model/vorjahresklasse.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/editsperre.h"
#include "views/mask0.h"
#include "views/maskeneinstellungen.h"
#include "views/maskeunt.h"
#include "views/untkopplung.h"
#include "views/untlupezeilen.h"
#include "views/maskspalten.h"
#include "views/untmaskenfragen.h"

namespace {

constexpr int kUntPeriodeFixiert = 16532;
constexpr int kUntLoeschenFrage = 6505;
constexpr int kUntStudentenFrage = 40201;
constexpr int kKeinVorjahresName = 10051;  // "Klasse hat keinen (gültigen) Vorjahresnamen"

// A fixed current period allows no new and no deleted lesson (message
// 16532).
bool UntPeriodeIstFixiert()
{
    if (GetPeriodenZahl() < 2) return false;
    const CPeriode* periode = ThePeriodenVerw().m_pAktivePeriode;
    if (periode == nullptr || (periode->m_nFlags & CPeriode::kFixiert) == 0) return false;
    ShowMeldung(kUntPeriodeFixiert);
    return true;
}

// The teacher "?", created when the teacher list has none.
CLe* UntFragezeichenLehrer()
{
    if (CElement* le = TheDaten().FindElement("?", "L", CDaten::kFindExakt)) return static_cast<CLe*>(le);
    CElListe* liste = TheDaten().GetListe('L');
    return liste != nullptr ? static_cast<CLe*>(liste->GetOrCreate("?", 0, nullptr)) : nullptr;
}

// An element name of a copied coupling line, "(i)" behind an ignored one.
std::string UntClipName(const CElement* element, const std::string& text)
{
    if (element != nullptr && (element->m_nFlags1 & CElement::kIgnoriert) != 0) return text + "(i)";
    return text;
}

int UntClipEinstellung()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt("settings", "untclip", 2, 1) : 2;
}

}  // namespace

bool UntHatFolgeperioden()
{
    if (GetPeriodenZahl() < 2) return false;
    const CPeriode* periode = ThePeriodenVerw().m_pAktivePeriode;
    std::vector<CPeriode*> toechter;
    return periode != nullptr && periode->GetTochterPerioden(toechter) != 0;
}

bool UntAuchInFolgeperioden() { return UntHatFolgeperioden() && FolgeperiodenAendern(); }

std::vector<CUnt*> CMaskeUnt::AuswahlUnt() const
{
    std::vector<CUnt*> auswahl;
    int erste = 0;
    int letzte = 0;
    if (GetGrid() != nullptr) CGridErweiterung::GetSelRowRange(*GetGrid(), erste, letzte);
    const int fest = GetExtra() + 1;
    for (int zeile = std::max(erste, fest); zeile <= letzte && zeile - fest < GetZeilenZahl(); ++zeile) {
        auswahl.push_back(m_aUntZeilen[static_cast<std::size_t>(zeile - fest)]);
    }
    if (auswahl.empty() && m_pAktUnt != nullptr) auswahl.push_back(m_pAktUnt);
    return auswahl;
}

// ---- New lessons ---------------------------------------------------------------

void CMaskeUnt::OnNeu()
{
    if (m_bVergleich) return;  // the comparison is read-only
    // No new lesson while an optimisation runs ("Verarbeitung nicht möglich").
    if (CheckEditLock(kSperreBefehle | kSperreOhnePeriode, 0, kSperreVerarbeitung, 0) != 0) return;
    if (UntPeriodeIstFixiert()) return;
    NeuerUnterricht(TheUntListe().IndexOf(m_pAktUnt), m_pAktElement);
}

CUnt* CMaskeUnt::NeuerUnterricht(int position, CElement* element)
{
    if (CDbTabUser::CheckEdit(nullptr, CDb::kAktionUnt, 0, 2) == 0) return nullptr;
    CLe* le = nullptr;
    CFa* fa = nullptr;
    CKla* kla = nullptr;
    const char art = element != nullptr ? element->m_cArt : ' ';
    if (art == 'L') le = static_cast<CLe*>(element);
    if (art == 'F') fa = static_cast<CFa*>(element);
    if (art == 'K') kla = static_cast<CKla*>(element);
    if (element == nullptr || art == 'K' || art == 'F') le = UntFragezeichenLehrer();
    CUnt* unt = CUnt::InsertNew(std::make_unique<CUnt>(), position, le, fa, kla);
    if (unt == nullptr) return nullptr;
    if (position < 0) {
        m_aUntZeilen.push_back(unt);
        m_bNeuAufbau = false;
    } else {
        m_bNeuAufbau = true;
    }
    m_pAktUnt = unt;
    FillZeilen(2);
    SetAktUnt(unt);
    m_bNeuerUnt = true;
    return unt;
}

bool CMaskeUnt::OnLeaveCell(int zeile, int spalte, std::string_view text)
{
    if (m_bVergleich) return false;  // the comparison is read-only
    if (m_pAktUnt != nullptr || text.empty() || GetGrid() == nullptr || GetSpalten() == nullptr) return false;
    if (UntPeriodeIstFixiert()) return false;
    CUnt* unt = NeuerUnterricht(-1, m_pAktElement);
    if (unt == nullptr) return false;
    const int neueZeile = FindObjektZeile(unt);
    if (neueZeile <= 0) return false;
    (void)zeile;
    GetGrid()->SetRow(neueZeile);
    GetSpalten()->m_nZeile = neueZeile;
    GetGrid()->SetTextMatrix(neueZeile, spalte, text);
    GetSpalten()->OnAfterEdit(neueZeile, spalte);
    return true;
}

// ---- Delete ---------------------------------------------------------------------

void CMaskeUnt::DeleteSelected()
{
    if (m_bVergleich) return;  // the comparison is read-only
    m_bNeuAufbau = true;
    if (m_pAktUnt == nullptr) return;
    const std::vector<CUnt*> auswahl = AuswahlUnt();
    if (!UntRechtFuerAlle(auswahl)) return;
    std::string text = std::to_string(m_pAktUnt->m_nNummer);
    if (auswahl.size() > 1) text += " - " + std::to_string(auswahl.back()->m_nNummer);
    if (UntPeriodeIstFixiert()) return;
    if (ShowMeldung(kUntLoeschenFrage, text, 0, {}, 0, MB_YESNO) != IDYES) return;
    const bool folge = UntAuchInFolgeperioden();
    for (CUnt* unt : auswahl) {
        if (folge) unt->LoescheTochterKopien();
        unt->Delete(0);
    }
    const int zeile = GetSpalten() != nullptr ? GetSpalten()->m_nZeile - GetExtra() : 1;
    m_pAktUnt = nullptr;
    FillZeilen(0);
    if (!m_aUntZeilen.empty()) {
        const int index = std::clamp(zeile - 1, 0, GetZeilenZahl() - 1);
        SetAktUnt(m_aUntZeilen[static_cast<std::size_t>(index)]);
    }
}

void CMaskeUnt::MarkGeloescht()
{
    if (m_bVergleich) return;  // the comparison is read-only
    if (m_pAktUnt == nullptr) return;
    m_pAktUnt->m_nFlags2 |= CUnt::kGeloescht;
    const int zeile = GetGrid() != nullptr ? GetGrid()->GetRow() : 0;
    const int spalte = GetGrid() != nullptr ? GetGrid()->GetCol() : 0;
    m_pAktUnt = nullptr;
    m_bNeuAufbau = true;
    FillZeilen(0);
    if (CGridKern* grid = GetGrid(); grid != nullptr && zeile > 0 && zeile < grid->GetRows()) {
        grid->SetRow(zeile);
        grid->SetCol(spalte);
        OnEnterZeile(zeile);
    }
}

// ---- The lesson clipboard ------------------------------------------------------

void CMaskeUnt::OnEditCut()
{
    if (m_bVergleich) return;  // the comparison is read-only
    // With the coupling-line pane active the pane cuts its current line.
    if (m_pLupe != nullptr && m_pLupe->ZeileAusschneiden()) return;
    const std::vector<CUnt*> auswahl = AuswahlUnt();
    if (auswahl.empty() || !UntRechtFuerAlle(auswahl)) return;
    MarkDokumentGeaendert();
    CMaskenClip& clip = TheMaskenClip();
    clip.ClearListe();
    for (CUnt* unt : auswahl) {
        clip.AddListe(unt);
        unt->Delete(0);
    }
    clip.SetElement(m_pAktElement);
    m_pAktUnt = nullptr;
    m_bNeuAufbau = true;
    FillZeilen(0);
}

std::string CMaskeUnt::OnEditCopy()
{
    const std::vector<CUnt*> auswahl = AuswahlUnt();
    CMaskenClip& clip = TheMaskenClip();
    clip.ClearListe();
    for (CUnt* unt : auswahl) clip.AddListe(unt);
    clip.SetElement(m_pAktElement);
    CMaskSpalten* spalten = GetSpalten();
    CGridKern* grid = GetGrid();
    if (spalten == nullptr || grid == nullptr) return {};

    std::string text;
    for (int spalte = 0; spalte < grid->GetCols(); ++spalte) {
        if (spalte > 0) text += '\t';
        text += grid->GetTextMatrix(0, spalte);
    }
    text += '\n';
    CUnt* aktuell = m_pAktUnt;
    if (m_bSummenzeile && !auswahl.empty()) {
        const int erste = FindUntZeile(auswahl.front());
        const int letzte = FindUntZeile(auswahl.back());
        BerechneSummen(std::max(0, erste), std::max(0, letzte));
        std::string summen;
        for (const CFeld* feld : spalten->GetSpalten()) {
            if (!summen.empty() || feld != spalten->GetSpalten().front()) summen += '\t';
            if ((feld->m_nAnzeige & CFeld::kSumme) != 0) summen += std::to_string(feld->m_nSumme);
        }
        text += summen + '\n';
    }
    const bool jeZeile = UntClipEinstellung() == 1;
    for (CUnt* unt : auswahl) {
        m_pAktUnt = unt;
        FeldInhalte(1);
        if (jeZeile) {
            text += spalten->ZeileAlsText() + '\n';
            for (int i = 0; i < m_pKopplung->GetZeilenZahl(); ++i) {
                const CUntZeileText& zeile = *m_pKopplung->GetZeile(i);
                const auto zahl = [](int n, bool leer) { return leer ? std::string() : std::to_string(n); };
                const std::string_view code = WertCodeZeichen(zeile.m_szWert);
                text += "\t\t\t" + UntClipName(zeile.GetElement('L'), zeile.m_strLehrer) + '\t' +
                        UntClipName(zeile.GetElement('F'), zeile.m_strFach) + '\t' +
                        UntClipName(zeile.GetElement('K'), zeile.m_strKlassen) + '\t' +
                        UntClipName(zeile.GetElement('R'), zeile.m_strRaum) + '\t' +
                        (zeile.m_strWunschRaum != zeile.m_strRaum ? zeile.m_strWunschRaum : std::string()) + '\t' +
                        zahl(zeile.m_nSchueler1, zeile.m_bSchueler1Leer) + '\t' +
                        zahl(zeile.m_nSchueler2, zeile.m_bSchueler2Leer) + '\t' + zeile.m_strText1 + '\t' +
                        std::string(1, zeile.m_cCode == 0 ? ' ' : zeile.m_cCode) + '\t' +
                        (code.find_first_not_of(' ') == std::string_view::npos ? std::string() : WertCodeText(code)) +
                        '\n';
            }
        } else {
            for (int i = 0; i < std::max(1, m_pKopplung->GetZeilenZahl()); ++i) {
                ShowZeile(i);
                text += spalten->ZeileAlsText() + '\n';
            }
        }
    }
    m_pAktUnt = aktuell;
    if (aktuell != nullptr) FeldInhalte(1);
    if (m_bSummenzeile) FormatZeilen();
    return text;
}

CUnt* CMaskeUnt::FuegeUntEin(CUnt* unt, std::unique_ptr<CUnt> neu, const CUnt* vor)
{
    CUntListe& liste = TheUntListe();
    if (neu != nullptr) {
        const int position = liste.IndexOf(vor);
        unt = liste.Insert(position, std::move(neu));
    } else if (unt != nullptr) {
        if (liste.IndexOf(unt) >= 0) liste.MoveVor(unt, vor);
    }
    TheAnsichtenVerw().SetRefresh(masktyp::kUn, 1);
    return unt;
}

void CMaskeUnt::EinfuegenIntern(bool erweitert)
{
    if (m_bVergleich) return;  // the comparison is read-only
    CMaskenClip& clip = TheMaskenClip();
    std::vector<CUnt*> quellen;
    for (int i = 0; i < clip.GetAnzahl(); ++i) quellen.push_back(static_cast<CUnt*>(clip.GetAt(i)));
    if (CDbTabUser::CheckEdit(nullptr, CDb::kAktionUnt, 0, 2) == 0 || !UntRechtFuerAlle(quellen)) return;
    MarkDokumentGeaendert();
    CUntListe& liste = TheUntListe();
    CElement* quellElement = clip.GetElement();
    CUnt* letzter = nullptr;
    bool folgeGefragt = false;
    bool folge = false;
    for (CUnt* quelle : quellen) {
        if (quelle == nullptr) continue;
        CUnt* unt = nullptr;
        const bool verschoben = quelle->IsGeloescht();
        if (verschoben) {
            // The cut lesson comes back and takes its placements' cells again.
            const CUntZellAbgleich abgleich(*quelle);
            quelle->m_nFlags2 &= static_cast<std::uint8_t>(~CUnt::kGeloescht);
            quelle->m_nZustand3 &= static_cast<std::uint8_t>(~CUnt::kZ3Entfernt);
            quelle->m_nEditFlags &= static_cast<std::uint8_t>(~(CUnt::kEditMaske | CUnt::kEditNamen));
            unt = FuegeUntEin(quelle, nullptr, m_pAktUnt);
        } else {
            const bool mitStudenten = quelle->HasSchueler() && Fragen().studenten.Ask(kUntStudentenFrage) == kNachfrageOk;
            const std::uint32_t kopieWort = liste.m_nKopieWort;
            if (!mitStudenten) liste.m_nKopieWort |= CUntListe::kKopieOhneKurswahlen;
            auto kopie = std::make_unique<CUnt>();
            kopie->CopyFrom(*quelle);
            liste.m_nKopieWort = kopieWort;
            if (!mitStudenten) kopie->m_pSchueler.reset();
            if (erweitert) kopie->CopyStd(*quelle);
            unt = FuegeUntEin(nullptr, std::move(kopie), m_pAktUnt);
        }
        if (unt == nullptr) continue;
        if (m_pAktElement != nullptr && quellElement != nullptr && m_pAktElement != quellElement) {
            unt->ReplaceElement(quellElement, m_pAktElement, 0);
        }
        unt->m_nEditFlags |= CUnt::kEditPlan | CUnt::kEditMaske | CUnt::kEditNamen;
        liste.SetAenderung(CUntListe::kWerteNeu);
        unt->MarkElementsChanged(0);
        if (!verschoben) {
            unt->m_nNummer = 0;
            unt->AssignNr(1);
            if (unt->m_nNummer != quelle->m_nNummer) unt->m_strText1.clear();
            if (!folgeGefragt) {
                folge = UntAuchInFolgeperioden();
                folgeGefragt = true;
            }
            if (folge) unt->CopyToPerioden();
        }
        for (CStpEl* element : unt->m_apKla) unt->AddToElement(element);
        for (CStpEl* element : unt->m_apLe) unt->AddToElement(element);
        letzter = unt;
    }
    if (liste.HatAenderung(CUntListe::kWerteNeu)) {
        TheAnsichtenVerw().SetRefresh(masktyp::kUn, 1);
        liste.UpdateIfChanged(0);
        liste.ClearAenderung(CUntListe::kWerteNeu);
    }
    m_bNeuAufbau = true;
    m_pAktUnt = letzter;
    FillZeilen(0);
    if (letzter != nullptr) SetAktUnt(letzter);
}

// ---- Drops --------------------------------------------------------------------------

void CMaskeUnt::OnDrop(int zeile, int spalte)
{
    if (m_bVergleich) return;  // the comparison is read-only
    CMaskSpalten* spalten = GetSpalten();
    CGridKern* grid = GetGrid();
    if (spalten == nullptr || grid == nullptr) return;
    spalten->m_bBeschaeftigt = false;
    const CDragInfo* drag = GetCurrentDrag();
    if (drag != nullptr && (zeile <= 0 || spalte == 0)) return;
    if (drag == nullptr) {
        if (zeile <= 0 && MoveSpalte(TheAnsichtenVerw().m_nDragFeld, spalte + 1) != 0) FillZeilen(1);
        return;
    }
    const CFeld* feld = spalten->FindBySpalte(spalte);
    if (feld == nullptr || drag->GetObjects().empty()) return;
    const auto schreibe = [this, grid, spalten, spalte](int ziel, const std::string& name) {
        grid->SetRow(ziel);
        grid->SetCol(spalte);
        OnEnterZeile(ziel);
        grid->SetTextMatrix(ziel, spalte, name);
        spalten->OnAfterEdit(ziel, spalte);
    };
    if (zeile > GetExtra() + GetZeilenZahl()) {
        // The empty last row: one new lesson per dragged element of the
        // column's kind.
        const auto* erstes = static_cast<const CElement*>(drag->GetObjects().front().first);
        if (erstes == nullptr || erstes->m_cArt != feld->GetRefArt()) return;
        const bool folge = UntAuchInFolgeperioden();
        std::vector<std::string> namen;
        for (const auto& [objekt, name] : drag->GetObjects()) namen.push_back(name);
        for (const std::string& name : namen) {
            CUnt* unt = NeuerUnterricht(-1, m_pAktElement);
            if (unt == nullptr) break;
            const int neu = FindObjektZeile(unt);
            if (neu > 0) schreibe(neu, name);
            if (folge) unt->CopyToPerioden();
            m_bNeuerUnt = false;
        }
    } else if (zeile > GetExtra()) {
        // a lesson's row
        schreibe(zeile, drag->GetObjects().front().second);
        MarkDokumentGeaendert();
    }
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, 0x4080);
}

// ---- Colour and series change ----------------------------------------------------

bool CMaskeUnt::SetZeilenFarbe(bool keineFarbe, std::uint32_t hintergrund, std::uint32_t vordergrund)
{
    if (m_bVergleich) return false;  // the comparison is read-only
    const std::vector<CUnt*> auswahl = AuswahlUnt();
    if (!UntRechtFuerAlle(auswahl)) return false;
    for (CUnt* unt : auswahl) {
        unt->m_nFlags2 = static_cast<std::uint8_t>(keineFarbe ? unt->m_nFlags2 & ~CUnt::kEigeneFarben
                                                              : unt->m_nFlags2 | CUnt::kEigeneFarben);
        unt->m_nVordergrund = keineFarbe ? 0 : vordergrund;
        unt->m_nHintergrund = keineFarbe ? 0xFFFFFF : hintergrund;
        TheUntListe().SetAenderung(CUntListe::kWerteNeu);
    }
    FillZeilen(0);
    MarkDokumentGeaendert();
    return true;
}

void CMaskeUnt::OnZeileEdit(CFeld& feld, bool ganzeDatei, bool nurMarkierte, bool kopiereZw, bool loescheZw)
{
    if (m_bVergleich) return;  // the comparison is read-only
    if (CheckEditLock(3, 10005, kSperreFeld, feld.m_nId) != 0) return;
    const bool zeitwunsch = kopiereZw || loescheZw;
    if (!zeitwunsch) {
        const std::string vorher = feld.m_strNeu;
        const std::string alt = feld.m_strAlt;
        feld.m_strNeu = m_strSerieNeu;
        const bool gueltig = feld.CheckEingabe() != 0;
        m_strSerieNeu = feld.m_strNeu;
        feld.m_strNeu = vorher;
        feld.m_strAlt = alt;
        if (!gueltig) return;
    }
    std::vector<CUnt*> unterrichte;
    CElement* element = m_pAktElement;
    if (ganzeDatei) {
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (!unt->IsGeloescht()) unterrichte.push_back(unt.get());
        }
        m_pAktElement = nullptr;
    } else if (nurMarkierte) {
        // Several rows selected: those rows; otherwise, as in the
        // master-data masks, every row whose lesson is marked.
        unterrichte = AuswahlUnt();
        if (unterrichte.size() <= 1) {
            unterrichte.clear();
            for (CUnt* unt : m_aUntZeilen) {
                if (unt != nullptr && !unt->IsGeloescht() && (unt->m_nFlags & CUnt::kMarkiert) != 0) {
                    unterrichte.push_back(unt);
                }
            }
        }
    } else {
        unterrichte = m_aUntZeilen;
    }
    CUnt* aktuell = m_pAktUnt;
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    const auto ende = [&](bool neuFuellen) {
        verw.ResetAntworten();
        verw.m_bSerie = false;
        m_pAktElement = element;
        m_pAktUnt = aktuell;
        if (!neuFuellen) return;
        m_bNeuAufbau = true;
        FillZeilen(0);
    };
    if (!UntRechtFuerAlle(unterrichte)) {
        ende(false);
        return;
    }
    verw.m_bSerie = true;
    const bool ueberPuffer = !zeitwunsch && feld.IsZeilenFeld() && m_bSerieUeberPuffer;
    for (CUnt* unt : unterrichte) {
        m_pAktUnt = unt;
        // Without a current lesson there is nothing to copy ("Ändern").
        if (kopiereZw && aktuell != nullptr) unt->CopyZeitwuensche(aktuell);
        if (loescheZw) unt->CopyZeitwuensche(nullptr);
        if (zeitwunsch) continue;
        if (ueberPuffer) {
            // The lines whose text matches are found on a working copy; each
            // takes the new value once, through the field store, so that its
            // undo entry names the line's own old text (never the "*" of the
            // dialog) and the copies in the following periods take it as the
            // setting says.
            CUntPuffer probe(unt);
            probe.m_pElement = m_pAktElement;
            std::vector<std::pair<int, std::string>> treffer;
            if (probe.ReplaceFeldText(feld.m_nId, m_strSerieAlt, m_strSerieNeu, nullptr, false, &treffer) == 0) continue;
            const int vorher = unt->m_nAktKoppZeile;
            for (const auto& [zeile, altText] : treffer) {
                unt->m_nAktKoppZeile = zeile;
                feld.m_strAlt = altText;
                feld.m_strNeu = m_strSerieNeu;
                SetUntFeldWert(feld, unt);
            }
            unt->m_nAktKoppZeile = vorher;
            unt->CalcWertFaktor();
            TheUntListe().SetAenderung(CUntListe::kWerteNeu);
            continue;
        }
        FeldInhalte(1);
        std::string neu = m_strSerieNeu;
        if (feld.m_nArt == CFeld::kCheck && !neu.empty() && neu != " " && neu != "0") neu = "x";
        CFeld* maskFeld = nullptr;
        for (const auto& f : m_aFelder) {
            if (f->m_nId == feld.m_nId) maskFeld = f.get();
        }
        CFeld& ziel = maskFeld != nullptr ? *maskFeld : feld;
        if (m_strSerieAlt == "*" || m_strSerieAlt == ziel.m_strNeu) {
            ziel.m_strAlt = ziel.m_strNeu;
            ziel.m_strNeu = neu;
            SetUntFeldWert(ziel, unt);
        }
    }
    ende(!loescheZw);
}

CFeld* CMaskeUnt::FragezeichenVorbereiten()
{
    if (CDbTabUser::CheckRecht(231, 0) == 0) return nullptr;
    CFeld* lehrerFeld = UntFeld(12118);
    if (lehrerFeld == nullptr) return nullptr;
    if (ShowMeldung(-(6506 * 100 + 1), {}, 0, {}, 0, MB_YESNO) != IDYES) return nullptr;
    return UntFragezeichenLehrer() != nullptr ? lehrerFeld : nullptr;
}

int CMaskeUnt::OnLehrerLoeschen()
{
    if (m_bVergleich) return 0;  // the comparison is read-only
    CFeld* lehrerFeld = FragezeichenVorbereiten();
    if (lehrerFeld == nullptr) return 0;
    int erste = 0;
    int letzte = 0;
    if (GetGrid() != nullptr) CGridErweiterung::GetSelRowRange(*GetGrid(), erste, letzte);
    const bool mehrere = letzte > erste;
    if (GetGrid() != nullptr && lehrerFeld->m_nSpalte > 0) GetGrid()->SetCol(lehrerFeld->m_nSpalte - 1);
    m_strSerieAlt = GetArt() == 'L' && m_pAktElement != nullptr ? m_pAktElement->m_strName : "*";
    m_strSerieNeu = "?";
    OnZeileEdit(*lehrerFeld, false, mehrere, false, false);
    return 1;
}

int CMaskeUnt::OnLehrerFragezeichen()
{
    if (m_bVergleich) return 0;  // the comparison is read-only
    CFeld* lehrerFeld = FragezeichenVorbereiten();
    if (lehrerFeld == nullptr) return 0;
    std::vector<CUnt*> unterrichte = AuswahlUnt();
    if (unterrichte.size() <= 1) unterrichte = m_aUntZeilen;
    if (!UntRechtFuerAlle(unterrichte)) return 0;
    CUnt* aktuell = m_pAktUnt;
    for (CUnt* unt : unterrichte) {
        CUntPuffer puffer(unt);
        puffer.m_pElement = m_pAktElement;
        if (puffer.ReplaceFeldText(12118, "*", "?", nullptr, false) == 0) continue;
        puffer.ParseTexts();
        puffer.Apply(0);
        unt->CalcWertFaktor();
        m_pAktUnt = unt;
        lehrerFeld->m_strNeu = "?";
        OnFeldGeaendert(*lehrerFeld);
    }
    TheAnsichtenVerw().ResetAntworten();
    TheAnsichtenVerw().m_bSerie = false;
    m_pAktUnt = aktuell;
    m_bNeuAufbau = true;
    FillZeilen(0);
    return 1;
}

bool CMaskeUnt::OnLehrerVorschlag()
{
    if (m_bVergleich || CDbTabUser::CheckRecht(231, 0) == 0 || UntFeld(12118) == nullptr) return false;
    if (m_nLehrerPos == 0 && m_pAktUnt != nullptr && GetGrid() != nullptr && GetSpalten() != nullptr) {
        const int spalte = GetGrid()->GetColIndex("12118");
        const int zeile = GetSpalten()->m_nZeile;
        if (spalte >= 0 && zeile > 0 && zeile < GetGrid()->GetRows()) {
            const std::string name = GetGrid()->GetTextMatrix(zeile, spalte);
            if (CElement* le = TheDaten().FindElement(name, "L", 0)) m_nLehrerPos = m_pAktUnt->FindElementPos(le, 'L', 0);
        }
    }
    if (m_pAktUnt == nullptr) return false;
    TheDaten().m_pAktUnt = m_pAktUnt;
    // The proposals view opens for lessons (an open one comes to the front
    // through its opener).
    CAnsicht& vorschlag = TheAnsichtenVerw().GetAnsicht(masktyp::kLv);
    vorschlag.m_cArt = 'U';
    vorschlag.Open(0);
    return true;
}

int CMaskeUnt::OnVorjahresLehrer()
{
    auto* kla = GetArt() == 'K' ? dynamic_cast<CKla*>(m_pAktElement) : nullptr;
    if (m_bVergleich || kla == nullptr || CDbTabUser::CheckRecht(231, 0) == 0) return 0;
    const CKla* vorjahr = VorjahresKlasse(*kla);
    if (vorjahr == nullptr) {
        ShowMeldung(-(kKeinVorjahresName * 100 + 1));
        return 0;
    }
    if (kla->SetVorjahresLehrer(*vorjahr) > 0) MarkDokumentGeaendert();
    m_bNeuAufbau = true;
    FillZeilen(0);
    return 1;
}

std::vector<int> CMaskeUnt::LehrerMenue() const
{
    if (GetArt() == 'K') return {kUntBefehlVorschlag, kUntBefehlFragezeichen, kUntBefehlVorjahr};
    return {kUntBefehlVorschlag, kUntBefehlFragezeichen};
}

int CMaskeUnt::OnToolbarDropDown(int befehl, bool strg)
{
    switch (befehl) {
    case kUntBefehlFragezeichen:
        if (GetArt() == 'K' && m_pAktElement != nullptr && !strg) {
            OnLehrerFragezeichen();
        } else {
            OnLehrerLoeschen();
        }
        return 1;
    case kUntBefehlVorschlag:
        OnLehrerVorschlag();
        return 1;
    case kUntBefehlVorjahr:
        OnVorjahresLehrer();
        return 1;
    default:
        return 0;
    }
}
