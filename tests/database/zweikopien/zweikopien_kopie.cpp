// One copy of the two: logs in, makes seeded random edits of the elements
// through the editing code (new by name, a changed long name recorded as a
// field change, a delete) while its timer runs on a virtual clock, then
// cycles until the other copy is done as well and both have read each
// other's last writes. It writes its final state, every row write with the
// counter of its cycle, and every error to "<user>.txt" in the folder.

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "base/meldung.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbtabversion.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/feld.h"
#include "model/untdatenbank.h"
#include "zweikopien.h"

namespace zweikopien {
namespace {

// The action that moves the session to a new school year needs the version
// to itself.
constexpr int kNeuesSchuljahr = 223;
// Ticks with edits, and the most ticks the copy may cycle afterwards.
constexpr int kBearbeitungsTicks = 150;
constexpr int kHoechstensTicks = 4000;
// Message numbers as the boxes show them.
constexpr int kKonfliktMeldung = -1026601;
// Waits on the version row after which the next one is a real tick's.
constexpr int kLetzteKurzeWartezeit = 2;

class CBoxSammler final : public IMeldungSink {
public:
    int Show(const MeldungBox& box) override
    {
        texte.push_back(box.text);
        return IDOK;
    }
    std::vector<std::string> texte;
};

// Whether the boxes' text names the element in its list's line, with the
// user who changed it.
bool Genannt(const std::string& text, const std::string& liste, const std::string& name)
{
    for (std::size_t pos = text.find("\n" + liste + ": "); pos != std::string::npos;
         pos = text.find("\n" + liste + ": ", pos + 1)) {
        const std::size_t anfang = pos + liste.size() + 1;
        const std::string zeile = text.substr(anfang, text.find('\n', anfang + 1) - anfang);
        if (zeile.find(": " + name + " (") != std::string::npos || zeile.find(", " + name + " (") != std::string::npos) {
            return true;
        }
    }
    return false;
}

class CKopie {
public:
    CKopie(CDbSitzung& sitzung, const std::string& user, std::uint32_t seed, std::ofstream& aus)
        : m_Sitzung(sitzung), m_strUser(user), m_Zufall(seed), m_Aus(aus)
    {
        SetMeldungSink(&m_Boxen);
    }
    CKopie(const CKopie&) = delete;
    CKopie& operator=(const CKopie&) = delete;
    ~CKopie() { SetMeldungSink(nullptr); }

    void Fehler(const std::string& text) { m_Aus << "F\t" << m_strUser << ": " << text << '\n'; }

    // One random edit through the editing code.
    void Bearbeiten()
    {
        m_Boxen.texte.clear();
        const char art = kArten[Wahl(kArten.size())];
        CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) return;
        const int was = static_cast<int>(Wahl(10));
        CElement* element = nullptr;
        if (was < 3) {
            const std::string name = std::string(1, static_cast<char>(m_strUser[0] + 'a' - 'A')) + std::to_string(++m_nNeu);
            element = liste->GetOrCreate(name, 0, nullptr);
            if (element == nullptr) return Abgelehnt(art, "not created: " + name);
        } else {
            std::vector<CElement*> lebend;
            for (const auto& e : liste->Elemente()) {
                if (!e->IsGeloescht() && !e->m_strName.empty() && e->m_strName != "." && e->m_strName[0] != '?')
                    lebend.push_back(e.get());
            }
            if (lebend.empty()) return;
            element = lebend[Wahl(lebend.size())];
            if (was < 8) {
                const std::string alt = element->m_strLangname;
                element->m_strLangname = m_strUser + " " + std::to_string(++m_nAenderung);
                TheAenderungsListe().AddElementFeld(*element, CFeld(1, alt, element->m_strLangname));
            } else {
                // Only an element already written: one new and deleted again
                // before its write never reaches the database.
                if (element->m_nNummer == 0 || lebend.size() < 2) return;
                if (element->Delete(CElement::kLoeschenStill) != 0 || !element->IsGeloescht()) {
                    return Abgelehnt(art, "not deleted: " + element->m_strName);
                }
            }
        }
        // The window of the edit closes: its right is given back.
        CDbTabUser::ResetRecht();
        ++m_nBearbeitungen;
        ++m_Offen[element];
        // The session finds the edit by comparing the model with the tables
        // before its next write or read; the comparison runs now, so that
        // the edit's entry is accounted for from here.
        m_Sitzung.AenderungenAbleiten();
        if (!Wartet().contains(element)) Fehler("edit not queued: " + element->m_strName);
    }

    // One timer tick on the virtual clock; the entries it wrote or dropped
    // are accounted for.
    void Tick()
    {
        m_nTick += 1000;
        const std::set<CElement0*> vorher = Wartet();
        m_Boxen.texte.clear();
        m_Sitzung.DbTimerProc(m_nTick);
        // The version row was held by the other copy. Timer ticks come a
        // second apart, while a cycle takes milliseconds; the virtual clock
        // runs faster, so the other copy gets real time to finish before the
        // wait runs out. Before the tick after which this copy would no
        // longer wait, it gets a whole second, as between real ticks: on a
        // loaded machine its cycle may take more than a few short sleeps,
        // and the two would then write at once.
        if (const int warten = m_Sitzung.VersionTab().m_nWarten; warten > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(warten >= kLetzteKurzeWartezeit ? 1000 : 50));
        }
        const bool geschrieben = m_Sitzung.m_Timer.letzterWrite == m_nTick;
        const bool gelesen = m_Sitzung.m_Timer.letzterRead == m_nTick;
        if (gelesen) ++m_nGelesen;
        std::string konflikte;
        for (const std::string& text : m_Boxen.texte) {
            if (text.find(MeldungText(kKonfliktMeldung)) != std::string::npos) {
                konflikte += text + "\n";
                ++m_nKonfliktBoxen;
            } else {
                Fehler("box: " + text);
            }
        }
        // An entry that left the queue was written by this tick's write, or
        // dropped as a conflict of its write or of its re-read, which this
        // tick's box names.
        const std::set<CElement0*> nachher = Wartet();
        for (CElement0* objekt : vorher) {
            if (nachher.contains(objekt)) continue;
            auto* element = static_cast<CElement*>(objekt);
            const int anzahl = m_Offen[element];
            m_Offen.erase(element);
            const std::string& name = element->m_strName;
            const CDbTab* tab = m_Sitzung.FindTab(CDb::GetArtNr(element->m_cArt));
            if (Genannt(konflikte, tab->GetListText(), name)) {
                m_nGemeldet += anzahl;
            } else if (geschrieben) {
                m_nGeschrieben += anzahl;
                m_Aus << SchreibZeile({tab->m_CounterGeschrieben, element->m_cArt, element->m_nNummer,
                                       {name, element->m_strLangname}, element->IsGeloescht()})
                      << '\n';
            } else {
                Fehler(std::to_string(anzahl) + " edits of " + name + " dropped without a report");
            }
        }
    }

    // The main-table entries queued now.
    [[nodiscard]] std::set<CElement0*> Wartet() const
    {
        std::set<CElement0*> objekte;
        for (const CDbTab* tab : m_Sitzung.m_Tabs) {
            if (tab->m_bIsSubTable) continue;
            for (const CDbAenderung& e : tab->m_aPending) {
                if (e.m_Objekt.Element() != nullptr) objekte.insert(e.m_Objekt.Element());
            }
        }
        return objekte;
    }

    // An edit the rights refused because of the other copy's work (a kind
    // that needs the version alone, or the other's current activity), with
    // the box naming it.
    void Abgelehnt(char art, const std::string& was)
    {
        if (m_Boxen.texte.size() == 1 && m_Boxen.texte[0].find("\n" + m_strAndere) != std::string::npos) {
            m_Abgelehnt.insert(art);
            return;
        }
        std::string text;
        for (const std::string& t : m_Boxen.texte) text += " [" + t + "]";
        Fehler(was + text);
    }

    std::size_t Wahl(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_Zufall); }

    [[nodiscard]] bool Leer() const { return Wartet().empty() && m_Sitzung.m_CommonDataIds.empty(); }

    CDbSitzung& m_Sitzung;
    std::string m_strUser;
    std::mt19937 m_Zufall;
    std::ofstream& m_Aus;
    CBoxSammler m_Boxen;
    std::map<CElement*, int> m_Offen;  // edits per element not yet written or dropped
    std::string m_strAndere;  // the other copy's user
    std::set<char> m_Abgelehnt;  // kinds of edits the other copy's work refused
    std::int64_t m_nTick = 0;
    int m_nNeu = 0;
    int m_nAenderung = 0;
    int m_nBearbeitungen = 0;
    int m_nGeschrieben = 0;
    int m_nGemeldet = 0;
    int m_nGelesen = 0;
    int m_nKonfliktBoxen = 0;
};

// Waits until the file exists; false after half a minute.
bool Warten(const std::filesystem::path& datei)
{
    for (int i = 0; i < 3000; ++i) {
        if (std::filesystem::exists(datei)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void Markieren(const std::filesystem::path& datei) { std::ofstream(datei) << "1\n"; }

}  // namespace

bool Anmelden(CDbSitzung& s, const std::string& verbindung, std::int32_t userId, const std::string& user,
              const std::string& passwort)
{
    s.SetVerbindung(verbindung);
    s.Verbinden();
    s.InitSession();
    s.m_SchoolId = 1;
    s.m_SchoolYearId = 2026;
    s.m_Version = 1;
    s.m_UserId = userId;
    s.m_strUser = user;
    if (!s.UserGroupTab().ReadUserGroups() || !s.UserTab().LoadUsers() || s.UserTab().LoginUser(user, passwort) != 1) {
        return false;
    }
    s.m_DbMode = true;
    s.m_State = CDbSitzung::kAnmelden;
    const bool geladen = s.LoginRead() != 0;
    s.m_State = CDbSitzung::kOffen;
    return geladen;
}

int KopieLaufen(const std::string& verbindung, std::int32_t userId, const std::string& user,
                const std::string& passwort, std::uint32_t seed, const std::filesystem::path& ordner)
{
    std::ofstream aus(ordner / (user + ".txt"));
    CDbSitzung& s = TheDbSitzung();
    CKopie kopie(s, user, seed, aus);
    const std::string andere = user == "Anna" ? "Bert" : "Anna";
    kopie.m_strAndere = andere;

    if (!Anmelden(s, verbindung, userId, user, passwort)) {
        kopie.Fehler("login or load failed");
        return 1;
    }

    // While the other copy is logged in, a new school year is refused
    // naming it.
    Markieren(ordner / ("angemeldet." + user));
    if (!Warten(ordner / ("angemeldet." + andere))) kopie.Fehler("the other copy did not log in");
    kopie.m_Boxen.texte.clear();
    if (CDb::BeginAktion(kNeuesSchuljahr, 0, 0) != 0) kopie.Fehler("action 223 was not refused");
    if (kopie.m_Boxen.texte.size() != 1 || kopie.m_Boxen.texte[0].find(andere) == std::string::npos) {
        std::string texte;
        for (const std::string& t : kopie.m_Boxen.texte) texte += "[" + t + "]";
        kopie.Fehler("action 223 refused without naming " + andere + ": " + texte);
    }

    for (int i = 0; i < kBearbeitungsTicks; ++i) {
        if (kopie.Wahl(10) < 7) kopie.Bearbeiten();
        if (kopie.Wahl(10) < 3) kopie.Bearbeiten();
        kopie.Tick();
    }
    // Idle: everything written; then two reads after the other copy was
    // idle too.
    int ticks = 0;
    while (!kopie.Leer() && ticks++ < kHoechstensTicks) kopie.Tick();
    Markieren(ordner / ("fertig." + user));
    int leseStart = -1;
    while (ticks++ < kHoechstensTicks) {
        if (leseStart < 0 && std::filesystem::exists(ordner / ("fertig." + andere))) leseStart = kopie.m_nGelesen;
        if (leseStart >= 0 && kopie.m_nGelesen >= leseStart + 2) break;
        kopie.Tick();
        // The other copy runs on real time: no need to outrun it.
        if (leseStart < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (ticks >= kHoechstensTicks) kopie.Fehler("not idle after " + std::to_string(kHoechstensTicks) + " ticks");
    for (const auto& [element, anzahl] : kopie.m_Offen) {
        kopie.Fehler(std::to_string(anzahl) + " edits of " + element->m_strName + " not written");
    }

    std::vector<std::string> fehler;
    for (const auto& [schluessel, e] : ModellStand(fehler)) aus << StandZeile(schluessel.first, schluessel.second, e) << '\n';
    for (const std::string& f : fehler) kopie.Fehler(f);
    std::cout << user << ": " << kopie.m_nBearbeitungen << " edits, " << kopie.m_nGeschrieben << " written, "
              << kopie.m_nGemeldet << " reported in " << kopie.m_nKonfliktBoxen << " conflict boxes, "
              << kopie.m_nGelesen << " reads; refused for the other copy's work: "
              << std::string(kopie.m_Abgelehnt.begin(), kopie.m_Abgelehnt.end()) << "\n";
    s.Logout();
    return 0;
}

}  // namespace zweikopien
