#include "optimiser/mittagslast.h"

#include <array>
#include <vector>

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
    // The days' first slots are found once for all classes.
    const std::vector<int> anfaenge = MittagsTagesAnfaenge(raster);
    for (const auto& element : klassen.Elemente()) {
        if (element != nullptr && element->m_cArt == 'K') {
            if (auto* kla = dynamic_cast<CKla*>(element.get()); kla != nullptr) MittagsLastTage(*kla, optionen, anfaenge);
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
    MittagsLastTage(klasse, optionen, MittagsTagesAnfaenge(TheZeitraster()));
}

std::vector<int> MittagsTagesAnfaenge(const CZeitraster& raster)
{
    std::vector<int> anfaenge;
    const int n = raster.GetStunden();
    for (int i = 1; i <= n; ++i) {
        if (i == 1 || (raster.GetStunde(i)->m_nFlags & CZrStunde::kErsteTag) != 0) anfaenge.push_back(i);
    }
    return anfaenge;
}

void MittagsLastTage(CKla& klasse, int optionen, const std::vector<int>& anfaenge)
{
    int gewicht = 1;
    if ((optionen & kMittagNachSchuelern) != 0 && klasse.m_nMaennlich + klasse.m_nWeiblich != 0) {
        gewicht = klasse.m_nMaennlich + klasse.m_nWeiblich;
    }
    CZeitraster& raster = TheZeitraster();
    CMittagsFenster& fenster = TheMittagsFenster();
    const int n = raster.GetStunden();
    for (std::size_t d = 0; d < anfaenge.size(); ++d) {
        const int von = anfaenge[d];
        const int bis = d + 1 < anfaenge.size() ? anfaenge[d + 1] - 1 : n;
        const CZrStunde& erste = *raster.GetStunde(von);
        const std::uint32_t wort = erste.m_nTag < CTagesWerte::kWochentage ? klasse.m_TagesWerte.m_Tag[erste.m_nTag] : 0;
        // Only a day with lessons in both half-days has a lunch break.
        if (elstunde::VmZahl(wort) == 0 || elstunde::NmZahl(wort) == 0) continue;
        fenster.Compute(klasse, erste.m_nTag);
        for (int i = von; i <= bis; ++i) {
            CZrStunde& stunde = *raster.GetStunde(i);
            if (stunde.m_nPeriode < fenster.PeriodeVon || stunde.m_nPeriode > fenster.PeriodeBis) continue;
            if (i >= fenster.LetzteStunde || klasse.m_aSlots.GetUnt(i) != nullptr || klasse.GetZeitwunsch(i) == 6) continue;
            MittagZahl(stunde) = static_cast<std::int16_t>(MittagZahl(stunde) + gewicht);
        }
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
