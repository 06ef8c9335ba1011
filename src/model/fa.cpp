#include "model/fa.h"

#include "base/kennbuchstaben.h"
#include "model/detail/satzspalten.h"

namespace {

// The subject codes' letters, in writing order.
constexpr FlagBuchstabe kCodes1[] = {
    {'D', CFa::kDoppelStreng}, {'E', CFa::kDoppelUeberPause}, {'F', CFa::kWahlfach},  {'H', CFa::kHauptfach},
    {'a', CFa::kAlleKlassen},  {'G', CFa::kNichtRand},        {'R', CFa::kRandfach}, {'2', CFa::kMehrmalsAmTag},
};
constexpr FlagBuchstabe kCodes2[] = {
    {'b', CFa::kBereitschaft},
    {'d', CFa::kBereitschaftWert},
    {'n', CFa::kNichtVertreten},
    {'z', CFa::kEntfallNichtZaehlen},
};

}  // namespace

CFa::CFa() { ResetFach(); }

CFa::CFa(const CFa& quelle) : CElement() { CFa::CopyFrom(quelle, 0); }

CFa& CFa::operator=(const CFa& quelle)
{
    CopyFrom(quelle, 0);
    return *this;
}

CFa::~CFa() = default;

void CFa::Reset() { ResetFach(); }

void CFa::ResetFach()
{
    m_cArt = 'F';
    m_nCodes1 = 0;
    m_nLeer = 0xFF;
    m_nCodes2 = kLeerBits2;
    m_cFolgeKla = 0;
    m_cFolgeLe = 0;
    m_nNachmittagMin = 0;
    m_nNachmittagMax = kKeineGrenze;
    m_nWochenMin = 0;
    m_nWochenMax = kKeineGrenze;
    m_aMinuten = kMinutenStandard;
}

void CFa::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    CElement::CopyFrom(source, flags | 1);
    const auto* fach = dynamic_cast<const CFa*>(&source);
    if (fach == nullptr) return;
    m_strFachgruppe = fach->m_strFachgruppe;
    m_nCodes1 = fach->m_nCodes1;
    m_nLeer = fach->m_nLeer;
    m_nCodes2 = fach->m_nCodes2;
    m_cFolgeKla = fach->m_cFolgeKla;
    m_cFolgeLe = fach->m_cFolgeLe;
    m_nNachmittagMin = fach->m_nNachmittagMin;
    m_nNachmittagMax = fach->m_nNachmittagMax;
    m_nWochenMin = fach->m_nWochenMin;
    m_nWochenMax = fach->m_nWochenMax;
    m_aMinuten = fach->m_aMinuten;
}

void CFa::Normalize()
{
    if (m_cFolgeKla == ' ') m_cFolgeKla = 0;
    if (m_cFolgeLe == ' ') m_cFolgeLe = 0;
    if (m_nWochenMax == 0) {
        m_nWochenMax = kKeineGrenze;
        m_nCodes2 |= kWochenMaxLeer;
    }
}

void CFa::WriteFlagLetters(std::string& text) const
{
    CElement::WriteFlagLetters(text);
    AppendFlagLetters(text, m_nCodes1, kCodes1);
    AppendFlagLetters(text, m_nCodes2, kCodes2);
}

void CFa::ReadFlagLetters(std::string_view text)
{
    CElement::ReadFlagLetters(text);
    ReadFlagLetterBits(text, m_nCodes1, kCodes1);
    ReadFlagLetterBits(text, m_nCodes2, kCodes2);
}
