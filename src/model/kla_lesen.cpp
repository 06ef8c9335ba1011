// Reading a class: its main record, its flag letters, the records "KL",
// "Kl" and "ZV", and the class's own morning flags of the time slots.

#include <cstdint>
#include <string>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/kennbuchstaben.h"
#include "base/zeitrasterbasis.h"
#include "model/detail/klalespalten.h"
#include "model/detail/satzspalten.h"
#include "model/kla.h"


using namespace klalespalten;

namespace {

constexpr int kKlaMaxSchueler = 999;
constexpr int kMaxJahrgang = 99;

// "Kl" fields, counted from column 2.
enum KlFeld : int {
    kKlStTafel = 1,
    kKlVorjahr,
    kKlVon,
    kKlBis,
    kKlKlassenlehrer,
    kKlHauptklasse,
    kKlStammschule,
};
constexpr std::size_t kKlaFelderAb = 2;

}  // namespace

namespace {
constexpr FlagBuchstabe kKlaBuchstabenA[] = {{'P', CKla::kHohlstunden}, {'F', CKla::kTeilzeit}};
constexpr FlagBuchstabe kKlaBuchstabenC[] = {{'K', CKla::kFlagK}};
}  // namespace

void CKla::WriteFlagLetters(std::string& text) const
{
    CKlaLe::WriteFlagLetters(text);
    AppendFlagLetters(text, m_nKlaFlagsA, kKlaBuchstabenA);
    AppendFlagLetters(text, m_nKlaFlagsC, kKlaBuchstabenC);
}

void CKla::ReadFlagLetters(std::string_view text)
{
    CKlaLe::ReadFlagLetters(text);
    ReadFlagLetterBits(text, m_nKlaFlagsA, kKlaBuchstabenA);
    ReadFlagLetterBits(text, m_nKlaFlagsC, kKlaBuchstabenC);
}

void CKla::ReadKL(std::string_view satz)
{
    const std::string zeile = satzspalten::Aufgefuellt(satz, kKLLaenge);
    const char* text = zeile.data();
    SetzeBits(m_nKlaFlagsA, kMaennlichLeer,
              ParseFixedShort(text + kKLMaennlich, 3, m_nMaennlich, 0, kKlaMaxSchueler, 0) != 0);
    SetzeBits(m_nKlaFlagsA, kWeiblichLeer, ParseFixedShort(text + kKLWeiblich, 3, m_nWeiblich, 0, kKlaMaxSchueler, 0) != 0);
    SetzeBits(m_nKlaFlagsA, kHfFolgeLeer,
              ParseFixedByte(text + kKLHfFolge, 2, m_nHfFolgeMax, 0, kKeineGrenze, kKeineGrenze) != 0);
    SetzeBits(m_nKlaFlagsA, kHfTagLeer, ParseFixedByte(text + kKLHfTag, 2, m_nHfTagMax, 0, kKeineGrenze, kKeineGrenze) != 0);
    m_cKlGruppe = zeile[kKLGruppe];
    SetzeBits(m_nKlaFlagsB, kJahrgangLeer, ParseFixedByte(text + kKLJahrgang, 2, m_nJahrgang, 0, kMaxJahrgang, 0) != 0);
    SetzeBits(m_nKlaFlagsB, kHfZeitLeer, satzspalten::LeseZeit(zeile, kKLHfZeit, m_nHfZeitMax, kGanzerTag));
    // A blank break time reads as no limit (a reset class holds 0).
    SetzeBits(m_nKlaFlagsB, kPausenLeer, satzspalten::LeseZeit(zeile, kKLPausen, m_nPausenMax, kGanzerTag));
}

void CKla::ReadKl(std::string_view satz)
{
    const CFeldZeile felder(satzspalten::FelderAb(satz, kKlaFelderAb));
    m_strStTafelName = felder.Text(kKlStTafel);
    m_strVorjahrName = felder.Text(kKlVorjahr);
    SetzeBits(m_nKlaFlagsA, kVonLeer, felder.DatumFeld(kKlVon, m_DatumVon, kDatumLeerBeginn) != 0);
    SetzeBits(m_nKlaFlagsA, kBisLeer, felder.DatumFeld(kKlBis, m_DatumBis, kDatumLeerEnde) != 0);
    m_strKlassenlehrer = felder.Text(kKlKlassenlehrer);
    m_strHauptklasse = felder.Text(kKlHauptklasse);
    m_strStammschule = felder.Text(kKlStammschule);
}

void CKla::ReadZV(std::string_view satz)
{
    // Every slot is set, the '0's too: a slot whose time-grid flag is set
    // but whose character is '0' must come back clear.
    const std::string flags = GetFeld(satzspalten::FelderAb(satz, kKlaFelderAb), 1);
    const int stunden = AktivesZeitraster().GetStunden();
    for (int stunde = 1; stunde <= stunden; ++stunde) {
        const std::size_t position = static_cast<std::size_t>(stunde) - 1;
        SetZeitrasterFlag(this, stunde, position < flags.size() && flags[position] == '1' ? 1 : 0);
    }
}

int CKla::GetZeitrasterFlag(const CKla* kla, int stunde)
{
    if (kla == nullptr) return 1;
    if (stunde < 0 || static_cast<std::size_t>(stunde) >= kla->m_aZeitrasterFlags.size()) {
        return (AktivesZeitraster().GetStundeFlags(stunde) & CZeitrasterBasis::kVormittag) != 0 ? 1 : 0;
    }
    return kla->m_aZeitrasterFlags[static_cast<std::size_t>(stunde)] & 1;
}

void CKla::SetZeitrasterFlag(CKla* kla, int stunde, int wert)
{
    const CZeitrasterBasis& raster = AktivesZeitraster();
    const int stunden = raster.GetStunden();
    if (kla == nullptr || stunde < 1 || stunde > stunden) return;
    std::vector<std::uint8_t>& flags = kla->m_aZeitrasterFlags;
    if (flags.size() <= static_cast<std::size_t>(stunde)) {
        flags.assign(static_cast<std::size_t>(stunden) + 1, 0);
        for (int s = 1; s <= stunden; ++s) {
            flags[static_cast<std::size_t>(s)] = (raster.GetStundeFlags(s) & CZeitrasterBasis::kVormittag) != 0 ? 1 : 0;
        }
    }
    SetzeBits(flags[static_cast<std::size_t>(stunde)], 1, wert != 0);
}
