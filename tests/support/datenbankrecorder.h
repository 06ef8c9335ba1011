#pragma once
// A database layer in database mode for the tests: registered while it
// lives, it records every queued change as (object, action code, mode); a
// lesson is named "U" and its number, a calendar day "Tag" and its day
// number ("/" and the sub-code when there is one), any other object by its
// short name, a band condition "Bdg" and its number, an exam "Klausur" and
// its number ("/" and the sub-code when there is one).
// It reserves no lesson numbers. `darf` refuses every edit, `darfUnt` every
// edit of an existing lesson; `ohneRecht` names the one right item the user
// lacks.

#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "model/bandbedingung.h"
#include "model/element0.h"
#include "model/unt.h"
#include "model/untdatenbank.h"

class DatenbankRecorder final : public CUntDbDienst {
public:
    using Auftrag = std::tuple<std::string, int, int>;

    DatenbankRecorder() { SetUntDbDienst(this); }
    ~DatenbankRecorder() override { SetUntDbDienst(nullptr); }
    DatenbankRecorder(const DatenbankRecorder&) = delete;
    DatenbankRecorder& operator=(const DatenbankRecorder&) = delete;

    [[nodiscard]] bool IsDbModus() const override { return true; }
    [[nodiscard]] bool IsSynchron() const override { return synchron; }
    bool ReserviereNummern(std::span<ReservierteUntNummer> /*nummern*/) override { return false; }
    int UpdateDb(CUnt& unt, int aktion, int /*unterCode*/, int modus, int /*optionen*/) override
    {
        auftraege.emplace_back("U" + std::to_string(unt.m_nNummer), aktion, modus);
        return 1;
    }
    int UpdateDbObjekt(CElement0& objekt, int aktion, int /*unterCode*/, int modus, int /*optionen*/) override
    {
        auftraege.emplace_back(objekt.m_strName, aktion, modus);
        return 1;
    }
    int UpdateDbBandBed(CBandBed& bedingung, int modus) override
    {
        auftraege.emplace_back("Bdg" + std::to_string(bedingung.m_nNummer), CDb::kAktionBandBed, modus);
        return 1;
    }
    int UpdateDbTag(int tag, int aktion, int unterCode, int modus, int /*optionen*/) override
    {
        auftraege.emplace_back("Tag" + std::to_string(tag) + (unterCode != 0 ? "/" + std::to_string(unterCode) : ""),
                               aktion, modus);
        return 1;
    }
    int UpdateDbKlausur(int nummer, int aktion, int unterCode, int modus) override
    {
        auftraege.emplace_back("Klausur" + std::to_string(nummer) + (unterCode != 0 ? "/" + std::to_string(unterCode) : ""),
                               aktion, modus);
        return 1;
    }
    int CheckEdit(const CElement0* /*objekt*/, int /*art*/, int /*unterArt*/, int /*modus*/) override { return darf; }
    int HatRecht(int r, int /*unter*/, int /*modus*/) override { return r == ohneRecht ? 0 : 1; }
    int CheckAlleinBenutzer(int /*recht*/, int /*unter*/, int /*flag*/) override { return andereBenutzer ? 0 : 1; }
    int BeginAktion(int aktion, int a, int /*b*/) override
    {
        aktionen.push_back("begin " + std::to_string(aktion) + "/" + std::to_string(a));
        return 1;
    }
    void EndAktion(int aktion, int a, int /*b*/) override
    {
        aktionen.push_back("end " + std::to_string(aktion) + "/" + std::to_string(a));
    }
    int QueueElement(const void* hoerer, int& zaehler, int aktion) override
    {
        zaehler = 0;
        return m_aHoerer.emplace(hoerer, aktion).second ? 1 : 0;
    }
    int CheckEditUnt(const CUnt& unt, int /*art*/, int /*unterArt*/, int /*modus*/) override
    {
        return unt.m_nNummer == gesperrtUnr ? 0 : darfUnt;
    }

    std::vector<Auftrag> auftraege;
    bool synchron = false;
    int darf = 1;
    int darfUnt = 1;  // 0 refuses every edit of an existing lesson
    int gesperrtUnr = 0;  // the number of a lesson whose edit is refused; 0 none
    int ohneRecht = 0;  // the right item the user lacks; 0 none
    bool andereBenutzer = false;  // other users work on the school: exclusive use refused
    std::vector<std::string> aktionen;  // "begin a/b" and "end a/b" in order

private:
    std::set<std::pair<const void*, int>> m_aHoerer;  // registered listeners by table
};
