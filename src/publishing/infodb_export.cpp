// The InfoDB text export and its interface file.

#include "publishing/infodb_export.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

#include "base/codepage.h"
#include "base/fixfeld.h"
#include "base/happ.h"
#include "base/landcodepage.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "exams/klausurdienste.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/gang.h"
#include "model/infoeinstellungen.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "publishing/info_export.h"
#include "publishing/monitor_export.h"
#include "substitution/klausur_vtrdienste.h"
#include "substitution/padaten.h"
#include "substitution/paersatz.h"
#include "substitution/pausenaufsicht.h"
#include "substitution/vertretung.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"

namespace {

constexpr std::string_view kInfoDbSektion = "InfoDB";
constexpr int kMeldungAusserhalb = 18;
constexpr int kMeldungKeineLehrer = 40034;
constexpr std::size_t kMusterWochen = 53;

std::string InfoDbName(const CElement* element, std::string_view leer)
{
    return element != nullptr ? element->m_strName : std::string(leer);
}

// One lesson entry of a teacher at a weekday and lesson position.
struct CInfoDbStunde {
    int nUntNr = 0;
    const CElement* pFach = nullptr;
    const CElement* pRaum = nullptr;
    std::vector<CElement*> apKlassen;
    int nArt = 0;
    std::string strMuster;
};

}  // namespace

CInfoDbEinstellungen CInfoDbEinstellungen::Lesen()
{
    CInfoDbEinstellungen werte;
    werte.m_nWochen = TheInfoEinstellungen().m_nInfoDBWochen;
    if (const CHApp* app = CHApp::Get()) {
        werte.m_strOrdner = app->GetSettingString(kInfoDbSektion, "ExportFile", "", 1);
        werte.m_bStunde0 = app->GetSettingInt(kInfoDbSektion, "period0", 0, 1) == 1 ? 1 : 0;
        werte.m_bVertretungen = app->GetSettingInt(kInfoDbSektion, "expsubst", 0, 1) == 1 ? 1 : 0;
        werte.m_nTage = app->GetSettingInt(kInfoDbSektion, "days", 7, 1);
        werte.m_strLeer = app->GetSettingString("Info", "Empty", "", 1);
    }
    return werte;
}

void CInfoDbEinstellungen::OrdnerSpeichern() const
{
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingString(kInfoDbSektion, "ExportFile", m_strOrdner, 1);
        app->WriteSettingInt(kInfoDbSektion, "period0", m_bStunde0 != 0 ? 1 : 0, 1);
    }
}

bool InfoDbBereich(CDatum start, int wochen, CDatum& von, CDatum& bis)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const CDatum ende = sj.GetEnde();
    if (start.GetTag() < sj.GetBeginn().GetTag() || start.GetTag() > ende.GetTag()) return false;
    start.ToWochenAnfang();
    CDatum letzter = ende;
    if (wochen > 0 && start.GetTag() + 7 * wochen - 1 < ende.GetTag()) letzter = CDatum::FromTag(start.GetTag() + 7 * wochen - 1);
    letzter.ToWochenAnfang();
    von = start;
    bis = letzter;
    return true;
}

std::string InfoDbWochenMuster(const CDatum& von, const CDatum& bis)
{
    std::string muster(kMusterWochen, '-');
    const auto setze = [&muster](int erste, int letzte) {
        for (int kw = std::max(erste, 1); kw <= std::min(letzte, static_cast<int>(kMusterWochen)); ++kw)
            muster[static_cast<std::size_t>(kw - 1)] = '0';
    };
    const CTagInfo erster(von.GetTag());
    const CTagInfo letzter(bis.GetTag());
    if (letzter.m_nKW >= erster.m_nKW) {
        setze(erster.m_nKW, letzter.m_nKW);
    } else {
        setze(1, letzter.m_nKW);
        const int silvester = TagFromParts(31, 12, erster.m_nJahr, 0);
        const int kwSilvester = CTagInfo(silvester).m_nKW;
        setze(erster.m_nKW, kwSilvester == 1 ? 52 : kwSilvester);
    }
    return muster;
}

CInfoDbFile::CInfoDbFile(const std::string& ordner, std::string_view name, int stunde0)
    : CImExFile(kExport, {})
{
    std::string pfad = ordner;
    if (!pfad.empty() && (pfad.back() == '\\' || pfad.back() == '/')) pfad.pop_back();
    SetPfad(GespeicherterPfad(pfad + "/" + std::string(name), KonfigOrdner()));
    SetTrennzeichen('\t', '"');
    m_bStunde0 = stunde0 != 0 && TheZeitraster().m_nErsteNummer == 0 ? 1 : 0;
}

void CInfoDbFile::Zeile(std::string zeile)
{
    if (zeile.empty()) return;
    WriteLine(zeile);
}

void CInfoDbFile::WriteDatum()
{
    for (int tag = m_Von.GetTag(); tag <= m_Bis.GetTag(); tag += 7) {
        const CTagInfo info(tag);
        char datum[16];
        std::snprintf(datum, sizeof datum, "%d.%d.", static_cast<int>(info.m_nMonatsTag), static_cast<int>(info.m_nMonat));
        char ymd[16];
        std::snprintf(ymd, sizeof ymd, "%.4d%.2d%.2d", static_cast<int>(info.m_nJahr), static_cast<int>(info.m_nMonat),
                      static_cast<int>(info.m_nMonatsTag));
        std::string zeile;
        AppendFeld(zeile, std::to_string(info.m_nKW), 0, 0);
        AppendFeld(zeile, datum, 0, 0);
        AppendFeld(zeile, ymd, 0, 0);
        AppendFeld(zeile, std::to_string(std::max(static_cast<int>(info.m_nSchulwoche), 0)), 0, 0);
        Zeile(std::move(zeile));
    }
}

void CInfoDbFile::WriteStunden(std::string_view leer)
{
    const CZeitraster& raster = TheZeitraster();
    const std::string leeresMuster = InfoDbWochenMuster(m_Von, m_Bis);
    for (CElement* element : m_apListe) {
        auto* lehrer = dynamic_cast<CLe*>(element);
        if (lehrer == nullptr) continue;
        if (lehrer->m_strName.starts_with('?')) break;
        for (int d = 1; d <= raster.GetTage(); ++d) {
            for (int n = 1; n <= raster.m_nStundenProTag; ++n) {
                std::vector<CInfoDbStunde> stunden;
                for (int woche = m_Von.GetTag(); woche <= m_Bis.GetTag(); woche += 7) {
                    const int tag = woche + d - 1;
                    std::vector<CStundenEintrag> eintraege;
                    SammleLehrerEintraege(*lehrer, tag, n, eintraege);
                    const int kw = CTagInfo(tag).m_nKW;
                    for (CStundenEintrag& e : eintraege) {
                        const int untNr = e.pUnt != nullptr ? e.pUnt->m_nNummer : 0;
                        const CElement* fach = e.pFach;
                        auto it = std::find_if(stunden.begin(), stunden.end(), [&](const CInfoDbStunde& s) {
                            return s.nUntNr == untNr && s.pFach == fach && s.pRaum == e.pRaum && s.apKlassen == e.apKlassen;
                        });
                        if (it == stunden.end()) {
                            stunden.push_back({untNr, fach, e.pRaum, e.apKlassen, e.nArt, leeresMuster});
                            it = std::prev(stunden.end());
                        }
                        if (kw >= 1 && kw <= static_cast<int>(kMusterWochen))
                            it->strMuster[static_cast<std::size_t>(kw - 1)] = e.IsSonderfall() ? 'x' : '1';
                    }
                }
                for (const CInfoDbStunde& s : stunden) {
                    const auto zeile = [&](const CElement* klasse) {
                        std::string text;
                        AppendFeld(text, lehrer->m_strName, 0, 0);
                        AppendFeld(text, std::to_string(d), 0, 0);
                        AppendFeld(text, std::to_string(StundenNummer(n)), 0, 0);
                        AppendFeld(text, InfoDbName(s.pFach, leer), 0, 0);
                        AppendFeld(text, InfoDbName(s.pRaum, leer), 0, 0);
                        AppendFeld(text, std::to_string(s.nUntNr), 0, 0);
                        AppendFeld(text, std::to_string(s.nArt), 0, 0);
                        AppendFeld(text, InfoDbName(klasse, leer), 0, 0);
                        AppendFeld(text, s.strMuster, 0, 1);
                        Zeile(std::move(text));
                    };
                    if (s.apKlassen.empty()) zeile(nullptr);
                    for (const CElement* klasse : s.apKlassen) zeile(klasse);
                }
            }
        }
        StepProgress();
    }
}

void CInfoDbFile::WriteAufsichten()
{
    const CZeitraster& raster = TheZeitraster();
    const auto slots = [&raster](int d) {
        int anzahl = 0;
        for (int n = 1; n <= raster.m_nStundenProTag; ++n) anzahl += raster.GetStundenNr(d, n) != 0 ? 1 : 0;
        return anzahl;
    };
    for (int d = 1; d <= raster.GetTage(); ++d) {
        for (int n = 1; n <= slots(d); ++n) {
            for (CElement* gang : m_apListe) {
                const CAufsichtEintrag* aufsicht = PausenaufsichtSuchen(gang, d, n);
                if (aufsicht == nullptr) continue;
                std::string zeile;
                AppendFeld(zeile, std::to_string(d), 0, 0);
                AppendFeld(zeile, std::to_string(StundenNummer(n)), 0, 0);
                AppendFeld(zeile, gang->m_strName, 0, 0);
                AppendFeld(zeile, InfoDbName(aufsicht->m_pElement, ""), 0, 0);
                AppendFeld(zeile, "", 0, 0);
                AppendFeld(zeile, "0", 0, 1);
                Zeile(std::move(zeile));
            }
        }
    }
    for (int tag = m_Von.GetTag(); tag <= m_Bis.GetTag(); ++tag) {
        const CDatum datum = CDatum::FromTag(tag);
        if (datum.GetWochentag() < 1 || datum.GetWochentag() > raster.GetTage()) continue;
        for (int n = 1; n <= raster.m_nStundenProTag; ++n) {
            for (CElement* gang : m_apListe) {
                const CVertretung* v = FindGangVertretung(gang, tag, n);
                if (v == nullptr) continue;
                std::string zeile;
                AppendFeld(zeile, datum.YmdText(), 0, 0);
                AppendFeld(zeile, std::to_string(StundenNummer(n)), 0, 0);
                AppendFeld(zeile, gang->m_strName, 0, 0);
                AppendFeld(zeile, InfoDbName(v->m_pLehrer, ""), 0, 0);
                AppendFeld(zeile, InfoDbName(v->m_pVertreter, ""), 0, 0);
                AppendFeld(zeile, (v->m_nFlags & 0x01) != 0 ? "2" : "1", 0, 0);
                Zeile(std::move(zeile));
            }
        }
    }
}

void CInfoDbFile::WriteStammdaten(int art)
{
    CImExSatz zaehler(art, 0);
    InitProgress(0, zaehler.Count(), 1);
    ExportLoop(art, 1, 0);
}

int CInfoDbFile::WriteRecord(CImExSatz& satz)
{
    static const std::vector<int> kRaum{0, 5, 20};
    static const std::vector<int> kFach{0, 5, 3};
    static const std::vector<int> kLehrer{0, 5, 3, 20};
    static const std::vector<int> kKlasse{0, 5, 3};
    static const std::vector<int> kGang{0, 5};
    static const std::vector<int> kStudent{0, 5, 20, 21, 22};
    static const std::vector<int> kZeitraster{0, 1, 4, 2, 3};
    const int art = satz.GetSatzArt(0);
    const auto* element = art != kImExZeitraster ? static_cast<const CElement*>(satz.m_pAktuell) : nullptr;
    const std::vector<int>* felder = nullptr;
    switch (art) {
    case kImExRaum:
        if (element != nullptr && element->IsAllesGesperrt()) return 0;
        felder = &kRaum;
        break;
    case kImExFach: felder = &kFach; break;
    case kImExLehrer:
        if (element != nullptr && element->m_strName.starts_with('?')) return 0;
        felder = &kLehrer;
        break;
    case kImExKlasse: felder = &kKlasse; break;
    case kImExGang: felder = &kGang; break;
    case kImExStudent: felder = &kStudent; break;
    case kImExZeitraster: felder = &kZeitraster; break;
    default: return 0;
    }
    std::string zeile;
    for (std::size_t i = 0; i < felder->size(); ++i) {
        const int n = (*felder)[i];
        std::string text = satz.GetFeld(n);
        if (art == kImExZeitraster && n == 1 && m_bStunde0 != 0) {
            text = std::to_string(TextToInt(text) + TheZeitraster().m_nErsteNummer - 1);
        }
        AppendFeld(zeile, text, 0, i + 1 == felder->size() ? 1 : 0);
    }
    Zeile(std::move(zeile));
    return 0;
}

int InfoDbExport(const CInfoDbEinstellungen& einstellungen, const CDatum& start, IInfoExportAnzeige* fortschritt,
                 const int* abbruch)
{
    einstellungen.OrdnerSpeichern();
    CDatum von;
    CDatum bis;
    if (!InfoDbBereich(start, einstellungen.m_nWochen, von, bis)) {
        ShowMeldung(kMeldungAusserhalb);
        return 2;
    }
    std::vector<CElement*> lehrer;
    if (const CElListe* liste = TheDaten().GetListe('L')) {
        for (const auto& element : liste->Elemente())
            if (element != nullptr && !element->IsGeloescht()) lehrer.push_back(element.get());
    }
    if (lehrer.empty()) {
        ShowMeldung(kMeldungKeineLehrer);
        return -1;
    }
    const std::string& ordner = einstellungen.m_strOrdner;
    const auto fortschrittAn = [fortschritt](CInfoDbFile& datei) {
        if (fortschritt == nullptr) return;
        datei.SetFortschritt([fortschritt](int position, int von, int bis) {
            if (position == von) fortschritt->SetBereich(bis);
            fortschritt->SetPosition(position);
        });
    };

    CInfoDbFile datum(ordner, "date.txt", einstellungen.m_bStunde0);
    datum.SetBereich(von, bis);
    if (datum.Open() == 0) {
        datum.WriteDatum();
        datum.Close();
    }
    static constexpr std::pair<std::string_view, int> kStammdaten[] = {
        {"time.txt", kImExZeitraster}, {"teacher.txt", kImExLehrer}, {"class.txt", kImExKlasse},
        {"room.txt", kImExRaum},       {"subject.txt", kImExFach},   {"corridor.txt", kImExGang},
        {"student.txt", kImExStudent},
    };
    for (const auto& [name, art] : kStammdaten) {
        CInfoDbFile datei(ordner, name, einstellungen.m_bStunde0);
        if (datei.Open() != 0) continue;
        fortschrittAn(datei);
        datei.WriteStammdaten(art);
        datei.Close();
    }

    CInfoDbFile stunden(ordner, "lesson.txt", einstellungen.m_bStunde0);
    stunden.SetBereich(von, bis);
    stunden.SetListe(lehrer);
    if (stunden.Open() == 0) {
        fortschrittAn(stunden);
        stunden.InitProgress(0, static_cast<int>(lehrer.size()), 1);
        stunden.WriteStunden(einstellungen.m_strLeer);
        stunden.Close();
    }

    std::vector<CElement*> gaenge;
    for (CGang* gang : CPaDaten::Gaenge()) gaenge.push_back(gang);
    CInfoDbFile aufsichten(ordner, "supervision.txt", einstellungen.m_bStunde0);
    aufsichten.SetBereich(von, bis);
    aufsichten.SetListe(std::move(gaenge));
    if (aufsichten.Open() == 0) {
        aufsichten.WriteAufsichten();
        aufsichten.Close();
    }

    if (einstellungen.m_bVertretungen != 0) {
        // Gap: no rule names the five columns the substitution mask switches
        // off for this file, so every default column is written.
        std::unique_ptr<CMask0> maske = TheAnsichtenVerw().CreateMask0('K', masktyp::kVt);
        maske->SetDefaultFelder(1);
        maske->SetOption(CMaskeVtr::kOptVertretungen, true);
        CInfoMonitorSettings profil;
        profil.m_pFormat = maske.get();
        CVtrMonitorExport text(profil, 0);
        text.SetFortschritt(fortschritt);
        text.m_pAbbruch = abbruch;
        CDatum ende = start;
        ende.AddTage(std::max(einstellungen.m_nTage, 1) - 1);
        if (text.ExportVtrText(ordner, start, ende) != 0 && !text.GetFehlertext().empty())
            ShowMeldungText(text.GetFehlertext());
    }
    return 0;
}
