// One job run again and again against a fresh simulated device, each time
// with one single fault at one device operation: a failed command write, an
// empty or a short read, or the device gone after N operations. The sweep
// covers every operation the job reaches and holds one rule: a job that
// reports success has produced exactly the right result.
#pragma once

#include "tests/support/simulated_device.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fault_sweep {

// The simulator's single-fault switches.
enum class Fault { FailWrites, EmptyReads, ShortReads, VanishAfter };

const char* switchName(Fault fault);
// Test names and failure messages show the switch.
void PrintTo(Fault fault, std::ostream* out);

// What one kind of job does in the sweep. The device is mounted afresh for
// every run; `mountOptions` come before the fault switch.
struct SweptJob {
    std::string cart;
    std::vector<std::string> mountOptions;
    // Puts the input in place and removes what an earlier run wrote.
    std::function<void()> prepare;
    // Runs the job once; true when it reported success.
    std::function<bool(std::string& transcript)> run;
    // After the unmount: empty when the result is exactly right, otherwise
    // what is wrong.
    std::function<std::string(const kestrel_test::SimulatedDevice&)> wrongResult;
    // Optional, after a run that reported failure: empty when it left things
    // as they should be after a failure.
    std::function<std::string()> wrongAfterFailure;
};

struct SweepResult {
    int configurations = 0;               // runs in which the fault was hit
    int succeeded = 0;                    // ... and the job still reported success
    std::vector<std::string> violations;  // success with a wrong result, or a failure that left one
};

// Sweeps one switch over every operation the job reaches: N from 1 (from 0
// for --vanish-after) until a run in which the fault is no longer hit,
// which means the job ended before operation N.
SweepResult sweep(kestrel_test::SimulatedDevice& device, const SweptJob& job, Fault fault);

}  // namespace fault_sweep
