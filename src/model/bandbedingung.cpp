#include "model/bandbedingung.h"

#include <algorithm>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "model/unt.h"
#include "model/untfolg.h"

namespace {

// "0B" record fields.
enum Feld : int {
    kFeldNummer = 1,
    kFeldMaximum = 2,
    kFeldVerknuepft = 4,
    kFeldErsterKurs = 11,
};

constexpr int kTextBandbedingungen = 11528;  // line 1 the kind, line 3 "Bedingung"
constexpr int kTextBand = 40211;

template <class T>
bool Enthaelt(const std::vector<T*>& zeiger, const CUnt* unt)
{
    return std::find(zeiger.begin(), zeiger.end(), unt) != zeiger.end();
}

}  // namespace

IBandBedKurse* GetBandBedKurse() { return TheDienste().Get<IBandBedKurse>(); }

void SetBandBedKurse(IBandBedKurse* kurse) { TheDienste().Set<IBandBedKurse>(kurse); }

void CBandBed::Clear() { *this = CBandBed(); }

void CBandBed::Resolve()
{
    const IBandBedKurse* kurse = GetBandBedKurse();
    if (kurse == nullptr) {
        m_apKurse.clear();
        m_pVerknuepft = nullptr;
        return;
    }
    m_apKurse = kurse->FindKurse(m_aNummern, m_aTexte);
    m_pVerknuepft = m_nVerknuepftNr != 0 ? kurse->FindBandBed(m_nVerknuepftNr) : nullptr;
}

int CBandBed::FindEntry(const CKurs* kurs) const
{
    const auto it = std::find(m_apKurse.begin(), m_apKurse.end(), kurs);
    return it == m_apKurse.end() ? -1 : static_cast<int>(it - m_apKurse.begin());
}

int CBandBed::SummeImBand(const CUntFolg& band, std::vector<const CUnt*>& result) const
{
    return SummeImBand(band, nullptr, result);
}

int CBandBed::SummeImBand(const CUntFolg& band, const CUnt* zusaetzlich, std::vector<const CUnt*>& result) const
{
    const IBandBedKurse* kurse = GetBandBedKurse();
    if (kurse == nullptr) return 0;
    int summe = 0;
    for (const CKurs* kurs : m_apKurse) {
        if (kurs == nullptr) continue;
        const CUnt* unt = kurse->GetKursUnt(*kurs);
        if (unt == nullptr || unt->IsGeloescht() || Enthaelt(result, unt)) continue;
        if (unt != zusaetzlich && !Enthaelt(band.m_apUnterrichte, unt)) continue;
        result.push_back(unt);
        summe += unt->m_nStunden;
    }
    return summe;
}

int CBandBed::Pruefe(const CUntFolg& band, const CUnt* kurs, int flags) const
{
    std::vector<const CUnt*> eigene;
    SummeImBand(band, kurs, eigene);
    if ((flags & kPruefeMaximum) != 0 && m_nMaxKurse > 0 && static_cast<std::size_t>(m_nMaxKurse) < eigene.size()) {
        return kZuVieleKurse;
    }
    if ((flags & kPruefeVerknuepfung) != 0 && m_pVerknuepft != nullptr && !eigene.empty()) {
        std::vector<const CUnt*> andere;
        m_pVerknuepft->SummeImBand(band, kurs, andere);
        if (!andere.empty()) return kBeideBedingungen;
    }
    return 0;
}

std::string CBandBed::GetText(int flags) const
{
    std::string text = std::to_string(m_nNummer);
    if ((flags & kTextMitTitel) != 0) text = LinguaText(kTextBandbedingungen, 1) + ": " + text;
    return text;
}

std::string CBandBed::DiagnoseText(const CUntFolg& band, int flags) const
{
    const int ergebnis = Pruefe(band, nullptr, kPruefeMaximum | kPruefeVerknuepfung);
    if (ergebnis == 0) return {};
    std::string text;
    if ((flags & kDiagnoseOhneBand) == 0) text = LinguaText(kTextBand, 1) + ": " + band.m_strName;
    if (ergebnis == kBeideBedingungen) {
        text += ", " + LinguaText(kTextBandbedingungen, 3) + ": " + std::to_string(m_nNummer) + ", " +
                std::to_string(m_nVerknuepftNr);
    }
    if (ergebnis == kZuVieleKurse && (flags & kDiagnoseMitNummer) != 0) {
        if (!text.empty()) text += ", ";
        text += LinguaText(kTextBandbedingungen, 3) + ": " + std::to_string(m_nNummer);
    }
    return text + " - " + LinguaText(ergebnis, 1);
}

void CBandBed::ReadRecord(std::string_view line)
{
    Clear();
    m_nNummer = static_cast<std::int16_t>(GetIntFeld(line, kFeldNummer));
    m_nMaxKurse = static_cast<std::int16_t>(GetIntFeld(line, kFeldMaximum));
    m_nVerknuepftNr = static_cast<std::int16_t>(GetIntFeld(line, kFeldVerknuepft));
    for (int n = kFeldErsterKurs;; ++n) {
        const std::string feld = GetFeld(line, n);
        // An entry without '-' ends the list.
        const std::size_t strich = feld.find('-');
        if (feld.empty() || strich == std::string::npos) break;
        m_aNummern.push_back(static_cast<std::uint16_t>(TextToInt(std::string_view(feld).substr(0, strich))));
        m_aTexte.push_back(feld.substr(strich + 1));
    }
}
