#include "optimiser/freitagrechner.h"

#include <algorithm>

#include "base/schuljahrbasis.h"
#include "base/tageswerte.h"
#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/klale.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/elstunde.h"

namespace {

constexpr int kFreiTagTeuer = 20000;

std::uint32_t* FtWort(CKlaLe& element, int tag)
{
    if (tag <= 0 || tag >= CTagesWerte::kWochentage) return nullptr;
    return &element.m_TagesWerte.m_Tag[static_cast<std::size_t>(tag)];
}

bool FtWeich(int code) { return code == 2 || code == 3; }

void FtSetze(std::uint32_t& wort, int shift, int code)
{
    wort = (wort & ~(7U << shift)) | (static_cast<std::uint32_t>(code & 7) << shift);
}

bool FtVormittag(const CZrStunde& zr) { return zr.m_nHalbtag % 2 == 1; }

// The school year's first validity range runs from its first to its last day
// without interruptions (no range at all: the whole year).
bool ErsterBereichGanzesJahr()
{
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    if (jahr.m_apZeitbereiche.empty() || jahr.m_apZeitbereiche.front() == nullptr) return true;
    const CZeitbereich& erster = *jahr.m_apZeitbereiche.front();
    return erster.m_Teilbereiche.empty() && erster.m_Von == jahr.GetBeginn() && erster.m_Bis == jahr.GetEnde();
}

}  // namespace

void CFreiTagRechner::Adjust(int modus)
{
    m_nModus = modus;
    m_nStart = 0;
    if ((modus & kAbwechselnd) == 0) return;
    // Only a school year whose first range covers it whole, without
    // interruptions, moves its soft free days.
    if (!ErsterBereichGanzesJahr()) return;
    if (m_nAufrufe++ % 2 == 1) m_nStart = 1;
    for (const char art : {'L', 'K'}) {
        const CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        const auto elemente = liste->Elemente();
        for (std::size_t i = static_cast<std::size_t>(m_nStart); i < elemente.size(); i += 2) {
            if (auto* element = dynamic_cast<CKlaLe*>(elemente[i].get())) Apply(*element);
        }
    }
}

void CFreiTagRechner::Apply(CKlaLe& element)
{
    m_nKonflikt = 0;
    m_nKonfliktTag = 0;
    const CZeitraster& raster = TheZeitraster();
    bool schliessen = false;
    bool ganzerTag = false;  // the whole-day request decides the day
    for (int s = 1; s <= raster.GetStunden(); ++s) {
        const CZrStunde* zr = raster.GetStunde(s);
        if (zr == nullptr) continue;
        std::uint32_t* wort = FtWort(element, zr->m_nTag);
        if (zr->m_nHalbtagBeginn == s && wort != nullptr) {
            if (zr->m_nTagBeginn == s) {
                schliessen = false;
                ganzerTag = FtWeich(TagesCode(*wort, CTagesWerte::kGanzerTag));
                if (ganzerTag) {
                    if (elstunde::VmZahl(*wort) + elstunde::NmZahl(*wort) != 0) {
                        m_nKonflikt = kKonfliktTag;
                        m_nKonfliktTag = zr->m_nTag;
                    } else if ((m_nModus & kNichtSchliessen) == 0) {
                        FtSetze(*wort, CTagesWerte::kGanzerTag, 1);
                        schliessen = true;
                    }
                }
            }
            if (!ganzerTag) {
                schliessen = false;
                const bool vm = FtVormittag(*zr);
                const int shift = vm ? CTagesWerte::kVormittag : CTagesWerte::kNachmittag;
                if (FtWeich(TagesCode(*wort, shift))) {
                    if ((vm ? elstunde::VmZahl(*wort) : elstunde::NmZahl(*wort)) != 0) {
                        m_nKonflikt = vm ? kKonfliktVormittag : kKonfliktNachmittag;
                        m_nKonfliktTag = zr->m_nTag;
                    } else if ((m_nModus & kNichtSchliessen) == 0) {
                        FtSetze(*wort, shift, 1);
                        schliessen = true;
                    }
                }
            }
        }
        if (schliessen) {
            if (CStpElSlot* slot = element.m_aSlots.GetSlot(s)) slot->m_nZustand |= elstunde::kGeschlossen;
        }
    }
    if (m_nKonflikt == 0) return;
    const int tag = FindErsatzTag(element);
    std::uint32_t* von = FtWort(element, m_nKonfliktTag);
    std::uint32_t* nach = FtWort(element, tag);
    if (tag == 0 || von == nullptr || nach == nullptr) return;
    const std::uint32_t maske = m_nKonflikt == kKonfliktTag ? 0x1C0U : m_nKonflikt == kKonfliktVormittag ? 0x07U : 0x38U;
    *nach = (*nach & ~maske) | (*von & maske);
    *von &= ~maske;
}

int CFreiTagRechner::FindErsatzTag(CKlaLe& element)
{
    const CZeitraster& raster = TheZeitraster();
    const int tage = raster.GetTage();
    int besteKosten = kFreiTagTeuer;
    int besterTag = 0;
    for (int tag = 1; tag <= tage; ++tag) {
        const std::uint32_t* wort = FtWort(element, tag);
        if (wort == nullptr) continue;
        int kosten = 0;
        if (tag == m_nKonfliktTag || TagesCode(*wort, CTagesWerte::kGanzerTag) != 0 ||
            (m_nKonflikt == kKonfliktVormittag && TagesCode(*wort, CTagesWerte::kVormittag) != 0) ||
            (m_nKonflikt == kKonfliktNachmittag && TagesCode(*wort, CTagesWerte::kNachmittag) != 0)) {
            kosten = kFreiTagTeuer;
        }
        int slots = 0;
        for (int s = 1; s <= raster.GetStunden(); ++s) {
            const CZrStunde* zr = raster.GetStunde(s);
            if (zr == nullptr || zr->m_nTag != tag) continue;
            if (m_nKonflikt == kKonfliktVormittag && !FtVormittag(*zr)) continue;
            if (m_nKonflikt == kKonfliktNachmittag && FtVormittag(*zr)) continue;
            ++slots;
            const CStpElSlot* slot = element.m_aSlots.GetSlot(s);
            if (slot == nullptr || slot->m_pUnt == nullptr) continue;
            if ((slot->m_nZustand & (elstunde::kFixiert | elstunde::kGeschlossen)) != 0 ||
                (m_nModus & kBelegtTeuer) != 0) {
                kosten = kFreiTagTeuer;
            } else if (kosten < kFreiTagTeuer) {
                kosten += slot->m_pUnt->m_OptDaten.m_nVerschiebeKosten + 1;
            }
        }
        kosten = std::min(kFreiTagTeuer, kosten + m_nZaehler);
        m_nZaehler = m_nZaehler + 1 >= tage ? 1 : m_nZaehler + 1;
        if (kosten < besteKosten && slots > 0) {
            besteKosten = kosten;
            besterTag = tag;
        }
    }
    return besterTag;
}
