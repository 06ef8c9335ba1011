#include "input/unteingabekern.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/datum.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "calendar/kalendertag.h"
#include "input/fenster_unteingabe.h"
#include "grid/gridcodes.h"
#include "grid/spaltengridbasis.h"
#include "input/unteingabeminuten.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/minutstp.h"
#include "views/editsperre.h"

namespace {

constexpr int kNurZiffern = 41;
constexpr int kNichtImRaster = 61458;
constexpr int kBeginnNachEnde = 61456;
constexpr int kUngueltigesDatum = 61455;
constexpr int kSchulfrei = 61457;
constexpr int kNichtLoeschbar = 61450;
constexpr int kUntLoeschenFrage = 6505;
constexpr int kAnteilText = 61809;
constexpr int kTitelText = 61460;
constexpr int kErsteMenueId = 35275;
constexpr int kHakenAus = 2;
constexpr int kHakenAn = 1;
constexpr int kDatumTyp = 7;
constexpr int kHakenTyp = 11;

// The heading text of each field: a number for line 1, -(n*100+line) else.
constexpr std::array<int, CUnteingabeKern::kFelder> kKoepfe{
    0, -1106302, 6056, -903102, 6054, -605402, -105202, -105302, -105102,
    61800, 61801, 61802, 61803, 61804, 61805, 61806, 61807,
};

bool IstFix(const CElement* element) { return element != nullptr && (element->m_nFlags1 & CElement::kFixiert) != 0; }

void Freigeben(CElement* element, bool& dirty)
{
    if (!IstFix(element)) return;
    element->m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kFixiert);
    element->m_nFlags1 |= CElement::kGeaendert;
    dirty = true;
}

template <class T>
std::string FixeNamen(const std::vector<T*>& elemente)
{
    std::string text;
    for (const T* element : elemente) {
        if (!IstFix(element)) continue;
        if (!text.empty()) text += ',';
        text += element->m_strName;
    }
    return text;
}

std::string Namen(const std::vector<CKla*>& klassen)
{
    std::string text;
    for (const CKla* kla : klassen) {
        if (kla == nullptr) continue;
        if (!text.empty()) text += ',';
        text += kla->m_strName;
    }
    return text;
}

// The planned (or wanted) rooms of the room rows.
std::vector<CRaum*> Raeume(const CUnt& unt, bool wunsch)
{
    std::vector<CRaum*> raeume;
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        CRaum* raum = wunsch ? zeile.m_pWunschRaum : zeile.m_pRaum;
        if (raum != nullptr && std::ranges::find(raeume, raum) == raeume.end()) raeume.push_back(raum);
    }
    return raeume;
}

bool HatFixesElement(const CUnt& unt)
{
    auto fix = [](const auto& elemente) { return std::ranges::any_of(elemente, [](const CElement* e) { return IstFix(e); }); };
    return fix(unt.m_apKla) || fix(unt.m_apLe) || fix(unt.m_apFa) || fix(Raeume(unt, false)) || fix(Raeume(unt, true)) ||
           IstFix(unt.m_pGru);
}

bool NurZiffernUndLeer(const std::string& text)
{
    return std::ranges::all_of(text, [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

// The number of a period text (0 for an empty one).
int Zahl(const std::string& text)
{
    int zahl = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') zahl = std::min(zahl * 10 + (c - '0'), 9999);
    }
    return zahl;
}

// The periods of the weekday of the day in the time grid.
int StundenAmTag(int tag)
{
    const int wochentag = CTagInfo(tag).m_nWochentag;
    const auto& tage = TheZeitraster().m_aTage;
    return wochentag >= 0 && static_cast<std::size_t>(wochentag) < tage.size() ? tage[static_cast<std::size_t>(wochentag)].m_nStunden : 0;
}

void DatumSetzen(CUnt& unt, const CDatum& datum)
{
    unt.m_VonDatum = datum;
    unt.m_BisDatum = datum;
    unt.m_nLeer &= static_cast<std::uint8_t>(~(CUnt::kLeerVon | CUnt::kLeerBis));
}

}  // namespace

CUnteingabeKern::CUnteingabeKern(CSpaltenGridBasis& grid) : m_rGrid(grid) {}

bool CUnteingabeKern::IstAnzeige() { return TheUnteingabeFenster().m_bAnzeige != 0; }

int CUnteingabeKern::Spalte(int feld) const { return m_rGrid.m_aSpalte[static_cast<std::size_t>(feld)]; }

void CUnteingabeKern::InitFields()
{
    m_rGrid.m_strAbschnitt = "UNT_EINGABE_GRID";
    m_rGrid.m_nErsteZeile = 1;
    m_rGrid.m_nErsteSpalte = kDatum;
    m_rGrid.m_bMarker = 1;
    m_rGrid.m_nErsteMenueId = kErsteMenueId;
    m_rGrid.m_nNeuFeld = kDatum;
    m_rGrid.m_strTitel = LinguaText(kTitelText, 1);
    m_rGrid.m_nOptionen = static_cast<int>(TheUnteingabeFenster().m_nOption);
    m_rGrid.SetColCount(kFelder);
    std::ranges::copy(kKoepfe, m_rGrid.m_aKopf.begin());
    const bool anzeige = IstAnzeige();
    for (int feld = kNr; feld < kFelder; ++feld) {
        const bool eingabeFeld = feld <= kFach;
        const bool anzeigeFeld = feld == kNr || feld == kLehrer || feld == kFach || feld >= kKlassen;
        m_rGrid.m_aVerfuegbar[static_cast<std::size_t>(feld)] = (anzeige ? anzeigeFeld : eingabeFeld) ? 1 : 0;
    }
}

void CUnteingabeKern::SpaltenEinrichten()
{
    CGridKern& g = m_rGrid.Grid();
    g.SetColDataType(Spalte(kDatum), kDatumTyp);
    g.SetColDataType(Spalte(kUntFix), kHakenTyp);
    g.SetColDataType(Spalte(kStundeFix), kHakenTyp);
    m_rGrid.SetColLocked(kTag, true);
    const bool anzeige = IstAnzeige();
    for (const int feld : {kLehrer, kFach, kKlassen}) m_rGrid.SetColLocked(feld, anzeige);
    // Locked in input mode too: the classes are shown in display mode only.
    if (!anzeige) m_rGrid.SetColLocked(kKlassen, true);
}

CUnt* CUnteingabeKern::ZeilenUnt(int zeile) const
{
    const int satz = m_rGrid.RecordOfRow(zeile);
    return satz >= 0 && satz < static_cast<int>(m_apZeilen.size()) ? m_apZeilen[static_cast<std::size_t>(satz)] : nullptr;
}

bool CUnteingabeKern::Gewaehlt(const CUnt& unt)
{
    if (IstAnzeige()) return (unt.m_nFlags & CUnt::kFixiert) != 0 || HatFixesElement(unt) || unt.HatFixeStd();
    return (unt.m_nFlags & CUnt::kFixiert) != 0 && unt.GetVonTag() == unt.GetBisTag();
}

void CUnteingabeKern::Fuellen()
{
    m_apZeilen.clear();
    int gesamt = 0;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht()) continue;
        ++gesamt;
        if (Gewaehlt(*unt)) m_apZeilen.push_back(unt.get());
    }
    m_rGrid.SetRecordCount(static_cast<int>(m_apZeilen.size()));
    for (std::size_t i = 0; i < m_apZeilen.size(); ++i) ZeileSchreiben(m_rGrid.m_aZeileVonSatz[i], *m_apZeilen[i]);
    m_rGrid.ColourColumns();
    m_rGrid.StandardBreitenEinpassen();
    m_strAnteil.clear();
    if (!IstAnzeige()) {
        m_rGrid.Grid().SetEditable(2);
        return;
    }
    CGridKern& g = m_rGrid.Grid();
    g.SetRowHidden(g.GetRows() - 1, true);
    g.SetEditable(0);
    // No lesson at all shows 0.
    const int anteil = gesamt == 0 ? 0 : static_cast<int>(m_apZeilen.size()) * 100 / gesamt;
    m_strAnteil = std::to_string(anteil) + LinguaText(kAnteilText, 1);
}

void CUnteingabeKern::ZeileSchreiben(int zeile, CUnt& unt)
{
    CGridKern& g = m_rGrid.Grid();
    auto setze = [&](int feld, const std::string& text) { g.SetTextMatrix(zeile, Spalte(feld), text); };
    setze(kNr, std::to_string(unt.m_nNummer));
    const CTagInfo info(unt.GetVonTag());
    setze(kDatum, info.m_strMittel);
    setze(kTag, info.m_strWochentag);
    std::string von;
    std::string bis;
    if (CMinutStp::IstMinutenModus()) {
        UntMinutenVonBis(unt, info.m_nWochentag, von, bis);
    } else {
        unt.GetStdVonBis(unt.GetVonTag(), von, bis);
    }
    setze(kVon, von);
    setze(kBis, bis);
    const CElement* le = unt.GetErstesElement('L');
    const CElement* fa = unt.GetErstesElement('F');
    setze(kLehrer, le != nullptr ? le->m_strName : std::string());
    setze(kFach, fa != nullptr ? fa->m_strName : std::string());
    if (!IstAnzeige()) return;
    setze(kKlassen, Namen(unt.m_apKla));
    for (const int feld : {kUntFix, kStundeFix}) g.SetCell(grid::Zelle::Haken, zeile, Spalte(feld), zeile, Spalte(feld), CGridWert(kHakenAus));
    if ((unt.m_nFlags & CUnt::kFixiert) != 0) {
        g.SetCell(grid::Zelle::Haken, zeile, Spalte(kUntFix), zeile, Spalte(kUntFix), CGridWert(kHakenAn));
    }
    setze(kGruppeFix, IstFix(unt.m_pGru) ? unt.m_pGru->m_strName : std::string());
    setze(kKlasseFix, FixeNamen(unt.m_apKla));
    setze(kLehrerFix, FixeNamen(unt.m_apLe));
    setze(kFachFix, FixeNamen(unt.m_apFa));
    setze(kRaumFix, FixeNamen(Raeume(unt, false)));
    setze(kStammRaumFix, FixeNamen(Raeume(unt, true)));
    if (unt.HatFixeStd()) {
        g.SetCell(grid::Zelle::Haken, zeile, Spalte(kStundeFix), zeile, Spalte(kStundeFix), CGridWert(kHakenAn));
    }
}

bool CUnteingabeKern::DarfBearbeiten(int zeile, int spalte) const
{
    const int feld = m_rGrid.FieldOfColumn(spalte);
    return !((feld == kVon || feld == kBis) && zeile == m_rGrid.Grid().GetRows() - 1);
}

bool CUnteingabeKern::DarfAendern(CUnt& unt) const
{
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreFeld, 0) != 0) return false;
    return CDbTabUser::CheckEdit(unt, CDb::kAktionUnt, 0, CDb::kModusAendern) != 0;
}

bool CUnteingabeKern::Pruefen(int zeile, int spalte, const std::string& text) const
{
    const int feld = m_rGrid.FieldOfColumn(spalte);
    CUnt* unt = ZeilenUnt(zeile);
    const CGridKern& g = m_rGrid.Grid();
    if (feld == kVon || feld == kBis) {
        if (!NurZiffernUndLeer(text)) {
            ShowMeldung(kNurZiffern);
            return false;
        }
        const int zahl = Zahl(text);
        if (unt != nullptr && zahl > StundenAmTag(unt->GetVonTag())) {
            ShowMeldung(kNichtImRaster);
            return false;
        }
        const std::string andere = g.GetTextMatrix(zeile, Spalte(feld == kVon ? kBis : kVon));
        const int von = feld == kVon ? zahl : Zahl(andere);
        const int bis = feld == kVon ? Zahl(andere) : zahl;
        if (!andere.empty() && !text.empty() && von > bis) {
            ShowMeldung(kBeginnNachEnde);
            return false;
        }
    } else if (feld == kDatum) {
        CDatum datum;
        if (datum.ParseInput(text, 1) == 0) {
            ShowMeldung(kUngueltigesDatum);
            return false;
        }
        const CTagInfo info(datum.GetTag());
        if (info.m_pKalTag != nullptr && (info.m_pKalTag->m_nFlags & 0x06) != 0) {
            ShowMeldung(kSchulfrei);
            return false;
        }
    }
    if (unt != nullptr && text != g.GetTextMatrix(zeile, spalte)) {
        return CDbTabUser::CheckEdit(*unt, CDb::kAktionUnt, 2, CDb::kModusAendern) != 0;
    }
    return true;
}

CUnt* CUnteingabeKern::NeuerUnt(CElement* element)
{
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 0, kSperreFeld, 0) != 0) return nullptr;
    if (CDbTabUser::CheckEdit(nullptr, CDb::kAktionUnt, 0, CDb::kModusNeu) == 0) return nullptr;
    CLe* le = element == nullptr ? dynamic_cast<CLe*>(TheDaten().FindElement("?", "L", CDaten::kFindExakt))
                                 : dynamic_cast<CLe*>(element);
    CFa* fa = dynamic_cast<CFa*>(element);
    CUnt* unt = CUnt::InsertNew(std::make_unique<CUnt>(), -1, le, fa, nullptr);
    if (unt == nullptr) return nullptr;
    unt->m_nFlags |= CUnt::kFixiert;
    DatumSetzen(*unt, GetKalenderTag());
    unt->m_nEditFlags |= CUnt::kEditApply;
    TheUntListe().SetAenderung(CUntListe::kGeaendert2 | CUntListe::kWerteNeu);
    MarkDokumentGeaendert();
    // The caller recomputes once the typed value is in: a lesson without
    // any element would be dropped by the recomputation.
    return unt;
}

void CUnteingabeKern::AfterEdit(int zeile, int spalte)
{
    CGridKern& g = m_rGrid.Grid();
    const std::string text = g.GetTextMatrix(zeile, spalte);
    if (IstAnzeige()) {
        if (text.empty()) ReleaseFixing();
        return;
    }
    int z1 = 0;
    int s1 = 0;
    int z2 = 0;
    int s2 = 0;
    g.GetSelection(z1, s1, z2, s2);
    if (zeile < z1 || zeile > z2) z1 = z2 = zeile;
    if (text == m_rGrid.m_strAlterText && z1 == z2) return;
    bool neu = false;
    for (int z = z1; z <= z2; ++z) {
        CUnt* unt = ZeilenUnt(z);
        if (unt == nullptr) {
            if (z != g.GetRows() - 1 || text.empty()) continue;
            unt = NeuerUnt(nullptr);
            if (unt == nullptr) return;
            neu = true;
        } else if (!DarfAendern(*unt)) {
            g.SetTextMatrix(z, spalte, m_rGrid.m_strAlterText);
            continue;
        }
        if (text.empty()) {
            ClearField(z, spalte, *unt);
        } else {
            SetField(z, spalte, *unt, text);
        }
    }
    if (neu) {
        TheUntListe().UpdateIfChanged(0);
        Fuellen();
        const int letzte = g.GetRows() - 2;
        g.SetRow(letzte);
        m_rGrid.SetMarkColumn(letzte, true);
    } else if (z1 != z2 && s1 != s2) {
        Fuellen();
    }
}

void CUnteingabeKern::Platzieren(int zeile, CUnt& unt, int von, int bis)
{
    (void)zeile;
    const int wochentag = CTagInfo(unt.GetVonTag()).m_nWochentag;
    // The minute timetable places the periods as one span of minutes.
    const bool minuten = CMinutStp::IstMinutenModus();
    if (minuten) {
        UntMinutenPlatzieren(unt, wochentag, bis < von ? 0 : von, bis);
        MarkDokumentGeaendert();
    } else {
        unt.DeleteAllStd();
    }
    if (bis < von || von <= 0) return;
    unt.m_nStunden = static_cast<std::uint8_t>(bis - von + 1);
    if (!minuten) {
        unt.ResetStd();
        unt.PlaceStunden(wochentag, von, bis - von + 1);
    }
    TheUntListe().SetAenderung(CUntListe::kGeaendert2 | CUntListe::kWerteNeu);
    TheUntListe().UpdateIfChanged(0);
}

void CUnteingabeKern::SetField(int zeile, int spalte, CUnt& unt, const std::string& text)
{
    CGridKern& g = m_rGrid.Grid();
    const int feld = m_rGrid.FieldOfColumn(spalte);
    switch (feld) {
    case kLehrer:
    case kFach: {
        const char art = feld == kLehrer ? 'L' : 'F';
        CElListe* liste = TheDaten().GetListe(art);
        CElement* neu = liste != nullptr ? liste->GetOrCreate(text, CElListe::kAnlegenFragen, nullptr) : nullptr;
        if (neu == nullptr) {
            g.SetTextMatrix(zeile, spalte, m_rGrid.m_strAlterText);
            return;
        }
        if (CElement* alt = unt.GetErstesElement(art)) {
            unt.ReplaceElement(alt, neu, 0);
        } else {
            unt.SetErstesElement(neu);
        }
        g.SetTextMatrix(zeile, spalte, neu->m_strName);
        break;
    }
    case kVon:
        Platzieren(zeile, unt, Zahl(text), Zahl(g.GetTextMatrix(zeile, Spalte(kBis))));
        break;
    case kBis:
        Platzieren(zeile, unt, Zahl(g.GetTextMatrix(zeile, Spalte(kVon))), Zahl(text));
        break;
    case kDatum: {
        CDatum datum;
        if (datum.ParseInput(text, 1) == 0) {
            g.SetTextMatrix(zeile, spalte, m_rGrid.m_strAlterText);
            return;
        }
        DatumSetzen(unt, datum);
        unt.m_nEditFlags |= CUnt::kEditApply;
        TheUntListe().SetAenderung(CUntListe::kWerteNeu);
        MarkDokumentGeaendert();
        TheUntListe().UpdateIfChanged(0);
        const CTagInfo info(datum.GetTag());
        g.SetTextMatrix(zeile, Spalte(kDatum), info.m_strMittel);
        g.SetTextMatrix(zeile, Spalte(kTag), info.m_strWochentag);
        break;
    }
    default:
        return;
    }
    Melden(kHinweisEdit, &unt);
}

void CUnteingabeKern::ClearField(int zeile, int spalte, CUnt& unt)
{
    const int feld = m_rGrid.FieldOfColumn(spalte);
    switch (feld) {
    case kLehrer:
    case kFach:
        if (CElement* alt = unt.GetErstesElement(feld == kLehrer ? 'L' : 'F')) unt.RemoveElement(alt);
        m_rGrid.Grid().SetTextMatrix(zeile, spalte, "");
        break;
    case kDatum:
        ShowMeldung(kNichtLoeschbar);
        m_rGrid.Grid().SetTextMatrix(zeile, spalte, m_rGrid.m_strAlterText);
        break;
    case kUntFix:
        if ((unt.m_nFlags & CUnt::kFixiert) != 0) {
            unt.m_nFlags &= ~CUnt::kFixiert;
            TheUntListe().SetAenderung(CUntListe::kGeaendert2 | CUntListe::kWerteNeu);
            m_bDirty = true;
        }
        break;
    case kGruppeFix:
        Freigeben(unt.m_pGru, m_bDirty);
        break;
    case kKlasseFix:
        for (CKla* kla : unt.m_apKla) Freigeben(kla, m_bDirty);
        break;
    case kLehrerFix:
        for (CLe* le : unt.m_apLe) Freigeben(le, m_bDirty);
        break;
    case kFachFix:
        for (CFa* fa : unt.m_apFa) Freigeben(fa, m_bDirty);
        break;
    case kRaumFix:
    case kStammRaumFix:
        for (CRaum* raum : Raeume(unt, feld == kStammRaumFix)) Freigeben(raum, m_bDirty);
        break;
    case kStundeFix:
        if (unt.HatFixeStd()) unt.ClearFix();
        m_bDirty = true;
        break;
    default:
        break;
    }
}

void CUnteingabeKern::ReleaseFixing()
{
    CGridKern& g = m_rGrid.Grid();
    const int aktFeld = m_rGrid.FieldOfColumn(g.GetCol());
    if (aktFeld >= kVon && aktFeld <= kKlassen) return;
    m_bDirty = false;
    int z1 = 0;
    int s1 = 0;
    int z2 = 0;
    int s2 = 0;
    g.GetSelection(z1, s1, z2, s2);
    for (int s = std::min(s1, s2); s <= std::max(s1, s2); ++s) {
        const int feld = m_rGrid.FieldOfColumn(s);
        char art = ' ';
        switch (feld) {
        case kGruppeFix: art = 'G'; break;
        case kKlasseFix: art = 'K'; break;
        case kLehrerFix: art = 'L'; break;
        case kRaumFix:
        case kStammRaumFix: art = 'R'; break;
        case kFachFix: art = 'F'; break;
        default: break;
        }
        for (int z = std::min(z1, z2); z <= std::max(z1, z2); ++z) {
            CUnt* unt = ZeilenUnt(z);
            if (unt == nullptr || !DarfAendern(*unt)) continue;
            ClearField(z, s, *unt);
        }
        if (CElListe* liste = art == ' ' ? nullptr : TheDaten().GetListe(art)) {
            liste->m_nFlags |= CElListe::kAenderungWerte;
            liste->UpdateIfChanged();
        }
    }
    if (!m_bDirty) return;
    MarkDokumentGeaendert();
    TheUntListe().UpdateIfChanged(0);
    Fuellen();
    Melden(kHinweisFreigabe, nullptr);
}

bool CUnteingabeKern::DeleteRow(int satz)
{
    if (IstAnzeige()) {
        ReleaseFixing();
        return true;
    }
    if (satz < 0 || satz >= static_cast<int>(m_apZeilen.size())) return false;
    CUnt& unt = *m_apZeilen[static_cast<std::size_t>(satz)];
    if (!DarfAendern(unt)) return true;
    if (ShowMeldung(kUntLoeschenFrage, std::to_string(unt.m_nNummer), 0, {}, 0, MB_YESNO) != IDYES) return false;
    if (unt.Delete(0) != 0) {
        Fuellen();
    }
    return true;
}

void CUnteingabeKern::Ablegen(int zeile, int spalte, const std::vector<CElement*>& elemente)
{
    const int feld = m_rGrid.FieldOfColumn(spalte);
    std::vector<CElement*> passend;
    for (CElement* element : elemente) {
        if (element != nullptr && ((feld == kLehrer && element->m_cArt == 'L') || (feld == kFach && element->m_cArt == 'F'))) {
            passend.push_back(element);
        }
    }
    if (passend.empty() || IstAnzeige()) return;
    CGridKern& g = m_rGrid.Grid();
    CUnt* unt = ZeilenUnt(zeile);
    if (unt == nullptr) {
        if (zeile != g.GetRows() - 1) return;
        for (CElement* element : passend) {
            if (NeuerUnt(element) == nullptr) break;
        }
        TheUntListe().UpdateIfChanged(0);
        Fuellen();
        g.SetRow(g.GetRows() - 2);
        return;
    }
    if (!DarfAendern(*unt)) return;
    CElement* neu = passend.front();
    if (CElement* alt = unt->GetErstesElement(neu->m_cArt)) {
        unt->ReplaceElement(alt, neu, 0);
    } else {
        unt->SetErstesElement(neu);
    }
    g.SetTextMatrix(zeile, spalte, neu->m_strName);
    Melden(kHinweisEdit, unt);
}

void CUnteingabeKern::Melden(unsigned hint, CUnt* unt) const
{
    if (m_Hinweis) m_Hinweis(hint, unt);
}
