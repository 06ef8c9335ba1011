// Checks of a lesson before an edit or a placement, its morning periods and
// its subject-day counters.

#include <algorithm>
#include <memory>
#include <string>

#include "base/meldung.h"
#include "model/abt.h"
#include "model/aktabteilung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/fachtagzaehler.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untzeitwunschfrage.h"

namespace {

constexpr int kMeldungAbteilung = 10274;  // "Sie können nur Unterrcht der aktuellen Abteilung bearbeiten"

}  // namespace

bool CUnt::CheckZeitwuensche(int stunde, int meldungNr, IPlanFenster* fenster, int anzahl) const
{
    for (int i = 0; i < anzahl; ++i) {
        if (m_Zeitwunsch.Get(stunde + i) != CZeitwunschArray::kGesperrt) continue;
        if (UntZeitwunschFrage(meldungNr, GetNrText(kTextMitTitel), stunde, fenster) == 1) return true;
    }
    return CheckElementZeitwuensche(stunde, meldungNr, fenster, m_apKla, anzahl) == 1 ||
           CheckElementZeitwuensche(stunde, meldungNr, fenster, m_apLe, anzahl) == 1 ||
           CheckElementZeitwuensche(stunde, meldungNr, fenster, m_apFa, anzahl) == 1;
}

int CUnt::CheckAktAbt(int flags) const
{
    // The current department is the program's current element of kind 'M'.
    const CElement* abt = GetAktAbteilung();
    if (abt == nullptr || GetAbt() == abt) return 1;
    if ((flags & kAbtMeldung) != 0) {
        ShowMeldung(kMeldungAbteilung, GetNrText(kTextMitTitel) + "\n" + ElementText(abt, false, kTextMitArt));
    }
    return 0;
}

void CUnt::BerechneVormittagsStunden()
{
    const int stunden = m_nStunden;
    int vormittag = 0;
    for (const CFa* fa : m_apFa) {
        if (vormittag == stunden) break;
        if (fa != nullptr && fa->m_nNachmittagMax < stunden) vormittag = std::max(vormittag, stunden - fa->m_nNachmittagMax);
    }
    m_nVormittag = static_cast<std::uint8_t>(vormittag);
}

bool CUnt::IsNachmittagsMaxErreicht() const
{
    return std::any_of(m_apFachTagZaehler.begin(), m_apFachTagZaehler.end(), [](const CFachTagZaehler* zaehler) {
        return zaehler != nullptr && zaehler->m_pFa != nullptr && zaehler->GetStunden(1) >= zaehler->m_pFa->m_nNachmittagMax;
    });
}

bool CUnt::HasFachTagZaehler(const CFa* fa, const CKla* kla) const
{
    return std::any_of(m_apFachTagZaehler.begin(), m_apFachTagZaehler.end(), [&](const CFachTagZaehler* zaehler) {
        return zaehler != nullptr && zaehler->m_pFa == fa && zaehler->m_pKla == kla;
    });
}

void CUnt::BuildFachTagZaehler()
{
    if (m_apKla.empty()) {
        for (CFa* fa : m_apFa) {
            if (HasFachTagZaehler(fa, nullptr)) continue;
            m_apFachTagZaehler.push_back(TheDaten().AddFachTagZaehler(std::make_unique<CFachTagZaehler>(nullptr, fa)));
        }
        return;
    }
    const int klassen = static_cast<int>(m_apKla.size());
    const int faecher = static_cast<int>(m_apFa.size());
    for (int k = 1; k <= klassen; ++k) {
        CKla* kla = GetKla(k);
        if (kla == nullptr) continue;
        for (int s = 1; s <= faecher; ++s) {
            CFa* fa = GetFa(s);
            if (HasFachTagZaehler(fa, kla)) continue;
            const bool verbunden = std::any_of(m_aKoppZeilen.begin(), m_aKoppZeilen.end(), [&](const CKoppZeile& zeile) {
                return zeile.m_nFaIndex == s &&
                       std::find(zeile.m_aKlaIndex.begin(), zeile.m_aKlaIndex.end(), k) != zeile.m_aKlaIndex.end();
            });
            if (verbunden) m_apFachTagZaehler.push_back(kla->GetFachTagZaehler(fa));
        }
    }
}

void CUnt::UpdateBelegung(int stunde, int delta)
{
    for (CFachTagZaehler* zaehler : m_apFachTagZaehler) {
        if (zaehler != nullptr) zaehler->Add(stunde, delta, CFachTagZaehler::kModusDoppelMarken);
    }
}
