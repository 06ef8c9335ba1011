// The kv-Lekt import: the students' keys and the course lessons built
// after the first pass.

#include <algorithm>
#include <memory>

#include "base/kennbuchstaben.h"
#include "courses/lekt_import.h"
#include "document/altsatzlesen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untraumzeile.h"
#include "model/untschueler.h"
#include "model/untdatenbank.h"
#include "model/wal.h"

namespace {

// The next try of a key that is taken: a last digit 0 to 8 counts up,
// anything else gets "1" appended (Ab, Ab1 ... Ab9, Ab91).
std::string LektKeyWeiter(std::string key)
{
    if (!key.empty() && key.back() >= '0' && key.back() <= '8') {
        ++key.back();
    } else {
        key += '1';
    }
    return key;
}

// The lesson joins the lesson list of its class or teacher.
void LektVerbinden(CElement* element, CUnt& unt)
{
    auto* stpEl = dynamic_cast<CStpEl*>(element);
    if (stpEl != nullptr && std::find(stpEl->m_apUnterrichte.begin(), stpEl->m_apUnterrichte.end(), &unt) == stpEl->m_apUnterrichte.end()) {
        stpEl->m_apUnterrichte.push_back(&unt);
    }
}

// Appends a class to the lesson and to its coupling line.
void LektKlasseDazu(CUnt& unt, CKla* kla)
{
    if (kla == nullptr || std::find(unt.m_apKla.begin(), unt.m_apKla.end(), kla) != unt.m_apKla.end()) return;
    unt.m_apKla.push_back(kla);
    unt.m_aKlaZeichen.push_back(' ');
    if (unt.m_aKoppZeilen.empty()) unt.m_aKoppZeilen.emplace_back();
    unt.m_aKoppZeilen.front().m_aKlaIndex.push_back(static_cast<std::uint8_t>(unt.m_apKla.size()));
    LektVerbinden(kla, unt);
}

}  // namespace

bool CLektImport::IsStudentKeyFrei(std::string_view key, std::string_view langname) const
{
    if (std::find(m_astrKeys.begin(), m_astrKeys.end(), key) != m_astrKeys.end()) return false;
    CElListe* liste = TheDaten().GetListe('T');
    const CElement* student = liste != nullptr ? liste->FindByName(key, CElListe::kNameStill) : nullptr;
    return student == nullptr || student->m_strLangname == langname;
}

std::string CLektImport::StudentKey(const CAltSatz& satz) const
{
    const std::string langname = satz.Text(2, 18);
    std::string key = satz.Text(20, 5);
    if (key.empty()) {
        // The first 3, 4, 5 characters of the long name as the file has them.
        std::string_view roh = satz.Roh(2, 18);
        while (!roh.empty() && roh.front() == ' ') roh.remove_prefix(1);
        while (!roh.empty() && roh.back() == ' ') roh.remove_suffix(1);
        for (const std::size_t laenge : {3U, 4U, 5U}) {
            key = m_Kodierung.Dekodieren(roh.substr(0, std::min(laenge, roh.size())));
            if (IsStudentKeyFrei(key, langname)) return key;
        }
    }
    for (int versuch = 0; versuch < 10000 && !IsStudentKeyFrei(key, langname); ++versuch) key = LektKeyWeiter(key);
    return key;
}

void CLektImport::DeleteAlteKurse(const CFa& fach, const CFachImport& import)
{
    if (!m_Optionen.m_bLoeschen) return;
    for (CUnt* unt : m_apFruehere) {
        if (unt->IsGeloescht() || unt->m_pGru != m_Optionen.m_pGruppe || unt->m_pSchueler == nullptr) continue;
        if (std::find(unt->m_apFa.begin(), unt->m_apFa.end(), &fach) == unt->m_apFa.end()) continue;
        const bool klasse = std::any_of(import.m_apKlassen.begin(), import.m_apKlassen.end(), [unt](const CKla* kla) {
            return std::find(unt->m_apKla.begin(), unt->m_apKla.end(), kla) != unt->m_apKla.end();
        });
        if (klasse) unt->Delete(CUnt::kLoeschenStill);
    }
}

void CLektImport::CreateImportKurse()
{
    CUntListe& liste = TheUntListe();
    m_apFruehere.clear();
    int hoechste = 0;
    for (const auto& unt : liste.Unterrichte()) {
        m_apFruehere.push_back(unt.get());
        hoechste = std::max(hoechste, unt->m_nNummer);
    }
    int nummer = hoechste / 100 * 100 + 101;
    CElListe* faecher = TheDaten().GetListe('F');
    if (faecher == nullptr) return;
    for (const auto& element : faecher->Elemente()) {
        auto* fach = dynamic_cast<CFa*>(element.get());
        CFachImport* import = Markiert(fach);
        if (import == nullptr) continue;
        DeleteAlteKurse(*fach, *import);
        CKla* erste = import->m_apKlassen.empty() ? nullptr : import->m_apKlassen.front();
        CUnt* unt = CUnt::InsertNew(std::make_unique<CUnt>(), -1, import->m_pLe, fach, erste);
        if (unt == nullptr) continue;
        if (!IsUntDbModus()) unt->m_nNummer = nummer;
        ++nummer;
        unt->m_pGru = m_Optionen.m_pGruppe;
        bool bestaetigt = false;
        for (CKla* kla : import->m_apKlassen) {
            LektKlasseDazu(*unt, kla);
            auto* klassenRaum = dynamic_cast<CRaum*>(kla->m_pRaum);
            if (klassenRaum == nullptr) continue;
            if (import->m_pRaum == nullptr) import->m_pRaum = klassenRaum;
            if (klassenRaum == import->m_pRaum) bestaetigt = true;
        }
        if (import->m_pRaum != nullptr) {
            unt->SetZeilenAnzahl(1, 1);
            unt->m_aKoppZeilen.front().m_nRaumIndex = 1;
            CUntRaumZeile& zeile = unt->m_aRaumZeilen.front();
            zeile.m_pRaum = import->m_pRaum;
            zeile.m_pWunschRaum = bestaetigt ? import->m_pRaum : nullptr;
        }
        import->m_pUnt = unt;
        unt->m_pSchueler = std::make_unique<CUntSchueler>();
        unt->ResetStd();
        unt->UpdateZeitbereich();
        // Students whose choice patterns name the subject bring their class.
        for (const CStudent* student : m_apStudenten) {
            if (student == nullptr || student->m_pKlasse == nullptr) continue;
            if (std::find(unt->m_apKla.begin(), unt->m_apKla.end(), student->m_pKlasse) != unt->m_apKla.end()) continue;
            const auto stelle = m_WahlListen.find(student);
            if (stelle == m_WahlListen.end()) continue;
            const bool passt = std::any_of(stelle->second.begin(), stelle->second.end(), [fach](const CWal* wal) {
                return std::any_of(wal->m_astrTexte.begin(), wal->m_astrTexte.end(),
                                   [fach](const std::string& muster) { return MatchWildcard(muster, fach->m_strName); });
            });
            if (passt) LektKlasseDazu(*unt, student->m_pKlasse);
        }
    }
}
