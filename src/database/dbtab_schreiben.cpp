// The accessor base: the write engine. A table is brought in line with the
// model by merging the element array, sorted as the table's ORDER BY
// sorts, with the rows read in that order. Every row written carries the
// session's new change counter and the writing user; a row another user
// wrote after this program last read the table is left alone and named in
// the conflict text, which the sync cycle shows: when it is to be changed or
// deleted, and when another user's write reached it between this program's
// read and its write.
//
// The steps reached are recorded in the session's m_Step, which the report
// of a stuck sync cycle names.

#include <utility>

#include "database/dbelement0.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtabuser.h"

namespace {

// A busy update is only noted this many times in a row; the next is shown.
constexpr std::int32_t kStilleFehler = 2;

// The two rows hold the same values but for the stamp of their writes
// (change counter and user).
bool GleichOhneStempel(CDbElement0& soll, const CDbElement0& ist)
{
    const std::int32_t counter = std::exchange(soll.m_Counter, ist.m_Counter);
    const std::int32_t user = std::exchange(soll.m_USER_ID, ist.m_USER_ID);
    const bool gleich = soll.IsEqual(ist);
    soll.m_Counter = counter;
    soll.m_USER_ID = user;
    return gleich;
}

}  // namespace

bool CDbTab::VonAnderemGeaendert(const CDbElement0& satz) const
{
    return m_Sitzung.m_State == CDbSitzung::kOffen && satz.m_USER_ID != m_Sitzung.m_UserId && m_CounterLast < satz.m_Counter;
}

bool CDbTab::ZeileGeaendertMelden(const CDbFehler& fehler, const std::string& name)
{
    if (!fehler.IstKeineZeile() || m_Sitzung.m_State != CDbSitzung::kOffen) return false;
    // The statement keyed on the row as read reached nothing: another
    // user's write changed the row in between. The row is theirs now, as
    // with a change found before the write.
    std::int32_t user = 0;
    try {
        user = Satz()->SchreiberJetzt();
    } catch (const std::exception&) {
        // The name of the element alone is reported.
    }
    AddConflictUser(name, user);
    return true;
}

bool CDbTab::ZeileLoeschen(int flags)
{
    CDbElement0* satz = Satz();
    // The row's own name where it belongs to no element at hand (a row the
    // model lacks in a whole-table write).
    const auto name = [&] {
        if (m_bIsSubTable || !satz->m_bName || satz->m_Name.empty()) return KonfliktName();
        const bool eigene = m_pCurElement != nullptr && CompareElementRecord(*satz) == 0;
        return eigene ? KonfliktName() : satz->m_Name;
    };
    if (!satz->m_Deleted && VonAnderemGeaendert(*satz)) {
        // Another user changed the row since this program read it: it is
        // not deleted but named, as a changed row is.
        AddConflictUser(name(), satz->m_USER_ID);
        if ((flags & CDbElement0::kDeleteWeiter) != 0) MoveNext();
        return m_bEof;
    }
    try {
        m_bEof = satz->DeleteSatz(flags);
    } catch (const CDbFehler& fehler) {
        // A queued entry stays queued for the next cycle. Otherwise the row
        // goes in a later cycle; the write goes on with the next.
        if (ZeileGeaendertMelden(fehler, name())) {
            // Named like a conflict found before the delete.
        } else if (m_pCurPending != nullptr) {
            throw;
        } else {
            ShowDbError(fehler, kFehlerAendernDb, kMitElement);
        }
        if ((flags & CDbElement0::kDeleteWeiter) != 0) MoveNext();
    }
    return m_bEof;
}

void CDbTab::ZeilenUeberspringen(bool iterationEnde)
{
    CDbElement0* satz = Satz();
    const std::int32_t neu = m_Sitzung.m_CounterNew;
    if (!iterationEnde) {
        // Rows written in this cycle (inserted further up) that sort before
        // the element are passed over.
        while (!m_bEof && satz->m_Counter == neu && CompareElementRecord(*satz) > 0) MoveNext();
        return;
    }
    // No element is left: every row not written in this cycle goes.
    while (!m_bEof) {
        if (satz->m_Counter != neu) ZeileLoeschen(CDbElement0::kDeleteStempeln);
        MoveNext();
    }
}

int CDbTab::WriteTable()
{
    CDbElement0* satz = Satz();
    if (satz == nullptr) return 0;
    const int n = GetSortCount();
    BeforeWriteTable();
    SetFilter(-1, 0);
    if (!OpenRecordset(0)) return 0;
    if (n == 0) {
        // An empty model: every row of the login's scope is marked Deleted.
        while (!m_bEof) ZeileLoeschen(CDbElement0::kDeleteWeiter | CDbElement0::kDeleteStempeln);
        satz->Close();
        return 0;
    }

    int geschrieben = 0;
    bool iterationEnde = First(kErstesSofort | 4 | kPerioden);
    CElement* letztes = m_pCurElement;
    const auto weiter = [&] {
        iterationEnde = Next(4);
        // The last element stays current and is still compared.
        if (iterationEnde) SetCurrentElement(letztes);
        else letztes = m_pCurElement;
    };
    while (!(iterationEnde && m_bEof)) {
        const int vergleich = m_bEof ? -1 : CompareElementRecord(*satz);
        if (!iterationEnde && (m_bEof || vergleich <= 0)) {
            geschrieben += WriteElement();
            const int danach = m_bEof ? -1 : CompareElementRecord(*satz);
            if (m_bEof || danach < 0) {
                weiter();
            } else if (danach > 0) {
                MoveNext();
                ZeilenUeberspringen(iterationEnde);
            } else {
                weiter();
                MoveNext();
                ZeilenUeberspringen(iterationEnde);
            }
        } else if (vergleich != 0) {
            // The row has no element in the model.
            ZeileLoeschen(CDbElement0::kDeleteStempeln);
            MoveNext();
            ZeilenUeberspringen(iterationEnde);
        } else {
            MoveNext();
            ZeilenUeberspringen(iterationEnde);
        }
    }
    satz->Close();
    AfterWriteTable();
    return geschrieben;
}

int CDbTab::WriteElement()
{
    CDbElement0* satz = Satz();
    std::int32_t& schritt = m_Sitzung.m_Step;
    const std::int32_t neu = m_Sitzung.m_CounterNew;
    schritt = 131;
    const int n = GetSatzCount();
    int geschrieben = 0;
    const auto gehoertZumElement = [&] { return !m_bEof && CompareElementRecord(*satz) == 0; };
    for (int i = 1; i <= n; ++i) {
        CDbElement0* soll = UpdateSatz(i);
        if (soll == nullptr) continue;
        schritt = 132;
        geschrieben += WriteSatz(*soll, m_bEof);
        schritt = 133;
        if (n > 1 && gehoertZumElement()) {
            schritt = 134;
            MoveNext();
            while (!m_bEof && satz->m_Counter == neu && CompareElementRecord(*satz) > 0) MoveNext();
        }
    }
    schritt = 135;
    while (n > 1 && gehoertZumElement()) ZeileLoeschen(CDbElement0::kDeleteWeiter | CDbElement0::kDeleteStempeln);
    schritt = 136;
    if (n == 0 && gehoertZumElement()) {
        schritt = 137;
        ZeileLoeschen(CDbElement0::kDeleteWeiter | CDbElement0::kDeleteStempeln);
    }
    schritt = 138;
    return geschrieben;
}

std::string CDbTab::KonfliktName() const
{
    if (m_bIsSubTable && m_pCurOwner != nullptr) return m_pCurOwner->GetElementText();
    return GetElementText();
}

int CDbTab::WriteSatz(CDbElement0& soll, bool einfuegen)
{
    CDbElement0* satz = Satz();
    std::int32_t& schritt = m_Sitzung.m_Step;
    const bool normal = m_Sitzung.m_State == CDbSitzung::kOffen;
    schritt = 151;
    if (normal && !m_bEof) {
        schritt = 15101;
        if (VonAnderemGeaendert(*satz)) {
            // Another user changed the row since this program read it.
            schritt = 15102;
            AddConflictUser(KonfliktName(), satz->m_USER_ID);
            schritt = 15103;
            return 0;
        }
        schritt = 15104;
    }
    schritt = 152;
    if (normal) soll.m_Counter = m_Sitzung.m_CounterNew;
    const bool neu = einfuegen || m_bEof || CompareRecords(*satz, soll, 0) > 0;
    schritt = 153;
    ExchangeFields(*satz, kVorSchreiben);
    schritt = 154;
    // A row that already holds what the model would write is left as it
    // is: a write touches only the rows it changes (its stamp is no
    // content). The merge passes it as it passes a row it wrote.
    if (!neu && GleichOhneStempel(soll, *satz)) return 0;

    schritt = 155;
    bool ok = true;
    if (neu) {
        // A deleted element that never had a row gets none.
        if (soll.m_Deleted) return 0;
        schritt = 156;
        try {
            satz->AddNew();
        } catch (const CDbFehler& fehler) {
            if (m_pCurPending != nullptr) throw;
            ShowDbError(fehler, kFehlerEinfuegenDb, kMitElement);
            ok = false;
        } catch (const std::logic_error& fehler) {
            if (m_pCurPending != nullptr) throw;
            ShowDbError(fehler, kFehlerEinfuegen, kMitElement);
            ok = false;
        }
    } else if (soll.m_Deleted) {
        schritt = 157;
        try {
            satz->Delete();
        } catch (const CDbFehler& fehler) {
            if (ZeileGeaendertMelden(fehler, KonfliktName())) return 0;
            if (m_pCurPending != nullptr) throw;
            ShowDbError(fehler, kFehlerAendernDb, kMitElement);
            return 0;
        }
        MoveNext();
        return 1;
    } else {
        schritt = 158;
        satz->Edit();
    }
    if (ok) {
        satz->CopyFrom(soll);
        schritt = 159;
        try {
            schritt = 160;
            satz->Update();
        } catch (const CDbFehler& fehler) {
            ok = false;
            if (ZeileGeaendertMelden(fehler, KonfliktName())) {
                // Named like a conflict found before the write.
            } else if (m_pCurPending != nullptr) {
                // A queued entry stays queued for the next cycle; the write
                // of the queue decides when its error is shown.
                throw;
            } else if (fehler.IstBeschaeftigt() && normal && m_nUpdateFehler < kStilleFehler) {
                // A busy row is only noted; the next cycle writes it.
                schritt = 161;
                AddConflictUser(KonfliktName(), 0);
                schritt = 163;
            } else {
                ShowDbError(fehler, kFehlerAendernDb, kMitElement);
            }
        } catch (const std::logic_error& fehler) {
            if (m_pCurPending != nullptr) throw;
            ok = false;
            ShowDbError(fehler, kFehlerAendern, kMitElement);
        }
    }
    m_nUpdateFehler = ok ? 0 : m_nUpdateFehler + 1;
    // A lost write is not counted as done.
    return ok ? 1 : 0;
}

int CDbTab::WriteSubTable(std::int32_t counterLimit)
{
    CDbElement0* satz = Satz();
    if (satz == nullptr) return 0;
    SetFilter(counterLimit, 0);
    if (!OpenRecordset(2)) return 0;
    int geschrieben = 0;
    for (CDbTab* owner : m_aOwners) {
        m_pCurOwner = owner;
        geschrieben += WriteSubOwner();
    }
    const std::int32_t neu = m_Sitzung.m_CounterNew;
    while (!m_bEof) {
        if (satz->m_Counter < neu) ZeileLoeschen(CDbElement0::kDeleteWeiter | CDbElement0::kDeleteStempeln);
        else MoveNext();
    }
    satz->Close();
    return geschrieben;
}

int CDbTab::WriteSubOwner()
{
    m_LastOwnerId = 0;
    CDbTab* owner = m_pCurOwner;
    if (owner == nullptr || owner->First(kErstesSofort | 4 | kPerioden)) return 0;
    int geschrieben = 0;
    for (bool ende = false; !ende; ende = owner->Next(4)) {
        ClearSubSaetze();
        BuildSubSaetze();
        SortSubSaetze();
        WriteSubSaetze();
        geschrieben += static_cast<int>(m_apSubSaetze.size());
        m_LastOwnerId = owner->GetElementId();
    }
    return geschrieben;
}

void CDbTab::SortSubSaetze()
{
    auto& saetze = m_apSubSaetze;
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (std::size_t i = 0; i + 1 < saetze.size(); ++i) {
            if (CompareRecords(*saetze[i], *saetze[i + 1], 0) > 0) {
                std::swap(saetze[i], saetze[i + 1]);
                getauscht = true;
            }
        }
    }
    if (!m_bNumberSubSaetze) return;
    std::int32_t nummer = 0;
    std::int32_t nummer1 = 0;
    for (const auto& satz : saetze) {
        if (satz->m_Number > nummer) {
            satz->m_Number = ++nummer;
            nummer1 = 0;
        }
        if (satz->m_bNumber1) satz->m_Number1 = ++nummer1;
    }
}

void CDbTab::WriteSubSaetze()
{
    CDbElement0* satz = Satz();
    const std::int32_t neu = m_Sitzung.m_CounterNew;
    for (const auto& soll : m_apSubSaetze) {
        while (!m_bEof && CompareRecords(*soll, *satz, 0) > 0) {
            if (satz->m_Counter < neu) ZeileLoeschen(CDbElement0::kDeleteWeiter | CDbElement0::kDeleteStempeln);
            else MoveNext();
        }
        WriteSatz(*soll, m_bEof);
        if (!m_bEof && CompareRecords(*soll, *satz, 0) >= 0) MoveNext();
    }
}

void CDbTab::AddConflictUser(const std::string& name, std::int32_t userId)
{
    if (m_bNoReRead) return;
    std::string& letzter = m_Sitzung.m_strLetzterKonflikt;
    if (m_strKonflikte.empty()) letzter.clear();
    else if (name != letzter) m_strKonflikte += ", ";
    if (name != letzter) {
        m_strKonflikte += name;
        if (userId != 0) m_strKonflikte += " (" + m_Sitzung.UserTab().GetUserName(userId) + ")";
    }
    letzter = name;
}
