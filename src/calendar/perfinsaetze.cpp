// The planning descriptor's records: the "0D" window record with the number
// of periods and three switches, the settings lines "0DFF"/"0Dxx" and one
// "Fp"/"Ex" row per lesson; the same texts for the database.

#include <algorithm>
#include <cstdio>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "calendar/fensterperfin.h"
#include "model/fensterspalten.h"
#include "model/unt.h"

namespace {

constexpr std::size_t kFensterFelder = 22;  // the window record's fields are counted from here
constexpr int kFeldPerioden = 1;
constexpr int kFeldSchalter = 2;
constexpr int kSettingsSpalte = 5;  // the settings line's empty first field

char ZeichenBei(std::string_view line, std::size_t i) { return i < line.size() ? line[i] : ' '; }

}  // namespace

bool CFensterPerFin::ReadLine(std::string_view line)
{
    const std::string_view tag = line.substr(0, std::min<std::size_t>(2, line.size()));
    if (tag == (m_nArt == kJahr ? "Fp" : "Ex")) {
        ReadZeile(line);
        return true;
    }
    if (tag != "0D" || ZeichenBei(line, 2) != GetBuchstabe()) return false;
    const char art = ZeichenBei(line, 3);
    if (art == ' ') {
        ReadMainRecord(line);
    } else if (art == GetBuchstabe()) {
        ReadSettingsLine(line);
    }
    return true;
}

void CFensterPerFin::ReadMainRecord(std::string_view line)
{
    ReadRecord(line);
    const std::string_view felder = line.size() > kFensterFelder ? line.substr(kFensterFelder) : std::string_view();
    m_nPerioden = GetIntFeld(felder, kFeldPerioden);
    const std::string schalter = GetFeld(felder, kFeldSchalter);
    m_nAnzeigeModus = SplitPartInt(schalter, 1);
    m_nBaender = SplitPartInt(schalter, 2);
    m_nKurswahlenIgnorieren = SplitPartInt(schalter, 3);
    AfterRead();
    SetPeriodenAnzahl();
}

void CFensterPerFin::ReadSettingsLine(std::string_view line)
{
    const std::string text = GetFeld(line.substr(std::min<std::size_t>(4, line.size())), 1);
    if (m_nArt == kJahr) {
        if (const auto settings = CPerFinOptSettings::FromText(text)) SetOptSettings(*settings);
        return;
    }
    SchwerpunktLesen(text);
}

void CFensterPerFin::SchwerpunktLesen(std::string_view text, int nummer)
{
    auto schwerpunkt = CPerFinSchwerpunkt::FromText(text);
    if (schwerpunkt == nullptr) return;
    if (nummer > 0) schwerpunkt->m_nNummer = nummer;
    DeleteSchwerpunkt(schwerpunkt->m_nNummer);
    m_apSchwerpunkte.push_back(std::move(schwerpunkt));
    std::sort(m_apSchwerpunkte.begin(), m_apSchwerpunkte.end(),
              [](const auto& a, const auto& b) { return a->m_nNummer < b->m_nNummer; });
}

CPerFinZeile* CFensterPerFin::ReadZeile(std::string_view line, CPerFinZeile* zeile)
{
    CPerFinZeile gelesen;
    if (!gelesen.ReadRecordText(line, m_nPerioden)) return nullptr;
    if (zeile == nullptr) zeile = &NeueZeile();
    CUnt* unt = zeile->m_pUnt;
    *zeile = std::move(gelesen);
    if (unt != nullptr && unt->m_nNummer == zeile->m_nUntNr) zeile->m_pUnt = unt;
    return zeile;
}

void CFensterPerFin::WriteSettingsLine(char art, std::string_view text, CAsciZeilen& zeilen) const
{
    if (text.empty()) return;
    char tag[8];
    std::snprintf(tag, sizeof tag, "0D%c%c", art, art);
    const int index = zeilen.AddLine(tag, kSettingsSpalte);
    const int spalte = zeilen.PutFeld(index, kSettingsSpalte, kPutLeer);
    zeilen.PutFeld(index, spalte, kPutText | kPutQuotes, text);
}

void CFensterPerFin::WriteRecords(CAsciZeilen& zeilen)
{
    // A descriptor never used writes nothing: reading nothing gives it back.
    if (IstGrundstellung()) return;
    ZeilenSortieren();
    AfterRead();
    SetPeriodenAnzahl();
    Worte worte{};
    Texte texte{};
    GetRecordFields(worte, texte);
    worte[kFeldPerioden] = static_cast<std::uint16_t>(m_nPerioden);
    texte[kFeldSchalter] = std::to_string(m_nAnzeigeModus) + '~' + std::to_string(m_nBaender) + '~' +
                           std::to_string(m_nKurswahlenIgnorieren);
    WriteRecord(GetBuchstabe(), worte, texte, zeilen);
    if (m_nArt == kJahr) {
        for (const char art : CPerFinOptSettings::kArten) WriteSettingsLine(GetBuchstabe(), GetOptSettingsText(art), zeilen);
    } else {
        for (int nummer = 1; nummer <= CPerFinSchwerpunkt::kMaxNummer; ++nummer) {
            WriteSettingsLine(GetBuchstabe(), GetSchwerpunktText(nummer), zeilen);
        }
    }
    const std::string tag = m_nArt == kJahr ? "Fp," : "Ex,";
    for (const auto& zeile : m_apZeilen) zeilen.AddLine(tag + zeile->GetRecordText(m_nPerioden), 0);
}

void CFensterPerFin::ReadZeileFuerUnt(CUnt& unt, std::string_view text)
{
    const std::string line = "," + std::string(text);
    CPerFinZeile* zeile = FindZeile(unt);
    if (zeile == nullptr) {
        CPerFinZeile probe;
        if (!probe.ReadRecordText(line, m_nPerioden)) return;
        zeile = &NeueZeile(&unt);
    }
    ReadZeile(line, zeile);
}

std::string CFensterPerFin::GetZeilenText(CUnt& unt)
{
    const CPerFinZeile* zeile = FindZeile(unt);
    return zeile != nullptr ? zeile->GetRecordText(m_nPerioden) : std::string();
}

std::vector<std::string> CFensterPerFin::GetDbEinstellungTexte()
{
    AfterRead();
    std::vector<std::string> texte;
    if (m_nArt == kJahr) {
        for (const char art : CPerFinOptSettings::kArten) texte.push_back(GetOptSettingsText(art));
    } else {
        for (int nummer = 1; nummer <= CPerFinSchwerpunkt::kMaxNummer; ++nummer) texte.push_back(GetSchwerpunktText(nummer));
    }
    return texte;
}

void CFensterPerFin::DbSpalten(IFensterSpalten& spalten)
{
    std::vector<std::string> texte = spalten.Lesen() ? std::vector<std::string>(GetArt() == kJahr ? CPerFinOptSettings::kArten.size() : static_cast<std::size_t>(CPerFinSchwerpunkt::kMaxNummer)) : GetDbEinstellungTexte();
    bool gelesen = false;
    for (std::string& text : texte) gelesen = spalten.Text(text) || gelesen;
    if (gelesen && spalten.Lesen()) SetDbEinstellungTexte(texte);
    fensterspalte::Schalter(spalten, m_nBaender);
    fensterspalte::Schalter(spalten, m_nKurswahlenIgnorieren);
    fensterspalte::Zahl(spalten, m_nPerioden);
    fensterspalte::Zahl(spalten, m_nAnzeigeModus);
    if (spalten.Lesen()) SetPeriodenAnzahl();
}

void CFensterPerFin::SetDbEinstellungTexte(std::span<const std::string> texte)
{
    if (m_nArt == kJahr) {
        for (std::size_t i = 0; i < texte.size() && i < CPerFinOptSettings::kArten.size(); ++i) {
            auto settings = CPerFinOptSettings::FromText(texte[i]);
            if (settings == nullptr) continue;
            settings->m_cArt = CPerFinOptSettings::kArten[i];
            SetOptSettings(*settings);
        }
        return;
    }
    m_apSchwerpunkte.clear();
    for (std::size_t i = 0; i < texte.size() && i < static_cast<std::size_t>(CPerFinSchwerpunkt::kMaxNummer); ++i) {
        SchwerpunktLesen(texte[i], static_cast<int>(i) + 1);
    }
}
