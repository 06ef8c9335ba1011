#include "app/autosave.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

#include "document/dokumentkopie.h"
#include "base/dateiablage.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "document/hdoc.h"
#include "document/speicherfehler.h"
#include "model/periodenverw.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSicherungsOrdnerFehlt = 42025;

// The temporary files of a backup: "save-<process id>-" and a unique ending.
std::string SicherungsTempVorsilbe(long pid) { return "save-" + std::to_string(pid) + "-"; }

// The process id of a backup's temporary file name; none for other names.
std::optional<long> SicherungsTempPid(std::string_view name)
{
    constexpr std::string_view vorne = "save-";
    if (!name.starts_with(vorne)) return std::nullopt;
    name.remove_prefix(vorne.size());
    const std::size_t strich = name.find('-');
    if (strich == 0 || strich == std::string_view::npos || strich > 9) return std::nullopt;
    long pid = 0;
    for (const char c : name.substr(0, strich)) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// Removes what backups of ended processes left in the folder: their
// temporary files and the files of their interrupted writes.
void SicherungsResteEntfernen(const fs::path& ordner)
{
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::optional<long> pid = SicherungsTempPid(it->path().filename().string());
        if (!pid || ProzessLaeuft(*pid)) continue;
        VerwaisteErsatzDateienEntfernen(it->path());
        std::error_code ignoriert;
        fs::remove(it->path(), ignoriert);
    }
}

// A new empty file of a unique name in the folder; none (with the reason)
// when the folder cannot take one.
std::optional<fs::path> NeueTempDatei(const fs::path& ordner, std::error_code& fehler)
{
    fehler.clear();
    if (ordner.empty()) {
        fehler = std::make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    std::string muster = (ordner / (SicherungsTempVorsilbe(::getpid()) + "XXXXXX")).string();
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) {
        fehler = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    ::close(fd);
    return fs::path(muster);
}

// A failed backup is told once, until a backup succeeds again.
void SicherungsFehlerMelden(CHDoc& doc, const fs::path& ordner, std::error_code fehler)
{
    if (doc.IsSicherungsFehlerGemeldet()) return;
    doc.SetSicherungsFehlerGemeldet(true);
    SpeicherFehlerMelden(ordner / SicherungsName(1), fehler);
}

void Sichern(CHDoc& doc)
{
    const fs::path ordner = SicherungsOrdner(doc);
    SicherungsResteEntfernen(ordner);
    std::error_code fehler;
    const std::optional<fs::path> temp = NeueTempDatei(ordner, fehler);
    if (!temp) {
        const bool fehlt = fehler == std::errc::no_such_file_or_directory || fehler == std::errc::not_a_directory;
        // A missing folder is told every time; no backup lands elsewhere.
        if (fehlt) ShowMeldung(kSicherungsOrdnerFehlt);
        else SicherungsFehlerMelden(doc, ordner, fehler);
        return;
    }
    const bool seitSicherung = doc.IsGeaendertSeitSicherung();
    const bool geschrieben = DokumentKopieSchreiben(doc, *temp);
    if (!geschrieben) {
        std::error_code ignoriert;
        fs::remove(*temp, ignoriert);
        // Not backed up: the next tick tries again.
        doc.SetGeaendertSeitSicherung(seitSicherung);
        SicherungsFehlerMelden(doc, ordner, doc.GetSchreibFehler());
        return;
    }
    if (!SicherungenRotieren(ordner, doc.GetSicherungsGenerationen(), *temp, fehler)) {
        doc.SetGeaendertSeitSicherung(seitSicherung);
        SicherungsFehlerMelden(doc, ordner, fehler);
        return;
    }
    doc.SetGeaendertSeitSicherung(doc.IsSicherungNurNachAenderung() ? false : seitSicherung);
    doc.SetSicherungsFehlerGemeldet(false);
}

// Renames `von` to `nach` in one step, replacing `nach`; a missing `von`
// is no failure.
bool GenerationVerschieben(const fs::path& von, const fs::path& nach, std::error_code& fehler)
{
    if (::rename(von.c_str(), nach.c_str()) == 0 || errno == ENOENT) return true;
    fehler = std::error_code(errno, std::generic_category());
    return false;
}

}  // namespace

std::string SicherungsName(int generation) { return "save" + std::to_string(generation) + ".kvn"; }

fs::path SicherungsOrdner(const CHDoc& doc)
{
    if (const std::string ablage = GetDateiablagePfad(kAblageSicherung); !ablage.empty()) return AblageOrdner(ablage);
    if (doc.GetPathName().empty()) return {};
    std::error_code ec;
    const fs::path datei = fs::absolute(doc.GetPathName(), ec);
    return ec ? doc.GetPathName().parent_path() : datei.parent_path();
}

bool SicherungenRotieren(const fs::path& ordner, int generationen, const fs::path& neu, std::error_code& fehler)
{
    fehler.clear();
    std::error_code ignoriert;
    const auto aufgeben = [&] {
        fs::remove(neu, ignoriert);
        return false;
    };
    if (generationen > 1) fs::remove(ordner / SicherungsName(generationen), ignoriert);
    for (int k = generationen - 1; k >= 2; --k) {
        const fs::path von = ordner / SicherungsName(k);
        if (!GenerationVerschieben(von, ordner / SicherungsName(k + 1), fehler)) return aufgeben();
    }
    if (generationen > 1) {
        // Generation 1 gets a second name first, so that it stays in place
        // until the new backup replaces it; where the file system has no
        // links it is renamed.
        const fs::path eins = ordner / SicherungsName(1);
        const fs::path zwei = ordner / SicherungsName(2);
        if (::link(eins.c_str(), zwei.c_str()) != 0 && errno != ENOENT &&
            !GenerationVerschieben(eins, zwei, fehler)) {
            return aufgeben();
        }
    }
    if (::rename(neu.c_str(), (ordner / SicherungsName(1)).c_str()) != 0) {
        fehler = std::error_code(errno, std::generic_category());
        return aufgeben();
    }
    return true;
}

bool SicherungenRotieren(const fs::path& ordner, int generationen, const fs::path& neu)
{
    std::error_code ignoriert;
    return SicherungenRotieren(ordner, generationen, neu, ignoriert);
}

void AutoSaveTimerProc()
{
    // Nothing while the model changes from one period to another.
    if (ThePeriodenVerw().m_nBeschaeftigt != 0) return;
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc == nullptr) return;
    if (!doc->IsSicherungNurNachAenderung()) doc->SetGeaendertSeitSicherung(true);
    const bool aus = doc->GetSicherungsGenerationen() <= 0 || doc->GetSicherungsIntervall() <= 0;
    if (aus || !doc->IsGeaendertSeitSicherung() || doc->IsOeffnend() || doc->IsSicherungLaeuft() || doc->IsNurLesen()) {
        return;
    }
    doc->SetSicherungLaeuft(true);
    Sichern(*doc);
    doc->SetSicherungLaeuft(false);
}
