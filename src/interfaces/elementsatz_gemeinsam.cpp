// The fields every element kind shares in the interchange record, and the
// time-request records of teachers, classes, rooms and subjects.

#include <algorithm>
#include <string>

#include "base/linguaformat.h"
#include "base/textrand.h"
#include "interfaces/detail/elementsaetze.h"
#include "model/beschreibung.h"
#include "model/element.h"
#include "model/elementimex.h"
#include "model/imexsatzkern.h"
#include "model/schule.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"

namespace {

constexpr int kArtRaum = 1;
constexpr int kArtBeschreibung = 7;

// The factor text the export writes for an empty one (the factor 1).
constexpr std::string_view kFaktorLeer = "1000";
constexpr int kStTafelZeile = 18;
// A time-request record with this value clears the per-day rules too.
constexpr int kAllesLoeschen = 100;


// Stored codes 1..3 are -3..-1, 4..6 are +1..+3.
int ZeitwunschWert(std::uint8_t code)
{
    if (code >= 1 && code <= 3) return static_cast<int>(code) - 4;
    if (code >= 4 && code <= 6) return static_cast<int>(code) - 3;
    return 0;
}

std::uint8_t ZeitwunschCode(int wert)
{
    wert = std::clamp(wert, -3, 3);
    if (wert < 0) return static_cast<std::uint8_t>(wert + 4);
    if (wert > 0) return static_cast<std::uint8_t>(wert + 3);
    return 0;
}

// Curriculum lines use fields 6 to 8 for the line's subject and limits.
bool OhneRaumTextBeschreibung(const CImExSatzKern& satz) { return satz.GetSatzArt(0) == kStTafelZeile; }

// Fields 6 to 8: the home room, the text and the description.
void ReadRaumTextBeschreibung(CElement& el, CImExSatzKern& satz)
{
    CElement* raum = satz.HilfsElementAus(kArtRaum, CElFeld::Raum, CImExSatzKern::kAufloesen);
    if (raum != nullptr || satz.GetFeldArt(CElFeld::Raum) != CImExSatzKern::kFeldNeu) {
        el.m_pRaum = raum;
        el.m_strRaumName = raum != nullptr ? raum->m_strName : std::string();
    }
    satz.ApplyFeld(CElFeld::Text, el.m_strText);
    if (CElement* beschreibung = satz.HilfsElementAus(kArtBeschreibung, CElFeld::Beschreibung, CImExSatzKern::kFindenOderAnlegen);
        beschreibung != nullptr) {
        el.m_pBeschreibung = dynamic_cast<CBeschreibung*>(beschreibung);
        el.m_strBeschreibungName = beschreibung->m_strName;
    }
}

}  // namespace

void WriteElFelder(const CElement& el, CImExSatzKern& satz)
{
    if (!el.m_strFremdschluessel.empty()) {
        satz.SetZeile(1, el.m_strFremdschluessel, CImExSatzKern::kFeldErsetzen);
    } else {
        satz.SetZeile(0, el.m_strName, CImExSatzKern::kFeldErsetzen);
    }
    satz.SetFeld(CElFeld::Name, el.m_strName);
    satz.SetFeld(CElFeld::Fremdschluessel, el.m_strFremdschluessel);
    if (IstImExZeitwunsch(satz)) {
        // The walk names the slot in sub-position 1.
        const CZeitraster& raster = TheZeitraster();
        const CZrStunde* stunde = raster.GetStunde(satz.GetSub1());
        satz.SetFeldChar(CZeitwunschFeld::Art, el.m_cArt);
        satz.SetFeldInt(CZeitwunschFeld::Tag, stunde != nullptr ? stunde->m_nTag : 0);
        satz.SetFeldInt(CZeitwunschFeld::Stunde, stunde != nullptr ? stunde->m_nPeriode : 0);
        satz.SetFeldInt(CZeitwunschFeld::Wert, ZeitwunschWert(el.m_Zeitwunsch.Get(satz.GetSub1())));
        return;
    }
    std::string flags;
    el.WriteFlagLetters(flags);
    satz.SetFeld(CElFeld::Flags, flags);
    satz.SetFeld(CElFeld::Langname, el.m_strLangname);
    if (!OhneRaumTextBeschreibung(satz)) {
        satz.SetFeldName(CElFeld::Raum, el.m_pRaum, kArtRaum);
        satz.SetFeld(CElFeld::Text, el.m_strText);
        satz.SetFeldName(CElFeld::Beschreibung, el.m_pBeschreibung, kArtBeschreibung);
    }
    const std::string_view faktor(el.m_szFaktor.data(), el.m_szFaktor.size());
    std::string_view bisLeer = faktor.substr(0, std::min(faktor.find_first_of(std::string_view(" \0", 2)), faktor.size()));
    bisLeer = bisLeer.substr(0, std::min<std::size_t>(bisLeer.size(), CElement::kFaktorTextLaenge - 1));
    satz.SetFeld(CElFeld::FaktorText, bisLeer.empty() ? kFaktorLeer : bisLeer);
    satz.SetFeld(CElFeld::Fremddaten, el.m_strFremddaten);
    if (!el.m_aMerkmale.empty()) satz.SetFeldChar(CElFeld::Merkmal1, static_cast<char>(el.m_aMerkmale[0]));
    if (el.m_aMerkmale.size() >= 2) satz.SetFeldChar(CElFeld::Merkmal2, static_cast<char>(el.m_aMerkmale[1]));
    satz.SetFeldInt(CElFeld::Faktor, el.m_nFaktor);
    if (el.m_pBeschreibung != nullptr) satz.SetFeld(CElFeld::BeschreibungText, el.m_pBeschreibung->m_strLangname);
    if ((el.m_nFlags1 & CElement::kEigeneFarben) != 0) {
        satz.SetFeldInt(CElFeld::Vordergrund, static_cast<int>(CImExSatzKern::FarbeUmkehren(el.m_nVordergrund)));
        satz.SetFeldInt(CElFeld::Hintergrund, static_cast<int>(CImExSatzKern::FarbeUmkehren(el.m_nHintergrund)));
    }
}

void ReadElFelder(CElement& el, CImExSatzKern& satz)
{
    satz.ApplyFeld(CElFeld::Fremdschluessel, el.m_strFremdschluessel);
    if (IstImExZeitwunsch(satz)) {
        std::int32_t tag = 0;
        std::int32_t periode = 0;
        std::int32_t wert = 0;
        // A line without its day and period (a cut line) is refused: only
        // day 0 and period 0 written out clear the requests.
        for (const CZeitwunschFeld n : {CZeitwunschFeld::Tag, CZeitwunschFeld::Stunde}) {
            if (!satz.IsGegeben(n)) {
                satz.Ablehnen(satz.FehltGrund(n));
                return;
            }
        }
        // A day, period or value that is no number or does not fit is
        // refused as such, never wrapped into some slot.
        if (satz.FeldZahlNehmen(CZeitwunschFeld::Tag, tag) < 0 || satz.FeldZahlNehmen(CZeitwunschFeld::Stunde, periode) < 0 ||
            satz.FeldZahlNehmen(CZeitwunschFeld::Wert, wert) < 0)
            return;
        if (tag == 0 && periode == 0) {
            el.m_Zeitwunsch.Clear();
            if (wert == kAllesLoeschen) {
                if (CTagesWerte* tageswerte = el.GetTagesWerteZumAendern(); tageswerte != nullptr) tageswerte->Clear();
            }
            return;
        }
        const int slot = TheZeitraster().GetStundenNr(tag, periode);
        if (slot > 0) {
            el.m_Zeitwunsch.Set(slot, ZeitwunschCode(wert));
        } else {
            satz.Ablehnen(FormatLinguaText(CImExSatzKern::kTextAblehnung, 7, tag, periode));
        }
        return;
    }
    if (const std::string flags = satz.GetFeld(CElFeld::Flags); !flags.empty()) el.ReadFlagLetters(flags);
    satz.ApplyFeld(CElFeld::Langname, el.m_strLangname);
    if (!OhneRaumTextBeschreibung(satz)) ReadRaumTextBeschreibung(el, satz);
    if (satz.IsGegeben(CElFeld::FaktorText)) {
        std::string faktor = satz.GetFeld(CElFeld::FaktorText).substr(0, CElement::kFaktorTextLaenge);
        std::replace(faktor.begin(), faktor.end(), '\0', ' ');
        // The export writes "1000" for an empty text: read back, an empty
        // text stays empty (else the element no longer equals the copy its
        // periods share, and each period would get one of its own).
        const bool leer = std::ranges::all_of(el.m_szFaktor, [](char z) { return z == ' ' || z == '\0'; });
        if (faktor.find_first_not_of(' ') != std::string::npos && !(leer && Getrimmt(faktor) == kFaktorLeer)) {
            el.m_szFaktor.fill(' ');
            std::copy(faktor.begin(), faktor.end(), el.m_szFaktor.begin());
            el.CalcFaktor(0);
        }
    }
    satz.ApplyFeld(CElFeld::Fremddaten, el.m_strFremddaten);
    char c = ' ';
    el.m_aMerkmale.clear();
    satz.GetFeldCh(CElFeld::Merkmal1, c);
    if (c != ' ') el.m_aMerkmale.push_back(static_cast<std::uint8_t>(c));
    satz.GetFeldCh(CElFeld::Merkmal2, c);
    if (c != ' ') {
        if (el.m_aMerkmale.empty()) el.m_aMerkmale.push_back(' ');
        el.m_aMerkmale.push_back(static_cast<std::uint8_t>(c));
    }
    satz.FeldZahlNehmen(CElFeld::Faktor, el.m_nFaktor);
    if (el.m_pBeschreibung != nullptr) satz.ApplyFeld(CElFeld::BeschreibungText, el.m_pBeschreibung->m_strLangname);
    // A colour not given keeps its value.
    auto vorne = static_cast<std::int32_t>(CImExSatzKern::FarbeUmkehren(el.m_nVordergrund));
    auto hinten = static_cast<std::int32_t>(CImExSatzKern::FarbeUmkehren(el.m_nHintergrund));
    const bool vorneGegeben = satz.FeldZahlNehmen(CElFeld::Vordergrund, vorne) == 0;
    const bool hintenGegeben = satz.FeldZahlNehmen(CElFeld::Hintergrund, hinten) == 0;
    if (vorneGegeben || hintenGegeben) {
        el.m_nFlags1 |= CElement::kEigeneFarben;
        el.m_nVordergrund = CImExSatzKern::FarbeUmkehren(static_cast<std::uint32_t>(vorne));
        el.m_nHintergrund = CImExSatzKern::FarbeUmkehren(static_cast<std::uint32_t>(hinten));
        if (el.m_nVordergrund == el.m_nHintergrund) el.m_nFlags1 &= static_cast<std::uint8_t>(~CElement::kEigeneFarben);
    }
}
