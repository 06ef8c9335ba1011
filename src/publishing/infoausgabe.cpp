#include "publishing/infoausgabe.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "base/happ.h"
#include "base/pfade.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "document/fenster.h"
#include "interfaces/formatsuche.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/schule.h"
#include "publishing/autoinfo_faden.h"
#include "publishing/mail_bibliothek.h"
#include "substitution/mail_konto.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

// "Standard"
constexpr int kTextStandard = 40288;

// The kind letters of the timetable formats by format slot (the student
// timetables are kind 'T'), and of the two list formats.
constexpr char kStpArten[] = {'K', 'L', 'R', 'F', 'T'};
constexpr char kListenArten[] = {'K', 'L'};

const CElement0* StpFormat(char art, const std::string& name)
{
    int index = -1;
    if (CStp* stp = FindStpFormat(FensterTyp("St"), art, name, index)) return stp;
    const std::vector<CStp*> liste = GetStpListe();
    return index >= 0 && static_cast<std::size_t>(index) < liste.size() ? liste[static_cast<std::size_t>(index)] : nullptr;
}

const CElement0* ListenFormat(char art, const std::string& name)
{
    int index = -1;
    if (CMask0* maske = FindMask(FensterTyp("Vt"), art, name, index)) return maske;
    const auto& masken = TheAnsichtenVerw().GetMasken();
    return index >= 0 && static_cast<std::size_t>(index) < masken.size() ? masken[static_cast<std::size_t>(index)].get()
                                                                          : nullptr;
}

int ProgrammEinstellung(std::string_view abschnitt, std::string_view schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(abschnitt, schluessel, vorgabe, 1) : vorgabe;
}

}  // namespace

CInfoAusgabe::CInfoAusgabe() : m_pMail(std::make_unique<CMailUngebunden>())
{
    // The school's profiles may have been read before the context is first
    // used (a batch run reaches it only after the load).
    EigeneFelderZuruecksetzen();
}

CInfoAusgabe::~CInfoAusgabe() { StopAutoInfoThread(); }

int CInfoAusgabe::LoadMailDll()
{
    if (m_nMailMethode == 0) {
        if (const CHApp* app = CHApp::Get()) {
            m_nMailMethode = app->GetSettingInt(kMailSektion, "mailsystem", 0, 1);
            m_bMailLog = app->GetSettingInt(kMailSektion, "logging", 1, 1);
            m_strMailLogDatei = app->GetSettingString(kMailSektion, "logfile", "Horix_Mail.log", 1);
        }
    }
    if (!m_bMailGebunden) {
        std::unique_ptr<IMailBibliothek> mail = SmtpMailBibliothek();
        if (mail->GetDllVersion() < IMailBibliothek::kVersion) return 16;
        m_pMail = std::move(mail);
        m_bMailGebunden = true;
    }
    return 0;
}

void CInfoAusgabe::SetMailBibliothek(std::unique_ptr<IMailBibliothek> mail)
{
    m_bMailGebunden = mail != nullptr;
    m_pMail = mail ? std::move(mail) : std::make_unique<CMailUngebunden>();
}

void CInfoAusgabe::SetMailPasswortSpeicher(std::unique_ptr<IMailPasswortSpeicher> speicher)
{
    m_pMailPasswoerter.reset();
    if (speicher) m_pMailPasswoerter = std::make_unique<CMailPasswoerter>(std::move(speicher));
}

CMailPasswoerter& CInfoAusgabe::MailPasswoerter()
{
    if (!m_pMailPasswoerter) m_pMailPasswoerter = std::make_unique<CMailPasswoerter>(SecretServicePasswoerter());
    return *m_pMailPasswoerter;
}

void CInfoAusgabe::AutoInfoZuruecksetzen(CAutoInfoBlock& block)
{
    for (std::atomic<int>& feld : block) feld = 0;
    block[kZeit] = -1;
    block[kZuletzt] = -1;
    block[kFaellig] = -1;
}

void CInfoAusgabe::Reset()
{
    Einstellungen().Reset();
    EigeneFelderZuruecksetzen();
}

void CInfoAusgabe::EigeneFelderZuruecksetzen()
{
    m_nMailMethode = 0;
    m_bMailLog = 1;
    m_strMailLogDatei.clear();
    m_bStpHtml = 0;
    m_bKleinbuchstaben = 1;
    AutoInfoZuruecksetzen(m_aAutoStatisch);
    AutoInfoZuruecksetzen(m_aAutoMonitor);
    // The target belongs to the output routine that set it; a document
    // closed while an export runs must not free it under that routine.
    m_pZiel = nullptr;
    m_bVertretungsAusgabe = 0;
    m_aLehrerListe.reset();
    m_aKlassenListe.reset();
    m_bSpeicherAusgabe = 0;
}

CInfoEinstellungen& CInfoAusgabe::Einstellungen() { return TheInfoEinstellungen(); }

CInfoStatischSettings& CInfoAusgabe::Statisch(int i)
{
    return Einstellungen().m_aStatisch.at(static_cast<std::size_t>(i));
}

CInfoMonitorSettings& CInfoAusgabe::Monitor(int i)
{
    return Einstellungen().m_aMonitor.at(static_cast<std::size_t>(i));
}

void CInfoAusgabe::Aufloesen(CInfoStatischSettings& profil)
{
    for (std::size_t f = 0; f < std::size(kStpArten); ++f) {
        if (profil.m_apFormate[f] == nullptr) profil.m_apFormate[f] = StpFormat(kStpArten[f], profil.m_aFormatNamen[f]);
    }
    for (std::size_t l = 0; l < std::size(kListenArten); ++l) {
        const std::size_t f = std::size(kStpArten) + l;
        if (profil.m_apFormate[f] == nullptr)
            profil.m_apFormate[f] = ListenFormat(kListenArten[l], profil.m_aFormatNamen[f]);
    }
    if (profil.m_pAbteilung == nullptr && !profil.m_strAbteilung.empty()) {
        if (CElListe* abteilungen = TheDaten().GetListe('M'))
            profil.m_pAbteilung = abteilungen->FindByName(profil.m_strAbteilung, 0);
    }
}

void CInfoAusgabe::PruefeProfile()
{
    CInfoEinstellungen& info = Einstellungen();
    bool definiert = false;
    for (CInfoStatischSettings& profil : info.m_aStatisch) {
        Aufloesen(profil);
        definiert = definiert || profil.m_nZustand > 0;
    }
    if (!definiert) {
        info.m_aStatisch[0].m_strName = LinguaText(kTextStandard);
        info.m_aStatisch[0].m_nZustand = 2;
    }
    definiert = false;
    for (CInfoMonitorSettings& profil : info.m_aMonitor) {
        if (profil.m_pFormat == nullptr) {
            profil.m_cArt = static_cast<char>(std::toupper(static_cast<unsigned char>(profil.m_cArt)));
            profil.m_pFormat = ListenFormat(profil.m_cArt, profil.m_strFormatName);
        }
        definiert = definiert || profil.m_nZustand > 0;
    }
    if (!definiert) {
        info.m_aMonitor[0].m_strName = LinguaText(kTextStandard);
        info.m_aMonitor[0].m_nZustand = 2;
    }
}

char CInfoAusgabe::GetArtBuchstabe(int art) const
{
    if (art < 0 || static_cast<std::size_t>(art) >= kArtBuchstaben.size()) return ' ';
    const char c = kArtBuchstaben[static_cast<std::size_t>(art)];
    return m_bKleinbuchstaben != 0 ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
}

void CInfoAusgabe::SetVertretungsElemente(const std::vector<CElement*>* lehrer, const std::vector<CElement*>* klassen)
{
    m_aLehrerListe.reset();
    m_aKlassenListe.reset();
    if (lehrer != nullptr) m_aLehrerListe = *lehrer;
    if (klassen != nullptr) m_aKlassenListe = *klassen;
}

void CInfoAusgabe::SetVertretungsListen(const CElListe* lehrer, const CElListe* klassen)
{
    const auto alle = [](const CElListe& liste) {
        std::vector<CElement*> elemente;
        for (int i = 0; i < liste.GetSize(); ++i) elemente.push_back(liste.GetAt(i));
        return elemente;
    };
    m_aLehrerListe.reset();
    m_aKlassenListe.reset();
    if (lehrer != nullptr) m_aLehrerListe = alle(*lehrer);
    if (klassen != nullptr) m_aKlassenListe = alle(*klassen);
}

const std::vector<CElement*>* CInfoAusgabe::GetVertretungsListe(char art) const
{
    const auto& liste = art == 'L' || art == 'l' ? m_aLehrerListe : m_aKlassenListe;
    return liste.has_value() ? &*liste : nullptr;
}

std::string CInfoAusgabe::HtmlDateiName(char art, std::string_view name) const
{
    const bool lehrer = art == 'L';
    const std::vector<CElement*>* liste = GetVertretungsListe(lehrer ? 'L' : 'K');
    const char buchstabe = GetArtBuchstabe(lehrer ? 6 : 7);
    char puffer[16] = {};
    const auto seite = [&](int nummer) {
        std::snprintf(puffer, sizeof puffer, "%c%05d", buchstabe, nummer);
        return std::string(puffer);
    };
    if (name.empty()) return seite(0);
    if (name == "---")
        return liste != nullptr ? seite(static_cast<int>(liste->size()) + 1) : std::string(1, buchstabe) + "nnnnn";
    if (liste != nullptr) {
        for (std::size_t i = 0; i < liste->size(); ++i) {
            CElement* element = (*liste)[i];
            if (element == nullptr || element->m_strName != name) continue;
            element->m_nInfoFlags |= CElement::kInfoSeiteGeschrieben;
            return seite(static_cast<int>(i) + 1);
        }
    }
    return "______";
}

void CInfoAusgabe::GetInfoStartDatum(bool abHeute, CDatum& datum) const
{
    GetInfoStartDatum(abHeute, datum, AktuellesSchuljahr().m_Heute);
}

void CInfoAusgabe::GetInfoStartDatum(bool abHeute, CDatum& datum, const CDatum& heute) const
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    const CDatum beginn = sj.GetBeginn();
    const CDatum ende = sj.GetEnde();
    const auto imSchuljahr = [&](const CDatum& d) { return d.GetTag() >= beginn.GetTag() && d.GetTag() <= ende.GetTag(); };
    datum = beginn;
    if (abHeute && !heute.IsEmpty()) {
        datum = heute;
        if (!imSchuljahr(datum)) {
            // Today's day and month, taken in the school year.
            const std::string mmdd = heute.YmdText().substr(4, 4);
            CDatum verschoben;
            verschoben.FromDigits(mmdd.c_str(), 4, false);
            if (!verschoben.IsEmpty()) datum = verschoben;
            if (datum.GetTag() < beginn.GetTag()) {
                datum = beginn;
            } else if (datum.GetTag() > ende.GetTag()) {
                datum = ende;
                datum.AddTage(-7);
            }
        }
    }
    const int start = ProgrammEinstellung("Info", "StartDate", 0);
    const CDatum eingestellt = CDatum::FromTag(start);
    if (start > 0 && imSchuljahr(eingestellt)) datum = eingestellt;
}

std::time_t CInfoAusgabe::GetInfoStartZeit(bool abHeute) const
{
    CDatum datum;
    GetInfoStartDatum(abHeute, datum);
    try {
        return datum.ToCTime();
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

std::string CInfoAusgabe::GetInfoVorlagenPfad()
{
    const CHApp* app = CHApp::Get();
    std::string pfad = app != nullptr ? app->GetSettingString("Info", "htmlpath", "", 1) : std::string();
    if (pfad.empty() && app != nullptr) pfad = app->Plattform().ProgrammOrdner().string();
    if (pfad.empty() || (pfad.back() != '\\' && pfad.back() != '/')) pfad += '\\';
    return pfad;
}

void CInfoAusgabe::SchreibeMailLog(std::string_view text) const
{
    if (m_bMailLog == 0) return;
    std::ofstream log(MailLogPfad(m_strMailLogDatei), std::ios::app | std::ios::binary);
    if (!log) return;
    const std::time_t jetzt = std::time(nullptr);
    std::tm teile{};
    localtime_r(&jetzt, &teile);
    char zeit[64] = {};
    std::strftime(zeit, sizeof zeit, "%d.%m.%Y %H:%M:%S", &teile);
    log << zeit << '\t' << text << '\n';
}

CInfoAusgabe& TheInfoAusgabe() { return TheSchule().Teil<CInfoAusgabe>(); }
