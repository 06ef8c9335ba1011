#include "substitution/vertretungsdatei.h"

#include <memory>

#include "base/programm.h"
#include "calendar/kalender.h"
#include "model/vertretungsdatei.h"
#include "model/vtreinstellungen.h"
#include "substitution/absenz.h"
#include "substitution/abszeitraum.h"
#include "substitution/padaten.h"
#include "substitution/veranstaltung.h"
#include "substitution/vertretung.h"
#include "substitution/tavero.h"
#include "substitution/vtranzeige_farben.h"

namespace {

// The registration outlives every school; the records are the current
// school's.
class CVertretungsDatei final : public IVertretungsDatei {
public:
    void NeuesDokument() override
    {
        CTavero& tavero = TheTavero();
        tavero.m_bVtrModus = false;
        tavero.Reset(CTavero::kResetNeu);
        TheVtrAnzeige().m_aFarben = vtranzeige::Standard();
    }
    // The records of the school read before go (their elements went with
    // it), the calendar is built for the school being read. The colours of
    // the file read come with its "0v" records; a file without them shows
    // no colours.
    void LeseBeginn() override
    {
        TheTavero().Reset(0);
        TheVtrAnzeige().m_aFarben = vtranzeige::Standard();
    }
    void ReadAbsenz(std::string_view line) override { TheTavero().AddAbsenz(CAbsenz::CAbsenzFromRecord(line)); }
    void ReadKalenderTag(std::string_view line) override { TheKalender().ReadRecord(line); }
    void ReadKalenderUnterSatz(std::string_view line) override { TheKalender().ReadUnterSatz(line); }
    void ReadVertretung(std::string_view line) override { TheTavero().AddVertretung(CVertretung::FromRecord(line)); }
    void ReadVeranstaltung(std::string_view line) override
    {
        TheTavero().AddVeranstaltung(CVeranstaltung::FromRecord(line));
    }
    void ReadZeitraum(std::string_view line) override { TheTavero().AddZeitraum(CAbsZeitraum::FromRecord(line)); }
    void ReadUnterSatz(std::string_view line) override
    {
        const CTavero& tavero = TheTavero();
        if (line.starts_with("V")) {
            if (tavero.m_pAktVertretung != nullptr) tavero.m_pAktVertretung->ReadUnterSatz(line);
        } else if (line.starts_with("W")) {
            if (tavero.m_pAktVeranstaltung != nullptr) tavero.m_pAktVeranstaltung->ReadUnterSatz(line);
        }
    }
    void NachLaden() override
    {
        CKalender& kalender = TheKalender();
        kalender.Normalize();
        kalender.UpdateTagFlags();
        CTavero& tavero = TheTavero();
        tavero.m_Flags2 &= static_cast<std::uint8_t>(~CTavero::kLaden);
        for (const auto& vertretung : tavero.GetVertretungen()) vertretung->AfterRead();
        // The rest of the set-up follows in the post-load step
        // (VertretungNachLaden).
    }
    int AbsenzZahl() const override { return static_cast<int>(TheTavero().GetAbsenzen().size()); }
    void WriteAbsenz(int index, CAsciZeilen& zeilen) override
    {
        TheTavero().GetAbsenzen()[static_cast<std::size_t>(index)]->WriteRecord(zeilen);
    }
    int ZeitraumZahl() const override { return static_cast<int>(TheTavero().GetZeitraeume().size()); }
    void WriteZeitraum(int index, CAsciZeilen& zeilen) override
    {
        TheTavero().GetZeitraeume()[static_cast<std::size_t>(index)]->WriteRecord(zeilen);
    }
    int VertretungZahl() const override { return static_cast<int>(TheTavero().GetVertretungen().size()); }
    void WriteVertretung(int index, CAsciZeilen& zeilen) override
    {
        TheTavero().GetVertretungen()[static_cast<std::size_t>(index)]->WriteRecord(zeilen);
    }
    int VeranstaltungZahl() const override { return static_cast<int>(TheTavero().GetVeranstaltungen().size()); }
    void WriteVeranstaltung(int index, CAsciZeilen& zeilen) override
    {
        TheTavero().GetVeranstaltungen()[static_cast<std::size_t>(index)]->WriteRecord(zeilen);
    }
    int KalenderTagZahl() const override { return static_cast<int>(TheKalender().m_Tage.size()); }
    void WriteKalenderTag(int index, CAsciZeilen& zeilen) override
    {
        TheKalender().m_Tage[static_cast<std::size_t>(index)]->WriteRecords(zeilen);
    }
    void ReadVtrFarbe(std::string_view line) override { VtrFarbeLesen(line); }
    void WriteVtrFarben(CAsciZeilen& zeilen) override { VtrFarbenSchreiben(zeilen); }
};

}  // namespace

void VertretungsDateiAnmelden() { SetVertretungsDatei(&TheDienste().Objekt<CVertretungsDatei>()); }
