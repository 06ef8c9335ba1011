// A lesson group's week types and interruption ranges as the lesson, value
// and substitution code ask for them.

#include <algorithm>
#include <bit>

#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "model/gru.h"

namespace {

constexpr std::uint16_t kGruWochentypenAlle = 0xFFFF;

}  // namespace

int CGru::AnzahlWochentypen() const
{
    const int typen = AktuellesSchuljahr().m_nWochenTypen;
    if (typen < 1) return 0;
    const auto oben = static_cast<std::uint16_t>(0xFFFFU << (16 - std::min(typen, 16)));
    return std::popcount(static_cast<std::uint16_t>(m_nWochentypen & oben));
}

int CGru::UmfasstZeitraum(const CGru* gru, int vonTag, int bisTag)
{
    if (gru == nullptr) return 0;
    const bool umfasst = std::any_of(gru->m_aUnterbrechungen.begin(), gru->m_aUnterbrechungen.end(),
                                     [&](const CTeilbereich& bereich) {
                                         return bereich.m_Von.GetTag() <= vonTag && bereich.m_Bis.GetTag() >= bisTag;
                                     });
    return umfasst ? 1 : 0;
}

int CGru::GiltAmTag(const CGru* gru, int tag)
{
    if (gru == nullptr || AktuellesSchuljahr().m_nWochenTypen <= 1) return 1;
    if (gru->m_nWochentypen == 0 || gru->m_nWochentypen == kGruWochentypenAlle) return 1;
    const char typ = CTagInfo(tag).m_cWochenTyp;
    if (typ < 'A' || typ > 'P') return 0;
    const auto bit = static_cast<std::uint16_t>(0x8000U >> (typ - 'A'));
    return (gru->m_nWochentypen & bit) != 0 ? 1 : 0;
}
