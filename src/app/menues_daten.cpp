// The skeleton of the full menu 129 and the Light menu 137: the popups with
// their titles and groups, separators, dynamic ranges and the recent files,
// each at its rank. The command items come from the command records, which
// name their places (document/menueplatz.h).
#include "app/menues.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "document/befehle.h"
#include "timetable/timetablebefehle.h"
#include "views/viewsbefehle.h"

namespace {

constexpr SMenuEintrag Trenner() {
    SMenuEintrag e;
    e.art = MenuArt::Trenner;
    return e;
}
constexpr SMenuEintrag LetzteDateien() {
    SMenuEintrag e;
    e.art = MenuArt::LetzteDateien;
    e.id = befehl::kLetzteDatei;
    return e;
}
constexpr SMenuEintrag Dynamisch(int von, int bis) {
    SMenuEintrag e;
    e.art = MenuArt::Dynamisch;
    e.id = von;
    e.idBis = bis;
    return e;
}
constexpr SMenuEintrag Popup(int textNr, std::string_view titel, int gruppe) {
    SMenuEintrag e;
    e.art = MenuArt::Popup;
    e.textNr = textNr;
    e.titel = titel;
    e.gruppe = gruppe;
    return e;
}

// An entry of the skeleton at its rank; a popup names the popup key whose
// entries it holds.
struct SFest {
    int rang = 0;
    SMenuEintrag eintrag;
    menue::Popup unter = menue::Popup::Keins;
};
constexpr SFest Fest(int rang, SMenuEintrag eintrag, menue::Popup unter = menue::Popup::Keins) {
    return {rang, eintrag, unter};
}

// clang-format off
constexpr SFest kVollDatei[] = {
    Fest(5, Trenner()),
    Fest(7, Popup(8027, "&Hilfsfunktionen", 6), menue::Popup::Hilfsfunktionen),
    Fest(8, Trenner()),
    Fest(9, Popup(16140, "&Import / Export", 5), menue::Popup::ImExport),
    Fest(10, Trenner()),
    Fest(14, Trenner()),
    Fest(16, Trenner()),
    Fest(17, LetzteDateien()),
    Fest(18, Trenner()),
};
constexpr SFest kVollImExport[] = {
    Fest(2, Trenner()),
    Fest(3, Popup(16145, "&Export DIF-Datei", 11), menue::Popup::DifExport),
    Fest(4, Popup(16146, "&Import DIF-Datei", 12), menue::Popup::DifImport),
    Fest(5, Trenner()),
    Fest(13, Trenner()),
    Fest(14, Popup(13004, "&AT Österreich UPIS-RAP", 13), menue::Popup::Upis),
};
constexpr SFest kVollBearbeiten[] = {
    Fest(2, Trenner()),
    Fest(7, Trenner()),
};
constexpr SFest kVollStammdaten[] = {
    Fest(11, Trenner()),
    Fest(16, Trenner()),
    Fest(18, Dynamisch(befehl::kStammMaskeErste, befehl::kStammMaskeLetzte)),
};
constexpr SFest kVollUnterricht[] = {
    Fest(3, Dynamisch(befehl::kUntMaskeErste, befehl::kUntMaskeLetzte)),
    Fest(4, Trenner()),
    Fest(12, Trenner()),
};
constexpr SFest kVollPlanung[] = {
    Fest(7, Trenner()),
    Fest(11, Trenner()),
};
constexpr SFest kVollStundenplan[] = {
    Fest(5, Trenner()),
    Fest(7, Dynamisch(befehl::kStpFormatErster, befehl::kStpFormatLetzter)),
};
constexpr SFest kVollEinstellungen[] = {
    Fest(5, Trenner()),
};
constexpr SFest kVollModule[] = {
    Fest(1, Popup(16312, "&Vertretungsplanung", 19), menue::Popup::Vertretung),
    Fest(2, Popup(16300, "&Periodenstundenplan", 20), menue::Popup::Perioden),
    Fest(3, Popup(16260, "&Studentenstundenplan", 21), menue::Popup::Studenten),
    Fest(4, Popup(11512, "&Kursplanung", 22), menue::Popup::Kursplanung),
    Fest(5, Popup(16190, "&Abteilungsstundenplan", 23), menue::Popup::Abteilungen),
    Fest(6, Trenner()),
    Fest(8, Popup(0, "&Datenbank", 2), menue::Popup::Datenbank),
};
constexpr SFest kVollVertretung[] = {
    Fest(2, Trenner()),
};
constexpr SFest kVollKursplanung[] = {
    Fest(8, Trenner()),
};
constexpr SFest kVollDatenbank[] = {
    Fest(2, Trenner()),
};
constexpr SFest kVollFenster[] = {
    Fest(1, Trenner()),
};
constexpr SFest kHilfe[] = {
    Fest(3, Trenner()),
};
constexpr SFest kLightDatei[] = {
    Fest(5, Trenner()),
    Fest(6, Popup(16140, "&Import / Export", 5), menue::Popup::ImExport),
    Fest(7, Trenner()),
    Fest(11, Trenner()),
    Fest(12, LetzteDateien()),
    Fest(13, Trenner()),
};
constexpr SFest kLightImExport[] = {
    Fest(1, Popup(16145, "&Export DIF-Datei", 11), menue::Popup::DifExport),
    Fest(2, Popup(16146, "&Import DIF-Datei", 12), menue::Popup::DifImport),
    Fest(3, Trenner()),
};
constexpr SFest kLightBearbeiten[] = {
    Fest(2, Trenner()),
    Fest(6, Trenner()),
};
constexpr SFest kLightEinstellungen[] = {
    Fest(4, Trenner()),
};
constexpr SFest kLightVertretung[] = {
    Fest(2, Trenner()),
};
constexpr SFest kVollOben[] = {
    Fest(0, Popup(0, "&Datei", 2), menue::Popup::Datei),
    Fest(1, Popup(0, "&Bearbeiten", 7), menue::Popup::Bearbeiten),
    Fest(2, Popup(0, "&Stammdaten", 9), menue::Popup::Stammdaten),
    Fest(3, Popup(0, "&Unterricht", 14), menue::Popup::Unterricht),
    Fest(4, Popup(0, "&Planung", 15), menue::Popup::Planung),
    Fest(5, Popup(0, "S&tundenplan", 10), menue::Popup::Stundenplan),
    Fest(6, Popup(0, "Be&richte", 16), menue::Popup::Berichte),
    Fest(7, Popup(0, "&Einstellungen", 17), menue::Popup::Einstellungen),
    Fest(8, Popup(0, "&Module", 18), menue::Popup::Module),
    Fest(9, Popup(0, "&Fenster", 24), menue::Popup::Fenster),
    Fest(10, Popup(0, "&?", 25), menue::Popup::Hilfe),
};
constexpr SFest kLightOben[] = {
    Fest(0, Popup(0, "&Datei", 2), menue::Popup::Datei),
    Fest(1, Popup(0, "&Bearbeiten", 7), menue::Popup::Bearbeiten),
    Fest(2, Popup(0, "&Stammdaten", 9), menue::Popup::Stammdaten),
    Fest(3, Popup(0, "&Unterricht", 14), menue::Popup::Unterricht),
    Fest(4, Popup(0, "&Planung", 15), menue::Popup::Planung),
    Fest(5, Popup(0, "S&tundenplan", 10), menue::Popup::Stundenplan),
    Fest(6, Popup(0, "&Einstellungen", 17), menue::Popup::Einstellungen),
    Fest(7, Popup(16312, "&Vertretungsplanung", 19), menue::Popup::Vertretung),
    Fest(8, Popup(0, "&Fenster", 24), menue::Popup::Fenster),
    Fest(9, Popup(0, "&?", 25), menue::Popup::Hilfe),
};

struct SGeruest {
    int menue;
    menue::Popup popup;
    std::span<const SFest> feste;
};
constexpr SGeruest kGeruest[] = {
    {menue::kVoll, menue::Popup::Datei, kVollDatei},
    {menue::kVoll, menue::Popup::ImExport, kVollImExport},
    {menue::kVoll, menue::Popup::Bearbeiten, kVollBearbeiten},
    {menue::kVoll, menue::Popup::Stammdaten, kVollStammdaten},
    {menue::kVoll, menue::Popup::Unterricht, kVollUnterricht},
    {menue::kVoll, menue::Popup::Planung, kVollPlanung},
    {menue::kVoll, menue::Popup::Stundenplan, kVollStundenplan},
    {menue::kVoll, menue::Popup::Einstellungen, kVollEinstellungen},
    {menue::kVoll, menue::Popup::Module, kVollModule},
    {menue::kVoll, menue::Popup::Vertretung, kVollVertretung},
    {menue::kVoll, menue::Popup::Kursplanung, kVollKursplanung},
    {menue::kVoll, menue::Popup::Datenbank, kVollDatenbank},
    {menue::kVoll, menue::Popup::Fenster, kVollFenster},
    {menue::kVoll, menue::Popup::Hilfe, kHilfe},
    {menue::kLight, menue::Popup::Datei, kLightDatei},
    {menue::kLight, menue::Popup::ImExport, kLightImExport},
    {menue::kLight, menue::Popup::Bearbeiten, kLightBearbeiten},
    {menue::kLight, menue::Popup::Einstellungen, kLightEinstellungen},
    {menue::kLight, menue::Popup::Vertretung, kLightVertretung},
    {menue::kLight, menue::Popup::Hilfe, kHilfe},
};
// clang-format on

std::span<const SFest> Geruest(int menueId, menue::Popup popup)
{
    for (const SGeruest& g : kGeruest) {
        if (g.menue == menueId && g.popup == popup) return g.feste;
    }
    return {};
}

// The entries of one popup: its skeleton and the items whose records place
// them there, by rank.
std::vector<SMenuEintrag> Bauen(CMenueBaum& baum, int menueId, std::span<const SFest> feste, menue::Popup popup,
                                std::span<const SBefehl> saetze)
{
    std::vector<std::pair<int, SMenuEintrag>> eintraege;
    for (const SFest& f : feste) {
        SMenuEintrag e = f.eintrag;
        if (e.art == MenuArt::Popup) e.kinder = baum.Ablegen(Bauen(baum, menueId, Geruest(menueId, f.unter), f.unter, saetze));
        eintraege.emplace_back(f.rang, e);
    }
    if (popup != menue::Popup::Keins) {
        for (const SBefehl& b : saetze) {
            for (const SMenuePlatz& p : b.plaetze) {
                if (p.menue != menueId || p.popup != popup) continue;
                SMenuEintrag e;
                e.id = b.id;
                e.titel = b.titel;
                eintraege.emplace_back(p.rang, e);
            }
        }
    }
    std::ranges::stable_sort(eintraege, {}, &std::pair<int, SMenuEintrag>::first);
    std::vector<SMenuEintrag> liste;
    liste.reserve(eintraege.size());
    for (const auto& [rang, e] : eintraege) liste.push_back(e);
    return liste;
}

}  // namespace

std::span<const SMenuEintrag> CMenueBaum::Ablegen(std::vector<SMenuEintrag> liste)
{
    m_Listen.push_back(std::make_unique<std::vector<SMenuEintrag>>(std::move(liste)));
    return *m_Listen.back();
}

CMenueBaum Hauptmenue(int menueId)
{
    CMenueBaum baum;
    std::span<const SFest> oben;
    if (menueId == menue::kVoll) oben = kVollOben;
    if (menueId == menue::kLight) oben = kLightOben;
    if (oben.empty()) return baum;
    const std::vector<SBefehl> saetze = Befehlstabelle();
    baum.m_Oben = baum.Ablegen(Bauen(baum, menueId, oben, menue::Popup::Keins, saetze));
    return baum;
}
