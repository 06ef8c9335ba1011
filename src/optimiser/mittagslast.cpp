#include "optimiser/mittagslast.h"

#include <array>

#include "model/elliste.h"
#include "model/kla.h"
#include "model/opteinstellungen.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/mittagsfenster.h"

namespace {

// Position of the lunch-break goal of classes in the weight string and its
// numeric weight per level.
constexpr std::size_t kMittagZiel = 8;
constexpr std::array<int, 6> kMittagGewichte{0, 20, 40, 80, 200, 400};

// The lunch count and the time-grid value live in the slot's two further
// values.
std::int16_t& MittagZahl(CZrStunde& stunde) { return reinterpret_cast<std::int16_t&>(stunde.m_nWert2); }
std::int16_t& MittagWert(CZrStunde& stunde) { return reinterpret_cast<std::int16_t&>(stunde.m_nWert3); }

}  // namespace

int MittagsGewicht()
{
    const std::string& gewichte = TheOptEinstellungen().m_strGewichte;
    int stufe = 1;
    if (kMittagZiel < gewichte.size() && gewichte[kMittagZiel] >= '0' && gewichte[kMittagZiel] <= '5') {
        stufe = gewichte[kMittagZiel] - '0';
    }
    return kMittagGewichte[static_cast<std::size_t>(stufe)];
}

void MittagsLast(const CElListe& klassen, int optionen)
{
    CZeitraster& raster = TheZeitraster();
    const int n = raster.GetStunden();
    for (int i = 1; i <= n; ++i) MittagZahl(*raster.GetStunde(i)) = 0;
    for (const auto& element : klassen.Elemente()) {
        if (auto* kla = dynamic_cast<CKla*>(element.get()); kla != nullptr && kla->m_cArt == 'K') {
            MittagsLastZaehlen(*kla, optionen);
        }
    }
    int summe = 0;
    int zahl = 0;
    int erste = 1;
    for (int i = 1; i <= n; ++i) {
        CZrStunde& stunde = *raster.GetStunde(i);
        if ((stunde.m_nFlags & CZrStunde::kErsteTag) != 0) {
            summe = zahl = 0;
            erste = i;
        }
        const int c = MittagZahl(stunde);
        summe += c;
        if (c != 0) ++zahl;
        if ((stunde.m_nFlags & CZrStunde::kLetzteTag) != 0) MittagsWerteTag(erste, zahl > 0 ? (summe + zahl - 1) / zahl : 0);
    }
}

void MittagsLastZaehlen(CKla& klasse, int optionen)
{
    int gewicht = 1;
    if ((optionen & kMittagNachSchuelern) != 0 && klasse.m_nMaennlich + klasse.m_nWeiblich != 0) {
        gewicht = klasse.m_nMaennlich + klasse.m_nWeiblich;
    }
    CZeitraster& raster = TheZeitraster();
    CMittagsFenster& fenster = TheMittagsFenster();
    const int n = raster.GetStunden();
    bool beideHalbtage = false;
    for (int i = 1; i <= n; ++i) {
        CZrStunde& stunde = *raster.GetStunde(i);
        if ((stunde.m_nFlags & CZrStunde::kErsteTag) != 0 || i == 1) {
            const std::uint32_t wort = stunde.m_nTag < CTagesWerte::kWochentage ? klasse.m_TagesWerte.m_Tag[stunde.m_nTag] : 0;
            beideHalbtage = elstunde::VmZahl(wort) != 0 && elstunde::NmZahl(wort) != 0;
            if (beideHalbtage) fenster.Compute(klasse, stunde.m_nTag);
        }
        if (!beideHalbtage) continue;
        if (stunde.m_nPeriode < fenster.PeriodeVon || stunde.m_nPeriode > fenster.PeriodeBis) continue;
        if (i >= fenster.LetzteStunde || klasse.m_aSlots.GetUnt(i) != nullptr || klasse.GetZeitwunsch(i) == 6) continue;
        MittagZahl(stunde) = static_cast<std::int16_t>(MittagZahl(stunde) + gewicht);
    }
}

void MittagsWerteTag(int ersteStunde, int durchschnitt)
{
    CZeitraster& raster = TheZeitraster();
    const int w = MittagsGewicht();
    const int q = (w / 4) / 8;
    const int maximum = raster.m_nMittagKlassen;
    for (int i = ersteStunde; i <= raster.GetStunden(); ++i) {
        CZrStunde& stunde = *raster.GetStunde(i);
        const int c = MittagZahl(stunde);
        int wert = 0;
        if (c != 0 && c > durchschnitt + 1) {
            wert = maximum != 0 && c > maximum ? -w : -(c - durchschnitt) * q;
        } else if (c != 0 && c < durchschnitt - 1) {
            wert = (durchschnitt - c) * q;
        }
        MittagWert(stunde) = static_cast<std::int16_t>(wert);
        if ((stunde.m_nFlags & CZrStunde::kLetzteTag) != 0) break;
    }
}
