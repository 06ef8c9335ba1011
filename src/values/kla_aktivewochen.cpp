// The number of school weeks in which a class is taught.

#include "model/kla.h"
#include "model/schuljahr.h"

namespace {

// Bit 2 of a calendar day: not a school day.
constexpr std::uint8_t kKeinSchultag = 0x04;

}  // namespace

int CKla::GetAktiveWochen() const
{
    CSchuljahr& jahr = TheSchuljahr();
    const int beginn = jahr.GetBeginn().GetTag();
    const int ende = jahr.GetEnde().GetTag();
    if (beginn == 0 || ende < beginn) return 0;
    const int von = (m_nKlaFlagsA & kVonLeer) != 0 || m_DatumVon.IsEmpty() ? beginn : m_DatumVon.GetTag();
    const int bis = (m_nKlaFlagsA & kBisLeer) != 0 || m_DatumBis.IsEmpty() ? ende : m_DatumBis.GetTag();
    // Per school week: whether it shares a day with the class's dates and
    // whether it holds a school day.
    int anzahl = 0;
    int woche = -1;
    bool aktiv = false;
    bool schultag = false;
    const auto abschliessen = [&] {
        if (woche > 0 && aktiv && schultag) ++anzahl;
    };
    for (int tag = beginn; tag <= ende; ++tag) {
        const CSjTag* satz = jahr.GetTagRecord(tag);
        if (satz == nullptr) continue;
        if (satz->m_nSchulwoche != woche) {
            abschliessen();
            woche = satz->m_nSchulwoche;
            aktiv = schultag = false;
        }
        if (tag >= von && tag <= bis) aktiv = true;
        if ((satz->m_nFlags & kKeinSchultag) == 0) schultag = true;
    }
    abschliessen();
    return anzahl;
}
