#pragma once
// What every test executable sets up: the built-in text table, the model's
// services for the base folder, a recording message sink and a private
// settings folder. Tests read the recorded boxes and reset the school year.

#include <filesystem>
#include <string>
#include <vector>

#include "base/datum.h"
#include "base/meldung.h"

class CRecordingSink final : public IMeldungSink {
public:
    int Show(const MeldungBox& box) override
    {
        boxes.push_back(box);
        return antwort;
    }
    void Clear() { boxes.clear(); }

    std::vector<MeldungBox> boxes;
    int antwort = IDOK;  // the button every box "returns"
};

namespace testenv {

// The date of a yyyymmdd number.
inline CDatum Datum(int ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum;
}

// The sink installed for the whole run; tests clear it as they need.
CRecordingSink& Meldungen();

// The demo school as stored in the repository (data/demo/demo.kvn).
std::filesystem::path DemoDatei();
// A copy of the demo school in a fresh folder of the run, to open: a
// document holds the writer lock of its file, and test programs running
// side by side would find the stored file in use.
std::filesystem::path DemoKopie();

// A fresh empty folder below the run's private temporary folder.
std::filesystem::path FreshDir(const std::string& name);

// A holiday of the test calendar, from `vonYmd` to `bisYmd`; `f` marks it
// with the flag letter F (a special free day).
struct Ferien {
    int vonYmd = 0;
    int bisYmd = 0;
    bool f = false;
};

// Gives the program-wide school year the range from `beginn` to `ende`
// (yyyymmdd numbers), with week starts by the weekday offset (the start is
// not moved to a school day), `wochenTypen` week types and the calendar the
// school year builds (CSchuljahr::BuildKalender) with the given holidays.
// The school days of the week are those of the test time grid, Monday to
// Friday while none is set. The range list and the current range are
// emptied. 0 and 0 make the school year blank.
void SetSchuljahr(int beginnYmd, int endeYmd, int wochenTypen = 0, const std::vector<Ferien>& ferien = {});

// Builds the active time grid with `tage` days (up to 8) of `stundenProTag`
// periods each, the last `nachmittag` of them afternoon periods, slots
// numbered day by day. 0 days leaves it empty.
void SetZeitraster(int tage, int stundenProTag, int nachmittag = 0);

}  // namespace testenv
