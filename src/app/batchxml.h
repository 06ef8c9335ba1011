#pragma once
// The batch action of the `xml` option: the XML interchange document of
// the open school written into the file, without a window.

#include <string>

#include "app/batchaktionen.h"

// Done, or an error whose text names what failed: the worker's reason with
// the file, or text 801 with the code of the record that could not be
// written.
CBatchErgebnis XmlBatchExport(const std::string& pfad);
