// The collection of the teachers' entries and the checks of the returns.

#include <memory>
#include <string>
#include <vector>

#include "interfaces/other/imextlr.h"
#include "interfaces/other/masterliste.h"
#include "interfaces/other/tlrhilfen.h"
#include "interfaces/other/zeitrasterpruefung.h"
#include "base/programm.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/landregeln_hinweis.h"
#include "model/landregeln_ie.h"
#include "model/landregeln_pruefziffern.h"
#include "model/le.h"
#include "model/sttafel.h"
#include "model/untdatenbank.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

// Categories of the problems.
constexpr int kKatKlassenkontakt = 1;
constexpr int kKatNichtKlassenkontakt = 2;
constexpr int kKatAndere = 4;
constexpr int kKatFach = 5;

constexpr int kMaxMinutenProTag = 1440;
constexpr const char* kNeuerAlias = "__Alias__";

void TlrHinweis(CRegelHinweisListe& liste, int kategorie, int code, CUnt* unt, CElement* element)
{
    liste.Add(std::make_unique<CRegelHinweis>(kategorie, code, unt, element, 0));
}

// The first two-letter name "AA", "AB", ..., "ZZ" no class alias carries.
std::string FreierGruppenName()
{
    for (char erster = 'A'; erster <= 'Z'; ++erster) {
        for (char zweiter = 'A'; zweiter <= 'Z'; ++zweiter) {
            const std::string name{erster, zweiter};
            if (FindAliasByName('K', name, {}, 0) == nullptr) return name;
        }
    }
    return {};
}

}  // namespace

std::string CImExTLR::KlassenGruppe(CUnt& unt, int zeile, int& klassen)
{
    std::vector<CKla*> klassenDerZeile;
    unt.m_aKoppZeilen[static_cast<std::size_t>(zeile)].GetKlassen(unt, klassenDerZeile);
    std::vector<CElement*> menge;
    for (CKla* kla : klassenDerZeile) {
        if (kla != nullptr) menge.push_back(kla);
    }
    klassen = static_cast<int>(menge.size());
    if (menge.empty()) return {};
    std::string name = kNeuerAlias;
    CAlias* alias = FindAliasForSet('K', menge, name, kAliasSucheAnlegen, {});
    if (alias == nullptr) return {};
    if (name == kNeuerAlias) {
        alias->m_strName = FreierGruppenName();
        MarkDokumentGeaendert();
    }
    return alias->m_strName;
}

int CImExTLR::CollectEintraege(CRegelHinweisListe* liste)
{
    m_Gruppen.clear();
    CDaten& daten = TheDaten();
    if (liste != nullptr && IsRollNrUngueltig(daten.m_strSchulNummer)) TlrHinweis(*liste, kKatAndere, 26, nullptr, nullptr);

    const CZeitraster& raster = TheZeitraster();
    if (const ZeitrasterPruefungFn pruefen = TheDienste().GetFn<CZeitrasterPruefungHaken>(); pruefen != nullptr) {
        for (int tag = 0; tag <= raster.GetTage(); ++tag) pruefen(tag, raster, liste);
    }

    if (liste != nullptr) {
        CMasterSubjectList geladen;
        IFachCodeListeIE* stammliste = m_pStammliste;
        if (stammliste == nullptr) {
            geladen.Load();
            stammliste = &geladen;
        }
        CheckFaecherIE(*liste, *stammliste);
        for (const auto& element : daten.GetListe('L')->Elemente()) {
            if (element->IsGeloescht() || element->m_strName.starts_with('?')) continue;
            CheckLehrerIE(*liste, static_cast<CLe&>(*element));
        }
    }

    for (const auto& eintrag : TheUntListe().Unterrichte()) {
        CUnt& unt = *eintrag;
        if (unt.m_nNummer == 0 || unt.IsGeloescht()) continue;
        for (std::size_t i = 0; i < unt.m_aKoppZeilen.size(); ++i) {
            const CKoppZeile& zeile = unt.m_aKoppZeilen[i];
            auto* le = static_cast<CLe*>(zeile.GetElement(unt, 'L'));
            auto* fa = static_cast<CFa*>(zeile.GetElement(unt, 'F'));
            if (le == nullptr || fa == nullptr) continue;
            StepProgress();
            if (HatElementMerkmal(fa, "Qq")) {
                if (liste != nullptr) TlrHinweis(*liste, kKatAndere, 7, &unt, fa);
                continue;
            }
            const int art =
                HatElementMerkmal(fa, "Nn") ? CTLRPosten::kNichtKlassenkontakt : CTLRPosten::kKlassenkontakt;
            auto& gruppe = m_Gruppen[le->m_strName];
            if (!gruppe) gruppe = std::make_unique<CTLRGruppe>(le);
            CTLRPosten posten;
            posten.m_pUnt = &unt;
            posten.m_nKoppZeile = static_cast<int>(i);
            posten.m_strKlassenGruppe = KlassenGruppe(unt, posten.m_nKoppZeile, posten.m_nKlassen);
            posten.m_nArt = art;
            posten.m_nFachNummer = GetFachCodeIE(*fa);
            if (liste != nullptr) {
                if (art == CTLRPosten::kKlassenkontakt) {
                    PruefeKlassenkontakt(*liste, unt, posten.m_nKoppZeile);
                } else {
                    PruefeNichtKlassenkontakt(*liste, unt, posten.m_nKoppZeile);
                }
            }
            gruppe->m_aPosten.push_back(std::move(posten));
        }
    }
    PruefeTagesminuten(liste);
    return 0;
}

void CImExTLR::PruefeKlassenkontakt(CRegelHinweisListe& liste, CUnt& unt, int index) const
{
    const CKoppZeile& zeile = unt.m_aKoppZeilen[static_cast<std::size_t>(index)];
    auto* fa = static_cast<CFa*>(zeile.GetElement(unt, 'F'));
    CKla* kla = tlr::ErsteKlasse(unt, zeile);
    if (kla == nullptr) {
        TlrHinweis(liste, kKatKlassenkontakt, 1, &unt, nullptr);
    } else if (kla->m_pStTafel == nullptr) {
        TlrHinweis(liste, kKatKlassenkontakt, 2, &unt, kla);
    } else if (const int code = CheckProgrammCode(kla->m_pStTafel->m_strName, true); code != 0) {
        TlrHinweis(liste, kKatKlassenkontakt, code, &unt, kla);
    }
    const int nummer = GetFachCodeIE(*fa);
    if (nummer < 0 || nummer > 999) TlrHinweis(liste, kKatKlassenkontakt, 8, &unt, fa);
    constexpr std::uint8_t kBeideLeer = CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer;
    if ((zeile.m_nFlags & kBeideLeer) == kBeideLeer || (zeile.m_nSchueler1 == 0 && zeile.m_nSchueler2 == 0))
        TlrHinweis(liste, kKatKlassenkontakt, 30, &unt, fa);
}

void CImExTLR::PruefeNichtKlassenkontakt(CRegelHinweisListe& liste, CUnt& unt, int index) const
{
    const CKoppZeile& zeile = unt.m_aKoppZeilen[static_cast<std::size_t>(index)];
    auto* fa = static_cast<CFa*>(zeile.GetElement(unt, 'F'));
    const char aktivitaet = tlr::Aktivitaet(fa);
    if (aktivitaet < '1' || aktivitaet > '6') TlrHinweis(liste, kKatFach, 9, &unt, fa);
    if (aktivitaet == '4' || aktivitaet == '5') {
        CKla* kla = tlr::ErsteKlasse(unt, zeile);
        if (kla == nullptr) {
            if (aktivitaet == '4') TlrHinweis(liste, kKatNichtKlassenkontakt, 1, &unt, nullptr);
        } else if (kla->m_pStTafel == nullptr) {
            if (aktivitaet == '4') TlrHinweis(liste, kKatNichtKlassenkontakt, 2, &unt, kla);
        } else if (const int code = CheckProgrammCode(kla->m_pStTafel->m_strName, false);
                   code != 0 && !(aktivitaet == '5' && code == 2)) {
            TlrHinweis(liste, kKatNichtKlassenkontakt, code, &unt, kla);
        }
    }
    if (aktivitaet == '5' && zeile.m_strText1.empty()) TlrHinweis(liste, kKatNichtKlassenkontakt, 10, &unt, fa);
    if (!tlr::IstPlatziert(unt)) {
        int tag = 0;
        int stunden = 0;
        int minuten = 0;
        if (unt.m_strText1.empty()) {
            TlrHinweis(liste, kKatNichtKlassenkontakt, 31, &unt, fa);
        } else if (ParseTagZeit(unt.m_strText1, tag, stunden, minuten) != 0) {
            TlrHinweis(liste, kKatNichtKlassenkontakt, 32, &unt, fa);
        }
    }
}

void CImExTLR::PruefeTagesminuten(CRegelHinweisListe* liste) const
{
    if (liste == nullptr) return;
    const int tage = TheZeitraster().GetTage();
    for (const auto& element : TheDaten().GetListe('L')->Elemente()) {
        const CTLRGruppe* gruppe = Gruppe(element->m_strName);
        if (gruppe == nullptr) continue;
        std::array<int, tlr::kTage> minuten{};
        for (const CTLRPosten& posten : gruppe->m_aPosten) {
            if (posten.m_nArt != CTLRPosten::kNichtKlassenkontakt) continue;
            const bool platziert = tlr::PlatzierteMinuten(*posten.m_pUnt, minuten);
            int tag = 0;
            int stunden = 0;
            int minutenText = 0;
            if (ParseTagZeit(posten.m_pUnt->m_strText1, tag, stunden, minutenText) != 0) continue;
            minuten[static_cast<std::size_t>(tag - 1)] += stunden * 60 + minutenText;
            if (platziert) TlrHinweis(*liste, kKatNichtKlassenkontakt, 39, nullptr, element.get());
        }
        for (int tag = 1; tag <= std::min(tage, tlr::kTage); ++tag) {
            if (minuten[static_cast<std::size_t>(tag - 1)] > kMaxMinutenProTag)
                TlrHinweis(*liste, kKatNichtKlassenkontakt, 38, nullptr, element.get());
        }
    }
}
