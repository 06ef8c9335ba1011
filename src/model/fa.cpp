#include "model/fa.h"

#include "base/kennbuchstaben.h"
#include "model/daten.h"
#include "model/detail/satzspalten.h"
#include "model/lesezustand.h"

namespace {

struct CodeBuchstabe {
    char buchstabe;
    std::uint8_t bit;
};

// The subject codes' letters, in writing order.
constexpr CodeBuchstabe kCodes1[] = {
    {'D', CFa::kDoppelStreng}, {'E', CFa::kDoppelUeberPause}, {'F', CFa::kWahlfach},  {'H', CFa::kHauptfach},
    {'a', CFa::kAlleKlassen},  {'G', CFa::kNichtRand},        {'R', CFa::kRandfach}, {'2', CFa::kMehrmalsAmTag},
};
constexpr CodeBuchstabe kCodes2[] = {
    {'b', CFa::kBereitschaft},
    {'d', CFa::kBereitschaftWert},
    {'n', CFa::kNichtVertreten},
    {'z', CFa::kEntfallNichtZaehlen},
};

template <std::size_t N>
void SchreibeCodes(std::string& text, const CodeBuchstabe (&codes)[N], std::uint8_t bits)
{
    for (const CodeBuchstabe& code : codes) AppendFlagLetter(text, code.buchstabe, (bits & code.bit) != 0);
}

template <std::size_t N>
void LiesCodes(std::string_view text, const CodeBuchstabe (&codes)[N], std::uint8_t& bits)
{
    for (const CodeBuchstabe& code : codes) satzspalten::SetzeBits(bits, code.bit, HasFlagLetter(text, code.buchstabe));
}

}  // namespace

CFa::CFa() { ResetFach(); }

CFa::CFa(std::string_view satz)
{
    TheLeseZustand().m_pListe = TheDaten().GetListe('F');
    ResetFach();
    CFa::ReadRecord(satz);
}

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

void CFa::ReadRecord(std::string_view line)
{
    TheLeseZustand().m_pFa = this;
    CElement::ReadRecord(line);
}

void CFa::WriteFlagLetters(std::string& text) const
{
    CElement::WriteFlagLetters(text);
    SchreibeCodes(text, kCodes1, m_nCodes1);
    SchreibeCodes(text, kCodes2, m_nCodes2);
}

void CFa::ReadFlagLetters(std::string_view text)
{
    CElement::ReadFlagLetters(text);
    LiesCodes(text, kCodes1, m_nCodes1);
    LiesCodes(text, kCodes2, m_nCodes2);
}
