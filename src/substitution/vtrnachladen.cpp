#include "substitution/vtrnachladen.h"

#include <memory>

#include "base/meldung.h"
#include "base/programm.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeichenmittel.h"
#include "document/hdocumgebung.h"
#include "document/maskendatei.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/untliste.h"
#include "model/vtreinstellungen.h"
#include "substitution/vtrsettings_werte.h"
#include "substitution/padaten.h"
#include "substitution/tavero.h"

namespace {

constexpr int kTextVertretungsplanung = 16312;
constexpr int kMeldungSchulende = 61463;
constexpr int kMeldungKlassenBis = 61462;
// Austrian school types: 1 vocational school (its week ends on Sunday),
// 3 with the subjects' mark letters; both count as Austrian.
constexpr int kSchulartBerufsschule = 1;
constexpr int kSchulartOesterreich3 = 3;
constexpr int kLetzterWochentag = 7;

struct CVtrNachLadenAnmeldung {
    std::shared_ptr<CVtrNachLaden> nachLaden;
    INachLadenDienste* vorher = nullptr;
};
struct CVtrNachLadenHaken {
    using Typ = CVtrNachLadenAnmeldung;
};

void FragezeichenAnlegen()
{
    CDaten& daten = TheDaten();
    if (daten.FindElement("?", "L", 0) != nullptr) return;
    CElListe* lehrer = daten.GetListe('L');
    if (lehrer == nullptr) return;
    // Not stored while unused, in the file nor in the database: the teacher
    // joins the list without entering the database's change queue (a lesson
    // that names it queues it) and leaves the document unmodified.
    std::unique_ptr<CElement> neu = CElListe::NewElement('L');
    if (neu == nullptr) return;
    neu->m_strName = "?";
    neu->m_cArt = 'L';
    if (auto* le = dynamic_cast<CLe*>(lehrer->InsertBefore(std::move(neu), nullptr))) le->m_bNachLadenAngelegt = true;
}

void PausenaufsichtEinrichten()
{
    // The weights of the file, then the teachers' rows, the links and the
    // corridors' location codes.
    CPaDaten& pa = ThePaDaten();
    pa.NachLaden();
    // The plan's font: the program's drawing font at size 10.
    pa.m_Schrift = CZeichenMittel::Get().DefaultFont();
    pa.m_Schrift.m_nGroesse = 100;
    const int schulart = TheDaten().GetSchulart();
    pa.m_nOesterreich = schulart == kSchulartBerufsschule || schulart == kSchulartOesterreich3 ? 1 : 0;
    if (GetBundeslandKz() == "NRWE") pa.m_nOptionen |= CPaDaten::kOptionNRWE;
}

// The Austrian vocational school's week ends on Sunday: the school end and
// the classes' limits move there.
void BerufsschuleEinrichten()
{
    CTavero& tavero = TheTavero();
    tavero.m_Flags6 |= CTavero::kFlags6Oesterreich;
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    CDatum ende = sj.GetEnde();
    if (!ende.IsEmpty() && ende.GetWochentag() < kLetzterWochentag) {
        const CDatum beginn = sj.GetBeginn();
        ende = CDatum::FromTag(ende.GetTag() - ende.GetWochentag() + kLetzterWochentag);
        const bool gesperrt = (tavero.m_Flags3 & CTavero::kResetSperre) != 0;
        tavero.m_Flags3 |= CTavero::kResetSperre;
        TheDaten().SetSchuljahr(beginn, ende, 1);
        if (!gesperrt) tavero.m_Flags3 &= static_cast<std::uint8_t>(~CTavero::kResetSperre);
        ShowMeldung(-(kMeldungSchulende * 100 + 1));
    }
    // The day before the last one is free.
    const int index = sj.GetEnde().GetTag() - 1 - sj.GetBeginn().GetTag();
    if (index >= 0 && static_cast<std::size_t>(index) < sj.m_aKalender.size()) {
        sj.m_aKalender[static_cast<std::size_t>(index)].m_nFlags |= 0x04;
    }
    bool verschoben = false;
    if (const CElListe* klassen = TheDaten().GetListe('K')) {
        for (const auto& element : klassen->Elemente()) {
            auto* kla = dynamic_cast<CKla*>(element.get());
            if (kla == nullptr || kla->m_DatumBis.IsEmpty() || kla->m_DatumBis.GetWochentag() >= kLetzterWochentag) continue;
            const int bis = kla->m_DatumBis.GetTag();
            kla->m_DatumBis = CDatum::FromTag(bis - kla->m_DatumBis.GetWochentag() + kLetzterWochentag);
            verschoben = true;
        }
    }
    if (verschoben) ShowMeldung(-(kMeldungKlassenBis * 100 + 1));
    TheUntListe().UpdateDates();
}

}  // namespace

void VertretungNachLaden()
{
    HDocUmgebung().FortschrittSetzen(-1, LinguaText(kTextVertretungsplanung, 1));
    FragezeichenAnlegen();
    PausenaufsichtEinrichten();
    // The settings of the file reach the manager (the Austrian vocational
    // school then sets its own switches).
    VtrEinstellungenAnwenden(TheTavero(), TheVtrEinstellungen());
    VtrSchalterAnwenden(TheTavero(), TheVtrEinstellungen());
    if (TheDaten().GetSchulart() == kSchulartBerufsschule) BerufsschuleEinrichten();
    if (IMaskenDatei* masken = GetMaskenDatei()) masken->StandardMaskenAnlegen();
    CTavero& tavero = TheTavero();
    tavero.LinkVertretungen();
    tavero.Rebuild();
    if (TheVtrEinstellungen().m_bVertretungsModus) tavero.InitPlanung();
}

void CVtrNachLaden::VertretungVorbereiten()
{
    Weiter().VertretungVorbereiten();
    ::VertretungNachLaden();
}

void VtrNachLadenAnmelden()
{
    CVtrNachLadenAnmeldung& anmeldung = TheDienste().Wert<CVtrNachLadenHaken>();
    if (anmeldung.nachLaden) return;
    anmeldung.nachLaden = std::make_shared<CVtrNachLaden>(NachLadenDienste());
    anmeldung.vorher = SetNachLadenDienste(anmeldung.nachLaden.get());
}

void VtrNachLadenAbmelden()
{
    CVtrNachLadenAnmeldung& anmeldung = TheDienste().Wert<CVtrNachLadenHaken>();
    if (!anmeldung.nachLaden) return;
    SetNachLadenDienste(anmeldung.vorher);
    anmeldung = {};
}
