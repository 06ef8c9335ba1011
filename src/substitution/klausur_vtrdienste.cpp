#include "substitution/klausur_vtrdienste.h"

#include <algorithm>

#include "base/programm.h"
#include "exams/klausurdienste.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/unt.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "substitution/vtrzustand.h"

namespace {

// The kind of the entry of a teacher's coupling line: 1 the line does not
// take place there (cancelled, moved away, released), 3 another change of
// substitution planning, with 0x100 when the line keeps its own teacher
// (the students are still taught by that teacher), 0 as planned.
int EintragsArt(const CVtrZustand& zustand, const CUnt& unt, int zeile, const CElement& lehrer, bool gehalten)
{
    if (zustand.IstZeileEntfallen(unt, zeile)) return 1;
    if (const CVertretung* v = zustand.GetZeilenVertretung(unt, zeile)) {
        return v->m_pVertreter == &lehrer ? 3 | 0x100 : 3;
    }
    if (!gehalten && (zustand.m_nS2 & CVtrZustand::kFreigesetzt) != 0) return 1;
    return 0;
}

// The registration outlives every school; the substitutions are the
// current school's.
class CKlausurVtrDienste final : public IKlausurDienste {
public:
    void KlausurEntfernen(int klausurNr) override { TheTavero().LoescheKlausurVtr(klausurNr); }

    void KlausurNummerAendern(int alt, int neu, int tag, int von, int bis, const CFa* fach) override
    {
        for (const auto& v : TheTavero().GetVertretungen()) {
            if (v->m_nKlausurNr != alt || v->m_Tag.GetTag() != tag || v->m_nStunde < von || v->m_nStunde > bis) continue;
            if (fach != nullptr && v->m_pVtrFach != fach && v->m_pFach != fach) continue;
            v->m_nKlausurNr = neu;
        }
    }

    void EntfallAnlegen(int tag, int stunde, CUnt* unt, CLe* lehrer) override
    {
        CTavero::CKursSlot slot;
        slot.m_nTag = tag;
        slot.m_nStunde = stunde;
        slot.m_pUnt = unt;
        slot.m_pLehrer = lehrer;
        TheTavero().KursEntfall(slot);
    }

    void SammleStundenEintraege(int tag, int stunde, std::vector<CStundenEintrag>& eintraege) override
    {
        ::SammleStundenEintraege(tag, stunde, eintraege);
    }
};

}  // namespace

bool SammleStundenEintraege(int tag, int stunde, std::vector<CStundenEintrag>& eintraege)
{
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return !eintraege.empty();
    for (const auto& element : liste->Elemente()) {
        if (element == nullptr || element->IsGeloescht() || element->m_strName.starts_with('?')) continue;
        SammleLehrerEintraege(static_cast<CLe&>(*element), tag, stunde, eintraege);
    }
    return !eintraege.empty();
}

void SammleLehrerEintraege(CLe& lehrer, int tag, int stunde, std::vector<CStundenEintrag>& eintraege)
{
    CVtrZustand zustand;
    zustand.Get(&lehrer, tag, stunde, 0);
    for (CUnt* unt : zustand.m_apGeplant) {
        const bool gehalten = std::any_of(zustand.m_Belegung.begin(), zustand.m_Belegung.end(),
                                          [unt](const CVtrBelegung& b) { return b.m_pUnt == unt; });
        for (std::size_t z = 0; z < unt->m_aKoppZeilen.size(); ++z) {
            const CKoppZeile& zeile = unt->m_aKoppZeilen[z];
            if (zeile.GetElement(*unt, 'L') != &lehrer) continue;
            CStundenEintrag eintrag;
            eintrag.nUntNr = unt->m_nNummer;
            eintrag.pUnt = unt;
            eintrag.nStunde = stunde;
            eintrag.pElement = &lehrer;
            eintrag.pFach = dynamic_cast<CFa*>(zeile.GetElement(*unt, 'F'));
            eintrag.pRaum = zeile.GetElement(*unt, 'R');
            std::vector<CKla*> klassen;
            zeile.GetKlassen(*unt, klassen);
            for (CKla* klasse : klassen)
                if (klasse != nullptr) eintrag.apKlassen.push_back(klasse);
            eintrag.nArt = EintragsArt(zustand, *unt, static_cast<int>(z), lehrer, gehalten);
            eintraege.push_back(std::move(eintrag));
        }
    }
    // What the teacher gives there instead: one entry per substitution.
    for (const CVertretung* v : zustand.m_Vertretungen2) {
        // A record of his own lesson that he keeps was collected above.
        if (v->m_pLehrer == &lehrer && std::any_of(zustand.m_apGeplant.begin(), zustand.m_apGeplant.end(),
                                                    [v](const CUnt* unt) { return unt->m_nNummer == v->m_nUntNr; })) {
            continue;
        }
        CStundenEintrag eintrag;
        eintrag.nUntNr = v->m_nUntNr;
        eintrag.pElement = &lehrer;
        eintrag.nStunde = stunde;
        eintrag.pFach = dynamic_cast<CFa*>(v->m_pVtrFach != nullptr ? v->m_pVtrFach : v->m_pFach);
        eintrag.pRaum = v->m_pVtrRaum != nullptr ? v->m_pVtrRaum : v->m_pRaum;
        eintrag.apKlassen = !v->m_apVtrKlassen.empty() ? v->m_apVtrKlassen : v->m_apKlassen;
        eintrag.nArt = 2;
        eintraege.push_back(std::move(eintrag));
    }
}

void KlausurVtrDiensteAnmelden() { SetKlausurDienste(&TheDienste().Objekt<CKlausurVtrDienste>()); }
