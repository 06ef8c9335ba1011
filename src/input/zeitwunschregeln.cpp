#include "input/zeitwunschregeln.h"

#include <algorithm>
#include <array>

#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "model/zrtagdef.h"

namespace {

// The 3-bit position of a day request: stored code and its copy in force.
int TagShift(char art)
{
    switch (art) {
        case 'T': return CTagesWerte::kGanzerTag;
        case 'V': return CTagesWerte::kVormittag;
        case 'N': return CTagesWerte::kNachmittag;
        default: return -1;
    }
}

// The 3-bit position of an undetermined count.
int ZaehlShift(char art)
{
    switch (art) {
        case 'V': return CTagesWerte::kFreieVormittage;
        case 'N': return CTagesWerte::kFreieNachmittage;
        case 'T': return CTagesWerte::kFreieTage;
        case 'H': return CTagesWerte::kFreieHalbtage;
        default: return -1;
    }
}

bool IstNegativ(std::uint8_t code) { return code >= 1 && code <= 3; }

bool HatTagesWunsch(const CTagesWerte& werte, int tag, char art, int flags)
{
    const std::uint8_t code = ZwTagCode(werte, tag, art);
    return (flags & 1) != 0 ? code >= 1 && code <= 6 : IstNegativ(code);
}

// One undetermined request of the kind as a determined one on the first day
// that qualifies; false when none does.
bool FixOneUnbestimmt(CTagesWerte& werte, const CZwRaster& raster, char art, std::uint8_t code)
{
    for (int tag = 1; tag <= raster.tage; ++tag) {
        if (IstNegativ(ZwTagCode(werte, tag, 'T'))) continue;
        const CZwRaster::STag& t = raster.tagListe[static_cast<std::size_t>(tag)];
        bool frei = false;
        if (art == 'V') {
            frei = t.vormittag && ZwTagCode(werte, tag, 'V') == 0;
        } else if (art == 'N') {
            frei = t.nachmittag && ZwTagCode(werte, tag, 'N') == 0;
        } else {
            frei = !IstNegativ(ZwTagCode(werte, tag, 'V')) && !IstNegativ(ZwTagCode(werte, tag, 'N'));
        }
        if (frei) {
            ZwSetTagCode(werte, tag, art, code);
            return true;
        }
    }
    return false;
}

// The kind's counts become determined requests, -1 first; true when any
// count was there to convert.
bool FixUnbestimmte(CTagesWerte& werte, const CZwRaster& raster, char art)
{
    const int vorher = ZwUnbestimmtSumme(werte, art);
    for (const std::uint8_t code : {std::uint8_t{3}, std::uint8_t{2}, std::uint8_t{1}}) {
        const int anzahl = ZwUnbestimmt(werte, code, art);
        for (int i = 0; i < anzahl; ++i) {
            if (!FixOneUnbestimmt(werte, raster, art, code)) return vorher > 0;
        }
    }
    return vorher > 0;
}

}  // namespace

int CZwRaster::Slot(int tag, int periode) const
{
    for (int s = 1; s <= GetSlots(); ++s) {
        if (stunden[static_cast<std::size_t>(s)].tag == tag && stunden[static_cast<std::size_t>(s)].periode == periode) {
            return s;
        }
    }
    return 0;
}

int CZwRaster::Vormittage() const
{
    return static_cast<int>(std::count_if(tagListe.begin() + (tagListe.empty() ? 0 : 1), tagListe.end(),
                                          [](const STag& t) { return t.vormittag; }));
}

int CZwRaster::Nachmittage() const
{
    return static_cast<int>(std::count_if(tagListe.begin() + (tagListe.empty() ? 0 : 1), tagListe.end(),
                                          [](const STag& t) { return t.nachmittag; }));
}

CZwRaster CZwRaster::Aus(const CZeitraster& raster)
{
    CZwRaster ergebnis;
    ergebnis.tage = raster.GetTage();
    ergebnis.perioden = raster.m_nStundenProTag;
    ergebnis.nachmittagDefiniert = raster.m_nNachmittag > 0;
    ergebnis.stunden.resize(static_cast<std::size_t>(raster.GetStunden()) + 1);
    ergebnis.tagListe.resize(static_cast<std::size_t>(std::max(0, ergebnis.tage)) + 1);
    for (int s = 1; s <= raster.GetStunden(); ++s) {
        const CZrStunde* stunde = raster.GetStunde(s);
        if (stunde == nullptr) continue;
        SSlot& slot = ergebnis.stunden[static_cast<std::size_t>(s)];
        slot.tag = stunde->m_nTag;
        slot.periode = stunde->m_nPeriode;
        slot.vormittag = (stunde->m_nFlags & CZeitrasterBasis::kVormittag) != 0;
        slot.nachmittag = (stunde->m_nFlags & CZeitrasterBasis::kNachmittag) != 0;
        if (slot.tag >= 1 && slot.tag <= ergebnis.tage) {
            STag& t = ergebnis.tagListe[static_cast<std::size_t>(slot.tag)];
            t.vormittag = t.vormittag || slot.vormittag;
            t.nachmittag = t.nachmittag || slot.nachmittag;
        }
    }
    for (int tag = 1; tag <= ergebnis.tage; ++tag) {
        if (const CZrTagDef* def = raster.GetTagDef(tag)) {
            STag& t = ergebnis.tagListe[static_cast<std::size_t>(tag)];
            t.vormittag = t.vormittag || def->m_nVmAnzahl != 0;
            t.nachmittag = t.nachmittag || def->m_nNmAnzahl != 0;
        }
    }
    return ergebnis;
}

int ZwGewicht(std::uint8_t code)
{
    if (code >= 1 && code <= 3) return code - 4;
    if (code >= 4 && code <= 6) return code - 3;
    return 0;
}

std::uint8_t ZwCode(int gewicht)
{
    if (gewicht >= -3 && gewicht <= -1) return static_cast<std::uint8_t>(gewicht + 4);
    if (gewicht >= 1 && gewicht <= 3) return static_cast<std::uint8_t>(gewicht + 3);
    return 0;
}

void ZwSetCode(CZeitwunschArray& werte, int slot, std::uint8_t code, int stunden)
{
    if (slot < 1 || slot > stunden) return;
    if (slot >= werte.GetSize()) {
        if (code == 0) return;
        werte.m_aWerte.resize(static_cast<std::size_t>(stunden) + 1, 0);
    }
    werte.m_aWerte[static_cast<std::size_t>(slot)] = code;
}

std::uint8_t ZwKombiniere(std::uint8_t a, std::uint8_t b)
{
    return a != 0 && (b == 0 || b >= a) ? a : b;
}

CZeitwunschArray ZwKombiniere(const CZeitwunschArray& a, const CZeitwunschArray& b, int stunden)
{
    CZeitwunschArray ergebnis = a;
    if (!a.HasValues() && !b.HasValues()) return ergebnis;
    ergebnis.m_aWerte.resize(static_cast<std::size_t>(std::max({stunden + 1, a.GetSize(), b.GetSize()})), 0);
    for (int s = 1; s <= stunden; ++s) {
        ergebnis.m_aWerte[static_cast<std::size_t>(s)] = ZwKombiniere(a.Get(s), b.Get(s));
    }
    return ergebnis;
}

void ZwKombiniereTage(CTagesWerte& ziel, const CTagesWerte& quelle, int tage)
{
    for (int tag = 1; tag <= std::min(tage, CTagesWerte::kWochentage - 1); ++tag) {
        for (const char art : {'T', 'V', 'N'}) {
            ZwSetTagCode(ziel, tag, art, ZwKombiniere(ZwTagCode(ziel, tag, art), ZwTagCode(quelle, tag, art)));
        }
    }
}

std::uint8_t ZwTagCode(const CTagesWerte& werte, int tag, char art)
{
    const int shift = TagShift(art);
    if (shift < 0 || tag < 1 || tag >= CTagesWerte::kWochentage) return 0;
    return TagesCode(werte.m_Tag[static_cast<std::size_t>(tag)], shift + CTagesWerte::kGespeichert);
}

void ZwSetTagCode(CTagesWerte& werte, int tag, char art, std::uint8_t code)
{
    const int shift = TagShift(art);
    if (shift < 0 || tag < 1 || tag >= CTagesWerte::kWochentage) return;
    std::uint32_t& wort = werte.m_Tag[static_cast<std::size_t>(tag)];
    for (const int s : {shift, shift + CTagesWerte::kGespeichert}) {
        wort = (wort & ~(7U << s)) | (static_cast<std::uint32_t>(code & 7U) << s);
    }
}

void ZwClearUeberdeckte(CZeitwunschArray& werte, const CTagesWerte& tage, const CZwRaster& raster)
{
    for (int s = 1; s <= std::min(raster.GetSlots(), werte.GetSize() - 1); ++s) {
        const std::uint8_t v = werte.Get(s);
        if (v == 0) continue;
        const CZwRaster::SSlot& slot = raster.stunden[static_cast<std::size_t>(s)];
        const std::uint8_t m = ZwTagCode(tage, slot.tag, 'V');
        const std::uint8_t n = ZwTagCode(tage, slot.tag, 'N');
        const std::uint8_t t = ZwTagCode(tage, slot.tag, 'T');
        if ((m != 0 && v >= m && slot.vormittag) || (n != 0 && v >= n && slot.nachmittag) || (t != 0 && v >= t)) {
            werte.m_aWerte[static_cast<std::size_t>(s)] = 0;
        }
    }
}

SZwTagesZaehlung ZwZaehleTage(const CTagesWerte& werte, const CZwRaster& raster, int flags)
{
    SZwTagesZaehlung z;
    for (int tag = 1; tag <= raster.tage; ++tag) {
        const CZwRaster::STag& t = raster.tagListe[static_cast<std::size_t>(tag)];
        if (HatTagesWunsch(werte, tag, 'T', flags)) {
            ++z.rt;
        } else {
            const bool vormittag = HatTagesWunsch(werte, tag, 'V', flags);
            if (t.vormittag && vormittag) ++z.rv;
            if (t.nachmittag && HatTagesWunsch(werte, tag, 'N', flags) && ((flags & 2) == 0 || !vormittag)) ++z.ra;
        }
        if (t.vormittag) ++z.m;
        if (t.nachmittag) ++z.a;
    }
    return z;
}

int ZwUnbestimmt(const CTagesWerte& werte, int code, char art)
{
    const int shift = ZaehlShift(art);
    if (shift < 0 || code < 1 || code > 3) return 0;
    return TagesCode(werte.m_Frei[static_cast<std::size_t>(code - 1)], shift);
}

bool ZwSetUnbestimmt(CTagesWerte& werte, int code, char art, int anzahl)
{
    const int shift = ZaehlShift(art);
    if (shift < 0 || code < 1 || code > 3 || anzahl < 0 || anzahl > 7) return false;
    std::uint32_t& wort = werte.m_Frei[static_cast<std::size_t>(code - 1)];
    wort = (wort & ~(7U << shift)) | (static_cast<std::uint32_t>(anzahl) << shift);
    return true;
}

int ZwUnbestimmtSumme(const CTagesWerte& werte, char art)
{
    return ZwUnbestimmt(werte, 1, art) + ZwUnbestimmt(werte, 2, art) + ZwUnbestimmt(werte, 3, art);
}

bool ZwCheckUnbestimmte(CTagesWerte& werte, const CZwRaster& raster)
{
    const int sv = ZwUnbestimmtSumme(werte, 'V');
    const int sn = ZwUnbestimmtSumme(werte, 'N');
    const int st = ZwUnbestimmtSumme(werte, 'T');
    SZwTagesZaehlung z = ZwZaehleTage(werte, raster, 3);
    if (st + z.rt + z.ra + z.rv >= raster.tage) return FixUnbestimmte(werte, raster, 'T');
    bool fix = false;
    z = ZwZaehleTage(werte, raster, 1);
    if (sv != 0 && sv + st + z.rt + z.rv >= z.m) {
        fix = FixUnbestimmte(werte, raster, 'V') || fix;
        fix = FixUnbestimmte(werte, raster, 'T') || fix;
    }
    if (sn != 0 && st + sn + z.rt + z.ra >= z.a) {
        fix = FixUnbestimmte(werte, raster, 'N') || fix;
        fix = FixUnbestimmte(werte, raster, 'T') || fix;
    }
    return fix;
}

bool ZwCheckFreieTage(const CTagesWerte& werte, const CZwRaster& raster, char art, int neu, SZwAblehnung& ablehnung)
{
    const SZwTagesZaehlung z = ZwZaehleTage(werte, raster, 1);
    const SZwTagesZaehlung z3 = ZwZaehleTage(werte, raster, 3);
    const int sv = ZwUnbestimmtSumme(werte, 'V');
    const int sn = ZwUnbestimmtSumme(werte, 'N');
    const int st = ZwUnbestimmtSumme(werte, 'T');
    int wunsch = 0;
    int frei = 0;
    int text = 0;
    switch (art) {
        case 'V': wunsch = neu + sv + st; frei = z.m - z.rt - z.rv; text = 61675; break;
        case 'N': wunsch = neu + sn + st; frei = z.a - z.rt - z.ra; text = 61676; break;
        case 'T': wunsch = neu + st + sv + sn; frei = raster.tage - z.rt - z3.ra - z.rv; text = 61677; break;
        case 'H': wunsch = neu + st + sv + sn; frei = z.m + z.a - 2 * z.rt - z.ra - z.rv; text = 61678; break;
        default: return true;
    }
    if (wunsch <= frei) return true;
    ablehnung = {text, wunsch, frei};
    return false;
}

bool ZwCheckMaximum(const CZwRaster& raster, char art, int wert, SZwAblehnung& ablehnung)
{
    int maximum = 0;
    int text = 0;
    switch (art) {
        case 'V': maximum = raster.Vormittage(); text = 61671; break;
        case 'N': maximum = raster.Nachmittage(); text = 61672; break;
        case 'H': maximum = raster.Vormittage() + raster.Nachmittage(); text = 61673; break;
        case 'T': maximum = raster.tage; text = 61674; break;
        case 'B': maximum = raster.tage; text = 61679; break;
        default: return true;
    }
    // A count keeps three bits; the block days one byte.
    maximum = std::min(maximum, art == 'B' ? 255 : 7);
    if (wert >= 0 && wert <= maximum) return true;
    ablehnung = {text, wert, maximum};
    return false;
}
