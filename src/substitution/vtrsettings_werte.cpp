#include "substitution/vtrsettings_werte.h"

#include <algorithm>
#include <cstdint>

#include "base/eingabetext.h"
#include "base/zahltext.h"
#include "model/vtreinstellungen.h"
#include "substitution/tavero.h"

namespace {

void SetzeVtrBit(std::uint8_t& byte, std::uint8_t bit, bool an)
{
    byte = static_cast<std::uint8_t>(an ? byte | bit : byte & ~bit);
}

// The highest value a "HAMB" value keeps in the data file.
constexpr int kHambMax = 9999;

// The manager's m_Flags3 bits the absence header and day-text pages set.
constexpr std::uint8_t kKopfSchalter = CTavero::kKopfLangLehrer | CTavero::kKopfLangKlassen | CTavero::kKopfLangRaeume |
                                       CTavero::kKopfSchmaler | CTavero::kTagTextRahmen;

}  // namespace

namespace vtrsettings {

std::string ZaehlMarkenAusText(std::string_view text)
{
    std::string marken;
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) marken.push_back(c);
    }
    return marken;
}

std::string ZaehlMarkenText(std::string_view marken)
{
    std::string text;
    for (const char c : marken) {
        text.push_back(c);
        text.push_back(',');
    }
    return text;
}

int MaxZaehlerAusText(std::string_view text)
{
    const std::string_view anfang = text.substr(0, std::min<std::size_t>(text.size(), 3));
    int wert = 0;
    bool negativ = false;
    std::size_t i = 0;
    while (i < anfang.size() && anfang[i] == ' ') ++i;
    if (i < anfang.size() && (anfang[i] == '-' || anfang[i] == '+')) negativ = anfang[i++] == '-';
    for (; i < anfang.size() && anfang[i] >= '0' && anfang[i] <= '9'; ++i) wert = wert * 10 + (anfang[i] - '0');
    return negativ ? -wert : wert;
}

int HambWertAusText(std::string_view text)
{
    int wert = -1;
    if (ParseFixedDecimals(text, wert, 2) != 0) return -1;
    return std::clamp(wert, 0, kHambMax);
}

std::string HambWertText(int hundertstel) { return hundertstel < 0 ? std::string() : FixedDecimalText(hundertstel, 2); }

CAbsKopfWerte CAbsKopfWerte::Laden()
{
    const std::uint8_t flags = TheTavero().m_Flags3;
    CAbsKopfWerte w;
    w.bLangLehrer = (flags & CTavero::kKopfLangLehrer) != 0;
    w.bLangKlassen = (flags & CTavero::kKopfLangKlassen) != 0;
    w.bLangRaeume = (flags & CTavero::kKopfLangRaeume) != 0;
    w.bRahmen = (flags & CTavero::kKopfSchmaler) != 0;
    w.nGroesse = TheVtrEinstellungen().m_nProzent1;
    return w;
}

void CAbsKopfWerte::Speichern() const
{
    CTavero& tavero = TheTavero();
    SetzeVtrBit(tavero.m_Flags3, CTavero::kKopfLangLehrer, bLangLehrer);
    SetzeVtrBit(tavero.m_Flags3, CTavero::kKopfLangKlassen, bLangKlassen);
    SetzeVtrBit(tavero.m_Flags3, CTavero::kKopfLangRaeume, bLangRaeume);
    SetzeVtrBit(tavero.m_Flags3, CTavero::kKopfSchmaler, bRahmen);
    TheVtrEinstellungen().m_nKopfSchalter = static_cast<std::uint8_t>(tavero.m_Flags3 & kKopfSchalter);
    if (GroesseGueltig(nGroesse)) {
        TheVtrEinstellungen().m_nProzent1 = nGroesse;
        tavero.m_nAbsKopf1 = nGroesse;
    }
}

CTagTextWerte CTagTextWerte::Laden()
{
    const CTavero& tavero = TheTavero();
    const CVtrEinstellungen& e = TheVtrEinstellungen();
    CTagTextWerte w;
    w.bRahmen = (tavero.m_Flags3 & CTavero::kTagTextRahmen) != 0;
    w.nGroesse = e.m_nProzent2;
    w.bFachAutomatisch = (tavero.m_Flags6 & CTavero::kFachAutomatisch) != 0;
    w.bGrundPflicht = (e.m_nOptionen & CTavero::kGrundPflicht) != 0;
    return w;
}

void CTagTextWerte::Speichern() const
{
    CTavero& tavero = TheTavero();
    CVtrEinstellungen& e = TheVtrEinstellungen();
    SetzeVtrBit(tavero.m_Flags3, CTavero::kTagTextRahmen, bRahmen);
    SetzeVtrBit(tavero.m_Flags6, CTavero::kFachAutomatisch, bFachAutomatisch);
    e.m_nKopfSchalter = static_cast<std::uint8_t>(tavero.m_Flags3 & kKopfSchalter);
    e.m_bFachAutomatisch = bFachAutomatisch;
    // The absence check reads the obligatory reason from the stored option
    // byte.
    SetzeVtrBit(e.m_nOptionen, CTavero::kGrundPflicht, bGrundPflicht);
    if (GroesseGueltig(nGroesse)) {
        e.m_nProzent2 = nGroesse;
        tavero.m_nAbsKopf2 = nGroesse;
    }
}

CZaehlerWerte CZaehlerWerte::Laden()
{
    const CTavero& tavero = TheTavero();
    const CVtrEinstellungen& e = TheVtrEinstellungen();
    CZaehlerWerte w;
    w.bVertretungen = e.m_bZaehleVertretungen;
    w.bSondereinsaetze = e.m_bZaehleSondereinsaetze;
    w.bEntfaelle = e.m_bZaehleEntfaelle;
    w.bFreisetzungen = e.m_bZaehleFreisetzungen;
    w.bBetreuungenHalb = e.m_bBetreuungenHalb;
    w.bPausenaufsichten = e.m_bPausenaufsichtenZaehlen;
    w.bBezahlte = e.m_bZaehleBezahlte;
    w.nWie = e.m_bStundenMinuten ? kStunden : e.m_bZaehleWerte ? kWerte : kAnzahl;
    w.nZeitraum = tavero.m_nZaehlZeitraum;
    w.bEntfallNurMitGrund = e.m_bEntfallNurMitGrund;
    w.strMarken = e.m_strZustaende;
    w.nMaxZaehler = tavero.m_Vorschlag[1];
    w.nHambWert1 = e.m_nZaehlerGrenze1;
    w.nHambWert2 = e.m_nZaehlerGrenze2;
    return w;
}

bool CZaehlerWerte::Speichern() const
{
    const CZaehlerWerte alt = Laden();
    CTavero& tavero = TheTavero();
    CVtrEinstellungen& e = TheVtrEinstellungen();
    e.m_bZaehleVertretungen = bVertretungen;
    e.m_bZaehleSondereinsaetze = bSondereinsaetze;
    e.m_bZaehleEntfaelle = bEntfaelle;
    e.m_bZaehleFreisetzungen = bFreisetzungen;
    e.m_bBetreuungenHalb = bBetreuungenHalb;
    e.m_bPausenaufsichtenZaehlen = bPausenaufsichten;
    e.m_bZaehleBezahlte = bBezahlte;
    e.m_bZaehleWerte = nWie == kWerte;
    e.m_bStundenMinuten = nWie == kStunden;
    tavero.m_nZaehlZeitraum = std::clamp(nZeitraum, 0, 3);
    e.m_nZaehlZeitraum = tavero.m_nZaehlZeitraum;
    e.m_bEntfallNurMitGrund = bEntfallNurMitGrund;
    e.m_strZustaende = ZaehlMarkenAusText(strMarken);
    tavero.m_Vorschlag[1] = static_cast<std::int16_t>(nMaxZaehler);
    e.m_nMaxZaehler = nMaxZaehler;
    e.m_nZaehlerGrenze1 = nHambWert1 < 0 ? -1 : std::min(nHambWert1, kHambMax);
    e.m_nZaehlerGrenze2 = nHambWert2 < 0 ? -1 : std::min(nHambWert2, kHambMax);

    const bool geaendert = alt.bVertretungen != bVertretungen || alt.bSondereinsaetze != bSondereinsaetze ||
                           alt.bEntfaelle != bEntfaelle || alt.bFreisetzungen != bFreisetzungen ||
                           alt.bBetreuungenHalb != bBetreuungenHalb || alt.bPausenaufsichten != bPausenaufsichten ||
                           alt.bBezahlte != bBezahlte || alt.nWie != nWie || alt.nZeitraum != tavero.m_nZaehlZeitraum;
    if (geaendert) tavero.ResetZaehler(nullptr);
    return geaendert;
}

CGewichtungWerte CGewichtungWerte::Laden()
{
    // The stored factors when the file had any, else the manager's; the
    // statistics codes are stored apart from the factors.
    const CVtrEinstellungen& e = TheVtrEinstellungen();
    const CTavero& tavero = TheTavero();
    const bool gespeichert = std::any_of(e.m_aWerte.begin(), e.m_aWerte.end(), [](std::uint16_t w) { return w != 0; });
    CGewichtungWerte w;
    for (std::size_t i = 0; i < w.aGewichte.size(); ++i) {
        w.aGewichte[i] = gespeichert ? GewichtBegrenzt(e.m_aWerte[i]) : tavero.m_Gewichte[i];
    }
    w.strStatKz = e.m_strText;
    return w;
}

void CGewichtungWerte::Speichern() const
{
    CVtrEinstellungen& e = TheVtrEinstellungen();
    CTavero& tavero = TheTavero();
    for (std::size_t i = 0; i < aGewichte.size(); ++i) {
        const int wert = GewichtBegrenzt(aGewichte[i]);
        e.m_aWerte[i] = static_cast<std::uint16_t>(wert);
        tavero.m_Gewichte[i] = static_cast<std::int16_t>(wert);
    }
    e.m_strText = strStatKz;
    tavero.m_StatKzText = strStatKz;
    tavero.ParseStatKzPunkte();
}

}  // namespace vtrsettings

void VtrEinstellungenAnwenden(CTavero& tavero, const CVtrEinstellungen& einstellungen)
{
    const auto& werte = einstellungen.m_aWerte;
    if (std::any_of(werte.begin(), werte.end(), [](std::uint16_t w) { return w != 0; })) {
        for (std::size_t i = 0; i < werte.size(); ++i) {
            tavero.m_Gewichte[i] = static_cast<std::int16_t>(vtrsettings::GewichtBegrenzt(werte[i]));
        }
    }
    tavero.m_StatKzText = einstellungen.m_strText;
    tavero.ParseStatKzPunkte();
    tavero.m_nAbsKopf1 = einstellungen.m_nProzent1;
    tavero.m_nAbsKopf2 = einstellungen.m_nProzent2;
}

void VtrSchalterAnwenden(CTavero& tavero, const CVtrEinstellungen& einstellungen)
{
    tavero.m_Flags3 = static_cast<std::uint8_t>((tavero.m_Flags3 & ~kKopfSchalter) | (einstellungen.m_nKopfSchalter & kKopfSchalter));
    SetzeVtrBit(tavero.m_Flags6, CTavero::kFachAutomatisch, einstellungen.m_bFachAutomatisch);
    tavero.m_nZaehlZeitraum = std::clamp(einstellungen.m_nZaehlZeitraum, 0, 3);
    tavero.m_Vorschlag[1] = static_cast<std::int16_t>(einstellungen.m_nMaxZaehler);
}

void VtrStandardGewichte(CTavero& tavero, const CVtrEinstellungen& einstellungen)
{
    if (std::any_of(tavero.m_Gewichte.begin(), tavero.m_Gewichte.end(), [](std::int16_t g) { return g != 0; })) return;
    tavero.SetDefaults();
    tavero.m_StatKzText = einstellungen.m_strText;
    tavero.ParseStatKzPunkte();
    tavero.m_Vorschlag[1] = static_cast<std::int16_t>(einstellungen.m_nMaxZaehler);
}
