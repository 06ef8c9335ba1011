// A timetable element's (class, teacher, student, room) data-file records:
// it becomes the file reader's current timetable element for "SP"; "SP"
// holds the minimum break and the department (its reader looks the
// department up at once while a DIF/ASCII import runs).

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/flagbits.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzschreiben.h"
#include "model/elementdatei.h"
#include "model/elementfeld.h"
#include "model/elliste.h"
#include "model/lesezustand.h"
#include "model/stpel.h"

namespace {

constexpr int kSchreibenPauseSpalte = 3;
constexpr int kSchreibenPauseBreite = 3;
constexpr int kStpelErstesKomma = 6;

// The "SP" record: the minimum break as a fixed time in columns 3-5, read
// from lines of at least 6 characters; the department name in field 1.
constexpr std::size_t kPauseSpalte = 3;
constexpr int kPauseBreite = 3;
constexpr std::size_t kPauseMinLaenge = 6;
constexpr int kFeldAbteilung = 1;

}  // namespace

void ReadStpElRecord(CStpEl& el, std::string_view line)
{
    TheLeseZustand().m_pStpEl = &el;
    ReadElRecord(el, line);
}

void WriteStpElRecords(const CStpEl& el, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteElRecords(el, zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    const int zeile = zeilen.AddLine("SP", 0);
    satzschreiben::FesteZeit(zeilen, zeile, el.m_nMinPause, kSchreibenPauseSpalte, kSchreibenPauseBreite,
                             (el.m_nStpFlags & CStpEl::kPauseLeer) != 0);
    const int spalte = zeilen.PutFeld(zeile, kStpelErstesKomma, kPutLeer);
    PutElementFeld(zeilen, el.GetSPAbteilung(), zeile, spalte, kElFeldName);
}

void ReadStpElSP(CStpEl& el, std::string_view line, bool difImport)
{
    if (line.size() >= kPauseMinLaenge) {
        std::uint16_t pause = 0;
        if (ParseFixedTime(pause, line.data() + kPauseSpalte, kPauseBreite, CStpEl::kStandardPause) != 0) {
            el.m_nStpFlags |= CStpEl::kPauseLeer;
        } else {
            el.m_nStpFlags &= static_cast<std::uint8_t>(~CStpEl::kPauseLeer);
        }
        el.m_nMinPause = static_cast<std::int16_t>(pause);
    }
    const std::string name = GetFeld(line, kFeldAbteilung, kFeldTrenner);
    CAbt* abt = nullptr;
    if (difImport && !name.empty()) {
        if (CElListe* abteilungen = TheDaten().GetListe('M'))
            abt = dynamic_cast<CAbt*>(abteilungen->FindByName(name, 0));
    }
    el.SetSPAbteilung(name, abt);
}
