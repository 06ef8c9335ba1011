#pragma once
// The three uploads of the web timetable server: master data ("impbasic"),
// lessons ("implesson") and substitutions ("impsubst"). Each opens its own
// POST request, writes its record lines, posts them and gives the final
// code with the text its message box shows.

#include <string>

#include "base/datum.h"

class CWebExport;
class CWebServerSettings;
class IWebFortschritt;
struct CWebSchule;

struct CWebUploadErgebnis {
    int code = 0;
    std::string text;  // the message box's text for the code
};

// The school as the base query names it: school year and name.
CWebSchule WebSchuleAktuell();

// The record lines of each upload, into the worker's post buffer.
void WebStammdatenSchreiben(CWebExport& w, IWebFortschritt* fortschritt);
void WebUnterrichtSchreiben(CWebExport& w, IWebFortschritt* fortschritt);
void WebVertretungenSchreiben(CWebExport& w, IWebFortschritt* fortschritt);

// The uploads with the profile's current fields. The lesson upload gives
// its post buffer in `kopie` when one is passed (test mode's clipboard).
CWebUploadErgebnis WebStammdatenHochladen(const CWebServerSettings& profil, IWebFortschritt* fortschritt);
CWebUploadErgebnis WebUnterrichtHochladen(const CWebServerSettings& profil, IWebFortschritt* fortschritt,
                                          std::string* kopie);
CWebUploadErgebnis WebVertretungenHochladen(const CWebServerSettings& profil, const CDatum& start,
                                            IWebFortschritt* fortschritt);
