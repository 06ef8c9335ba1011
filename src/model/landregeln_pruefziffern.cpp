#include "model/landregeln_pruefziffern.h"
#include "base/zahlen.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace {

int Ziffer(char c) { return c - '0'; }


bool AlleZiffern(std::string_view text)
{
    for (const char c : text) {
        if (!IstZiffer(c)) return false;
    }
    return true;
}

// Sum of digit i times weight i, from the start of the text.
template <std::size_t N>
int GewichteteSumme(std::string_view ziffern, const std::array<int, N>& gewichte)
{
    int s = 0;
    for (std::size_t i = 0; i < N; ++i) s += Ziffer(ziffern[i]) * gewichte[i];
    return s;
}

constexpr std::array<int, 6> kGewichte765432{7, 6, 5, 4, 3, 2};

std::string_view FeldPruefziffern(std::string_view text, int n, char trenner)
{
    for (int i = 1; i < n; ++i) {
        const auto pos = text.find(trenner);
        if (pos == std::string_view::npos) return {};
        text.remove_prefix(pos + 1);
    }
    return text.substr(0, text.find(trenner));
}

}  // namespace

int FuehrendeZahl(std::string_view text) { return std::atoi(std::string(text).c_str()); }

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool CheckPersNrSV11(std::string_view text)
{
    if (text.size() != 11 || !AlleZiffern(text)) return false;
    constexpr std::array<int, 10> gewichte{3, 7, 9, 0, 5, 8, 4, 2, 1, 6};
    return Ziffer(text[3]) == GewichteteSumme(text, gewichte) % 11;
}

int PruefzifferPersNr7(std::string_view text, std::string_view region)
{
    if (text.size() < 7) return -1;
    const int r = GewichteteSumme(text, kGewichte765432) % 11;
    int pruef = 0;
    if (region == "N") {
        pruef = r == 10 ? 0 : r;
    } else if (r != 0) {
        pruef = 11 - r;
        if (pruef == 10) return -2;
    }
    return Ziffer(text[6]) == pruef ? 0 : -2;
}

bool CheckPersNrNO(std::string_view text, std::string_view region)
{
    return PruefzifferPersNr7(text, region) == 0 && (text.size() == 7 || IstZiffer(text[7]));
}

bool CheckPersNrBS(std::string_view text)
{
    if (text.size() < 7) return false;
    const int s = GewichteteSumme(text, kGewichte765432);
    return Ziffer(text[6]) == (s % 11) % 10;
}

bool CheckSchulNrBRAN(std::string_view text)
{
    if (text.size() != 6 || !AlleZiffern(text.substr(0, 5))) return false;
    constexpr std::array<int, 5> gewichte{6, 5, 4, 3, 2};
    const int r = GewichteteSumme(text, gewichte) % 11;
    const char pruef = r == 10 ? '0' : static_cast<char>('0' + r);
    return text[5] == pruef;
}

char PpsPruefzeichen(std::string_view ziffern)
{
    static constexpr std::string_view kBuchstaben = "WABCDEFGHIJKLMNOPQRSTUV";
    int s = 0;
    int gewicht = 2;
    for (auto it = ziffern.rbegin(); it != ziffern.rend(); ++it) s += Ziffer(*it) * gewicht++;
    const int rest = ((s % 23) + 23) % 23;
    return kBuchstaben[static_cast<std::size_t>(rest)];
}

bool CheckPpsNr(std::string_view text)
{
    const bool laenge = text.size() == 8 || (text.size() == 9 && (text[8] == 'W' || text[8] == ' '));
    return laenge && text[7] == PpsPruefzeichen(text.substr(0, 7));
}

bool IsRollNrUngueltig(std::string_view text)
{
    if (text.size() != 6 || text[0] < '6' || text[0] > '9') return true;
    return text[5] != PpsPruefzeichen(text.substr(0, 5));
}

int CheckRollNrListe(std::string_view text)
{
    std::array<std::string_view, 4> felder{};
    for (int i = 0; i < 4; ++i) {
        felder[static_cast<std::size_t>(i)] = FeldPruefziffern(text, i + 1, ';');
        if (!felder[static_cast<std::size_t>(i)].empty() && IsRollNrUngueltig(felder[static_cast<std::size_t>(i)]))
            return i + 1;
    }
    if (!felder[1].empty() && felder[0].empty()) return 10;
    if (!felder[3].empty() && felder[2].empty()) return 11;
    return 0;
}

bool CheckPersNrIE(std::string_view text)
{
    if (text.size() != 10 || !AlleZiffern(text.substr(0, 4))) return false;
    const int c = 11 - GewichteteSumme(text.substr(3, 6), kGewichte765432) % 11;
    const char pruef = c == 10 ? 'X' : (c == 11 ? 'Y' : static_cast<char>('0' + c));
    return text[9] == pruef;
}

bool CheckPersNrIESchule(std::string_view text, std::string_view schulNr)
{
    if (schulNr.empty() || (schulNr[0] != '6' && schulNr[0] != '8' && schulNr[0] != '9')) return true;
    return text.size() == 10 && CheckPersNrIE(text);
}

int CheckStatusIE(std::string_view text)
{
    if (text.empty()) return 1;
    for (const std::string_view status : {"P", "T", "E", "PT", "PF", "HD", "V", "OA"}) {
        if (GleichOhneFall(text, status)) return 0;
    }
    return 2;
}

int CheckProgrammCode(std::string_view text, bool mitJahr)
{
    if (text.empty()) return 2;
    if (text.size() < 2) return 3;
    const int p = FuehrendeZahl(text.substr(0, 2));
    if (!((p >= 2 && p <= 10) || p == 20 || p == 21)) return 3;
    if (!mitJahr) return 0;
    if (text.size() < 3) return 4;
    const int jahr = Ziffer(text[2]);
    if (jahr < 1 || jahr > 3) return 5;
    if ((p == 2 || p == 3 || p == 4 || p == 10) && jahr > 2) return 6;
    if ((p == 5 || p == 7) && jahr != 1) return 6;
    return 0;
}

int ParseTagZeit(std::string_view text, int& tag, int& stunden, int& minuten)
{
    if (text.size() < 3) return 1;
    static constexpr std::array<std::string_view, 7> kTage{"MO", "TU", "WE", "TH", "FR", "SA", "SO"};
    const std::string kuerzel{static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))),
                              static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])))};
    tag = 0;
    for (std::size_t i = 0; i < kTage.size(); ++i) {
        if (kuerzel == kTage[i]) tag = static_cast<int>(i) + 1;
    }
    if (tag == 0) return -1;
    int zahl = 0;
    bool getrennt = false;
    stunden = 0;
    for (const char c : text.substr(2)) {
        if (IstZiffer(c)) {
            zahl = zahl * 10 + Ziffer(c);
            if (zahl > 100000) zahl = 100000;  // far out of range already; no overflow
        } else if (c == '.' || c == ':') {
            stunden = zahl;
            zahl = 0;
            getrennt = true;
        }
    }
    if (getrennt) {
        minuten = zahl;
    } else {
        stunden = zahl;
        minuten = 0;
    }
    if (stunden > 24 || (stunden == 24 && minuten > 0) || minuten >= 60) return 2;
    if (stunden < 0 || minuten < 0 || (stunden == 0 && minuten == 0)) return -2;
    return 0;
}
