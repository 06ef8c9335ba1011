#include "database/dbzeitmessung.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>

#include "base/werttext.h"
#include "database/dbsitzungdienste.h"

namespace {

constexpr std::int32_t kKeinMinimum = 9999999;
constexpr int kKopfzeilen = 2;

bool Gueltig(int k) { return k >= 0 && k < CDbZeitmessung::kSlots; }

// A value in 1/100000 units as the value texts take it (a session of more
// than about six hours ends at their limit).
int Wert5(std::int64_t wert) { return static_cast<int>(std::clamp<std::int64_t>(wert, INT_MIN, INT_MAX)); }

// Milliseconds as seconds with three decimals (fewer by the setting).
std::string Sekunden(std::int64_t ms) { return FormatWert(Wert5(ms * 100), 3); }

// The share of the reference in percent with two decimals; 0 without a
// reference.
std::string Prozent(std::int64_t ms, std::int64_t referenz)
{
    const std::int64_t wert = referenz == 0 ? 0 : (ms * 10000000 + 500000) / referenz;
    return FormatWert(Wert5(wert), 2);
}

}  // namespace

std::uint32_t CDbZeitmessung::Jetzt()
{
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

int CDbZeitmessung::Measure(int k, int flags) { return Measure(k, flags, Jetzt()); }

int CDbZeitmessung::Measure(int k, int flags, std::uint32_t jetzt)
{
    if (!Gueltig(k)) return 0;
    CZaehler& z = m_Zaehler[static_cast<std::size_t>(k)];
    const auto now = static_cast<std::int32_t>(jetzt);
    if ((flags & kStart) != 0) {
        z.start = now;
        return 1;
    }
    if (z.start == 0) return 0;
    z.ende = now;
    // A measurement within one millisecond is not counted; the next stop
    // measures from the same start.
    if (now == z.start) return 0;
    if (z.anzahl == 0) z.minimum = kKeinMinimum;
    const auto dauer = static_cast<std::int32_t>(jetzt - static_cast<std::uint32_t>(z.start));
    ++z.anzahl;
    z.letzte = dauer;
    if (dauer < z.minimum) z.minimum = dauer;
    if (dauer > z.maximum) z.maximum = dauer;
    z.summe += dauer;
    z.start = 0;
    return 1;
}

const CDbZeitmessung::CZaehler& CDbZeitmessung::Zaehler(int k) const
{
    return m_Zaehler[static_cast<std::size_t>(Gueltig(k) ? k : 0)];
}

const char* CDbZeitmessung::Bezeichnung(int k)
{
    static constexpr std::array<const char*, kSlots> kNamen = {
        "Asynchron Write", "Asynchron Read", "Write Aktion", "Write direct", "Read/Write User", "No Database", "Total"};
    return Gueltig(k) ? kNamen[static_cast<std::size_t>(k)] : "";
}

std::vector<std::vector<std::string>> CDbZeitmessung::Tabelle() const
{
    std::vector<std::vector<std::string>> t(kZeilen, std::vector<std::string>(kSpalten));
    const std::string dauer = "Dauer in Sekunden";
    t[0] = {"", "Anz.", dauer, dauer, dauer, dauer, "%"};
    t[1] = {"", "Anz.", "Min.", "Max.", "Durchs.", "Total", "%"};
    const std::int64_t referenz = m_Zaehler[kGesamt].summe;
    std::int64_t rest = referenz;
    for (int k = 0; k < kSlots; ++k) {
        std::vector<std::string>& zeile = t[static_cast<std::size_t>(k + kKopfzeilen)];
        zeile[0] = Bezeichnung(k);
        const CZaehler& z = m_Zaehler[static_cast<std::size_t>(k)];
        if (z.anzahl == 0) continue;
        zeile[1] = std::to_string(z.anzahl);
        if (z.minimum != 0) zeile[2] = Sekunden(z.minimum);
        if (z.maximum != 0) zeile[3] = Sekunden(z.maximum);
        if (const std::int32_t schnitt = z.summe / z.anzahl; schnitt != 0) zeile[4] = WertText(Wert5(std::int64_t{schnitt} * 100), 3);
        if (z.summe != 0) {
            zeile[5] = Sekunden(z.summe);
            zeile[6] = Prozent(z.summe, referenz);
        }
        if (k <= kOhneDatenbank) rest -= z.summe;
    }
    std::vector<std::string>& ohne = t[kOhneDatenbank + kKopfzeilen];
    ohne[5] = Sekunden(rest);
    ohne[6] = Prozent(rest, referenz);
    return t;
}

void CDbZeitmessung::DialogZeigen() const
{
    if (IDbZeitDialog* dialog = GetDbZeitDialog()) dialog->Zeigen(*this);
}
