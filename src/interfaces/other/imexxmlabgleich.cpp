#include "interfaces/other/imexxmlabgleich.h"

#include <set>

#include "base/happ.h"
#include "interfaces/imexsatz.h"
#include "interfaces/xmldom.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/namensindex.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr int kAbgleichProfil = 1;

// A list whose elements were renamed or created is rebuilt once.
void AbgleichListeNeu(int art)
{
    CElListe* liste = TheDaten().GetListe(DatenabgleichArt(art));
    if (liste == nullptr) return;
    liste->m_nFlags |= CElListe::kAenderungWerte | CElListe::kAenderungAnsicht;
    liste->UpdateIfChanged();
}

}  // namespace

void CImExAbgleichEintrag::Apply()
{
    if (m_pElement == nullptr) return;
    if (m_cArt != 'F' && m_cArt != 'K' && m_cArt != 'R' && m_cArt != 'L') return;
    if (std::string name = Feld(0); !name.empty()) {
        if (CElListe* liste = TheDaten().GetListe(m_cArt)) ElementUmbenennen(*liste, *m_pElement, std::move(name));
    }
    if (const std::string langname = Feld(5); !langname.empty()) m_pElement->m_strLangname = langname;
    if (m_cArt == 'L') {
        auto* lehrer = dynamic_cast<CLe*>(m_pElement);
        if (const std::string vorname = Feld(20); lehrer != nullptr && !vorname.empty()) lehrer->m_strVorname = vorname;
    }
}

CImExXmlAbgleich::CImExXmlAbgleich(char modus, std::filesystem::path datei, std::string_view sektion)
    : CImExXml(modus, std::move(datei))
{
    if (const CHApp* app = CHApp::Get()) m_bDebug = app->GetSettingInt(sektion, "Debug", 0, kAbgleichProfil) != 0;
}

CImExXmlAbgleich::~CImExXmlAbgleich() = default;

int CImExXmlAbgleich::ImportTabelle(int art, CImExAbgleichListe* liste, const std::string& pfad)
{
    if (TabelleWaehlen(pfad) != 0) return -1;
    m_nKindIndex = -1;
    CImExSatz satz(art);
    while (IsImportEnd(satz) == 0) {
        const int gelesen = ReadRecord(satz);
        if (gelesen < 0) return -1;
        if (gelesen == 0 && !satz.IsFlagI()) {
            if (liste != nullptr) {
                auto eintrag = std::make_unique<CImExAbgleichEintrag>(satz);
                eintrag->m_bChecked = 1;
                eintrag->m_nRow = GetRowIndex();
                eintrag->m_nZeile = GetQuellZeile();
                // Only the element that carries the item's id is linked.
                eintrag->m_pElement = satz.FindElement({}, 0);
                liste->push_back(std::move(eintrag));
            } else {
                const int ergebnis = Dispatch(satz);
                SatzAblehnungMelden(satz, GetQuellZeile());
                if (ergebnis < 0) return -1;
            }
        }
        if (NachZeile(art) < 0) return -1;
        // A row with nested children is read again until its last child.
        if (m_nKindIndex == -1) AfterRecord();
    }
    satz.CommitKind();
    if (liste != nullptr) RunAbgleich(*liste, art);
    StepProgress();
    return 0;
}

void CImExXmlAbgleich::RunAbgleich(CImExAbgleichListe& liste, int art)
{
    if (liste.empty()) return;
    std::vector<CDatenabgleichEintrag*> eintraege;
    eintraege.reserve(liste.size());
    for (const auto& eintrag : liste) eintraege.push_back(eintrag.get());
    const bool ok = m_Abgleich ? m_Abgleich(eintraege, MitVorname()) : true;
    if (ok) {
        for (const auto& eintrag : liste) {
            if (eintrag->m_pElement != nullptr) {
                eintrag->Apply();
            } else if (eintrag->m_bChecked != 0) {
                // Taken or created by its short name; the fields (the id as
                // foreign key among them) are read into it.
                CImExSatz satz(art);
                eintrag->m_Satz.CopyTo(satz);
                satz.SetZeile(0, satz.GetFeld(CElFeld::Name), CImExSatzKern::kFeldErsetzen);
                CElement* element = nullptr;
                if (satz.ImportElement(element, 1) == 0 && element != nullptr) {
                    satz.CommitKind();
                    NeuesElement(art, *element);
                }
                SatzAblehnungMelden(satz, eintrag->m_nZeile);
            }
        }
        AbgleichListeNeu(art);
    }
    liste.clear();
}

void CImExXmlAbgleich::BuildLeUnterricht()
{
    m_LeUnterricht.clear();
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt == nullptr || unt->m_nNummer == 0 || unt->IsGeloescht()) continue;
        if (unt->m_strCodes.find('-') != std::string::npos) continue;
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            const auto* lehrer = dynamic_cast<const CLe*>(zeile.GetElement(*unt, 'L'));
            if (lehrer == nullptr || IsLePlatzhalter(lehrer) || HatElementMerkmal(lehrer, "-")) continue;
            m_LeUnterricht[lehrer].push_back(unt.get());
        }
    }
}

const std::vector<CUnt*>& CImExXmlAbgleich::LeUnterricht(const CElement* lehrer) const
{
    const auto it = m_LeUnterricht.find(lehrer);
    return it != m_LeUnterricht.end() ? it->second : m_KeineUnterrichte;
}

int CImExXmlAbgleich::ExportTabelle(int art)
{
    m_AktParent = m_ExportParent;
    CImExSatz satz(art);
    while (IsExportEnd(satz) == 0) {
        const int schritt = ExportStep(satz);
        if (schritt < 0) break;
        // Errors of single records end the loop but not the run.
        if (schritt == 0 && !satz.IsFlagI() && WriteRecord(satz) < 0) break;
        if (AfterRecord() < 0) break;
    }
    StepProgress();
    return 0;
}

int CImExXmlAbgleich::Close()
{
    if (GetModus() != kExport) return 0;
    return Save() == 0 ? 0 : -1;
}

int CImExXmlAbgleich::Save()
{
    if (!m_pDokument) return kXmlFehlerSpeichern;
    const int ergebnis = SaveXmlDocument(GetFileName(), *m_pDokument, 0);
    SetFehler(ergebnis);
    return ergebnis;
}

void CImExXmlAbgleich::IdSetzen(CImExSatz& satz, const std::string& id)
{
    satz.SetZeile(1, id, CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(1, id);
}

void CImExXmlAbgleich::NeuerUnterricht(const std::string& klasse, const std::string& lehrer, const std::string& fach)
{
    // Key "0" in lookup mode 0 names no lesson: the import makes a new one.
    CImExSatz satz(kImExUntZeile);
    satz.SetZeile(0, "0", CImExSatzKern::kFeldErsetzen);
    satz.SetFeld(CUntFeld::Klasse, klasse);
    satz.SetFeld(CUntFeld::Lehrer, lehrer);
    satz.SetFeld(CUntFeld::Fach, fach);
    CUnt* unt = nullptr;
    satz.ImportUnterricht(unt);
    satz.CommitKind();
}

std::string CImExXmlAbgleich::DebugId(const std::string& id, const CElement* element) const
{
    if (!m_bDebug || id.empty() || element == nullptr) return id;
    return id + "#" + element->m_strLangname;
}

std::vector<int> CImExXmlAbgleich::BelegteStunden(const CUnt& unt)
{
    // The first third of the placements holds one record per weekly period.
    std::set<int> belegt;
    const std::size_t drittel = unt.m_aStd.size() / 3;
    for (std::size_t i = 0; i < drittel; ++i) {
        if (unt.m_aStd[i].m_nStunde > 0) belegt.insert(unt.m_aStd[i].m_nStunde);
    }
    return {belegt.begin(), belegt.end()};
}

const CKoppZeile* CImExXmlAbgleich::ZeileDesLehrers(const CUnt& unt, const CElement* lehrer)
{
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        if (zeile.GetElement(unt, 'L') == lehrer) return &zeile;
    }
    return nullptr;
}
