// The test school's table of entries, its lookup and the wildcard helpers
// of the references between its elements.

#include <array>
#include <vector>

#include "base/kennbuchstaben.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "base/utf8.h"
#include "model/daten.h"
#include "model/detail/testschultext.h"
#include "model/gang.h"
#include "model/fa.h"
#include "model/standardnamen.h"

namespace {

// A short name of the shipped test school and its entry: a text line
// -(number * 100 + line), or 1 to 99 for a numbered word (1-20 teachers,
// 21-40 rooms).
struct TestZeile {
    std::string_view kurz;
    int wert;
};

constexpr std::array<TestZeile, 15> kTestSchule{{
    {"R1a", -610101}, {"Th1", -610102}, {"Ch", -610201},
    {"R1", 21},       {"R2", 22},       {"R3", 23},       {"R4", 24},  {"R5", 25},  {"R6", 26},
    {"R7", 27},       {"R8", 28},       {"R9", 29},       {"R10", 30}, {"R11", 31}, {"R12", 32},
}};

constexpr int kLehrerWort = 6021;
constexpr int kRaumWort = 6022;
constexpr int kKursStufen = 6125;
constexpr int kWorteJeArt = 20;

// The texts are the program's own German ones: entries given by text stay
// empty, the test school keeps its names.
bool Uebersetzt() { return GetTextSprache() != "DE"; }

std::vector<char32_t> ZeichenTestschule(std::string_view text)
{
    std::vector<char32_t> zeichen;
    for (std::size_t pos = 0; pos < text.size();) zeichen.push_back(NextUtf8Zeichen(text, pos));
    return zeichen;
}

// A name matched against the element's and the pattern's wildcards put on
// the entry's field.
std::string MitWildcards(std::string_view muster, std::string feld)
{
    WildcardOverlay(muster, feld);
    return feld;
}

}  // namespace

std::string FindTestEntry(std::string_view kurz)
{
    for (const TestZeile& zeile : kTestSchule) {
        if (zeile.kurz != kurz) continue;
        if (zeile.wert < 1 || zeile.wert > 99) return Uebersetzt() ? LinguaText(zeile.wert) : std::string();
        const bool lehrer = zeile.wert <= kWorteJeArt;
        const int n = lehrer ? zeile.wert : zeile.wert - kWorteJeArt;
        const std::string wort = LinguaText(lehrer ? kLehrerWort : kRaumWort, 1);
        return ErsteZeichen(wort, 2) + std::to_string(n) + "=" + wort + " " + std::to_string(n);
    }
    return {};
}

std::string GetTestEntry(std::string_view name)
{
    if (std::string entry = FindTestEntry(name); !entry.empty()) return entry;
    std::string rest(name);
    std::string ziffer;
    std::string entry;
    if (!rest.empty() && rest.back() >= '0' && rest.back() <= '9') {
        ziffer = rest.substr(rest.size() - 1);
        rest.pop_back();
        entry = FindTestEntry(rest);
    }
    int stufe = 0;
    if (entry.empty()) {
        if (rest.size() < 2) return {};
        const char c = rest.back();
        stufe = c == 'g' || c == 'G' ? 1 : c == 'l' || c == 'L' ? 2 : 0;
        if (stufe == 0) return {};
        rest.pop_back();
        entry = FindTestEntry(rest);
        if (entry.empty()) return {};
    }
    std::string kurz = TestEntryField(entry, 1);
    std::string lang = TestEntryField(entry, 2);
    if (stufe != 0) {
        const std::string text = LinguaText(kKursStufen, stufe);
        kurz += TestEntryField(text, 1);
        lang += " " + TestEntryField(text, 2);
    }
    if (!ziffer.empty()) {
        kurz += ziffer;
        lang += " " + ziffer;
    }
    return kurz + "=" + lang + "*" + TestEntryField(entry, 3);
}

std::string TestEntryField(std::string_view entry, int n)
{
    const std::size_t gleich = entry.find('=');
    if (n == 1) return GetrimmtText(entry.substr(0, gleich));
    if (gleich == std::string_view::npos || n < 1) return {};
    return GetrimmtText(SternTeil(entry.substr(gleich + 1), n - 1));
}

std::string TestField(std::string_view name, int n)
{
    const std::string kurz = GetrimmtText(name);
    const std::string entry = GetTestEntry(kurz);
    if (entry.empty()) return n == 1 ? kurz : std::string();
    return TestEntryField(entry, n);
}

bool WildcardMatch(std::string_view a, std::string_view b)
{
    if (a.empty() && b.empty()) return false;
    return MatchWildcard(MakeUpperNational(a), MakeUpperNational(b));
}

void WildcardOverlay(std::string_view muster, std::string& text)
{
    const std::vector<char32_t> m = ZeichenTestschule(muster);
    std::vector<char32_t> t = ZeichenTestschule(text);
    for (std::size_t i = 0; i < m.size() && i < t.size(); ++i) {
        const char32_t c = m[m.size() - 1 - i];
        if (c == U'*' || c == U'?') t[t.size() - 1 - i] = c;
    }
    text.clear();
    for (const char32_t c : t) AppendUtf8(text, c);
}

std::string TranslateFachRef(std::string_view name)
{
    const CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr) return std::string(name);
    for (const auto& element : faecher->Elemente()) {
        const auto& fach = static_cast<const CFa&>(*element);
        if (WildcardMatch(name, fach.m_strName)) return MitWildcards(name, TestField(fach.m_strName, 1));
        if (WildcardMatch(name, fach.m_strFachgruppe)) return MitWildcards(name, TestField(fach.m_strName, 3));
    }
    return std::string(name);
}

std::string TranslateGangRef(std::string_view name)
{
    const CElListe* gaenge = TheDaten().GetListe('H');
    if (gaenge == nullptr) return std::string(name);
    for (const auto& element : gaenge->Elemente()) {
        auto& gang = static_cast<CGang&>(*element);
        // The supervising teachers go by their names in the current language.
        for (CAufsichtEintrag& aufsicht : gang.m_aAufsichten) {
            const std::string entry = GetTestEntry(aufsicht.m_strName);
            if (entry.find('=', 1) != std::string::npos) aufsicht.m_strName = TestEntryField(entry, 1);
        }
        if (WildcardMatch(name, gang.m_strName)) return MitWildcards(name, TestField(gang.m_strName, 1));
    }
    return std::string(name);
}
