// The checkout's folder of the Info site's templates, compiled on its own
// so that the other test sources do not carry the path.
#include <string>

std::string InfoVorlagenOrdner() { return HORIX_INFO_VORLAGEN; }
