#include "statistics_texts.h"

namespace quibrel {

std::string_view statisticsStatusText(Statistics statistics) {
    return statistics == Statistics::FermiDirac ? "  フェルミ・ディラック統計" : "  ボルツマン統計";
}

} // namespace quibrel
