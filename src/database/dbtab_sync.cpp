// The accessor base in the sync cycle: the queued entries of the table, the
// write of one entry, and the re-read of the rows other users stamped since
// the model last read the table.

#include <algorithm>
#include <type_traits>

#include "base/logdatei.h"
#include "database/dbelement0.h"
#include "database/dbfehler.h"
#include "database/feldaustausch.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"
#include "model/element.h"
#include "model/elliste.h"

namespace {

// Cycles an entry's write may fail before it is given up.
constexpr std::uint8_t kDbSchreibVersuche = 3;

std::string DbSyncKuerzel(const CDbSitzung& sitzung) { return "User:" + sitzung.m_strUser.substr(0, 2); }

}  // namespace

CDbAenderung* CDbTab::FindPending(const CDbObjekt& objekt, std::uint8_t term)
{
    const auto it = std::find_if(m_aPending.begin(), m_aPending.end(), [&](const CDbAenderung& e) {
        return e.m_Objekt == objekt && e.m_nTerm == term;
    });
    return it != m_aPending.end() ? &*it : nullptr;
}

void CDbTab::WritePendingWhole()
{
    const auto schreiben = [](CDbTab& tab) {
        tab.RenumberIds();
        tab.WriteTable();
        for (CDbTab* sub : tab.SubTabs()) {
            sub->WriteSubTable(0);
            sub->m_aPending.clear();
            sub->m_aPendingOwners.clear();
        }
        tab.m_aPending.clear();
    };
    const bool ok = AusfuehrenOderMelden([&] {
        if (m_bIsSubTable) {
            for (CDbTab* owner : m_aOwners) schreiben(*owner);
        } else {
            schreiben(*this);
        }
    }, m_bIsSubTable ? 504 : 502, m_bIsSubTable ? 505 : 503);
    if (!ok) {
        if (m_pRecord != nullptr) m_pRecord->Close();
        return;
    }
    m_aPending.clear();
    m_aPendingOwners.clear();
    m_Sitzung.TableInfoTab().StampTable(*this);
}

void CDbTab::WritePending(std::size_t anzahl)
{
    if (WritesWholeTable()) {
        WritePendingWhole();
        return;
    }
    anzahl = std::min(anzahl, m_aPending.size());
    bool sortiert = false;
    std::size_t erledigt = 0;
    // A lost connection wrote nothing of the entry it met: that entry stays
    // queued with those after it until the connection is back.
    bool verloren = false;
    const auto schreiben = [&] {
        for (; erledigt < anzahl; ++erledigt) {
            m_Sitzung.m_Step = m_bIsSubTable ? 191 : 91;
            CDbAenderung& eintrag = m_aPending[erledigt];
            if ((eintrag.m_nBits & 8) != 0) {
                eintrag.m_nBits &= ~8;
                sortiert = true;
            }
            if (eintrag.m_nBits == 0 || eintrag.m_Objekt.Leer()) continue;
            m_pCurPending = &eintrag;
            if (m_bIsSubTable) {
                m_pCurOwner = eintrag.m_pOwner;
                if (m_pCurOwner == nullptr) continue;
                m_pCurOwner->SelectPendingElement(eintrag);
                SetKeyFilter(m_pCurOwner->GetCurElement());
                if (!OpenRecordset(0)) {
                    verloren = m_Sitzung.IsVerbindungWeg();
                    if (verloren) return;
                    continue;
                }
                ClearSubSaetze();
                if (!m_pCurOwner->IsElementDeleted()) BuildSubSaetze();
                SortSubSaetze();
                WriteSubSaetze();
                const std::int32_t neu = m_Sitzung.m_CounterNew;
                while (!m_bEof) {
                    if (Satz()->m_Counter != neu) ZeileLoeschen(CDbElement0::kDeleteWeiter | CDbElement0::kDeleteStempeln);
                    else MoveNext();
                }
            } else {
                DbUpdateRecEinElement();
                verloren = m_Sitzung.IsVerbindungWeg();
                if (verloren) return;
            }
        }
    };
    // An entry whose write fails stays queued with those after it. One that
    // fails in every cycle shows its box once, and once more when it is
    // given up, not every ten seconds; a busy database only at the end.
    const auto fehler = [&](const auto& ausnahme, int code, bool beschaeftigt) {
        if constexpr (std::is_same_v<std::decay_t<decltype(ausnahme)>, CDbFehler>) {
            verloren = m_Sitzung.VerbindungVerloren(ausnahme);
            if (verloren) return;
        }
        CDbAenderung& eintrag = m_aPending[erledigt];
        ++eintrag.m_nFehler;
        const bool aufgeben = eintrag.m_nFehler >= kDbSchreibVersuche;
        if ((eintrag.m_nFehler == 1 && !beschaeftigt) || aufgeben) ShowDbError(ausnahme, code, kMitElement);
        if (aufgeben) ++erledigt;
    };
    bool ok = true;
    try {
        schreiben();
    } catch (const CDbFehler& ausnahme) {
        fehler(ausnahme, m_bIsSubTable ? 504 : 502, ausnahme.IstBeschaeftigt());
        ok = false;
    } catch (const std::exception& ausnahme) {
        fehler(ausnahme, m_bIsSubTable ? 505 : 503, false);
        ok = false;
    }
    if (m_pRecord != nullptr) m_pRecord->Close();
    m_pCurPending = nullptr;
    if (ok && !verloren) erledigt = anzahl;
    m_aPending.erase(m_aPending.begin(), m_aPending.begin() + static_cast<std::ptrdiff_t>(erledigt));
    if (!m_bIsSubTable || m_aPending.empty()) m_aPendingOwners.clear();
    if (verloren) return;
    m_Sitzung.TableInfoTab().StampTable(*this);
    if (sortiert && !m_bIsSubTable) WriteSortIds();
}

void CDbTab::DbUpdateRecEinElement()
{
    CDbAenderung& eintrag = *m_pCurPending;
    SelectPendingElement(eintrag);
    if (!PendingSchreibbar()) return;
    CElement* element = m_pCurElement;
    m_Sitzung.m_Step = 111;
    SetKeyFilter(element);
    SetCurrentElement(element);
    WriteLogLine(DbSyncKuerzel(m_Sitzung) + " DbUpdateRecEinElement        " +
                 (element != nullptr ? element->m_strName : GetElementText()));
    if (!OpenRecordset(0)) return;
    CDbElement0* satz = Satz();
    const std::int32_t neu = m_Sitzung.m_CounterNew;
    if ((eintrag.m_nBits & 4) == 0) {
        m_Sitzung.m_Step = 113;
        while (!m_bEof && CompareElementRecord(*satz) > 0) {
            ZeileLoeschen(CDbElement0::kDeleteWeiter | CDbElement0::kDeleteStempeln);
        }
        WriteElement();
        m_Sitzung.m_Step = 116;
    }
    if ((eintrag.m_nBits & 4) == 0) return;
    // A deleted object: its rows not written in this cycle go.
    m_Sitzung.m_Step = 118;
    while (!m_bEof) {
        if (satz->m_Counter != neu) ZeileLoeschen(CDbElement0::kDeleteWeiter | CDbElement0::kDeleteStempeln);
        else MoveNext();
    }
}

bool CDbTab::IsMemObjekt(const CElement* element) const { return element != nullptr && !element->IsGeloescht(); }

const void* CDbTab::FindOwnerObjekt(const CDbElement0& satz)
{
    CElement* owner = FindOwnerElement(satz);
    return IsMemObjekt(owner) ? owner : nullptr;
}

void CDbTab::ReReadKonflikt(std::int32_t userId)
{
    CDbTab* tab = m_bIsSubTable && m_pCurOwner != nullptr ? m_pCurOwner : this;
    if (tab->m_aPending.empty() || m_pCurElement == nullptr) return;
    CElement* element = tab == this ? m_pCurElement : tab->GetCurElement();
    auto& liste = tab->m_aPending;
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const CDbAenderung& e) {
        if (e.m_Objekt.Element() != nullptr && e.m_Objekt.Element() == element) return true;
        auto* anderes = dynamic_cast<CElement*>(e.m_Objekt.Element());
        return anderes != nullptr && tab->IsSameElementId(anderes, element);
    });
    if (it == liste.end()) return;
    liste.erase(it);
    if (m_bNoReRead) return;
    tab->AddConflictUser(tab->GetElementText(), userId);
}

void CDbTab::DbUpdateMemTable()
{
    CDbElement0* satz = Satz();
    if (satz == nullptr) return;
    const std::string kuerzel = DbSyncKuerzel(m_Sitzung);
    WriteLogLine(kuerzel + " DbUpdateMem-01 m_CounterLast = " + std::to_string(m_CounterLast) +
                 ", m_CounterLastNae = " + std::to_string(m_CounterLastNae) + ", ");
    SetFilter(0, 0);
    satz->m_Filter.push_back({"Counter", DbVergleich::Groesser, m_CounterLast});
    satz->m_Filter.push_back({"Counter", DbVergleich::KleinerGleich, m_CounterLastNae});
    // A table without the writer's column (the common data) reads its own
    // rows back too, which only gives the model what it holds.
    const auto spalten = satz->Spalten();
    if (std::any_of(spalten.begin(), spalten.end(), [](const CDbSpaltenInfo& s) { return s.name == "USER_ID"; })) {
        satz->m_Filter.push_back({"USER_ID", DbVergleich::Ungleich, m_Sitzung.m_UserId});
    }
    const auto lesen = [&] {
        if (m_bEof) return;
        m_bReReadLaeuft = true;
        if (m_bIsSubTable) {
            DbUpdateMemUnterzeilen();
        } else {
            DbUpdateMemHauptdaten();
        }
        m_bReReadLaeuft = false;
    };
    if (OpenRecordset(1)) SchreibenOderMelden(lesen, 508, 509);
    m_bReReadLaeuft = false;
    m_CounterLast = std::max(m_CounterLast, m_CounterLastNae);
    m_aViews.clear();
    WriteLogLine(kuerzel + " DbUpdateMem-0999 m_CounterLast = " + std::to_string(m_CounterLast) +
                 ", m_CounterLastNae = " + std::to_string(m_CounterLastNae) + ", ");
}

std::vector<CDbWert> CDbTab::OwnerSchluessel()
{
    std::vector<CDbWert> schluessel;
    for (int i = 1; i <= 5; ++i) {
        const std::string spalte = GetKeyColumn(i);
        if (spalte.empty()) break;
        auto wert = m_pRecord->WertGelesen(spalte);
        if (!wert) break;
        schluessel.push_back(std::move(*wert));
    }
    return schluessel;
}

void CDbTab::DbUpdateMemUnterzeilen()
{
    // The rows in the window name the owners that changed. An owner's data
    // is made anew from its rows, so each such owner is read again from all
    // its rows, not only from those in the window, which would lose a row
    // its writer left unstamped. Each owner's rows end while it is the
    // current owner.
    struct COwner {
        const void* objekt;
        std::vector<CDbWert> schluessel;
    };
    CDbElement0* satz = Satz();
    std::vector<COwner> owners;
    for (; !m_bEof; MoveNext()) {
        const void* owner = FindOwnerObjekt(*satz);
        if (owner == nullptr) continue;
        if (!satz->m_Deleted) ReReadKonflikt(satz->m_USER_ID);
        if (owners.empty() || owners.back().objekt != owner) owners.push_back({owner, OwnerSchluessel()});
    }
    for (const COwner& owner : owners) {
        SetFilter(0, 0);
        for (std::size_t i = 0; i < owner.schluessel.size(); ++i)
            satz->m_Filter.push_back({GetKeyColumn(static_cast<int>(i) + 1), DbVergleich::Gleich, owner.schluessel[i]});
        if (!OpenRecordset(1)) return;
        bool begonnen = false;
        bool aktuell = false;
        for (; !m_bEof; MoveNext()) {
            aktuell = FindOwnerObjekt(*satz) == owner.objekt;
            if (!aktuell) continue;
            if (!begonnen) BeginSubRows();
            begonnen = true;
            if (!satz->m_Deleted) ReadSatz();
        }
        if (!begonnen) continue;
        // The key named more than the owner, and another one came last.
        if (!aktuell) {
            m_pRecord->MoveFirst();
            for (m_bEof = m_pRecord->IsEOF(); !m_bEof && FindOwnerObjekt(*satz) != owner.objekt;) MoveNext();
        }
        EndSubRows();
    }
}

void CDbTab::DbUpdateMemHauptdaten()
{
    CDbElement0* satz = Satz();
    const std::string kuerzel = DbSyncKuerzel(m_Sitzung);
    WriteLogLine(kuerzel + " DbUpdateMemHauptdaten-0");
    TrackDeletedRows(1);
    for (; !m_bEof; MoveNext()) {
        CElement* element = FindMemElement(*satz);
        if (satz->m_Deleted && satz->m_Number <= 1) {
            if (IsMemObjekt(element)) {
                SetCurrentElement(element);
                ReReadKonflikt(satz->m_USER_ID);
                DeleteMemElement(element);
                m_bGeloeschtImReRead = true;
                m_bModelChanged = true;
            } else if (element == nullptr && DeleteMemObjekt(*satz)) {
                m_bGeloeschtImReRead = true;
                m_bModelChanged = true;
            }
            continue;
        }
        // An element this copy deleted, its delete still queued, meets the
        // other user's row too: the row brings it back, so the delete goes.
        CElement* konflikt = element;
        if (konflikt == nullptr && m_pListe != nullptr) konflikt = m_pListe->FindByNr(satz->m_Id, 1);
        if (konflikt != nullptr) {
            SetCurrentElement(konflikt);
            ReReadKonflikt(satz->m_USER_ID);
        }
        SetCurrentElement(element);
        TrackDeletedRows(0);
        if (!satz->m_Deleted) {
            if (element == nullptr) m_bNeueImReRead = true;
            ReadSatz();
            m_bGeaendertImReRead = true;
        }
    }
    TrackDeletedRows(0);
    AfterRead();
    WriteLogLine(kuerzel + " DbUpdateMemHauptdaten-99");
}
