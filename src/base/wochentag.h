#pragma once
// The weekday offset of the school and the weekday names. The offset k
// (1-9, from the data-file header) makes Monday weekday 1 when it is 1 and
// Sunday weekday 1 when it is 7. The names belong to the time grid; the
// model registers the function that gives them.

#include <string>

int GetWochentagOffset();
void SetWochentagOffset(int k);

// Gives the weekday name of weekday w (0-7); form 1 the two-letter form,
// form 2 the long form; "" outside 0-7.
using WochentagTextQuelle = std::string (*)(int w, int form);
void SetWochentagTextQuelle(WochentagTextQuelle quelle);

// The name through the registered source; "" while none is registered.
std::string WochentagName(int w, int form);
