// The working mode of the settings object: file, database or substitution
// planning.

#include "model/daten.h"
#include "model/fensterdienste.h"
#include "model/untdatenbank.h"
#include "model/vertretungsdienste.h"

namespace {

// The mode bars of the main frame.
constexpr int kBalkenDatei = 2;
constexpr int kBalkenDatenbank = 4;
constexpr int kBalkenVertretung = 8;

constexpr std::uint8_t kUmschaltBits = CDaten::kModusDatenbank | CDaten::kModusVertretung;

}  // namespace

int CDaten::SetModus(int argument)
{
    const std::uint8_t alt = m_nModus;
    std::uint8_t neu = kModusDatei;
    if (IsUntDbModus()) {
        neu = kModusDatenbank;
        if ((alt & kModusDatenbank) == 0) {
            // A school comes from the database with the planning of the
            // timetable; substitution planning is begun there anew.
            if (IVertretungsDienste* vertretung = GetVertretungsDienste()) vertretung->Ausschalten();
        } else if (IstVertretungAktiv()) {
            // The database keeps the absences and substitutions: they are
            // planned there as in a file.
            neu |= kModusVertretung;
        }
    } else if (IstVertretungAktiv()) {
        neu = kModusVertretung | kModusDatei;
    }
    m_nModus = neu;
    if (alt == 0 || ((alt ^ neu) & kUmschaltBits) == 0) return 0;
    const int balken = (neu & kModusDatenbank) != 0    ? kBalkenDatenbank
                       : (neu & kModusVertretung) != 0 ? kBalkenVertretung
                                                       : kBalkenDatei;
    IFensterDienste* dienste = GetFensterDienste();
    return dienste != nullptr ? dienste->ModusWechseln(balken, alt & kUmschaltBits, neu & kUmschaltBits, argument) : 0;
}

char CDaten::GetModusZeichen() const
{
    if ((m_nModus & kModusDatenbank) != 0) return 'M';
    if ((m_nModus & kModusVertretung) != 0) return 'V';
    return 'U';
}

bool CDaten::IstModusZeichen(char zeichen) const
{
    const char modus = GetModusZeichen();
    return zeichen == modus || (modus == 'U' && zeichen == ' ');
}
