#include "values/lelistenregeln.h"

#include <charconv>
#include <limits>

#include "base/datumformat.h"
#include "model/leliste.h"

namespace lelisten {
namespace {

// Sign, digits, optionally "." and digits: the form a decimal number
// takes; at least one digit.
bool IstDezimalzahl(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool ziffern = false;
    bool punkt = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ziffern = true;
        } else if (c == '.' && !punkt) {
            punkt = true;
        } else {
            return false;
        }
    }
    return ziffern;
}

// The whole number at the start of the text (sign and digits); 0 when there
// is none or it leaves 32 bits.
std::int32_t GanzeZahl(std::string_view text)
{
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    (void)ende;
    return fehler == std::errc() ? wert : 0;
}

std::string DatumsText(const CDatum& datum)
{
    return datum.IsEmpty() ? std::string() : ConvertDateText(DateText(datum), kYmdZuPunkten);
}

// A typed date without messages and without the school weeks' limit.
bool DatumLesen(std::string_view text, CDatum& datum)
{
    CDatum neu;
    if (neu.ParseInput(text, 1 | 2) == 0 || neu.IsEmpty()) return false;
    datum = neu;
    return true;
}

// "%.2f" with "." whatever the locale.
std::string ZweiStellen(double wert)
{
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 2);
    return fehler == std::errc() ? std::string(puffer, ende) : std::string();
}

// A combo cell's id: "0" is the empty choice.
std::string IdAusText(std::string_view text) { return text == "0" ? std::string() : std::string(text); }

}  // namespace

std::optional<std::int32_t> HundertstelAusText(std::string_view text)
{
    if (text.empty()) return 0;
    if (!IstDezimalzahl(text)) return std::nullopt;
    double wert = 0;
    std::string_view zahl = text.starts_with('+') ? text.substr(1) : text;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    (void)ende;
    if (fehler != std::errc()) return std::nullopt;
    constexpr double kGrenze = std::numeric_limits<std::int32_t>::max() / 100.0;
    if (wert > kGrenze || wert < -kGrenze) return std::nullopt;
    std::string ziffern;
    for (const char c : ZweiStellen(wert)) {
        if (c != '.') ziffern += c;
    }
    std::int32_t hundertstel = 0;
    const auto [e2, f2] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), hundertstel);
    (void)e2;
    if (f2 != std::errc()) return std::nullopt;
    return hundertstel;
}

std::string HundertstelText(std::int32_t hundertstel)
{
    return ZweiStellen(hundertstel / 100.0);
}

}  // namespace lelisten

using namespace lelisten;

// ---- the plain rules ------------------------------------------------------

std::string CLeListenRegeln::GetZellText(int spalte, const CLeListenEintrag& eintrag) const
{
    switch (spalte) {
    case kSpalteText1: return eintrag.m_strText1;
    case kSpalteText2: return eintrag.m_strText2;
    case kSpalteZahl: return std::to_string(eintrag.m_nWert);
    case kSpalteVon: return DatumsText(eintrag.m_Von);
    case kSpalteBis: return DatumsText(eintrag.m_Bis);
    case kSpalteKommentar: return eintrag.m_strText3;
    default: return {};
    }
}

void CLeListenRegeln::SetZellWert(int spalte, std::string_view text, CLeListenEintrag& eintrag) const
{
    switch (spalte) {
    case kSpalteText1: eintrag.m_strText1 = text; break;
    case kSpalteText2: eintrag.m_strText2 = text; break;
    case kSpalteZahl: eintrag.m_nWert = GanzeZahl(text); break;
    case kSpalteVon:
        if (!DatumLesen(text, eintrag.m_Von)) eintrag.m_Von.Clear();
        break;
    case kSpalteBis:
        if (!DatumLesen(text, eintrag.m_Bis)) eintrag.m_Bis.Clear();
        break;
    case kSpalteKommentar: eintrag.m_strText3 = text; break;
    default: break;
    }
}

int CLeListenRegeln::PruefeZelle(int spalte, std::string_view text) const
{
    if (spalte == kSpalteZahl && !HundertstelAusText(text)) return kZelleZahl;
    if ((spalte == kSpalteVon || spalte == kSpalteBis) && !text.empty()) {
        CDatum datum;
        if (!DatumLesen(text, datum)) return kZelleDatum;
    }
    return kZelleOk;
}

std::optional<CZeilenFehler> CLeListenRegeln::PruefeZeilen(const std::vector<CLeListenEintrag>& /*eintraege*/) const
{
    return std::nullopt;
}

// ---- E-Stat functions -----------------------------------------------------

std::string CEStatFunktionRegeln::GetZellText(int spalte, const CLeListenEintrag& eintrag) const
{
    if (spalte == kSpalteFlag) return eintrag.m_strText4.find('D') != std::string::npos ? "x" : "";
    return CLeListenRegeln::GetZellText(spalte, eintrag);
}

void CEStatFunktionRegeln::SetZellWert(int spalte, std::string_view text, CLeListenEintrag& eintrag) const
{
    switch (spalte) {
    case kSpalteText1: eintrag.m_strText1 = IdAusText(text); break;
    case kSpalteText2: eintrag.m_strText2 = IdAusText(text); break;
    case kSpalteFlag: eintrag.m_strText4 = text == "x" ? "D" : ""; break;
    default: CLeListenRegeln::SetZellWert(spalte, text, eintrag); break;
    }
}

std::optional<CZeilenFehler> CEStatFunktionRegeln::PruefeZeilen(const std::vector<CLeListenEintrag>& eintraege) const
{
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const CLeListenEintrag& e = eintraege[i];
        const int index = static_cast<int>(i);
        if (e.m_strText1.empty()) return CZeilenFehler{index, kSpalteText1};
        if (e.m_Von.IsEmpty()) return CZeilenFehler{index, kSpalteVon};
    }
    return std::nullopt;
}

// ---- E-Stat reductions ----------------------------------------------------

std::string CEStatReduktionRegeln::GetZellText(int spalte, const CLeListenEintrag& eintrag) const
{
    if (spalte == kSpalteZahl) return HundertstelText(eintrag.m_nWert);
    return CEStatFunktionRegeln::GetZellText(spalte, eintrag);
}

void CEStatReduktionRegeln::SetZellWert(int spalte, std::string_view text, CLeListenEintrag& eintrag) const
{
    if (spalte == kSpalteZahl) {
        eintrag.m_nWert = HundertstelAusText(text).value_or(0);
        return;
    }
    CEStatFunktionRegeln::SetZellWert(spalte, text, eintrag);
}

std::optional<CZeilenFehler> CEStatReduktionRegeln::PruefeZeilen(const std::vector<CLeListenEintrag>& eintraege) const
{
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const CLeListenEintrag& e = eintraege[i];
        const int index = static_cast<int>(i);
        if (e.m_strText1.empty() && e.m_strText2.empty()) return CZeilenFehler{index, kSpalteText2};
        if (e.m_nWert <= 0) return CZeilenFehler{index, kSpalteZahl};
    }
    return std::nullopt;
}

// ---- E-Stat events --------------------------------------------------------

CEStatVorgangRegeln::CEStatVorgangRegeln(std::function<std::string()> dienststelle)
    : m_fnDienststelle(std::move(dienststelle))
{
}

std::string CEStatVorgangRegeln::GetZellText(int spalte, const CLeListenEintrag& eintrag) const
{
    if (spalte == kSpalteZahl) return HundertstelText(eintrag.m_nWert);
    return CLeListenRegeln::GetZellText(spalte, eintrag);
}

void CEStatVorgangRegeln::SetZellWert(int spalte, std::string_view text, CLeListenEintrag& eintrag) const
{
    switch (spalte) {
    case kSpalteText1: eintrag.m_strText1 = IdAusText(text); break;
    case kSpalteText2:
        if (!text.empty() && text != ".") {
            eintrag.m_strText2 = text;
        } else {
            eintrag.m_strText2 = m_fnDienststelle ? m_fnDienststelle() : std::string();
        }
        break;
    case kSpalteZahl: eintrag.m_nWert = HundertstelAusText(text).value_or(0); break;
    case kSpalteFlag: break;
    default: CLeListenRegeln::SetZellWert(spalte, text, eintrag); break;
    }
}

std::optional<CZeilenFehler> CEStatVorgangRegeln::PruefeZeilen(const std::vector<CLeListenEintrag>& eintraege) const
{
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const CLeListenEintrag& e = eintraege[i];
        const int index = static_cast<int>(i);
        if (e.m_strText1.empty()) return CZeilenFehler{index, kSpalteText1};
        if (e.m_strText2.empty()) return CZeilenFehler{index, kSpalteText2};
        if (e.m_nWert == 0) return CZeilenFehler{index, kSpalteZahl};
        if (e.m_Von.IsEmpty()) return CZeilenFehler{index, kSpalteVon};
    }
    return std::nullopt;
}
