// A class's data-file records: it becomes the file reader's current class
// for "KL", "Kl" and "ZV"; after the class-and-teacher records it writes
// "KL" (counts and limits at fixed columns), "Kl" (curriculum, names and
// dates) and "ZV" (the class's own morning flags of the time slots, when
// they differ from the time grid's).
// The readers of "KL", "Kl" and "ZV" follow the writer.

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/zeitrasterbasis.h"
#include "model/detail/elementdatei.h"
#include "model/detail/klalespalten.h"
#include "model/detail/satzschreiben.h"
#include "model/detail/satzspalten.h"
#include "model/elementdatei.h"
#include "model/elementfeld.h"
#include "model/kla.h"
#include "model/lesezustand.h"
#include "model/sttafel.h"

using namespace klalespalten;

namespace {

constexpr int kSchuelerBreite = 3;
constexpr int kZahlBreite = 2;
constexpr int kZeitBreite = 4;

// "Kl" and "ZV".
constexpr int kTextSatzBreite = 383;
constexpr int kKlaErstesKomma = 3;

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

void ReadKlaRecord(CKla& kla, std::string_view line)
{
    TheLeseZustand().m_pKla = &kla;
    ReadKlaLeRecord(kla, line);
}

void WriteKlaRecords(const CKla& kla, CAsciZeilen& zeilen)
{
    using satzschreiben::FesteZahl;
    using satzschreiben::FesteZeit;
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteKlaLeRecords(kla, zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    const int kl = zeilen.AddLine("KL", static_cast<int>(kKLLaenge));
    FesteZahl(zeilen, kl, kla.m_nMaennlich, kKLMaennlich, kSchuelerBreite,
              (kla.m_nKlaFlagsA & CKla::kMaennlichLeer) != 0);
    FesteZahl(zeilen, kl, kla.m_nWeiblich, kKLWeiblich, kSchuelerBreite, (kla.m_nKlaFlagsA & CKla::kWeiblichLeer) != 0);
    FesteZahl(zeilen, kl, kla.m_nHfFolgeMax, kKLHfFolge, kZahlBreite, (kla.m_nKlaFlagsA & CKla::kHfFolgeLeer) != 0,
              true);
    FesteZahl(zeilen, kl, kla.m_nHfTagMax, kKLHfTag, kZahlBreite, (kla.m_nKlaFlagsA & CKla::kHfTagLeer) != 0, true);
    zeilen.InsertLineChar(kl, kla.m_cKlGruppe, kKLGruppe);
    FesteZahl(zeilen, kl, kla.m_nJahrgang, kKLJahrgang, kZahlBreite, (kla.m_nKlaFlagsB & CKla::kJahrgangLeer) != 0);
    FesteZeit(zeilen, kl, kla.m_nHfZeitMax, kKLHfZeit, kZeitBreite, (kla.m_nKlaFlagsB & CKla::kHfZeitLeer) != 0);
    FesteZeit(zeilen, kl, kla.m_nPausenMax, kKLPausen, kZeitBreite, (kla.m_nKlaFlagsB & CKla::kPausenLeer) != 0);

    const int texte = zeilen.AddLine("Kl", 0);
    int spalte = zeilen.PutFeld(texte, kKlaErstesKomma, kPutLeer);
    spalte = PutElementFeld(zeilen, kla.m_pStTafel, texte, spalte, kElFeldName);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, kla.m_strVorjahrName);
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, kla.m_DatumVon, (kla.m_nKlaFlagsA & CKla::kVonLeer) != 0);
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, kla.m_DatumBis, (kla.m_nKlaFlagsA & CKla::kBisLeer) != 0);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, kla.m_strKlassenlehrer);
    spalte = zeilen.PutFeld(texte, spalte, kPutText | kPutQuotes, kla.m_strHauptklasse);
    zeilen.PutFeld(texte, spalte, kPutText, kla.m_strStammschule);

    if (kla.m_aZeitrasterFlags.empty() || kla.HatStandardZeitraster()) return;
    const int zv = zeilen.AddLine("ZV", 0);
    std::string flags(kTextSatzBreite, ' ');
    const int stunden = std::min(AktivesZeitraster().GetStunden(), static_cast<int>(kla.m_aZeitrasterFlags.size()));
    bool gesetzt = false;
    for (int stunde = 1; stunde <= stunden && stunde <= kTextSatzBreite; ++stunde) {
        if (CKla::GetZeitrasterFlag(&kla, stunde) == 0) continue;
        flags[static_cast<std::size_t>(stunde) - 1] = '1';
        gesetzt = true;
    }
    // The record states explicitly that no slot is flagged.
    if (!gesetzt) flags[0] = '0';
    zeilen.PutFeld(zv, zeilen.PutFeld(zv, kKlaErstesKomma, kPutLeer), kPutText, flags);
}

void ReadKlaKL(CKla& kla, std::string_view satz)
{
    const std::string zeile = satzspalten::Aufgefuellt(satz, kKLLaenge);
    const char* text = zeile.data();
    SetzeBits(kla.m_nKlaFlagsA, CKla::kMaennlichLeer,
              ParseFixedShort(text + kKLMaennlich, 3, kla.m_nMaennlich, 0, kKlaMaxSchueler, 0) != 0);
    SetzeBits(kla.m_nKlaFlagsA, CKla::kWeiblichLeer,
              ParseFixedShort(text + kKLWeiblich, 3, kla.m_nWeiblich, 0, kKlaMaxSchueler, 0) != 0);
    SetzeBits(kla.m_nKlaFlagsA, CKla::kHfFolgeLeer,
              ParseFixedByte(text + kKLHfFolge, 2, kla.m_nHfFolgeMax, 0, CKla::kKeineGrenze, CKla::kKeineGrenze) != 0);
    SetzeBits(kla.m_nKlaFlagsA, CKla::kHfTagLeer,
              ParseFixedByte(text + kKLHfTag, 2, kla.m_nHfTagMax, 0, CKla::kKeineGrenze, CKla::kKeineGrenze) != 0);
    kla.m_cKlGruppe = zeile[kKLGruppe];
    SetzeBits(kla.m_nKlaFlagsB, CKla::kJahrgangLeer,
              ParseFixedByte(text + kKLJahrgang, 2, kla.m_nJahrgang, 0, kMaxJahrgang, 0) != 0);
    SetzeBits(kla.m_nKlaFlagsB, CKla::kHfZeitLeer,
              satzspalten::LeseZeit(zeile, kKLHfZeit, kla.m_nHfZeitMax, CKla::kGanzerTag));
    // A blank break time reads as no limit (a reset class holds 0).
    SetzeBits(kla.m_nKlaFlagsB, CKla::kPausenLeer,
              satzspalten::LeseZeit(zeile, kKLPausen, kla.m_nPausenMax, CKla::kGanzerTag));
}

void ReadKlaKl(CKla& kla, std::string_view satz)
{
    const CFeldZeile felder(satzspalten::FelderAb(satz, kKlaFelderAb));
    kla.m_strStTafelName = felder.Text(kKlStTafel);
    kla.m_strVorjahrName = felder.Text(kKlVorjahr);
    SetzeBits(kla.m_nKlaFlagsA, CKla::kVonLeer, felder.DatumFeld(kKlVon, kla.m_DatumVon, kDatumLeerBeginn) != 0);
    SetzeBits(kla.m_nKlaFlagsA, CKla::kBisLeer, felder.DatumFeld(kKlBis, kla.m_DatumBis, kDatumLeerEnde) != 0);
    kla.m_strKlassenlehrer = felder.Text(kKlKlassenlehrer);
    kla.m_strHauptklasse = felder.Text(kKlHauptklasse);
    kla.m_strStammschule = felder.Text(kKlStammschule);
}

void ReadKlaZV(CKla& kla, std::string_view satz)
{
    // Every slot is set, the '0's too: a slot whose time-grid flag is set
    // but whose character is '0' must come back clear.
    const std::string flags = GetFeld(satzspalten::FelderAb(satz, kKlaFelderAb), 1);
    const int stunden = AktivesZeitraster().GetStunden();
    for (int stunde = 1; stunde <= stunden; ++stunde) {
        const std::size_t position = static_cast<std::size_t>(stunde) - 1;
        CKla::SetZeitrasterFlag(&kla, stunde, position < flags.size() && flags[position] == '1' ? 1 : 0);
    }
}
