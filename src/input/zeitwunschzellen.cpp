#include "input/zeitwunschzellen.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/fixfeld.h"

namespace {

// The period cells of a day that a day request of the kind covers take its
// weight, without a number, unless they hold a stronger value.
void MarkTagesWunsch(CZwZellen& zellen, const CZwRaster& raster, int tag, char art, std::uint8_t code)
{
    for (int s = 1; s <= raster.GetSlots(); ++s) {
        const CZwRaster::SSlot& slot = raster.stunden[static_cast<std::size_t>(s)];
        if (slot.tag != tag || slot.periode < 1 || slot.periode > raster.perioden) continue;
        if (art == 'V' && slot.nachmittag) continue;
        if (art == 'N' && slot.vormittag) continue;
        CZwZellen::SZelle& zelle = zellen.Zelle(tag, slot.periode);
        const std::uint8_t h = ZwCode(zelle.gewicht);
        if (h == 0 || code < h) {
            zelle.gewicht = ZwGewicht(code);
            zelle.text.clear();
        }
    }
}

}  // namespace

std::string ZwWertText(int gewicht)
{
    if (gewicht == 0) return {};
    char text[8];
    std::snprintf(text, sizeof text, "%+d", gewicht);
    return text;
}

std::uint8_t ZwZellCode(std::string_view text)
{
    return ZwCode(TextToInt(text));
}

int ZwPruefeEingabe(std::string_view text, bool unterricht)
{
    const int wert = TextToInt(text);
    if (unterricht && wert == 3) return 10065;
    if (wert > 3 || wert < -3) return 61220;
    return 0;
}

CZwZellen::CZwZellen(const CZwRaster& raster, bool tagesSpalten)
    : m_nZeilen(raster.tage + 1), m_nSpalten(raster.perioden + 1 + (tagesSpalten ? 3 : 0)),
      m_bTagesSpalten(tagesSpalten)
{
    m_aZellen.resize(static_cast<std::size_t>(m_nZeilen * m_nSpalten));
}

const CZwZellen::SZelle& CZwZellen::Zelle(int zeile, int spalte) const
{
    return m_aZellen.at(static_cast<std::size_t>(zeile * m_nSpalten + spalte));
}

CZwZellen::SZelle& CZwZellen::Zelle(int zeile, int spalte)
{
    return m_aZellen.at(static_cast<std::size_t>(zeile * m_nSpalten + spalte));
}

void CZwZellen::Fuellen(const CZwRaster& raster, const CZeitwunschArray* werte, const CTagesWerte* tage)
{
    const int w = raster.perioden;
    for (int tag = 1; tag < m_nZeilen; ++tag) {
        for (int spalte = 1; spalte < m_nSpalten; ++spalte) Zelle(tag, spalte) = {};
        for (int periode = 1; periode <= w; ++periode) Zelle(tag, periode).grau = raster.Slot(tag, periode) == 0;
        if (werte != nullptr) {
            for (int s = 1; s <= raster.GetSlots(); ++s) {
                const CZwRaster::SSlot& slot = raster.stunden[static_cast<std::size_t>(s)];
                if (slot.tag != tag || slot.periode < 1 || slot.periode > w) continue;
                SZelle& zelle = Zelle(tag, slot.periode);
                zelle.gewicht = ZwGewicht(werte->Get(s));
                zelle.text = ZwWertText(zelle.gewicht);
            }
        }
        if (!m_bTagesSpalten || tage == nullptr) continue;
        const std::array<char, 3> arten{'T', 'V', 'N'};
        for (std::size_t i = 0; i < arten.size(); ++i) {
            const std::uint8_t code = ZwTagCode(*tage, tag, arten[i]);
            SZelle& zelle = Zelle(tag, w + 1 + static_cast<int>(i));
            zelle.gewicht = ZwGewicht(code);
            zelle.text = ZwWertText(zelle.gewicht);
            if (code != 0) MarkTagesWunsch(*this, raster, tag, arten[i], code);
        }
    }
}

bool CZwZellen::Speichern(const CZwRaster& raster, CZeitwunschArray& werte, CTagesWerte* tage) const
{
    const int w = raster.perioden;
    bool nachmittagOhneRaster = false;
    for (int tag = 1; tag < m_nZeilen; ++tag) {
        for (int s = 1; s <= raster.GetSlots(); ++s) {
            const CZwRaster::SSlot& slot = raster.stunden[static_cast<std::size_t>(s)];
            if (slot.tag != tag || slot.periode < 1 || slot.periode > w) continue;
            ZwSetCode(werte, s, ZwZellCode(Zelle(tag, slot.periode).text), raster.GetSlots());
        }
        if (!m_bTagesSpalten || tage == nullptr) continue;
        ZwSetTagCode(*tage, tag, 'T', ZwZellCode(Zelle(tag, w + 1).text));
        ZwSetTagCode(*tage, tag, 'V', ZwZellCode(Zelle(tag, w + 2).text));
        const std::uint8_t nachmittag = ZwZellCode(Zelle(tag, w + 3).text);
        ZwSetTagCode(*tage, tag, 'N', nachmittag);
        nachmittagOhneRaster = nachmittagOhneRaster || (nachmittag != 0 && !raster.nachmittagDefiniert);
    }
    return nachmittagOhneRaster;
}

void CZwZellen::SetWert(int zeile, int spalte, int gewicht)
{
    SZelle& zelle = Zelle(zeile, spalte);
    zelle.gewicht = gewicht;
    zelle.text = ZwWertText(gewicht);
}

int CZwZellen::Malen(int zeile1, int spalte1, int zeile2, int spalte2, int gewicht)
{
    int gemalt = 0;
    for (int zeile = std::max(1, std::min(zeile1, zeile2)); zeile <= std::min(m_nZeilen - 1, std::max(zeile1, zeile2));
         ++zeile) {
        for (int spalte = std::max(1, std::min(spalte1, spalte2));
             spalte <= std::min(m_nSpalten - 1, std::max(spalte1, spalte2)); ++spalte) {
            if (Zelle(zeile, spalte).grau) continue;
            SetWert(zeile, spalte, gewicht);
            ++gemalt;
        }
    }
    return gemalt;
}
