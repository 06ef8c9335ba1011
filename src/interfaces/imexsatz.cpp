// The record's kinds, fields and options.

#include "interfaces/imexsatz.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

#include "base/datum.h"
#include "base/textrand.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/untliste.h"

namespace {

// The model list a kind walks ('U' the lesson list, 0 none) and the fields
// a pass presets.
struct SSatzArt {
    char liste;
    int felder;
};

constexpr int kArtMaske = 0xFFF;
constexpr int kLetzteArt = 32;
constexpr int kFelderOhneArt = 20;

constexpr std::array<SSatzArt, kLetzteArt + 1> kSatzArten{{
    {0, kFelderOhneArt},
    {'R', 40}, {'F', 40}, {'L', 52}, {'K', 40}, {'U', 48}, {'M', 40}, {'=', 40}, {'H', 40},
    {'G', 40}, {'T', 40}, {'U', 40}, {0, 20}, {0, 40}, {0, 40}, {'L', 40}, {0, 20},
    {0, 20}, {'S', 20}, {0, 20}, {'W', 20}, {0, 20}, {0, 30}, {0, 20}, {'T', 40},
    {'L', 52}, {'K', 40}, {'R', 40}, {'F', 40}, {0, 30}, {0, 20}, {0, 20}, {0, 20},
}};

int CodeBuchstabe(int code)
{
    switch (code) {
    case CImExSatz::kFeldLoeschen: return 'D';
    case CImExSatz::kFeldAnhaengen: return 'A';
    case CImExSatz::kFeldNeu: return 'N';
    case CImExSatz::kFeldRoh: return 0;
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
int ZahlAnwenden(std::string_view roh, T& ziel, int nichtGegeben, double faktor)
{
    if (roh.size() < 2) return nichtGegeben;
    const double wert = ZahlLesen(roh.substr(1)) * faktor;
    // Out of range (or not a number): the nearest value that fits 64 bits,
    // then cut to the target's width.
    constexpr double kGrenze = 9.2e18;
    const double begrenzt = wert != wert ? 0.0 : std::clamp(wert, -kGrenze, kGrenze);
    const auto ganz = static_cast<std::int64_t>(begrenzt);
    ziel = static_cast<T>(static_cast<std::uint64_t>(ganz));
    return 0;
}

template <class T>
std::string FeldZahl(const CImExSatz& satz, int n, T& ziel)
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

}  // namespace

CImExSatz::CImExSatz() : CImExSatz(0) {}

CImExSatz::CImExSatz(int art) : CImExSatz(art, 1) {}

CImExSatz::CImExSatz(int art, int autoCommit) : m_bAutoCommit(autoCommit)
{
    m_aFelder.resize(kFelderOhneArt);
    SetSatzArt(art);
}

CImExSatz::~CImExSatz()
{
    if (m_bAutoCommit != 0) CommitKind();
}

void CImExSatz::CopyTo(CImExSatz& ziel) const
{
    ziel.m_nArt = m_nArt;
    ziel.m_nZeilenArt = m_nZeilenArt;
    ziel.m_strZeile = m_strZeile;
    ziel.m_aFelder = m_aFelder;
    ziel.m_aSuchModus = m_aSuchModus;
    ziel.m_nOptionen = m_nOptionen;
    ziel.m_pElListe = m_pElListe;
    ziel.m_pUntListe = m_pUntListe;
    ziel.m_nPos = m_nPos;
    ziel.m_nSub1 = m_nSub1;
    ziel.m_nSub2 = m_nSub2;
    ziel.m_nSchritt = m_nSchritt;
    ziel.m_nSub3 = m_nSub3;
    ziel.m_pUnt = m_pUnt;
    ziel.m_strUntSchluessel = m_strUntSchluessel;
    ziel.m_pAktuell = m_pAktuell;
    ziel.m_apElemente = m_apElemente;
    ziel.m_bGeaendert = 0;
    ziel.m_bElListeGeaendert = false;
    ziel.m_bUntListeGeaendert = false;
    ziel.m_bBandBedGeaendert = false;
    ziel.m_bAutoCommit = 0;
}

int CImExSatz::GetSatzArt(int ganz) const { return ganz != 0 ? m_nArt : m_nArt & kArtMaske; }

int CImExSatz::SetSatzArt(int art)
{
    const int neu = art & kArtMaske;
    const int gueltig = neu >= 1 && neu <= kLetzteArt ? neu : 0;
    if (gueltig != (m_nArt & kArtMaske) && m_bAutoCommit != 0) CommitKind();
    m_nArt = gueltig != 0 ? art : 0;
    const SSatzArt& eintrag = kSatzArten[static_cast<std::size_t>(gueltig)];
    if (eintrag.liste == 'U') {
        m_pUntListe = dynamic_cast<CUntListe*>(TheDaten().GetListe('U'));
    } else {
        m_pElListe = eintrag.liste != 0 ? TheDaten().GetListe(eintrag.liste) : nullptr;
    }
    m_aFelder.resize(static_cast<std::size_t>(eintrag.felder));
    ResetPos();
    return 0;
}

bool CImExSatz::IsValid() const { return (m_nArt & kArtMaske) != 0 && !m_strZeile.empty() && !GetFeld(0).empty(); }

const std::string& CImExSatz::GetZeile(int& zeilenArt) const
{
    zeilenArt = m_nZeilenArt;
    return m_strZeile;
}

void CImExSatz::SetZeile(int zeilenArt, std::string_view text, int modus)
{
    m_nZeilenArt = zeilenArt >= 0 && zeilenArt <= 2 ? zeilenArt : 0;
    m_strZeile = std::string(Getrimmt(text));
    SetFeld(0, text, modus);
}

int CImExSatz::SetSuchModus(int art, int modus)
{
    if (art < 0 || art >= static_cast<int>(m_aSuchModus.size())) return 0;
    const int wert = modus >= 0 && modus <= 2 ? modus : 0;
    m_aSuchModus[static_cast<std::size_t>(art)] = static_cast<std::int16_t>(wert);
    return wert;
}

int CImExSatz::GetSuchModus(int art) const
{
    if (art < 0 || art >= static_cast<int>(m_aSuchModus.size())) return 0;
    return m_aSuchModus[static_cast<std::size_t>(art)];
}

int CImExSatz::GetFeldAnzahl() const { return (m_nArt & kArtMaske) == 0 ? -1 : static_cast<int>(m_aFelder.size()); }

int CImExSatz::AddOptions(int bits)
{
    const int vorher = m_nOptionen;
    m_nOptionen |= bits;
    return vorher;
}

void CImExSatz::Reset()
{
    ClearFelder();
    SetSatzArt(0);
    m_strZeile.clear();
}

void CImExSatz::ClearFelder()
{
    if (m_bFelderBehalten != 0) return;
    for (std::string& feld : m_aFelder) feld.clear();
    m_apElemente.fill(nullptr);
}

bool CImExSatz::IsFlagI() const { return GetFeld(2).find('I') != std::string::npos; }

void CImExSatz::ClearPending()
{
    m_bGeaendert = 0;
    m_bElListeGeaendert = false;
    m_bUntListeGeaendert = false;
}

void CImExSatz::ResetPos()
{
    m_nPos = kVorAnfang;
    m_nSub1 = -1;
    m_nSub2 = -1;
    m_nSub3 = -1;
    m_nSchritt = 1;
}

void CImExSatz::SetFeld(int n, std::string_view text, int code)
{
    if (n < 0) return;
    if (static_cast<std::size_t>(n) >= m_aFelder.size()) m_aFelder.resize(static_cast<std::size_t>(n) + 1);
    std::string& feld = m_aFelder[static_cast<std::size_t>(n)];
    feld.clear();
    if (const int buchstabe = CodeBuchstabe(code); buchstabe != 0) feld += static_cast<char>(buchstabe);
    feld += text;
}

void CImExSatz::SetFeldInt(int n, int wert, int code) { SetFeld(n, std::to_string(wert), code); }

void CImExSatz::SetFeldDatum(int n, const CDatum& datum, int code)
{
    const int ymd = datum.GetYmd();
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", ymd / 10000, ymd / 100 % 100, ymd % 100);
    SetFeld(n, text, code);
}

void CImExSatz::SetFeldChar(int n, char c, int code)
{
    SetFeld(n, c == 0 ? std::string_view() : std::string_view(&c, 1), code);
}

std::string_view CImExSatz::GetFeldRaw(int n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= m_aFelder.size()) return {};
    return m_aFelder[static_cast<std::size_t>(n)];
}

std::string CImExSatz::GetFeld(int n) const
{
    const std::string_view roh = GetFeldRaw(n);
    return roh.empty() ? std::string() : std::string(roh.substr(1));
}

int CImExSatz::GetFeldArt(int n) const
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

void CImExSatz::GetFeldCh(int n, char& c) const
{
    const std::string_view roh = GetFeldRaw(n);
    c = roh.size() >= 2 ? roh[1] : ' ';
}

std::string CImExSatz::GetFeldInt(int n, std::int8_t& ziel) const { return FeldZahl(*this, n, ziel); }
std::string CImExSatz::GetFeldInt(int n, std::int16_t& ziel) const { return FeldZahl(*this, n, ziel); }
std::string CImExSatz::GetFeldInt(int n, std::int32_t& ziel) const { return FeldZahl(*this, n, ziel); }
std::string CImExSatz::GetFeldInt(int n, double& ziel) const { return FeldZahl(*this, n, ziel); }

void CImExSatz::ApplyFeld(std::string_view roh, std::string& text)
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

int CImExSatz::ApplyFeldZahl(std::string_view roh, std::int8_t& ziel, int nichtGegeben, double faktor)
{
    return ZahlAnwenden(roh, ziel, nichtGegeben, faktor);
}

int CImExSatz::ApplyFeldZahl(std::string_view roh, std::int16_t& ziel, int nichtGegeben, double faktor)
{
    return ZahlAnwenden(roh, ziel, nichtGegeben, faktor);
}

int CImExSatz::ApplyFeldZahl(std::string_view roh, std::int32_t& ziel, int nichtGegeben, double faktor)
{
    return ZahlAnwenden(roh, ziel, nichtGegeben, faktor);
}

void CImExSatz::InheritOptions(const CImExSatz& von)
{
    if (von.HasOption(kOptVererben)) m_nOptionen = von.m_nOptionen;
}

void CImExSatz::SetStartPos(int position, int sub1, int sub3)
{
    // The next step moves to the position.
    m_nPos = position - 1;
    m_nSub1 = static_cast<std::int16_t>(sub1);
    m_nSub3 = static_cast<std::int16_t>(sub3);
}

std::uint32_t CImExSatz::FarbeUmkehren(std::uint32_t farbe)
{
    return ((farbe & 0xFFU) << 16) | (farbe & 0xFF00U) | ((farbe >> 16) & 0xFFU);
}

int CImExSatz::WalkEnde()
{
    m_nPos = kEnde;
    return 1;
}
