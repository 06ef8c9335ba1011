#include "base/zeitbereichbits.h"

#include <algorithm>

#include "base/schuljahrbasis.h"

int TageBitWorte() { return std::clamp<int>(AktuellesSchuljahr().m_nSchultagWorte, 0, kTageBitWorte); }

void CopyTageBits(CTageBits& ziel, const CTageBits& quelle)
{
    std::copy_n(quelle.begin(), TageBitWorte(), ziel.begin());
}

void ClearTageBits(CTageBits& bits) { bits.fill(0); }

void AndTageBits(CTageBits& ziel, const CTageBits& quelle)
{
    const int worte = TageBitWorte();
    for (int i = 0; i < worte; ++i) ziel[static_cast<std::size_t>(i)] &= quelle[static_cast<std::size_t>(i)];
}

bool AnyTageBit(const CTageBits& bits)
{
    return std::any_of(bits.begin(), bits.begin() + TageBitWorte(), [](std::uint32_t wort) { return wort != 0; });
}

int CountTageBits(const CTageBits& bits)
{
    int anzahl = 0;
    const int worte = TageBitWorte();
    for (int i = 0; i < worte; ++i) {
        // Shift each word left until it is empty, counting the top bit.
        for (std::uint32_t wort = bits[static_cast<std::size_t>(i)]; wort != 0; wort <<= 1) {
            if ((wort & 0x80000000U) != 0) ++anzahl;
        }
    }
    return anzahl;
}

bool HasTagBit(const CTageBits& bits, int n)
{
    const CSjTag* tag = AktuellesSchuljahr().GetTagRecord(n);
    if (tag == nullptr || tag->m_nWortIndex >= kTageBitWorte) return false;
    return (bits[tag->m_nWortIndex] & tag->m_nSchultagBit) != 0;
}

bool HasTagAmWochentag(const CTageBits& bits, int wochentag)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const int beginn = sj.GetBeginn().GetTag();
    const int ende = sj.GetEnde().GetTag();
    int tag = sj.m_ErsteWoche.GetTag() + wochentag - 1;
    if (tag < beginn) tag += 7;
    for (; tag <= ende; tag += 7) {
        if (HasTagBit(bits, tag)) return true;
    }
    return false;
}
