// Reading a corridor's own records: "GA" (dislocation) and "GZ" (break
// supervisions, three fields per entry).

#include <algorithm>
#include <string>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/zeitrasterbasis.h"
#include "model/detail/satzspalten.h"
#include "model/gang.h"

namespace {

constexpr std::size_t kDislozSpalte = 2;
constexpr std::size_t kGzFelderAb = 2;

}  // namespace

void CGang::ReadGA(std::string_view line) { m_cDisloz = satzspalten::Aufgefuellt(line, kDislozSpalte + 1)[kDislozSpalte]; }

void CGang::ReadGZ(std::string_view line)
{
    const std::string_view felder = satzspalten::FelderAb(line, kGzFelderAb);
    const CZeitrasterBasis& raster = AktivesZeitraster();
    // Every field of the line is read, however many entries it holds.
    for (int n = 1;; n += 3) {
        const std::string zeit = GetFeld(felder, n + 1);
        if (zeit.size() < 2 || zeit[0] < '1' || zeit[0] - '0' > raster.GetTage()) return;
        const int tag = zeit[0] - '0';
        const int pause = TextToInt(std::string_view(zeit).substr(1));
        if (pause <= 0 || raster.FindStunde(tag, pause) == 0) return;

        CAufsichtEintrag eintrag;
        eintrag.m_strName = GetFeld(felder, n);
        eintrag.m_nWochentag = static_cast<std::uint16_t>(tag);
        eintrag.m_nPause = static_cast<std::uint16_t>(pause);
        const std::string werte = GetFeld(felder, n + 2);
        const int periode = SplitPartInt(werte, 1, '~');
        const int dauer = SplitPartInt(werte, 2, '~');
        if (periode != 0 || dauer != 0) {
            eintrag.m_nPeriode = static_cast<std::uint8_t>(periode);
            eintrag.m_nArt = static_cast<std::uint8_t>(dauer);
        }
        const bool bekannt = std::any_of(m_aAufsichten.begin(), m_aAufsichten.end(), [&](const CAufsichtEintrag& e) {
            return e.m_nWochentag == eintrag.m_nWochentag && e.m_nPause == eintrag.m_nPause &&
                   e.m_nPeriode == eintrag.m_nPeriode;
        });
        if (!bekannt) m_aAufsichten.push_back(std::move(eintrag));
    }
}
