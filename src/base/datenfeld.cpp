#include "base/datenfeld.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "base/datum.h"
#include "base/fixfeld.h"
#include "base/meldung.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"

namespace {

constexpr int kMaxFeldLeerzeichen = 350;
constexpr std::size_t kSkipMaxZeichen = 100;
constexpr int kSkipMaxLeerzeichen = 50;

bool IstFeldWeissraum(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void FeldOhneWeissraumAmEnde(std::string& text)
{
    // Lines are blank-filled buffers: the run of blanks goes in one step.
    std::size_t laenge = LaengeOhneBlanksAmEnde(text);
    while (laenge > 0 && IstFeldWeissraum(text[laenge - 1])) laenge = LaengeOhneBlanksAmEnde(std::string_view(text).substr(0, laenge - 1));
    text.resize(laenge);
}

// Backslash-n becomes CR LF, two backslashes one; any other backslash stays.
std::string EscapesAufloesen(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            if (text[i + 1] == 'n') {
                result += "\r\n";
                ++i;
                continue;
            }
            if (text[i + 1] == '\\') {
                result += '\\';
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

// Backslashes doubled and line breaks written as backslash-n. CR LF is the
// program's line break; a lone CR or LF is written the same way, since a
// raw line-end byte would split the record line in the file.
std::string EscapesSchreiben(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            result += "\\\\";
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            result += "\\n";
        } else {
            result += c;
        }
    }
    return result;
}

// Reads the first 8 characters of the text as a date.
void DatumLesen(CDatum& datum, const std::string& text) { datum.FromField(text.data(), 8, 0); }

// Moves the year of the 8-character date text by `schritt`.
void JahrVerschieben(std::string& text, int schritt)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%.4d", ParseFixedInt(text.data(), 4) + schritt);
    text.replace(0, 4, std::string_view(puffer).substr(0, 4));
}

// A field's raw text as GetFeld returns it: quote characters removed
// (unless kFeldQuotesBehalten keeps a field of just two), trailing white
// space cut, then the flags' decoding. The blanks a short line was padded
// with are cut before anything is copied.
// The field without the white space at its end. Short fields byte by byte;
// the last field of a line runs through the blanks the line is padded with.
std::string_view FeldOhneWeissraum(std::string_view roh)
{
    constexpr std::size_t kKurzesFeld = 16;
    std::size_t laenge = roh.size() > kKurzesFeld ? LaengeOhneBlanksAmEnde(roh) : roh.size();
    while (laenge > 0 && IstFeldWeissraum(roh[laenge - 1])) --laenge;
    return {roh.data(), laenge};
}

std::string FeldText(std::string_view roh, int flags)
{
    if ((flags & kFeldQuotesBehalten) != 0 && roh == "\"\"") return std::string(roh);
    std::string text(FeldOhneWeissraum(roh));
    if (text.find('"') != std::string::npos) {
        std::erase(text, '"');
        FeldOhneWeissraumAmEnde(text);
    }
    if ((flags & kFeldEscapes) != 0) text = EscapesAufloesen(text);
    if ((flags & kFeldTrenner) != 0) {
        std::replace_if(text.begin(), text.end(), [](char c) { return c == ',' || c == ';' || c == '~'; }, ':');
    }
    return text;
}

// Walks the fields of the line as GetFeld finds them, field 1 first: a
// '"' right after a comma opens a quoted section up to the next '"'; a
// field ends at the next comma outside it, or after its 350th blank; the
// scan ends after 1200 characters. `feld` gets the start and end of each
// field and returns false to stop.
template <class F>
void DatenFelderGehen(std::string_view line, F&& feld)
{
    std::string_view zeile(line.data(), std::min(line.size(), static_cast<std::size_t>(kMaxSatzLaenge)));
    // The blanks a line is padded with belong to no field's text (every
    // field is cut at its trailing blanks): the scan stops before them.
    zeile = std::string_view(zeile.data(), LaengeOhneBlanksAmEnde(zeile));
    const char* const text = zeile.data();
    const std::size_t laenge = zeile.size();
    // The next comma from `ab` on, or `laenge` for none (fields are short:
    // byte by byte).
    const auto kommaAb = [text, laenge](std::size_t ab) {
        while (ab < laenge && text[ab] != ',') ++ab;
        return ab;
    };
    std::size_t komma = kommaAb(0);
    while (komma < laenge) {
        const std::size_t anfang = komma + 1;
        std::size_t weiter = anfang;
        if (anfang < laenge && text[anfang] == '"') {
            const std::size_t schluss = zeile.find('"', anfang + 1);
            weiter = schluss == std::string_view::npos ? laenge : schluss + 1;
        }
        komma = weiter < laenge ? kommaAb(weiter) : laenge;
        std::size_t ende = komma;
        if (ende - anfang > static_cast<std::size_t>(kMaxFeldLeerzeichen)) {
            int leerzeichen = 0;
            for (std::size_t i = anfang; i < ende; ++i) {
                if (text[i] == ' ' && ++leerzeichen > kMaxFeldLeerzeichen) {
                    ende = i;
                    break;
                }
            }
        }
        if (!feld(anfang, ende)) return;
    }
}

// The number and the date of a field's text, as GetIntFeld and
// GetDatumFeld read them.
int IntFeldWert(std::string_view feld, int standard);
int DatumFeldLesen(std::string_view feld, CDatum& datum, int flags);

}  // namespace

std::string GetFeld(std::string_view line, int n, int flags)
{
    if (n < 1) return {};
    int nummer = 0;
    std::string text;
    DatenFelderGehen(line, [&](std::size_t anfang, std::size_t ende) {
        if (++nummer < n) return true;
        text = FeldText(line.substr(anfang, ende - anfang), flags);
        return false;
    });
    return text;
}

CFeldZeile::CFeldZeile(std::string_view line) : m_Zeile(line)
{
    DatenFelderGehen(line, [this](std::size_t anfang, std::size_t ende) {
        if (m_nFelder < kFelderInnen) {
            m_Innen[m_nFelder] = {anfang, ende};
        } else {
            m_Weitere.push_back({anfang, ende});
        }
        ++m_nFelder;
        return true;
    });
}

std::string CFeldZeile::Feld(int n, int flags) const
{
    if (n < 1 || static_cast<std::size_t>(n) > m_nFelder) return {};
    const auto index = static_cast<std::size_t>(n) - 1;
    const Spanne& spanne = index < kFelderInnen ? m_Innen[index] : m_Weitere[index - kFelderInnen];
    return FeldText(std::string_view(m_Zeile.data() + spanne.anfang, spanne.ende - spanne.anfang), flags);
}

CFeldText CFeldZeile::Text(int n) const
{
    if (n < 1 || static_cast<std::size_t>(n) > m_nFelder) return {};
    const auto index = static_cast<std::size_t>(n) - 1;
    const Spanne& spanne = index < kFelderInnen ? m_Innen[index] : m_Weitere[index - kFelderInnen];
    const std::string_view roh(m_Zeile.data() + spanne.anfang, spanne.ende - spanne.anfang);
    const std::string_view kurz = FeldOhneWeissraum(roh);
    // Quote characters are removed (FeldText): the only change a field
    // without flags gets.
    if (std::find(kurz.begin(), kurz.end(), '"') == kurz.end()) return CFeldText(kurz);
    return CFeldText(FeldText(roh, 0));
}

int CFeldZeile::IntFeld(int n, int standard) const { return IntFeldWert(Text(n), standard); }

int CFeldZeile::DatumFeld(int n, CDatum& datum, int flags) const { return DatumFeldLesen(Text(n), datum, flags); }

int GetIntFeld(std::string_view line, int n, int standard) { return IntFeldWert(GetFeld(line, n, 0), standard); }

int GetDatumFeld(std::string_view line, int n, CDatum& datum, int flags)
{
    return DatumFeldLesen(GetFeld(line, n, 0), datum, flags);
}

namespace {

int IntFeldWert(std::string_view feld, int standard) { return feld.empty() ? standard : TextToInt(feld); }

int DatumFeldLesen(std::string_view feld, CDatum& datum, int flags)
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    if (feld.empty()) {
        if ((flags & kDatumLeerBeginn) != 0) {
            datum = sj.m_Beginn;
        } else if ((flags & kDatumLeerEnde) != 0) {
            datum = sj.m_Ende;
        }
        return 1;
    }
    constexpr std::size_t kDatumBreite = 8;
    std::string text(feld.substr(0, kDatumBreite));
    text.resize(kDatumBreite, ' ');
    DatumLesen(datum, text);
    if ((flags & (kDatumLeerBeginn | kDatumLeerEnde)) == 0) return 0;

    const int erster = sj.m_Beginn.GetTag();
    const int letzter = sj.m_Ende.GetTag();
    if (erster == 0 || letzter < erster) return 0;  // no school year to move into
    const CDatum ersatz = (flags & kDatumLeerBeginn) != 0 ? sj.m_Beginn : sj.m_Ende;
    while (!datum.IsEmpty()) {
        const int tag = datum.GetTag();
        const int schritt = tag < erster ? 1 : (tag > letzter ? -1 : 0);
        if (schritt == 0) break;
        JahrVerschieben(text, schritt);
        DatumLesen(datum, text);
        if (datum.IsEmpty()) break;
        // A school year shorter than a year can be jumped over; either way
        // the date then takes the school year's start or end (and the loop
        // cannot swing back and forth).
        if ((schritt > 0 && datum.GetTag() > letzter) || (schritt < 0 && datum.GetTag() < erster)) {
            datum = ersatz;
            break;
        }
    }
    return 0;
}

}  // namespace

std::size_t SkipFeld(std::string_view text)
{
    int leerzeichen = 0;
    std::size_t i = 0;
    for (; i < text.size() && i < kSkipMaxZeichen; ++i) {
        const char c = text[i];
        if (c == ',') break;
        if (c == ' ') {
            if (++leerzeichen > kSkipMaxLeerzeichen) break;
        } else {
            leerzeichen = 0;
        }
    }
    return i;
}

std::string SplitPart(std::string_view text, int n, char separator)
{
    for (int teil = 1; teil < n; ++teil) {
        const std::size_t pos = text.find(separator);
        if (pos == std::string_view::npos) return {};
        text.remove_prefix(pos + 1);
    }
    return std::string(text.substr(0, text.find(separator)));
}

int SplitPartInt(std::string_view text, int n, char separator) { return TextToInt(SplitPart(text, n, separator)); }

namespace {
bool g_bSatzZuLangGewarnt = false;
}  // namespace

void ResetSatzZuLangWarnung() { g_bSatzZuLangGewarnt = false; }

namespace {

// The rare cases of FeldPlatz: the warning for an overlong line, a column
// before the line, and growing the line (30 blanks at a time).
[[gnu::noinline]] void FeldPlatzSchaffen(std::string& line, int column, int ende)
{
    if (ende > kMaxSatzLaenge && !g_bSatzZuLangGewarnt) {
        g_bSatzZuLangGewarnt = true;
        ShowMeldungText("Satz zu Lang (> 1200)");
    }
    if (column < 0) throw std::out_of_range("PutText: column " + std::to_string(column));
    if (line.size() < static_cast<std::size_t>(ende)) {
        constexpr std::size_t kSchritt = 30;
        const std::size_t fehlt = static_cast<std::size_t>(ende) - line.size();
        line.append((fehlt + kSchritt - 1) / kSchritt * kSchritt, ' ');
    }
}

// Makes room for `laenge` characters at the column (the line grows with
// blanks, 30 at a time) and gives the column behind them. A line that grows
// past 1200 characters warns once per run.
inline int FeldPlatz(std::string& line, int column, std::size_t laenge)
{
    const int ende = column + static_cast<int>(laenge);
    if (column < 0 || line.size() < static_cast<std::size_t>(ende) || (ende > kMaxSatzLaenge && !g_bSatzZuLangGewarnt)) {
        FeldPlatzSchaffen(line, column, ende);
    }
    return ende;
}

// The field with backslash escapes: built as a text of its own.
int PutFeldMitEscapes(std::string& line, int column, int flags, std::string_view text)
{
    std::string feld = EscapesSchreiben(text);
    if ((flags & kPutQuotes) != 0) {
        if (!feld.empty()) {
            std::erase(feld, '"');
            feld = '"' + feld + '"';
        }
    } else {
        std::replace(feld.begin(), feld.end(), ',', ';');
    }
    FeldOhneWeissraumAmEnde(feld);
    feld += ',';
    return PutText(line, feld, column);
}

}  // namespace

std::string_view FeldZahlText(std::array<char, 16>& puffer, int flags, int number)
{
    if (number == 0) return {};
    if ((flags & kPutZahl) != 0) {
        const char* ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), number).ptr;
        return {puffer.data(), static_cast<std::size_t>(ende - puffer.data())};
    }
    const int n = std::snprintf(puffer.data(), puffer.size(), "%.8d", TagToYmd(number));
    return {puffer.data(), static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(puffer.size()) - 1))};
}

int PutText(std::string& line, std::string_view text, int column)
{
    const int ende = FeldPlatz(line, column, text.size());
    std::copy(text.begin(), text.end(), line.begin() + column);
    return ende;
}

int PutFeld(std::string& line, int column, int flags, std::string_view text, int number)
{
    const bool alsText = (flags & kPutText) != 0;
    if (!alsText && (flags & kPutEscapes) != 0) return PutFeldMitEscapes(line, column, flags, text);
    const bool alsZahl = !alsText && (flags & (kPutZahl | kPutDatum)) != 0;
    // A text that lies in the line itself is copied first: the line may grow.
    if (alsText && !text.empty() && std::less_equal<>()(line.data(), text.data()) &&
        std::less<>()(text.data(), line.data() + line.size())) {
        const std::string kopie(text);
        return PutFeld(line, column, flags, kopie, number);
    }

    // The field goes straight into the line: a text, a number or date, or
    // nothing (any other flags).
    std::array<char, 16> zahl;
    std::string_view feld;
    if (alsText) {
        feld = text;
    } else if (alsZahl) {
        if (!text.empty()) ShowMeldungText("String nicht leer");  // a writer's mistake
        feld = FeldZahlText(zahl, flags, number);
    }
    if ((flags & kPutQuotes) != 0 && !feld.empty()) {
        // In double quotes, the quotes inside left out; commas stay.
        const auto innen = static_cast<std::size_t>(feld.size() - static_cast<std::size_t>(std::count(feld.begin(), feld.end(), '"')));
        const int ende = FeldPlatz(line, column, innen + 3);
        char* ziel = line.data() + column;
        *ziel++ = '"';
        ziel = std::remove_copy(feld.begin(), feld.end(), ziel, '"');
        *ziel++ = '"';
        *ziel = ',';
        return ende;
    }
    // Trailing white space is left out, commas become ';'.
    std::size_t laenge = feld.size();
    while (laenge > 0 && IstFeldWeissraum(feld[laenge - 1])) --laenge;
    const int ende = FeldPlatz(line, column, laenge + 1);
    char* ziel = line.data() + column;
    for (std::size_t i = 0; i < laenge; ++i) ziel[i] = feld[i] == ',' ? ';' : feld[i];
    ziel[laenge] = ',';
    return ende;
}
