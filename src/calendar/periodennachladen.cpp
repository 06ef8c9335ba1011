#include "calendar/periodennachladen.h"

#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/periodenverw.h"

namespace {

constexpr int kTextPeriode = 6018;          // "Periode"
constexpr int kGleicheNamen = 10236;        // "Zwei Stundenplanperioden mit selbem Namen"
constexpr int kEineLoeschen = 10237;        // "Bitte eine der beiden Perioden löschen"
// Wechseln flags: a switch inside a larger operation.
constexpr int kTeilSchritt = 0x01;

int Zeile1(int nr) { return -(nr * 100 + 1); }

}  // namespace

void CheckNachLaden()
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    verw.ZahlAktualisieren();
    for (std::size_t i = 0; i < verw.m_apPerioden.size(); ++i) {
        verw.m_apPerioden[i]->m_nIndex = static_cast<std::uint8_t>(i);
    }
    CPeriode* aktiv = verw.m_pAktivePeriode;
    if (verw.m_apPerioden.size() < 2 || aktiv == nullptr) return;

    for (std::size_t i = 0; i < verw.m_apPerioden.size(); ++i) {
        const CPeriode* periode = verw.m_apPerioden[i].get();
        if (periode == aktiv) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const CPeriode& vorher = *verw.m_apPerioden[j];
            if (vorher.m_strName != periode->m_strName) continue;
            const std::string namen =
                LinguaText(kTextPeriode, 1) + ": " + vorher.m_strName + ", " + periode->m_strName + "\n";
            ShowMeldung(Zeile1(kGleicheNamen), namen, Zeile1(kEineLoeschen));
        }
        // Gap: each such period is loaded and stored once (a switch inside
        // a larger operation) when the switch loads and stores every kind of
        // period data; today's switch would leave lessons of that period in
        // the lesson list.
    }
    verw.UpdateTage(0);
    verw.Wechseln(nullptr, aktiv, 0);
    verw.Wechseln(aktiv, nullptr, kTeilSchritt);
}
