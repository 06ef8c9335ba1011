// The calendar table of the school year: one record per day from the start
// to the end (plus one), with the week numbers, the week types and the
// free-day flags, and the word and bit of every school day in the bit sets
// of the validity ranges.

#include <algorithm>
#include <vector>

#include "base/taginfo.h"
#include "base/zeitrasterbasis.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"

namespace {

constexpr int kStandardLaenge = 300;  // days of a school year whose end is not after its start
constexpr std::uint8_t kWochentagFrei = 0x01;
constexpr std::uint8_t kFerientag = 0x02;
constexpr std::uint8_t kKeinSchultag = 0x04;
constexpr std::uint8_t kFerientagF = 0x08;
constexpr std::uint32_t kErstesBit = 0x80000000U;

// The holidays of the list that the calendar counts: not deleted and not
// named ".".
template <class Fn>
void FuerKalenderFerien(Fn&& fn)
{
    for (const auto& element : TheFerienListe().Elemente()) {
        auto* ferien = dynamic_cast<CFerien*>(element.get());
        if (ferien == nullptr || ferien->IsGeloescht() || ferien->m_strName == ".") continue;
        fn(*ferien);
    }
}

}  // namespace

void CSchuljahr::BuildKalender()
{
    std::vector<CKalenderFerien> ferien;
    FuerKalenderFerien([&](const CFerien& f) {
        ferien.push_back({f.m_Von.GetTag(), f.m_Bis.GetTag(), f.m_nFlagF != 0, f.m_nWocheNach});
    });
    BuildKalender(ferien, AktivesZeitraster().GetTage());
}

void CSchuljahr::BuildKalender(std::span<const CKalenderFerien> ferien, int schultageProWoche)
{
    m_nStatus |= kKalenderGebaut;
    if (m_Ende.GetTag() <= m_Beginn.GetTag()) {
        m_Ende = m_Beginn;
        m_Ende.AddTage(kStandardLaenge);
    }
    const int beginn = m_Beginn.GetTag();
    const int ende = m_Ende.GetTag();
    m_nSchultagWorte = 1;
    // Without a start there is no day to build.
    if (m_Beginn.IsEmpty()) {
        m_aKalender.clear();
        return;
    }
    m_aKalender.assign(static_cast<std::size_t>(std::max(ende - beginn + 2, 0)), CSjTag{});

    const int typen = m_nWochenTypen;
    int wochentag = m_Beginn.GetWochentag();
    int schulwoche = 1;
    int typ = 1;
    std::uint32_t bit = kErstesBit;
    int wort = 0;
    CTagInfo info;
    for (int tag = beginn; tag <= ende; ++tag) {
        CSjTag& satz = m_aKalender[static_cast<std::size_t>(tag - beginn)];
        info.SetTag(tag);
        satz = CSjTag{};
        satz.m_nJahr = info.m_nJahr;
        if (wochentag > 7) {
            ++schulwoche;
            typ = typ + 1 > typen ? 1 : typ + 1;
            wochentag = 1;
        }
        satz.m_nSchulwoche = static_cast<std::uint8_t>(schulwoche);
        satz.m_nKW = static_cast<std::uint8_t>(info.m_nKW);
        for (const CKalenderFerien& f : ferien) {
            if (f.m_nVon > tag || tag > f.m_nBis) continue;
            satz.m_nFlags |= kFerientag;
            if (f.m_bF) satz.m_nFlags |= kFerientagF;
            // The week after the holiday starts with the holiday's week type.
            const int nach = std::min(f.m_nWocheNach, typen);
            if (tag == f.m_nBis && nach != 0) typ = nach - 1 < 1 ? typen : nach - 1;
        }
        satz.m_nWochenTyp = static_cast<std::uint8_t>(typ);
        satz.m_nWochenTypBit = static_cast<std::uint16_t>(0x8000U >> (typ - 1));
        if (wochentag > schultageProWoche) satz.m_nFlags |= kWochentagFrei;
        if ((satz.m_nFlags & (kWochentagFrei | kFerientag)) != 0) {
            satz.m_nFlags |= kKeinSchultag;
            satz.m_nSchultagBit = 0;
            satz.m_nWortIndex = 0;
        } else {
            satz.m_nSchultagBit = bit;
            satz.m_nWortIndex = static_cast<std::uint8_t>(wort);
            if (bit == 1) {
                ++wort;
                bit = kErstesBit;
                ++m_nSchultagWorte;
            } else {
                bit >>= 1;
            }
        }
        ++wochentag;
    }
    // The period manager writes the index of the period in force into every
    // record.
    ThePeriodenVerw().UpdateTage(0);
    m_Bereich.Recount();
}

void CSchuljahr::Rebuild()
{
    BuildKalender();
    for (const auto& bereich : m_apZeitbereiche) {
        if (bereich != nullptr) bereich->Recount();
    }
}

void CSchuljahr::WochenUndFerien()
{
    BerechneWochen();
    FuerKalenderFerien([](CFerien& f) {
        f.m_Von.Normalize(false, 1);
        f.m_Bis.Normalize(false, 2);
    });
}

CFerien* CSchuljahr::GetFerien(int tag) const
{
    const CSjTag* satz = GetTagRecord(tag);
    if (satz == nullptr || (satz->m_nFlags & kFerientag) == 0) return nullptr;
    CFerien* gefunden = nullptr;
    FuerKalenderFerien([&](CFerien& f) {
        if (gefunden == nullptr && f.m_Von.GetTag() <= tag && tag <= f.m_Bis.GetTag()) gefunden = &f;
    });
    return gefunden;
}

void CSchuljahr::GetKWVonSchulwoche(int schulwoche, int& kw, int& jahr) const
{
    kw = 0;
    jahr = 0;
    for (std::size_t i = 0; i < m_aKalender.size(); i += 7) {
        if (m_aKalender[i].m_nSchulwoche == schulwoche) {
            kw = m_aKalender[i].m_nKW;
            jahr = m_aKalender[i].m_nJahr;
            return;
        }
    }
}

void CSchuljahr::Clear()
{
    DeleteZeitraeume();
    m_aKalender.clear();
    m_nStatus &= static_cast<std::uint8_t>(~kKalenderGebaut);
}

void CSchuljahr::SetCtrlBereich(IDatumsAuswahl& auswahl, int flags)
{
    if ((flags & 1) == 0) return;
    const CDatum von = (flags & 2) != 0 ? m_ErsteWoche : m_Beginn;
    auswahl.SetBereich(von, GetEnde());
}
