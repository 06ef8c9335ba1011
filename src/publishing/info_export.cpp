// The templates and lists of the static Info site: copying templates,
// the navigation with its directive lines, the option lists, the script
// arrays and the warning pages.

#include "publishing/info_export.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "base/dateistapel.h"
#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "model/element.h"
#include "model/kursdaten.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/student.h"
#include "publishing/info_vorlage.h"
#include "publishing/infoausgabe.h"
#include "report/listehtml.h"
#include "timetable/stpfrmtexte.h"

namespace {

// "Die Datei %s wurde nicht gefunden !", "Die Datei %s kann nicht erzeugt werden !"
constexpr int kMeldungNichtGefunden = 40037;
constexpr int kMeldungNichtErzeugbar = 40038;
// Kind texts of the kind options: classes, teachers, rooms, subjects,
// students ("Studenten", line 3), corridors.
constexpr int kTextKlassen = 6030;
constexpr int kTextLehrer = 6031;
constexpr int kTextRaeume = 6032;
constexpr int kTextFaecher = 6033;
constexpr int kTextStudenten = 6019;
constexpr int kTextPausenaufsicht = 23500;
constexpr int kLaengsterName = 20;

// The lines of a template without their line ends.
bool InfoZeileLesen(std::istream& ein, std::string& zeile)
{
    if (!std::getline(ein, zeile)) return false;
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return true;
}

std::string Option(std::string_view wert, std::string_view text)
{
    std::string zeile = "<option value=\"";
    zeile += wert;
    zeile += "\">";
    zeile += HtmlMaskiert(text);
    zeile += "</option>\n";
    return zeile;
}

std::string Zahl02(int n)
{
    char text[16] = {};
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string FormatName(const CInfoStatischSettings* profil, EInfoFormat format)
{
    return profil != nullptr ? profil->FormatName(format) : std::string();
}

}  // namespace

std::string InfoPfad(const std::string& ordner, const std::string& name)
{
    if (ordner.empty()) return name;
    return ordner + "/" + name;
}

CInfoExport::CInfoExport(CInfoStatischSettings* profil, int ordnerLeeren)
    : m_strVorlagenOrdner(CInfoAusgabe::GetInfoVorlagenPfad()), m_bOrdnerLeeren(ordnerLeeren), m_pProfil(profil)
{
    const CHApp* app = CHApp::Get();
    m_strStartseite = app != nullptr ? app->GetSettingString("Info", "StartPage", "default.htm", 1) : "default.htm";
}

std::string CInfoExport::Vorlage(const std::string& datei) const
{
    return GespeicherterPfad(m_strVorlagenOrdner + datei, KonfigOrdner()).string();
}

int CInfoExport::KopiereVorlage(const std::string& quelle, const std::string& ziel) const
{
    std::ifstream ein(quelle, std::ios::binary);
    if (!ein) return -1;
    std::string text;
    std::string zeile;
    while (InfoZeileLesen(ein, zeile)) {
        text += ErsetzePlatzhalter(Profil(), zeile);
        text += '\n';
    }
    return SeiteSchreiben(ziel, text) ? 0 : -2;
}

int CInfoExport::SchreibeNavigation(const std::string& ziel)
{
    const std::string quelle =
        Vorlage(m_bStudentenNachKlasse != 0 ? "navbar02.thtm" : "navbar01.thtm");
    std::ifstream ein(quelle, std::ios::binary);
    if (!ein) {
        ShowMeldungText(FormatLinguaText(kMeldungNichtGefunden, 1, quelle.c_str()));
        return -1;
    }
    std::ostringstream aus;
    SchreibeNavigationsZeilen(ein, aus);
    if (!SeiteSchreiben(ziel, aus.str())) {
        ShowMeldungText(FormatLinguaText(kMeldungNichtErzeugbar, 1, ziel.c_str()));
        return -1;
    }
    return 0;
}

void CInfoExport::SchreibeNavigationsZeilen(std::istream& vorlage, std::ostream& aus)
{
    const bool wochenOben = Profil() == nullptr || Profil()->m_bWochenOben != 0;
    std::string zeile;
    while (InfoZeileLesen(vorlage, zeile)) {
        const std::string ersetzt = ErsetzePlatzhalter(Profil(), zeile);
        if (ersetzt.size() < 3 || ersetzt.compare(0, 2, "@@") != 0) {
            aus << ersetzt << '\n';
            continue;
        }
        switch (ersetzt[2]) {
        case '1':
            aus << (wochenOben ? " parent.main.location = \"../\" + week + \"/\" + type + \"/\" + FileName + \".htm\";"
                               : " parent.main.location = \"../\" + type + \"/\" + week + \"/\" + FileName + \".htm\";")
                << '\n';
            break;
        case 'C': SchreibeKlassenOptionen(aus); break;
        case 'E': SchreibeElementListen(aus); break;
        case 'P': aus << std::string(static_cast<std::size_t>(MaxNamenLaenge()), '_') << '\n'; break;
        case 'S': SchreibeStudentenListen(aus); break;
        case 'T': SchreibeArtOptionen(aus); break;
        case 'W': SchreibeWochenOptionen(aus); break;
        default: break;
        }
    }
}

std::string CInfoExport::AnzeigeName(EArt art, const CElement& element) const
{
    // Corridors follow the rooms' switch.
    const EArt schalter = art == kGaenge ? kRaeume : art;
    const bool lang = Profil() != nullptr && static_cast<std::size_t>(schalter) < Profil()->m_abLangnamen.size() &&
                      Profil()->m_abLangnamen[static_cast<std::size_t>(schalter)] != 0;
    return lang && !element.m_strLangname.empty() ? element.m_strLangname : element.m_strName;
}

void CInfoExport::SchreibeArtOptionen(std::ostream& aus) const
{
    const CInfoAusgabe& info = TheInfoAusgabe();
    const auto art = [&](EArt a, std::string_view text) {
        if (m_abArten[a] != 0) aus << Option(std::string(1, info.GetArtBuchstabe(a)), text);
    };
    art(kKlassen, LinguaText(kTextKlassen, 1));
    art(kLehrer, LinguaText(kTextLehrer, 1));
    art(kRaeume, LinguaText(kTextRaeume, 1));
    art(kFaecher, LinguaText(kTextFaecher, 1));
    art(kGaenge, LinguaText(kTextPausenaufsicht, 1));
    art(kStudenten, LinguaText(kTextStudenten, 3));
    if (m_bVtrKlassen != 0)
        aus << Option(std::string(1, info.GetArtBuchstabe(7)), FormatName(Profil(), EInfoFormat::VtrKlasse));
    if (m_bVtrLehrer != 0)
        aus << Option(std::string(1, info.GetArtBuchstabe(6)), FormatName(Profil(), EInfoFormat::VtrLehrer));
}

void CInfoExport::SchreibeWochenOptionen(std::ostream& aus) const
{
    if (m_bPerioden != 0) {
        const CPeriodenVerw& verw = ThePeriodenVerw();
        for (int i = 0; i < GetPeriodenZahl(); ++i) {
            const CPeriode* periode = verw.GetPeriode(i);
            if (periode == nullptr) continue;
            aus << Option(Zahl02(i + 1), InfoTagMonat(periode->m_Von) + " - " + InfoTagMonat(periode->m_Bis));
        }
        return;
    }
    if (m_StartDatum.IsEmpty() || m_EndDatum.IsEmpty()) return;
    for (CDatum tag = m_StartDatum; tag.GetTag() <= m_EndDatum.GetTag(); tag.AddTage(7))
        aus << Option(Zahl02(StpFrmKalenderwoche(tag)), InfoTagMonat(tag));
}

void CInfoExport::SchreibeKlassenOptionen(std::ostream& aus) const
{
    const std::vector<CElement*>& klassen = m_aListen[kKlassen];
    for (std::size_t i = 0; i < klassen.size(); ++i) {
        const auto* klasse = static_cast<const CKla*>(klassen[i]);
        if (TheKursDaten().GetKursStudenten(klasse) <= 0) continue;
        aus << Option(std::to_string(i + 1), AnzeigeName(kKlassen, *klassen[i]));
    }
}

void CInfoExport::SchreibeElementListen(std::ostream& aus) const
{
    const auto feld = [&](std::string_view kopf, EArt art) {
        std::string text(kopf);
        const std::vector<CElement*>& liste = m_aListen[art];
        for (const CElement* element : liste) text += "\"" + InfoSkriptText(AnzeigeName(art, *element)) + "\",";
        if (liste.empty()) text += ']';
        else text.back() = ']';
        aus << text << ";\n";
    };
    if (m_abArten[kKlassen] != 0 || m_bVtrKlassen != 0) feld(" var classes = [", kKlassen);
    if (m_abArten[kLehrer] != 0 || m_bVtrLehrer != 0) feld(" var teachers = [", kLehrer);
    if (m_abArten[kRaeume] != 0) feld(" var rooms = [", kRaeume);
    if (m_abArten[kFaecher] != 0) feld(" var subjects = [", kFaecher);
    if (m_abArten[kGaenge] != 0) feld(" var corridors = [", kGaenge);
    if (m_abArten[kStudenten] != 0 && m_bStudentenNachKlasse == 0) feld(" var students = [", kStudenten);
    const CInfoStatischSettings standard;
    const CInfoStatischSettings& profil = Profil() != nullptr ? *Profil() : standard;
    char text[64] = {};
    std::snprintf(text, sizeof text, " var flcl = %d;", (profil.m_bVtrAlleKlassen != 0 ? 1 : 0) + (profil.m_bVtrJeKlasse != 0 ? 2 : 0));
    aus << text;
    std::snprintf(text, sizeof text, " var flte = %d;", (profil.m_bVtrAlleLehrer != 0 ? 1 : 0) + (profil.m_bVtrJeLehrer != 0 ? 2 : 0));
    aus << text;
}

void CInfoExport::SchreibeStudentenListen(std::ostream& aus) const
{
    if (m_abArten[kStudenten] == 0) {
        aus << "var students = [];var studtable = [];\n";
        return;
    }
    std::string namen = "var students = [";
    std::string tabelle = "var studtable = [";
    const std::vector<CElement*>& liste = m_aListen[kStudenten];
    for (const CElement* element : liste) {
        namen += "\"" + InfoSkriptText(AnzeigeName(kStudenten, *element)) + "\",";
        const auto* student = static_cast<const CStudent*>(element);
        tabelle += std::to_string(KlassenPosition(student->m_pKlasse)) + ",";
    }
    if (liste.empty()) {
        namen += ']';
        tabelle += ']';
    } else {
        namen.back() = ']';
        tabelle.back() = ']';
    }
    aus << namen << ";\n" << tabelle << ";\n";
}

int CInfoExport::MaxNamenLaenge() const
{
    int laengste = 0;
    const auto pruefe = [&](EArt art) {
        for (const CElement* element : m_aListen[art])
            laengste = std::max(laengste, static_cast<int>(AnzeigeName(art, *element).size()));
    };
    if (m_abArten[kKlassen] != 0 || m_bVtrKlassen != 0) pruefe(kKlassen);
    if (m_abArten[kLehrer] != 0 || m_bVtrLehrer != 0) pruefe(kLehrer);
    if (m_abArten[kRaeume] != 0) pruefe(kRaeume);
    if (m_abArten[kFaecher] != 0) pruefe(kFaecher);
    if (m_abArten[kGaenge] != 0) pruefe(kGaenge);
    if (m_abArten[kStudenten] != 0 && m_bStudentenNachKlasse == 0) pruefe(kStudenten);
    return std::min(laengste, kLaengsterName);
}

int CInfoExport::KlassenPosition(const CElement* klasse) const
{
    if (klasse == nullptr) return -1;
    const std::vector<CElement*>& klassen = m_aListen[kKlassen];
    for (std::size_t i = 0; i < klassen.size(); ++i) {
        if (klassen[i]->m_strName == klasse->m_strName) return static_cast<int>(i) + 1;
    }
    return -1;
}

int CInfoExport::SchreibeWarnung(const std::string& ziel, const CElement& element, const CDatum& erster, int art) const
{
    const std::string zeitraum = InfoWochenText(erster);
    std::string seite;
    std::ifstream ein(Vorlage(art == 1 ? "warn01.thtm" : "warn02.thtm"), std::ios::binary);
    if (ein) {
        const std::vector<std::string> parameter{zeitraum, element.m_strName, element.m_strLangname};
        std::string zeile;
        while (InfoZeileLesen(ein, zeile)) {
            seite += ErsetzeParameter(ErsetzePlatzhalter(Profil(), zeile), parameter);
            seite += '\n';
        }
    } else {
        seite = EingebauteWarnungsSeite(WarnungsMeldung(art, element.m_strName, zeitraum));
    }
    return SeiteSchreiben(ziel, seite) ? 0 : -1;
}

bool CInfoExport::SeiteSchreiben(const std::string& ziel, std::string_view inhalt) const
{
    return m_pStapel != nullptr ? m_pStapel->Schreiben(ziel, inhalt) : DateiErsetzen(ziel, inhalt);
}
