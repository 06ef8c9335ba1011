#include "model/sttfach.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/kennbuchstaben.h"
#include "model/detail/satzspalten.h"
#include "model/fa.h"
#include "model/klammerfeld.h"

namespace {

// The "TT" record: fixed columns, then the fields from column 16.
constexpr int kTtWochenMinSpalte = 2;
constexpr int kTtWochenMaxSpalte = 5;
constexpr int kTtDoppelMinSpalte = 8;
constexpr int kTtDoppelMaxSpalte = 11;
constexpr int kSttfachZahlBreite = 3;
constexpr std::size_t kSttfachFlagISpalte = 14;
constexpr std::size_t kSttfachFlagASpalte = 15;
constexpr std::size_t kSttfachFelderAb = 16;

enum FeldSttfach : int {
    kTtFeldName = 1,
    kTtFeldArt,
    kTtFeldBloecke,
    kTtFeldWerte,
    kTtFeldStatistik,
};

constexpr int kStatistikZahlen = 4;

// Reads a fixed 3-column number into `wert` (the default when blank) and
// keeps the not-given bit in `flags`.
void LiesZahl(const std::string& kopf, int spalte, std::uint8_t& wert, int minimum, int standard,
              std::uint8_t& flags, std::uint8_t bit)
{
    const bool leer = ParseFixedByte(kopf.data() + spalte, kSttfachZahlBreite, wert, minimum, CSttFach::kKeineGrenze, standard) != 0;
    SetzeBits(flags, bit, leer);
}

}  // namespace

CSttFach CSttFach::FromRecord(std::string_view line)
{
    CSttFach zeile;
    const std::string kopf = satzspalten::Aufgefuellt(line.substr(0, std::min(line.size(), kSttfachFelderAb)), kSttfachFelderAb);
    LiesZahl(kopf, kTtWochenMinSpalte, zeile.m_nWochenMin, 0, 0, zeile.m_nFlags, kWochenMinLeer);
    LiesZahl(kopf, kTtWochenMaxSpalte, zeile.m_nWochenMax, zeile.m_nWochenMin, kKeineGrenze, zeile.m_nFlags,
             kWochenMaxLeer);
    LiesZahl(kopf, kTtDoppelMinSpalte, zeile.m_nDoppelMin, 0, 0, zeile.m_nFlags, kDoppelMinLeer);
    LiesZahl(kopf, kTtDoppelMaxSpalte, zeile.m_nDoppelMax, zeile.m_nDoppelMin, kKeineGrenze, zeile.m_nFlags,
             kDoppelMaxLeer);
    zeile.m_nFlagI = kopf[kSttfachFlagISpalte] == '1' ? 1 : 0;
    zeile.m_nFlagA = kopf[kSttfachFlagASpalte] == '1' ? 1 : 0;

    const std::string_view felder = satzspalten::FelderAb(line, kSttfachFelderAb);
    zeile.m_strFach = GetFeld(felder, kTtFeldName);
    if (const std::string art = GetFeld(felder, kTtFeldArt); !art.empty()) zeile.m_cArt = art[0];

    // The block sizes up to the first 0 (a missing part counts as 0).
    const std::string bloecke = GetFeld(felder, kTtFeldBloecke);
    for (int teil = 1;; ++teil) {
        const int groesse = SplitPartInt(bloecke, teil, '~');
        if (groesse == 0) break;
        zeile.m_aBloecke.push_back(static_cast<std::uint8_t>(groesse));
    }

    const std::string werte = GetFeld(felder, kTtFeldWerte);
    if (werte.empty()) {
        zeile.m_nFlags |= kSchalterBits;
    } else {
        zeile.m_nWert1 = static_cast<std::uint8_t>(SplitPartInt(werte, 1, '~'));
        zeile.m_nWert2 = static_cast<std::uint8_t>(SplitPartInt(werte, 2, '~'));
        constexpr std::uint8_t kSchalter[] = {kSchalter1, kSchalter2, kSchalter3};
        for (int i = 0; i < 3; ++i) {
            SetzeBits(zeile.m_nFlags, kSchalter[i], (SplitPartInt(werte, 3 + i, '~') & 1) != 0);
        }
    }

    zeile.SetStatistik(GetFeld(felder, kTtFeldStatistik));
    return zeile;
}

bool CSttFach::PasstFach(const CFa& fach) const
{
    if (m_cArt == kGruppenZeile) {
        return !fach.m_strFachgruppe.empty() && MatchWildcard(fach.m_strFachgruppe, m_strFach);
    }
    return MatchWildcard(fach.m_strName, m_strFach);
}

std::string CSttFach::GetStatistik() const
{
    const bool zahlen = std::any_of(m_aStatistik.begin(), m_aStatistik.end(), [](std::int32_t z) { return z != 0; });
    if (m_cStatistik == 0 && !zahlen) return {};
    std::string text;
    AddKlammerFeld(text, std::string(1, m_cStatistik != 0 ? m_cStatistik : ' '));
    for (const std::int32_t zahl : m_aStatistik) AddKlammerFeld(text, std::to_string(zahl));
    return text;
}

void CSttFach::SetStatistik(std::string_view text)
{
    m_cStatistik = (text.empty() || text[0] == ' ') ? 0 : text[0];
    for (int i = 0; i < kStatistikZahlen; ++i) {
        m_aStatistik[static_cast<std::size_t>(i)] = AtoiText(GetKlammerFeld(text, i + 1));
    }
}

void CSttFach::WriteFlagLetters(std::string& text) const
{
    AppendFlagLetter(text, 'A', m_nFlagA != 0);
    AppendFlagLetter(text, 'I', m_nFlagI != 0);
}

void CSttFach::ReadFlagLetters(std::string_view text)
{
    m_nFlagA = HasFlagLetter(text, 'A') ? 1 : 0;
    m_nFlagI = HasFlagLetter(text, 'I') ? 1 : 0;
}

int AtoiText(std::string_view text)
{
    std::size_t i = text.find_first_not_of(" \t\r\n\f\v");
    if (i == std::string_view::npos) return 0;
    bool negativ = false;
    if (text[i] == '+' || text[i] == '-') negativ = text[i++] == '-';
    std::int64_t wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        wert = std::min<std::int64_t>(wert * 10 + (text[i] - '0'), static_cast<std::int64_t>(INT_MAX) + 1);
    }
    if (negativ) wert = -wert;
    return static_cast<int>(std::clamp<std::int64_t>(wert, INT_MIN, INT_MAX));
}
