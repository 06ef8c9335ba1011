// The field editor's commit: the frame and the fields written back into the
// working copy of the format sheet, by target and editor kind.

#include <algorithm>
#include <memory>

#include "timetable/einsteditor.h"

namespace {

// A heading area from a field: left x, top the absolute value of y, right
// x + width, bottom that top + height.
CRect EinstBereichAusFeld(const CEinstFeld& feld)
{
    const int oben = std::abs(feld.m_nY);
    return {feld.m_nX, oben, feld.m_nX + feld.m_nBreite, oben + feld.m_nHoehe};
}

CSchrift& EinstTeilSchriftVon(CStp& stp, char buchstabe)
{
    return stp.m_aSchriften[static_cast<std::size_t>(CStp::kSchriftA + (buchstabe - 'A'))];
}

}  // namespace

void CEinstEditor::CommitAndClose(CEinstEditor* editor, int flags)
{
    if (editor == nullptr) return;
    if ((flags & kCommit) != 0) editor->Commit();
    if ((flags & kSchliessen) == 0) return;
    // A closing editor lets go of its sheet at once: the sheet may be gone
    // before the window is.
    editor->SheetLoesen();
    if (editor->m_fnFensterSchliessen) editor->m_fnFensterSchliessen();
}

void CEinstEditor::SheetLoesen()
{
    if (m_pSheet != nullptr && m_pSheet->GetEditor(EinstSlot()) == this) m_pSheet->SetEditor(EinstSlot(), nullptr);
    m_pSheet = nullptr;
}

void CEinstEditor::Apply()
{
    if (m_pSheet != nullptr) m_pSheet->Apply();
}

void CEinstEditor::OkAndClose()
{
    Apply();
    CommitAndClose(this, kSchliessen);
}

void CEinstEditor::CloseFormat() { CommitAndClose(this, kSchliessen); }

void CEinstEditor::Commit()
{
    CStp& stp = *m_pStp;
    if (m_pRahmen != nullptr) {
        const int breite = m_pRahmen->m_nBreite + 2 * m_nRandBreite;
        const int hoehe = m_pRahmen->m_nHoehe + 2 * m_nRandBreite;
        if ((m_nZiel & kZielSpalte) != 0) {
            stp.m_nKopfHoehe = hoehe;
        } else if ((m_nZiel & kZielZeile) != 0) {
            stp.m_nZeilenKopfBreite = breite;
        } else if ((m_nZiel & kZielTitel) == 0) {
            stp.m_nSpaltenBreite = stp.ConvertMinuteScale(breite, 9);
            stp.m_nZeilenHoehe = stp.ConvertMinuteScale(hoehe, 10);
        }
    }
    switch (m_nArt) {
    case kKurzname:
        stp.SetFlag(StpFlagBit(4, 1), m_nOverride == 1);
        stp.SetFlag(StpFlagBit(4, 2), m_nOverride == 2);
        stp.m_aFlags[6] = m_nNamenFlag;
        if (CEinstFeld* kurz = Feld(1)) {
            stp.m_aBereiche[CStp::kBereichKurzname] = EinstBereichAusFeld(*kurz);
            stp.m_nProzentA = kurz->m_nProzent;
            EinstTeilSchriftVon(stp, 'A') = kurz->m_Schrift;
            stp.m_nZeichenA = kurz->m_nStellen;
        }
        if (m_pLangname != nullptr) {
            stp.m_aBereiche[CStp::kBereichLangname] = EinstBereichAusFeld(*m_pLangname);
            stp.m_nProzentB = m_pLangname->m_nProzent;
            EinstTeilSchriftVon(stp, 'B') = m_pLangname->m_Schrift;
            stp.m_nZeichenB = m_pLangname->m_nStellen;
        }
        break;
    case kWochentag:
        stp.m_nProzentE = m_pRahmen->m_nProzent;
        stp.m_nZeichenE = static_cast<std::int16_t>(m_nTagStellen);
        EinstTeilSchriftVon(stp, 'E') = m_pRahmen->m_Schrift;
        break;
    case kPeriode:
        stp.SetFlag(StpFlagBit(3, 5), m_bNurBeginn);
        stp.m_nKopfZeilen = static_cast<std::int16_t>(m_nKopfZeilen);
        if (m_pPeriode != nullptr) {
            stp.m_nProzentC = m_pPeriode->m_nProzent;
            EinstTeilSchriftVon(stp, 'C') = m_pPeriode->m_Schrift;
            stp.m_aBereiche[CStp::kBereichPeriode] = EinstBereichAusFeld(*m_pPeriode);
        }
        if (m_pZeit != nullptr) {
            stp.m_nProzentD = m_pZeit->m_nProzent;
            EinstTeilSchriftVon(stp, 'D') = m_pZeit->m_Schrift;
            stp.m_aBereiche[CStp::kBereichZeit] = EinstBereichAusFeld(*m_pZeit);
        }
        break;
    case kWoche:
        EinstTeilSchriftVon(stp, 'G') = m_pRahmen->m_Schrift;
        stp.m_nProzentG = m_pRahmen->m_nProzent;
        if (m_pLinie != nullptr) {
            EinstTeilSchriftVon(stp, 'H') = m_pLinie->m_Schrift;
            stp.m_nProzentH = m_pLinie->m_nProzent;
        }
        stp.SetFlag(StpFlagBit(5, 1), m_bTextZeile);
        stp.SetFlag(StpFlagBit(5, 2), m_bKalenderWoche);
        stp.SetFlag(StpFlagBit(7, 2), m_bDatum);
        stp.m_nZeilenHoeheH = m_nZeilenHoehe;
        if (m_bTextZeile && (m_nZiel & kZielSpalte) != 0) stp.m_nKopfHoehe += m_nZeilenHoehe;
        break;
    case kWochenStunde:
        EinstTeilSchriftVon(stp, 'I') = m_pRahmen->m_Schrift;
        stp.m_nProzentI = m_pRahmen->m_nProzent;
        if (m_pLinie != nullptr) {
            EinstTeilSchriftVon(stp, 'F') = m_pLinie->m_Schrift;
            stp.m_nProzentF = m_pLinie->m_nProzent;
        }
        if ((m_nZiel & kZielSpalte) != 0) stp.SetFlag(StpFlagBit(4, 3), m_bTextZeile);
        stp.m_nZeilenHoeheF = m_nZeilenHoehe;
        if (m_bTextZeile && (m_nZiel & kZielSpalte) != 0) stp.m_nKopfHoehe += m_nZeilenHoehe;
        break;
    case kStunde:
        StoreFields();
        StoreFieldLists();
        // A student format keeps its kind, although it shows the class list.
        if (stp.m_cArt != 'T') stp.m_cArt = m_cPlanArt;
        break;
    case kTitel:
        StoreFields();
        CStp::CopyFeldListe(stp.m_aTitelFelder, m_aTitelFelder);
        // From left to right, equal places keeping their order.
        std::stable_sort(stp.m_aTitelFelder.begin(), stp.m_aTitelFelder.end(),
                         [](const std::unique_ptr<CStpFeld>& a, const std::unique_ptr<CStpFeld>& b) { return a->m_nX < b->m_nX; });
        break;
    default: break;
    }
}

void CEinstEditor::StoreFields()
{
    if (m_pFeldDefs == nullptr) return;
    const int erstes = ErstesFeld();
    for (int i = erstes; i < static_cast<int>(m_apFelder.size()); ++i) {
        const std::size_t d = static_cast<std::size_t>(i - erstes);
        if (d >= m_pFeldDefs->size()) break;
        const CEinstFeld& feld = *m_apFelder[static_cast<std::size_t>(i)];
        CStpFeld& def = *(*m_pFeldDefs)[d];
        def.m_nBreite = feld.m_nBreite;
        def.m_cArt = feld.m_cArt;
        def.m_nX = feld.m_nX;
        def.m_nY = feld.m_nY;
        // A field anchored at the bottom-right corner keeps its offsets from
        // that corner.
        if (feld.Hat(CEinstFeld::kVerankert) && feld.Hat(CEinstFeld::kAnkerUmgerechnet) && m_pRahmen != nullptr) {
            def.m_nX = m_pRahmen->m_nBreite - feld.m_nBreite - feld.m_nX;
            def.m_nY = -(m_pRahmen->m_nHoehe - feld.m_nHoehe + feld.m_nY);
        }
        def.m_Schrift = feld.m_Schrift;
        def.m_nProzent = feld.m_nProzent;
        def.m_nMaxZeichen = static_cast<std::uint16_t>(std::max<int>(0, feld.m_nStellen));
        def.m_nIndex = static_cast<std::uint8_t>(std::clamp(feld.m_nKopplung, 0, 255));
        def.m_nZeichenFlags = feld.m_nAusrichtung;
        def.m_strText = feld.m_strText;
        auto setze = [&def](std::uint8_t bit, bool an) {
            def.m_nOptionen = static_cast<std::uint8_t>(an ? def.m_nOptionen | bit : def.m_nOptionen & ~bit);
        };
        setze(CStpFeld::kRechtsUnten, feld.Hat(CEinstFeld::kVerankert));
        setze(CStpFeld::kLangname, feld.Hat(CEinstFeld::kLangname));
        setze(CStpFeld::kOhneAlias, feld.Hat(CEinstFeld::kOhneAlias));
    }
}

void CEinstEditor::StoreFieldLists()
{
    CStp& stp = *m_pStp;
    CStp::CopyFeldListe(stp.m_aKlaFelder, m_aKlaFelder);
    CStp::CopyFeldListe(stp.m_aLeFelder, m_aLeFelder);
    CStp::CopyFeldListe(stp.m_aAndereFelder, m_aRaumFelder);
}
