#include "base/schrift.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "base/land.h"
#include "base/schriftkontext.h"
#include "base/skalierung.h"
#include "base/zeichenmittel.h"

namespace {

constexpr std::string_view kMsSansSerif = "MS Sans Serif";
constexpr int kMsSansSerifMax = 650;

int ZahlAus(std::string_view text)
{
    long wert = 0;
    const char* anfang = text.data();
    const char* ende = text.data() + text.size();
    while (anfang != ende && *anfang == ' ') ++anfang;
    if (anfang != ende && *anfang == '+') ++anfang;
    std::from_chars(anfang, ende, wert);
    return static_cast<int>(wert);
}

}  // namespace

void CSchrift::Reset()
{
    m_nZeichenBreite = 0;
    m_nZeilenHoehe = 0;
    m_nGeraetBreite = 0;
    m_nGeraetHoehe = 0;
    const std::string& land = GetLandKz();
    m_nCharset = land == "CZ" || land == "PL" || land == "HR" || land == "SL" ? 1 : 0;
    m_nGroesse = 80;
    m_nGewicht = 400;
    m_nUnterlaenge = 0;
    m_nAbstand = 0;
    m_TextFarbe = 0;
    m_HintergrundFarbe = 0;
    m_nFlags = 0;
    m_nAusrichtung = kLinks;
    m_nDrehung = 0;
}

void CSchrift::SetFlag(std::uint8_t flag, bool an)
{
    m_nFlags = static_cast<std::uint8_t>(an ? (m_nFlags | flag) : (m_nFlags & ~flag));
}

bool CSchrift::IsEqual(const CSchrift* other) const
{
    if (other == nullptr) return false;
    constexpr std::uint8_t kVergleich = kVertikal | kGeraet | kKursiv | kUnterstrichen | kDurchgestrichen;
    return (m_nFlags & kVergleich) == (other->m_nFlags & kVergleich) && m_nDrehung == other->m_nDrehung &&
           m_sFaceName == other->m_sFaceName && m_nGroesse == other->m_nGroesse &&
           m_nCharset == other->m_nCharset && m_nGewicht == other->m_nGewicht;
}

void CSchrift::CopyScaled(const CSchrift& other, int prozent)
{
    constexpr std::uint8_t kEigene = kKursiv | kDurchgestrichen | kUnterstrichen;
    const std::uint8_t eigeneFlags = m_nFlags & kEigene;
    const std::int16_t gewicht = m_nGewicht;
    const std::uint8_t charset = m_nCharset;
    *this = other;
    m_nFlags = static_cast<std::uint8_t>((m_nFlags & ~kEigene) | eigeneFlags);
    m_nGewicht = gewicht;
    m_nCharset = charset;
    if (prozent == 0) prozent = 100;
    int groesse = (other.m_nGroesse * prozent + 50) / 100;
    if (m_sFaceName == kMsSansSerif && groesse > kMsSansSerifMax) groesse = kMsSansSerifMax;
    m_nGroesse = static_cast<std::int16_t>(groesse);
    m_nZeichenBreite = 0;
}

std::string CSchrift::GetDescription() const
{
    std::string text = m_sFaceName.empty() ? CZeichenMittel::Get().DefaultFace() : m_sFaceName;
    char groesse[32];
    std::snprintf(groesse, sizeof groesse, " %d.%1d", m_nGroesse / 10, m_nGroesse % 10);
    return text + groesse;
}

void CSchrift::WriteStyleLetters(std::string& text) const
{
    if (HasFlag(kKursiv)) text += 'I';
    if (HasFlag(kDurchgestrichen)) text += 'S';
    if (HasFlag(kUnterstrichen)) text += 'U';
}

void CSchrift::ReadStyleLetters(std::string_view text)
{
    SetFlag(kKursiv, text.find('I') != std::string_view::npos);
    SetFlag(kDurchgestrichen, text.find('S') != std::string_view::npos);
    SetFlag(kUnterstrichen, text.find('U') != std::string_view::npos);
}

std::string CSchrift::ToString() const
{
    std::string text = m_sFaceName.empty() ? std::string("?") : m_sFaceName;
    text += ',';
    const auto zahl = [&text](long long wert) { text += std::to_string(wert) + ','; };
    zahl(m_nZeichenBreite);
    zahl(m_nGeraetBreite);
    zahl(m_nCharset);
    zahl(m_nGroesse);
    zahl(m_nGewicht);
    zahl(m_nUnterlaenge);
    zahl(m_nAbstand);
    zahl(m_TextFarbe);
    zahl(m_HintergrundFarbe);
    for (int bit = 0; bit < 6; ++bit) text += (m_nFlags & (1U << bit)) != 0 ? "1," : "0,";
    zahl(m_nAusrichtung);
    zahl(m_nDrehung);
    return text;
}

void CSchrift::FromString(std::string_view text)
{
    if (text.empty()) {
        Reset();
        return;
    }
    std::vector<std::string_view> felder;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t komma = text.find(',', anfang);
        if (komma == std::string_view::npos) komma = text.size();
        if (komma > anfang) felder.push_back(text.substr(anfang, komma - anfang));
        anfang = komma + 1;
    }
    const auto feld = [&felder](std::size_t nr) { return nr < felder.size() ? ZahlAus(felder[nr]) : 0; };
    m_sFaceName = felder.empty() || felder[0] == "?" ? std::string() : std::string(felder[0]);
    m_nZeichenBreite = feld(1);
    m_nZeilenHoehe = 0;
    m_nGeraetBreite = feld(2);
    m_nGeraetHoehe = 0;
    m_nCharset = static_cast<std::uint8_t>(feld(3));
    m_nGroesse = static_cast<std::int16_t>(feld(4));
    m_nGewicht = static_cast<std::int16_t>(feld(5));
    m_nUnterlaenge = static_cast<std::int16_t>(feld(6));
    m_nAbstand = static_cast<std::int16_t>(feld(7));
    m_TextFarbe = static_cast<std::uint32_t>(feld(8));
    m_HintergrundFarbe = static_cast<std::uint32_t>(feld(9));
    m_nFlags = 0;
    for (int bit = 0; bit < 6; ++bit) {
        if (feld(10 + static_cast<std::size_t>(bit)) != 0) m_nFlags |= static_cast<std::uint8_t>(1U << bit);
    }
    m_nAusrichtung = feld(16);
    m_nDrehung = feld(17);
}

void CSchrift::SetCharSizeGlobals(const CSchrift& quelle, int modus) const
{
    Skalierung faktoren;
    if ((modus & 1) != 0) {
        faktoren = {m_nGroesse, quelle.m_nGroesse, m_nGroesse, quelle.m_nGroesse};
    } else {
        faktoren = {m_nZeichenBreite, quelle.m_nZeichenBreite, m_nZeilenHoehe, quelle.m_nZeilenHoehe};
    }
    SetSkalierung(faktoren);
}

// ---- Selecting, creating and measuring ----------------------------------

void CSchrift::Select(CSchriftKontext& kontext, int modus)
{
    CZeichenMittel& mittel = CZeichenMittel::Get();
    if (m_sFaceName.empty()) m_sFaceName = mittel.DefaultFace();
    if ((modus & kSelectAbmelden) != 0) {
        mittel.SetZeichenKontext(nullptr);
        SetFlag(kGeraet, false);
    } else if ((modus & kSelectAnmelden) != 0) {
        if (mittel.ZeichenKontext() != nullptr && mittel.ZeichenKontext() != &kontext) mittel.ClearDeviceCache();
        mittel.SetZeichenKontext(&kontext);
        SetFlag(kGeraet, true);
    } else {
        SetFlag(kGeraet, mittel.ZeichenKontext() == &kontext);
    }
    const bool farbig = HasFlag(kFarbe);
    const std::uint32_t textFarbe = m_TextFarbe;
    const std::uint32_t hintergrund = m_HintergrundFarbe;
    if (const CSchrift* gefunden = mittel.FindCachedFont(*this)) {
        const int ausrichtung = m_nAusrichtung;
        *this = *gefunden;
        m_nAusrichtung = ausrichtung;
    } else {
        CreateGdiFont(kontext);
    }
    SetFlag(kFarbe, farbig);
    m_TextFarbe = textFarbe;
    m_HintergrundFarbe = hintergrund;
}

void CSchrift::CreateGdiFont(CSchriftKontext& kontext)
{
    CZeichenMittel& mittel = CZeichenMittel::Get();
    if (m_sFaceName.empty()) m_sFaceName = mittel.DefaultFace();
    mittel.SetAktuelleSchrift(*this);
    if (const CSchrift* gefunden = mittel.FindCachedFont(*this)) {
        mittel.SetAktuelleBeschreibung(gefunden);
        return;
    }
    GetMetrics(kontext);
    AddToFontList();
}

void CSchrift::GetMetrics(CSchriftKontext& kontext)
{
    const SchriftMetrik metrik = kontext.Messen(*this);
    m_nZeichenBreite = metrik.zeichenBreite;
    m_nZeilenHoehe = metrik.zeilenHoehe;
    m_nGeraetBreite = metrik.geraetBreite;
    m_nGeraetHoehe = metrik.geraetHoehe;
    m_nUnterlaenge = static_cast<std::int16_t>(metrik.unterlaenge);
    m_nAbstand = static_cast<std::int16_t>(metrik.abstand);
}

void CSchrift::AddToFontList() const
{
    CZeichenMittel& mittel = CZeichenMittel::Get();
    mittel.SetAktuelleBeschreibung(mittel.AddCachedFont(*this));
}
