// Editing in the lesson mask: a cell edit into the lesson through the field
// store, the change marks, and the write-back of the edit buffer with the
// carry into the following periods.

#include <algorithm>
#include <string>
#include <vector>

#include "base/bytemenge.h"
#include "base/datum.h"
#include "base/datumtext.h"
#include "base/eingabetext.h"
#include "base/meldung.h"
#include "base/minutentext.h"
#include "base/nachfrage.h"
#include "base/periodenzahl.h"
#include "base/textrand.h"
#include "base/wertcodes.h"
#include "base/werttext.h"
#include "base/winstil.h"
#include "grid/gridkern.h"
#include "model/aenderungsliste.h"
#include "model/alias.h"
#include "model/landregeln.h"
#include "model/untupisfeld.h"
#include "model/beschreibung.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/feld.h"
#include "model/gru.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/untstdliste.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "views/ansichtenverw.h"
#include "views/editsperre.h"
#include "views/mask0.h"
#include "views/maskeneinstellungen.h"
#include "views/maskeunt.h"
#include "views/maskspalten.h"
#include "views/untmaskenfragen.h"
#include "views/untfeldtexte.h"

namespace {

constexpr int kUntOhneElementeFrage = 61367;
constexpr int kUntIgnoreFrage = 61363;

constexpr int kUntStandortFrage = 61364;
constexpr int kUntNachmittagFrage = 61630;
constexpr int kUntDoppelFrage = 61631;

// (U) set: the subjects that allow fewer than two afternoon periods are
// named, then a lesson without double periods is warned of.
void UntNachmittagWarnen(const CUnt& unt, CMaskeUnt* maske)
{
    std::string faecher;
    for (const CFa* fa : unt.m_apFa) {
        if (fa == nullptr || fa->m_nNachmittagMax >= 2) continue;
        if (!faecher.empty()) faecher += ',';
        faecher += fa->m_strName;
    }
    CNachfrage eigeneNachmittag(MB_OK, MB_ICONEXCLAMATION);
    CNachfrage eigeneDoppel(MB_OK, MB_ICONEXCLAMATION);
    CNachfrage& nachmittag = maske != nullptr ? maske->Fragen().nachmittag : eigeneNachmittag;
    CNachfrage& doppel = maske != nullptr ? maske->Fragen().doppel : eigeneDoppel;
    if (!faecher.empty()) nachmittag.Ask(kUntNachmittagFrage, " " + faecher);
    if (unt.m_nDoppelMax == 0) doppel.Ask(kUntDoppelFrage);
}

// Room and home room stand at one site: unless both name rooms whose
// dislocation marks are given and differ.
bool UntGleicherStandort(const std::string& raum, const std::string& stammraum)
{
    const auto* a = static_cast<const CRaum*>(raum.empty() ? nullptr : TheDaten().FindElement(raum, "R", 0));
    const auto* b = static_cast<const CRaum*>(stammraum.empty() ? nullptr : TheDaten().FindElement(stammraum, "R", 0));
    if (a == nullptr || b == nullptr || a->m_cDisloz == ' ' || b->m_cDisloz == ' ') return true;
    return a->m_cDisloz == b->m_cDisloz;
}

// Whether changes also go into the following periods: 1 yes, 2 no. Mode 1
// always, 2 never; 4 and every value the setting does not know ask.
int UntFolgeperiodenAntwort()
{
    return FolgeperiodenAendern() ? 1 : 2;
}

CMaskeUnt* UntMaskeVon(const CFeld& feld)
{
    CMaske* maske = feld.m_pOwner != nullptr ? feld.m_pOwner->GetMaske() : nullptr;
    return dynamic_cast<CMaskeUnt*>(maske);
}

// The three flags (C), (D) and (2) exclude each other.
void UntTicksAusschliessen(CUnt& unt, int feldId)
{
    const bool zwei = (unt.m_nFlags2 & CUnt::kMehrmalsAmTag) != 0;
    if (feldId == 12135 && zwei) {
        unt.m_nFlags &= ~(CUnt::kBloecke | CUnt::kDoppelStrikt);
        return;
    }
    if ((unt.m_nFlags & CUnt::kBloecke) != 0) {
        unt.m_nFlags &= ~CUnt::kDoppelStrikt;
        unt.m_nFlags2 &= static_cast<std::uint8_t>(~CUnt::kMehrmalsAmTag);
    }
    if ((unt.m_nFlags & CUnt::kDoppelStrikt) != 0) {
        unt.m_nFlags &= ~CUnt::kBloecke;
        unt.m_nFlags2 &= static_cast<std::uint8_t>(~CUnt::kMehrmalsAmTag);
    }
}

void UntLeerBit(CUnt& unt, std::uint8_t bit, bool leer)
{
    unt.m_nLeer = static_cast<std::uint8_t>(leer ? unt.m_nLeer | bit : unt.m_nLeer & ~bit);
}

}  // namespace

// ---- The mask ------------------------------------------------------------------------

void CMaskeUnt::OnFeldGeaendert(CFeld& feld)
{
    CUnt* unt = m_pAktUnt;
    if (unt == nullptr) return;
    MarkDokumentGeaendert();
    m_bZeileBearbeitet = true;
    unt->m_nEditFlags |= CUnt::kEditMaske;
    if (m_pKopplung) m_pKopplung->SetGeaendert(true);
    CUntListe& liste = TheUntListe();
    liste.SetAenderung(CUntListe::kGeaendert);
    if (!TheAnsichtenVerw().m_bAenderungenAus) TheAenderungsListe().AddUntFeld(*unt, feld);
    if ((feld.m_nAenderung & CFeld::kNameRelevant) != 0) {
        unt->m_nEditFlags |= CUnt::kEditNamen;
        liste.SetAenderung(CUntListe::kGeaendert2);
    }
    if ((feld.m_nAenderung & CFeld::kPlanRelevant) != 0) {
        unt->m_nEditFlags |= CUnt::kEditPlan;
        liste.SetAenderung(CUntListe::kWerteNeu);
    }
}

int CMaskeUnt::OnFeldEdit(CFeld& feld)
{
    if (m_bVergleich) return 0;  // the comparison is read-only
    CMaskSpalten* spalten = GetSpalten();
    // Text typed into the empty last row makes a new lesson that takes it.
    if (m_pAktUnt == nullptr && GetGrid() != nullptr && GetGrid()->GetRow() > GetExtra() + GetZeilenZahl() &&
        !Getrimmt(feld.m_strNeu).empty()) {
        const std::string text = feld.m_strNeu;
        feld.m_strNeu = feld.m_strAlt;
        return OnLeaveCell(GetGrid()->GetRow(), feld.m_nSpalte - 1, text) ? 1 : 0;
    }
    if (feld.CheckChange(3) != 0) {
        if (feld.m_nId == 12890 || feld.m_nId == 12891) {
            const CFeld* raum = UntFeld(12890);
            const CFeld* stammraum = UntFeld(12891);
            if (raum != nullptr && stammraum != nullptr && !UntGleicherStandort(raum->m_strNeu, stammraum->m_strNeu)) {
                Fragen().standort.Ask(kUntStandortFrage);
            }
        }
        m_bZeileBearbeitet = true;
        if (feld.CheckEingabe() != 0 && m_pAktUnt != nullptr) {
            CUnt& unt = *m_pAktUnt;
            if (SetUntFeldWert(feld, &unt) != 0) {
                unt.m_nEditFlags |= CUnt::kEditMaske;
            } else {
                unt.m_nEditFlags &= static_cast<std::uint8_t>(~CUnt::kEditMaske);
            }
            if (unt.m_apLe.empty() && unt.m_apKla.empty() && unt.m_apFa.empty()) {
                Fragen().ohneElemente.Ask(kUntOhneElementeFrage);
            }
        }
        if ((feld.m_nAnzeige & CFeld::kNeuSchreiben) != 0) FeldInhalte(1);
    } else if (spalten != nullptr && GetGrid() != nullptr && FindUntZeile(m_pAktUnt) < 0) {
        spalten->ClearZeile();
        return 0;
    }
    if (m_pAktUnt == nullptr || spalten == nullptr) return 0;
    FeldInhalte(1);
    WriteZeile();
    return 1;
}

int CMaskeUnt::SaveUnt(int flags)
{
    CUnt* unt = m_pAktUnt;
    if (unt == nullptr || !m_pKopplung) return 0;
    if (!m_pKopplung->IsGeaendert() && !m_bNeuerUnt) {
        // The field stores wrote every edit already.
        unt->m_nEditFlags &= static_cast<std::uint8_t>(~CUnt::kEditMaske);
        return 0;
    }
    unt->m_nEditFlags |= CUnt::kEditPlan;
    CUntListe& liste = TheUntListe();
    liste.SetAenderung(CUntListe::kWerteNeu);
    if (m_pKopplung->m_pUnt == unt) {
        m_pKopplung->ParseTexts();
        m_pKopplung->Apply(0);
    }
    unt->CalcWertFaktor();
    unt->m_nEditFlags &= static_cast<std::uint8_t>(~CUnt::kEditMaske);
    m_bUpdateBeimVerlassen = true;
    if ((flags & kSaveKeinNeuaufbau) == 0 && m_pAktElement != nullptr && !unt->HasElement(m_pAktElement, 0) &&
        GetGrid() != nullptr) {
        m_bNeuAufbau = true;
        FillZeilen(0);
    }
    std::vector<CUnt*> toechter;
    if (unt->CollectTochterKopien(toechter) == 0 && !m_bNeuerUnt) return 1;
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    if (m_bNeuerUnt) {
        m_bNeuerUnt = false;
        if (UntFolgeperiodenAntwort() == 1) unt->CopyToPerioden();
        return 1;
    }
    // The copies take the coupling-line pane's current cell (nothing to
    // take, nothing asked, without the pane).
    if ((flags & kSaveOhnePane) != 0 || m_pPaneFeld == nullptr) return 1;
    std::vector<CUnt*> kopien;
    if (unt->GetKopien(kopien) <= 1) return 1;
    if (verw.m_nAntwortAlle == 2) return 1;
    if (verw.m_nAntwortAlle != 1 && UntFolgeperiodenAntwort() != 1) return 1;
    unt->m_nAktKoppZeile = std::max(0, m_nPaneZeile - 1);
    m_pPaneFeld->StoreInFolgeperioden(*unt);
    return 1;
}

// ---- The store ---------------------------------------------------------------

int SetUntFeldWert(CFeld& feld, CUnt* unt)
{
    if (unt == nullptr || feld.m_nId == 12113) return 0;
    if (feld.m_strNeu.empty()) feld.m_strNeu = " ";
    if (feld.m_strNeu == feld.m_strAlt) return 0;
    // A refused store puts the stored text back, so that the cell does not
    // show a value the lesson does not have.
    const auto zurueck = [&feld]() {
        feld.m_strNeu = feld.m_strAlt;
        feld.SetAnzeige(CFeld::kNeuSchreiben, true);
        return 0;
    };
    if (CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, 2) == 0) return zurueck();
    if (CheckEditLock(3, 10005, kSperreFeld, feld.m_nId) != 0) return zurueck();
    if (CMaskeUnt* maske = UntMaskeVon(feld)) maske->OnFeldGeaendert(feld);
    if (feld.m_strNeu.empty()) feld.m_strNeu = " ";
    // The region's rules may refuse the text; the cell shows the stored one.
    if (feld.m_strNeu != feld.m_strAlt && CheckRegionalRule(feld.m_nId, feld.m_strNeu, unt) == 0) return zurueck();
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    if (GetPeriodenZahl() > 1) {
        std::vector<CUnt*> toechter;
        if (unt->CollectTochterKopien(toechter) > 0 && verw.m_nAntwortAlle != 1) {
            if (verw.m_nAntwortAlle != 2) {
                std::vector<CUnt*> kopien;
                verw.m_nAntwortAlle = unt->GetKopien(kopien) <= 1 ? 2 : UntFolgeperiodenAntwort();
            }
        }
        if (verw.m_nAntwortAlle == 1 && !toechter.empty()) feld.StoreInFolgeperioden(*unt);
        // The change list keeps the answer for the undo and the redo.
        if (!toechter.empty() && verw.m_nAntwortAlle != 0) TheAenderungsListe().SetFolgeperioden(*unt, feld.m_nId, verw.m_nAntwortAlle);
    }
    if (!verw.m_bSerie) verw.m_nAntwortAlle = 0;
    return feld.StoreInUnt(*unt, 0);
}

bool IstHaken(std::string_view text)
{
    text = Getrimmt(text);
    return !text.empty() && (text.front() == 'x' || text.front() == 'X');
}

int ToggleUntKennzeichen(CFeld& feld, CUnt* unt)
{
    CMaskeUnt* maske = UntMaskeVon(feld);
    if (unt == nullptr) return 0;
    if (CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 0, 2) == 0) return 0;
    if (CheckEditLock(3, 10005, kSperreFeld, feld.m_nId) != 0) return 0;
    feld.m_strNeu = IstHaken(feld.m_strNeu) ? " " : "x";
    SetUntFeldWert(feld, unt);
    // SetUntFeldWert has told the mask of the change; the marks field
    // follows, and the lesson's grid row shows the new texts.
    if (maske != nullptr) {
        maske->KennzeichenText(-1);
        if (maske->GetAktUnt() == unt) maske->WriteZeile();
    }
    return 1;
}

bool CFeld::StoreInFolgeperioden(CUnt& unt)
{
    std::vector<CUnt*> kopien;
    unt.CollectTochterKopien(kopien);
    bool gespeichert = false;
    for (CUnt* kopie : kopien) {
        if (kopie == &unt) continue;
        const CPeriode* periode = ThePeriodenVerw().GetPeriode(kopie->m_nPeriode);
        if (periode != nullptr && (periode->m_nFlags & CPeriode::kFixiert) != 0) continue;
        kopie->m_nAktKoppZeile = unt.m_nAktKoppZeile;
        if (StoreInUnt(*kopie, 1) != 0) gespeichert = true;
    }
    return gespeichert;
}

int CFeld::StoreInUnt(CUnt& unt, int optionen)
{
    const std::string text(Getrimmt(m_strNeu));
    const char buchstabe = text.empty() ? ' ' : text.front();
    // A tick is set by "x"; an "X" typed into the cell counts the same.
    const bool gesetzt = IstHaken(text);
    CMaskeUnt* maske = UntMaskeVon(*this);
    std::unique_ptr<CUntPuffer> eigener;
    CUntPuffer* puffer = maske != nullptr && (optionen & 1) == 0 ? maske->GetPuffer() : nullptr;
    if (puffer == nullptr || puffer->m_pUnt != &unt) {
        eigener = std::make_unique<CUntPuffer>(&unt);
        puffer = eigener.get();
    }
    CUntZeileText* zeile = puffer->GetZeile(unt.m_nAktKoppZeile);
    const auto zeilenText = [&](std::string& ziel) {
        if (zeile == nullptr) return 0;
        ziel = text;
        puffer->SetGeaendert(true);
        return 1;
    };
    int ergebnis = 1;
    switch (m_nId) {
    case 12020:
        UntLeerBit(unt, CUnt::kLeerRaumStunden, ParseCellByte(text, unt.m_nRaumStunden, 0, 99, unt.m_nStunden) != 0);
        break;
    case 12021: {
        const bool leer = ParseByteRange(text, unt.m_nDoppelMin, unt.m_nDoppelMax, 0, 0) != 0;
        UntLeerBit(unt, CUnt::kLeerDoppelMin, leer);
        UntLeerBit(unt, CUnt::kLeerDoppelMax, leer);
        break;
    }
    case 12022: unt.m_cKollision = buchstabe; break;
    case 13219: unt.m_cCode4 = buchstabe; break;
    case 12023:
    case 12024: {
        char& ziel = m_nId == 12023 ? unt.m_cFolgeKla : unt.m_cFolgeLe;
        const std::uint8_t bit = m_nId == 12023 ? CUnt::kZ1FolgeKlaLeer : CUnt::kZ1FolgeLeLeer;
        ziel = text.empty() ? 0 : buchstabe;
        unt.m_nZustand1 = static_cast<std::uint8_t>(text.empty() ? unt.m_nZustand1 | bit : unt.m_nZustand1 & ~bit);
        break;
    }
    case 12025:
        UntLeerBit(unt, CUnt::kLeerPrioritaet,
                   ParseCellByte(text, unt.m_nPrioritaet, 0, 99, CUnt::kPrioritaetStandard) != 0);
        break;
    case 12099: {
        unt.m_aBloecke.clear();
        std::string_view rest = text;
        while (!rest.empty()) {
            const auto komma = rest.find(',');
            std::uint8_t laenge = 0;
            if (ParseCellByte(rest.substr(0, komma), laenge, 0, 99, 0) == 0 && laenge > 0) unt.m_aBloecke.push_back(laenge);
            rest = komma == std::string_view::npos ? std::string_view{} : rest.substr(komma + 1);
        }
        UntLeerBit(unt, CUnt::kLeerBlock, unt.m_aBloecke.empty());
        if (unt.CheckBloecke(0) != 0) SetAnzeige(kNeuSchreiben, true);
        break;
    }
    case 12112: {
        const int raumZeilen = static_cast<int>(unt.m_aRaumZeilen.size());
        unt.SetStundenText(text);
        unt.SetZeilenAnzahl(raumZeilen, 1);
        unt.ResetStd();
        unt.RecountOffen();
        break;
    }
    case 12114: ergebnis = zeile != nullptr ? zeilenText(zeile->m_strFach) : 0; break;
    case 12889: ergebnis = zeile != nullptr ? zeilenText(zeile->m_strKlassen) : 0; break;
    case 12118:
        if (zeile == nullptr) {
            ergebnis = 0;
            break;
        }
        if (!(text == zeile->m_strLehrer && text.starts_with("?-"))) zeile->m_nFlagsC &= static_cast<std::uint8_t>(~2U);
        zeilenText(zeile->m_strLehrer);
        break;
    case 12890: ergebnis = zeile != nullptr ? zeilenText(zeile->m_strRaum) : 0; break;
    case 12891: ergebnis = zeile != nullptr ? zeilenText(zeile->m_strWunschRaum) : 0; break;
    case 12636: ergebnis = zeile != nullptr ? zeilenText(zeile->m_strText1) : 0; break;
    case 12690: ergebnis = zeile != nullptr ? zeilenText(zeile->m_strText2) : 0; break;
    case 18437: ergebnis = zeile != nullptr ? zeilenText(zeile->m_strText3) : 0; break;
    case 18439: ergebnis = zeile != nullptr ? zeilenText(zeile->m_strText4) : 0; break;
    case 18438: {
        if (zeile == nullptr) {
            ergebnis = 0;
            break;
        }
        // A new type in Bavaria and Rhineland-Palatinate empties the reason.
        const std::string& land = GetBundeslandKz();
        if (buchstabe != zeile->m_cModus && TheDaten().GetLandCode() == "DE" && (land == "BAY" || land == "RHPF")) {
            zeile->m_strText4.clear();
        }
        zeile->m_cModus = buchstabe;
        puffer->SetGeaendert(true);
        break;
    }
    case 12119:
        if (zeile == nullptr) {
            ergebnis = 0;
            break;
        }
        {
            const std::string code = PadText(WertCodeFromText(text.substr(0, 9)), 9);
            std::copy_n(code.begin(), 9, zeile->m_szWert.begin());
        }
        puffer->SetGeaendert(true);
        break;
    case 12166:
    case 12335:
        if (zeile == nullptr) {
            ergebnis = 0;
            break;
        }
        if (m_nId == 12166) {
            zeile->m_bSchueler1Leer = ParseCellShort(text, zeile->m_nSchueler1, 0, 999, 0) != 0;
        } else {
            zeile->m_bSchueler2Leer = ParseCellShort(text, zeile->m_nSchueler2, 0, 999, 0) != 0;
        }
        puffer->SetGeaendert(true);
        break;
    case 12947:
    case 12944:
        if (unt.m_pSchueler != nullptr) {
            CUntSchueler& liste = *unt.m_pSchueler;
            const bool maximum = m_nId == 12947;
            const std::uint8_t bit = maximum ? CUntSchueler::kMaximumLeer : CUntSchueler::kMinimumLeer;
            const bool leer = ParseCellShort(text, maximum ? liste.m_nMaximum : liste.m_nMinimum, 0, 999, 0) != 0;
            liste.m_nLeer = static_cast<std::uint8_t>(leer ? liste.m_nLeer | bit : liste.m_nLeer & ~bit);
        }
        break;
    case 12161: {
        CElement* beschreibung = text.empty() ? nullptr : TheDaten().FindElement(text, "=", 0);
        if (beschreibung == nullptr && !text.empty()) {
            if (CElListe* liste = TheDaten().GetListe('=')) beschreibung = liste->GetOrCreate(text, 0, nullptr);
        }
        if (beschreibung == nullptr && !text.empty()) ergebnis = 0;
        unt.m_pBeschreibung = static_cast<CBeschreibung*>(beschreibung);
        break;
    }
    case 12885: {
        CElement* gruppe = text.empty() ? nullptr : TheDaten().FindElement(text, "G", 0);
        if (gruppe == nullptr && !text.empty()) {
            if (CElListe* liste = TheDaten().GetListe('G')) gruppe = liste->GetOrCreate(text, 0, nullptr);
        }
        if (gruppe == nullptr && !text.empty()) {
            ergebnis = 0;
            break;
        }
        unt.m_pGru = static_cast<CGru*>(gruppe);
        unt.CheckGruppenMap();
        if (maske != nullptr) maske->OnFeldGeaendert(*this);
        SetAnzeige(kNeuSchreiben, true);
        unt.UpdateZeitbereich();
        unt.CalcWertFaktor();
        break;
    }
    case 12878:
    case 12880: {
        const bool von = m_nId == 12878;
        CDatum& datum = von ? unt.m_VonDatum : unt.m_BisDatum;
        UntLeerBit(unt, von ? CUnt::kLeerVon : CUnt::kLeerBis, ParseDateCell(text, datum, von ? 1 : 2) != 0);
        unt.UpdateZeitbereich();
        if (GetPeriodenZahl() > 1) CheckDatumInPeriode(datum.GetTag());
        break;
    }
    case 12883: {
        const std::string code = PadText(WertCodeFromText(text), 9);
        std::copy_n(code.begin(), 9, unt.m_szWert.begin());
        unt.CalcWertFaktor();
        // "Wert =" of the mask follows: the value of the mask's element in
        // the lesson while the field is shown, else 0.
        if (maske != nullptr) {
            if (CFeld* wert = maske->UntFeld(12903)) {
                int betrag = 0;
                if (wert->IsGezeigt()) {
                    maske->OnFeldGeaendert(*wert);
                    betrag = CUnt::WertFuerElement(&unt, maske->m_pAktElement, nullptr, 0);
                }
                wert->m_strNeu = FormatWert(betrag, 3);
            }
        }
        break;
    }
    case 12886: unt.m_strText1 = text; break;
    case 18494:
        unt.SetGruppenText(text, ',', false);
        unt.UpdateZeitbereich();
        unt.CalcWertFaktor();
        break;
    case 12269:
        SetAliasNameUnt(&unt, text);
        TheAnsichtenVerw().m_bAliasGeaendert = true;
        break;
    case 12393:
    case 12395:
    case 12397:
    case 12399:
    case 12401:
        SetUpisFeld(unt, m_nId, m_nId == 12397 && buchstabe >= 'a' && buchstabe <= 'z' ? static_cast<char>(buchstabe - 'a' + 'A') : buchstabe, {});
        break;
    case 12589: SetUpisFeld(unt, m_nId, ' ', text); break;
    case 12899: {
        std::string codes;
        for (const char c : text) {
            if (c != ',' && c != ' ') codes += c;
        }
        unt.m_strCodes = codes;
        break;
    }
    case 12908: {
        const CElement* klasse = maske != nullptr ? maske->m_pAktElement : nullptr;
        const int position = klasse != nullptr && maske->GetArt() == 'K' ? unt.FindElementPos(klasse, 'K', 0) : 0;
        if (position <= 0) {
            ergebnis = 0;
            break;
        }
        if (position > static_cast<int>(unt.m_aKlaZeichen.size()) && buchstabe == ' ') break;
        if (static_cast<int>(unt.m_aKlaZeichen.size()) < position) unt.m_aKlaZeichen.resize(static_cast<std::size_t>(position), ' ');
        unt.m_aKlaZeichen[static_cast<std::size_t>(position - 1)] = static_cast<std::uint8_t>(buchstabe);
        break;
    }
    case 12838:
        UntLeerBit(unt, CUnt::kLeerNummernFeld, ParseCellShort(text, unt.m_nNummernFeld, 0, 9999, 0) != 0);
        break;
    case 12249:
    case 12250:
        if (unt.m_pMinStd == nullptr) {
            ergebnis = 0;
            break;
        }
        if (m_nId == 12249) {
            ParseTimeCell(text, unt.m_pMinStd->m_nMinuten);
        } else {
            unt.m_pMinStd->m_nMinutenGesamt = TimeTextToMinutes(text, kZeitOhneStundenGrenze);
        }
        break;
    case 13102:
        if (zeile == nullptr) {
            ergebnis = 0;
            break;
        }
        zeile->m_nFlagsC = static_cast<std::uint8_t>(gesetzt ? zeile->m_nFlagsC | 1U : zeile->m_nFlagsC & ~1U);
        puffer->SetGeaendert(true);
        break;
    case 12135:
        unt.m_nFlags2 = static_cast<std::uint8_t>(gesetzt ? unt.m_nFlags2 | CUnt::kMehrmalsAmTag
                                                          : unt.m_nFlags2 & ~CUnt::kMehrmalsAmTag);
        UntTicksAusschliessen(unt, m_nId);
        break;
    case 12901: {
        const bool warIgnoriert = (unt.m_nFlags & CUnt::kIgnoriert) != 0;
        unt.m_nFlags = gesetzt ? unt.m_nFlags | CUnt::kIgnoriert : unt.m_nFlags & ~CUnt::kIgnoriert;
        if (warIgnoriert && !gesetzt && unt.GetPlaziertAnzahl(0) > 0) {
            // A mask warns once; a store without one (the form, the undo)
            // every time.
            if (maske == nullptr) {
                CNachfrage warnung(MB_OK, MB_ICONEXCLAMATION);
                warnung.Ask(kUntIgnoreFrage);
            } else if (!maske->Fragen().ignoriertGewarnt) {
                maske->Fragen().ignoriertGewarnt = true;
                maske->Fragen().ignoriert.Ask(kUntIgnoreFrage);
            }
        }
        break;
    }
    default:
        if (const std::uint32_t flag = UntTickFlag(m_nId); flag != 0) {
            unt.m_nFlags = gesetzt ? unt.m_nFlags | flag : unt.m_nFlags & ~flag;
            UntTicksAusschliessen(unt, m_nId);
            if (flag == CUnt::kNachmittagDoppel && gesetzt) UntNachmittagWarnen(unt, maske);
            break;
        }
        ergebnis = 0;
        break;
    }
    TheUntListe().SetAenderung(CUntListe::kWerteNeu);
    puffer->ParseTexts();
    puffer->Apply(0);
    return ergebnis;
}
