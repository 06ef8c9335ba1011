// The fields every element kind shares in the interchange record, and the
// time-request records of teachers, classes, rooms and subjects.

#include <algorithm>
#include <string>

#include "base/linguaformat.h"
#include "base/textrand.h"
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

// The factor text the export writes for an empty one (the factor 1).
constexpr std::string_view kFaktorLeer = "1000";

// Curriculum lines use fields 6 to 8 for the line's subject and limits.
bool OhneRaumTextBeschreibung(const CImExSatzKern& satz) { return satz.GetSatzArt(0) == kStTafelZeile; }

}  // namespace

void CElement::WriteImEx(CImExSatzKern& satz) const
{
    if (!m_strFremdschluessel.empty()) {
        satz.SetZeile(1, m_strFremdschluessel, CImExSatzKern::kFeldErsetzen);
    } else {
        satz.SetZeile(0, m_strName, CImExSatzKern::kFeldErsetzen);
    }
    satz.SetFeld(0, m_strName);
    satz.SetFeld(1, m_strFremdschluessel);
    if (IstImExZeitwunsch(satz)) {
        // The walk names the slot in sub-position 1.
        const CZeitraster& raster = TheZeitraster();
        const CZrStunde* stunde = raster.GetStunde(satz.GetSub1());
        satz.SetFeldChar(20, m_cArt);
        satz.SetFeldInt(21, stunde != nullptr ? stunde->m_nTag : 0);
        satz.SetFeldInt(22, stunde != nullptr ? stunde->m_nPeriode : 0);
        satz.SetFeldInt(23, ZeitwunschWert(m_Zeitwunsch.Get(satz.GetSub1())));
        return;
    }
    std::string flags;
    WriteFlagLetters(flags);
    satz.SetFeld(2, flags);
    satz.SetFeld(5, m_strLangname);
    if (!OhneRaumTextBeschreibung(satz)) {
        satz.SetFeldName(6, m_pRaum, kArtRaum);
        satz.SetFeld(7, m_strText);
        satz.SetFeldName(8, m_pBeschreibung, kArtBeschreibung);
    }
    const std::string_view faktor(m_szFaktor.data(), m_szFaktor.size());
    std::string_view bisLeer = faktor.substr(0, std::min(faktor.find_first_of(std::string_view(" \0", 2)), faktor.size()));
    bisLeer = bisLeer.substr(0, std::min<std::size_t>(bisLeer.size(), kFaktorTextLaenge - 1));
    satz.SetFeld(9, bisLeer.empty() ? kFaktorLeer : bisLeer);
    satz.SetFeld(10, m_strFremddaten);
    if (!m_aMerkmale.empty()) satz.SetFeldChar(11, static_cast<char>(m_aMerkmale[0]));
    if (m_aMerkmale.size() >= 2) satz.SetFeldChar(12, static_cast<char>(m_aMerkmale[1]));
    satz.SetFeldInt(13, m_nFaktor);
    if (m_pBeschreibung != nullptr) satz.SetFeld(15, m_pBeschreibung->m_strLangname);
    if ((m_nFlags1 & kEigeneFarben) != 0) {
        satz.SetFeldInt(16, static_cast<int>(CImExSatzKern::FarbeUmkehren(m_nVordergrund)));
        satz.SetFeldInt(17, static_cast<int>(CImExSatzKern::FarbeUmkehren(m_nHintergrund)));
    }
}

void CElement::ReadImEx(CImExSatzKern& satz)
{
    satz.ApplyFeld(1, m_strFremdschluessel);
    if (IstImExZeitwunsch(satz)) {
        std::int32_t tag = 0;
        std::int32_t periode = 0;
        std::int32_t wert = 0;
        // A line without its day and period (a cut line) is refused: only
        // day 0 and period 0 written out clear the requests.
        for (const int n : {21, 22}) {
            if (!satz.IsGegeben(n)) {
                satz.Ablehnen(FormatLinguaText(CImExSatzKern::kTextAblehnung, 6, n));
                return;
            }
        }
        // A day, period or value that is no number or does not fit is
        // refused as such, never wrapped into some slot.
        if (satz.FeldZahlNehmen(21, tag) < 0 || satz.FeldZahlNehmen(22, periode) < 0 || satz.FeldZahlNehmen(23, wert) < 0) return;
        if (tag == 0 && periode == 0) {
            m_Zeitwunsch.Clear();
            if (wert == kAllesLoeschen) {
                if (CTagesWerte* tageswerte = GetTagesWerteZumAendern(); tageswerte != nullptr) tageswerte->Clear();
            }
            return;
        }
        const int slot = TheZeitraster().GetStundenNr(tag, periode);
        if (slot > 0) {
            m_Zeitwunsch.Set(slot, ZeitwunschCode(wert));
        } else {
            satz.Ablehnen(FormatLinguaText(CImExSatzKern::kTextAblehnung, 7, tag, periode));
        }
        return;
    }
    if (const std::string flags = satz.GetFeld(2); !flags.empty()) ReadFlagLetters(flags);
    satz.ApplyFeld(5, m_strLangname);
    if (!OhneRaumTextBeschreibung(satz)) ReadImExRaumTextBeschreibung(satz);
    if (satz.IsGegeben(9)) {
        std::string faktor = satz.GetFeld(9).substr(0, kFaktorTextLaenge);
        std::replace(faktor.begin(), faktor.end(), '\0', ' ');
        // The export writes "1000" for an empty text: read back, an empty
        // text stays empty (else the element no longer equals the copy its
        // periods share, and each period would get one of its own).
        const bool leer = std::ranges::all_of(m_szFaktor, [](char z) { return z == ' ' || z == '\0'; });
        if (faktor.find_first_not_of(' ') != std::string::npos && !(leer && Getrimmt(faktor) == kFaktorLeer)) {
            m_szFaktor.fill(' ');
            std::copy(faktor.begin(), faktor.end(), m_szFaktor.begin());
            CalcFaktor(0);
        }
    }
    satz.ApplyFeld(10, m_strFremddaten);
    char c = ' ';
    m_aMerkmale.clear();
    satz.GetFeldCh(11, c);
    if (c != ' ') m_aMerkmale.push_back(static_cast<std::uint8_t>(c));
    satz.GetFeldCh(12, c);
    if (c != ' ') {
        if (m_aMerkmale.empty()) m_aMerkmale.push_back(' ');
        m_aMerkmale.push_back(static_cast<std::uint8_t>(c));
    }
    satz.FeldZahlNehmen(13, m_nFaktor);
    if (m_pBeschreibung != nullptr) satz.ApplyFeld(15, m_pBeschreibung->m_strLangname);
    // A colour not given keeps its value.
    auto vorne = static_cast<std::int32_t>(CImExSatzKern::FarbeUmkehren(m_nVordergrund));
    auto hinten = static_cast<std::int32_t>(CImExSatzKern::FarbeUmkehren(m_nHintergrund));
    const bool vorneGegeben = satz.FeldZahlNehmen(16, vorne) == 0;
    const bool hintenGegeben = satz.FeldZahlNehmen(17, hinten) == 0;
    if (vorneGegeben || hintenGegeben) {
        m_nFlags1 |= kEigeneFarben;
        m_nVordergrund = CImExSatzKern::FarbeUmkehren(static_cast<std::uint32_t>(vorne));
        m_nHintergrund = CImExSatzKern::FarbeUmkehren(static_cast<std::uint32_t>(hinten));
        if (m_nVordergrund == m_nHintergrund) m_nFlags1 &= static_cast<std::uint8_t>(~kEigeneFarben);
    }
}

void CElement::ReadImExRaumTextBeschreibung(CImExSatzKern& satz)
{
    CElement* raum = satz.HilfsElement(kArtRaum, satz.GetFeld(6), CImExSatzKern::kAufloesen);
    if (raum != nullptr || satz.GetFeldArt(6) != CImExSatzKern::kFeldNeu) {
        m_pRaum = raum;
        m_strRaumName = raum != nullptr ? raum->m_strName : std::string();
    }
    satz.ApplyFeld(7, m_strText);
    if (CElement* beschreibung = satz.HilfsElement(kArtBeschreibung, satz.GetFeld(8), CImExSatzKern::kFindenOderAnlegen);
        beschreibung != nullptr) {
        m_pBeschreibung = dynamic_cast<CBeschreibung*>(beschreibung);
        m_strBeschreibungName = beschreibung->m_strName;
    }
}
