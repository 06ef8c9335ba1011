#include "substitution/klausur_vtrdienste.h"

#include "base/programm.h"
#include "exams/klausurdienste.h"
#include "model/fa.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"

namespace {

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

    // Gap: the timetable entries of a day and period come with the
    // substitution planning's collection of a period's entries; until then
    // none are found and the course conflicts stay empty.
    void SammleStundenEintraege(int /*tag*/, int /*stunde*/, std::vector<CStundenEintrag>& /*eintraege*/) override {}
};

}  // namespace

void KlausurVtrDiensteAnmelden() { SetKlausurDienste(&TheDienste().Objekt<CKlausurVtrDienste>()); }
