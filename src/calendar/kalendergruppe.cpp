#include "calendar/kalendergruppe.h"

#include <utility>
#include <vector>

#include "calendar/kalenderbereiche.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/gru.h"
#include "model/untdatenbank.h"

namespace {

constexpr unsigned kHintUnterricht = 32;

}  // namespace

void SchuljKalGruppeLaden(CSchuljKalenderBereiche& kalender, const CGru& gru)
{
    CDatum von = gru.m_Von;
    CDatum bis = gru.m_Bis;
    if (von.GetTag() > bis.GetTag()) std::swap(von, bis);
    std::vector<CKalBereich> bereiche;
    bereiche.reserve(gru.m_aUnterbrechungen.size());
    for (const CTeilbereich& u : gru.m_aUnterbrechungen) {
        CKalBereich b{u.m_Von, u.m_Bis};
        if (b.m_Von.GetTag() > b.m_Bis.GetTag()) std::swap(b.m_Von, b.m_Bis);
        bereiche.push_back(b);
    }
    kalender.Laden(von, bis, std::move(bereiche));
}

void SchuljKalUebernahme(const CSchuljKalenderBereiche& kalender, CGru& gru, CHDoc* doc)
{
    gru.m_Von = kalender.m_Von;
    gru.m_Bis = kalender.m_Bis;
    gru.m_nDatumFlags = static_cast<std::uint8_t>(gru.m_nDatumFlags & ~(CGru::kVonLeer | CGru::kBisLeer));
    gru.m_aUnterbrechungen.clear();
    for (const CKalBereich& b : kalender.Bereiche()) gru.m_aUnterbrechungen.push_back(CTeilbereich{b.m_Von, b.m_Bis});
    TheDaten().AfterLessonChange();
    if (doc != nullptr) {
        doc->SetModifiedFlag();
        doc->UpdateAllViews(nullptr, kHintUnterricht);
    }
}
