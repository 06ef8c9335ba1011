#include "document/linguatabelle.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/codepage.h"
#include "base/landcodepage.h"
#include "document/detail/eingebautetexte.h"

namespace {

constexpr int kMaxZeile = 9;
constexpr std::size_t kNummerSpalte = 1;   // columns 2-6 hold the number
constexpr std::size_t kNummerBreite = 5;
constexpr std::size_t kLinguaTextSpalte = 7;     // the text starts in column 8

// The key of a number and a line (a text has at most 99 lines: column
// headings run past line 9).
constexpr int kZeilenJeNummer = 100;
constexpr int Schluessel(int nr, int zeile) { return nr * kZeilenJeNummer + zeile; }

// A negative number carries number and line as -(number * 100 + line); a
// line below 1 counts as 1.
void Zerlege(int& nr, int& zeile)
{
    if (nr < 0) {
        zeile = -nr - (nr / -100) * 100;
        nr = nr / -100;
    }
    if (zeile < 1) zeile = 1;
}

// The integer of a fixed field, blanks skipped; -1 when it holds no digit or
// anything but digits and blanks.
int FeldZahl(std::string_view feld)
{
    int zahl = 0;
    bool ziffer = false;
    for (const char c : feld) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return -1;
        zahl = zahl * 10 + (c - '0');
        ziffer = true;
    }
    return ziffer ? zahl : -1;
}

}  // namespace

CLinguaTabelle::CLinguaTabelle() : CLinguaTabelle(std::filesystem::path(kSprachDatei)) {}

CLinguaTabelle::CLinguaTabelle(const std::filesystem::path& sprachDatei)
{
    LoadBuiltinTexts();
    LoadFile(sprachDatei);
}

void CLinguaTabelle::LoadBuiltinTexts()
{
    const auto texte = detail::EingebauteTexte();
    m_Schluessel.clear();
    m_Schluessel.reserve(texte.size() + 1);
    for (const detail::TextEintrag& text : texte) m_Schluessel.push_back({Schluessel(text.nr, text.zeile), text.text});
    m_Schluessel.push_back({kEndeSchluessel, {}});
}

int CLinguaTabelle::FindKey(int key, int low, int high) const
{
    if (low < 0 || high >= static_cast<int>(m_Schluessel.size()) || low > high) return -1;
    while (low != high) {
        const int mid = (low + high) / 2;
        if (m_Schluessel[static_cast<std::size_t>(mid)].key < key) low = mid + 1;
        else high = mid;
    }
    return m_Schluessel[static_cast<std::size_t>(low)].key == key ? low : -1;
}

int CLinguaTabelle::Suche(int key) const { return FindKey(key, 0, static_cast<int>(m_Schluessel.size()) - 1); }

std::string CLinguaTabelle::GetText(int nr, int zeile)
{
    CTextFund fund = Fund(nr, zeile);
    m_bGefunden = fund.gefunden;
    return std::move(fund.text);
}

CTextFund CLinguaTabelle::Fund(int nr, int zeile) const
{
    Zerlege(nr, zeile);
    const int key = Schluessel(nr, zeile);
    const int index = Suche(key);
    if (index < 0) return {std::to_string(nr), false};
    std::string text(m_Schluessel[static_cast<std::size_t>(index)].text);
    if (!m_SprachBytes.empty()) {
        const Codepage codepage = LandCodepage();
        const auto bytes = m_SprachBytes.find(key);
        if (codepage != m_SprachCodepage && bytes != m_SprachBytes.end()) text = CodepageToUtf8(bytes->second, codepage);
    }
    const bool gefunden = text != "." && text != " ";
    if (m_bNummernAnzeige) return {std::to_string(nr) + ' ' + text, gefunden};
    return {std::move(text), gefunden};
}

std::string CLinguaTabelle::GetEingebautenText(int nr, int zeile)
{
    Zerlege(nr, zeile);
    const auto texte = detail::EingebauteTexte();
    const auto it = std::lower_bound(texte.begin(), texte.end(), Schluessel(nr, zeile),
                                     [](const detail::TextEintrag& t, int key) { return Schluessel(t.nr, t.zeile) < key; });
    if (it == texte.end() || Schluessel(it->nr, it->zeile) != Schluessel(nr, zeile)) return std::to_string(nr);
    return std::string(it->text);
}

bool CLinguaTabelle::LoadFile(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return false;
    const std::string inhalt{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    if (datei.bad()) return false;

    LoadBuiltinTexts();
    m_SprachTexte.clear();
    m_SprachBytes.clear();
    m_SprachCodepage = LandCodepage();
    m_bAbschnittGilt = false;
    m_nLetzterSchluessel = -1;
    for (std::string_view rest = inhalt; !rest.empty();) ReadLinguaLine(detail::NaechsteZeile(rest));
    return true;
}

void CLinguaTabelle::ReadLinguaLine(std::string_view zeile)
{
    if (zeile.empty()) return;
    if (zeile[0] == 'T') {
        const char abschnitt = zeile.size() > 1 ? zeile[1] : ' ';
        m_bAbschnittGilt = abschnitt == 'A' || abschnitt == kProgrammAbschnitt;
        m_nLetzterSchluessel = -1;
        return;
    }
    if (zeile[0] != 'N' || !m_bAbschnittGilt) return;
    const int nr = FeldZahl(zeile.substr(kNummerSpalte, kNummerBreite));
    if (nr < 0) return;
    const int textZeile = m_nLetzterSchluessel >= 0 && m_nLetzterSchluessel / kZeilenJeNummer == nr
                              ? m_nLetzterSchluessel % kZeilenJeNummer + 1
                              : 1;
    // Line 9 is the last one a text has; further lines of the number are dropped.
    if (textZeile > kMaxZeile) return;
    m_nLetzterSchluessel = Schluessel(nr, textZeile);
    // A line too short for the text column still counts as a line of its text.
    if (zeile.size() <= kLinguaTextSpalte) return;
    const std::string_view bytes = zeile.substr(kLinguaTextSpalte);
    if (Suche(m_nLetzterSchluessel) < 0) return;  // only texts the program has are replaced
    m_SprachBytes.insert_or_assign(m_nLetzterSchluessel, std::string(bytes));
    Ersetze(m_nLetzterSchluessel, CodepageToUtf8(bytes, m_SprachCodepage));
}

void CLinguaTabelle::Ersetze(int key, std::string text)
{
    const std::string& gespeichert = m_SprachTexte.emplace_back(std::move(text));
    const auto it = std::lower_bound(m_Schluessel.begin(), m_Schluessel.end(), key,
                                     [](const Eintrag& e, int k) { return e.key < k; });
    if (it != m_Schluessel.end() && it->key == key) it->text = gespeichert;
    else m_Schluessel.insert(it, {key, gespeichert});
}

void CLinguaTabelle::SetText(int nr, int zeile, std::string text) { Ersetze(Schluessel(nr, zeile), std::move(text)); }
