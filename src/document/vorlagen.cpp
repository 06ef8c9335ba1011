// The templates and the documents the manager owns.

#include "document/vorlagen.h"

#include <algorithm>
#include <system_error>

#include "base/meldung.h"
#include "base/programm.h"
#include "base/progmodus.h"
#include "document/detail/hdocdienste.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"

namespace fs = std::filesystem;

namespace {

// The program's document manager, a slot of the program's registry.
CHorixDocManager*& Verwaltung() { return TheDienste().Platz<CHorixDocManager>(); }

// A document of the registered document class.
std::unique_ptr<CHDoc> NeuesDokument()
{
    const DokumentKlasseHaken::Typ klasse = TheDienste().GetFn<DokumentKlasseHaken>();
    return klasse ? klasse() : std::make_unique<CHDoc>();
}

// The database session ends before another school comes.
void SitzungBeenden()
{
    if (const DbSitzungEndeHaken::Typ beenden = TheDienste().GetFn<DbSitzungEndeHaken>()) beenden();
}

std::size_t Index(EVorlage nummer) { return static_cast<std::size_t>(nummer) - 1; }

// The full path of a file name, as the recent-file list keeps it.
fs::path VollerPfad(const fs::path& pfad)
{
    std::error_code ec;
    const fs::path voll = fs::absolute(pfad, ec);
    return ec ? pfad : voll.lexically_normal();
}

}  // namespace

// ---- CHorixDocTemplate -----------------------------------------------------------

CHorixDocTemplate::CHorixDocTemplate(CHorixDocManager& manager, EVorlage nummer) : m_Manager(manager), m_Nummer(nummer)
{
}

CHorixDocTemplate::CHorixDocTemplate(CHorixDocManager& manager, const CVorlagenArt& art)
    : m_Manager(manager), m_Nummer(EVorlage::Haupt), m_EigeneArt(art)
{
}

const CVorlagenArt& CHorixDocTemplate::GetArt() const
{
    return m_EigeneArt ? *m_EigeneArt : kVorlagenArten[Index(m_Nummer)];
}

CHDoc* CHorixDocTemplate::OpenDocumentFile(const fs::path& pfad, bool /*sichtbar*/)
{
    CHDoc* doc = m_Manager.DokumentAnlegen();
    if (doc == nullptr) {
        ShowMeldungText("Failed to create empty document.");
        return nullptr;
    }
    IVorlagenUmgebung& umgebung = m_Manager.Umgebung();
    if (!pfad.empty()) {
        umgebung.Sanduhr(true);
        const bool gelesen = doc->OnOpenDocument(pfad);
        umgebung.Sanduhr(false);
        // A document that could not read its file stays while it is the
        // current one (the exit code tells that the last file was no data
        // file); the manager frees it once it is not.
        if (!gelesen) return nullptr;
        // The document took the path already; it may have turned the name
        // of an old-format file into the name it is saved under.
        if (doc->GetPathName().empty()) doc->SetPathName(pfad);
        umgebung.DateiGeoeffnet(pfad);
        return doc;
    }
    if (!doc->OnNewDocument()) {
        m_Manager.DokumentVerwerfen(doc);
        return nullptr;
    }
    ++m_nUnbenannt;
    return doc;
}

// ---- CHorixDocManager: templates ---------------------------------------------------

CHorixDocManager::CHorixDocManager() : m_Fabrik(NeuesDokument)
{
    Verwaltung() = this;
}

CHorixDocManager::~CHorixDocManager()
{
    // The documents go before the templates; each lets its pointers go.
    m_Dokumente.clear();
    if (Verwaltung() == this) Verwaltung() = nullptr;
}

CHorixDocManager* CHorixDocManager::Get() { return Verwaltung(); }

void CHorixDocManager::VorlagenAnlegen()
{
    for (std::size_t i = 0; i < m_Vorlagen.size(); ++i) {
        if (!m_Vorlagen[i]) m_Vorlagen[i] = std::make_unique<CHorixDocTemplate>(*this, static_cast<EVorlage>(i + 1));
    }
}

void CHorixDocManager::VorlagenFreigeben()
{
    for (std::size_t i = Index(EVorlage::HauptLight); i < m_Vorlagen.size(); ++i) m_Vorlagen[i].reset();
}

CHorixDocTemplate* CHorixDocManager::GetVorlage(EVorlage nummer) const
{
    const std::size_t i = Index(nummer);
    return i < m_Vorlagen.size() ? m_Vorlagen[i].get() : nullptr;
}

CHorixDocTemplate* CHorixDocManager::GetFensterVorlage(EVorlage nummer) const
{
    if (CProgModus::IsLightModus() && static_cast<int>(nummer) < kVorlagenZahl) {
        const auto light = static_cast<EVorlage>(static_cast<int>(nummer) + 1);
        const CHorixDocTemplate* vorlage = GetVorlage(nummer);
        CHorixDocTemplate* reduziert = GetVorlage(light);
        if (vorlage != nullptr && reduziert != nullptr && vorlage->GetResource() == kMenuVoll &&
            reduziert->GetResource() == kMenuLight && reduziert->GetRahmenKlasse() == vorlage->GetRahmenKlasse()) {
            return reduziert;
        }
    }
    return GetVorlage(nummer);
}

IVorlagenUmgebung& CHorixDocManager::Umgebung() const
{
    static IVorlagenUmgebung keine;
    return m_pUmgebung != nullptr ? *m_pUmgebung : keine;
}

// ---- CHorixDocManager: documents ---------------------------------------------------

CHDoc* CHorixDocManager::DokumentAnlegen()
{
    std::unique_ptr<CHDoc> doc = m_Fabrik ? m_Fabrik() : nullptr;
    if (!doc) return nullptr;
    m_Dokumente.push_back(std::move(doc));
    return m_Dokumente.back().get();
}

void CHorixDocManager::DokumentVerwerfen(CHDoc* doc)
{
    std::erase_if(m_Dokumente, [doc](const std::unique_ptr<CHDoc>& d) { return d.get() == doc; });
}

void CHorixDocManager::DokumenteAufraeumen()
{
    std::erase_if(m_Dokumente, [](const std::unique_ptr<CHDoc>& d) {
        return d.get() != CHDoc::GetAktuell() && d.get() != CHDoc::GetZweit();
    });
}

CHDoc* CHorixDocManager::OpenDocumentFile(const fs::path& pfad)
{
    // Another school ends the database session.
    SitzungBeenden();
    const fs::path voll = VollerPfad(pfad);
    if (CHDoc* aktuell = CHDoc::GetAktuell();
        aktuell != nullptr && !aktuell->GetPathName().empty() && hdoc_detail::GleicheDatei(aktuell->GetPathName(), voll)) {
        // The file is open already; reading it again would find it in use.
        return aktuell;
    }
    CHorixDocTemplate* vorlage = GetVorlage(EVorlage::Haupt);
    CHDoc* doc = vorlage != nullptr ? vorlage->OpenDocumentFile(voll) : nullptr;
    DokumenteAufraeumen();
    return doc;
}

CHDoc* CHorixDocManager::OnFileNew()
{
    SitzungBeenden();
    CHorixDocTemplate* vorlage = GetVorlage(EVorlage::Haupt);
    CHDoc* doc = vorlage != nullptr ? vorlage->OpenDocumentFile({}) : nullptr;
    DokumenteAufraeumen();
    return doc;
}

bool CHorixDocManager::SaveAllModified()
{
    const std::vector<CHDoc*> dokumente = [this] {
        std::vector<CHDoc*> liste;
        for (const auto& doc : m_Dokumente) liste.push_back(doc.get());
        return liste;
    }();
    for (CHDoc* doc : dokumente) {
        if (doc == CHDoc::GetAktuell()) HDocUmgebung().VorDemSchliessen();
    }
    // A read-only file that was not changed has nothing to save and nothing
    // to say about it.
    return std::all_of(dokumente.begin(), dokumente.end(), [](CHDoc* doc) {
        return (doc->IsNurLesen() && !doc->IsModified()) || doc->SaveModified();
    });
}

void CHorixDocManager::CloseAllDocuments()
{
    std::vector<CHDoc*> dokumente;
    for (const auto& doc : m_Dokumente) dokumente.push_back(doc.get());
    for (CHDoc* doc : dokumente) {
        if (doc == CHDoc::GetAktuell() || doc == CHDoc::GetZweit()) doc->OnCloseDocument();
    }
    m_Dokumente.clear();
}
