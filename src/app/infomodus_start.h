#pragma once
// The Info display after a data file was read: the screen set named by
// the section ("Info" and the letter) is looked up and shown, the working
// mode follows the set's letter, the document takes no backups, and the
// reload timer checks the data file's time from then on.

#include <functional>

class CInfoModus;

// Nothing unless the Info flag is set. The standard screen sets are created
// where missing, and the set of the section is looked up (one of the
// current working mode first). Without one: message 10119 with the set's
// name, and the display stops. With one: the document takes no backups,
// `fensterEinrichten` lets the main window drop its menu bar and build its
// toolbars again, the set opens, the reload timer starts with "ReloadTime"
// seconds and the file's time is recorded. True while the display runs.
bool InfoModusStarten(CInfoModus& modus, const std::function<void()>& fensterEinrichten);

// Opens the set of the section again, restoring its windows; false when
// there is none (nothing is created).
bool InfoFensterSatzZeigen(const CInfoModus& modus);
