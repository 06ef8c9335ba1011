#pragma once
// What every test executable sets up: the built-in text table, the model's
// services for the base folder, a recording message sink and a private
// settings folder. Tests read the recorded boxes and reset the school year.

#include <filesystem>
#include <string>
#include <vector>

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

// The sink installed for the whole run; tests clear it as they need.
CRecordingSink& Meldungen();

// A fresh empty folder below the run's private temporary folder.
std::filesystem::path FreshDir(const std::string& name);

// Gives the program-wide school year the range from `beginn` to `ende`
// (yyyymmdd numbers), with week starts by the weekday offset and a calendar
// of ordinary school days Monday to Friday. 0 and 0 make it blank.
void SetSchuljahr(int beginnYmd, int endeYmd);

}  // namespace testenv
