// CHDoc: the post-load processing. After the last line of a data file the
// model holds raw records; KvsulGelesen completes the defaults, lets every
// subsystem prepare its derived data in a fixed order, reopens the windows
// stored with the file and starts the backup timer, while the load progress
// moves from 60 % to 100 %. StartAutoInfo and AfterFileOpened end a
// successful open. The steps of subsystems above the document go through
// INachLadenDienste.

#include <string>

#include "base/happ.h"
#include "base/logdatei.h"
#include "base/texttabelle.h"
#include "document/maskendatei.h"
#include "document/detail/hdocdienste.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "document/nachladendienste.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fensterdienste.h"
#include "model/kopfwerte.h"
#include "model/namensindex.h"
#include "model/klausurdatei.h"
#include "model/periodendatei.h"
#include "model/untzellen.h"
#include "model/vertretungsdatei.h"

namespace {

// The header sub-version a file carries after the post-load processing.
constexpr int kAktuelleKopfVersion = 7;
// Department look-up flags: report a missing name, then create it.
constexpr int kAbteilungSuche = 7;
constexpr int kTextPerioden = 11609;   // "Perioden bilden"
constexpr int kTextAufbau = 40094;     // "Die Datenstrukturen werden aufgebaut..."
// The views settings store.
constexpr int kAnsichten = 3;

void Spur(const std::string& schritt) { WriteLogLine("CHDoc::KvsulGelesen() " + schritt); }

// The department of the name, looked up (and created when missing); the
// name becomes the element's.
void AbteilungSuchen(std::string& name)
{
    if (name.empty()) return;
    CElListe* abteilungen = TheDaten().GetListe('M');
    if (abteilungen == nullptr) return;
    if (const CElement* abteilung = abteilungen->FindByName(name, kAbteilungSuche)) name = abteilung->m_strName;
}

}  // namespace

void CHDoc::KvsulGelesen()
{
    INachLadenDienste& dienste = NachLadenDienste();
    // A copy of a school opens nothing a batch run would not open.
    const bool batch = hdoc_detail::IstBatch() || m_bNurDaten;
    // The load progress: the read filled 60 % of a range of the file's
    // length * 100 / 60.
    const auto fortschritt = [this](int prozent, int textNr) {
        if (!m_bFortschritt) return;
        const auto position = static_cast<std::int64_t>(GetBytesGelesen() * static_cast<std::uint64_t>(prozent) / 60);
        HDocUmgebung().FortschrittSetzen(position, textNr != 0 ? LinguaText(textNr, 1) : std::string());
    };

    dienste.UnterrichtsEingabeVergessen();
    CDaten& daten = TheDaten();
    if (daten.m_nKopfVersion < kAktuelleKopfVersion) {
        dienste.PausenaufsichtAltdatei();
        daten.m_nKopfVersion = kAktuelleKopfVersion;
    }
    // Links between elements were read as short names; they are resolved
    // before the shipped test school (a file without the mark of saved
    // files) takes the names of the current language, so that a renamed
    // element keeps every link to it. The links name elements by short
    // name, which no element changes meanwhile: they are found through the
    // name index.
    {
        const CNamensIndexZeit namensIndex;
        daten.ResolveAllRefs();
    }
    if (!TheKopfWerte().m_bKopfFlag) {
        daten.TranslateTestSchool(1);
        daten.TranslateTestSchool(0);
    }
    daten.CreateDefaultElements();
    if (const CElListe* klassen = daten.GetListe('K'); klassen != nullptr && klassen->GetSize() > 0) {
        daten.SetAktElement(klassen->GetAt(0));
    }

    Spur("10");
    Spur("20");
    Spur("30");
    if (m_bLeseFehler) {
        Spur("keine Horix-Datei");
        return;
    }
    Spur("40");
    AliasesBereinigen();
    Spur("50");
    if (!batch) dienste.StandardFormateAnlegen();
    if (IMaskenDatei* masken = GetMaskenDatei()) masken->StandardMaskenAnlegen();
    Spur("60");
    fortschritt(65, kTextPerioden);
    if (IPeriodenDatei* perioden = GetPeriodenDatei()) perioden->NachLaden();
    Spur("65");
    // The file holds no cells: they are built from the lessons' placements.
    UntZellenNeuAufbauen();
    dienste.OptimierungVorbereiten();
    // A placement the cells cannot take is a line of the load's analysis.
    UntZellenMelden();
    Spur("70");
    dienste.PruefungenNachLaden();
    Spur("75");
    dienste.KursKlasseAufloesen();
    Spur("78");
    fortschritt(80, 0);
    if (IVertretungsDatei* vertretung = GetVertretungsDatei()) vertretung->NachLaden();
    // Exams with the same number get their own; their substitutions follow.
    if (IKlausurDatei* klausuren = GetKlausurDatei()) klausuren->NummernPruefen();
    dienste.VertretungVorbereiten();
    fortschritt(95, kTextAufbau);
    Spur("80");
    if (!m_bNurDaten) dienste.PartnerDateiGeladen();
    Spur("90");
    Spur("100");
    if (!m_bNurDaten) dienste.InfoModusEinrichten();
    Spur("110");
    if (!HDocUmgebung().IsInfoModus() && !batch) daten.AktiveStpOeffnen();
    Spur("120");
    dienste.FormatNutzungenSetzen();
    Spur("130");
    if (!batch) SetAutoSaveTimer();
    Spur("140");
    AbteilungSuchen(daten.m_strAbteilung);
    if (!m_bNurDaten) dienste.FensterNachLaden();
    Spur("150");
    dienste.OptErgebnisseLeeren();
    fortschritt(100, 0);
    if (m_bLeseFehler && !m_bNurDaten) {
        OnCloseDocument();
        if (s_pAktuell == this) s_pAktuell = nullptr;
    }
}

void StartAutoInfo()
{
    const CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr || doc->IsLeseFehler()) return;
    INachLadenDienste& dienste = NachLadenDienste();
    const bool batch = hdoc_detail::IstBatch();
    if (!batch) dienste.ToolbarsErneuern();
    AfterFileOpened();
    if (IMaskenDatei* masken = GetMaskenDatei()) masken->FinishMaskenLoad();
    const CHApp* app = CHApp::Get();
    const int elementFenster = app != nullptr ? app->GetSettingInt("ElementWin", "Visible", 0, kAnsichten) : 0;
    if (!batch && elementFenster > 0) {
        if (IFensterDienste* fenster = GetFensterDienste()) fenster->ShowElementWin();
    }
    dienste.WebUploadEinstellungen();
    TheDaten().ReadProfileSettings();
    dienste.AutoInfoStarten();
}

void AfterFileOpened()
{
    FileOpenTestAccess();
    if (CHDoc* doc = CHDoc::GetAktuell()) {
        doc->SetTitelGesetzt(false);
        doc->UpdateTitel();
    }
    INachLadenDienste& dienste = NachLadenDienste();
    const bool ausDemLesen = dienste.MeldungenBeenden();
    if (ausDemLesen || hdoc_detail::Einstellung("ShowAutoDiagnose", 0) == 1) dienste.MeldungsFensterZeigen();
    dienste.ZeigerWiederherstellen();
}
