// Whether a teacher counts as quasi full-time in the Austrian reports, and
// whether he belongs to another school.

#include "model/daten.h"
#include "model/element.h"
#include "model/le.h"

namespace {

constexpr std::int32_t kQuasiVon = 19500;  // thousandths of an hour
constexpr std::int32_t kQuasiBis = 19999;

}  // namespace

bool CLe::IstQuasi() const
{
    return m_nWochenSoll >= kQuasiVon && m_nWochenSoll <= kQuasiBis && HatElementMerkmal(this, "Qq");
}

bool CLe::IstFremdlehrer() const
{
    return !m_strStammschule.empty() && m_strStammschule != TheDaten().m_strSchulNummer;
}
