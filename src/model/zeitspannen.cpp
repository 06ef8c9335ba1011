#include "model/zeitspannen.h"

#include <algorithm>

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/zeitrasterbasis.h"

namespace {

constexpr int kZeitspannenZeilenBreite = 708;
constexpr int kZeitspannenErstesKomma = 8;
constexpr int kFeldBreite = 11;
constexpr std::size_t kZeitspannenFelderAb = 7;
constexpr int kMaxFelder = 49;

// Start and length as "hhmm": hours and minutes right-aligned in two
// places each, all blank for 0.
constexpr int kZeitspannenZeitBreite = 4;
constexpr std::size_t kBeginnSpalte = 2;
constexpr std::size_t kLaengeSpalte = 7;

}  // namespace

void CZeitSpannen::WriteRecord(CAsciZeilen& zeilen) const
{
    if (m_aSpannen.empty()) return;
    const int tage = AktivesZeitraster().GetTage();
    const int zeile = zeilen.AddLine("ZM", 0);
    int spalte = zeilen.PutFeld(zeile, kZeitspannenErstesKomma, kPutLeer);
    for (const CZeitSpanne& spanne : m_aSpannen) {
        if (spalte + kFeldBreite + 1 > kZeitspannenZeilenBreite) break;
        if (spanne.m_nTag < 1 || spanne.m_nTag > tage) continue;
        std::string feld(kFeldBreite, ' ');
        feld[0] = static_cast<char>('0' + spanne.m_nTag);
        feld[1] = '-';
        PutFixedTime16(spanne.m_nBeginn, feld.data() + kBeginnSpalte, kZeitspannenZeitBreite);
        feld[kBeginnSpalte + kZeitspannenZeitBreite] = '-';
        PutFixedTime16(spanne.m_nLaenge, feld.data() + kLaengeSpalte, kZeitspannenZeitBreite);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, feld);
    }
}

void CZeitSpannen::ReadZM(std::string_view line)
{
    const std::string_view felder = line.size() > kZeitspannenFelderAb ? line.substr(kZeitspannenFelderAb) : std::string_view();
    for (int n = 1; n <= kMaxFelder; ++n) {
        std::string feld = GetFeld(felder, n);
        feld.resize(std::max(feld.size(), static_cast<std::size_t>(kFeldBreite)), ' ');
        if (feld[1] != '-') break;
        CZeitSpanne spanne;
        spanne.m_nTag = static_cast<std::uint16_t>(static_cast<unsigned char>(feld[0]) - '0');
        ParseHhmm(spanne.m_nBeginn, feld.data() + kBeginnSpalte);
        ParseHhmm(spanne.m_nLaenge, feld.data() + kLaengeSpalte);
        m_aSpannen.push_back(spanne);
    }
}

bool CZeitSpannen::Sperrt(int tag, int von, int bis) const
{
    return std::any_of(m_aSpannen.begin(), m_aSpannen.end(), [&](const CZeitSpanne& spanne) {
        return spanne.m_nTag == tag && spanne.m_nBeginn < bis && von < spanne.Ende();
    });
}
