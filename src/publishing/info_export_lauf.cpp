// The run of the static Info site: dates and kinds from the profile, the
// element lists, the folder tree with its lock file, the frame pages and
// per week (or period) the timetable and break-supervision pages.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/dateistapel.h"
#include "base/datumformat.h"
#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/ordnerloeschen.h"
#include "base/pfade.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "grid/elementauswahl.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elementptrliste.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/stpel.h"
#include "model/vtreinstellungen.h"
#include "publishing/htmlvorlage.h"
#include "publishing/info_export.h"
#include "publishing/infoausgabe.h"
#include "publishing/infostpausgabe.h"
#include "publishing/pausenhtml.h"
#include "timetable/stp.h"
#include "timetable/stpfrmtexte.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace fs = std::filesystem;

namespace {

// "Das Format %s kann wegen der gewählten Art nicht für die Infoausgabe
// verwendet werden.", "Bei der Ausgabe ist der Betriebssystemfehler %d
// aufgetreten.", "Es wurden keine Elemente für die HTML-Ausgabe
// ausgewählt."
constexpr int kTextFormatArt = 40041;
constexpr int kTextSystemfehler = 40033;
constexpr int kTextNichtsGewaehlt = 40034;
// "Das Templatefile %s kann nicht geöffnet werden !"
constexpr int kTextVorlageFehlt = 40380;
constexpr int kLaufTextWoche = 6048;
constexpr int kLaufTextPeriode = 6018;
constexpr int kLaufNichtGefunden = 40037;
constexpr int kLaufNichtErzeugbar = 40038;
// The export dialog's status fields.
constexpr int kFeldWoche = 16327;
constexpr int kFeldArt = 16832;
constexpr int kFeldElement = 16833;
constexpr int kLayoutCodeGrenze = 20;

// The element kind letters and the timetable formats of the kinds.
constexpr char kListenArt[CInfoExport::kArten] = {'K', 'L', 'R', 'F', 'T', 'H'};
constexpr EInfoFormat kFormatDerArt[] = {EInfoFormat::Klasse, EInfoFormat::Lehrer, EInfoFormat::Raum,
                                         EInfoFormat::Fach, EInfoFormat::Student};

std::string SeitenName(char buchstabe, std::size_t position)
{
    char name[24] = {};
    std::snprintf(name, sizeof name, "%c%05d.htm", buchstabe, static_cast<int>(position));
    return name;
}

CStp* AlsStp(const CElement0* format) { return dynamic_cast<CStp*>(const_cast<CElement0*>(format)); }

CMask0* AlsVtrMaske(const CElement0* format)
{
    auto* maske = dynamic_cast<CMask0*>(const_cast<CElement0*>(format));
    return maske != nullptr && maske->GetTyp() == masktyp::kVt ? maske : nullptr;
}

// The element's version in force in the week from `erster`.
CElement* InfoVersionInWoche(CElement* element, const CDatum& erster)
{
    const int periode = GetPeriodeAmTag(erster.GetTag());
    CElement* version = periode >= 0 && element != nullptr ? element->GetPeriodEl(periode, 0) : nullptr;
    return version != nullptr ? version : element;
}

// Kind indices of the substitution lists in the Info kind letters.
constexpr int kArtVtrLehrer = 6;
constexpr int kArtVtrKlassen = 7;

}  // namespace

CInfoExport::~CInfoExport() = default;

void CInfoExport::Feld(int feld, const std::string& text) const
{
    if (m_pDialog != nullptr) m_pDialog->SetFeld(feld, text);
}

void CInfoExport::Schritt(int n)
{
    if (m_pFortschritt != nullptr) m_pFortschritt->Schritt(n);
}

int CInfoExport::PruefeFormat(const CElement0* format)
{
    const CStp* stp = AlsStp(format);
    if (stp == nullptr || stp->GetLayoutCode() >= kLayoutCodeGrenze) {
        const std::string name = format != nullptr ? format->m_strName : std::string();
        m_strFehler = FormatLinguaText(kTextFormatArt, 1, name.c_str());
        return -1;
    }
    return 0;
}

int CInfoExport::LegeVerzeichnisAn(const std::string& pfad)
{
    std::error_code fehler;
    fs::create_directory(GespeicherterPfad(pfad, KonfigOrdner()), fehler);
    if (!fehler) return 0;
    if (fs::is_directory(GespeicherterPfad(pfad, KonfigOrdner()))) return 0;
    m_strFehler = FormatLinguaText(kTextSystemfehler, 1, fehler.value());
    return -2;
}

void CInfoExport::ArtenAusProfil()
{
    const CInfoStatischSettings& profil = *m_pProfil;
    m_bPerioden = profil.m_bPerioden != 0 && GetPeriodenZahl() >= 1 && ThePeriodenVerw().GetPeriode(0) != nullptr;
    for (int art = kKlassen; art < kArten; ++art) m_abArten[art] = profil.m_abArten[static_cast<std::size_t>(art)];
    m_bStudentenNachKlasse = m_abArten[kStudenten] != 0 && profil.m_bSchuelerNachKlasse != 0;
    // Substitution lists need substitution data; a period has none of its own.
    const bool vtrDaten = TheVtrEinstellungen().m_bVertretungsModus || TheDaten().GetModusZeichen() != 'M';
    m_bVtrKlassen = vtrDaten && m_bPerioden == 0 ? profil.m_bVtrKlassen : 0;
    m_bVtrLehrer = vtrDaten && m_bPerioden == 0 ? profil.m_bVtrLehrer : 0;
}

int CInfoExport::PruefeVertretungsformat(const CElement0* format)
{
    CMask0* maske = AlsVtrMaske(format);
    const char art = maske != nullptr ? VtrMaskenArt(*maske) : ' ';
    if (art == 'K' || art == 'L' || art == 'k' || art == 'l') return 0;
    const std::string name = format != nullptr ? format->m_strName : std::string();
    m_strFehler = FormatLinguaText(kTextFormatArt, 1, name.c_str());
    return -1;
}

int CInfoExport::VertretungsFormate()
{
    const CInfoStatischSettings& profil = *m_pProfil;
    const auto pruefen = [&](int& flag, EInfoFormat format) {
        if (flag == 0) return 0;
        const CElement0* maske = profil.m_apFormate[static_cast<std::size_t>(format)];
        if (maske == nullptr) {
            flag = 0;
            return 0;
        }
        return PruefeVertretungsformat(maske);
    };
    if (pruefen(m_bVtrKlassen, EInfoFormat::VtrKlasse) != 0) return -1;
    return pruefen(m_bVtrLehrer, EInfoFormat::VtrLehrer);
}

int CInfoExport::ElementListenFuellen()
{
    const CInfoStatischSettings& profil = *m_pProfil;
    const int flags = CElementAuswahl::kOhneIgnorierte | CElementAuswahl::kMitGeloeschten |
                      (profil.m_bOhneN != 0 ? CElementAuswahl::kNichtDruckenNie : 0) |
                      (profil.m_bAuswahl != 0 ? CElementAuswahl::kNurMarkierte : 0);
    const auto fuellen = [&](EArt art, int auswahlFlags, bool mitAbteilung, bool mitTexten) {
        CElementPtrListe auswahl(kListenArt[art]);
        CElementAuswahl wahl(auswahl, auswahlFlags);
        if (mitTexten)
            wahl.SetFilter(mitAbteilung ? const_cast<CElement*>(profil.m_pAbteilung) : nullptr, profil.m_strAuswahl,
                           profil.m_strStatistikFilter);
        wahl.FillListe(1);
        m_aListen[art] = auswahl.m_apElemente;
    };
    const bool klassen = m_abArten[kKlassen] != 0 || m_bVtrKlassen != 0 || m_bStudentenNachKlasse != 0;
    const bool lehrer = m_abArten[kLehrer] != 0 || m_bVtrLehrer != 0;
    for (EArt art : {kKlassen, kLehrer, kRaeume, kFaecher, kStudenten}) {
        const bool gebraucht = art == kKlassen ? klassen : art == kLehrer ? lehrer : m_abArten[art] != 0;
        if (!gebraucht) continue;
        if (PruefeFormat(profil.m_apFormate[static_cast<std::size_t>(kFormatDerArt[art])]) != 0) return -1;
        fuellen(art, flags, art <= kRaeume, true);
    }
    if (m_abArten[kGaenge] != 0) fuellen(kGaenge, CElementAuswahl::kOhneIgnorierte | CElementAuswahl::kMitGeloeschten,
                                         false, false);
    if (m_abArten[kRaeume] != 0) {
        // A room closed in every slot has no timetable to show.
        std::erase_if(m_aListen[kRaeume], [](const CElement* raum) { return raum->IsAllesGesperrt(); });
    }
    for (int art = kKlassen; art < kArten; ++art) {
        if (!m_aListen[art].empty()) continue;
        m_abArten[art] = 0;
        if (art == kKlassen) m_bVtrKlassen = 0;
        if (art == kLehrer) m_bVtrLehrer = 0;
    }
    return 0;
}

int CInfoExport::SeitenZahl() const
{
    int seiten = 0;
    for (int art = kKlassen; art < kArten; ++art)
        if (m_abArten[art] != 0) seiten += static_cast<int>(m_aListen[art].size());
    const CInfoStatischSettings& profil = *m_pProfil;
    if (m_bVtrKlassen != 0)
        seiten += (profil.m_bVtrJeKlasse != 0 ? static_cast<int>(m_aListen[kKlassen].size()) : 0) +
                  (profil.m_bVtrAlleKlassen != 0 ? 1 : 0);
    if (m_bVtrLehrer != 0)
        seiten += (profil.m_bVtrJeLehrer != 0 ? static_cast<int>(m_aListen[kLehrer].size()) : 0) +
                  (profil.m_bVtrAlleLehrer != 0 ? 1 : 0);
    return seiten;
}

int CInfoExport::RahmenVorlage(const std::string& vorlage, const std::string& ziel, int meldungVorlage)
{
    const std::string quelle = Vorlage(vorlage);
    const int ergebnis = KopiereVorlage(quelle, ziel);
    if (ergebnis == -1) {
        ShowMeldungText(meldungVorlage == kTextVorlageFehlt ? FormatLinguaText(kTextVorlageFehlt, 3, quelle.c_str())
                                                           : FormatLinguaText(kLaufNichtGefunden, 1, quelle.c_str()));
    } else if (ergebnis == -2) {
        ShowMeldungText(meldungVorlage == kTextVorlageFehlt ? FormatLinguaText(kTextVorlageFehlt, 3, quelle.c_str())
                                                           : FormatLinguaText(kLaufNichtErzeugbar, 1, ziel.c_str()));
    }
    return ergebnis == 0 ? 0 : -1;
}

void CInfoExport::SchreibeRahmenseiten()
{
    const std::string rahmen = InfoPfad(m_strAusgabeOrdner, "frames");
    RahmenVorlage("welcome.thtm", InfoPfad(m_strAusgabeOrdner, "welcome.htm"), kTextVorlageFehlt);
    RahmenVorlage("logo.thtm", InfoPfad(rahmen, "logo.htm"), kTextVorlageFehlt);
    RahmenVorlage("fuss.thtm", InfoPfad(rahmen, "fuss.htm"), kTextVorlageFehlt);
    KopiereDatei(InfoPfad(rahmen, "kvlogo.gif"), Vorlage("kvlogo.gif"));
    KopiereDatei(InfoPfad(m_strAusgabeOrdner, "horixinfo.css"), Vorlage("horixinfo.css"));
    std::error_code fehler;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(Vorlage("InfoTemplates"), fehler)) {
        if (!eintrag.is_regular_file(fehler)) continue;
        const std::string name = eintrag.path().filename().string();
        KopiereDatei(InfoPfad(rahmen, name), eintrag.path().string());
    }
}

int CInfoExport::SchreibeStartseite(const std::string& ziel) { return RahmenVorlage("default.thtm", ziel, 0); }

int CInfoExport::SchreibeTitel(const std::string& ziel) { return RahmenVorlage("title.thtm", ziel, 0); }

bool KopiereDatei(const std::string& ziel, const std::string& quelle)
{
    const fs::path nach = GespeicherterPfad(ziel, KonfigOrdner());
    std::error_code fehler;
    if (fs::exists(nach, fehler)) fs::permissions(nach, fs::perms::owner_write, fs::perm_options::add, fehler);
    fehler.clear();
    fs::copy_file(GespeicherterPfad(quelle, KonfigOrdner()), nach, fs::copy_options::overwrite_existing, fehler);
    if (!fehler) return true;
    ShowMeldungText(quelle + ": " + fehler.message());
    return false;
}

bool CInfoExport::SchreibeWoche(const CDatum& erster, int nummer, CInfoStpAusgabe& seiten)
{
    const CInfoStatischSettings& profil = *m_pProfil;
    const bool wochenOben = profil.m_bWochenOben != 0;
    char marke[16] = {};
    std::snprintf(marke, sizeof marke, "%02d", m_bPerioden != 0 ? nummer : StpFrmKalenderwoche(erster));
    const std::string woche = marke;
    if (m_pFortschritt != nullptr) m_pFortschritt->SetPosition(0);
    Feld(kFeldWoche, LinguaText(m_bPerioden != 0 ? kLaufTextPeriode : kLaufTextWoche, 1) + ": " + std::to_string(nummer));
    if (wochenOben && LegeVerzeichnisAn(InfoPfad(m_strAusgabeOrdner, woche)) != 0) return false;
    const CInfoAusgabe& info = TheInfoAusgabe();
    const auto ordnerDerArt = [&](int art) {
        const std::string buchstabe(1, info.GetArtBuchstabe(art));
        return wochenOben ? InfoPfad(InfoPfad(m_strAusgabeOrdner, woche), buchstabe)
                          : InfoPfad(InfoPfad(m_strAusgabeOrdner, buchstabe), woche);
    };
    for (EArt art : {kKlassen, kLehrer, kRaeume, kFaecher, kStudenten}) {
        if (m_abArten[art] == 0) continue;
        Feld(kFeldArt, "Stundenplan");
        const std::string ordner = ordnerDerArt(art);
        if (LegeVerzeichnisAn(ordner) != 0) return false;
        CStp* format = AlsStp(profil.m_apFormate[static_cast<std::size_t>(kFormatDerArt[art])]);
        seiten.SetFormat(*format, ordner, erster, nummer, m_bPerioden != 0 ? CInfoStpAusgabe::kPeriode : 0);
        const bool warnungen = art == kKlassen || art == kLehrer || art == kRaeume;
        // Subjects show their timetable without the day's substitutions.
        bool& vtrModus = TheVtrEinstellungen().m_bVertretungsModus;
        const bool vtrModusVorher = vtrModus;
        if (art == kFaecher) vtrModus = false;
        const std::vector<CElement*>& liste = m_aListen[art];
        for (std::size_t i = 0; i < liste.size(); ++i) {
            CElement* version = art == kStudenten ? liste[i] : InfoVersionInWoche(liste[i], erster);
            auto* element = dynamic_cast<CStpEl*>(version);
            const std::string name = SeitenName(info.GetArtBuchstabe(art), i + 1);
            Feld(kFeldElement, liste[i]->m_strName);
            const int ergebnis = element != nullptr ? seiten.WriteElement(*element, name) : 1;
            if (ergebnis == 1 && warnungen) SchreibeWarnung(InfoPfad(ordner, name), *version, erster, 2);
            Schritt(1);
        }
        vtrModus = vtrModusVorher;
        seiten.EndFormat();
        if (Abgebrochen()) return false;
    }
    if (m_abArten[kGaenge] != 0) {
        Feld(kFeldArt, "Pausenaufsicht");
        const std::string ordner = ordnerDerArt(kGaenge);
        if (LegeVerzeichnisAn(ordner) != 0) return false;
        CPausenHtml bericht;
        const std::vector<CElement*>& liste = m_aListen[kGaenge];
        for (std::size_t i = 0; i < liste.size(); ++i) {
            bericht.WriteWoche(liste[i], InfoPfad(ordner, SeitenName(info.GetArtBuchstabe(kGaenge), i + 1)), erster);
            Schritt(1);
        }
        if (Abgebrochen()) return false;
    }
    if (m_pVtrKlassen != nullptr || m_pVtrLehrer != nullptr) Feld(kFeldArt, "Vertretungen");
    if (m_pVtrKlassen != nullptr) {
        if (!SchreibeVertretungen(kKlassen, ordnerDerArt(kArtVtrKlassen), erster, *m_pVtrKlassen, seiten)) return false;
        if (Abgebrochen()) return false;
    }
    if (m_pVtrLehrer != nullptr &&
        !SchreibeVertretungen(kLehrer, ordnerDerArt(kArtVtrLehrer), erster, *m_pVtrLehrer, seiten))
        return false;
    InfoNachrichtenPumpen();
    return !Abgebrochen();
}

bool CInfoExport::SchreibeVertretungen(EArt art, const std::string& ordner, const CDatum& erster, CHtmlVorlage& vorlage,
                                       CInfoStpAusgabe& seiten)
{
    if (LegeVerzeichnisAn(ordner) != 0) return false;
    const CInfoStatischSettings& profil = *m_pProfil;
    const bool klassen = art == kKlassen;
    // The pages are named by their key alone: the folder and the extension.
    seiten.m_strOrdner = ordner;
    seiten.m_strDatei = ".htm";
    if ((klassen ? profil.m_bVtrAlleKlassen : profil.m_bVtrAlleLehrer) != 0) {
        vorlage.SetSortFlags(CHtmlVorlage::kSortNachNummer);
        vorlage.WriteTagesSeiten(erster, nullptr);
        vorlage.SetSortFlags(-2);
        Schritt(1);
    }
    if ((klassen ? profil.m_bVtrJeKlasse : profil.m_bVtrJeLehrer) == 0) return true;
    const std::vector<CElement*>& liste = m_aListen[art];
    if (profil.m_bVtrTagesansicht != 0) {
        CElementPtrListe& auswahl = TheAnsichtenVerw().m_ElementAuswahl;
        const std::vector<CElement*> vorher = auswahl.m_apElemente;
        for (CElement* element : liste) {
            CElement* version = InfoVersionInWoche(element, erster);
            auswahl.m_apElemente = {version};
            vorlage.WriteTagesSeiten(erster, version);
            Schritt(1);
        }
        auswahl.m_apElemente = vorher;
        return true;
    }
    for (CElement* element : liste) element->m_nInfoFlags &= static_cast<std::uint8_t>(~CElement::kInfoSeiteGeschrieben);
    vorlage.WriteTagesSeiten(erster, nullptr);
    const char buchstabe = TheInfoAusgabe().GetArtBuchstabe(klassen ? kArtVtrKlassen : kArtVtrLehrer);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if ((liste[i]->m_nInfoFlags & CElement::kInfoSeiteGeschrieben) != 0) continue;
        SchreibeWarnung(InfoPfad(ordner, SeitenName(buchstabe, i + 1)), *InfoVersionInWoche(liste[i], erster), erster, 1);
    }
    Schritt(static_cast<int>(liste.size()));
    return true;
}

int CInfoExport::ExportStatisch(const std::string& ordner, CDatum von, CDatum bis)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const CDatum beginn = sj.GetBeginn();
    const CDatum ende = sj.GetEnde();
    if (von.GetTag() < beginn.GetTag() || von.GetTag() > ende.GetTag()) von = beginn;
    von.ToWochenAnfang();
    if (bis.GetTag() < von.GetTag() || bis.GetTag() > ende.GetTag()) bis = ende;
    bis.ToWochenAnfang();
    m_StartDatum = von;
    m_EndDatum = bis;
    m_strAusgabeOrdner = ordner;
    if (!m_strAusgabeOrdner.empty() && (m_strAusgabeOrdner.back() == '\\' || m_strAusgabeOrdner.back() == '/'))
        m_strAusgabeOrdner.pop_back();

    ArtenAusProfil();
    if (VertretungsFormate() != 0) return -1;
    if (ElementListenFuellen() != 0) return -1;
    const int seitenZahl = SeitenZahl();
    if (seitenZahl == 0) {
        m_strFehler = LinguaText(kTextNichtsGewaehlt, 1);
        return kNichtsGewaehlt;
    }

    const fs::path wurzel = GespeicherterPfad(m_strAusgabeOrdner, KonfigOrdner());
    std::error_code fehler;
    // Only an earlier Info site is wiped, never a folder of other files.
    if (m_bOrdnerLeeren != 0 && fs::exists(wurzel / "frames" / "navbar.htm", fehler)) DeleteFolderContents(wurzel);
    const fs::path sperre = wurzel / "info.lck";
    { std::ofstream lck(sperre); }
    const auto ende_ = [&](int ergebnis) {
        fs::remove(sperre, fehler);
        return ergebnis;
    };
    if (LegeVerzeichnisAn(InfoPfad(m_strAusgabeOrdner, "frames")) != 0) return ende_(-2);

    // The run's pages are made durable together at its end.
    CDateiStapel stapel;
    m_pStapel = &stapel;
    SchreibeRahmenseiten();
    SchreibeNavigation(InfoPfad(InfoPfad(m_strAusgabeOrdner, "frames"), "navbar.htm"));
    SchreibeStartseite(InfoPfad(m_strAusgabeOrdner, m_strStartseite));
    SchreibeTitel(InfoPfad(InfoPfad(m_strAusgabeOrdner, "frames"), "title.htm"));

    CInfoAusgabe& info = TheInfoAusgabe();
    CInfoStpAusgabe seiten;
    seiten.m_pStapel = &stapel;
    info.SetZiel(&seiten);
    info.SetVertretungsElemente(&m_aListen[kLehrer], &m_aListen[kKlassen]);
    const CInfoStatischSettings& profil = *m_pProfil;
    const int tagesansicht = profil.m_bVtrTagesansicht != 0 ? CHtmlVorlage::kTagesansicht : 0;
    if (m_bVtrKlassen != 0)
        m_pVtrKlassen = std::make_unique<CHtmlVorlage>(
            *AlsVtrMaske(profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::VtrKlasse)]),
            (profil.m_bVtrAlleKlassen != 0 ? CHtmlVorlage::kAlleListe : 0) | tagesansicht);
    if (m_bVtrLehrer != 0)
        m_pVtrLehrer = std::make_unique<CHtmlVorlage>(
            *AlsVtrMaske(profil.m_apFormate[static_cast<std::size_t>(EInfoFormat::VtrLehrer)]),
            (profil.m_bVtrAlleLehrer != 0 ? CHtmlVorlage::kAlleListe : 0) | tagesansicht);
    const bool vertretungsplanung = TheDaten().GetModusZeichen() == 'V';
    seiten.Begin(m_pProfil->m_bMitVertretungen == 0 && !vertretungsplanung ? CInfoStpAusgabe::kOhneVertretungen : 0);
    if (m_pFortschritt != nullptr) {
        m_pFortschritt->SetBereich(std::min(seitenZahl, 0xFFFF));
    }

    int ergebnis = 0;
    if (m_pProfil->m_bWochenOben == 0) {
        for (int art = kKlassen; art < kArten && ergebnis == 0; ++art) {
            if (m_abArten[art] != 0 && LegeVerzeichnisAn(InfoPfad(m_strAusgabeOrdner, std::string(1, info.GetArtBuchstabe(art)))) != 0)
                ergebnis = -2;
        }
        for (const auto& [an, art] : {std::pair{m_bVtrKlassen, kArtVtrKlassen}, std::pair{m_bVtrLehrer, kArtVtrLehrer}}) {
            if (ergebnis == 0 && an != 0 &&
                LegeVerzeichnisAn(InfoPfad(m_strAusgabeOrdner, std::string(1, info.GetArtBuchstabe(art)))) != 0)
                ergebnis = -2;
        }
    }
    if (ergebnis == 0) {
        if (m_bPerioden != 0) {
            const CPeriodenVerw& verw = ThePeriodenVerw();
            for (int p = 0; p < GetPeriodenZahl(); ++p) {
                const CPeriode* periode = verw.GetPeriode(p);
                if (periode == nullptr) continue;
                if (!SchreibeWoche(periode->m_Von, p + 1, seiten)) break;
            }
        } else {
            int nummer = 1;
            for (CDatum tag = von; tag.GetTag() <= bis.GetTag(); tag.AddTage(7), ++nummer)
                if (!SchreibeWoche(tag, nummer, seiten)) break;
        }
        if (!m_strFehler.empty()) ergebnis = -2;
    }
    seiten.End();
    info.SetZiel(nullptr);
    info.SetVertretungsElemente(nullptr, nullptr);
    // The masks' settings come back in the reverse order of their taking.
    m_pVtrLehrer.reset();
    m_pVtrKlassen.reset();
    m_pStapel = nullptr;
    if (std::error_code stapelFehler; !stapel.Abschliessen(stapelFehler) && ergebnis == 0) {
        m_strFehler = FormatLinguaText(kTextSystemfehler, 1, stapelFehler.value());
        ergebnis = -2;
    }
    return ende_(ergebnis);
}

int HtmlBatchExport(const std::string& ordner, int profilNummer, std::string* fehlertext)
{
    CInfoAusgabe& info = TheInfoAusgabe();
    int index = profilNummer >= 1 && profilNummer <= CInfoEinstellungen::kProfile ? profilNummer - 1 : 0;
    if (info.Statisch(index).m_nZustand == 0) {
        index = -1;
        for (int i = 0; i < CInfoEinstellungen::kProfile && index < 0; ++i)
            if (info.Statisch(i).m_nZustand >= 1) index = i;
        if (index < 0) return -1;
    }
    CInfoStatischSettings& profil = info.Statisch(index);
    CInfoAusgabe::Aufloesen(profil);
    std::string ziel = ordner;
    if (ziel.empty()) {
        const CHApp* app = CHApp::Get();
        ziel = app != nullptr ? app->GetSettingString("Info", "Exportpath", "", 1) : std::string();
    }
    CDatum von;
    info.GetInfoStartDatum(true, von);
    von.ToWochenAnfang();
    CDatum bis = AktuellesSchuljahr().GetEnde();
    if (profil.m_nWochen > 0) {
        CDatum grenze = von;
        grenze.AddTage(profil.m_nWochen * 7 - 1);
        if (grenze.GetTag() < bis.GetTag()) bis = grenze;
    }
    CInfoExport export_(&profil, 0);
    const int ergebnis = export_.ExportStatisch(ziel, von, bis);
    if (fehlertext != nullptr) *fehlertext = export_.GetFehlertext();
    return ergebnis;
}
