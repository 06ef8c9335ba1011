// The lesson mask's command that makes the selected lessons courses: each
// gets an empty student list for the students' course choice.

#include <memory>
#include <string>

#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "views/maskeunt.h"

namespace {

constexpr int kStudentenWahlAktion = 27;

// Formats a text with one "%d".
std::string StudentenWahlText(int nummer, int zahl)
{
    std::string text = LinguaText(nummer, 1);
    if (const auto pos = text.find("%d"); pos != std::string::npos) text.replace(pos, 2, std::to_string(zahl));
    return text;
}

}  // namespace

int CMaskeUnt::StudentenWahlUebernehmen()
{
    if (CDbTabUser::CheckEdit(nullptr, CDb::kAktionUnt, 0, 2) == 0) return 0;
    const CDbAktionsKlammer aktion(kStudentenWahlAktion);
    // Lessons without class are reported one by one; the user may switch
    // the report off.
    CNachfrage ohneKlasse(MB_OK, MB_ICONEXCLAMATION);
    int anzahl = 0;
    for (CUnt* unt : AuswahlUnt()) {
        if (unt == nullptr || unt->HasSchueler()) continue;
        if (unt->m_apKla.empty()) {
            ohneKlasse.Show(StudentenWahlText(40261, unt->m_nNummer));
            continue;
        }
        unt->m_pSchueler = std::make_unique<CUntSchueler>();
        ++anzahl;
    }
    if (anzahl > 0) {
        // The new courses join the course list when it is next read.
        TheUntListe().SetAenderung(CUntListe::kKurswahlen);
        MarkDokumentGeaendert();
        FillZeilen(0);
    }
    ShowMeldungText(StudentenWahlText(40262, anzahl));
    return anzahl;
}
