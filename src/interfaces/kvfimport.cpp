// The formats file: reading the chosen formats, masks and screen layouts
// into the model, with the question for a name that exists already.

#include <memory>
#include <string>

#include "base/datenfeld.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "document/bildschirmsatz.h"
#include "interfaces/formatsuche.h"
#include "interfaces/kvfdatei.h"
#include "model/dokumentaenderung.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

constexpr int kKvfFrageFormat = 40010;    // "Es gibt schon ein Stundenplanformat mit dem Namen"
constexpr int kKvfFrageUeberschreiben = 40011;  // "Überschreiben ?"
constexpr int kKvfFrageMaske = 40082;     // "Es gibt schon ein Eingabeformat mit dem Namen"
constexpr int kKvfFrageScreen = 40083;    // "Es gibt schon eine Fenstergruppe mit dem Namen"
constexpr int kKvfNameMehrfach = 7;       // "Name wurde mehrmals definiert"
constexpr int kKvfUmbenennungen = 99;
constexpr std::size_t kKvfScreenLeseFelder = 4;
constexpr std::size_t kKvfFeLeseFelder = 9;

enum class KvfSchritt { Neu, Ersetzen, Umbenennen, Auslassen };

// Yes replaces, No renames, anything else (Cancel, no box) skips.
KvfSchritt KvfFragen(int frage, const std::string& name)
{
    const int antwort = ShowMeldung(frage, name, 0, {}, kKvfFrageUeberschreiben, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (antwort == IDYES) return KvfSchritt::Ersetzen;
    if (antwort == IDNO) return KvfSchritt::Umbenennen;
    return KvfSchritt::Auslassen;
}

// The first of name-1 ... name-99 that `frei` accepts; empty (after a
// message) when every one is taken, so that the object is skipped rather
// than imported under a name that exists.
template <class Frei>
std::string KvfNeuerName(const std::string& name, Frei frei)
{
    for (int i = 1; i <= kKvfUmbenennungen; ++i) {
        std::string kandidat = name + "-" + std::to_string(i);
        if (frei(kandidat)) return kandidat;
    }
    ShowMeldung(kKvfNameMehrfach, name);
    return {};
}

// What happens to an imported object whose name may be taken: kept apart
// (`behalten`, the existing one stays), replaced without a question
// (`ersetzen`), renamed without a question (`umbenennen`), or as the user
// answers question `frage`. A renamed object's name is in `neuerName`.
template <class Frei>
KvfSchritt KvfEntscheiden(bool vorhanden, bool behalten, bool ersetzen, bool umbenennen, int frage,
                          const std::string& name, Frei frei, std::string& neuerName)
{
    if (!vorhanden) return KvfSchritt::Neu;
    if (behalten) return KvfSchritt::Auslassen;
    KvfSchritt schritt = KvfSchritt::Auslassen;
    if (ersetzen) {
        schritt = KvfSchritt::Ersetzen;
    } else if (umbenennen) {
        schritt = KvfSchritt::Umbenennen;
    } else {
        schritt = KvfFragen(frage, name);
    }
    if (schritt != KvfSchritt::Umbenennen) return schritt;
    neuerName = KvfNeuerName(name, frei);
    return neuerName.empty() ? KvfSchritt::Auslassen : KvfSchritt::Umbenennen;
}

std::string KvfAb(const std::string& zeile, std::size_t spalte)
{
    return zeile.size() > spalte ? zeile.substr(spalte) : std::string();
}

}  // namespace

int CKvfFile::ImportStp()
{
    if (Open() != 0) return -1;
    const bool behalten = GetGewaehlt(kScreens) > 0;
    const bool light = CProgModus::IsLightModus();
    CStp* aktuell = nullptr;
    int nummer = 0;
    while (ReadNextLine()) {
        ++nummer;
        const std::string& zeile = m_strZeile;
        if (zeile.size() < 2) continue;
        if (zeile[0] == '0') aktuell = nullptr;
        if (zeile.compare(0, 2, "0S") == 0) {
            const std::string name = ::GetFeld(zeile, 1);
            const CKvfEintrag* eintrag = GewaehlterEintrag(kFormate, name, nummer);
            if (eintrag == nullptr) continue;
            StepProgress();
            int index = -1;
            CStp* vorhanden = FindStpFormat(eintrag->m_nTyp, eintrag->m_cArt, name, index);
            const std::uint16_t typ = eintrag->m_nTyp;
            const char art = eintrag->m_cArt;
            std::string neuerName;
            const KvfSchritt schritt = KvfEntscheiden(
                vorhanden != nullptr, behalten, light, vorhanden != nullptr && vorhanden->HatFlag(CStp::kStandard),
                kKvfFrageFormat, name,
                [&](const std::string& kandidat) {
                    int i = -1;
                    return FindStpFormat(typ, art, kandidat, i) == nullptr;
                },
                neuerName);
            if (schritt == KvfSchritt::Auslassen) continue;
            if (schritt == KvfSchritt::Ersetzen) RemoveStp(vorhanden);
            auto stp = std::make_unique<CStp>();
            CStp::ReadName(stp.get(), zeile, 1);
            if (!neuerName.empty()) stp->m_strName = neuerName;
            if (!light) stp->SetFlag(CStp::kStandard, false);
            aktuell = &AddStp(std::move(stp));
        } else if (aktuell != nullptr) {
            ReadStpRecord(aktuell, zeile);
        }
    }
    Close();
    MarkDokumentGeaendert();
    return 0;
}

int CKvfFile::ImportMasken()
{
    if (Open() != 0) return -1;
    const bool behalten = GetGewaehlt(kScreens) > 0;
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    CMask0* aktuell = nullptr;
    const auto gruppeEnde = [&]() {
        if (aktuell != nullptr) aktuell->SetOptionBits(1, 0xF0, false);
        aktuell = nullptr;
    };
    int nummer = 0;
    while (ReadNextLine()) {
        ++nummer;
        const std::string& zeile = m_strZeile;
        if (zeile.size() < 2) continue;
        if (zeile[0] == '0') gruppeEnde();
        if (zeile.compare(0, 2, "0T") == 0) {
            const std::string name = ::GetFeld(zeile, 1);
            const CKvfEintrag* eintrag = GewaehlterEintrag(kMasken, name, nummer);
            if (eintrag == nullptr) continue;
            StepProgress();
            int index = -1;
            CMask0* vorhanden = FindMask(eintrag->m_nTyp, eintrag->m_cArt, name, index);
            const std::uint16_t typ = eintrag->m_nTyp;
            const char art = eintrag->m_cArt;
            std::string neuerName;
            const KvfSchritt schritt = KvfEntscheiden(
                vorhanden != nullptr, behalten, false, vorhanden != nullptr && vorhanden->GetOptionByte(1) > 15,
                kKvfFrageMaske, name,
                [&](const std::string& kandidat) {
                    int i = -1;
                    return FindMask(typ, art, kandidat, i) == nullptr;
                },
                neuerName);
            if (schritt == KvfSchritt::Auslassen) continue;
            if (schritt == KvfSchritt::Ersetzen) verw.DeleteMask0(vorhanden);
            verw.ReadMaskenRecord(zeile);
            aktuell = verw.GetMasken().back().get();
            if (!neuerName.empty()) aktuell->m_strName = neuerName;
        } else if (aktuell != nullptr) {
            verw.ReadMaskenRecord(zeile);
        }
    }
    gruppeEnde();
    Close();
    MarkDokumentGeaendert();
    return 0;
}

int CKvfFile::ImportScreens()
{
    if (Open() != 0) return -1;
    auto& sets = TheFensterFenGru().m_aSets;
    bool lesen = false;
    int nummer = 0;
    while (ReadNextLine()) {
        ++nummer;
        const std::string& zeile = m_strZeile;
        if (zeile.size() < 2) continue;
        if (zeile[0] == '0') lesen = false;
        if (zeile.compare(0, 2, "0s") == 0) {
            const std::string name = ::GetFeld(KvfAb(zeile, kKvfScreenLeseFelder), 1);
            if (GewaehlterEintrag(kScreens, name, nummer) == nullptr) continue;
            StepProgress();
            const char art = zeile.size() > 2 && zeile[2] > ' ' ? zeile[2] : 'U';
            int index = -1;
            std::string neuerName;
            const bool vorhanden = FindScreenSet(name, art, index) != nullptr;
            const KvfSchritt schritt = KvfEntscheiden(vorhanden, false, false, false, kKvfFrageScreen, name,
                                                      [&](const std::string& kandidat) {
                                                          int i = -1;
                                                          return FindScreenSet(kandidat, art, i) == nullptr;
                                                      },
                                                      neuerName);
            if (schritt == KvfSchritt::Auslassen) continue;
            if (schritt == KvfSchritt::Ersetzen) sets.erase(sets.begin() + index);
            ReadScreenSetRecord(zeile);
            sets.back().m_strName = neuerName.empty() ? name : neuerName;
            lesen = true;
        } else if (lesen && zeile.compare(0, 2, "Fe") == 0) {
            ReadFeRecord(zeile);
            ScreenNutzungMerken(zeile);
        }
    }
    Close();
    MarkDokumentGeaendert();
    return 0;
}

void CKvfFile::ScreenNutzungMerken(std::string_view zeile)
{
    if (zeile.size() < 5) return;
    const std::uint16_t typ = FensterTyp(zeile[2], zeile[3]);
    const char art = zeile[4];
    const std::string name = ::GetFeld(KvfAb(std::string(zeile), kKvfFeLeseFelder), 1);
    CKvfListe* liste = nullptr;
    if (typ == FensterTyp("St")) {
        liste = &m_aFormate;
    } else if ((typ == FensterTyp("Sd") || typ == FensterTyp("Un") || typ == FensterTyp("Vt")) &&
               (art == 'F' || art == 'K' || art == 'L' || art == 'R')) {
        liste = &m_aMasken;
    }
    if (liste == nullptr) return;
    for (CKvfEintrag& eintrag : *liste) {
        if (eintrag.m_strName == name && eintrag.m_nTyp == typ && eintrag.m_cArt == art) {
            eintrag.m_bGewaehlt = true;
            return;
        }
    }
    liste->push_back({name, {}, 0, typ, art, nullptr, 0, true});
}
