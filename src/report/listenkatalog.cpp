#include "report/listenkatalog.h"

#include <map>
#include <utility>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "base/werteinstellungen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "report/bericht.h"

namespace {

constexpr int kKatalogProfil = 1;  // the program profile
constexpr int kKatalogSchrift = 100;  // 10.0 points

// One line of the catalogue's table: what it is and when it is offered.
enum class KatalogBedingung : std::uint8_t { Immer, OhneMinutenModus, Erzieher, Jahreswerte };

struct SKatalogZeile {
    int nArt;
    int nText;
    int nZeile;
    int nWert;
    char cFormatArt;
    KatalogBedingung bedingung;
};

using KB = KatalogBedingung;
constexpr int kUe = CListenEintrag::kUeberschrift;
constexpr int kBe = CListenEintrag::kBericht;
constexpr int kFo = CListenEintrag::kFormatListe;

// The catalogue in its order; each entry is offered once its maker is
// registered.
// The lists through timetable formats (91, 92, 94) are registered by the
// timetable subsystem (SetKatalogFormatListe), which builds each on the
// layout of a format of the entry's kind letter and number.
// clang-format off
constexpr SKatalogZeile kKatalogZeilen[] = {
    {kUe, 19013, 6, 0, ' ', KB::Immer},               // "Belegungs - Statistik"
    {kFo, 6030, 1, 91, 'K', KB::Immer},
    {kFo, 6031, 1, 91, 'L', KB::Immer},
    {kFo, 6032, 1, 91, 'R', KB::Immer},
    {kUe, 19015, 7, 0, ' ', KB::OhneMinutenModus},    // "Freie Stunden"
    {kFo, 6030, 1, 92, 'K', KB::OhneMinutenModus},
    {kFo, 6031, 1, 92, 'L', KB::OhneMinutenModus},
    {kFo, 6032, 1, 92, 'R', KB::OhneMinutenModus},
    {kFo, 6019, 3, 92, 'T', KB::OhneMinutenModus},
    {kUe, 19017, 6, 0, ' ', KB::Immer},               // "Fach - Stunden - Liste"
    {kFo, 6030, 1, 94, 'K', KB::Immer},
    {kFo, 6031, 1, 94, 'L', KB::Immer},
    {kBe, 41131, 3, 6, ' ', KB::Immer},               // "Fach-Zeit-Liste"
    {kUe, 41130, 1, 0, ' ', KB::Immer},               // "Stunden-Listen"
    {kBe, 41131, 1, 1, ' ', KB::Immer},
    {kBe, 41131, 2, 2, ' ', KB::Immer},
    {kUe, 16156, 1, 0, ' ', KB::Immer},               // "Pausenaufsichten"
    {kBe, 18124, 1, 3, ' ', KB::Immer},
    {kBe, 18102, 1, 4, ' ', KB::Immer},
    {kBe, 9031, 4, 5, ' ', KB::Immer},
    {kBe, 21007, 8, 13, ' ', KB::Immer},
    {kUe, 22134, 2, 0, ' ', KB::Immer},               // "Vertretungsplanung"
    {kBe, 21009, 2, 7, ' ', KB::Immer},
    {kBe, 21010, 1, 11, ' ', KB::Immer},
    {kBe, 49625, 1, 12, ' ', KB::Immer},
    {kBe, 21009, 4, 14, ' ', KB::Immer},
    {kBe, 0, 0, 15, ' ', KB::Erzieher},               // "Erzieher"
    {kUe, 21129, 1, 0, ' ', KB::Jahreswerte},         // "Jahresarbeit"
    {kBe, 21129, 2, 8, ' ', KB::Jahreswerte},
    {kBe, 21129, 3, 9, ' ', KB::Jahreswerte},
    {kUe, 71100, 1, 0, ' ', KB::Immer},               // "Klausurpläne"
    {kBe, 71101, 1, 10, ' ', KB::Immer},
};

// The interface registers every report with its print choice dialog: 6
// (the subject-time list) and 10 (the teacher exam schedule) with the grid
// dialogs, 1 and 2 (the teacher-subject lists) and the reports of the
// values subsystem (3 to 5, 7 to 9, 11 to 15) beside the catalogue window.
constexpr SKatalogBericht kKatalogBerichte[] = {
    {1, 'L', 41131, 1, {}},
    {2, 'F', 41131, 2, {}},
    {3, 'H', 16156, 1, {}},
    {4, 'L', 16156, 1, {}},
    {5, 'H', 16156, 1, {}},
    {6, 'F', 41131, 3, {}},
    {7, 'L', 21009, 2, {}},
    {8, 'L', 21129, 2, {}},
    {9, 'L', 21129, 3, {}},
    {10, 'L', 71102, 2, {}},
    {11, 'L', 21010, 1, {}},
    {12, 'L', 21009, 2, {}},
    {13, 'H', 21007, 8, {}},
    {14, 'L', 21009, 4, {}},
    {15, 'L', 0, 0, "Erzieher"},
};
// clang-format on

constexpr std::string_view kErzieherText = "Erzieher";

struct SKatalogMacher {
    KatalogDialogFn dialog;
    KatalogBerichtFn bericht;
};

struct CKatalogMacherHaken {
    using Typ = std::map<int, SKatalogMacher>;
};

std::map<int, SKatalogMacher>& KatalogMacher()
{
    return TheDienste().Wert<CKatalogMacherHaken>();
}

struct CKatalogFormatHaken {
    using Typ = KatalogFormatFn;
};

KatalogFormatFn& KatalogFormatMacher()
{
    return TheDienste().Wert<CKatalogFormatHaken>();
}

bool KatalogZeileGilt(const SKatalogZeile& zeile, const SKatalogLage& lage)
{
    switch (zeile.bedingung) {
    case KB::OhneMinutenModus: return !lage.bMinutenModus;
    case KB::Erzieher: return lage.nErzieher == 1;
    case KB::Jahreswerte: return lage.bJahreswerte;
    case KB::Immer: break;
    }
    return true;
}

}  // namespace

SKatalogLage AktuelleKatalogLage()
{
    SKatalogLage lage;
    lage.bMinutenModus = TheMinutenEinstellungen().m_bMinutenModus;
    lage.bJahreswerte = GetWertEinstellungen().Hat(WertEinstellungen::kJahreswerte);
    if (const CHApp* app = CHApp::Get()) lage.nErzieher = app->GetSettingInt("Reports", "Erzieher", 3, kKatalogProfil);
    return lage;
}

std::vector<CListenEintrag> BuildKatalog(const SKatalogLage& lage,
                                         const std::function<bool(const CListenEintrag&)>& vorhanden)
{
    std::vector<CListenEintrag> katalog;
    std::size_t ueberschrift = 0;
    bool mitUeberschrift = false;
    const auto ueberschriftPruefen = [&katalog, &ueberschrift, &mitUeberschrift] {
        // A heading with nothing under it goes again.
        if (mitUeberschrift && ueberschrift + 1 == katalog.size()) katalog.pop_back();
    };
    for (const SKatalogZeile& zeile : kKatalogZeilen) {
        if (!KatalogZeileGilt(zeile, lage)) continue;
        CListenEintrag eintrag;
        eintrag.nArt = zeile.nArt;
        eintrag.strText = zeile.nText != 0 ? LinguaText(zeile.nText, zeile.nZeile) : std::string(kErzieherText);
        eintrag.nWert = zeile.nWert;
        eintrag.cFormatArt = zeile.cFormatArt;
        if (eintrag.IstUeberschrift()) {
            ueberschriftPruefen();
            ueberschrift = katalog.size();
            mitUeberschrift = true;
        } else if (vorhanden && !vorhanden(eintrag)) {
            continue;
        }
        katalog.push_back(std::move(eintrag));
    }
    ueberschriftPruefen();
    return katalog;
}

bool KatalogEintragVorhanden(const CListenEintrag& eintrag)
{
    switch (eintrag.nArt) {
    case CListenEintrag::kBericht: return HatKatalogBericht(eintrag.nWert);
    case CListenEintrag::kFormatListe: return HatKatalogFormatListe();
    default: return true;
    }
}

std::string SKatalogBericht::Titel() const
{
    return nText != 0 ? LinguaText(nText, nZeile) : std::string(eigenerTitel);
}

const SKatalogBericht* KatalogBericht(int nummer)
{
    for (const SKatalogBericht& bericht : kKatalogBerichte) {
        if (bericht.nNummer == nummer) return &bericht;
    }
    return nullptr;
}

void SetKatalogBericht(int nummer, KatalogDialogFn dialog, KatalogBerichtFn bericht)
{
    if (!dialog || !bericht) {
        KatalogMacher().erase(nummer);
        return;
    }
    KatalogMacher().insert_or_assign(nummer, SKatalogMacher{std::move(dialog), std::move(bericht)});
}

bool HatKatalogBericht(int nummer) { return KatalogBericht(nummer) != nullptr && KatalogMacher().contains(nummer); }

SKatalogErgebnis KatalogBerichtErstellen(int nummer, CElementPtrListe& liste)
{
    SKatalogErgebnis ergebnis;
    const SKatalogBericht* art = KatalogBericht(nummer);
    const auto macher = KatalogMacher().find(nummer);
    if (art == nullptr || macher == KatalogMacher().end()) return ergebnis;
    // The dialog's element kind is set first.
    liste.SetArt(art->cArt);
    CSchrift schrift;
    schrift.m_nGroesse = kKatalogSchrift;
    CKatalogAuftrag auftrag{liste, CSeitenLayout(), schrift, art->Titel(), {}};
    const int antwort = macher->second.dialog(auftrag);
    if (antwort != 1 && antwort != kKatalogHtml) return ergebnis;
    ergebnis.bericht = macher->second.bericht(auftrag);
    if (ergebnis.bericht) ergebnis.nAntwort = antwort;
    return ergebnis;
}

void SetKatalogFormatListe(KatalogFormatFn fn) { KatalogFormatMacher() = std::move(fn); }

bool HatKatalogFormatListe() { return static_cast<bool>(KatalogFormatMacher()); }

std::unique_ptr<CBericht> KatalogFormatListeErstellen(const CListenEintrag& eintrag, CElementPtrListe& liste,
                                                      bool& html)
{
    html = false;
    const CElListe* elemente = TheDaten().GetListe(eintrag.cFormatArt);
    if (elemente == nullptr || elemente->GetSize() == 0) {
        ShowMeldung(-(40086 * 100 + 1));
        return nullptr;
    }
    if (!KatalogFormatMacher()) return nullptr;
    liste.SetArt(eintrag.cFormatArt);
    return KatalogFormatMacher()(eintrag, liste, html);
}
