#include "carrier_type.h"

#include <stdexcept>

namespace quibrel {

CarrierType carrierTypeOf(double electrons, double holes) {
    if (electrons > holes) {
        return CarrierType::NType;
    }
    if (electrons < holes) {
        return CarrierType::PType;
    }
    return CarrierType::Undecided;
}

CarrierTexts carrierTexts(CarrierType type) {
    switch (type) {
    case CarrierType::NType:
        return {"    電 子", "  ｎ形半導体"};
    case CarrierType::PType:
        return {"    正 孔", "  ｐ形半導体"};
    case CarrierType::Undecided:
        break;
    }
    throw std::invalid_argument("an undecided carrier type has no texts");
}

CarrierTexts carrierStartTexts() {
    return {"　判定待ち", "　判定待ち"};
}

CarrierTexts carrierAwaitingTexts() {
    return {"  判定待ち", "  判定待ち"};
}

CarrierTexts carrierIntrinsicTexts() {
    return {" 電子か正孔", " 真性半導体"};
}

} // namespace quibrel
