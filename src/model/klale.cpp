// The class and teacher base: defaults, copy, comparison, flag letters and
// the main record.

#include "model/klale.h"

#include "base/kennbuchstaben.h"
#include "model/detail/satzspalten.h"

namespace {

// The planning marks and their letters, in writing order.
struct GrenzBuchstabe {
    char buchstabe;
    std::uint8_t bit;
};
constexpr GrenzBuchstabe kGrenzBuchstaben[] = {
    {'H', CKlaLe::kEinHalbtag},
    {'M', CKlaLe::kMittagHohl},
    {'Y', CKlaLe::kRandSperren},
};

// The marks that count when two elements are compared.
constexpr std::uint8_t kVergleichBits = CKlaLe::kRandSperren | CKlaLe::kMittagHohl | CKlaLe::kEinHalbtag;

}  // namespace

CKlaLe::CKlaLe() { CKlaLe::Reset(); }

CKlaLe::~CKlaLe() = default;

void CKlaLe::Reset()
{
    m_nGrenzFlags = kGrenzFlagsStandard;
    m_nGrenzFlags2 = kGrenzFlags2Standard;
    m_nMittagMin = 0;
    m_nMittagMax = kKeineGrenze;
    m_nStdProTagMin = 0;
    m_nStdProTagMax = kKeineGrenze;
    m_nMinutenProTagMin = 0;
    m_nMinutenProTagMax = kGanzerTag;
    m_nMittagMinutenMin = 0;
    m_nMittagMinutenMax = kMittagMinutenStandard;
    m_pAdresse.reset();
}

bool CKlaLe::IsEqual(const CElement& other) const
{
    if (!CStpEl::IsEqual(other)) return false;
    if (IsGeloescht() && other.IsGeloescht()) return true;
    const auto* klaLe = dynamic_cast<const CKlaLe*>(&other);
    if (klaLe == nullptr || !m_TagesWerte.IsEqual(klaLe->m_TagesWerte)) return false;
    if (((m_nGrenzFlags ^ klaLe->m_nGrenzFlags) & kVergleichBits) != 0) return false;
    return m_nMittagMin == klaLe->m_nMittagMin && m_nMittagMax == klaLe->m_nMittagMax &&
           m_nStdProTagMin == klaLe->m_nStdProTagMin && m_nStdProTagMax == klaLe->m_nStdProTagMax &&
           m_nMinutenProTagMin == klaLe->m_nMinutenProTagMin && m_nMinutenProTagMax == klaLe->m_nMinutenProTagMax &&
           m_nMittagMinutenMin == klaLe->m_nMittagMinutenMin && m_nMittagMinutenMax == klaLe->m_nMittagMinutenMax;
}

void CKlaLe::CopyFrom(const CElement& source, int flags)
{
    if (&source == this) return;
    if ((flags & 1) == 0) ClearData();
    CStpEl::CopyFrom(source, flags | 1);
    m_pAdresse.reset();
    const auto* quelle = dynamic_cast<const CKlaLe*>(&source);
    if (quelle == nullptr) return;
    m_TagesWerte = quelle->m_TagesWerte;
    m_nGrenzFlags = quelle->m_nGrenzFlags;
    m_nGrenzFlags2 = quelle->m_nGrenzFlags2;
    m_nMittagMin = quelle->m_nMittagMin;
    m_nMittagMax = quelle->m_nMittagMax;
    m_nStdProTagMin = quelle->m_nStdProTagMin;
    m_nStdProTagMax = quelle->m_nStdProTagMax;
    m_nMinutenProTagMin = quelle->m_nMinutenProTagMin;
    m_nMinutenProTagMax = quelle->m_nMinutenProTagMax;
    m_nMittagMinutenMin = quelle->m_nMittagMinutenMin;
    m_nMittagMinutenMax = quelle->m_nMittagMinutenMax;
    // The address is the element's own.
    if (quelle->m_pAdresse != nullptr) m_pAdresse = std::make_unique<CAdresse>(*quelle->m_pAdresse);
}

void CKlaLe::ClearData()
{
    m_pAdresse.reset();
    CStpEl::ClearData();
}

void CKlaLe::WriteFlagLetters(std::string& text) const
{
    CStpEl::WriteFlagLetters(text);
    for (const GrenzBuchstabe& flag : kGrenzBuchstaben) {
        AppendFlagLetter(text, flag.buchstabe, (m_nGrenzFlags & flag.bit) != 0);
    }
}

void CKlaLe::ReadFlagLetters(std::string_view text)
{
    CStpEl::ReadFlagLetters(text);
    for (const GrenzBuchstabe& flag : kGrenzBuchstaben) {
        SetzeBits(m_nGrenzFlags, flag.bit, HasFlagLetter(text, flag.buchstabe));
    }
}

bool CKlaLe::HasZeitwuensche() const
{
    if (IsMinutenStundenplan()) return m_pZeitSpannen != nullptr && !m_pZeitSpannen->m_aSpannen.empty();
    return m_Zeitwunsch.HasValues() || m_TagesWerte.HasValues();
}
