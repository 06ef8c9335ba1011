// Request 100 of the Atlantis link: a lesson in the lesson window of the
// classes or teachers, or an element's timetable in substitution mode.

#include <charconv>

#include "base/codepage.h"
#include "base/datum.h"
#include "base/landcodepage.h"
#include "calendar/kalender.h"
#include "document/fenster.h"
#include "document/hdoc.h"
#include "interfaces/formatsuche.h"
#include "interfaces/germany/atlantisfenster.h"
#include "interfaces/germany/atlantislink.h"
#include "model/daten.h"
#include "model/untliste.h"
#include "substitution/tavero.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

void AtlantisAnsichtenAktualisieren(std::uint32_t hinweis)
{
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->UpdateAllViews(nullptr, hinweis);
}

// Lesson numbers are decimal digits; an empty field is lesson 0.
int AtlantisUntNummer(const std::string& text)
{
    int nummer = 0;
    std::from_chars(text.data(), text.data() + text.size(), nummer);
    return nummer;
}

}  // namespace

int CAtlantisLink::AtlantisShowElement(std::int64_t sender)
{
    std::vector<std::uint8_t>* block = AnfrageOeffnen(sender);
    if (block == nullptr || !FuerMich(*block, true)) return 0;
    const std::int32_t status = Zeigen(*block);
    Abschliessen(*block, status, sender, status == kStatusFertig ? kAntwortGezeigt : kAntwortFehler);
    return 1;
}

std::int32_t CAtlantisLink::Zeigen(const std::vector<std::uint8_t>& block)
{
    const char art = static_cast<char>(block[kArt]);
    const std::string name = CodepageToUtf8(atlantis::FeldText(block, kName, kNameLaenge), LandCodepage());
    if (art == 'U') {
        const char fensterArt = block[kFensterArt] == 'K' ? 'K' : 'L';
        int index = -1;
        CMask0* maske = FindMaskeDef(FensterTyp("Un"), fensterArt, "", index);
        if (maske == nullptr && index >= 0) maske = TheAnsichtenVerw().GetMasken()[static_cast<std::size_t>(index)].get();
        if (maske != nullptr) {
            maske->CreateMaske();
            maske->Open(0);
        }
        if (CUnt* unt = TheUntListe().FindByNr(AtlantisUntNummer(name), 0)) {
            TheDaten().m_pAktUnt = unt;
            AtlantisAnsichtenAktualisieren(1);
        }
        return maske != nullptr ? kStatusFertig : kStatusKeinFenster;
    }
    int index = -1;
    CStp* format = FindStpFormat(FensterTyp("St"), art, "", index);
    if (format == nullptr && index >= 0) format = GetStpListe()[static_cast<std::size_t>(index)];
    TheTavero().SetVtrModus(true);
    if (format == nullptr) return kStatusKeinFenster;
    CStpLayout* layout = AtlantisStpFensterZeigen(*format);
    if (layout == nullptr) return kStatusKeinFenster;
    std::int32_t status = kStatusFertig;
    if (layout->ShowElementByName(name, CStpLayout::kNurGezeigteArt) == 1) {
        layout->Fill();
    } else {
        status = kStatusNichtGefunden;
    }
    const std::string von = atlantis::FeldText(block, kDatumVon, kDatumVonLaenge);
    if (!von.empty()) {
        const CDatum datum = DatumFromText(von, 0);
        if (!datum.IsEmpty()) TheKalender().SetAktTag(datum.GetTag(), nullptr, true);
    }
    return status;
}
