#include "fault_sweep.h"

#include <gtest/gtest.h>

namespace fault_sweep {

namespace {

// Far above what any swept job does; only a runaway sweep meets it.
constexpr uint64_t kMostOperations = 5000;

}  // namespace

const char* switchName(Fault fault)
{
    switch (fault) {
    case Fault::FailWrites:
        return "--fail-writes";
    case Fault::EmptyReads:
        return "--empty-reads";
    case Fault::ShortReads:
        return "--short-reads";
    case Fault::VanishAfter:
        return "--vanish-after";
    }
    return "";
}

void PrintTo(Fault fault, std::ostream* out)
{
    *out << switchName(fault);
}

SweepResult sweep(kestrel_test::SimulatedDevice& device, const SweptJob& job, Fault fault)
{
    SweepResult result;
    const bool vanish = fault == Fault::VanishAfter;
    for (uint64_t n = vanish ? 0 : 1; n < kMostOperations; ++n) {
        const std::string config = std::string(switchName(fault)) + " " + std::to_string(n);
        job.prepare();
        std::vector<std::string> options = job.mountOptions;
        options.insert(options.end(), {switchName(fault), std::to_string(n)});
        if (!device.mount(job.cart, options)) {
            ADD_FAILURE() << config << ": " << device.error();
            return result;
        }
        std::string transcript;
        const bool succeeded = job.run(transcript);
        if (!device.unmount())
            ADD_FAILURE() << config << ": " << device.error();
        const bool hit = vanish ? device.stats_json().find("\"vanished\": true") != std::string::npos
                                : device.stat("faults_injected") > 0;
        if (!hit)
            return result;
        ++result.configurations;
        if (!succeeded) {
            const std::string left = job.wrongAfterFailure ? job.wrongAfterFailure() : std::string();
            if (!left.empty())
                result.violations.push_back(config + ": reported failure, but " + left + "\n" + transcript);
            continue;
        }
        ++result.succeeded;
        const std::string wrong = job.wrongResult(device);
        if (!wrong.empty())
            result.violations.push_back(config + ": reported success, but " + wrong + "\n" + transcript);
    }
    ADD_FAILURE() << switchName(fault) << ": the job still met the fault after " << kMostOperations
                  << " operations";
    return result;
}

}  // namespace fault_sweep
