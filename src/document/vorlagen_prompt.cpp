// The file prompt of data files: open and save dialog, filters, start folder.

#include <string>

#include "document/vorlagen.h"
#include "base/dateiablage.h"
#include "base/happ.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"

namespace fs = std::filesystem;

namespace {

// The name field holds at most this many characters.
constexpr std::size_t kNamenLaenge = 260;

// The dialog titles of the framework's title ids, in the program's own
// texts; an unknown id gives no title.
std::string FrameworkTitel(int id)
{
    switch (id) {
    case kTitelOeffnen: return LinguaText(8047, 1);
    case kTitelSpeichern: return LinguaText(8035, 3);
    default: return {};
    }
}

// The text cut to at most `laenge` bytes, not inside a UTF-8 character.
std::string Gekuerzt(std::string text, std::size_t laenge)
{
    if (text.size() <= laenge) return text;
    std::size_t ende = laenge;
    while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0U) == 0x80U) --ende;
    text.resize(ende);
    return text;
}

std::string Einstellung(std::string_view key)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kAblageSektion, key, "", 1) : std::string();
}

}  // namespace

CDateiAuswahl CHorixDocManager::PromptAuswahl(const fs::path& pfad, int titelId, unsigned flags, bool oeffnen) const
{
    CDateiAuswahl auswahl;
    auswahl.oeffnen = oeffnen;
    auswahl.flags = kOfnNurLesenVerbergen | kOfnUeberschreibenFragen | flags;
    auswahl.titel = FrameworkTitel(titelId);
    auswahl.filter.push_back({LinguaText(9077, 3), "*.kvn"});
    if (oeffnen) {
        auswahl.filter.push_back({LinguaText(9077, 5), "*.kvu"});
        auswahl.filter.push_back({LinguaText(8048, 2), "*.*"});
    }
    auswahl.standardEndung = "kvn";
    // A path with its folder opens the dialog in that folder with the name
    // in the name field, as a full path in the name field does on Windows.
    const bool mitOrdner = pfad.has_filename() && pfad.has_parent_path();
    auswahl.dateiName = Gekuerzt((mitOrdner ? pfad.filename() : pfad).string(), kNamenLaenge);
    if (mitOrdner) {
        auswahl.startOrdner = pfad.parent_path();
        return auswahl;
    }

    // Shift jumps to the fixed folder, Ctrl to the folder of the last file;
    // otherwise, or when that is not set, the folder of the data files.
    const IVorlagenUmgebung& umgebung = Umgebung();
    std::string ordner;
    if (umgebung.IsShiftGehalten()) {
        ordner = Einstellung("OPN");
    } else if (umgebung.IsStrgGehalten()) {
        ordner = Einstellung("LST");
    }
    if (ordner.empty()) ordner = GetDateiablagePfad(kAblageDaten);
    if (!ordner.empty()) auswahl.startOrdner = AblageOrdner(ordner);
    return auswahl;
}

bool CHorixDocManager::DoPromptFileName(fs::path& pfad, int titelId, unsigned flags, bool oeffnen)
{
    const std::optional<fs::path> gewaehlt = Umgebung().DateiDialog(PromptAuswahl(pfad, titelId, flags, oeffnen));
    if (!gewaehlt) return false;
    pfad = *gewaehlt;
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kAblageSektion, "LST", pfad.parent_path().string(), 1);
    return true;
}

CHDoc* CHorixDocManager::OnFileOpen()
{
    fs::path pfad;
    if (!DoPromptFileName(pfad, kTitelOeffnen, kOfnNurLesenVerbergen | kOfnDateiMussExistieren, true)) return nullptr;
    return OpenDocumentFile(pfad);
}

std::optional<fs::path> CHorixDocManager::FrageSpeicherPfad(const CHDoc& doc)
{
    // A document read from a file proposes that file: its name in its
    // folder. A document without a path proposes its title, cut before
    // anything that cannot stand in a file name, with the data files'
    // extension (in lower case, as file names on Linux take it).
    fs::path pfad = doc.GetPathName();
    if (pfad.empty()) {
        std::string name = doc.GetTitle();
        name = name.substr(0, name.find_first_of(":/\\"));
        pfad = name + ".kvn";
    }
    if (!DoPromptFileName(pfad, kTitelSpeichern, kOfnNurLesenVerbergen | kOfnPfadMussExistieren, false)) {
        return std::nullopt;
    }
    return pfad;
}
