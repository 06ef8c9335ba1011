#include "document/hdoc.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "document/detail/hdocdienste.h"
#include "document/hdocansicht.h"
#include "document/hdocumgebung.h"
#include "document/schulkopie.h"
#include "model/dokumentaenderung.h"
#include "model/importuebernahme.h"
#include "model/schule.h"

namespace {

using hdoc_detail::TextZeile;

}  // namespace

CHDoc::CHDoc()
{
    // The school to go back to once this document's own school goes: the
    // one current now, unless that is another document's.
    m_pSchuleVorher = &TheSchule();
    m_SchuleVorherLebt = m_pSchuleVorher->Lebenszeichen();
    for (const CHDoc* anderes : {s_pAktuell, s_pZweit}) {
        if (anderes != nullptr && anderes->m_pSchule.get() == m_pSchuleVorher) {
            m_pSchuleVorher = anderes->m_pSchuleVorher;
            m_SchuleVorherLebt = anderes->m_SchuleVorherLebt;
        }
    }
    s_pZweit = s_pAktuell;
    s_pAktuell = this;
}

CHDoc::CHDoc(NurDaten) : m_bNurDaten(true) {}

CHDoc::~CHDoc()
{
    Abmelden();
    // Nothing may go on working on the school that goes with the document.
    if (m_pSchule != nullptr && &TheSchule() == m_pSchule.get()) SchuleWaehlen(SchuleDanach());
}

void CHDoc::Abmelden()
{
    if (s_pAktuell == this) {
        s_pAktuell = nullptr;
        s_bBereit = false;
    }
    if (s_pZweit == this) s_pZweit = nullptr;
    KillAutoSaveTimer();
}

void CHDoc::EigeneSchuleAnlegen()
{
    if (m_pSchule == nullptr) m_pSchule = std::make_unique<CSchule>();
    SchuleWaehlen(m_pSchule.get());
}

CSchule* CHDoc::SchuleAktivieren() const
{
    CSchule* vorher = &TheSchule();
    if (m_pSchule != nullptr) SchuleWaehlen(m_pSchule.get());
    return vorher;
}

CSchule* CHDoc::SchuleDanach() const
{
    for (const CHDoc* anderes : {s_pAktuell, s_pZweit}) {
        if (anderes != nullptr && anderes != this && anderes->m_pSchule != nullptr) return anderes->m_pSchule.get();
    }
    // A test's school may have gone before the document: then the thread's
    // own school is current again.
    return m_SchuleVorherLebt.expired() ? nullptr : m_pSchuleVorher;
}

CHDoc* CHDoc::GetAktuell() { return s_pAktuell; }

CHDoc* CHDoc::GetZweit() { return s_pZweit; }

bool CHDoc::IsDokumentBereit() { return s_bBereit; }

const std::filesystem::path& CHDoc::GetLetzteDatei() { return s_LetzteDatei; }

void CHDoc::SetModifiedFlag(bool geaendert)
{
    m_bGeaendert = geaendert;
    m_bGeaendertSpiegel = geaendert;
}

// ---- Views ----------------------------------------------------------------------

void CHDoc::AddView(IHDocAnsicht* ansicht)
{
    if (ansicht != nullptr && std::find(m_apAnsichten.begin(), m_apAnsichten.end(), ansicht) == m_apAnsichten.end()) {
        m_apAnsichten.push_back(ansicht);
    }
}

void CHDoc::RemoveView(IHDocAnsicht* ansicht) { std::erase(m_apAnsichten, ansicht); }

void CHDoc::UpdateAllViews(IHDocAnsicht* sender, std::uint32_t hint, void* objekt)
{
    // A view may close itself or others while it updates: every view is
    // asked only while it is still registered.
    const std::vector<IHDocAnsicht*> ansichten = m_apAnsichten;
    for (IHDocAnsicht* ansicht : ansichten) {
        if (ansicht == sender) continue;
        if (std::find(m_apAnsichten.begin(), m_apAnsichten.end(), ansicht) == m_apAnsichten.end()) continue;
        ansicht->OnUpdate(sender, hint, objekt);
    }
}

// ---- Modify guard ----------------------------------------------------------------

bool CHDoc::CanModify(int flags) const
{
    const IHDocUmgebung& umgebung = HDocUmgebung();
    // The message pair (field wording, processing wording); a later rule
    // overrides an earlier one.
    int feld = 0;
    int verarbeitung = 0;
    if (umgebung.IsOptimierungAktiv()) {
        feld = TextZeile(10005, 1);
        verarbeitung = TextZeile(10005, 2);
    }
    if ((flags & kAuchVertretung) != 0 && umgebung.IsVertretungsModus()) {
        feld = TextZeile(10005, 3);
        verarbeitung = TextZeile(10005, 4);
    }
    if (m_bNurLesen) {
        feld = TextZeile(10005, 6);
        verarbeitung = TextZeile(10005, 7);
    }
    if (GetPeriodenZahl() > 1 && umgebung.IsPeriodeFixiert()) {
        feld = TextZeile(11507, 1);
        verarbeitung = feld;
    }
    if (feld == 0) return true;
    if ((flags & kMitMeldung) != 0) ShowMeldung((flags & kVerarbeitung) != 0 ? verarbeitung : feld);
    return false;
}

// ---- Backup timer ----------------------------------------------------------------

void CHDoc::SetSicherung(int generationen, int intervall)
{
    m_nGenerationen = generationen;
    m_nIntervall = intervall;
}

void CHDoc::SetAutoSaveTimer()
{
    IHDocUmgebung& umgebung = HDocUmgebung();
    if (umgebung.IsOptimierungAktiv() || m_bNurLesen || m_bOhneSicherung) return;
    if (m_nTimer != 0 && m_nGenerationen == m_nTimerGenerationen && m_nIntervall == m_nTimerIntervall) return;
    m_nTimerGenerationen = m_nGenerationen;
    m_nTimerIntervall = m_nIntervall;
    if (m_nGenerationen != 0 && m_nIntervall != 0) {
        if (m_nTimer == 0) m_nTimer = kSicherungsTimer;
        constexpr std::int64_t kMsProMinute = 60000;
        const std::int64_t ms = std::min<std::int64_t>(std::int64_t{m_nIntervall} * kMsProMinute, INT32_MAX);
        umgebung.SetTimer(m_nTimer, static_cast<int>(std::max<std::int64_t>(ms, 1)));
    } else {
        KillAutoSaveTimer();
    }
}

void CHDoc::KillAutoSaveTimer()
{
    if (m_nTimer == 0) return;
    HDocUmgebung().KillTimer(m_nTimer);
    m_nTimer = 0;
}
