#include "app/autosave.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "app/vorlagen_dateiablage.h"
#include "base/meldung.h"
#include "document/hdoc.h"
#include "model/periodenverw.h"

namespace fs = std::filesystem;

namespace {

// A new empty file of a unique name "save..." in the folder; none when the
// folder cannot take one.
std::optional<fs::path> NeueTempDatei(const fs::path& ordner)
{
    if (ordner.empty()) return std::nullopt;
    std::string muster = (ordner / "saveXXXXXX").string();
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) return std::nullopt;
    ::close(fd);
    return fs::path(muster);
}

// Writes the document to the temporary file and puts back everything the
// save changed that a backup must not change. True when the file is
// complete.
bool InTempDateiSchreiben(CHDoc& doc, const fs::path& temp)
{
    const fs::path letzteDatei = CHDoc::GetLetzteDatei();
    const fs::path zugriff = GetAccessPath();
    const bool geaendert = doc.IsModified();
    const bool zugriffBehalten = doc.IsZugriffBehalten();

    // The document keeps holding its own file while the copy is written.
    doc.SetZugriffBehalten(true);
    bool geschrieben = false;
    try {
        geschrieben = doc.OnSaveDocument(temp);
    } catch (const std::exception&) {
        geschrieben = false;
    }
    doc.SetZugriffBehalten(zugriffBehalten);

    doc.SetModifiedFlag(geaendert);
    CHDoc::SetLetzteDatei(letzteDatei);
    SetAccessPath(zugriff);
    doc.SetTitelGesetzt(false);
    doc.UpdateTitel();
    return geschrieben;
}

void Sichern(CHDoc& doc)
{
    const fs::path ordner = SicherungsOrdner(doc);
    const std::optional<fs::path> temp = NeueTempDatei(ordner);
    if (!temp) {
        // The folder does not exist: no backup lands anywhere else.
        ShowMeldung(42025);
        return;
    }
    const bool seitSicherung = doc.IsGeaendertSeitSicherung();
    const bool geschrieben = InTempDateiSchreiben(doc, *temp);
    if (!geschrieben) {
        std::error_code ignoriert;
        fs::remove(*temp, ignoriert);
        // Not backed up: the next tick tries again.
        doc.SetGeaendertSeitSicherung(seitSicherung);
        return;
    }
    doc.SetGeaendertSeitSicherung(doc.IsSicherungNurNachAenderung() ? false : seitSicherung);
    SicherungenRotieren(ordner, doc.GetSicherungsGenerationen(), *temp);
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

bool SicherungenRotieren(const fs::path& ordner, int generationen, const fs::path& neu)
{
    std::error_code ignoriert;
    fs::remove(ordner / SicherungsName(generationen), ignoriert);
    for (int k = generationen - 1; k >= 1; --k) {
        fs::rename(ordner / SicherungsName(k), ordner / SicherungsName(k + 1), ignoriert);
    }
    std::error_code ec;
    fs::rename(neu, ordner / SicherungsName(1), ec);
    if (ec) fs::remove(neu, ignoriert);
    return !ec;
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
