// Writing a class's own records: "KL" (counts and limits at fixed columns),
// "Kl" (curriculum, names and dates) and "ZV" (the class's own morning
// flags of the time slots, when they differ from the time grid's).

#include <algorithm>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/zeitrasterbasis.h"
#include "model/detail/klalespalten.h"
#include "model/detail/satzschreiben.h"
#include "model/elementfeld.h"
#include "model/kla.h"
#include "model/sttafel.h"

using namespace klalespalten;

namespace {

constexpr int kSchuelerBreite = 3;
constexpr int kZahlBreite = 2;
constexpr int kZeitBreite = 4;

// "Kl" and "ZV".
constexpr int kTextSatzBreite = 383;
constexpr int kKlaErstesKomma = 3;

}  // namespace

void CKla::WriteRecords(CAsciZeilen& zeilen) const
{
    using satzschreiben::FesteZahl;
    using satzschreiben::FesteZeit;
    const std::size_t vorher = zeilen.Zeilen().size();
    CKlaLe::WriteRecords(zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    const int kl = zeilen.AddLine("KL", static_cast<int>(kKLLaenge));
    FesteZahl(zeilen, kl, m_nMaennlich, kKLMaennlich, kSchuelerBreite, (m_nKlaFlagsA & kMaennlichLeer) != 0);
    FesteZahl(zeilen, kl, m_nWeiblich, kKLWeiblich, kSchuelerBreite, (m_nKlaFlagsA & kWeiblichLeer) != 0);
    FesteZahl(zeilen, kl, m_nHfFolgeMax, kKLHfFolge, kZahlBreite, (m_nKlaFlagsA & kHfFolgeLeer) != 0, true);
    FesteZahl(zeilen, kl, m_nHfTagMax, kKLHfTag, kZahlBreite, (m_nKlaFlagsA & kHfTagLeer) != 0, true);
    zeilen.InsertLineChar(kl, m_cKlGruppe, kKLGruppe);
    FesteZahl(zeilen, kl, m_nJahrgang, kKLJahrgang, kZahlBreite, (m_nKlaFlagsB & kJahrgangLeer) != 0);
    FesteZeit(zeilen, kl, m_nHfZeitMax, kKLHfZeit, kZeitBreite, (m_nKlaFlagsB & kHfZeitLeer) != 0);
    FesteZeit(zeilen, kl, m_nPausenMax, kKLPausen, kZeitBreite, (m_nKlaFlagsB & kPausenLeer) != 0);

    const int texte = zeilen.AddLine("Kl", 0);
    int spalte = zeilen.PutFeld(texte, kKlaErstesKomma, kPutLeer);
    spalte = PutElementFeld(zeilen, m_pStTafel, texte, spalte, kElFeldName);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, m_strVorjahrName);
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, m_DatumVon, (m_nKlaFlagsA & kVonLeer) != 0);
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, m_DatumBis, (m_nKlaFlagsA & kBisLeer) != 0);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, m_strKlassenlehrer);
    spalte = zeilen.PutFeld(texte, spalte, kPutText | kPutQuotes, m_strHauptklasse);
    zeilen.PutFeld(texte, spalte, kPutText, m_strStammschule);

    if (m_aZeitrasterFlags.empty() || HatStandardZeitraster()) return;
    const int zv = zeilen.AddLine("ZV", 0);
    std::string flags(kTextSatzBreite, ' ');
    const int stunden = std::min(AktivesZeitraster().GetStunden(), static_cast<int>(m_aZeitrasterFlags.size()));
    bool gesetzt = false;
    for (int stunde = 1; stunde <= stunden && stunde <= kTextSatzBreite; ++stunde) {
        if (GetZeitrasterFlag(this, stunde) == 0) continue;
        flags[static_cast<std::size_t>(stunde) - 1] = '1';
        gesetzt = true;
    }
    // The record states explicitly that no slot is flagged.
    if (!gesetzt) flags[0] = '0';
    zeilen.PutFeld(zv, zeilen.PutFeld(zv, kKlaErstesKomma, kPutLeer), kPutText, flags);
}
