// The accessor base: opening the record, the full load of a table and the
// tracking of deleted rows during a re-read.

#include <algorithm>

#include "base/meldung.h"
#include "base/utf8.h"
#include "database/dbelement0.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/stpel.h"

bool CDbTab::OpenRecordset(int flags)
{
    m_bEof = true;
    if (m_pRecord == nullptr) return false;
    const bool offen = AusfuehrenOderMelden([&] {
        if (m_pRecord->IsOpen()) {
            m_pRecord->Requery();
        } else if ((flags & 1) != 0) {
            m_pRecord->Open(CRecordset::forwardOnly, CRecordset::readOnly);
        } else {
            m_pRecord->Open(CRecordset::dynaset);
        }
    }, kFehlerOeffnen, kFehlerOeffnen, 0, Auch::Logikfehler);
    if (!offen) return false;
    m_bEof = m_pRecord->IsEOF();
    return true;
}

bool CDbTab::HasRow()
{
    if (!OpenRecordset(1)) return false;
    const bool gefunden = !m_pRecord->IsEOF();
    m_pRecord->Close();
    return gefunden;
}

int CDbTab::CheckNewRow(std::string_view text, std::size_t laenge)
{
    if (!m_pRecord->IsEOF()) {
        ShowMeldung(-1026101);
        return 2;
    }
    if (Utf8Zeichenzahl(text) > laenge) {
        ShowMeldung(-1026201);
        return 0;
    }
    return -1;
}

bool CDbTab::OpenForUpdate()
{
    if (!OpenRecordset(2)) return false;
    if (m_pRecord->IsEOF()) {
        m_pRecord->AddNew();
        return false;
    }
    m_pRecord->Edit();
    return true;
}

bool CDbTab::MoveNext()
{
    m_pRecord->MoveNext();
    m_bEof = m_pRecord->IsEOF();
    return m_bEof;
}

int CDbTab::ReadTable()
{
    m_bEof = false;
    m_nZeile = 1;
    m_CounterLast = 0;
    m_MaxId = 0;
    m_MaxSortId = 0;
    CDbElement0* satz = Satz();
    if (satz == nullptr) return 0;
    SetFilter(-1, kFilterVollLaden);
    if (!OpenRecordset(0)) return 0;
    int zeilen = 0;
    {
        const CSatzSchliessen schliessen(*satz);
        while (!m_bEof) {
            m_CounterLast = std::max(m_CounterLast, satz->m_Counter);
            // The load only reads: a row marked deleted, or one that names
            // no object of the model (its lesson gone), is passed over and
            // stays as it is. Their ids count, so that none is handed out
            // again.
            if (!satz->m_Deleted) ReadSatz();
            m_MaxId = std::max(m_MaxId, satz->m_Id);
            m_MaxSortId = std::max(m_MaxSortId, satz->m_SortId);
            MoveNext();
            ++m_nZeile;
            ++zeilen;
        }
    }
    m_bEof = true;
    if (satz->m_bSortId) SortBySortId();
    return zeilen;
}

CElement* CDbTab::TrackElement(const CDbElement0& satz)
{
    // Lessons keep their terms without a model list: their rows are found
    // by the accessor alone.
    if (IsPerTerm() && m_pListe != nullptr) return m_pListe->FindByNr(satz.m_Id, 1);
    return FindMemElement(satz);
}

void CDbTab::TrackAbschliessen()
{
    if (m_pTrackLast == nullptr || !m_bTrackDeleted || m_bTrackLive) return;
    DeleteMemElement(m_pTrackLast);
    // Every term's row was deleted: so are the per-term copies.
    if (const CElPerioden* gruppe = IsPerTerm() ? PeriodenGruppe(m_pTrackLast) : nullptr) {
        for (const auto& kopie : gruppe->m_apKopien) {
            if (kopie != nullptr) DeleteMemElement(kopie.get());
        }
    }
}

void CDbTab::TrackDeletedRows(int flags)
{
    if ((flags & 1) != 0) {
        m_pTrackLast = nullptr;
        m_bTrackDeleted = false;
        m_bTrackLive = false;
        return;
    }
    const CDbElement0* satz = Satz();
    if (satz == nullptr || m_pRecord->IsEOF()) {
        TrackAbschliessen();
        return;
    }
    CElement* element = TrackElement(*satz);
    if (element != m_pTrackLast) {
        TrackAbschliessen();
        m_pTrackLast = element;
        m_bTrackDeleted = false;
        m_bTrackLive = false;
    }
    if (satz->m_Deleted) m_bTrackDeleted = true;
    else m_bTrackLive = true;
}
