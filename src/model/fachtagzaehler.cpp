#include "model/fachtagzaehler.h"

#include <algorithm>
#include <string>
#include "base/listdialogzeile.h"
#include "base/periodenzahl.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "model/automeldungen.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/periodenname.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/detail/textnummern.h"

namespace {

constexpr int kMeldungTage = 10006;  // "Fach 1 mal pro Tag nicht möglich (zu viele Einzel- bzw. Doppel-Stunden)"
constexpr int kMeldungFlags = 0x13;
// The range flag a lesson's validity range must carry for the day check.
constexpr std::uint16_t kBereichFlag = 0x40;

std::uint8_t Plus(std::uint8_t wert, int delta) { return static_cast<std::uint8_t>(wert + delta); }

// The slots of the day that begins at `erste`, up to the one with the
// day-end flag.
template <class F>
void FuerTagesStunden(const CZeitraster& raster, int erste, F&& f)
{
    for (int s = erste; s >= 1 && s <= raster.GetStunden(); ++s) {
        const CZrStunde* stunde = raster.GetStunde(s);
        if (stunde == nullptr || !f(*stunde)) return;
        if ((stunde->m_nFlags & CZrZeiten::kLetzteTag) != 0) return;
    }
}

}  // namespace

IDoppelstundenDienst* SetDoppelstundenDienst(IDoppelstundenDienst* dienst)
{
    return TheDienste().Set<IDoppelstundenDienst>(dienst);
}

CFachTagZaehler::CFachTagZaehler(CKla* kla, CFa* fa) : m_pFa(fa), m_pKla(kla) { AllocArrays(); }

void CFachTagZaehler::AllocArrays()
{
    // Made once: every evaluation of the counter's lesson asks.
    if (!m_aPerioden.empty() && !m_aSlots.empty()) return;
    const CZeitraster& raster = TheZeitraster();
    if (raster.GetStunden() <= 0) return;
    if (m_aPerioden.empty()) m_aPerioden.assign(static_cast<std::size_t>(std::max(raster.m_nStundenProTag, 0)) + 1, 0);
    if (m_aSlots.empty()) m_aSlots.assign(static_cast<std::size_t>(raster.GetStunden()) + 1, 0);
}

void CFachTagZaehler::FreeArrays()
{
    m_aPerioden.clear();
    m_aPerioden.shrink_to_fit();
    m_aSlots.clear();
    m_aSlots.shrink_to_fit();
}

CFachTagZaehler& CFachTagZaehler::CopyFrom(const CFachTagZaehler& other)
{
    if (&other != this) *this = other;
    return *this;
}

int CFachTagZaehler::GetStunden(int flag) const
{
    if (flag == 1) return m_nGezaehlt;
    const int tage = std::min(TheZeitraster().GetTage(), static_cast<int>(kTage) - 1);
    int summe = 0;
    for (int tag = 1; tag <= tage; ++tag) summe += m_aTage[static_cast<std::size_t>(tag)].m_nStunden;
    return summe;
}

int CFachTagZaehler::GetTage() const
{
    const int tage = std::min(TheZeitraster().GetTage(), static_cast<int>(kTage) - 1);
    int anzahl = 0;
    for (int tag = 1; tag <= tage; ++tag) {
        if (m_aTage[static_cast<std::size_t>(tag)].m_nStunden != 0) ++anzahl;
    }
    return anzahl;
}

bool CFachTagZaehler::IstBelegt(int stunde) const
{
    return stunde >= 0 && static_cast<std::size_t>(stunde) < m_aSlots.size() && m_aSlots[static_cast<std::size_t>(stunde)] != 0;
}

void CFachTagZaehler::Add(int stunde, int delta, int modus)
{
    AllocArrays();
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* zeit = raster.GetStunde(stunde);
    if (zeit == nullptr || static_cast<std::size_t>(stunde) >= m_aSlots.size() || zeit->m_nTag >= kTage) return;
    Auswahl auswahl{zeit, raster.GetTagDef(zeit->m_nTag), &m_aTage[zeit->m_nTag], modus};

    std::uint8_t& belegung = m_aSlots[static_cast<std::size_t>(stunde)];
    const int c = belegung;
    if (c == 0 && delta == -1) return;
    if (c + delta > 1 || c > 1) {
        belegung = Plus(belegung, delta);
        return;
    }
    // The slot goes from free to used or back.
    if (zeit->m_nPeriode < m_aPerioden.size()) m_aPerioden[zeit->m_nPeriode] = Plus(m_aPerioden[zeit->m_nPeriode], delta);
    Tag& tag = *auswahl.m_pTag;
    tag.m_nStunden = Plus(tag.m_nStunden, delta);
    if ((zeit->m_nFlags & CZrZeiten::kNachmittag) != 0) m_nGezaehlt = Plus(m_nGezaehlt, delta);
    if (delta > 0) {
        m_nSlotBits |= zeit->m_nTagBit;
    } else if (tag.m_nStunden == 0) {
        m_nSlotBits &= static_cast<std::uint8_t>(~zeit->m_nTagBit);
    }
    if ((tag.m_nMarke & kTagMarke) != 0) {
        m_nMarkierteTage = Plus(m_nMarkierteTage, -1);
        tag.m_nMarke &= static_cast<std::uint8_t>(~kTagMarke);
        MarkDoppel(auswahl, true);
    }
    belegung = Plus(belegung, delta);
    CheckTag(auswahl);
}

void CFachTagZaehler::CheckTag(const Auswahl& auswahl)
{
    if (auswahl.m_pTag->m_nStunden != 2) return;
    const CZeitraster& raster = TheZeitraster();
    FuerTagesStunden(raster, auswahl.m_pStunde->m_nTagBeginn, [&](const CZrStunde& stunde) {
        // Only a pair within the day: the day's last slot has no partner.
        const bool tagesEnde = (stunde.m_nFlags & CZrZeiten::kLetzteTag) != 0;
        if (tagesEnde || !IstBelegt(stunde.m_nStunde) || !IstBelegt(stunde.m_nStunde + 1)) return true;
        const bool geeignet = (stunde.m_nFlags & CZrZeiten::kLetzteHalbtag) != 0 &&
                              (stunde.m_nMarken & CZrStunde::kSternFolgt) == 0 && m_pKla != nullptr;
        // A pair over the end of a half-day counts unless the planning put
        // the class's double period exactly there (a class without that
        // setting has no planned slot).
        bool markieren = false;
        if (geeignet) {
            const std::optional<int> slot = TheDienste().Get<IDoppelstundenDienst>() != nullptr
                                                ? TheDienste().Get<IDoppelstundenDienst>()->DoppelstundenSlot(*m_pKla, stunde)
                                                : std::nullopt;
            markieren = !slot.has_value() || *slot != stunde.m_nStunde;
        }
        if (!markieren) {
            markieren = (m_nFlags & kPausenUeber) != 0 || (stunde.m_nFlags & CZrZeiten::kZuNaechster) != 0;
        }
        if (!markieren) return true;
        m_nMarkierteTage = Plus(m_nMarkierteTage, 1);
        auswahl.m_pTag->m_nMarke |= kTagMarke;
        MarkDoppel(auswahl, false);
        return false;
    });
}

void CFachTagZaehler::MarkDoppel(const Auswahl& auswahl, bool loeschen)
{
    if ((auswahl.m_nModus & kModusDoppelMarken) == 0 || m_pKla == nullptr) return;
    int gefunden = 0;
    FuerTagesStunden(TheZeitraster(), auswahl.m_pStunde->m_nTagBeginn, [&](const CZrStunde& stunde) {
        if (!IstBelegt(stunde.m_nStunde)) return true;
        ++gefunden;
        CStpElSlot* slot = m_pKla->m_aSlots.GetSlot(stunde.m_nStunde);
        if (slot == nullptr) return true;
        if (loeschen) {
            slot->m_nZustand &= ~(kSlotDoppel1 | kSlotDoppel2);
        } else if (gefunden == 1) {
            slot->m_nZustand |= kSlotDoppel1;
        } else if (gefunden == 2) {
            slot->m_nZustand |= kSlotDoppel2;
        }
        return true;
    });
}

void CFachTagZaehler::AddUnt(const CUnt& unt, int faktor)
{
    if (m_nGeplant == 0) m_nFlags = static_cast<std::uint8_t>(kAlleBereiche | (m_nFlags & (kTraeger | kGemeldet)));
    const int stunden = unt.m_nStunden;
    m_nGeplant = Plus(m_nGeplant, stunden * faktor);
    m_nDoppelMin = Plus(m_nDoppelMin, faktor * unt.m_nDoppelMin);
    m_nDoppelMax = Plus(m_nDoppelMax, faktor * unt.m_nDoppelMax);
    if (faktor == 1) {
        const std::uint8_t faCodes = m_pFa != nullptr ? m_pFa->m_nCodes1 : 0;
        if ((faCodes & CFa::kDoppelUeberPause) != 0 || (unt.m_nFlags & CUnt::kPausenUeber) != 0) m_nFlags |= kPausenUeber;
        if ((unt.m_nFlags2 & CUnt::kMehrmalsAmTag) != 0 || (faCodes & CFa::kMehrmalsAmTag) != 0) m_nFlags |= kMehrmals;
        if ((unt.m_nFlags & CUnt::kBloecke) != 0) m_nFlags |= kBloecke;
        if (!unt.m_aBloecke.empty()) m_nFlags |= kBlockListe;
        if ((unt.m_nFlags & CUnt::kHalbeStunde) != 0) m_nFlags |= kHalbeStunde;
    }
    int einheiten = stunden;
    if (!unt.m_aBloecke.empty()) {
        int laengen = 0;
        for (const std::uint8_t laenge : unt.m_aBloecke) laengen += laenge;
        einheiten += static_cast<int>(unt.m_aBloecke.size()) - laengen;
    }
    m_nTageNoetig = Plus(m_nTageNoetig, faktor * (einheiten - std::min(einheiten / 2, static_cast<int>(unt.m_nDoppelMax))));
    if (unt.m_pZeitbereich == nullptr || (unt.m_pZeitbereich->m_wFlags & kBereichFlag) == 0) {
        m_nFlags &= static_cast<std::uint8_t>(~kAlleBereiche);
    }

    if (faktor != 1 || (m_nFlags & (kBloecke | kMehrmals | kGemeldet)) != 0 || (m_nFlags & kAlleBereiche) == 0) return;
    if (m_nTageNoetig <= TheZeitraster().GetTage() || (unt.m_nFlags & CUnt::kKeineAnalyse) != 0 || unt.m_apKla.empty()) {
        return;
    }
    m_nFlags |= kGemeldet;
    std::string zeile = LinguaText(kTextUnterricht) + ": " + std::to_string(unt.m_nNummer) + ", " + ElementName(m_pFa);
    if (m_pKla != nullptr) zeile += ", " + ElementName(m_pKla);
    if (GetPeriodenZahl() > 1) zeile += " - " + LinguaText(kTextPeriode) + ": " + PeriodenName(unt.m_nPeriode);
    ListDialogAddLine(zeile + ":");
    AutoMeldungIdText(kMeldungTage, zeile, kMeldungFlags);
    ListDialogAddLine("  " + LinguaText(kMeldungTage));
}
