#pragma once
// An import run: every import road (interface runs, XML, the classic
// DIF/ASCII reader, the import sheets, the country imports that run their
// own loops) holds one while its reader changes the school.
//
// Made before anything is read, the outermost run of a school keeps the
// school as it stands (its data file in memory, through the keeper the
// document layer registers). Uebernehmen at the end of a run that succeeded
// carries what the reader put into the active period's lists into the
// periods' copies, which the data file writes, and marks the document
// modified. A run that ends without Uebernehmen (it failed, or an exception
// left it), or that holds a run that failed, puts the school back as it was
// when the outermost run began: a file that fails changes nothing.

#include <string>

// How the school is kept and put back: registered by the document layer.
// Without a keeper a failed run leaves what it read.
struct SSchulStandHalter {
    // The school's state (its data file's bytes).
    std::string (*sichern)() = nullptr;
    // The school becomes the state `stand` again.
    void (*zuruecksetzen)(const std::string& stand) = nullptr;
};
// Returns the keeper registered before.
const SSchulStandHalter* SetSchulStandHalter(const SSchulStandHalter* halter);

class CImportLauf {
public:
    CImportLauf();
    CImportLauf(const CImportLauf&) = delete;
    CImportLauf& operator=(const CImportLauf&) = delete;
    ~CImportLauf();

    // The run succeeded: what it read stays (see above). A run that changed
    // nothing (`geaendert` false) carries nothing and marks nothing.
    void Uebernehmen(bool geaendert = true);

private:
    bool m_bAussen = false;
    bool m_bUebernommen = false;
    std::string m_Stand;
};
