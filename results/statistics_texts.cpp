#include "statistics_texts.h"

#include "files/text_catalogue.h"

namespace quibrel {

std::string_view statisticsStatusText(Statistics statistics) {
    return statistics == Statistics::FermiDirac
               ? QT_TRANSLATE_NOOP("quibrel", "  フェルミ・ディラック統計")
               : QT_TRANSLATE_NOOP("quibrel", "  ボルツマン統計");
}

} // namespace quibrel
