// A lesson group's data-file records: it becomes the file reader's current
// lesson group for "GR"; after the element's records it writes "GR": the
// from and to dates, the week types and the interruptions.
// The readers of "GR" follow the writer.

#include <algorithm>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "model/automeldungen.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzspalten.h"
#include "model/elementdatei.h"
#include "model/gru.h"
#include "model/lesezustand.h"

namespace {

constexpr int kGrBreite = 383;
constexpr int kGruErstesKomma = 3;
constexpr int kWochentypStellen = 16;
constexpr std::uint16_t kGruAlleWochen = 0xFFFF;

// Position i is 'X' when bit 15 - i is set; trailing blanks are left out.
std::string WochentypText(std::uint16_t maske)
{
    if (maske == 0 || maske == kGruAlleWochen) return {};
    std::string text;
    for (int i = 0; i < kWochentypStellen; ++i) text += (maske & (0x8000U >> i)) != 0 ? 'X' : ' ';
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

int Datum(CAsciZeilen& zeilen, int zeile, int spalte, const CDatum& datum, bool leer)
{
    return zeilen.PutFeld(zeile, spalte, kPutDatum, {}, leer ? 0 : datum.GetTag());
}

constexpr std::size_t kGrFelderAb = 2;
constexpr int kGruFeldVon = 1;
constexpr int kGruFeldBis = 2;
constexpr int kFeldWochen = 3;
constexpr int kFeldUnterbrechungen = 6;
constexpr std::uint16_t kAlleWochen = 0xFFFF;
constexpr int kDatumKorrigiert = 10097;
constexpr int kGruMeldungFlags = 11;
constexpr int kTextGruppe = 11062;

// The week mask of field 3: an 'X' at position i (below the number of week
// types) sets bit 15 - i; none or all of them give every week.
std::uint16_t WochenMaske(const std::string& text, int wochentypen)
{
    std::uint16_t maske = 0;
    const int stellen = std::min(wochentypen, static_cast<int>(text.size()));
    int gesetzt = 0;
    for (int i = 0; i < stellen && i < 16; ++i) {
        if (text[static_cast<std::size_t>(i)] != 'X') continue;
        maske = static_cast<std::uint16_t>(maske | (0x8000U >> i));
        ++gesetzt;
    }
    return (maske == 0 || gesetzt >= wochentypen) ? kAlleWochen : maske;
}

}  // namespace

void ReadGruRecord(CGru& gru, std::string_view line)
{
    TheLeseZustand().m_pGru = &gru;
    ReadElRecord(gru, line);
}

void WriteGruRecords(const CGru& gru, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteElRecords(gru, zeilen);
    if (zeilen.Zeilen().size() == vorher) return;

    const int gr = zeilen.AddLine("GR", kGrBreite);
    int spalte = zeilen.PutFeld(gr, kGruErstesKomma, kPutLeer);
    spalte = Datum(zeilen, gr, spalte, gru.m_Von, (gru.m_nDatumFlags & CGru::kVonLeer) != 0);
    spalte = Datum(zeilen, gr, spalte, gru.m_Bis, (gru.m_nDatumFlags & CGru::kBisLeer) != 0);
    spalte = zeilen.PutFeld(gr, spalte, kPutText, WochentypText(gru.m_nWochentypen));
    spalte = zeilen.PutFeld(gr, spalte, kPutLeer);
    spalte = zeilen.PutFeld(gr, spalte, kPutLeer);
    for (const CTeilbereich& pause : gru.m_aUnterbrechungen) {
        spalte = Datum(zeilen, gr, spalte, pause.m_Von, false);
        spalte = Datum(zeilen, gr, spalte, pause.m_Bis, false);
    }
}

void ReadGruGR(CGru& gru, std::string_view line)
{
    const std::string_view felder = satzspalten::FelderAb(line, kGrFelderAb);
    const bool vonLeer = GetDatumFeld(felder, kGruFeldVon, gru.m_Von, kDatumLeerBeginn) != 0;
    SetzeBits(gru.m_nDatumFlags, CGru::kVonLeer, vonLeer);
    const bool bisLeer = GetDatumFeld(felder, kGruFeldBis, gru.m_Bis, kDatumLeerEnde) != 0;
    SetzeBits(gru.m_nDatumFlags, CGru::kBisLeer, bisLeer);

    const CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
    gru.m_nWochentypen = WochenMaske(GetFeld(felder, kFeldWochen), std::max<int>(schuljahr.m_nWochenTypen, 1));

    const int beginn = schuljahr.m_Beginn.GetTag();
    const int ende = schuljahr.m_Ende.GetTag();
    const auto melden = [&gru] {
        AutoMeldungIdText(kDatumKorrigiert, LinguaText(kTextGruppe, 3) + ": " + gru.m_strName, kGruMeldungFlags);
    };
    for (int n = kFeldUnterbrechungen;; n += 2) {
        if (GetFeld(felder, n).empty() && GetFeld(felder, n + 1).empty()) break;
        CTeilbereich pause;
        GetDatumFeld(felder, n, pause.m_Von, kDatumLeerBeginn);
        GetDatumFeld(felder, n + 1, pause.m_Bis, kDatumLeerEnde);
        if (pause.m_Bis.GetTag() < pause.m_Von.GetTag()) continue;
        if (pause.m_Von.GetTag() < beginn) pause.m_Von = schuljahr.m_Beginn;
        if (pause.m_Bis.GetTag() > ende) pause.m_Bis = schuljahr.m_Ende;

        const int von = pause.m_Von.GetTag();
        const int bis = pause.m_Bis.GetTag();
        if (von > gru.m_Von.GetTag()) {
            if (bis < gru.m_Bis.GetTag()) {
                gru.m_aUnterbrechungen.push_back(pause);
            } else if (von <= gru.m_Bis.GetTag()) {
                gru.m_Bis = CDatum::FromTag(von - 1);
                gru.m_nDatumFlags = static_cast<std::uint8_t>(gru.m_nDatumFlags & ~CGru::kBisLeer);
                melden();
            }
        } else if (bis >= gru.m_Von.GetTag()) {
            gru.m_Von = CDatum::FromTag(bis + 1);
            gru.m_nDatumFlags = static_cast<std::uint8_t>(gru.m_nDatumFlags & ~CGru::kVonLeer);
            melden();
        }
    }
}
