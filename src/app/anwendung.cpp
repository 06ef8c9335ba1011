#include "app/anwendung.h"

#include <utility>

#include "app/appmodul.h"
#include "app/dbbefehle.h"
#include "app/kernmodule.h"
#include "app/registrierung.h"
#include "document/vorlagen.h"
#include "base/benutzerfarben.h"
#include "base/happ.h"
#include "base/programm.h"
#include "base/logdatei.h"
#include "base/rechtecktext.h"
#include "base/textformat.h"
#include "base/texttabelle.h"
#include "base/warnungen.h"
#include "base/warnungstabelle.h"
#include "views/maskeneinstellungen.h"
#include "document/fenster_planung.h"
#include "document/fensterliste.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "document/linguatabelle.h"
#include "model/daten.h"
#include "model/modellglobale.h"
#include "planning/cccfenster.h"

namespace {

// One of the application's own objects in the register.
template <class I>
class CEigenerDienst final : public IModul {
public:
    CEigenerDienst(std::string_view name, I& dienst) : m_Name(name), m_Dienst(dienst) {}
    [[nodiscard]] std::string_view Name() const override { return m_Name; }
    void Anmelden(CDienstRegister& dienste) override { dienste.Set<I>(&m_Dienst); }

private:
    std::string_view m_Name;
    I& m_Dienst;
};

// The document manager, made as a module's registration: it enters its own
// slot when made, and the module list takes the slot back at the end.
class CDokumentVerwaltung final : public IModul {
public:
    explicit CDokumentVerwaltung(std::unique_ptr<CHorixDocManager>& manager) : m_Manager(manager) {}
    [[nodiscard]] std::string_view Name() const override { return "app/dokumente"; }
    void Anmelden(CDienstRegister&) override
    {
        if (CHorixDocManager::Get() == nullptr) m_Manager = std::make_unique<CHorixDocManager>();
    }

private:
    std::unique_ptr<CHorixDocManager>& m_Manager;
};

CAnwendung* g_pAnwendung = nullptr;

constexpr int kProfil = 1;
constexpr int kFensterNormal = 1;
constexpr int kFensterMaximiert = 3;

void Spur(int schritt) { WriteLogLine(FormatText("CHApp::InitInstance() %d", schritt)); }

// The planning dialog, the planning timetable and the second planning
// dialog take their default layouts.
void PlanungsFensterVorgaben()
{
    for (const char* typ : {"Pd", "Ps", "Pm"}) {
        if (auto* planung = dynamic_cast<CFensterPlanung*>(FindStatischesFenster(FensterTyp(typ)))) {
            planung->Grundstellung();
        }
    }
}

}  // namespace

CAnwendung::CAnwendung(CHApp& app, CKommandozeile kommandozeile, CGehalteneTasten tasten)
    : m_App(app),
      m_Kommandozeile(std::move(kommandozeile)),
      m_Tasten(tasten),
      m_pDbShell(std::make_unique<CDbShell>())
{
    m_InfoModus.Einrichten(m_Kommandozeile.info, InfoAbschnitt(m_Kommandozeile.infoModus), m_Kommandozeile.infoSession);
    g_pAnwendung = this;
}

CAnwendung::~CAnwendung()
{
    Beenden();
    m_Eigene.Entladen();
    if (g_pAnwendung == this) g_pAnwendung = nullptr;
}

void CAnwendung::Beenden()
{
    // The documents go before the services they used.
    m_pManager.reset();
    m_Module.Entladen();
}

CAnwendung* CAnwendung::Get() { return g_pAnwendung; }

bool CAnwendung::InitInstance(IStartUmgebung& umgebung)
{
    const CStartOptionen& optionen = m_Kommandozeile.optionen;
    const bool bBatchAktion = optionen.m_nAktion != CStartOptionen::keine;
    const bool bBatchOderVergleich = optionen.IstBatchOderVergleich();

    // The platform needs no library initialisation of its own.
    Spur(10);
    Spur(12);

    const bool bDateiGenannt = !m_Kommandozeile.datei.empty();
    WriteLogLine(FormatText("Cmd: %d, %s", bDateiGenannt ? 1 : 0, m_Kommandozeile.datei.c_str()));
    WriteLogLine(FormatText("Cmd: %d, %d, %s", optionen.m_nAktion, optionen.m_nNummer,
                            optionen.m_strArgument.c_str()));
    Spur(15);

    m_App.SetupSettingsStores(m_Kommandozeile.ini);

    m_Eigene.Laden(std::make_unique<CDokumentVerwaltung>(m_pManager));
    if (CHorixDocManager* manager = CHorixDocManager::Get()) manager->VorlagenAnlegen();
    umgebung.VorlagenAnlegen();
    Spur(20);

    m_pTexte = std::make_unique<CLinguaTabelle>();
    m_Eigene.Laden(std::make_unique<CEigenerDienst<ITextTabelle>>("app/texte", *m_pTexte));
    Spur(25);

    m_bHauptfenster = umgebung.HauptfensterErzeugen();
    if (!m_bHauptfenster && !bBatchOderVergleich) return false;
    // A comparison partner runs with windows: its shell is there too.
    if (!bBatchOderVergleich || (!bBatchAktion && m_bHauptfenster)) {
        m_Module.Laden(umgebung.ShellModule());
        umgebung.AblegenErlauben();
    }
    Spur(30);

    m_Mru.Laden(m_App);

    m_App.m_bBatch = bBatchOderVergleich ? 1 : 0;
    m_bNurLesen = optionen.m_bNurLesen != 0 || m_App.GetSettingInt("Settings", "ReadOnly", 0, kProfil) != 0;
    Spur(40);

    // No empty document at start; "kv--" starts without a file and without
    // autoload.
    bool bAutoloadErlaubt = m_Kommandozeile.datei != CKommandozeile::kOhneDatei;
    const bool bStartDatei = m_Kommandozeile.OeffnetDatei();

    Spur(50);
    WriteLogLine(m_App.ProfilDatei().string());
    const std::string hilfe = std::filesystem::path(m_App.Plattform().programmDatei).replace_extension(".HLP").string();
    WriteLogLine(hilfe);
    ModellGlobaleAnlegen(umgebung.StatusLeiste(), hilfe);
    PlanungsFensterVorgaben();
    m_pWarnungen = std::make_unique<CWarnungsTabelle>();
    m_pWarnungen->Load(m_App);
    m_Eigene.Laden(std::make_unique<CEigenerDienst<IWarnungsRegister>>("app/warnungen", *m_pWarnungen));
    m_pUmgebung = &umgebung;
    m_Module.Laden(KernModule());
    m_Module.Laden(std::make_unique<CAppModul>(
        *m_pDbShell,
        [this] {
            if (m_pUmgebung != nullptr) m_pUmgebung->FensterNachLaden();
        },
        [this] {
            if (m_pUmgebung != nullptr) m_pUmgebung->InfoModusStarten();
        }));
    umgebung.BefehleGeladen();
    Spur(60);
    Spur(70);

    if (!bBatchOderVergleich && !IsInfoModus()) m_App.TestSettingsWritable();

    GridRegistrierungPruefen(m_App, m_Tasten.r);
    Spur(80);

    if (bStartDatei && !umgebung.DateiOeffnen(m_Kommandozeile.datei)) {
        umgebung.DokumentSchliessen();
        umgebung.HauptfensterLoeschen();
        m_bHauptfenster = false;
        // The program ends because the file could not be opened; that is
        // no success.
        m_nExitCode = 1;
        return false;
    }

    if (bBatchAktion) {
        if (const std::optional<int> ergebnis = umgebung.BatchAusfuehren()) {
            umgebung.DokumentSchliessen();
            m_nExitCode = *ergebnis;
            return false;
        }
    }

    Spur(90);
    if (!IsInfoModus()) umgebung.ToolbarZustandLaden();
    if (m_App.GetSettingInt("Settings", "ShowStatusbar", 1, kProfil) == 0) umgebung.StatusleisteVerbergen();
    Spur(92);

    umgebung.FensterZustandSetzen(FensterZustandLesen(m_App, umgebung.NormalesRechteck()));
    Spur(98);

    m_nImExMenuModus = m_App.GetSettingInt("Settings", "ImExMenuModus", 2, kProfil);
    SetPeriodChangeMode(m_App.GetSettingInt("Settings", "PeriodChangeMode", 4, kProfil));
    TheDaten().ReadProfileSettings();
    UserColorsFromText(m_App.GetSettingString("Settings", "UserColors", "", kProfil), UserColors());

    umgebung.HauptfensterZeigen();
    Spur(99);
    Spur(100);

    if (CHDoc::GetAktuell() == nullptr) umgebung.SplashZeigen();
    Spur(110);

    if (m_Tasten.shift) bAutoloadErlaubt = false;
    WriteLogLine(FormatText("AutoLoad %d", bAutoloadErlaubt ? 1 : 0));
    const int nAutoload = m_App.GetSettingInt("Settings", "Autoload", 1, kProfil);
    Spur(115);
    if (nAutoload != 0 && bAutoloadErlaubt && CHDoc::GetAktuell() == nullptr) {
        Spur(117);
        AutoLoad(umgebung);
    }

    Spur(120);
    if (optionen.m_bVergleich != 0) m_App.m_bBatch = 0;
    return true;
}

void CAnwendung::AutoLoad(IStartUmgebung& umgebung)
{
    const std::string erster = m_Mru.Erster();
    if (!erster.empty()) {
        WriteLogLine(erster);
        if (IstDatenbankEintrag(erster)) {
            umgebung.DatenbankEinloggen(erster);
        } else {
            umgebung.DateiOeffnen(erster);
        }
        return;
    }
    const std::string aktiv = m_App.GetSettingString("Settings", "ActiveFile", "", kProfil);
    if (!aktiv.empty()) umgebung.DateiOeffnen(aktiv);
}

bool CAnwendung::DatenbankEinloggen(const std::string& eintrag)
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    return manager != nullptr && DbEintragAnmelden(*manager, eintrag);
}

bool CAnwendung::DateiOeffnen(const std::filesystem::path& pfad)
{
    CHorixDocManager* manager = CHorixDocManager::Get();
    return manager != nullptr && manager->OpenDocumentFile(pfad) != nullptr;
}

bool CAnwendung::InfoModusPruefen()
{
    if (!m_InfoModus.IsInfo()) return false;
    const CHDoc* doc = CHDoc::GetAktuell();
    // The display keeps to the file it opened first.
    if (m_InfoPfad.empty() && doc != nullptr) m_InfoPfad = doc->GetPathName();
    const std::filesystem::path pfad = m_InfoPfad;
    if (pfad.empty() || !m_InfoModus.CheckFile(pfad)) return false;
    if (doc != nullptr && m_pUmgebung != nullptr) m_pUmgebung->DokumentSchliessen();
    // A file that cannot be read now (caught while being written) is read
    // again after its next save: the display does not stay empty.
    if (!DateiOeffnen(pfad)) HDocUmgebung().SetTimer(CHDoc::kInfoTimer, CInfoModus::ReloadSekunden() * 1000);
    return true;
}

void CAnwendung::OnIdle()
{
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return;
    const std::filesystem::path& pfad = doc->GetPathName();
    if (pfad.empty() || pfad == m_LetzterTitelPfad) return;
    m_LetzterTitelPfad = pfad;
    doc->UpdateTitel();
}

int CAnwendung::ExitInstance(IStartUmgebung& umgebung)
{
    m_App.WriteSettingString("Settings", "UserColors", UserColorsToText(UserColors()), kProfil);
    m_App.WriteSettingString("Settings", "ActiveFile", CHDoc::GetLetzteDatei().string(), kProfil);
    umgebung.VorlagenLoeschen();
    if (CHorixDocManager* manager = CHorixDocManager::Get()) manager->VorlagenFreigeben();
    m_Mru.Speichern(m_App);
    if (m_pWarnungen) m_pWarnungen->Save(m_App);
    const CHDoc* doc = CHDoc::GetAktuell();
    if (m_nExitCode == 0 && doc != nullptr && doc->IsLeseFehler()) m_nExitCode = 1;
    // The chain analysis's worker ends before the model it was started on.
    TheCccFenster().Reset();
    ModellGlobaleFreigeben();
    m_pUmgebung = nullptr;
    return m_nExitCode;
}

CFensterZustand FensterZustandLesen(const CHApp& app, const CRect& normal)
{
    CFensterZustand zustand;
    if (app.GetSettingInt("Settings", "WinState", kFensterMaximiert, kProfil) != kFensterNormal) return zustand;
    zustand.maximiert = false;
    const std::string text = app.GetSettingString("Settings", "WinSize", "", kProfil);
    if (!text.empty()) {
        CRect rect = normal;
        RectFromText(text, rect);
        zustand.normal = rect;
    }
    return zustand;
}

void FensterZustandSchreiben(const CHApp& app, const CFensterZustand& zustand)
{
    app.WriteSettingInt("Settings", "WinState", zustand.maximiert ? kFensterMaximiert : kFensterNormal, kProfil);
    if (zustand.normal) app.WriteSettingString("Settings", "WinSize", RectText(*zustand.normal), kProfil);
}

void AddToRecentFileList(const std::filesystem::path& pfad)
{
    if (CAnwendung* anwendung = CAnwendung::Get()) anwendung->RecentFiles().Hinzufuegen(pfad.string());
}
