#include "interfaces/imexbase.h"

#include <algorithm>
#include <optional>

#include "base/linguaformat.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "interfaces/imexsatz.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/detail/folgfragen.h"
#include "model/importuebernahme.h"
#include "model/namensindex.h"

CImExBase::CImExBase(char modus) : m_cModus(modus)
{
    // The program's one interface question object.
    GleichzeitigFrage().ClearAsked();
}

void CImExBase::SetModus(char modus)
{
    m_cModus = modus;
    m_Fortschritt = nullptr;
}

int CImExBase::IsExportEnd(CImExSatz& satz) { return m_cModus == kExport ? (satz.IsEnd() ? 1 : 0) : 1; }

int CImExBase::Dispatch(CImExSatz& satz) { return ImportNachArt(satz); }

int CImExBase::ImportNachArt(CImExSatz& satz)
{
    CElement* element = nullptr;
    CUnt* unt = nullptr;
    switch (satz.GetSatzArt(0)) {
    case 5:
    case 11: return satz.ImportUnterricht(unt);
    case 9: return satz.ImportGruppe();
    case 12: return satz.ImportAlias();
    case 16: return satz.ImportFerien();
    case 17: return satz.ImportSchuldaten();
    case 29: return satz.ImportUntFolg();
    case 30: return satz.ImportBandBed();
    case 31: return satz.ImportKlausur();
    case 19:
    case 21: return satz.ImportOhne();
    case 23: return 0;
    default: return satz.ImportElement(element, 1);
    }
}

int CImExBase::ExportStep(CImExSatz& satz)
{
    satz.ClearFelder();
    return ExportNachArt(satz);
}

int CImExBase::ExportNachArt(CImExSatz& satz)
{
    switch (satz.GetSatzArt(0)) {
    case 0:
        // A record without a kind is one record: the walk ends with it.
        satz.SetEnde();
        return 0;
    case 5:
    case 11: return satz.ExportUnterricht();
    case 9: return satz.ExportGruppe();
    case 12: return satz.ExportAlias();
    case 16: return satz.ExportFerien();
    case 17: return satz.ExportSchuldaten();
    case 19: return satz.ExportZeitraster();
    case 21: return satz.ExportAbsenz();
    case 22: return satz.ExportVertretung();
    case 23: return satz.ExportPeriode();
    case 29: return satz.ExportUntFolg();
    case 30: return satz.ExportBandBed();
    case 31: return satz.ExportKlausur();
    case 32: return satz.ExportEreignis();
    default: return satz.ExportElement();
    }
}

int CImExBase::ExportSchleife(CImExSatz& satz, int alle)
{
    int ergebnis = 0;
    while (IsExportEnd(satz) == 0) {
        ergebnis = ExportStep(satz);
        if (ergebnis < 0) break;
        if (ergebnis == 0 && (alle != 0 || !satz.IsFlagI())) {
            ergebnis = WriteRecord(satz);
            if (ergebnis < 0) break;
        }
        ergebnis = AfterRecord();
        if (ergebnis < 0) break;
        StepProgress();
    }
    return ergebnis;
}

int CImExBase::ExportLoop(int art, int alle, int optionen)
{
    CImExSatz satz(art);
    satz.AddOptions(optionen);
    return ExportSchleife(satz, alle);
}

int CImExBase::Run(int art, int alle, int optionen)
{
    CImExSatz satz(art);
    satz.AddOptions(optionen);
    m_nAblehnungenVorLauf = m_nAblehnungen;
    int ergebnis = Open(art);
    if (ergebnis < 0) return ergebnis;
    // A file that fails leaves the school as it was.
    std::optional<CImportLauf> lauf;
    if (m_cModus == kImport) lauf.emplace();
    Sanduhr(true);
    if (m_cModus == kImport) {
        // The records name their elements by short name: found through an
        // index, the run stays linear in the number of records.
        const CNamensIndexZeit namensIndex(CNamensIndexZeit::kVollstaendig);
        if (m_bBeforeImport != 0) BeforeImport();
        while (IsImportEnd(satz) == 0) {
            ergebnis = ReadRecord(satz);
            if (ergebnis < 0) break;
            const bool weitergeben = ergebnis != 1;
            if (weitergeben) ergebnis = Dispatch(satz);
            // A record refused while its line was read or handed on is
            // named with that line. The records a reader commits itself
            // while it reads a line (blocked periods, placements) may name
            // slots that are none, as the other program writes them: only
            // the line's own record fails the file.
            if (SatzAblehnungMelden(satz, GetQuellZeile()) && m_bAblehnungScheitert && weitergeben) ergebnis = -1;
            for (const std::string& hinweis : satz.HinweiseNehmen()) HinweisMelden(hinweis);
            if (ergebnis < 0) break;
            ergebnis = AfterRecord();
            if (ergebnis < 0) break;
            StepProgress();
        }
        satz.CommitKind();
        if (ergebnis >= 0) lauf->Uebernehmen();
        if (m_bAfterImport != 0) AfterImport();
    } else {
        // The totals of a record look elements up by short name (the
        // teacher "?"): through an index the run stays linear.
        const CNamensIndexZeit namensIndex(CNamensIndexZeit::kVollstaendig);
        ergebnis = ExportSchleife(satz, alle);
    }
    if (ergebnis < 0) Verwerfen();
    // A target that cannot be written fails the transfer.
    const int geschlossen = Close();
    if (ergebnis >= 0 && geschlossen < 0) ergebnis = geschlossen;
    Sanduhr(false);
    return ergebnis;
}

void CImExBase::AblehnungMelden(const std::string& grund, int zeile) const
{
    constexpr int kText = CImExSatzKern::kTextAblehnung;
    ++m_nAblehnungen;
    m_strAblehnung = FormatLinguaText(kText, 4, GetQuelle().c_str(), zeile, grund.c_str());
    AutoMeldungIdText(kText, m_strAblehnung, IAutoMeldungen::kFehler);
}

void CImExBase::HinweisMelden(const std::string& hinweis) const
{
    constexpr int kText = CImExSatzKern::kTextAblehnung;
    AutoMeldungIdText(kText, FormatLinguaText(kText, 4, GetQuelle().c_str(), GetQuellZeile(), hinweis.c_str()),
                      IAutoMeldungen::kWarnung);
}

bool CImExBase::SatzAblehnungMelden(CImExSatz& satz, int zeile) const
{
    if (satz.GetAblehnung().empty()) return false;
    AblehnungMelden(satz.GetAblehnung(), zeile);
    satz.AblehnungLoeschen();
    return true;
}

std::string CImExBase::LaufFehlerText() const
{
    constexpr int kText = CImExSatzKern::kTextAblehnung;
    // Never "no error": a run that failed says that it took nothing.
    constexpr int kTextGescheitert = 21;
    if (GetLaufAblehnungen() > 0) return m_strAblehnung;
    const std::string grund = LinguaText(kText, kTextGescheitert);
    if (GetQuellZeile() <= 0) return GetQuelle() + ": " + grund;
    return FormatLinguaText(kText, 4, GetQuelle().c_str(), GetQuellZeile(), grund.c_str());
}

void CImExBase::BeforeImport() { TheDaten().RefreshViews(0); }

void CImExBase::AfterImport() { TheDaten().OpenStartWindows(); }

void CImExBase::InitProgress(int von, int bis, int schritt)
{
    m_nVon = von;
    m_nBis = bis;
    m_nSchritt = schritt;
    SetProgressPos(von);
}

void CImExBase::StepProgress()
{
    if (!m_Fortschritt) return;
    SetProgressPos(m_nBis >= m_nVon ? std::min(m_nPosition + m_nSchritt, m_nBis) : m_nPosition + m_nSchritt);
}

void CImExBase::SetProgressPos(int position)
{
    m_nPosition = position;
    if (m_Fortschritt) m_Fortschritt(m_nPosition, m_nVon, m_nBis);
}

void CImExBase::Sanduhr(bool an) const
{
    if (m_Sanduhr) m_Sanduhr(an);
}
