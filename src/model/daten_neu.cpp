// The settings object's defaults for a new document: the placeholder
// elements, the default school year and the default time grid.

#include <ctime>

#include "base/land.h"
#include "base/lokalzeit.h"
#include "base/werteinstellungen.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/kopfwerte.h"
#include "model/schuljahr.h"
#include "model/standardelemente.h"
#include "model/stpel.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/klausurdatei.h"
#include "model/vertretungsdatei.h"
#include "model/vtreinstellungen.h"
#include "model/zeitraster.h"

namespace {

// The lists that always hold an element, in the order the placeholders are
// made: classes, teachers, rooms, subjects, corridors, curricula,
// departments, lesson groups.
constexpr const char* kStandardArten = "KLRFHSMG";

// The default grid.
constexpr int kTage = 6;
constexpr int kPerioden = 10;
constexpr int kNachmittag = 4;
constexpr int kMittagVon = 6;
constexpr int kMittagBis = 7;

// The days of the week from the first one that the school year counts.
constexpr int kTageBisEnde = 4;

}  // namespace

int RemoveDotElements(CElListe& liste)
{
    for (int i = liste.GetSize() - 1; i >= 0; --i) {
        const CElement* element = liste.GetAt(i);
        if (element == nullptr || element->m_strName != kPlatzhalterName) continue;
        // The element of a period group stays: the group holds it.
        if (const auto* stpEl = dynamic_cast<const CStpEl*>(element); stpEl != nullptr && stpEl->m_pPerioden != nullptr) continue;
        // The current elements keep their order without it.
        CDaten& daten = TheDaten();
        const auto akt = daten.GetAktElemente();
        daten.ClearAktElemente();
        for (CElement* e : akt) {
            if (e != nullptr && e != element) daten.PutAktElement(e);
        }
        liste.Remove(element);
    }
    return liste.GetSize();
}

std::pair<CDatum, CDatum> StandardSchuljahr(int jahr)
{
    CDatum beginn;
    beginn.Set(jahr * 10000 + 801, 1);
    beginn.ToWochenAnfang();
    CDatum ende;
    ende.Set((jahr + 1) * 10000 + 630, 1);
    ende.ToWochenAnfang();
    ende.AddTage(kTageBisEnde);
    return {beginn, ende};
}

void CDaten::CreateDefaultElements()
{
    for (const char* art = kStandardArten; *art != 0; ++art) {
        if (CElListe* liste = GetListe(*art)) RemoveDotElements(*liste);
    }
    for (const char* art = kStandardArten; *art != 0; ++art) {
        CElListe* liste = GetListe(*art);
        if (liste == nullptr || liste->GetSize() > 0) continue;
        std::unique_ptr<CElement> platzhalter = CElListe::NewElement(*art);
        if (platzhalter == nullptr) continue;
        platzhalter->m_nFlags2 |= kPlatzhalterFlag;
        platzhalter->m_strName = kPlatzhalterName;
        liste->Add(std::move(platzhalter));
    }
    CUntListe& unterrichte = TheUntListe();
    if (unterrichte.GetCount() == 0) unterrichte.NewUnt();
}

void CDaten::SetDefaultZeitraster()
{
    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(kTage, kPerioden, kNachmittag, 0, 1, kMittagVon, kMittagBis);
    raster.CreateTage();
    for (int tag = 1; tag <= kTage; ++tag) {
        raster.SetTagesbereich(tag, 1, kMittagVon, kMittagBis, kPerioden, 0, 0);
        raster.m_aTage[static_cast<std::size_t>(tag)].m_aPausen.fill(CZrPause{});
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
}

void CDaten::NewDocDefaults()
{
    // Gap: no rule says what reads the print header's page flag, so it is not kept.
    TheKopfWerte().m_bKopfFlag = false;
    ResetWertEinstellungen();
    TheSchuljahr().BuildKalender();
    CreateDefaultElements();
    // An Austrian school (other than type 2) starts with the official
    // absence reasons.
    if (GetLandKz() == "AT" && GetSchulart() != 2) CreateAtAbsenzGruende();
    if (IKlausurDatei* klausuren = GetKlausurDatei()) klausuren->DeleteAll();
    TheVtrEinstellungen().m_bVertretungsModus = false;
    TheZeitraster().SetDefaultVormittag();

    // The grid comes before the school year: the year's recount of the
    // lessons' validity ranges needs the school days of the grid (on an
    // empty grid the default lesson would be reported as never taking
    // place).
    SetDefaultZeitraster();
    int jahr = 2000;
    if (const auto teile = LokaleZeitteile(std::time(nullptr))) jahr = teile->tm_year + 1900;
    const auto [beginn, ende] = StandardSchuljahr(jahr);
    SetSchuljahr(beginn, ende, 0);
    // Substitution planning starts afresh, its calendar of this school year.
    if (IVertretungsDatei* vertretung = GetVertretungsDatei()) vertretung->NeuesDokument();
    // In database mode the new school's settings go to the database at once.
    if (CUntDbDienst* db = GetUntDbDienst(); db != nullptr && db->IsDbModus()) db->WriteCommonData(0, 0);
    m_bNeuesDokument = 1;
}
