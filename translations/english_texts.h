// The English forms of the texts of the layers below the windows, for the programs that run
// without Qt (quibrel-sweep, the browser page). They are generated at build time from the one
// catalogue, quibrel_en.ts, that the windows load too.
#pragma once

#include "files/text_catalogue.h"

namespace quibrel {

// Each text marked QT_TRANSLATE_NOOP("quibrel", ...) in English; as written when the catalogue
// has no English for it.
const TextCatalogue& englishTexts();

} // namespace quibrel
