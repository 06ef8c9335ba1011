// horix_rundlauf speichern VERBINDUNG DATEI ORDNER: reads the data file into
// a document, writes that document's data file as "original.kvn" into the
// folder, creates the user and stores the school with the whole-model write
// of the menu into the version of rundlauf.h, which must not exist yet (the
// login dialog's question "new version").
// horix_rundlauf laden VERBINDUNG ORDNER: logs in fresh as that user to that
// version, loads the whole school into a new document and writes its data
// file as "geladen.kvn".
// Each step also writes the dates its timetable formats show, one format a
// line ("original.bereiche", "geladen.bereiche"): the data file keeps a
// format's stored dates even where the format in memory shows others.
// Both set the program up alike (the services the demo school needs) and write with one fixed clock, so that the
// two files differ only where the database round trip changes the school.
// Errors and every message box go to stderr, the question of a new version
// by its first line; the exit code is 0 when the step went through.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "calendar/fensterfpa.h"
#include "calendar/periodendatei.h"
#include "database/dbfehler.h"
#include "database/dbsitzung.h"
#include "database/dbsitzungdienste.h"
#include "database/dbtabschool.h"
#include "database/dbtabuser.h"
#include "database/dbtabusergroup.h"
#include "database/dbtabversion.h"
#include "database/userverw.h"
#include "document/asciarchiv.h"
#include "document/datendatei.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "base/programm.h"
#include "model/modelldienste.h"
#include "model/schule.h"
#include "schulgenerator/demoschule.h"
#include "rundlauf.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"

namespace {

using namespace rundlauf;

// The login dialog's version-row options of its two modes.
constexpr int kVersionLogin = 8;
constexpr int kVersionSpeichern = 5;

std::time_t FesteUhr() { return 1767225600; }

// The login dialog's question before the store into a version not there
// yet.
constexpr int kFrageNeu = 10257;
constexpr int kFrageUeberschreiben = 10258;

// Every box goes to stderr; the question of a new version by its first line.
class CFehlerSink final : public IMeldungSink {
public:
    int Show(const MeldungBox& box) override
    {
        const std::string frage = LinguaText(kFrageNeu, 1);
        if (box.text.starts_with(frage)) {
            std::cerr << "horix_rundlauf: question: " << frage << '\n';
        } else {
            std::cerr << "horix_rundlauf: box: " << box.text << '\n';
        }
        return IDOK;
    }
};

// The first user's password, asked for when the User table is empty.
class CErstesPasswort final : public IDbErstesPasswort {
public:
    bool Abfragen(std::string& passwort) override
    {
        passwort = kPasswort;
        return true;
    }
};

// The login dialog as its OK runs with the user, school, school year and
// version typed in: the user logged in, a version not there yet starts at
// counter 1, the School and Version rows written.
class CAnmeldung final : public IDbLoginDialog {
public:
    int Run(CDbSitzung& s, int modus) override
    {
        if (!s.UserTab().LoadUsers() || !s.SchoolTab().ReadSchools() || !s.UserGroupTab().ReadUserGroups()) return 0;
        s.m_strUser = kUser;
        if (!s.m_DbMode && s.UserTab().LoginUser(kUser, kPasswort) == 0) return 0;
        const bool speichern = modus == 2;
        const bool vorhanden = s.VersionTab().VersionExists(kSchule, kSchuljahr, kVersion, 1);
        // The store asks before it writes: a version not there yet with
        // the question of a new version, an existing one with that of an
        // overwrite, which this program does not expect.
        if (speichern) {
            const std::string schulText = CDbTabSchool::FormatSchoolText(kSchule, CDbTabSchool::kMitTitel);
            if (ShowMeldung(vorhanden ? kFrageUeberschreiben : kFrageNeu, schulText, 0, s.GetVersionText(1), 0, MB_OKCANCEL) !=
                IDOK)
                return 0;
        }
        if (!vorhanden) s.m_CounterLoaded = 1;
        s.m_strSchoolNo = kSchule;
        s.m_SchoolId = kSchulId;
        s.m_strSchoolId = kSchule;
        s.m_strSchoolYearNo = kSchuljahr;
        s.m_SchoolYearId = kSchuljahrId;
        s.m_strSchoolYearId = kSchuljahr;
        s.m_Version = kVersionId;
        s.m_strVersion = kVersion;
        s.SchoolTab().WriteSchoolRow(0);
        s.VersionTab().WriteVersionRow(speichern ? kVersionSpeichern : kVersionLogin);
        return 1;
    }
};

// The shell's part of the login: a new document continues it and loads
// the school.
class CUmgebung final : public IDbSitzungUmgebung {
public:
    CDbSitzung* DatenbankDokumentOeffnen(CDbSitzung& anmeldung, const std::string& name) override
    {
        m_pDoc = std::make_unique<CHDoc>();
        CDbSitzung& sitzung = TheDbSitzung();
        sitzung.LoginUebernehmen(anmeldung);
        m_pDoc->SetTitle(name);
        return sitzung.LoginRead() != 0 ? &sitzung : nullptr;
    }
    std::unique_ptr<CHDoc> m_pDoc;
};

// Each timetable format's name and the first and last day it shows.
bool BereicheSchreiben(const std::filesystem::path& datei)
{
    std::ofstream aus(datei, std::ios::binary);
    for (const CStp* stp : GetStpListe()) aus << stp->m_strName << ' ' << stp->m_nVonTag << ' ' << stp->m_nBisTag << '\n';
    return static_cast<bool>(aus.flush());
}

bool DateiSchreiben(CHDoc& doc, const std::filesystem::path& datei)
{
    CAsciArchiv archiv = CAsciArchiv::ZumSchreiben();
    doc.Serialize(archiv);
    std::ofstream aus(datei, std::ios::binary);
    aus << archiv.GetBytes();
    return static_cast<bool>(aus.flush());
}

int Speichern(const std::string& verbindung, const std::filesystem::path& datei, const std::filesystem::path& ordner)
{
    CHDoc doc;
    if (!doc.OnOpenDocument(datei)) {
        std::cerr << "horix_rundlauf: the data file was not read\n";
        return 1;
    }
    if (!DateiSchreiben(doc, ordner / "original.kvn") || !BereicheSchreiben(ordner / "original.bereiche")) return 1;
    CDbSitzung& s = TheDbSitzung();
    s.SetVerbindung(verbindung);
    s.Verbinden();
    s.InitSession();
    if (!s.UserGroupTab().ReadUserGroups() || !NeuerUserAnlegen(s, CNeuerUserEingabe{kUser, 1, kPasswort, kPasswort})) {
        std::cerr << "horix_rundlauf: the user was not created\n";
        return 1;
    }
    // The menu command: its dialog first, then the whole model.
    if (s.WriteModel(0) == 0) {
        std::cerr << "horix_rundlauf: the school was not stored\n";
        return 1;
    }
    s.Logout();
    doc.OnCloseDocument();
    return 0;
}

int Laden(const std::string& verbindung, const std::filesystem::path& ordner)
{
    CUmgebung umgebung;
    TheDienste().Set<IDbSitzungUmgebung>(&umgebung);
    CDbSitzung& s = TheDbSitzung();
    s.SetVerbindung(verbindung);
    int ergebnis = 1;
    if (s.Connect() == 0 || umgebung.m_pDoc == nullptr) {
        std::cerr << "horix_rundlauf: login or load failed\n";
    } else if (DateiSchreiben(*umgebung.m_pDoc, ordner / "geladen.kvn") && BereicheSchreiben(ordner / "geladen.bereiche")) {
        ergebnis = 0;
    }
    if (umgebung.m_pDoc != nullptr) {
        TheDbSitzung().Logout();
        umgebung.m_pDoc->OnCloseDocument();
    }
    TheDienste().Set<IDbSitzungUmgebung>(nullptr);
    return ergebnis;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string modus = argc > 1 ? argv[1] : "";
    if (!(modus == "speichern" && argc == 5) && !(modus == "laden" && argc == 4)) {
        std::cerr << "usage: horix_rundlauf speichern VERBINDUNG DATEI ORDNER | laden VERBINDUNG ORDNER\n";
        return 2;
    }
    const std::filesystem::path ordner = argv[argc - 1];
    std::filesystem::create_directories(ordner / "config");
    setenv("HORIX_CONFIG_DIR", (ordner / "config").c_str(), 1);
    setenv("HOME", ordner.c_str(), 1);
    CHApp app;
    CLinguaTabelle texte;
    SetTextTabelle(&texte);
    ModellDiensteAnmelden();
    PeriodenDateiAnmelden();
    FpaFensterAnmelden();
    // The demo school's timetable formats, substitution planning and exams
    // are read and written with it.
    StpDateiAnmelden();
    const demoschule::CDienste demoDienste;
    SetDatenDateiUhr(&FesteUhr);
    CFehlerSink sink;
    SetMeldungSink(&sink);
    CAnmeldung anmeldung;
    TheDienste().Set<IDbLoginDialog>(&anmeldung);
    CErstesPasswort erstesPasswort;
    TheDienste().Set<IDbErstesPasswort>(&erstesPasswort);
    int ergebnis = 1;
    try {
        CSchule schule;
        const CSchulAuswahl auswahl(schule);
        ergebnis = modus == "speichern" ? Speichern(argv[2], argv[3], ordner) : Laden(argv[2], ordner);
    } catch (const std::exception& fehler) {
        std::cerr << "horix_rundlauf: " << fehler.what() << '\n';
    }
    TheDienste().Set<IDbErstesPasswort>(nullptr);
    TheDienste().Set<IDbLoginDialog>(nullptr);
    SetMeldungSink(nullptr);
    SetTextTabelle(nullptr);
    return ergebnis;
}
