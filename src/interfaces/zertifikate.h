// The certificate store that encrypted connections (mail, https) check
// their peer against.
#pragma once

#include <string>
#include <string_view>

// The bundle libcurl reads when no file of its own is given: libcurl's
// built-in path, else Debian's.
std::string SystemZertifikatDatei();

// Empty where an encrypted connection can check its peer: the file the
// user named (`eigeneDatei`), or without one the system's bundle
// `systemDatei`, is readable. Otherwise the message that says what is
// missing, instead of the library's own text.
std::string ZertifikatFehler(std::string_view eigeneDatei, std::string_view systemDatei);
std::string ZertifikatFehler(std::string_view eigeneDatei);
