#pragma once
// The rules of the time-request editors that need no window: the value codes
// and their weights, combining the requests of several elements (the lower
// non-zero code wins), the day requests of a class or teacher and the
// period values they cover, the day counting, the undetermined requests
// with their fix-up, and the checks of the undetermined counts.
//
// Value codes: 0 none, 1, 2, 3 the weights -3, -2, -1, and 4, 5, 6 the
// weights +1, +2, +3.

#include <cstdint>
#include <vector>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"

class CZeitraster;

// What the editors read of the time grid: D days, W periods per day, every
// slot's day, period of the day and half-day flags, each day's morning and
// afternoon.
struct CZwRaster {
    struct SSlot {
        int tag = 0;
        int periode = 0;
        bool vormittag = false;  // a morning period
        bool nachmittag = false; // an afternoon period
    };
    struct STag {
        bool vormittag = false;   // the day has a morning
        bool nachmittag = false;  // the day has an afternoon
    };

    int tage = 0;      // D
    int perioden = 0;  // W
    bool nachmittagDefiniert = false;
    std::vector<SSlot> stunden;  // index = slot 1 .. S; entry 0 unused
    std::vector<STag> tagListe; // index = day 1 .. D; entry 0 unused

    [[nodiscard]] int GetSlots() const { return stunden.empty() ? 0 : static_cast<int>(stunden.size()) - 1; }
    // The slot of (day, period of the day); 0 when the period does not
    // exist on that day.
    [[nodiscard]] int Slot(int tag, int periode) const;
    // Days with a morning, with an afternoon.
    [[nodiscard]] int Vormittage() const;
    [[nodiscard]] int Nachmittage() const;

    // The editors' view of a model time grid.
    [[nodiscard]] static CZwRaster Aus(const CZeitraster& raster);
};

// ---- Codes ---------------------------------------------------------------
// The weight of a code (0 for 0 and for codes outside 1..6).
[[nodiscard]] int ZwGewicht(std::uint8_t code);
// The code of a weight -3..+3 (0 for 0 and outside the range).
[[nodiscard]] std::uint8_t ZwCode(int gewicht);
// Sets the code of a slot 1 .. `stunden` of the editor's time grid; the array
// grows to `stunden` + 1 entries only for a code.
void ZwSetCode(CZeitwunschArray& werte, int slot, std::uint8_t code, int stunden);
// Of two codes the lower non-zero one.
[[nodiscard]] std::uint8_t ZwKombiniere(std::uint8_t a, std::uint8_t b);
// Slot by slot the lower non-zero code of both arrays over `stunden` slots; a
// copy of `a` when neither array has entries.
[[nodiscard]] CZeitwunschArray ZwKombiniere(const CZeitwunschArray& a, const CZeitwunschArray& b, int stunden);
// Day by day and field by field the lower non-zero code of `quelle` goes
// into `ziel` (days 1 .. tage).
void ZwKombiniereTage(CTagesWerte& ziel, const CTagesWerte& quelle, int tage);

// ---- Day requests ------------------------------------------------------------
// 'T' whole day, 'V' morning, 'N' afternoon.
[[nodiscard]] std::uint8_t ZwTagCode(const CTagesWerte& werte, int tag, char art);
// Sets the day's request of the kind and its copy in force.
void ZwSetTagCode(CTagesWerte& werte, int tag, char art, std::uint8_t code);
// Every period value that equals or is weaker than the day request covering
// it is removed (morning and afternoon requests cover their half-day, a
// whole-day request the whole day).
void ZwClearUeberdeckte(CZeitwunschArray& werte, const CTagesWerte& tage, const CZwRaster& raster);

// The day counts of CountTagesWuensche.
struct SZwTagesZaehlung {
    int rv = 0;  // days without a whole-day request with a morning and a morning request
    int ra = 0;  // the same for afternoons
    int rt = 0;  // days with a whole-day request
    int m = 0;   // days with a morning
    int a = 0;   // days with an afternoon
};
// Flag bit 0: any code 1..6 counts as a request, else only 1..3. Flag bit
// 1: an afternoon request counts only on a day without a morning request.
[[nodiscard]] SZwTagesZaehlung ZwZaehleTage(const CTagesWerte& werte, const CZwRaster& raster, int flags);

// ---- Undetermined requests -------------------------------------------------
// Kinds of the counts: 'V' mornings, 'N' afternoons, 'T' days, 'H' half days.
// `code` is 1 (-3), 2 (-2) or 3 (-1).
[[nodiscard]] int ZwUnbestimmt(const CTagesWerte& werte, int code, char art);
// Stores a count; false (nothing stored) for a count outside 0..7 or an
// unknown code or kind.
bool ZwSetUnbestimmt(CTagesWerte& werte, int code, char art, int anzahl);
// The sum of the kind's counts over the three weights.
[[nodiscard]] int ZwUnbestimmtSumme(const CTagesWerte& werte, char art);
// The fix-up of the undetermined requests: when the counts can only be met
// on every remaining day, they become whole-day, morning or afternoon
// requests on the first free days, -1 first, then -2, then -3. True when a
// fix-up ran (the caller shows its message once).
bool ZwCheckUnbestimmte(CTagesWerte& werte, const CZwRaster& raster);

// A refused value: the message text number and its two numbers.
struct SZwAblehnung {
    int text = 0;
    int wert1 = 0;
    int wert2 = 0;
};
// The check of a changed count against the free days ('V', 'N', 'T', 'H');
// `werte` holds the count being changed as 0. None when accepted.
[[nodiscard]] bool ZwCheckFreieTage(const CTagesWerte& werte, const CZwRaster& raster, char art, int neu,
                                    SZwAblehnung& ablehnung);
// The check of a count against the time grid's mornings, afternoons, half
// days and days ('B' the block days). False with the refusal when above.
[[nodiscard]] bool ZwCheckMaximum(const CZwRaster& raster, char art, int wert, SZwAblehnung& ablehnung);
