#pragma once
// IBatchAktionen: the work behind the command-line batch actions, done by
// the subsystems that own it: the interface export and import of the
// numbered text files, the HTML output of an info profile and the XML
// transfer file. The batch runner (batch.h) decides what to call and with
// which arguments; an object of this interface does the call. A subsystem
// that is not part of this build answers kNichtVorhanden, so that the run
// says so and fails instead of pretending to have written anything.

#include <string>

struct CBatchErgebnis {
    enum Status {
        kErledigt,        // done
        kKeineDatei,      // an import found no file to read (nothing changed)
        kFehler,          // the file could not be read or written
        kNichtVorhanden,  // the subsystem is not part of this build
    };
    Status status = kErledigt;
    std::string text;  // what went wrong, for the error line
};

class IBatchAktionen {
public:
    virtual ~IBatchAktionen() = default;
    // The interface export of the number into the path (a folder ending in
    // a separator, or a file).
    virtual CBatchErgebnis Export(int nummer, const std::string& pfad) = 0;
    // The interface import of the number from the file; an empty path
    // means the interface's own default file.
    virtual CBatchErgebnis Import(int nummer, const std::string& pfad, char trenner) = 0;
    // The HTML output of info profile 1 to 8 into the folder; an empty
    // folder means the configured export folder.
    virtual CBatchErgebnis Html(const std::string& ordner, int profil) = 0;
    // The XML transfer file.
    virtual CBatchErgebnis Xml(const std::string& pfad) = 0;
};

// The actions of this build.
IBatchAktionen& StandardBatchAktionen();
