// The period manager's check after a file was read or the school year was
// divided: periods of one short name are reported, and every period is
// loaded and stored once so that its stores hold what a store produces.

#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/periodenverw.h"
#include "model/detail/textnummern.h"

namespace {

constexpr int kGleicheNamen = 10236;        // "Zwei Stundenplanperioden mit selbem Namen"
constexpr int kEineLoeschen = 10237;        // "Bitte eine der beiden Perioden löschen"

int Zeile1(int nr) { return -(nr * 100 + 1); }

}  // namespace

void CPeriodenVerw::CheckNachLaden()
{
    ZahlAktualisieren();
    for (std::size_t i = 0; i < m_apPerioden.size(); ++i) m_apPerioden[i]->m_nIndex = static_cast<std::uint8_t>(i);
    CPeriode* aktiv = m_pAktivePeriode;
    if (m_apPerioden.size() < 2 || aktiv == nullptr) return;

    // The list may not change while it is walked: the switches below only
    // move data.
    std::vector<CPeriode*> perioden;
    for (const auto& periode : m_apPerioden) perioden.push_back(periode.get());
    for (std::size_t i = 0; i < perioden.size(); ++i) {
        CPeriode* periode = perioden[i];
        if (periode == aktiv) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const CPeriode& vorher = *perioden[j];
            if (vorher.m_strName != periode->m_strName) continue;
            const std::string namen = LinguaText(kTextPeriode, 1) + ": " + vorher.m_strName + ", " + periode->m_strName + "\n";
            ShowMeldung(Zeile1(kGleicheNamen), namen, Zeile1(kEineLoeschen));
        }
        Wechseln(nullptr, periode, kNachLaden);
        Wechseln(periode, nullptr, kNachLaden);
    }
    Wechseln(nullptr, aktiv, 0);
    Wechseln(aktiv, nullptr, kNachLaden);
}
