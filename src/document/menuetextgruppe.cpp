// Access keys: a text keeps its own "&" while that letter is free; otherwise
// the first free letter of its first word, then of up to four further words,
// then of its first four characters, then of the rest of the text; a text
// already labelled in the popup comes back as it was.
#include "document/menuetextgruppe.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "base/texttabelle.h"
#include "base/utf8.h"

namespace {

std::u32string Zeichen(std::string_view text) {
    std::u32string z;
    std::size_t pos = 0;
    while (pos < text.size()) z.push_back(NextUtf8Zeichen(text, pos));
    return z;
}

std::string Utf8(std::u32string_view z) {
    std::string s;
    for (const char32_t c : z) AppendUtf8(s, c);
    return s;
}

char32_t Gross(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    switch (c) {
        case U'ä': return U'Ä';
        case U'ö': return U'Ö';
        case U'ü': return U'Ü';
        default: return c;
    }
}

std::u32string OhneUnd(std::u32string_view z) {
    std::u32string r;
    std::copy_if(z.begin(), z.end(), std::back_inserter(r), [](char32_t c) { return c != U'&'; });
    return r;
}

// A character that can be an access key: a letter (umlauts too) or a digit.
bool IstTastenZeichen(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'ä' || c == U'ö' ||
           c == U'ü' || c == U'Ä' || c == U'Ö' || c == U'Ü' || c == U'ß';
}

// The next separator after `pos`: a blank, else "-", else "/", else "(".
std::size_t NaechsterTrenner(std::u32string_view u, std::size_t pos) {
    for (const char32_t t : {U' ', U'-', U'/', U'('}) {
        const std::size_t p = u.find(t, pos + 1);
        if (p != std::u32string_view::npos) return p;
    }
    return std::u32string_view::npos;
}

}  // namespace

std::string CMenuTextGruppe::Beschriften(std::string_view text, int ref, bool reserve) {
    std::u32string c = Zeichen(text);
    const std::u32string taken = Zeichen(m_Buchstaben);
    const auto frei = [&taken](char32_t ch) { return taken.find(Gross(ch)) == std::u32string::npos; };
    const auto festhalten = [&](const std::u32string& neu, char32_t buchstabe) {
        AppendUtf8(m_Buchstaben, Gross(buchstabe));
        m_Texte.push_back(Utf8(neu));
        m_Refs.push_back(static_cast<std::uint16_t>(ref));
        return m_Texte.back();
    };

    const std::size_t und = c.find(U'&');
    if (und != std::u32string::npos && und + 1 < c.size() && frei(c[und + 1]))
        return festhalten(c, c[und + 1]);

    c = OhneUnd(c);
    if (c.empty()) return {};
    std::optional<std::size_t> wahl;
    if (!frei(c[0])) {
        std::size_t pos = 0;
        for (int wort = 0; wort < 4 && !wahl; ++wort) {
            pos = NaechsterTrenner(c, pos);
            if (pos == std::u32string::npos) break;
            for (++pos; pos + 1 < c.size(); ++pos) {
                const char32_t g = Gross(c[pos]);
                if (c[pos] < U'A' || (c[pos] > U'Z' && c[pos] < U'a')) continue;
                if (frei(g)) wahl = pos;
                break;
            }
        }
    }
    if (!wahl) {
        const std::string ohne = Utf8(c);
        for (const std::string& t : m_Texte) {
            if (Utf8(OhneUnd(Zeichen(t))) == ohne) return t;
        }
        wahl = 0;
        if (!reserve) {
            const std::size_t n = std::min<std::size_t>(4, c.size());
            std::optional<std::size_t> frueh;
            for (std::size_t i = 0; i < n && !frueh; ++i) {
                if (frei(c[i])) frueh = i;
            }
            // Beyond the first four characters any free letter or digit
            // of the text, so that two items never share a key while one
            // is left.
            for (std::size_t i = n; i < c.size() && !frueh; ++i) {
                if (IstTastenZeichen(c[i]) && frei(c[i])) frueh = i;
            }
            if (frueh) wahl = frueh;
        }
    }
    const char32_t buchstabe = c[*wahl];
    c.insert(*wahl, 1, U'&');
    return festhalten(c, buchstabe);
}

const std::string* CMenuTextGruppe::Gefunden(int ref) const {
    const auto low = static_cast<std::uint16_t>(ref);
    for (std::size_t i = 0; i < m_Refs.size(); ++i) {
        if (m_Refs[i] == low) return &m_Texte[i];
    }
    return nullptr;
}

void CMenuTextGruppe::Leeren() {
    m_Texte.clear();
    m_Buchstaben.clear();
    m_Refs.clear();
}

std::string TasteNeuVergeben(std::string_view text, std::string_view vergeben) {
    CMenuTextGruppe gruppe;
    gruppe.Belegen(vergeben);
    return gruppe.Beschriften(Utf8(OhneUnd(Zeichen(text))), 0);
}

CMenuTextGruppe& CMenuTextCache::Gruppe(int nr) {
    const auto index = static_cast<std::size_t>(std::max(nr, 1) - 1);
    if (m_Gruppen.size() <= index) m_Gruppen.resize(index + 1);
    return m_Gruppen[index];
}

namespace {

std::string TextZuRef(int ref) {
    return ref > 0 ? LinguaText(ref, 1) : LinguaText(-ref / 100, -ref % 100);
}

}  // namespace

void CMenuTextCache::FillMenuTexte(int gruppe, int t1, int t2, int t3, int t4, int t5) {
    CMenuTextGruppe& g = Gruppe(gruppe);
    g.Leeren();
    for (const int t : {t1, t2, t3, t4, t5}) {
        if (t != 0) g.Beschriften(TextZuRef(t), t, true);
    }
}

std::string CMenuTextCache::GetMenuText(int gruppe, int ref) {
    if (ref == 0) return {};
    CMenuTextGruppe& g = Gruppe(gruppe);
    if (const std::string* frueher = g.Gefunden(ref)) return *frueher;
    return g.Beschriften(TextZuRef(ref), ref);
}

std::string CMenuTextCache::ApplyMenuMnemonic(std::string_view text, int gruppe) {
    return Gruppe(gruppe).Beschriften(text, 0);
}

CMenuTextCache& MenuTextCache() {
    static CMenuTextCache cache;
    return cache;
}
