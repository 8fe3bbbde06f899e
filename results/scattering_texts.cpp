#include "results/scattering_texts.h"

#include "files/text_catalogue.h"

namespace quibrel {

ScatteringTexts scatteringTexts(ScatteringMechanism mechanism) {
    switch (mechanism) {
    case ScatteringMechanism::Lattice:
        return {QT_TRANSLATE_NOOP("quibrel", "格子散乱"), "μL",
                QT_TRANSLATE_NOOP("quibrel", "格子散乱 μL = μL300·(T/300)^−θ")};
    case ScatteringMechanism::IonisedImpurity:
        return {QT_TRANSLATE_NOOP("quibrel", "イオン化不純物散乱"), "μI",
                QT_TRANSLATE_NOOP("quibrel", "イオン化不純物散乱（この計算の ND⁺ + NA⁻ による "
                                             "Brooks–Herring / Conwell–Weisskopf、n + p "
                                             "による遮蔽）")};
    case ScatteringMechanism::NeutralImpurity:
        return {QT_TRANSLATE_NOOP("quibrel", "中性不純物散乱"), "μN",
                QT_TRANSLATE_NOOP("quibrel", "中性不純物散乱（Erginsoy）")};
    }
    return {"", "", ""};
}

} // namespace quibrel
