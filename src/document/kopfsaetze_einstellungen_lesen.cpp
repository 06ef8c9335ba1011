// Reading the header settings records: the dispatch by number, the clock
// times of the periods ("AA51", "AA52", "AA58") and the head of "AA53"
// (the backup and the school's region), and the switches only the reader
// sets.

#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/land.h"
#include "base/textrand.h"
#include "base/werteinstellungen.h"
#include "document/detail/kopfeinstellungen.h"
#include "document/detail/kopfeinstellungen_saetze.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/kopfwerte.h"
#include "model/landregeln.h"
#include "model/minuteneinstellungen.h"
#include "model/opteinstellungen.h"
#include "model/vtreinstellungen.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "model/zeitrasterschalter.h"

namespace {

using namespace kopf;

// Without day-specific period times every slot takes the times of its
// period's definition.
void SlotsNehmenPeriodenZeiten()
{
    CZeitraster& raster = TheZeitraster();
    if (GetZeitrasterSchalter().bTagesZeiten) return;
    for (int n = 1; n <= raster.GetStunden(); ++n) {
        const CZrStunde& stunde = *raster.GetStunde(n);
        if (static_cast<std::size_t>(stunde.m_nPeriode) >= raster.m_aStundenDefs.size()) continue;
        const CZrStundenDef& def = raster.m_aStundenDefs[stunde.m_nPeriode];
        raster.SetStundeZeiten(n, def.m_nVonStunde, def.m_nVonMinute, def.m_nBisStunde, def.m_nBisMinute);
    }
}

int Zwei(const std::string& z, std::size_t spalte) { return ParseFixedInt(z.data() + spalte, 2); }

void LeseStundenZeiten(int nr, std::string_view line)
{
    const std::string z = PadRightText(line, kBreiteZeiten);
    CZeitraster& raster = TheZeitraster();
    const int erste = nr % 10 == 2 ? kZeitenJeSatz + 1 : 1;
    for (int g = 0; g < kZeitenJeSatz; ++g) {
        const int periode = erste + g;
        // Only the periods of the completed grid take times.
        if (periode > raster.m_nStundenProTag || static_cast<std::size_t>(periode) >= raster.m_aStundenDefs.size()) {
            break;
        }
        const auto spalte = static_cast<std::size_t>(kZeitenAb + kZeitenGruppe * g);
        CZrStundenDef& def = raster.m_aStundenDefs[static_cast<std::size_t>(periode)];
        def.m_nVonStunde = static_cast<std::uint16_t>(Zwei(z, spalte));
        def.m_nVonMinute = static_cast<std::uint16_t>(Zwei(z, spalte + 2));
        def.m_nBisStunde = static_cast<std::uint16_t>(Zwei(z, spalte + 5));
        def.m_nBisMinute = static_cast<std::uint16_t>(Zwei(z, spalte + 7));
        raster.SetStundenZeit(periode);
    }
    SlotsNehmenPeriodenZeiten();
}

void LesePeriodenSatz(std::string_view line)
{
    CZeitraster& raster = TheZeitraster();
    for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) {
        if (static_cast<std::size_t>(periode) >= raster.m_aStundenDefs.size()) break;
        const std::string feld = GetFeld(line, periode);
        const int von = SplitPartInt(feld, 1);
        const int bis = SplitPartInt(feld, 2);
        CZrStundenDef& def = raster.m_aStundenDefs[static_cast<std::size_t>(periode)];
        def.m_nVonStunde = static_cast<std::uint16_t>(von / 100);
        def.m_nVonMinute = static_cast<std::uint16_t>(von % 100);
        def.m_nBisStunde = static_cast<std::uint16_t>(bis / 100);
        def.m_nBisMinute = static_cast<std::uint16_t>(bis % 100);
        def.m_aTexte[0] = SplitPart(feld, 3);
        def.m_aTexte[1] = SplitPart(feld, 4);
        raster.SetStundenZeit(periode);
    }
    // The grid's own rebuild would set the definitions back to their
    // default times: the slots take the times just read instead.
    SlotsNehmenPeriodenZeiten();
}

void LeseSchulSatz(std::string_view line)
{
    const std::string z = PadRightText(line, kBreiteAA53);
    int generationen = 0;
    int intervall = 0;
    ParseFixedIntRange(z.data() + kSicherungsZahl, 2, generationen, 0, 9, 3);
    ParseFixedIntRange(z.data() + kSicherungsIntervall, 3, intervall, 0, 999, 30);
    if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetSicherung(generationen, intervall);

    const std::string_view zeile(z);
    const auto text = [&](int spalte, int breite) {
        return std::string(OhneLeerraumAmEnde(zeile.substr(static_cast<std::size_t>(spalte), static_cast<std::size_t>(breite))));
    };
    SetLandKz(text(kLandKz, 2));
    SetBundeslandKz(text(kRegionKz, 5));
    CDaten& daten = TheDaten();
    const bool alt = daten.m_nKopfVersion < kSchulLayoutNeu;
    daten.m_strSchulart = text(kSchulart, alt ? kAltSchulartBreite : kSchulKzBreite);
    daten.m_strSchulNummer = text(alt ? kAltSchulNummer : kSchulNummer, kSchulKzBreite);
    LeseSchulFelder(line);
    // The regional rules follow the school just read.
    CreateLandRegeln(GetLandKz(), GetBundeslandKz());
}

}  // namespace

bool ReadKopfEinstellungen(int nr, std::string_view line)
{
    switch (nr) {
    case kModusSatz: LeseModusSatz(line); return true;
    case kZeitenSatz1:
    case kZeitenSatz2: LeseStundenZeiten(nr, line); return true;
    // The dispatcher goes on with "AA53": the country brings the code page
    // of the file's texts.
    case kSchulSatz: LeseSchulSatz(line); return false;
    case kZiffernSatz: LeseZiffernSatz(line); return true;
    case kInfoSatz: LeseInfoSatz(line); return true;
    case kKursSatz: LeseKursSatz(line); return true;
    case kZeitplanSatz: LeseZeitplanSatz(line); return true;
    case kPeriodenSatz: LesePeriodenSatz(line); return true;
    case kProfilSatz: LeseProfilSatz(line); return true;
    case kDbSatz: LeseDbSatz(line); return true;
    case kTextSatz: LeseTextSatz(line); return true;
    default: return false;
    }
}

void KopfLeseSchalterLoeschen()
{
    // "AA08" columns 21-25, "AA01" column 29 and its minute-data mark, the working modes of "AA30"
    // column 5, the value-calculation options of "AA53" columns 4-12 and
    // the header flag of "AA02" column 49 are only ever set by the reader:
    // each file starts without the last file's switches.
    COptEinstellungen& opt = TheOptEinstellungen();
    opt.m_bLehrerZuordnung = false;
    opt.m_bKeinFachfremderTausch = false;
    opt.m_bTauschGleichstuendig = false;
    opt.m_bTauschJahrgang = false;
    opt.m_bDialogSchalter = false;
    CKopfWerte& kopfWerte = TheKopfWerte();
    kopfWerte.m_bVtrJahresUpdate = false;
    kopfWerte.m_bKopfFlag = false;
    TheMinutenEinstellungen().m_bMinutenModus = false;
    GetZeitrasterSchalter().bMinutenDaten = false;
    TheVtrEinstellungen().m_bVertretungsModus = false;
    WertEinstellungen werte = GetWertEinstellungen();
    werte.m_nFlags = 0;
    werte.m_nFlags2 = static_cast<std::uint8_t>(werte.m_nFlags2 & ~0x01U);
    SetWertEinstellungen(werte);
}
