#include "schulgenerator/demoschule.h"

#include <array>
#include <tuple>
#include <vector>

#include "calendar/kalender.h"
#include "calendar/periodendatei.h"
#include "document/nachladendienste.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "document/stpdatei.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elliste.h"
#include "model/gang.h"
#include "model/infoeinstellungen.h"
#include "model/le.h"
#include "model/klausurdatei.h"
#include "model/periodendatei.h"
#include "model/standardelemente.h"
#include "model/vertretungsdatei.h"
#include "model/vertretungsdienste.h"
#include "model/vertretungszaehler.h"
#include "model/zeitraster.h"
#include "model/zrstundendef.h"
#include "exams/klausur.h"
#include "substitution/taverodienste.h"
#include "substitution/vertretungsdatei.h"
#include "substitution/vtrnachladen.h"
#include "timetable/stdformate.h"
#include "timetable/stpliste.h"

namespace demoschule {

namespace {

std::time_t SpeicherZeit() { return kSpeicherZeit; }

// Every teacher has a personnel number and an employment code, as the
// salary and extra-duty reports ask for them.
void PersonalNummernAnlegen()
{
    std::vector<CElement*> lehrer;
    TheDaten().GetListe('L')->GetElemente(lehrer, 0);
    int nummer = 1000;
    for (CElement* element : lehrer) {
        auto* le = dynamic_cast<CLe*>(element);
        if (le == nullptr) continue;
        le->m_strPersonalNr = std::to_string(++nummer);
        le->m_strStatus = "L1";
    }
}

// The hall and the yard are watched in the breaks before the third and the
// fifth period, by the teachers in turn. They replace the corridors'
// placeholder, as a load does.
void AufsichtenAnlegen()
{
    std::vector<CElement*> lehrer;
    TheDaten().GetListe('L')->GetElemente(lehrer, 0);
    std::erase_if(lehrer, [](const CElement* le) { return le->m_strName == "."; });
    if (lehrer.empty()) return;
    const CZeitraster& raster = TheZeitraster();
    constexpr std::array<int, 2> kPausen{3, 5};
    constexpr std::array<std::pair<const char*, const char*>, 2> kGaenge{{{"Aula", "Aula"}, {"Hof", "Schulhof"}}};
    std::size_t naechster = 0;
    CElListe& gaenge = *TheDaten().GetListe('H');
    for (const auto& [kurz, lang] : kGaenge) {
        auto* gang = static_cast<CGang*>(gaenge.GetOrCreate(kurz, 0, nullptr));
        gang->m_strLangname = lang;
        for (int tag = 1; tag <= raster.GetTage(); ++tag) {
            for (const int pause : kPausen) {
                CElement* wer = lehrer[naechster++ % lehrer.size()];
                CAufsichtEintrag& eintrag = gang->AddAufsichtEintrag(wer, tag, pause);
                const CZrStundenDef* def = raster.GetStundenDef(pause);
                if (def != nullptr && def->m_nPauseVor > 0) eintrag.m_nArt = static_cast<std::uint8_t>(def->m_nPauseVor);
            }
        }
    }
    RemoveDotElements(gaenge);
}

// The timetable formats a load outside a batch run would bring, stored, so
// that a batch run finds the ones the Info profile names; and the profile
// that publishes the timetables of the classes, teachers and rooms.
void InfoProfilAnlegen()
{
    TheDaten().CreateStdFormate();
    FormatNutzungenSetzen();
    CInfoStatischSettings& profil = TheInfoEinstellungen().m_aStatisch[0];
    profil.m_nZustand = 2;
    profil.m_strName = kInfoProfil;
    for (const auto& [format, art, name] : {std::tuple{EInfoFormat::Klasse, EInfoArt::Klassen, "Kla1"},
                                            std::tuple{EInfoFormat::Lehrer, EInfoArt::Lehrer, "Leh1"},
                                            std::tuple{EInfoFormat::Raum, EInfoArt::Raeume, "Rau1"}}) {
        profil.m_aFormatNamen[static_cast<std::size_t>(format)] = name;
        profil.m_abArten[static_cast<std::size_t>(art)] = 1;
    }
    profil.m_nWochen = 1;
}

}  // namespace

SchulGroesse Groesse()
{
    return {.klassen = 12, .lehrer = 30, .faecher = 20, .raeume = 19, .unterrichte = 0, .platzierteUnterrichte = 14,
            .stundentafel = true, .oberstufe = {76, 68}};
}

CDienste::CDienste()
    : m_pVertretungsDatei(GetVertretungsDatei()), m_pKlausurDatei(GetKlausurDatei()),
      m_pVertretungsDienste(GetVertretungsDienste()), m_pZaehler(TheDienste().Get<CVertretungsZaehler>()),
      m_bNachLaden(dynamic_cast<CVtrNachLaden*>(&NachLadenDienste()) != nullptr)
{
    VertretungsDateiAnmelden();
    KlausurDateiAnmelden();
    VertretungsDiensteAnmelden();
    if (!m_bNachLaden) VtrNachLadenAnmelden();
}

CDienste::~CDienste()
{
    if (!m_bNachLaden) VtrNachLadenAbmelden();
    SetVertretungsZaehler(m_pZaehler);
    SetVertretungsDienste(m_pVertretungsDienste);
    SetKlausurDatei(m_pKlausurDatei);
    SetVertretungsDatei(m_pVertretungsDatei);
}

void Erzeuge()
{
    CSchulGenerator(kSeed, Groesse()).Erzeuge();
    // The school's name and place head the window title and every printout.
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    kopf.m_strSchule = kSchulname;
    kopf.m_strSchule2 = kSchulort;
    AufsichtenAnlegen();
    PersonalNummernAnlegen();
    InfoProfilAnlegen();
    SchuljahrAnlegen();
    BereitschaftenAnlegen();
    TermeAnlegen();
    TheKalender().Build();
    KlausurenAnlegen();
    AbsenzwocheAnlegen();
}

bool Speichere(const std::filesystem::path& pfad)
{
    SetDatenDateiUhr(&SpeicherZeit);
    // The formats and the periods go into the file with the school.
    IStpDatei* vorher = GetStpDatei();
    StpDateiAnmelden();
    IPeriodenDatei* periodenVorher = GetPeriodenDatei();
    PeriodenDateiAnmelden();
    bool geschrieben = false;
    {
        CHDoc doc;
        geschrieben = doc.OnSaveDocument(pfad);
    }
    // A load brings new timetable formats to the revision of a stored one;
    // the file is written once more from what a load makes of it, so that
    // loading and storing it again changes nothing.
    if (geschrieben) {
        CHDoc doc;
        geschrieben = doc.OnOpenDocument(pfad) && doc.OnSaveDocument(pfad);
    }
    SetStpDatei(vorher);
    SetPeriodenDatei(periodenVorher);
    SetDatenDateiUhr(nullptr);
    return geschrieben;
}

}  // namespace demoschule
