// The change queue of the session: the reports of the editing code, the
// brackets of user actions and their processing.

#include <algorithm>

#include "base/dbtimerpause.h"
#include "base/meldung.h"
#include "database/dbaktionen.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabcommondata.h"
#include "database/dbtabschool.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtabuser.h"
#include "database/dbtabversion.h"
#include "document/hdoc.h"
#include "model/element.h"
#include "model/minuteneinstellungen.h"

namespace {

constexpr int kDbQueueNeu = 2;
constexpr int kDbQueueGeloescht = 4;
constexpr int kDbQueueAlleUnter = 0x8000;
constexpr int kDbQueueTage = 156;
constexpr int kDbQueuePlatzierung = 202;
constexpr int kDbQueueMinutenPlatzierung = 203;
constexpr int kDbQueueUntElemente = 201;

void DbQueueEinmal(std::vector<CDbTab*>& liste, CDbTab* tab)
{
    if (std::find(liste.begin(), liste.end(), tab) == liste.end()) liste.push_back(tab);
}

}  // namespace

int CDbSitzung::UpdateDbObjekt(CElement0& objekt, int aktion, int unterCode, int modus, int optionen)
{
    return UpdateDbEintrag(CDbObjekt(&objekt), aktion, unterCode, modus, optionen);
}

int CDbSitzung::UpdateDbEintrag(const CDbObjekt& objekt, int aktion, int unterCode, int modus, int optionen)
{
    if (!IsDbModus() || objekt.Leer()) return 0;
    if (m_ExclusiveAktion[0] != 0) return m_ExclusiveAktion[0];
    if (m_DiscardAktion) return dbaktion::kVerwerfen;
    if ((modus & 0xFF) == 0) ShowMeldungText("UpdateDb Falscher Parameter WasTun");
    if (optionen != 0 && (optionen & 0xFF00) == 0) ShowMeldungText("UpdateDb Falscher Parameter Options");
    if ((modus & kDbQueueNeu) != 0 && unterCode == 0) optionen |= kDbQueueAlleUnter;
    if (unterCode == kDbQueuePlatzierung && TheMinutenEinstellungen().m_bMinutenModus) unterCode = kDbQueueMinutenPlatzierung;

    CElement0* element0 = objekt.Element();
    auto* element = dynamic_cast<CElement*>(element0);
    if (aktion == CDb::kAktionElement) {
        if (element == nullptr) return 0;
        if (element->m_nNummer == 0 && modus == CDb::kModusAendern) modus = kDbQueueNeu;
        aktion = CDb::GetArtNr(element->m_cArt);
    }
    CDbTab* a = FindTab(aktion, objekt);
    if (a == nullptr) return 0;
    // A table written whole (windows, masks, formats) merges its whole
    // container with its rows: its queue names no object, which might go
    // before the write.
    if (a->WritesWholeTable() && !a->m_bIsSubTable) return GanzeTabelleVormerken(*a, modus);
    a->SetCurrentObjekt(objekt);
    if (element != nullptr && a->IsPerTerm() && !a->HasTermCopy()) a->CreateTermCopy();
    // An element's term is its copy's; another object's that of its
    // accessor, where the accessor keeps per-term copies.
    std::uint8_t term = 0;
    if (element != nullptr || (element0 == nullptr && a->IsPerTerm())) term = a->GetTermIndex();
    CDbTab* b = unterCode != 0 ? FindTab(unterCode, objekt) : nullptr;

    if (element0 != nullptr && a->GetListe() != nullptr && a->GetTabCode() != CDbTab::kCodeAnrechnung) {
        if (element0->m_strName == ".") return 1;
        if (element0->m_strName.empty()) return 0;
    }
    CDbTab* ziel = a;
    if (b != nullptr) {
        DbQueueEinmal(b->m_aPendingOwners, a);
        ziel = b;
    }
    DbQueueEinmal(m_PendingTabs, ziel);

    const auto folgen = [&]() -> int {
        int ergebnis = 1;
        if (!ziel->m_bIsSubTable) {
            if ((modus & (kDbQueueNeu | kDbQueueGeloescht)) != 0 || (optionen & kDbQueueAlleUnter) != 0) {
                int besucht = 0;
                for (CDbTab* sub : ziel->SubTabs()) {
                    sub->SetCurOwner(ziel);
                    ziel->SetCurrentObjekt(objekt);
                    if (!sub->HasSubRows()) continue;
                    UpdateDbEintrag(objekt, ziel->GetTabCode(), sub->GetTabCode(), modus, 0);
                    ++besucht;
                }
                ergebnis = besucht != 0 ? besucht : 1;
            } else if (aktion == CDb::kAktionUnt && unterCode == 0) {
                ergebnis = UpdateDbEintrag(objekt, CDb::kAktionUnt, kDbQueueUntElemente, modus, 0);
            }
        }
        if (unterCode == kDbQueueTage) ergebnis = UpdateDbEintrag(objekt, CDb::kAktionElement, 0, modus, 0);
        return ergebnis;
    };

    if (CDbAenderung* eintrag = ziel->FindPending(objekt, term)) {
        int ergebnis = 0;
        if (modus == kDbQueueNeu && (eintrag->m_nBits & kDbQueueNeu) == 0) ergebnis = folgen();
        // The follow-ups may have moved the entry.
        eintrag = ziel->FindPending(objekt, term);
        if (eintrag == nullptr) return ergebnis;
        eintrag->m_nBits |= modus;
        // New and deleted again before the write: nothing to write.
        if ((eintrag->m_nBits & (kDbQueueNeu | kDbQueueGeloescht)) == (kDbQueueNeu | kDbQueueGeloescht) &&
            (element == nullptr || element->m_nNummer == 0)) {
            const int bits = eintrag->m_nBits;
            ziel->m_aPending.erase(ziel->m_aPending.begin() + (eintrag - ziel->m_aPending.data()));
            return bits;
        }
        return eintrag->m_nBits;
    }
    ziel->m_aPending.push_back({.m_Objekt = objekt, .m_nBits = modus, .m_pOwner = b != nullptr ? a : nullptr, .m_nTerm = term});
    return folgen();
}

int CDbSitzung::UpdateDbListe(char art, int aktion, int modus, int)
{
    // A change of a whole list (its sort order): one entry without object
    // in the table of the kind, which the write turns into the sort
    // numbers of the list.
    if (!IsDbModus() || m_ExclusiveAktion[0] != 0 || m_DiscardAktion) return 0;
    CDbTab* tab = FindTab(aktion == CDb::kAktionElement ? CDb::GetArtNr(art) : aktion);
    if (tab == nullptr || tab->m_bIsSubTable) return 0;
    return GanzeTabelleVormerken(*tab, modus);
}

int CDbSitzung::GanzeTabelleVormerken(CDbTab& tab, int modus)
{
    DbQueueEinmal(m_PendingTabs, &tab);
    if (CDbAenderung* eintrag = tab.FindPending(CDbObjekt(), 0)) {
        eintrag->m_nBits |= modus;
        return eintrag->m_nBits;
    }
    tab.m_aPending.push_back({.m_Objekt = CDbObjekt(), .m_nBits = modus});
    return 1;
}

int CDbSitzung::QueueElement(const void* hoerer, int& zaehler, int aktion)
{
    zaehler = 0;
    if (!m_DbMode) return 0;
    CDbTab* tab = FindTab(aktion & 0xFF);
    if (tab == nullptr) return 0;
    auto* objekt = static_cast<CElement0*>(const_cast<void*>(hoerer));
    if (std::find(tab->m_aViews.begin(), tab->m_aViews.end(), objekt) != tab->m_aViews.end()) return 0;
    tab->m_aViews.push_back(objekt);
    zaehler = tab->m_bGeaendertImReRead ? 1 : 0;
    tab->m_bGeaendertImReRead = false;
    return 1;
}

int CDbSitzung::BeginAktion(int aktion, int sub, int)
{
    if (!m_DbMode) return 1;
    std::fill(std::begin(m_ExclusiveAktion), std::end(m_ExclusiveAktion), 0);
    m_DiscardAktion = false;
    for (const CDbAktionDef& def : dbaktion::Tabelle()) {
        if (def.m_nItem != aktion || def.m_nSubItem != sub) continue;
        if ((def.m_nFlags & dbaktion::kAllein) != 0 && CheckAlleinBenutzer(aktion, sub, 1) == 0) return 0;
        if ((def.m_nFlags & dbaktion::kNichtQueuen) != 0) {
            m_ExclusiveAktion[0] = dbaktion::kNichtQueuen;
            m_ExclusiveAktion[1] = aktion;
            m_ExclusiveAktion[2] = sub;
        }
        if ((def.m_nFlags & dbaktion::kVerwerfen) != 0) {
            m_DiscardAktion = true;
            for (CDbTab* tab : m_PendingTabs) {
                tab->m_aPending.clear();
                tab->m_aPendingOwners.clear();
            }
            m_PendingTabs.clear();
        }
    }
    m_AktItem[0] = aktion;
    m_AktItem[1] = sub;
    return 1;
}

void CDbSitzung::EndAktion(int aktion, int sub, int optionen)
{
    if (!m_DbMode) return;
    m_Aktionen.push_back({aktion, sub, optionen});
    if (m_NewVersion != 0) ProcessAktionen();
}

int CDbSitzung::ProcessAktionen()
{
    m_Zeitmessung.Start(2);
    if (m_pVersion->SignalVersion(CDbTabVersion::kAction) == 0) return m_Zeitmessung.Stop(2) ? 1 : 0;
    m_CurAktion = {};
    for (CDbTab* tab : m_Tabs) {
        tab->m_bRewrite = false;
        tab->m_bNurAktuellePeriode = false;
    }
    bool neuesSchuljahr = false;
    while (!m_Aktionen.empty()) {
        const CDbAktion aktion = m_Aktionen.front();
        m_Aktionen.erase(m_Aktionen.begin());
        if (aktion.m_nItem == dbaktion::kNeuesSchuljahr && aktion.m_nSubItem == 0) {
            SaveLastLogin();
            m_CurAktion = aktion;
            m_CounterLoaded = 1;
            SetCounterNew(1);
            neuesSchuljahr = true;
        }
        bool modell = false;
        if ((aktion.m_nOptionen & 2) == 0) {
            for (const CDbAktionDef& def : dbaktion::Tabelle()) {
                if (def.m_nItem != aktion.m_nItem || def.m_nSubItem != aktion.m_nSubItem) continue;
                if ((def.m_nFlags & dbaktion::kModellSchreiben) != 0) {
                    WriteModel(1);
                    m_State = kOffen;
                    m_Aktionen.clear();
                    modell = true;
                    break;
                }
                if (def.m_nTabCode == 0) continue;
                if (def.m_nTabCode == dbaktion::kCommonData) {
                    WriteCommonData(0, m_NewVersion != 0 ? 0U : static_cast<std::uint32_t>(def.m_nBlockId));
                } else if (def.m_nTabCode == dbaktion::kSchool) {
                    m_pSchool->WriteSchoolRow(0);
                } else if (CDbTab* tab = FindTab(def.m_nTabCode)) {
                    const auto markieren = [&](CDbTab& t) {
                        t.m_bRewrite = true;
                        if ((def.m_nFlags & dbaktion::kNurAktuellePeriode) != 0) t.m_bNurAktuellePeriode = true;
                        t.CreateTermCopy();
                        t.RenumberIds();
                    };
                    if (tab->m_bIsSubTable) {
                        for (CDbTab* owner : tab->Owners()) markieren(*owner);
                    } else {
                        markieren(*tab);
                    }
                }
            }
        }
        if ((aktion.m_nOptionen & 1) == 0) ResetRecht();
        if (modell) break;
    }
    for (CDbTab* tab : m_Tabs) {
        if (!tab->m_bRewrite) continue;
        m_CurTab = tab;
        tab->FillSortArray();
        tab->WriteTable();
        // A sub-table has its own stamp, which the other users' re-read
        // looks at.
        for (CDbTab* sub : tab->SubTabs()) {
            sub->WriteSubTable(0);
            m_pTableInfo->StampTable(*sub);
        }
        m_pTableInfo->StampTable(*tab);
        tab->FingerabdrueckeErfassen();
        tab->m_bRewrite = false;
        tab->m_bNurAktuellePeriode = false;
    }
    m_CurTab = nullptr;
    if (neuesSchuljahr) {
        if (CHDoc* doc = CHDoc::GetAktuell()) doc->SetPathName(GetDbName());
        // The user row names the new school year and version.
        if (const CDbUser* user = m_pUserTab->FindUserById(m_UserId)) {
            m_pUserTab->WriteLogin(*user, db::CDbTabUser::kLogin | db::CDbTabUser::kRefresh);
        }
    }
    std::fill(std::begin(m_ExclusiveAktion), std::end(m_ExclusiveAktion), 0);
    m_DiscardAktion = false;
    std::fill(std::begin(m_ReservedAlone), std::end(m_ReservedAlone), 0);
    // Exclusive use ends with the action: another user may log in now, and
    // rows deleted from here on must reach him as deleted rows.
    m_Alone = false;
    m_pVersion->SignalVersion(CDbTabVersion::kAction | CDbTabVersion::kZuruecksetzen);
    m_AktItem[0] = m_AktItem[1] = 0;
    m_CurAktion = {};
    return m_Zeitmessung.Stop(2) ? 1 : 0;
}
