// The archive form of the groups of external students (estatgruppen.h).

#include <cstdlib>

#include "base/int64text.h"
#include "interfaces/estat/estatgruppen.h"
#include "interfaces/estat/estatzeilen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

// Walks the archive's lines.
struct CEStatArchivLeser {
    std::vector<std::string> zeilen;
    std::size_t naechste = 0;

    [[nodiscard]] bool Ende() const { return naechste >= zeilen.size(); }
    const std::string& Naechste() { return zeilen[naechste++]; }
};

void EStatArchivZeile(std::string& text, std::string_view zeile)
{
    text += zeile;
    text += estatzeilen::kZeilenEnde;
}

CElement* EStatArchivElement(char art, std::string_view name)
{
    CElListe* liste = TheDaten().GetListe(art);
    return liste != nullptr ? liste->FindByName(name, CElListe::kNameMeldung) : nullptr;
}

std::vector<CKla*> EStatArchivKlassen(std::string_view zeile)
{
    std::vector<CKla*> klassen;
    const int anzahl = std::atoi(estatzeilen::Feld(zeile, 2).c_str());
    for (int i = 0; i < anzahl; ++i) {
        if (auto* kla = dynamic_cast<CKla*>(EStatArchivElement('K', estatzeilen::Feld(zeile, i + 3)))) klassen.push_back(kla);
    }
    return klassen;
}

void EStatFaecherLesen(CEStatFaecher& fach, CEStatArchivLeser& leser)
{
    for (int i = 0; i < fach.m_nUntAngesagt && !leser.Ende(); ++i) {
        const std::string& zeile = leser.Naechste();
        CUnt* unt = TheUntListe().FindByNr(std::atoi(estatzeilen::Feld(zeile, 2).c_str()), 0);
        const int index = std::atoi(estatzeilen::Feld(zeile, 3).c_str());
        if (unt == nullptr || index < 0 || index >= static_cast<int>(unt->m_aKoppZeilen.size())) continue;
        fach.AddUnt(std::make_unique<CEStatGruppenEintrag>(unt, index, 0));
        auto* le = dynamic_cast<CLe*>(unt->m_aKoppZeilen[static_cast<std::size_t>(index)].GetElement(*unt, 'L'));
        if (le != nullptr && !le->m_strFremdschluessel.empty()) fach.AddLehrer(le);
    }
    for (int i = 0; i < fach.m_nLeAngesagt && !leser.Ende(); ++i) {
        const std::string& zeile = leser.Naechste();
        const auto* le = dynamic_cast<const CLe*>(EStatArchivElement('L', estatzeilen::Feld(zeile, 2)));
        if (const int eintrag = le != nullptr ? fach.FindLehrer(le) : -1; eintrag >= 0) {
            fach.m_aLe[static_cast<std::size_t>(eintrag)]->m_nWert = StrToInt64(estatzeilen::Feld(zeile, 3));
        }
    }
    fach.m_aKlassenIds.clear();
    if (leser.Ende()) return;
    const std::string& ids = leser.Naechste();
    for (int n = 2;; ++n) {
        const int id = std::atoi(estatzeilen::Feld(ids, n).c_str());
        if (id == 0) break;
        fach.m_aKlassenIds.push_back(id);
    }
}

void EStatKlassenLesen(CEStatKlassen& gruppe, CEStatArchivLeser& leser)
{
    while (!leser.Ende()) {
        const std::string& zeile = leser.Naechste();
        if (zeile.starts_with("/KL")) return;
        if (!zeile.starts_with("FA")) continue;
        auto* fa = dynamic_cast<CFa*>(EStatArchivElement('F', estatzeilen::Feld(zeile, 2)));
        if (fa == nullptr) continue;
        CEStatFaecher& fach = gruppe.Fach(fa);
        fach.m_nWert = StrToInt64(estatzeilen::Feld(zeile, 3));
        fach.m_nUntAngesagt = std::atoi(estatzeilen::Feld(zeile, 4).c_str());
        fach.m_nLeAngesagt = std::atoi(estatzeilen::Feld(zeile, 5).c_str());
        EStatFaecherLesen(fach, leser);
    }
}

}  // namespace

std::string CEStatKlassenArray::ArchivText() const
{
    std::string text;
    for (const auto& gruppe : m_aGruppen) {
        std::string kopf = "KL\t" + std::to_string(gruppe->m_apKlassen.size()) + '\t';
        for (const CKla* kla : gruppe->m_apKlassen) kopf += estatzeilen::FeldText(kla->m_strName) + '\t';
        EStatArchivZeile(text, kopf);
        for (const auto& fach : gruppe->m_aFaecher) {
            EStatArchivZeile(text, "FA\t" + (fach->m_pFach != nullptr ? estatzeilen::FeldText(fach->m_pFach->m_strName) : std::string()) +
                                       '\t' + Int64ToStr(fach->m_nWert) + '\t' + std::to_string(fach->m_aUnt.size()) +
                                       '\t' + std::to_string(fach->m_aLe.size()));
            for (const auto& eintrag : fach->m_aUnt) {
                std::string zeile = "UN\t" + std::to_string(eintrag->m_pUnt != nullptr ? eintrag->m_pUnt->m_nNummer : 0) +
                                    '\t' + std::to_string(eintrag->m_nZeile) + '\t';
                const CUnt* unt = eintrag->m_pUnt;
                if (unt != nullptr && eintrag->m_nZeile >= 0 &&
                    eintrag->m_nZeile < static_cast<int>(unt->m_aKoppZeilen.size())) {
                    const CElement* le = unt->m_aKoppZeilen[static_cast<std::size_t>(eintrag->m_nZeile)].GetElement(*unt, 'L');
                    if (le != nullptr) zeile += estatzeilen::FeldText(le->m_strName);
                }
                EStatArchivZeile(text, zeile);
            }
            for (const auto& eintrag : fach->m_aLe) {
                EStatArchivZeile(text, "LI\t" + (eintrag->m_pLe != nullptr ? estatzeilen::FeldText(eintrag->m_pLe->m_strName) : std::string()) +
                                           '\t' + Int64ToStr(eintrag->m_nWert) + '\t');
            }
            std::string ids = "KI\t";
            for (const std::int64_t id : fach->m_aKlassenIds) ids += Int64ToStr(id) + '\t';
            EStatArchivZeile(text, ids);
        }
        EStatArchivZeile(text, "/KL");
    }
    return text;
}

void CEStatKlassenArray::ReadArchiv(std::string_view archiv)
{
    CEStatArchivLeser leser{estatzeilen::Zeilen(archiv)};
    while (!leser.Ende()) {
        const std::string& zeile = leser.Naechste();
        if (!zeile.starts_with("KL")) continue;
        std::vector<CKla*> klassen = EStatArchivKlassen(zeile);
        const int vorhanden = FindKlassen(klassen);
        CEStatKlassen* gruppe = nullptr;
        if (vorhanden >= 0) {
            gruppe = m_aGruppen[static_cast<std::size_t>(vorhanden)].get();
            gruppe->m_apKlassen = std::move(klassen);
        } else {
            gruppe = &Add(std::move(klassen));
        }
        EStatKlassenLesen(*gruppe, leser);
    }
}
