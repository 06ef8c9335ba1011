// The SchueSta import's finish: the choice groups become coupling-line
// counts of the lessons (found, or made with CreateUnt) and course choices
// of the students.

#include <algorithm>
#include <cstdio>
#include <map>

#include "base/texttabelle.h"
#include "base/kennbuchstaben.h"
#include "interfaces/austria/schuesta.h"
#include "interfaces/imexsatz.h"
#include "model/aliassuche.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/importuebernahme.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"

namespace {

constexpr int kSchueStaSatzUnterricht = 5;

CFa* SchueStaFachMitGruppe(std::string_view gruppe)
{
    for (const auto& element : TheDaten().GetListe('F')->Elemente()) {
        auto* fa = dynamic_cast<CFa*>(element.get());
        if (fa != nullptr && !fa->IsGeloescht() && !gruppe.empty() && fa->m_strFachgruppe == gruppe) return fa;
    }
    return nullptr;
}

// A lesson's kind: the first character of its description's short name;
// a lesson without description takes every choice. 'N' stands for a blank.
bool SchueStaArtPasst(char wahlArt, const CUnt& unt)
{
    if (unt.m_pBeschreibung == nullptr) return true;
    const std::string& name = unt.m_pBeschreibung->m_strName;
    const char untArt = name.empty() ? ' ' : name.front();
    if (wahlArt == 'T') return untArt == 'T';
    return (wahlArt == 'N' ? ' ' : wahlArt) == untArt;
}

bool SchueStaGleich(std::string_view a, std::string_view b, bool ohneGross)
{
    return ohneGross ? MakeUpperNational(a) == MakeUpperNational(b) : a == b;
}

}  // namespace

std::string CSchueSta::ImportFachName(const std::string& text) const
{
    if (m_nNamensModus == kNameAlias) {
        if (CElement* fa = FindElementByAliasName('F', text)) return fa->m_strName;
    } else if (m_nNamensModus == kNameGruppe) {
        if (TheDaten().GetListe('F')->FindByName(text, CElListe::kNameStill) != nullptr) return text;
        if (CFa* fa = SchueStaFachMitGruppe(text)) return fa->m_strName;
    }
    return text;
}

CUnt* CSchueSta::SucheUnterricht(const CSchueStaWahl& wahl, const std::string& fach)
{
    const std::string schluessel = wahl.m_strKlasse + "," + wahl.m_strLehrer + "," + fach;
    CUnt* unt = nullptr;
    while ((unt = TheUntListe().FindByText(schluessel, unt, CUntListe::kNurElemente)) != nullptr) {
        if (SchueStaArtPasst(wahl.m_cArt, *unt)) return unt;
    }
    return nullptr;
}

CUnt* CSchueSta::UnterrichtZurWahl(const CSchueStaWahl& wahl, int& neueNummer)
{
    CUnt* unt = SucheUnterricht(wahl, wahl.m_strFach);
    if (unt == nullptr && m_nNamensModus == kNameGruppe) {
        if (CFa* fa = SchueStaFachMitGruppe(wahl.m_strFach)) unt = SucheUnterricht(wahl, fa->m_strName);
    }
    if (unt != nullptr || !m_bAnlegen) return unt;
    CImExSatz satz(kSchueStaSatzUnterricht);
    satz.SetZeile(0, std::to_string(neueNummer--), 0);
    satz.SetFeld(CUntFeld::Lehrer, wahl.m_strLehrer);
    satz.SetFeld(CUntFeld::Klasse, wahl.m_strKlasse);
    satz.SetFeld(CUntFeld::Fach, wahl.m_strFach);
    satz.SetFeld(CUntFeld::Wochenstunden, "1");
    satz.ImportUnterricht(unt);
    satz.CommitKind();
    return unt;
}

void CSchueSta::WahlEintragen(const CSchueStaWahl& wahl, CUnt& unt)
{
    const bool ohneGross = m_bSchalter;
    for (CKoppZeile& zeile : unt.m_aKoppZeilen) {
        const CElement* le = zeile.GetElement(unt, 'L');
        const CElement* fa = zeile.GetElement(unt, 'F');
        if (le == nullptr || fa == nullptr || le->m_strName != wahl.m_strLehrer || fa->m_strName != wahl.m_strFach)
            continue;
        std::vector<CKla*> klassen;
        zeile.GetKlassen(unt, klassen);
        const bool hatKlasse = std::any_of(klassen.begin(), klassen.end(), [&](const CKla* kla) {
            return kla != nullptr && SchueStaGleich(kla->m_strName, wahl.m_strKlasse, ohneGross);
        });
        if (!hatKlasse) continue;
        zeile.m_nSchueler1 = static_cast<std::int16_t>(zeile.m_nSchueler1 + wahl.m_nMaennlich);
        zeile.m_nSchueler2 = static_cast<std::int16_t>(zeile.m_nSchueler2 + wahl.m_nWeiblich);
        zeile.m_nFlags &= static_cast<std::uint8_t>(~(CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer));
        break;
    }
}

void CSchueSta::ImportAbschluss()
{
    CImportLauf lauf;
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if ((unt->m_nFlags & CUnt::kIgnoriert) != 0) continue;
        for (CKoppZeile& zeile : unt->m_aKoppZeilen) {
            zeile.m_nSchueler1 = 0;
            zeile.m_nSchueler2 = 0;
            zeile.m_nFlags |= CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer;
        }
    }
    // The text fragments come from the language table and may hold
    // anything: they are arguments, never the format.
    const std::string student = LinguaText(6019, 1);
    const std::string unterricht = LinguaText(6034, 1);
    const std::string fachText = LinguaText(6023, 1);
    const std::string gewaehlt = LinguaText(10044, 1);

    std::map<std::string, CStudent*> studenten;
    int neueNummer = -1;
    for (const CSchueStaWahl& wahl : m_aWahlen) {
        CUnt* unt = UnterrichtZurWahl(wahl, neueNummer);
        if (unt == nullptr) continue;
        WahlEintragen(wahl, *unt);
        if (wahl.m_cArt == ' ') continue;
        CFa* fa = nullptr;
        for (CFa* kandidat : unt->m_apFa) {
            if (kandidat != nullptr && kandidat->m_strName == wahl.m_strFach) {
                fa = kandidat;
                break;
            }
        }
        for (const std::string& nummer : wahl.m_astrStudenten) {
            auto [eintrag, neu] = studenten.try_emplace(nummer, nullptr);
            if (neu) {
                eintrag->second =
                    dynamic_cast<CStudent*>(TheDaten().GetListe('T')->FindByName(nummer, CElListe::kNameStill));
            }
            CStudent* st = eintrag->second;
            if (st == nullptr) continue;
            const bool schonDa = unt->m_pSchueler != nullptr &&
                                 std::find(unt->m_pSchueler->m_apStudenten.begin(),
                                           unt->m_pSchueler->m_apStudenten.end(),
                                           st) != unt->m_pSchueler->m_apStudenten.end();
            if (schonDa) {
                m_astrMeldungen.push_back(student + ": " + st->m_strName + ", " + unterricht + ": " +
                                          std::to_string(unt->m_nNummer) + ", " + fachText + ": " + wahl.m_strFach +
                                          "\n" + gewaehlt);
                continue;
            }
            if (!unt->HasSchueler()) unt->SetSchuelerListe(1);
            st->AddKursWahl(unt, fa, 0x40);
        }
    }
    lauf.Uebernehmen();
}
