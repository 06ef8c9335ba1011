#include "interfaces/estat/estatstudentenwahl.h"

#include <algorithm>
#include <string_view>

#include "base/texttabelle.h"
#include "interfaces/estat/estatdaten.h"
#include "interfaces/estat/estatordner.h"
#include "interfaces/estat/estatstudenten.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"

namespace estatstudentenwahl {
namespace {

// Line 2 of this text is the lesson's short caption ("Unt.").
constexpr int kUntText = 6024;

void EinmalDazu(std::vector<CKla*>& klassen, CKla* kla)
{
    if (kla != nullptr && std::ranges::find(klassen, kla) == klassen.end()) klassen.push_back(kla);
}

// The classes whose students the class set offers: a class whose long name
// is "=7a,7b" stands for 7a and 7b.
std::vector<CKla*> AngeboteneKlassen(const std::vector<CKla*>& klassen)
{
    std::vector<CKla*> angeboten;
    CElListe* liste = TheDaten().GetListe('K');
    for (CKla* kla : klassen) {
        if (!kla->m_strLangname.starts_with('=')) {
            EinmalDazu(angeboten, kla);
            continue;
        }
        std::string_view rest = std::string_view(kla->m_strLangname).substr(1);
        while (!rest.empty()) {
            const std::size_t komma = std::min(rest.find(','), rest.size());
            const std::string_view name = rest.substr(0, komma);
            rest.remove_prefix(std::min(komma + 1, rest.size()));
            if (name.empty() || liste == nullptr) continue;
            EinmalDazu(angeboten, dynamic_cast<CKla*>(liste->FindByName(name, CElListe::kNameMeldung)));
        }
    }
    return angeboten;
}

}  // namespace
}  // namespace estatstudentenwahl

EEStatStudentenWahl EStatStudentenVorbereiten(CUnt* unt, int zeile, SEStatStudentenWahl& wahl)
{
    using namespace estatstudentenwahl;
    wahl = SEStatStudentenWahl{};
    if (unt == nullptr) return EEStatStudentenWahl::kKeinUnt;
    if (unt->HasSchueler()) return EEStatStudentenWahl::kKurs;
    if (zeile >= static_cast<int>(unt->m_aKoppZeilen.size())) zeile = 0;
    if (zeile < 0 || unt->m_aKoppZeilen.empty()) return EEStatStudentenWahl::kKeinUnt;
    const CKoppZeile& kopp = unt->m_aKoppZeilen[static_cast<std::size_t>(zeile)];
    std::vector<CKla*> alle;
    kopp.GetKlassen(*unt, alle);
    for (CKla* kla : alle) EinmalDazu(wahl.klassen, kla);
    if (wahl.klassen.empty()) return EEStatStudentenWahl::kKeinUnt;
    wahl.unt = unt;
    wahl.zeile = zeile;
    wahl.fach = dynamic_cast<CFa*>(kopp.GetElement(*unt, 'F'));
    if (wahl.fach == nullptr) return EEStatStudentenWahl::kOhneFach;
    EStatStudentenDateienLesen();
    wahl.angeboten = AngeboteneKlassen(wahl.klassen);
    const CEStatKlassenArray& gruppen = GetEStatDaten().m_Gruppen;
    if (const int index = gruppen.FindKlassen(wahl.klassen); index >= 0) {
        if (const CEStatFaecher* faecher = gruppen.GetAt(index).FindFach(wahl.fach)) {
            wahl.gespeichert = faecher->m_apStudenten;
            wahl.hatGespeichert = true;
        }
    }
    return EEStatStudentenWahl::kBereit;
}

void EStatStudentenDateienLesen()
{
    CEStatDaten& daten = GetEStatDaten();
    if (daten.m_bStudentenGelesen != 0 && daten.m_bUntStudentenGelesen != 0) return;
    const std::filesystem::path ordner = GetEStatDatenOrdner();
    if (daten.m_bStudentenGelesen == 0) ReadStudentenDat(ordner);
    if (daten.m_bUntStudentenGelesen == 0) ReadUntStudentenDat(ordner);
}

bool EStatStudentAngeboten(const CStudent& student, const std::vector<CKla*>& angeboten)
{
    return student.m_pKlasse != nullptr && std::ranges::find(angeboten, student.m_pKlasse) != angeboten.end();
}

std::string EStatStudentenTitel(const SEStatStudentenWahl& wahl)
{
    using namespace estatstudentenwahl;
    std::string titel = LinguaText(kUntText, 2) + ' ' + std::to_string(wahl.unt != nullptr ? wahl.unt->m_nNummer : 0);
    if (wahl.fach != nullptr) titel += " - " + wahl.fach->m_strName;
    return titel;
}

int EStatStudentenUebernehmen(const SEStatStudentenWahl& wahl, const std::vector<CStudent*>& gewaehlt)
{
    CEStatKlassenArray& gruppen = GetEStatDaten().m_Gruppen;
    const int index = gruppen.FindKlassen(wahl.klassen);
    CEStatKlassen& gruppe = index >= 0 ? gruppen.GetAt(index) : gruppen.Add(wahl.klassen);
    gruppe.Fach(wahl.fach).m_apStudenten = gewaehlt;
    CEStatDaten& daten = GetEStatDaten();
    const bool ersetzt = daten.m_bUntStudentenGelesen != 0 || !gewaehlt.empty();
    if (WriteUntStudentenDat(GetEStatDatenOrdner()) != 0) return -1;
    // The file now holds the groups in memory: taking the last student out
    // later must replace it as well.
    if (ersetzt) daten.m_bUntStudentenGelesen = 1;
    return 0;
}
