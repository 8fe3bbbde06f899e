#include "fit_command.h"

#include <stdexcept>

#include "engine/run_check.h"
#include "files/errors.h"
#include "files/number_format.h"
#include "files/parameter_file.h"
#include "results/fit_texts.h"
#include "results/run_messages.h"

namespace quibrel {

bool runFitCommand(const RunInputs& inputs, const MeasuredTable& table,
                   const std::vector<FitParameter>& vary, TransportOptions transport,
                   FitSink& sink) {
    try {
        const RunSettings start{parseRunParameters(inputs.texts, inputs.material), inputs.model};
        if (hasOverflowingDensity(start.parameters)) {
            sink.refuseFit(kDensityOverflowText);
            return false;
        }
        const FitResult result = fitDopants(table, {start, vary, transport},
                                            [&](int count) { sink.showFitProgress(count); });
        sink.showFit(result);
        return true;
    } catch (const FitError& error) {
        sink.refuseFit(fitErrorMessage(error));
    } catch (const ConversionError& error) {
        sink.refuseFit(error.what());
    } catch (const std::overflow_error&) {
        sink.refuseFit(kDensityOverflowText);
    }
    return false;
}

void applyFit(const FitResult& result, InputTarget& target) {
    for (const FittedValue& value : result.parameters) {
        target.setNumberText(parameterField(value.parameter), FormatGeneral(value.value));
    }
}

} // namespace quibrel
