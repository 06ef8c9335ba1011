// The record's key line, fields, lookup modes and options.

#include "model/imexsatzkern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/datum.h"
#include "base/linguaformat.h"
#include "base/textrand.h"
#include "model/element.h"

namespace {

int CodeBuchstabe(int code)
{
    switch (code) {
    case CImExSatzKern::kFeldLoeschen: return 'D';
    case CImExSatzKern::kFeldAnhaengen: return 'A';
    case CImExSatzKern::kFeldNeu: return 'N';
    case CImExSatzKern::kFeldRoh: return 0;
    default: return 'R';
    }
}

// The leading number of the text as strtod reads it; 0 without one.
double ZahlLesen(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    (void)ende;
    return fehler == std::errc() ? wert : 0.0;
}

template <class T>
std::string FeldZahl(const CImExSatzKern& satz, int n, T& ziel)
{
    std::string text = satz.GetFeld(n);
    const double wert = text.empty() ? 0.0 : ZahlLesen(text);
    if constexpr (std::is_floating_point_v<T>) {
        ziel = wert;
    } else {
        constexpr double kGrenze = 9.2e18;
        ziel = static_cast<T>(static_cast<std::uint64_t>(static_cast<std::int64_t>(std::clamp(wert, -kGrenze, kGrenze))));
    }
    return text;
}

// The whole text as a number (blanks around it and a leading '+' allowed).
std::optional<double> GanzeZahl(std::string_view text)
{
    text = Getrimmt(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert)) {
        return std::nullopt;
    }
    return wert;
}

// The number of the field cut towards zero, when it fits the target.
template <class T>
int ZahlNehmen(CImExSatzKern& satz, int n, T& ziel, double faktor)
{
    // Blanks alone give nothing, as an empty field.
    const std::string text = satz.GetFeld(n);
    if (Getrimmt(text).empty()) return 1;
    const std::optional<double> zahl = GanzeZahl(text);
    if (!zahl) {
        satz.Ablehnen(satz.ZahlGrund(n, text));
        return -1;
    }
    // A decimal text times its multiplier may land a hair below the whole
    // number it stands for (1.001 * 1000 = 1000.99...): a relative nudge
    // before cutting keeps written values intact on the way back.
    constexpr double kAnstoss = 1.0 + 1e-12;
    const double wert = std::trunc(*zahl * faktor * kAnstoss);
    constexpr double kMin = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double kMax = static_cast<double>(std::numeric_limits<T>::max());
    if (wert < kMin || wert > kMax) {
        const auto von = static_cast<int>(std::ceil(kMin / faktor));
        const auto bis = static_cast<int>(std::floor(kMax / faktor));
        satz.Ablehnen(satz.BereichGrund(n, text, von, bis));
        return -1;
    }
    ziel = static_cast<T>(wert);
    return 0;
}

}  // namespace

std::optional<double> CImExSatzKern::ZahlAusText(std::string_view text) { return GanzeZahl(text); }

std::string CImExSatzKern::KeineZahl(CImExFeld n, std::string_view text)
{
    if (Getrimmt(text).empty() || GanzeZahl(text)) return {};
    return FormatLinguaText(kTextAblehnung, 20, static_cast<int>(n), std::string(text).c_str());
}

CImExSatzKern::CImExSatzKern() = default;

CImExSatzKern::~CImExSatzKern() = default;

const std::string& CImExSatzKern::GetZeile(int& zeilenArt) const
{
    zeilenArt = m_nZeilenArt;
    return m_strZeile;
}

void CImExSatzKern::SetZeile(int zeilenArt, std::string_view text, int modus)
{
    m_nZeilenArt = zeilenArt >= 0 && zeilenArt <= 2 ? zeilenArt : 0;
    m_strZeile = std::string(Getrimmt(text));
    SetFeld(0, text, modus);
}

int CImExSatzKern::SetSuchModus(int art, int modus)
{
    if (art < 0 || art >= static_cast<int>(m_aSuchModus.size())) return 0;
    const int wert = modus >= 0 && modus <= 2 ? modus : 0;
    m_aSuchModus[static_cast<std::size_t>(art)] = static_cast<std::int16_t>(wert);
    return wert;
}

int CImExSatzKern::GetSuchModus(int art) const
{
    if (art < 0 || art >= static_cast<int>(m_aSuchModus.size())) return 0;
    return m_aSuchModus[static_cast<std::size_t>(art)];
}

int CImExSatzKern::AddOptions(int bits)
{
    const int vorher = m_nOptionen;
    m_nOptionen |= bits;
    return vorher;
}

void CImExSatzKern::SetFeld(CImExFeld n, std::string_view text, int code)
{
    if (n < 0) return;
    if (static_cast<std::size_t>(n) >= m_aFelder.size()) m_aFelder.resize(static_cast<std::size_t>(n) + 1);
    std::string& feld = m_aFelder[static_cast<std::size_t>(n)];
    feld.clear();
    if (const int buchstabe = CodeBuchstabe(code); buchstabe != 0) feld += static_cast<char>(buchstabe);
    feld += text;
}

void CImExSatzKern::SetFeldInt(CImExFeld n, int wert, int code) { SetFeld(n, std::to_string(wert), code); }

void CImExSatzKern::SetFeldDatum(CImExFeld n, const CDatum& datum, int code)
{
    const int ymd = datum.GetYmd();
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
    SetFeld(n, text, code);
}

void CImExSatzKern::SetFeldChar(CImExFeld n, char c, int code)
{
    SetFeld(n, c == 0 ? std::string_view() : std::string_view(&c, 1), code);
}

std::string_view CImExSatzKern::GetFeldRaw(CImExFeld n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= m_aFelder.size()) return {};
    return m_aFelder[static_cast<std::size_t>(n)];
}

std::string CImExSatzKern::GetFeld(CImExFeld n) const
{
    const std::string_view roh = GetFeldRaw(n);
    return roh.empty() ? std::string() : std::string(roh.substr(1));
}

int CImExSatzKern::GetFeldArt(CImExFeld n) const
{
    const std::string_view roh = GetFeldRaw(n);
    if (roh.empty()) return kFeldRoh;
    switch (roh.front()) {
    case 'R': return kFeldErsetzen;
    case 'D': return kFeldLoeschen;
    case 'A': return kFeldAnhaengen;
    case 'N': return kFeldNeu;
    default: return kFeldRoh;
    }
}

void CImExSatzKern::GetFeldCh(CImExFeld n, char& c) const
{
    const std::string_view roh = GetFeldRaw(n);
    c = roh.size() >= 2 ? roh[1] : ' ';
}

std::string CImExSatzKern::GetFeldInt(CImExFeld n, std::int8_t& ziel) const { return FeldZahl(*this, n, ziel); }
std::string CImExSatzKern::GetFeldInt(CImExFeld n, std::int16_t& ziel) const { return FeldZahl(*this, n, ziel); }
std::string CImExSatzKern::GetFeldInt(CImExFeld n, std::int32_t& ziel) const { return FeldZahl(*this, n, ziel); }
std::string CImExSatzKern::GetFeldInt(CImExFeld n, double& ziel) const { return FeldZahl(*this, n, ziel); }

void CImExSatzKern::ApplyFeld(std::string_view roh, std::string& text)
{
    if (roh.size() < 2) return;
    const std::string_view wert = roh.substr(1);
    switch (roh.front()) {
    case 'D': text.clear(); break;
    case 'A': text += wert; break;
    case 'N':
        if (text.empty()) text = std::string(wert);
        break;
    default: text = std::string(wert); break;
    }
}

void CImExSatzKern::InheritOptions(const CImExSatzKern& von)
{
    if (von.HasOption(kOptVererben)) m_nOptionen = von.m_nOptionen;
}

std::uint32_t CImExSatzKern::FarbeUmkehren(std::uint32_t farbe)
{
    return ((farbe & 0xFFU) << 16) | (farbe & 0xFF00U) | ((farbe >> 16) & 0xFFU);
}

void CImExSatzKern::SetFeldName(CImExFeld n, const CElement* element, int art)
{
    if (element == nullptr) return;
    SetFeld(n, GetSuchModus(art) != 0 ? element->m_strFremdschluessel : element->m_strName);
}

CUnt* CImExSatzKern::KursAnlegen(std::string_view /*lehrer*/, std::string_view /*klasse*/, std::string_view /*fach*/)
{
    return nullptr;
}

void CImExSatzKern::SetSubPositionen(int sub1, int sub2, int sub3)
{
    m_nSub1 = static_cast<std::int16_t>(sub1);
    m_nSub2 = static_cast<std::int16_t>(sub2);
    m_nSub3 = static_cast<std::int16_t>(sub3);
}

int CImExSatzKern::FeldZahlNehmen(CImExFeld n, std::int8_t& ziel, double faktor) { return ZahlNehmen(*this, n, ziel, faktor); }
int CImExSatzKern::FeldZahlNehmen(CImExFeld n, std::int16_t& ziel, double faktor) { return ZahlNehmen(*this, n, ziel, faktor); }
int CImExSatzKern::FeldZahlNehmen(CImExFeld n, std::int32_t& ziel, double faktor) { return ZahlNehmen(*this, n, ziel, faktor); }
int CImExSatzKern::FeldZahlNehmen(CImExFeld n, std::uint8_t& ziel, double faktor) { return ZahlNehmen(*this, n, ziel, faktor); }
int CImExSatzKern::FeldZahlNehmen(CImExFeld n, std::uint16_t& ziel, double faktor) { return ZahlNehmen(*this, n, ziel, faktor); }

bool CImExSatzKern::ZahlImBereich(CImExFeld n, double wert, int von, int bis)
{
    if (wert >= von && wert <= bis) return true;
    Ablehnen(BereichGrund(n, GetFeld(n), von, bis));
    return false;
}

void CImExSatzKern::SetSpalte(CImExFeld n, int spalte)
{
    if (n < 0) return;
    const auto index = static_cast<std::size_t>(n);
    if (m_aSpalten.size() <= index) m_aSpalten.resize(index + 1, 0);
    m_aSpalten[index] = spalte;
}

bool CImExSatzKern::HatSpalte(CImExFeld n) const
{
    const auto index = static_cast<std::size_t>(n);
    return n >= 0 && index < m_aSpalten.size() && m_aSpalten[index] > 0;
}

int CImExSatzKern::Spalte(CImExFeld n) const { return HatSpalte(n) ? m_aSpalten[static_cast<std::size_t>(n)] : static_cast<int>(n); }

void CImExSatzKern::SetSpaltenName(CImExFeld n, std::string_view name)
{
    if (n < 0) return;
    const auto index = static_cast<std::size_t>(n);
    if (m_aSpaltenNamen.size() <= index) m_aSpaltenNamen.resize(index + 1);
    m_aSpaltenNamen[index] = name;
}

namespace {

// The lines of the reasons that name a value by its name (those naming a
// column: 2, 3, 6 and 20).
constexpr int kBereichMitNamen = 26;
constexpr int kDatumMitNamen = 27;
constexpr int kFehltMitNamen = 28;
constexpr int kZahlMitNamen = 29;
constexpr int kNeuMitNamen = 30;
constexpr int kNeuInSpalte = 22;
constexpr int kNeu = 24;

}  // namespace

const std::string* CImExSatzKern::SpaltenName(CImExFeld n) const
{
    const auto index = static_cast<std::size_t>(n);
    if (n < 0 || index >= m_aSpaltenNamen.size() || m_aSpaltenNamen[index].empty()) return nullptr;
    return &m_aSpaltenNamen[index];
}

std::string CImExSatzKern::BereichGrund(CImExFeld n, std::string_view text, int von, int bis) const
{
    const std::string wert(text);
    if (const std::string* name = SpaltenName(n)) return FormatLinguaText(kTextAblehnung, kBereichMitNamen, name->c_str(), wert.c_str(), von, bis);
    return FormatLinguaText(kTextAblehnung, 2, Spalte(n), wert.c_str(), von, bis);
}

std::string CImExSatzKern::DatumGrund(CImExFeld n, std::string_view text) const
{
    const std::string wert(text);
    if (const std::string* name = SpaltenName(n)) return FormatLinguaText(kTextAblehnung, kDatumMitNamen, name->c_str(), wert.c_str());
    return FormatLinguaText(kTextAblehnung, 3, Spalte(n), wert.c_str());
}

std::string CImExSatzKern::FehltGrund(CImExFeld n) const
{
    if (const std::string* name = SpaltenName(n)) return FormatLinguaText(kTextAblehnung, kFehltMitNamen, name->c_str());
    return FormatLinguaText(kTextAblehnung, 6, Spalte(n));
}

std::string CImExSatzKern::ZahlGrund(CImExFeld n, std::string_view text) const
{
    if (Getrimmt(text).empty() || GanzeZahl(text)) return {};
    if (const std::string* name = SpaltenName(n)) return FormatLinguaText(kTextAblehnung, kZahlMitNamen, name->c_str(), std::string(text).c_str());
    return KeineZahl(Spalte(n), text);
}

std::string CImExSatzKern::NeuGrund(CImExFeld n, std::string_view name) const
{
    const std::string text(name);
    if (const std::string* spalte = SpaltenName(n)) return FormatLinguaText(kTextAblehnung, kNeuMitNamen, spalte->c_str(), text.c_str());
    if (HatSpalte(n)) return FormatLinguaText(kTextAblehnung, kNeuInSpalte, Spalte(n), text.c_str());
    return FormatLinguaText(kTextAblehnung, kNeu, text.c_str());
}

CElement* CImExSatzKern::HilfsElementAus(int art, CImExFeld n, int wie) { return HilfsElementAus(art, n, GetFeld(n), wie); }

CElement* CImExSatzKern::HilfsElementAus(int art, CImExFeld n, std::string_view name, int wie)
{
    const int vorher = std::exchange(m_nHilfsFeld, static_cast<int>(n));
    CElement* element = HilfsElement(art, name, wie);
    m_nHilfsFeld = vorher;
    return element;
}
