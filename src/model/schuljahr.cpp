#include "model/schuljahr.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "base/fixfeld.h"
#include "base/lokalzeit.h"
#include "base/meldung.h"
#include "base/zeitrasterbasis.h"
#include "model/schule.h"

namespace {

constexpr int kMeldungDatum = 1;          // "Schuldaten: Datum Schulbeginn / Schulende falsch"
constexpr int kMeldungSchulbeginn = 10101;  // "Schulbeginn muss ein Schultag sein ..."
constexpr int kMaxTageImJahr = 365;
constexpr int kMaxWochenTypen = 16;
constexpr int kJahrhundertGrenze = 80;   // two-digit years below it are 20yy

// The 8 characters yyyymmdd of a start or end text of the data file: a
// 6-character text gets its century, a shorter one is blank-filled; a
// blank first digit of month or day becomes '0'.
std::array<char, 8> AchtZeichen(std::string_view text)
{
    std::array<char, 8> feld{};
    feld.fill(' ');
    std::string quelle;
    if (text.size() == 6) {
        const bool zwanzig = ParseFixedInt(text.data(), 2) < kJahrhundertGrenze;
        quelle = zwanzig ? "20" : "19";
    }
    quelle.append(text.substr(0, std::min<std::size_t>(text.size(), 8 - quelle.size())));
    std::copy(quelle.begin(), quelle.end(), feld.begin());
    if (feld[4] == ' ') feld[4] = '0';
    if (feld[6] == ' ') feld[6] = '0';
    return feld;
}

}  // namespace

void CSchuljahr::SetBeginnText(std::string_view text)
{
    SetDatumText(text, m_szBeginn, m_Beginn);
    BereichSetzen();
}

void CSchuljahr::SetEndeText(std::string_view text)
{
    SetDatumText(text, m_szEnde, m_Ende);
    if (m_Ende.GetTag() - m_Beginn.GetTag() > kMaxTageImJahr) CheckDatumText("        ");
    BereichSetzen();
}

void CSchuljahr::SetDatumText(std::string_view text, std::array<char, 8>& ziel, CDatum& datum)
{
    const std::array<char, 8> feld = AchtZeichen(text);
    const std::string_view feldText(feld.data(), feld.size());
    if (!CheckDatumText(feldText)) return;
    // A text that passes the check may still be no day of the calendar
    // (day 00 or 31 February); it must not leave the school year without
    // a date, so it takes the defaults as a broken text does.
    CDatum gelesen;
    gelesen.FromDigits(feld.data(), static_cast<int>(feld.size()), false);
    if (gelesen.IsEmpty()) {
        ShowMeldung(kMeldungDatum, feldText);
        SetStandard();
        return;
    }
    ziel = feld;
    datum = gelesen;
}

bool CSchuljahr::CheckDatumText(std::string_view text)
{
    std::array<char, 8> feld{};
    feld.fill(' ');
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), feld.size()), feld.begin());
    const int jahr = ParseFixedInt(feld.data(), 4);
    const int monat = ParseFixedInt(feld.data() + 4, 2);
    const bool jahrLeer = feld[2] == ' ' && feld[3] == ' ';
    if (monat >= 1 && monat <= 12 && jahr >= 1901 && !jahrLeer) return true;
    ShowMeldung(kMeldungDatum, text);
    SetStandard();
    return false;
}

void CSchuljahr::SetStandard()
{
    std::copy(kStandardBeginn.begin(), kStandardBeginn.end(), m_szBeginn.begin());
    std::copy(kStandardEnde.begin(), kStandardEnde.end(), m_szEnde.begin());
    m_Beginn.FromDigits(m_szBeginn.data(), static_cast<int>(m_szBeginn.size()), false);
    m_Ende.FromDigits(m_szEnde.data(), static_cast<int>(m_szEnde.size()), false);
    BereichSetzen();
}

void CSchuljahr::BereichSetzen()
{
    m_Bereich.m_Von = m_Beginn;
    m_Bereich.m_Bis = m_Ende;
    m_Bereich.SetAllWeekTypes();
}

void CSchuljahr::SetWochenTypen(std::string_view text)
{
    const int anzahl = text.empty() ? 0 : ParseFixedInt(text.data(), static_cast<int>(text.size()));
    m_nWochenTypen = static_cast<std::uint16_t>(std::clamp(anzahl, 0, kMaxWochenTypen));
}

void CSchuljahr::BerechneWochen()
{
    const int schultage = AktivesZeitraster().GetTage();
    m_ErsteWoche = m_Beginn;
    m_LetzteWoche = GetEnde();
    m_nSchulwochen = 0;
    if (!m_Beginn.IsEmpty()) {
        const int wochentag = m_ErsteWoche.ToWochenAnfang();
        // Without a time grid no weekday is known to be a school day.
        if (schultage > 0 && wochentag > schultage) {
            m_ErsteWoche.AddTage(7);
            m_Beginn = m_ErsteWoche;
            const std::string text = m_Beginn.YmdText();
            std::copy_n(text.begin(), std::min(text.size(), m_szBeginn.size()), m_szBeginn.begin());
            BereichSetzen();
            ShowMeldung(kMeldungSchulbeginn);
        }
        m_LetzteWoche = GetEnde();
        m_LetzteWoche.ToWochenAnfang();
        m_nSchulwochen = static_cast<std::uint16_t>((m_LetzteWoche.GetTag() - m_ErsteWoche.GetTag()) / 7 + 1);
    }
    m_Heute.Clear();
    if (const auto teile = LokaleZeitteile(std::time(nullptr))) {
        m_Heute.Set((teile->tm_year + 1900) * 10000 + (teile->tm_mon + 1) * 100 + teile->tm_mday, 1);
    }
}

CSchuljahr& TheSchuljahr() { return TheSchule().Teil<CSchuljahr>(); }
