// The checks of a text file's line before a reader takes it: what makes a
// whole file unreadable (another encoding, a cut, another separator) and a
// key that came before.

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "base/linguaformat.h"
#include "base/textrand.h"
#include "base/utf8.h"
#include "base/texttabelle.h"
#include "interfaces/imexdatei.h"
#include "model/imexsatzkern.h"
#include "model/untstundengrenze.h"

namespace {

// The separator a line of several columns uses instead of the file's: one
// of the usual ones outside the quotes while the file's is missing there;
// 0 when the line uses the file's separator (or none of them).
char FremderZeilenTrenner(std::string_view zeile, char trenner, char begrenzer)
{
    char fremd = 0;
    bool zitiert = false;
    for (const char c : zeile) {
        if (c == begrenzer && begrenzer != 0) {
            zitiert = !zitiert;
        } else if (!zitiert) {
            if (c == trenner) return 0;
            if (fremd == 0 && (c == ';' || c == ',' || c == '\t' || c == '|')) fremd = c;
        }
    }
    return fremd;
}

constexpr int kMaxSpaltenZeichen = CImExSatzKern::kMaxFeldZeichen;

// The first column (from 1) of the line longer than kMaxSpaltenZeichen
// characters; 0 when none.
int UeberlangeSpalte(std::string_view zeile, char trenner, char begrenzer)
{
    int spalte = 1;
    int zeichen = 0;
    bool zitiert = false;
    for (const char c : zeile) {
        if (c == begrenzer && begrenzer != 0) {
            zitiert = !zitiert;
        } else if (c == trenner && !zitiert) {
            ++spalte;
            zeichen = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++zeichen > kMaxSpaltenZeichen) {
            return spalte;
        }
    }
    return 0;
}

}  // namespace

std::string CImExFile::ZeileUnlesbar(bool zitate) const
{
    constexpr int kText = CImExSatzKern::kTextAblehnung;
    const char begrenzer = zitate ? GetBegrenzer() : '\0';
    bool zitiert = false;
    for (const char c : m_strZeile) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t') return FormatLinguaText(kText, 11, static_cast<int>(byte));
        if (c == begrenzer && begrenzer != 0) zitiert = !zitiert;
    }
    if (zitiert) return LinguaText(kText, 18);
    // A file of fixed-width columns has no separator to check.
    if (GetTrenner() == '\0') return {};
    if (const int spalte = UeberlangeSpalte(m_strZeile, GetTrenner(), begrenzer); spalte != 0) {
        return FormatLinguaText(kText, 12, spalte, kMaxSpaltenZeichen);
    }
    if (const char fremd = FremderZeilenTrenner(m_strZeile, GetTrenner(), begrenzer); fremd != 0) {
        const std::string gefunden = fremd == '\t' ? std::string("Tab") : std::string(1, fremd);
        const std::string trenner(1, GetTrenner());
        return FormatLinguaText(kText, 14, gefunden.c_str(), trenner.c_str());
    }
    return {};
}

std::string CImExFile::NameZuLang(std::initializer_list<int> spalten) const
{
    for (const int spalte : spalten) {
        if (Utf8Zeichenzahl(GetField(spalte)) > static_cast<std::size_t>(CImExSatzKern::kMaxNamenZeichen)) {
            return FormatLinguaText(CImExSatzKern::kTextAblehnung, 12, spalte, CImExSatzKern::kMaxNamenZeichen);
        }
    }
    return {};
}

std::string CImExFile::SchluesselWiederholt(int art, const std::string& schluessel)
{
    const auto [eintrag, neu] = m_Schluessel.try_emplace(std::to_string(art) + '\t' + schluessel, GetQuellZeile());
    if (neu) return {};
    return FormatLinguaText(CImExSatzKern::kTextAblehnung, 15, schluessel.c_str(), eintrag->second);
}

int CImExFile::SchluesselPruefen(int spalte, const std::string& schluessel)
{
    if (!Getrimmt(schluessel).empty()) return 0;
    return GrundMelden(FormatLinguaText(CImExSatzKern::kTextAblehnung, 6, spalte));
}

int CImExFile::ElementSchluesselPruefen(int art, int spalte, const std::string& schluessel)
{
    if (SchluesselPruefen(spalte, schluessel) < 0) return -1;
    return GrundMelden(SchluesselWiederholt(art, std::string(Getrimmt(schluessel))));
}

int CImExFile::ElementSchluesselPruefen(std::span<const SElementTag> tags, std::string_view tag, int spalte,
                                        const std::string& schluessel)
{
    const auto eintrag = std::ranges::find(tags, tag, &SElementTag::tag);
    return eintrag != tags.end() ? ElementSchluesselPruefen(eintrag->art, spalte, schluessel) : 0;
}

int CImExFile::ZahlPruefen(int spalte, const std::string& text) { return GrundMelden(CImExSatzKern::KeineZahl(spalte, text)); }

int CImExFile::GrundMelden(const std::string& grund)
{
    if (grund.empty()) return 0;
    AblehnungMelden(grund);
    return -1;
}

std::string CImExFile::WochenstundenFehler(int spalte) const
{
    const std::string stunden(Getrimmt(GetField(spalte)));
    int wert = -1;
    const auto [ende, fehler] = std::from_chars(stunden.data(), stunden.data() + stunden.size(), wert);
    if (stunden.empty() || (fehler == std::errc() && ende == stunden.data() + stunden.size() && wert >= 0 && wert <= MaxUntStunden())) {
        return {};
    }
    return FormatLinguaText(CImExSatzKern::kTextAblehnung, 2, spalte, stunden.c_str(), 0, MaxUntStunden());
}

std::string CImExFile::ZeileAbgeschnitten(std::size_t spalten) const
{
    if (!m_bOhneZeilenende || !AtEnd()) return {};
    const char begrenzer = GetBegrenzer();
    std::size_t gelesen = 1;
    bool zitiert = false;
    for (const char c : m_strZeile) {
        if (c == begrenzer && begrenzer != 0) {
            zitiert = !zitiert;
        } else if (c == GetTrenner() && !zitiert) {
            ++gelesen;
        }
    }
    if (gelesen >= spalten) return {};
    return FormatLinguaText(CImExSatzKern::kTextAblehnung, 19, static_cast<int>(gelesen), static_cast<int>(spalten));
}

int CImExFile::ZeilePruefen(bool zitate)
{
    if (IsEnde()) {
        const bool leer = std::ranges::all_of(m_aZeilen, [](const std::string& zeile) { return Getrimmt(zeile).empty(); });
        if (leer) AblehnungMelden(LinguaText(CImExSatzKern::kTextAblehnung, 17));
        return 0;
    }
    return GrundMelden(ZeileUnlesbar(zitate));
}
